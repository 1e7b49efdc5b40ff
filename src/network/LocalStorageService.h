#pragma once

#include "engine/loop/CancellationToken.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Task.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "foundation/controllers/Singleton.h"

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace PVA::Network {

class IStorageItemRequests;

// Images the desktop stores for the app (application icons, clipboard images, image
// attributes), kept as base64 text by id in a cache capped in bytes (the oldest go first). Of the
// desktop's answers only those to the app's own requests are kept. A missing item is asked of the desktop once however
// many callers wait for it; they share one deadline, and a time-out is logged once per id. Main
// thread only.
class LocalStorageService : public Core::Controllers::Singleton<LocalStorageService> {
public:
    // A picture made from a stored item; its owner gives the texture back with ReturnStorageTexture.
    struct CachedSpriteResult {
        std::string Hash;
        std::string Base64;
        std::shared_ptr<engine::Sprite> Sprite;
        std::shared_ptr<engine::Texture> Texture;
    };

    // How long a caller waits for the desktop's answer, a setting.
    static constexpr engine::Duration DefaultRequestTimeout = std::chrono::seconds(30);
    // The most base64 bytes kept at once.
    static constexpr std::size_t MaxCachedBytes = 64 * 1024 * 1024;

    LocalStorageService();

    // Where requests go; none while no desktop link exists (then a missing item gives none).
    // The requester outlives its registration: it unregisters itself with nullptr.
    void SetRequests(IStorageItemRequests* requests) { requests_ = requests; }
    // A link that goes away stops being asked.
    void ForgetRequests(const IStorageItemRequests& requests)
    {
        if (requests_ == &requests) {
            requests_ = nullptr;
        }
    }
    engine::Duration RequestTimeout() const { return state_->requestTimeout; }
    void SetRequestTimeout(engine::Duration timeout) { state_->requestTimeout = timeout; }

    // Stores or replaces the text under the id; its waiters finish.
    void AddBase64StorageItem(const std::string& id, std::string base64Value);
    // The desktop's answer: stored as above when the app asked for the id, else dropped with a
    // log line.
    void ReceiveStorageItem(const std::string& id, std::string base64Value);
    // The stored text, asked of the desktop when absent. None when the token is cancelled, and
    // with an error log line (once per id) when the answer does not come within the request
    // time-out or no desktop link exists; a later call asks again.
    engine::Task<std::optional<std::string>> GetStorageItem(std::string id, engine::CancellationToken token = {});
    engine::Task<std::optional<CachedSpriteResult>> GetStorageItemAsSprite(std::string id, engine::CancellationToken token = {});
    std::size_t CachedBytes() const { return state_->cachedBytes; }
    void SetCacheCapacity(std::size_t bytes) { state_->capacity = bytes; }
    // From the stored text only, without asking the desktop; none when the id is not stored.
    std::optional<CachedSpriteResult> GetStorageItemFromCacheAsSprite(const std::string& id) const;
    // Text that is not a PNG or JPEG in base64 gives the pool's 2 x 2 texture and a sprite of it.
    static CachedSpriteResult CreateSpriteFromBase64(const std::string& hash, const std::string& base64string);
    static void ReturnStorageTexture(const CachedSpriteResult& cache);
    // The icon's sprite, given to the callback too; none (and no callback) for an empty hash, a
    // cancelled token or an item that does not arrive.
    engine::Task<std::shared_ptr<engine::Sprite>> GetApplicationIcon(engine::CancellationToken token, std::string hash,
                                                                     std::function<void(std::shared_ptr<engine::Sprite>)> callback);

private:
    // Shared with waiting tasks, which outlive the service when it goes first.
    struct State {
        std::map<std::string, std::string, std::less<>> localBase64Storage;
        std::deque<std::string> storedOrder;  // oldest first
        std::size_t cachedBytes = 0;
        std::size_t capacity = MaxCachedBytes;
        // Asked of the desktop and not yet answered, with the deadline of the wait for each.
        std::map<std::string, engine::Duration, std::less<>> pendingRequests;
        // Asked of the desktop at some time: a late answer is still kept.
        std::set<std::string, std::less<>> requested;
        std::set<std::string, std::less<>> reportedFailures;
        engine::Duration requestTimeout = DefaultRequestTimeout;
    };
    void Store(const std::string& id, std::string base64Value);
    void ReportFailureOnce(const std::string& id, const std::string& line);

    std::shared_ptr<State> state_;
    IStorageItemRequests* requests_ = nullptr;
};

} // namespace PVA::Network
