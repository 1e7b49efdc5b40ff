#pragma once


#include "engine/loop/Task.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Sprite.h"
#include "foundation/controllers/Singleton.h"
#include "link/info/InfoText.h"
#include "model/contracts/IControlAssetStore.h"
#include "presentation/images/AssetDataProvider.h"
#include "presentation/images/ImageArchive.h"
#include "presentation/images/PictureTextures.h"

#include "TcpMessage.pb.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class CancellationSource;
struct Texture;
} // namespace engine

namespace NetworkCore {
class WidgetInfo;
} // namespace NetworkCore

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
// reference. Main thread only; the unpacking's own work runs on a worker thread.
//
// The archives that arrive from the desktop are unpacked into a temporary folder of each job's
// own, their images moved into the image folder and stored; a save packs a key's live images and
// its cached clipboard images into its archive.
class AssetDataFileManager : public Core::Controllers::Singleton<AssetDataFileManager>, public Core::Models::IControlAssetStore {
public:
    using Core::Controllers::Singleton<AssetDataFileManager>::Instance;
    using Core::Controllers::Singleton<AssetDataFileManager>::ResetInstance;
    using SpritePtr = std::shared_ptr<engine::Sprite>;
    using AssetInfo = Pavox::Network::Proto::TcpMessage::AssetInfo;

    // A clipboard image chosen in the editor for a widget or a control.
    struct AssetClipboardImageData {
        std::string WidgetUid; // never filled
        // The uid of the widget or control the image was chosen for.
        std::string ControlUid;
        std::string Hash;
        // The image encoded as JPEG.
        std::vector<std::uint8_t> RawImageData;
    };
    // What a save takes out of the clipboard cache: the entries go into the archive; the records
    // go back into the cache when the archive cannot be written.
    struct PreparedClipboardImages {
        std::vector<AssetDataStore::Entry> Entries;
        std::vector<AssetClipboardImageData> Taken;
    };

    // How often a lookup looks again at an archive that is being unpacked.
    static constexpr engine::Duration ArchiveLoadingPollInterval = std::chrono::milliseconds(16);

    // The image, temporary and archive files are swept as the app enters, and again as it exits
    // (see FlushFiles): images come back with the archives the desktop sends.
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
    // The decoded base64 pictures the controls share.
    PictureTextures& Pictures() { return _pictures; }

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
    // Remembers the record received for the widget's archive and marks the archive loading; an
    // unpacking of it still running is cancelled.
    void PrepareForNewAssetFile(const NetworkCore::WidgetInfo& widget, const AssetInfo& asset);
    // The last record received for the archive, without its content; none when none was, or it
    // was forgotten.
    const AssetInfo* GetCachedAssetInfo(const std::string& archiveName) const;
    const std::map<std::string, AssetInfo, std::less<>>& GetCachedAssetInfos() const { return _cachedAssets; }
    void ForgetCachedAssetInfo(const std::string& archiveName) { _cachedAssets.erase(archiveName); }
    // A received archive of that hash whose file is on the disk and whose images are stored or
    // being unpacked; none without one.
    std::optional<std::string> FindArchiveWithHash(const std::string& hash) const;
    // Why a picture the widget shows cannot be read whole from its file (missing, empty, shorter
    // or longer than when it was stored); empty when every one can.
    std::string PictureNotWhole(const Core::Models::IWidget& widget) const;
    // Whether an unpacking job has not ended yet.
    bool IsUnpacking() const { return !_jobFolders.empty(); }
    // Starts unpacking the archive unless it counts as loaded already: the file is unzipped and
    // its images decoded on a worker thread, then stored on the main thread; the archive is
    // marked loaded when the job ends in any way. A newer request for the name cancels the older
    // job, which then leaves the name to the newer one. Refused entries are logged and left out;
    // an archive with no usable image is deleted.
    void LoadAssetsFromArchiveAsync(const NetworkCore::WidgetInfo& widget);
    void LoadAssetsFromArchiveAsync(const std::string& archiveName);
    // The images of one key become the other's too, as entries of their own sharing the files and
    // sprites, and the other archive counts as loaded; no archive file is written for it. While
    // the first archive is being unpacked, the other waits for it.
    void ShareArchiveImages(const std::string& from, const std::string& to);

