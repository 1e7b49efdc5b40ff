#pragma once

#include "engine/reactive/Disposable.h"
#include "model/contracts/IEntityModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Application;
} // namespace engine

namespace PVA::Core::Models {

// The app itself as an entity of the information menus: its own version, the desktop server's
// version once a connection reports it, and the update prompt for a newer app version. It has no
// parent and no children.
class AppEntityModel final : public IEntityModel {
public:
    static constexpr const char* PlayStorePackage = "com.android.vending";
    static constexpr const char* StoreLink = "market://details?id=com.brenmoor.pavox/";
    static constexpr const char* DownloadPage = "https://www.pavox.com/downloads/android";
    static constexpr const char* UpdateMessage = "New version of application available. Update to version ";

    // Listens for LatestAppVersionReceivedEvent until disposed or destroyed.
    // Owned by a shared pointer, so the toast button can tell whether it is still there.
    explicit AppEntityModel(engine::Application& application);
    AppEntityModel(const AppEntityModel&) = delete;
    AppEntityModel& operator=(const AppEntityModel&) = delete;

    const std::string& PvaVersion() const { return pvaVersion_; }
    const std::optional<std::string>& PvwVersion() const { return pvwVersion_; }
    void SetPvwVersion(std::string version) { pvwVersion_ = std::move(version); }
    const std::vector<std::string>& StoreLinks() const { return storeLinks_; }
    void SetStoreLinks(std::vector<std::string> links) { storeLinks_ = std::move(links); }

    // The current application's version in the compact form the desktop and analytics get.
    static std::string GetPvaVersionForNetwork();
    // "1.2.3" gives "10020003": the major number as it is, the minor padded to 3 digits, the patch
    // to 4; longer pieces stay whole, pieces after the third are dropped.
    static std::string ToNetworkVersion(const std::string& version);
    // The dotted form of a compact version: "101001050" gives "10.10.1050", "10020003" gives
    // "1.2.3". A text that is not all digits or too short for the three fields comes back unchanged.
    static std::string ConvertVersionForUi(const std::string& networkVersion);

    // Raises the update toast when the announced compact version is newer than this app's.
    void OnLatestAppVersionReceived(const std::string& latestVersion);
    // The store page when the app came from the Play Store, the download page otherwise.
    void OnUpdateAppClicked();

    const std::string& Uid() const override { return uid_; }
    void SetUid(std::string uid) override { uid_ = std::move(uid); }
    bool IsDisposed() const override { return false; }
    const std::shared_ptr<EntityDisposedCommand>& OnDisposed() const override { return onDisposed_; }
    void SetOnDisposed(std::shared_ptr<EntityDisposedCommand> command) override { onDisposed_ = std::move(command); }
    void SetParent(const std::shared_ptr<IEntityModel>& parent) override;
    void AddChild(const std::shared_ptr<IEntityModel>& child) override;
    void RemoveChild(const std::shared_ptr<IEntityModel>& child) override;
    int GetChildrenCount() const override;
    std::shared_ptr<IEntityModel> FindChildByUID(const std::string& uid) override;
    std::shared_ptr<IEntityModel> GetParent() const override;
    std::vector<std::shared_ptr<IEntityModel>> GetChildren() const override;
    EntityType GetEntityType() const override { return EntityType::Application; }
    // Stops listening for version announcements; the entity stays usable.
    void Dispose() override;

private:
    static std::optional<std::uint64_t> NumberOf(const std::string& digits);

    engine::Application& application_;
    std::string uid_;
    std::string pvaVersion_;
    std::optional<std::string> pvwVersion_;
    std::vector<std::string> storeLinks_;
    std::shared_ptr<EntityDisposedCommand> onDisposed_;
    engine::Subscription versions_;
};

} // namespace PVA::Core::Models
