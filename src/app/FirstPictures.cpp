#include "app/FirstPictures.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/PictureLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiImage.h"

namespace app {

namespace {

// The picture `component` draws, or nullptr when it draws none. A switched
// off sprite counts: the behaviours that own such covers and flashes switch
// them on as they start. Read off the components directly: the object's
// look-up memory is left as it was.
const std::string* pictureOf(const platform::Component& component) {
    if (const auto* image = dynamic_cast<const platform::UiImage*>(&component)) {
        return &image->picture;
    }
    if (const auto* sprite = dynamic_cast<const platform::SpriteRenderer*>(&component)) {
        return &sprite->picture;
    }
    return nullptr;
}

}  // namespace

void rasteriseFirstPictures(const platform::Scene& scene, platform::PictureLibrary& library) {
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            const std::string* name = pictureOf(*component);
            if (name && !name->empty() && library.has(*name)) library.image(*name);
        }
    }
}

}  // namespace app
