/*
 * Builds canvas widgets in layers: widget() makes a child object and copies a Placement onto its
 * RectTransform, image() and label() each add one drawable to that, and the button functions put a
 * Button on the image's own object with the caption as its child. The translated variants attach
 * an I18nTextTranslator to a text made by label(). caption() finds that text again by the child
 * name kCaptionName, so code that builds a captioned button must use the same name. Nothing is
 * kept here between calls.
 */
#include "scenes/UiBuilder.h"

#include "art/Palette.h"
#include "localization/I18nTextTranslator.h"
#include "platform/ui/Canvas.h"
#include "scenes/DrawOrder.h"

namespace scenes {

using namespace platform;

GameObject& screensCanvas(Scene& scene) {
    GameObject& object = scene.createObject("Screens");
    object.addComponent<Canvas>().sortingOrder = order::kScreensCanvas;
    return object;
}

GameObject& sticksCanvas(Scene& scene) {
    GameObject& object = scene.createObject("Sticks");
    auto& canvas = object.addComponent<Canvas>();
    canvas.scaling = Canvas::Scaling::MatchWidth;
    canvas.sortingOrder = order::kSticksCanvas;
    return object;
}

GameObject& widget(Scene& scene, GameObject& parent, std::string name, const Placement& p) {
    GameObject& object = scene.createObject(std::move(name), &parent);
    auto& rect = object.addComponent<RectTransform>();
    rect.anchorMin = p.anchorMin;
    rect.anchorMax = p.anchorMax;
    rect.pivot = p.pivot;
    rect.anchoredPosition = p.position;
    // With both anchors at one point this is the widget's own size. With Placement::fill() the
    // anchors span the parent and the zero size adds nothing to it, so the widget matches the
    // parent.
    rect.sizeDelta = p.size;
    return object;
}

UiImage& image(Scene& scene, GameObject& parent, std::string name, const Placement& placement,
               std::string picture, Color color) {
    auto& img = widget(scene, parent, std::move(name), placement).addComponent<UiImage>();
    img.picture = std::move(picture);
    img.color = color;
    return img;
}

Text& label(Scene& scene, GameObject& parent, std::string name, const Placement& placement,
            std::string text, float fontSize, TextAlignment alignment, Color color) {
    auto& t = widget(scene, parent, std::move(name), placement).addComponent<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.alignment = alignment;
    t.color = color;
    return t;
}

Button& button(Scene& scene, GameObject& parent, std::string name, const Placement& placement,
               std::string picture, Color color, std::string caption, float fontSize) {
    UiImage& face = image(scene, parent, std::move(name), placement, std::move(picture), color);
    GameObject& object = face.gameObject();
    if (!caption.empty()) {
        label(scene, object, std::string(kCaptionName), Placement::fill(), std::move(caption),
              fontSize);
    }
    return object.addComponent<Button>();
}

Text& translatedLabel(Scene& scene, GameObject& parent, std::string name,
                      const Placement& placement, std::string textId, float fontSize, Color color) {
    // The id is copied here as the starting text and moved only in the next statement; moving it
    // already in this call would leave the translator without a reliable id.
    Text& text = label(scene, parent, std::move(name), placement, textId, fontSize,
                       TextAlignment::MiddleCentre, color);
    text.gameObject().addComponent<localization::I18nTextTranslator>().TextId = std::move(textId);
    return text;
}

Button& translatedButton(Scene& scene, GameObject& parent, std::string name,
                         const Placement& placement, std::string picture, Color color,
                         std::string textId, float fontSize) {
    UiImage& face = image(scene, parent, std::move(name), placement, std::move(picture), color);
    GameObject& object = face.gameObject();
    // Dark caption, where button() leaves its caption in label()'s default white.
    translatedLabel(scene, object, std::string(kCaptionName), Placement::fill(), std::move(textId),
                    fontSize, Color{0.11f, 0.14f, 0.25f, 1.0f});
    return object.addComponent<Button>();
}

// The button must have a child named kCaptionName that carries a Text: both lookups are
// dereferenced unchecked, so a button made by button() with an empty caption must not be passed.
Text& caption(const Button& button) {
    return *button.gameObject().child(kCaptionName)->getComponent<Text>();
}

FocusScope& keyboardPanel(GameObject& panel, Component* first) {
    auto& scope = panel.addComponent<FocusScope>();
    scope.first = first;
    // Bright over the sky and over the dark panels alike.
    scope.ringColour = art::palette::sun;
    return scope;
}

}  // namespace scenes