    // The widget's archive: its entries that neither a control nor its icon shows are marked
    // Deleted, its cached clipboard images join, and its live images are packed; then Deleted
    // entries leave the store and the rest become Default. A widget with no entry and no cached
    // clipboard image writes nothing and deletes nothing. False, with the reason, when the archive
    // could not be written: the entries, the clipboard cache and the old archive stay as they were.
    bool GenerateWidgetAssetDataArchive(const Core::Models::IWidget& widget, std::string& error);
    // A preset being made from a control of a widget: the images of the control's tree found live
    // under the widget's key, and the control's cached clipboard images, go into the archive of the
    // control's preset name, which is written even when empty (an older file goes). The widget's
    // entries keep their states.
    bool GenerateNewPresetAssetDataArchive(const Core::Models::ControlModel& control, std::string& error);
    // An edited preset: its key's entries that its tree no longer shows are marked Deleted, its
    // cached clipboard images join, then the key is packed; an empty key deletes the older file.
    bool GeneratePresetAssetDataArchive(const Core::Models::ControlModel& preset, std::string& error);
    // Every entry under the key that the widget (any control's image, its icon) or the preset
    // (its tree's images) does not show becomes Deleted; none comes back from Deleted here.
    void RemoveDeadFilesFromWidgetAssets(const Core::Models::IWidget& widget);
    void RemoveDeadFilesFromPresetAssets(const Core::Models::ControlModel& preset);
    // Zips the files of the entries that are not Deleted into the archive, in list order, in
    // place of the older file; with none left the older file is only deleted. False, with the
    // reason, when a file cannot be read whole or the archive not written.
    bool ArchiveFiles(const std::string& archiveName, const std::vector<AssetDataStore::Entry>& entries, std::string& error);

