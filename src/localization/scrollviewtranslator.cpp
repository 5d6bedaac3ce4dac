/*
 * Shows one of two fixed credits texts, chosen every frame from the stored language, and applies
 * the Fontcontroller's current font to it. start() only reports missing references; update()
 * checks them again and does what it can with those present. The texts are constants, so a
 * language change replaces the whole string at once.
 */
#include "localization/scrollviewtranslator.h"

#include "localization/Fontcontroller.h"
#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "shared/PrefKeys.h"

namespace localization {

// The two texts keep the same lines in the same places; names, titles and licence notices are
// written the same in both.
const std::string_view scrollviewtranslator::kEnglishCredits =
    "\n\n\n\n\n\n"
    "Art and programming:\n"
    "The Skylull team\n"
    "Made with SDL2 and Box2D\n"
    "Thank you for flying with us!\n"
    "\n"
    "Music:\n"
    "Menu: \"Cloud Harbour\", composed in code by the Skylull team\n"
    "Arcade: \"Slow Motion Skies\", composed in code by the Skylull team\n"
    "Creative: \"Paper Hangar\", composed in code by the Skylull team\n"
    "Sound effects:\n"
    "Slow-motion sweeps: synthesised in code by the Skylull team\n"
    "Explosions, shots and coins: made with our own little sound synthesiser\n"
    "English text font:\n"
    "Comfortaa, Copyright 2011 The Comfortaa Project Authors (aajohan@gmail.com), with Reserved "
    "Font Name \"Comfortaa\".\n"
    "This Font Software is licensed under the SIL Open Font License, Version 1.1.\n"
    "\n"
    "Chinese text font:\n"
    "WenQuanYi Micro Hei, Copyright 2008-2009 The WenQuanYi Project Board of Trustees\n"
    "Licensed under the Apache License, Version 2.0, or the GNU GPL, version 3, with the font "
    "embedding exception\n"
    "\n"
    "Translation code:\n"
    "Language files and their loader: the Skylull team\n"
    "Traditional Chinese texts: the Skylull team";

// Adjacent literals join into one string, so a line ends only where "\n" is written. A notice
// split over two literals needs its own space at the join, as in "with Reserved " followed by
// "Font Name". A line added here needs its partner at the same place in the English text.
const std::string_view scrollviewtranslator::kChineseCredits =
    "\n\n\n\n\n\n"
    "美術與程式：\n"
    "Skylull 團隊\n"
    "以 SDL2 與 Box2D 製作\n"
    "感謝你與我們一起飛翔！\n"
    "\n"
    "音樂：\n"
    "主選單：「Cloud Harbour」，由 Skylull 團隊以程式譜寫\n"
    "街機模式：「Slow Motion Skies」，由 Skylull 團隊以程式譜寫\n"
    "創意模式：「Paper Hangar」，由 Skylull 團隊以程式譜寫\n"
    "音效：\n"
    "慢動作音效：由 Skylull 團隊以程式合成\n"
    "爆炸、射擊與金幣音效：以我們自製的小小音效合成器製作\n"
    "英文字型：\n"
    "Comfortaa, Copyright 2011 The Comfortaa Project Authors (aajohan@gmail.com), with Reserved "
    "Font Name \"Comfortaa\".\n"
    "This Font Software is licensed under the SIL Open Font License, Version 1.1.\n"
    "\n"
    "中文字型：\n"
    "文泉驛微米黑 (WenQuanYi Micro Hei)，Copyright 2008-2009 The WenQuanYi Project Board of "
    "Trustees\n"
    "依 Apache License 2.0 或 GNU GPL 第 3 版（附字型嵌入例外條款）授權\n"
    "\n"
    "翻譯程式：\n"
    "語言檔與讀取程式：Skylull 團隊\n"
    "繁體中文文字：Skylull 團隊";

void scrollviewtranslator::start() {
    if (!text || !Fontcontroller::on(fontcontroller)) {
        platform::Log::warning("scrollviewtranslator on \"" + gameObject().name +
                               "\": it needs its credits text and a fontcontroller object with a "
                               "Fontcontroller; what is missing is left alone");
    }
}

// The font is applied before the language is looked at, so it is kept current even when the stored
// language has no credits and the words stay as they are. Without a Fontcontroller the words still
// follow the language.
void scrollviewtranslator::update() {
    if (!text) return;
    if (const Fontcontroller* fonts = Fontcontroller::on(fontcontroller)) {
        fonts->applyCurrentFont(*text);
    }
    const std::string& language = shared::read(engine().prefs(), shared::keys::language);
    // A view is enough here, because both candidates are static constants that outlive the call;
    // the characters are copied only on assignment.
    std::string_view credits;
    if (language == "en") {
        credits = kEnglishCredits;
    } else if (language == "zh") {
        credits = kChineseCredits;
    } else {
        return;
    }
    // The comparison avoids assigning the long text again on frames where nothing has changed.
    if (text->text != credits) text->text = credits;
}

void scrollviewtranslator::describe(platform::Description& out) const {
    out.field("fontcontroller", fontcontroller.get());
}

}  // namespace localization
