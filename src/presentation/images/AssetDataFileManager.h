#pragma once


#include "engine/loop/Task.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Sprite.h"
#include "foundation/controllers/Singleton.h"
#include "link/info/InfoText.h"
#include "model/contracts/IControlAssetStore.h"
#include "presentation/images/AssetDataProvider.h"
#include "presentation/images/ImageArchive.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace PVA::Core::Models {
struct FileLoadResult;
class IAttribute;
class ControlModel;
class IControlModelPreset;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// The images of widgets and presets held on the device: looks sprites up by image hash under
// the archive of a widget or a preset, waits for an archive that is still being unpacked, and
// marks images that an edit dropped. Reached through Instance() by code without an injected
// reference. Main thread only.
//
// The archives that arrive from the desktop are unpacked into a temporary folder of their own,
// their images moved into the image folder and stored; a save packs a key's live images into its
// archive.
class AssetDataFileManager : public Core::Controllers::Singleton<AssetDataFileManager>, public Core::Models::IControlAssetStore {
public:
    using Core::Controllers::Singleton<AssetDataFileManager>::Instance;
    using Core::Controllers::Singleton<AssetDataFileManager>::ResetInstance;
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    // How often a lookup looks again at an archive that is being unpacked.
    static constexpr engine::Duration ArchiveLoadingPollInterval = std::chrono::milliseconds(16);

    // Every image and archive file of an earlier run is deleted as the app enters, and again as it
    // exits: images come back with the archives the desktop sends.
    // Follows the widgets' changes of uid for as long as it lives.
    AssetDataFileManager();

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

    // A picked image file of the control's attributes joins the control's key (nothing without
    // attributes), or of a widget's attribute the widget's key (nothing without a widget): an entry
    // of the same hash becomes Dirty again, else a Dirty entry is added.
    void OnFileSelectedFromExplorer(const Core::Models::FileLoadResult& file, const std::vector<std::shared_ptr<Core::Models::IAttribute>>& attributes,
                                    const Core::Models::ControlModel& control);
    void OnFileSelectedFromExplorer(const Core::Models::FileLoadResult& file, const Core::Models::IAttribute& attribute, const Core::Models::IWidget* widget);

    // Whether the image is at hand for the control: under its preset archive or its widget's.
    bool HoldsImage(const Core::Models::ControlModel& control, const std::string& hash) const;
    // Whether the store holds that image under that archive name.
    bool IsFileLoaded(const std::string& archiveName, const std::string& hash) const;

    // False while the archive is being unpacked, true once unpacking has ended.
    void SetArchiveLoaded(const std::string& archiveName, bool loaded);
    bool IsArchiveLoaded(const std::string& archiveName) const;
    AssetDataProvider& GetAssetDataProvider() { return _assetDataProvider; }

    // The store key of a control: its preset archive name for a preset, else its widget's.
    static std::string GetControlAssetKey(const Core::Models::ControlModel& control);

    // Where the images, the unpacking and the archives live; the app's data folder unless set.
    void SetDataFolder(std::filesystem::path folder) { _dataFolder = std::move(folder); }
    std::filesystem::path GetFilePathDirectory() const;
    std::filesystem::path GetTmpAssetDirectoryPath() const;
    std::filesystem::path GetArchiveFullPath(const std::string& archiveName) const;
    // Whether the name makes one plain archive file in the data folder: uids come from the
    // desktop, and "../x" or "a/b" would reach another folder.
    static bool IsPlainArchiveName(const std::string& archiveName);
    void SetUnpackLimits(ImageArchive::Limits limits) { _unpackLimits = limits; }
    void SetLogger(Core::Services::ILogger* logger) { _logger = logger; }

