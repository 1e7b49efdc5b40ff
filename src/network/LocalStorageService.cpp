#include "network/LocalStorageService.h"

#include "engine/loop/Awaitables.h"
#include "engine/loop/Scheduler.h"
#include "foundation/assets/TextureStaticFactory.h"
#include "foundation/logging/AppLogger.h"
#include "model/services/LegacyNetworkHelper.h"
#include "network/IStorageItemRequests.h"

namespace PVA::Network {

using MerrowinLab::Utils::AppLogger;

LocalStorageService::LocalStorageService() : state_(std::make_shared<State>()) {}

void LocalStorageService::AddBase64StorageItem(const std::string& id, std::string base64Value)
{
    state_->localBase64Storage[id] = std::move(base64Value);
    state_->pendingRequests.erase(id);
}

engine::Task<std::optional<std::string>> LocalStorageService::GetStorageItem(std::string id)
{
    if (const auto stored = state_->localBase64Storage.find(id); stored != state_->localBase64Storage.end()) {
        co_return stored->second;
    }
    if (!state_->pendingRequests.contains(id)) {
        if (requests_ == nullptr) {
            AppLogger::PrintError("Storage item " + id + " is not stored and no desktop link can ask for it");
            co_return std::nullopt;
        }
        state_->pendingRequests.insert(id);
        requests_->GetPvwStorageItem(id);
    }
    auto& scheduler = *engine::Scheduler::Current();
    const auto timeout = state_->requestTimeout;
    const auto deadline = scheduler.Clock().Now() + timeout;
    const std::weak_ptr<State> weak = state_;
    co_await engine::WaitUntil([&] {
        const auto state = weak.lock();
        return !state || state->localBase64Storage.contains(id) || scheduler.Clock().Now() >= deadline;
    });
    const auto state = weak.lock();
    if (!state) {
        co_return std::nullopt;
    }
    if (const auto stored = state->localBase64Storage.find(id); stored != state->localBase64Storage.end()) {
        co_return stored->second;
    }
    // Forgotten so that a later call asks again; a late answer is still stored.
    state->pendingRequests.erase(id);
    AppLogger::PrintError("Storage item " + id + " did not arrive within " +
                          std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count()) +
                          " milliseconds");
    co_return std::nullopt;
}

engine::Task<std::optional<LocalStorageService::CachedSpriteResult>> LocalStorageService::GetStorageItemAsSprite(std::string id)
{
    const auto text = co_await GetStorageItem(id);
    if (!text) {
        co_return std::nullopt;
    }
    co_return CreateSpriteFromBase64(id, *text);
}

std::optional<LocalStorageService::CachedSpriteResult> LocalStorageService::GetStorageItemFromCacheAsSprite(
    const std::string& id) const
{
    const auto item = state_->localBase64Storage.find(id);
    if (item == state_->localBase64Storage.end()) {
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

void LocalStorageService::ReturnStorageTexture(const CachedSpriteResult& cache)
{
    if (cache.Texture) {
        MerrowinLab::Utils::TextureStaticFactory::ReturnTextureRGBA32(cache.Texture);
    }
}

engine::Task<std::shared_ptr<engine::Sprite>> LocalStorageService::GetApplicationIcon(
    engine::CancellationToken token, std::string hash, std::function<void(std::shared_ptr<engine::Sprite>)> callback)
{
    if (hash.empty()) {
        co_return nullptr;
    }
    const auto result = co_await GetStorageItemAsSprite(hash);
    if (token.IsCancellationRequested() || !result) {
        co_return nullptr;
    }
    if (callback) {
        callback(result->Sprite);
    }
    co_return result->Sprite;
}

} // namespace PVA::Network
