/*
 * Turns base64 pictures into textures fitted to their place, shares equal ones and keeps the
 * decoded bytes within a budget. The map holds weak references, so a texture lives only as long as
 * its users keep it. Estimate and FromBase64 work out size and key by the same steps, which must
 * stay alike for an estimate to match what is later held.
 */
#include "presentation/images/PictureTextures.h"

#include "engine/media/TextureCodec.h"
#include "engine/scene/Texture.h"
#include "foundation/text/StringExtend.h"
#include "presentation/images/AssetDataFileHelper.h"

#include <utility>

namespace PVA::GUI {

namespace {

std::string KeyOf(const std::vector<std::uint8_t>& bytes, int width, int height)
{
    return AssetDataFileHelper::GetHash(bytes) + "@" + std::to_string(width) + "x" + std::to_string(height);
}

// Four bytes a pixel: 1920x1080 takes 8294400. The casts come first so that the product is not
// computed in int.
std::size_t BytesOf(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

} // namespace

std::string PictureTextures::SizeText(std::size_t bytes)
{
    // Rounds up, so a small excess is not hidden: 1048577 bytes read "2 MB" and 1500 read "2 KB".
    return bytes >= (std::size_t{1} << 20) ? std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB" : std::to_string((bytes + 1023) >> 10) + " KB";
}

std::optional<PictureTextures::Need> PictureTextures::Estimate(const std::string& base64, Fit fit)
{
    const auto bytes = Core::StringExtend::TryDecodeBase64(base64);
    int width = 0;
    int height = 0;
    if (!bytes || !engine::TextureCodec::ReadSize(*bytes, width, height)) {
        return std::nullopt;
    }
    engine::TextureCodec::FitSize(width, height, fit.width, fit.height, fit.cover);
    return Need{KeyOf(*bytes, width, height), BytesOf(width, height)};
}

PictureTextures::Result PictureTextures::FromBase64(const std::string& base64, Fit fit)
{
    const auto bytes = Core::StringExtend::TryDecodeBase64(base64);
    int width = 0;
    int height = 0;
    if (!bytes || !engine::TextureCodec::ReadSize(*bytes, width, height)) {
        return {nullptr, false, "the picture is not a readable PNG or JPEG image"};
    }
    engine::TextureCodec::FitSize(width, height, fit.width, fit.height, fit.cover);
    const std::string key = KeyOf(*bytes, width, height);
    // Looked up before the budget test, so a picture already held is given out even when the
    // budget is full. An expired entry falls through and is decoded again.
    if (const auto it = textures_.find(key); it != textures_.end()) {
        if (auto held = it->second.lock()) {
            return {std::move(held), false, {}};
        }
    }
    const std::size_t held = HeldBytes();
    // Tested on the computed size, before any pixels are allocated.
    if (held + BytesOf(width, height) > budgetBytes_) {
        // exchange gives the old flag, so only the first refusal carries a text; later ones come
        // back with an empty one.
        const bool say = !std::exchange(refusalSaid_, true);
        return {nullptr, true,
                say ? "a " + std::to_string(width) + "x" + std::to_string(height) + " picture would take the decoded pictures past " +
                          SizeText(budgetBytes_) + "; it and any more past it are not shown"
                    : std::string()};
    }
    auto decoded = engine::TextureCodec::DecodeToFit(*bytes, fit.width, fit.height, fit.cover);
    if (!decoded.Ok()) {
        return {nullptr, false, decoded.error};
    }
    std::shared_ptr<const engine::Texture> texture = std::move(decoded.texture);
    textures_[key] = texture;
    return {std::move(texture), false, {}};
}

std::size_t PictureTextures::HeldBytes()
{
    // Dropping dead entries here also keeps the map from growing with pictures no longer shown.
    Sweep();
    std::size_t total = 0;
    for (const auto& [key, weak] : textures_) {
        if (const auto texture = weak.lock()) {
            total += texture->rgba.size();
        }
    }
    return total;
}

void PictureTextures::Sweep()
{
    std::erase_if(textures_, [](const auto& entry) { return entry.second.expired(); });
}

} // namespace PVA::GUI
