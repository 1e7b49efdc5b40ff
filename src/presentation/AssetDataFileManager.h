#pragma once

#include "engine/loop/Task.h"
#include "engine/scene/Sprite.h"
#include "foundation/controllers/Singleton.h"
#include "model/contracts/IControlAssetStore.h"
#include "presentation/AssetDataProvider.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace PVA::Core::Models {
class ControlModel;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// The images of widgets and presets held on the device: looks sprites up by image hash under
// the archive of a widget or a preset, waits for an archive that is still being unpacked, and
// marks images that an edit dropped. Reached through Instance() by code without an injected
// reference. Main thread only.
//
// The archives that arrive from the desktop are unpacked elsewhere; that side reports its
// progress with SetArchiveLoaded and stores what it unpacked through GetAssetDataProvider().
class AssetDataFileManager : public Core::Controllers::Singleton<AssetDataFileManager>, public Core::Models::IControlAssetStore {
public:
    using Core::Controllers::Singleton<AssetDataFileManager>::Instance;
    using Core::Controllers::Singleton<AssetDataFileManager>::ResetInstance;
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    // How often a lookup looks again at an archive that is being unpacked.
    static constexpr engine::Duration ArchiveLoadingPollInterval = std::chrono::milliseconds(16);

    AssetDataFileManager() = default;

    // Not empty and exactly 32 characters long; the characters themselves are not examined.
    static bool IsImageHash(std::string_view text);

    // The stored sprite of the hash under the preset's archive, or none.
    engine::Task<SpritePtr> FindSprite(std::shared_ptr<const Core::Models::ControlModel> presetControl, std::string hash);
    // The stored sprite of the hash under the widget's archive; none without a widget.
    engine::Task<SpritePtr> FindSprite(std::shared_ptr<Core::Models::IWidget> widget, std::string hash);
    // The control's own preset archive first, then the widget's archive.
    engine::Task<SpritePtr> FindSprite(std::shared_ptr<const Core::Models::ControlModel> control,
                                       std::shared_ptr<Core::Models::IWidget> widget, std::string hash);
    // Ends once the archive counts as loaded: no flag, or a flag set to loaded. No time limit.
    engine::Task<void> WaitForArchiveLoading(std::string archiveName);

    // Marks the image Deleted under the control's key (its preset archive for a preset control,
    // else its widget's archive); nothing for a text that is not an image hash.
    void TryDeleteAssetWithHash(const Core::Models::ControlModel& control, const std::string& hash) override;
    // The same under the widget's archive.
    void TryDeleteAssetWithHash(const Core::Models::IWidget& widget, const std::string& hash);

    // Whether the store holds that image under that archive name.
    bool IsFileLoaded(const std::string& archiveName, const std::string& hash) const;

    // False while the archive is being unpacked, true once unpacking has ended.
    void SetArchiveLoaded(const std::string& archiveName, bool loaded);
    bool IsArchiveLoaded(const std::string& archiveName) const;
    AssetDataProvider& GetAssetDataProvider() { return _assetDataProvider; }

    // The store key of a control: its preset archive name for a preset, else its widget's.
    static std::string GetControlAssetKey(const Core::Models::ControlModel& control);

private:
    engine::Task<SpritePtr> FindStoredSprite(std::string key, std::string hash);
    void MarkDeleted(const std::string& key, const std::string& hash);

    AssetDataProvider _assetDataProvider;
    std::map<std::string, bool, std::less<>> _archiveLoaded;
};

} // namespace PVA::GUI
