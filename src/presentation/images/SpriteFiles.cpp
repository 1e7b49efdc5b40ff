/*
 * Gives each named picture as a shared sprite: the map of earlier results is asked first, and a
 * miss reads the file, decodes its bytes and wraps the texture. The result, a sprite or null,
 * stays in the map for the life of the object, so a file that changes on disk later is not picked
 * up.
 */
#include "presentation/images/SpriteFiles.h"

#include "engine/media/TextureCodec.h"
#include "engine/scene/Sprite.h"
#include "foundation/logging/ILogger.h"
#include "presentation/images/AssetDataFileHelper.h"

namespace PVA::GUI {

std::shared_ptr<engine::Sprite> SpriteFiles::Get(const std::string& file)
{
    if (const auto found = loaded_.find(file); found != loaded_.end()) {
        return found->second;
    }
    const std::filesystem::path path(file);
    std::shared_ptr<engine::Sprite> sprite;
    // A name with a directory part, such as "icons/a.png", differs from its own filename and is
    // refused before any read.
    if (path.filename() == path && !file.empty()) {
        const auto bytes = AssetDataFileHelper::ReadAllBytes(folder_ / path);
        auto decoded = bytes ? engine::TextureCodec::Decode(*bytes) : engine::TextureDecodeResult{nullptr, "cannot be read"};
        if (decoded.Ok()) {
            sprite = engine::Sprite::Create(std::move(decoded.texture));
            sprite->name = path.stem().string();
        } else if (logger_) {
            logger_->LogError("Sprite " + file + ": " + decoded.error);
        }
    } else if (logger_) {
        logger_->LogError("Sprite " + file + ": not a file of the images folder");
    }
    // A failure is kept too: it is not read and logged again at every lookup.
    loaded_.emplace(file, sprite);
    return sprite;
}

} // namespace PVA::GUI
