/*
 * Loads a stored image as base64 text, turns it into a pooled texture and shows it as a sprite.
 * Initialize records the hash and click callback and starts Show, which waits for storage and
 * applies the answer only if that hash is still the wanted one.
 */
#include "panels/clipboard/ImageSourceClipboardItemPreview.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "foundation/assets/TextureStaticFactory.h"
#include "model/services/LegacyNetworkHelper.h"
#include "network/LocalStorageService.h"

namespace PVA::GUI {

void ImageSourceClipboardItemPreview::Initialize(std::string imageHash, OnClick onClick)
{
    if (!_image) {
        _image = Owner().GetComponent<engine::Image>();
    }
    _hash = std::move(imageHash);
    _onClick = std::move(onClick);
    Show(_hash);
}

engine::Task<void> ImageSourceClipboardItemPreview::Show(std::string hash)
{
    auto* storage = Network::LocalStorageService::Instance();
    if (storage == nullptr) {
        co_return;
    }
    // Tells after the wait whether this object still exists, and is tested before _hash is read.
    engine::Handle<ImageSourceClipboardItemPreview> self(this);
    auto fetch = storage->GetStorageItem(hash);
    const auto text = co_await fetch;
    // The preview may be gone, or showing another item, by the time the text arrives.
    if (!self || hash != _hash || !text || text->empty()) {
        co_return;
    }
    ReturnTexture();
    _cachedTexture = Core::Services::LegacyNetworkHelper::GetTextureFromBase64String(*text);
    if (auto* image = _image.Get()) {
        auto sprite = engine::Sprite::Create(_cachedTexture, 100);
        sprite->pivot = {0, 0};
        image->SetSprite(std::move(sprite));
    }
}

void ImageSourceClipboardItemPreview::OnPointerClick(engine::PointerEventData&)
{
    if (_onClick) {
        // A tap before the picture has loaded passes a null texture.
        _onClick(_hash, _cachedTexture);
    }
}

void ImageSourceClipboardItemPreview::ReturnTexture()
{
    if (_cachedTexture) {
        MerrowinLab::Utils::TextureStaticFactory::ReturnTextureRGBA32(_cachedTexture);
        // Reset, so OnDestroy after OnDisable does not return the same texture twice.
        _cachedTexture.reset();
    }
}

} // namespace PVA::GUI
