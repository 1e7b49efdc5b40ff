#include "network/LocalStorageService.h"

#include "model/services/LegacyNetworkHelper.h"

namespace PVA::Network {

void LocalStorageService::AddBase64StorageItem(const std::string& id, std::string base64Value)
{
    _localBase64Storage[id] = std::move(base64Value);
}

std::optional<LocalStorageService::CachedSpriteResult> LocalStorageService::GetStorageItemFromCacheAsSprite(
    const std::string& id) const
{
    const auto item = _localBase64Storage.find(id);
    if (item == _localBase64Storage.end()) {
        return std::nullopt;
    }
    return CreateSpriteFromBase64(id, item->second);
}

LocalStorageService::CachedSpriteResult LocalStorageService::CreateSpriteFromBase64(const std::string& hash,
                                                                                    const std::string& base64string)
{
    auto texture = Core::Services::LegacyNetworkHelper::GetTextureFromBase64String(base64string);
    return CachedSpriteResult{hash, base64string, engine::Sprite::Create(texture), texture};
}

} // namespace PVA::Network
