#pragma once

#include "engine/loop/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
struct Texture;
} // namespace engine

namespace PVA::GUI {

// A tappable preview of one stored clipboard image. It holds at most one texture of the shared
// pool and gives it back when it goes out of sight. Main thread only.
class ImageSourceClipboardItemPreview final : public engine::Component, public engine::IPointerClickHandler {
public:
    using OnClick = std::function<void(const std::string& hash, const std::shared_ptr<engine::Texture>& texture)>;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ImageSourceClipboardItemPreview>(); }
    void OnDisable() override { ReturnTexture(); }
    void OnDestroy() override { ReturnTexture(); }
    void OnPointerClick(engine::PointerEventData& data) override;

    // Shows the stored item of the hash once it is there; an empty item keeps the previous picture.
    void Initialize(std::string imageHash, OnClick onClick);

    const std::shared_ptr<engine::Texture>& CachedTexture() const { return _cachedTexture; }

private:
    engine::Task<void> Show(std::string hash);
    void ReturnTexture();

    engine::Handle<engine::Image> _image;
    std::string _hash;
    OnClick _onClick;
    std::shared_ptr<engine::Texture> _cachedTexture;
};

} // namespace PVA::GUI