    // A clipboard image chosen for the control or widget, kept as JPEG under its uid (the last
    // one wins) until the archive of the widget or preset that shows it is built. Logs an error
    // and keeps nothing without a control or widget.
    void CacheClipboardImageData(const Core::Models::ControlModel* control, const std::string& hash, const engine::Texture& texture);
    void CacheClipboardImageData(const Core::Models::IWidget* widget, const std::string& hash, const engine::Texture& texture);
    const AssetClipboardImageData* GetCachedClipboardImageData(const std::string& uid) const;
    // The cached clipboard images that the widget (its icon, then each control, depth first) or
    // the preset (its descendants, then itself) still shows leave the cache; each is written to
    // the image folder as "<hash>.jpg" and given as an entry for the archive only, not stored.
    PreparedClipboardImages PrepareCachedClipboardImagesToSave(const Core::Models::IWidget& widget);
    PreparedClipboardImages PrepareCachedClipboardImagesToSave(const Core::Models::ControlModel& preset);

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
    // Sweeps the image folder, the temporary folder and the archives of the data folder: as the
    // app enters this leaves nothing of an earlier run. What the store still refers to stays:
    // entries' files, archives of stored, received or loading names.
    void FlushFiles();
    // The image files that no stored entry stands for.
    void DeleteExtractedImages();
    // Everything in the temporary folder but the folders of unpacking jobs still running.
    void DeleteTmpImages();
    // A widget saved under the uid the desktop gave it keeps its images: the archive file of the
    // old uid moves to the new uid's name and the old key's entries go to the new key (Dirty;
    // hashes it already holds are kept). Names that are no plain archive file move nothing.
    void OnWidgetUidChanged(const std::string& oldUid, const std::string& newUid);

private:
    struct UnpackResult;
    engine::Task<SpritePtr> FindStoredSprite(std::string key, std::string hash);
    void MarkDeleted(const std::string& key, const std::string& hash);
    void AddPickedFile(const std::string& key, const Core::Models::FileLoadResult& file);
    // Every entry of the key whose hash is not among the shown ones becomes Deleted.
    void MarkDeadEntries(const std::string& key, const std::vector<std::string>& shown);
    void RemoveUnusedImageFile(const std::string& path) const;
    static std::vector<std::string> ShownImages(const Core::Models::IWidget& widget);
    // Why the entry's file is not the whole picture; empty when it is.
    static std::string NotWhole(const AssetFileData& entry);
    // Copies the file under a temporary name, checks its length and renames it; on failure
    // nothing is left under either name and the reason is returned.
    static std::string StoreWhole(const std::filesystem::path& source, const std::filesystem::path& destination);
    // Why the entry may not be shared into another key; empty when it may.
    std::string RefusalOf(const AssetFileData& entry) const;
    // The cache entries of the uids whose shown image is still their hash, taken out in order.
    PreparedClipboardImages TakeClipboardImages(const std::vector<std::pair<std::string, std::string>>& uidsAndImages);
    void CacheClipboardImageData(const std::string& uid, const std::string& hash, const engine::Texture& texture);
    // Packs the entries and the clipboard images into the archive; on success the key's states
    // settle and the clipboard files go, on failure the clipboard images go back into the cache.
    bool PackArchive(const std::string& archiveName, std::vector<AssetDataStore::Entry> entries, PreparedClipboardImages clipboard,
                     const std::string& settledKey, std::string& error);
    // Deleted entries of the key leave the store (their files with them when no other entry
    // stands for them); every entry of the list becomes Default.
    void OnAfterAssetArchiveGenerated(const std::string& key);

    // Unzips and decodes on a worker, then stores on the main thread; a late result after the
    // manager is gone only removes its folder.
    static engine::Task<void> LoadAssetsFromArchiveJob(AssetDataFileManager* self, std::weak_ptr<int> alive, std::string archiveName,
                                                       std::shared_ptr<engine::CancellationSource> source);
    static UnpackResult Unpack(const std::filesystem::path& archive, const std::filesystem::path& folder, const ImageArchive::Limits& limits,
                               const std::set<std::string>& known);
    void ApplyUnpacked(const std::string& archiveName, UnpackResult& result);
    // The job of the name ends: unless a newer job took the name over, the archive counts as
    // loaded and the keys waiting to share its images get them.
    void OnLoadAssetsFromArchiveJobDone(const std::string& archiveName, const std::shared_ptr<engine::CancellationSource>& source);
    void CopyArchiveImages(const std::string& from, const std::string& to);

    std::filesystem::path DataFolder() const;
    void LogError(const std::string& line) const;

    AssetDataProvider _assetDataProvider;
    PictureTextures _pictures;
    std::map<std::string, bool, std::less<>> _archiveLoaded;
    std::map<std::string, std::shared_ptr<engine::CancellationSource>, std::less<>> _archiveLoadedCancellationToken;
    std::map<std::string, AssetInfo, std::less<>> _cachedAssets;
    std::map<std::string, AssetClipboardImageData, std::less<>> _clipboardCache;
    // Archive being unpacked -> the keys that share its images once it is done.
    std::map<std::string, std::vector<std::string>, std::less<>> _sharers;
    // The unpacking folders of the running jobs, each job's own.
    std::set<std::filesystem::path> _jobFolders;
    std::uint64_t _jobCount = 0;
    // Watched by the unpacking jobs: a result that comes after the manager is gone is dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    std::filesystem::path _dataFolder;
    ImageArchive::Limits _unpackLimits;
    Core::Services::ILogger* _logger = nullptr;
    engine::Subscription _appState;
    engine::Subscription _uidChanged;
};

} // namespace PVA::GUI
