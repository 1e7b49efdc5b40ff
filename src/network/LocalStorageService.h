#pragma once

#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "foundation/controllers/Singleton.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace PVA::Network {

// Images the desktop stores for the app (application icons, clipboard images, image
// attributes), kept as base64 text by id for the rest of the app's life. Main thread only.
class LocalStorageService : public Core::Controllers::Singleton<LocalStorageService> {
public:
    // A picture made from a stored item; its owner gives the texture back to the texture pool.
    struct CachedSpriteResult {
        std::string Hash;
        std::string Base64;
        std::shared_ptr<engine::Sprite> Sprite;
        std::shared_ptr<engine::Texture> Texture;
    };

    LocalStorageService() = default;

    // Stores or replaces the text under the id.
    void AddBase64StorageItem(const std::string& id, std::string base64Value);
    // From the stored text only, without asking the desktop; none when the id is not stored.
    std::optional<CachedSpriteResult> GetStorageItemFromCacheAsSprite(const std::string& id) const;
    // Text that is not a PNG or JPEG in base64 gives the pool's 2 x 2 texture and a sprite of it.
    static CachedSpriteResult CreateSpriteFromBase64(const std::string& hash, const std::string& base64string);

private:
    std::map<std::string, std::string, std::less<>> _localBase64Storage;
};

} // namespace PVA::Network