    // Whether the received widget's archive must be unpacked: not when its uid's archive of the
    // same version is stored; an older version's images move to the new key (its archive file goes).
    bool NeedToLoadNewAssetFile(const std::string& uid, const NetworkCore::InfoText& version);
    // Unpacks the archive's images that are not stored yet into the store and the image folder,
    // then marks the archive loaded; refused entries are logged and left out, and an archive with
    // no usable image is deleted.
    void LoadAssetsFromArchive(const std::string& archiveName);
    // The images of one key become the other's too, as entries of their own sharing the files and
    // sprites, and the other archive counts as loaded; no archive file is written for it.
    void ShareArchiveImages(const std::string& from, const std::string& to);
    // Packs the key's entries that are not Deleted into its archive; then Deleted entries leave
    // the store and the rest become Default. False, with the reason, when the archive could not
    // be written: the entries and the old archive stay as they were.
    bool GenerateAssetDataArchive(const std::string& archiveName, std::string& error);
    // The widget's archive: its entries that no control nor its icon shows are marked Deleted
    // first, then the key is packed as above.
    bool GenerateWidgetAssetDataArchive(const Core::Models::IWidget& widget, std::string& error);
    // A preset being made from a control of a widget: the images of the control's tree found live
    // under the widget's key go into the archive of the control's preset name, which is written
    // even when empty (an older file goes). The widget's entries keep their states.
    bool GenerateNewPresetAssetDataArchive(const Core::Models::ControlModel& control, std::string& error);
    // An edited preset: its key's entries that its tree no longer shows are marked Deleted, then
    // the key is packed; an empty key deletes the older file.
    bool GeneratePresetAssetDataArchive(const Core::Models::ControlModel& preset, std::string& error);
    // The received preset's live images join the key of the widget that holds the control made
    // from it (or of the widget given), as Dirty copies sharing the preset's files and sprites; an
    // image the widget had dropped is taken back. Entries whose name is not their hash's plain
    // file name, whose file is not in the image folder or is missing are left out: false then,
    // with the reason, the others are still copied.
    bool CopyAssetsFromPresetToWidget(const Core::Models::ControlModel& control, const Core::Models::IControlModelPreset& preset,
                                      std::string& error);
    bool CopyAssetsFromPresetToWidget(const Core::Models::IControlModelPreset& preset, const Core::Models::IWidget& widget,
                                      std::string& error);
    // The store key of a received preset: the uid and version of its desktop record; empty
    // without a record uid, so such presets never share one key.
    static std::string GetReceivedPresetAssetKey(const Core::Models::IControlModelPreset& preset);
    // Deletes every image file and every archive file.
    void FlushFiles();
    // A widget saved under the uid the desktop gave it keeps its images: the archive file of the
    // old uid moves to the new uid's name and the old key's entries go to the new key (Dirty;
    // hashes it already holds are kept). Names that are no plain archive file move nothing.
    void OnWidgetUidChanged(const std::string& oldUid, const std::string& newUid);

private:
    engine::Task<SpritePtr> FindStoredSprite(std::string key, std::string hash);
    void MarkDeleted(const std::string& key, const std::string& hash);
    void AddPickedFile(const std::string& key, const Core::Models::FileLoadResult& file);
    // Every entry of the key whose hash is not among the shown ones becomes Deleted.
    void MarkDeadEntries(const std::string& key, const std::vector<std::string>& shown);
    void RemoveUnusedImageFile(const std::string& path) const;
    bool WriteArchive(const std::string& archiveName, const std::vector<std::filesystem::path>& files, std::string& error);
    // Why the entry may not be shared into another key; empty when it may.
    std::string RefusalOf(const AssetFileData& entry) const;

    std::filesystem::path DataFolder() const;

    AssetDataProvider _assetDataProvider;
    std::map<std::string, bool, std::less<>> _archiveLoaded;
    std::filesystem::path _dataFolder;
    ImageArchive::Limits _unpackLimits;
    Core::Services::ILogger* _logger = nullptr;
    engine::Subscription _appState;
    engine::Subscription _uidChanged;
};

} // namespace PVA::GUI
