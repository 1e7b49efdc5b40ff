/*
 * Keeps base64 items from the desktop in a size-capped memory cache and builds sprites from them
 * on demand. GetStorageItem answers from the cache or sends one request and waits; the desktop's
 * answer comes in through ReceiveStorageItem or AddBase64StorageItem, and the waiting calls notice
 * it by polling the cache. The cache, the open requests and the failures already logged sit in one
 * shared State, which suspended calls hold weakly.
 */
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

void LocalStorageService::ReceiveStorageItem(const std::string& id, std::string base64Value)
{
    // An id stays in this set after its wait has timed out, which is what lets a late answer
    // through.
    if (!state_->requested.contains(id)) {
        AppLogger::PrintWarning("Storage item " + id + " was not asked for; dropped");
        return;
    }
    AddBase64StorageItem(id, std::move(base64Value));
}

void LocalStorageService::AddBase64StorageItem(const std::string& id, std::string base64Value)
{
    state_->requested.erase(id);
    state_->pendingRequests.erase(id);
    // Clearing the failure mark lets a later failure of the same id be logged again.
    state_->reportedFailures.erase(id);
    Store(id, std::move(base64Value));
}

void LocalStorageService::Store(const std::string& id, std::string base64Value)
{
    State& state = *state_;
    // A replaced item first gives back its bytes and its place in the order, so it is neither
    // counted twice nor listed twice, and it becomes the newest.
    if (const auto old = state.localBase64Storage.find(id); old != state.localBase64Storage.end()) {
        state.cachedBytes -= old->second.size();
        std::erase(state.storedOrder, id);
        state.localBase64Storage.erase(old);
    }
    // The oldest go first; the newest is kept even alone over the cap, for its waiters.
    while (!state.storedOrder.empty() && state.cachedBytes + base64Value.size() > state.capacity) {
        // Each id in the order has an entry in the map, so the lookup succeeds. With a capacity of
        // 100, items of 40 and 50 stored and 30 coming in, 120 is too much; the 40 goes and the
        // total ends at 80.
        const auto oldest = state.localBase64Storage.find(state.storedOrder.front());
        state.cachedBytes -= oldest->second.size();
        state.localBase64Storage.erase(oldest);
        state.storedOrder.pop_front();
    }
    // The size must be read before the text is moved into the map below.
    state.cachedBytes += base64Value.size();
    state.storedOrder.push_back(id);
    state.localBase64Storage.emplace(id, std::move(base64Value));
}

void LocalStorageService::ReportFailureOnce(const std::string& id, const std::string& line)
{
    if (state_->reportedFailures.insert(id).second) {
        AppLogger::PrintError(line);
    }
}

engine::Task<std::optional<std::string>> LocalStorageService::GetStorageItem(std::string id, engine::CancellationToken token)
{
    if (const auto stored = state_->localBase64Storage.find(id); stored != state_->localBase64Storage.end()) {
        co_return stored->second;
    }
    auto& scheduler = *engine::Scheduler::Current();
    auto pending = state_->pendingRequests.find(id);
    if (pending == state_->pendingRequests.end()) {
        if (requests_ == nullptr) {
            ReportFailureOnce(id, "Storage item " + id + " is not stored and no desktop link can ask for it");
            co_return std::nullopt;
        }
        pending = state_->pendingRequests.emplace(id, scheduler.Clock().Now() + state_->requestTimeout).first;
        // Marked before the request goes out, since ReceiveStorageItem drops ids missing from this
        // set.
        state_->requested.insert(id);
        requests_->GetPvwStorageItem(id);
    }
    // One wait per id: every caller shares the first one's deadline.
    const auto deadline = pending->second;
    const auto timeout = state_->requestTimeout;
    // A suspended call must not keep the state alive; once the state is gone, the wait ends with
    // no value.
    const std::weak_ptr<State> weak = state_;
    co_await engine::WaitUntil([&] {
        const auto state = weak.lock();
        return !state || state->localBase64Storage.contains(id) || scheduler.Clock().Now() >= deadline || token.IsCancellationRequested();
    });
    const auto state = weak.lock();
    if (!state) {
        co_return std::nullopt;
    }
    // Looked up before the deadline and the token are considered, so an item that has arrived is
    // returned even to a cancelled call.
    if (const auto stored = state->localBase64Storage.find(id); stored != state->localBase64Storage.end()) {
        co_return stored->second;
    }
    // The pending entry stays, because other callers may still be waiting on the same request.
    if (scheduler.Clock().Now() < deadline) {
        co_return std::nullopt;  // cancelled by the load that asked
    }
    // Forgotten so that a later call asks again; a late answer is still stored.
    if (const auto mine = state->pendingRequests.find(id); mine != state->pendingRequests.end() && mine->second == deadline) {
        state->pendingRequests.erase(mine);
    }
    ReportFailureOnce(id, "Storage item " + id + " did not arrive within "
                              + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count()) + " milliseconds");
    co_return std::nullopt;
}

engine::Task<std::optional<LocalStorageService::CachedSpriteResult>> LocalStorageService::GetStorageItemAsSprite(std::string id,
                                                                                                               engine::CancellationToken token)
{
    const auto text = co_await GetStorageItem(id, token);
    if (!text) {
        co_return std::nullopt;
    }
    co_return CreateSpriteFromBase64(id, *text);
}

std::optional<LocalStorageService::CachedSpriteResult> LocalStorageService::GetStorageItemFromCacheAsSprite(
    const std::string& id) const
{
    // Looks only in the cache: a missing item is neither requested nor waited for.
    const auto item = state_->localBase64Storage.find(id);
    if (item == state_->localBase64Storage.end()) {
        return std::nullopt;
    }
    return CreateSpriteFromBase64(id, item->second);
}

LocalStorageService::CachedSpriteResult LocalStorageService::CreateSpriteFromBase64(const std::string& hash,
                                                                                    const std::string& base64string)
{
    // Decodes anew on each call; only the base64 text is cached, not the texture or the sprite.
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
    const auto result = co_await GetStorageItemAsSprite(hash, token);
    // The token is checked again because GetStorageItem can return a cached item despite
    // cancellation; the callback then must not run.
    if (token.IsCancellationRequested() || !result) {
        co_return nullptr;
    }
    if (callback) {
        callback(result->Sprite);
    }
    co_return result->Sprite;
}

} // namespace PVA::Network
