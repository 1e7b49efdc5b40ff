/*
 * Keeps the images of widgets and presets as entries under an archive key, and moves them between
 * archive files, the image folder and that store. An incoming archive is announced first, then
 * unpacked on a worker, and its images are added on the main thread, while sprite lookups poll a
 * loaded flag until the job has ended. Edits only mark entries as deleted or dirty. Saving marks
 * what is no longer shown, packs the rest together with cached clipboard images, and only after a
 * successful write removes the marked entries and their files. Cleaning the folders spares what
 * the store or a running job uses.
 */
#include "presentation/images/AssetDataFileManager.h"

#include "model/events/LayoutEvents.h"

#include "engine/loop/Awaitables.h"
#include "engine/loop/CancellationSource.h"
#include "engine/media/TextureCodec.h"
#include "engine/scene/Texture.h"
#include "foundation/assets/FileLoadResult.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/logging/ILogger.h"
#include "foundation/utils/IOUtils.h"
#include "presentation/images/AssetDataFileHelper.h"
#include "presentation/images/AssetFileData.h"
#include "link/info/WidgetInfo.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/presets/IControlModelPreset.h"
#include "model/values/AttributeValue.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>

namespace PVA::GUI {

namespace {

using Core::Models::AttributeType;

// Walks into sub-properties as well, so a nested image source is found too. Values are added as
// they stand: duplicates are kept, and callers that need one file per image filter them.
void AddImageValues(const std::vector<std::shared_ptr<Core::Models::IProperty>>& properties, std::vector<std::string>& values)
{
    for (const auto& property : properties) {
        if (!property) {
            continue;
        }
        for (const auto& attribute : property->GetAttributes()) {
            if (attribute && attribute->GetAttributeType() == AttributeType::ImageSource && attribute->GetValue()) {
                values.push_back(attribute->GetValue()->Value.ToString());
            }
        }
        AddImageValues(property->GetSubProperties(), values);
    }
}

// The images a control's tree shows: every image source of the descendants, then of the control.
// Any image source counts, not only the background's, so no shown image is ever dropped.
std::vector<std::string> TreeImageValues(const Core::Models::ControlModel& control)
{
    std::vector<std::string> values;
    for (const auto& child : control.GetChildrenRecursive()) {
        AddImageValues(child->Properties(), values);
    }
    AddImageValues(control.Properties(), values);
    return values;
}

bool Contains(const std::vector<std::string>& values, const std::string& value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Reads the background alone, unlike AddImageValues. The clipboard cache holds one image per uid,
// so it is compared with this one value.
std::string BackgroundImage(const Core::Models::IEntityWithProperties& entity)
{
    return Network::IEntityWithPropertiesExtensions::GetAttributeValue<std::string>(entity, Core::Models::PropertyType::Background,
                                                                                    AttributeType::ImageSource);
}

// The refusals an unpacking on a worker meets, handed to the manager's logger on the main thread.
struct CollectedLines final : Core::Services::ILogger {
    // Messages, warnings and errors share one list in the order they arrive, and a message without
    // text becomes an empty line. The list belongs to one unpacking, so it needs no lock.
    std::vector<std::string> lines;
    void Log(const Core::Services::LogMessage& message) override { lines.push_back(message.Text().value_or(std::string())); }
    void LogException(const std::exception& exception) override { lines.emplace_back(exception.what()); }
    void LogError(const Core::Services::LogMessage& message) override { lines.push_back(message.Text().value_or(std::string())); }
    void LogWarning(const Core::Services::LogMessage& message) override { lines.push_back(message.Text().value_or(std::string())); }
};

} // namespace

// Follows uid changes, so that images stay reachable when a widget gets another uid, and clears
// leftover files when the app is entered or left. Both handlers capture this, and the members hold
// their subscriptions.
AssetDataFileManager::AssetDataFileManager()
    : _uidChanged(Core::Signals::WidgetUidChangedEvent::SubscribeToken(
          [this](const Core::Signals::WidgetUidChangedEventSignalData& data) { OnWidgetUidChanged(data.OldUid, data.NewUid); }))
{
    _appState = Core::Signals::AppStateChangedEvent::SubscribeToken([this](const Core::Signals::AppStateChangedEventSignalData& data) {
        using Core::States::ApplicationStateType;
        if (data.CurrentAppState == ApplicationStateType::EnterApp || data.CurrentAppState == ApplicationStateType::ExitApp) {
            FlushFiles();
        }
    });
}

// Tests the length alone: the MD5 names made by AssetDataFileHelper have 32 digits. An empty value
// or other text of another length is thereby kept out of the store lookups.
bool AssetDataFileManager::IsImageHash(std::string_view text) { return text.size() == 32; }

// A preset has images under its own key, other controls share their widget's. A control in no
// widget gives an empty key.
std::string AssetDataFileManager::GetControlAssetKey(const Core::Models::ControlModel& control)
{
    if (control.IsPreset()) {
        return AssetDataProvider::GetPresetAssetKey(control);
    }
    const auto widget = control.GetParentWidget();
    return widget ? AssetDataProvider::GetAssetKey(*widget) : std::string();
}

// The arguments are taken by value because the coroutine can be suspended while an archive loads;
// references could outlive what they point to.
engine::Task<AssetDataFileManager::SpritePtr> AssetDataFileManager::FindSprite(
    std::shared_ptr<const Core::Models::ControlModel> presetControl, std::string hash)
{
    if (!presetControl) {
        co_return nullptr;
    }
    // Each awaited call is made beforehand: awaiting a call with temporary arguments destroys them
    // twice with this compiler.
    auto find = FindStoredSprite(AssetDataProvider::GetPresetAssetKey(*presetControl), std::move(hash));
    co_return co_await find;
}

engine::Task<AssetDataFileManager::SpritePtr> AssetDataFileManager::FindSprite(std::shared_ptr<Core::Models::IWidget> widget,
                                                                               std::string hash)
{
    if (!widget) {
        co_return nullptr;
    }
    auto find = FindStoredSprite(AssetDataProvider::GetAssetKey(*widget), std::move(hash));
    co_return co_await find;
}

engine::Task<AssetDataFileManager::SpritePtr> AssetDataFileManager::FindSprite(
    std::shared_ptr<const Core::Models::ControlModel> control, std::shared_ptr<Core::Models::IWidget> widget,
    std::string hash)
{
    // The preset's images are tried first and the widget's only when that finds nothing. The hash
    // is copied for the first search because the second still needs it.
    auto findPreset = FindSprite(std::move(control), hash);
    if (auto presetSprite = co_await findPreset) {
        co_return presetSprite;
    }
    auto findWidget = FindSprite(std::move(widget), std::move(hash));
    co_return co_await findWidget;
}

engine::Task<AssetDataFileManager::SpritePtr> AssetDataFileManager::FindStoredSprite(std::string key, std::string hash)
{
    // The wait comes before the lookup: during an unpacking the image may not be in the store yet,
    // and an early look would report it as missing.
    auto loading = WaitForArchiveLoading(key);
    co_await loading;
    co_return _assetDataProvider.HasAsset(key, hash) ? _assetDataProvider.GetAsset(key, hash)->RawData() : nullptr;
}

engine::Task<void> AssetDataFileManager::WaitForArchiveLoading(std::string archiveName)
{
    // The flag is read again after each delay, because a newer archive of the same name can set it
    // back while this waits. A name without a flag counts as loaded, so the wait ends at once.
    while (!IsArchiveLoaded(archiveName)) {
        co_await engine::Delay(ArchiveLoadingPollInterval, engine::TimeKind::Unscaled);
    }
}

void AssetDataFileManager::TryDeleteAssetWithHash(const Core::Models::ControlModel& control, const std::string& hash)
{
    MarkDeleted(GetControlAssetKey(control), hash);
}

void AssetDataFileManager::TryDeleteAssetWithHash(const Core::Models::IWidget& widget, const std::string& hash)
{
    MarkDeleted(AssetDataProvider::GetAssetKey(widget), hash);
}

void AssetDataFileManager::MarkDeleted(const std::string& key, const std::string& hash)
{
    // Only sets a mark. The entry and its file stay until the next archive is written, so picking
    // the image again can take the mark back.
    if (IsImageHash(hash) && _assetDataProvider.HasAsset(key, hash)) {
        _assetDataProvider.GetAsset(key, hash)->SetState(AssetFileDataState::Deleted);
    }
}

void AssetDataFileManager::OnFileSelectedFromExplorer(const Core::Models::FileLoadResult& file,
                                                      const std::vector<std::shared_ptr<Core::Models::IAttribute>>& attributes,
                                                      const Core::Models::ControlModel& control)
{
    // The attributes serve only as a sign that something is to show the image; the entry is stored
    // per key, not per attribute.
    if (!attributes.empty()) {
        AddPickedFile(GetControlAssetKey(control), file);
    }
}

void AssetDataFileManager::OnFileSelectedFromExplorer(const Core::Models::FileLoadResult& file, const Core::Models::IAttribute&,
                                                      const Core::Models::IWidget* widget)
{
    if (widget != nullptr) {
        AddPickedFile(AssetDataProvider::GetAssetKey(*widget), file);
    }
}

void AssetDataFileManager::AddPickedFile(const std::string& key, const Core::Models::FileLoadResult& file)
{
    if (_assetDataProvider.HasAsset(key, file.NewFileName)) {
        // Picking an image again also takes back one an edit had dropped.
        _assetDataProvider.GetAsset(key, file.NewFileName)->SetState(AssetFileDataState::Dirty);
        return;
    }
    // NewFileName is the hash of the stored bytes, so it serves as the entry's name and as its
    // hash. Content that is not a sprite still gives an entry, only without a picture to draw.
    const auto* sprite = std::any_cast<std::shared_ptr<engine::Sprite>>(&file.FileContent);
    _assetDataProvider.AddAsset(key, std::make_shared<AssetFileData>(file.Path, file.NewFileName, file.NewFileName, file.Extension,
                                                                     sprite != nullptr ? *sprite : nullptr));
}

bool AssetDataFileManager::HoldsImage(const Core::Models::ControlModel& control, const std::string& hash) const
{
    // A preset's own images are looked at first, but a miss is not final: a preset placed in a
    // widget may show one of the widget's images.
    if (control.IsPreset() && _assetDataProvider.HasAsset(AssetDataProvider::GetPresetAssetKey(control), hash)) {
        return true;
    }
    const auto widget = control.GetParentWidget();
    return widget && _assetDataProvider.HasAsset(AssetDataProvider::GetAssetKey(*widget), hash);
}

bool AssetDataFileManager::IsFileLoaded(const std::string& archiveName, const std::string& hash) const
{
    return _assetDataProvider.HasAsset(archiveName, hash);
}

void AssetDataFileManager::SetArchiveLoaded(const std::string& archiveName, bool loaded)
{
    _archiveLoaded[archiveName] = loaded;
}

bool AssetDataFileManager::IsArchiveLoaded(const std::string& archiveName) const
{
    const auto flag = _archiveLoaded.find(archiveName);
    // A name that was never announced counts as loaded: no job is going to set its flag, and a
    // lookup waiting for one would not end.
    return flag == _archiveLoaded.end() || flag->second;
}

std::filesystem::path AssetDataFileManager::DataFolder() const
{
    return _dataFolder.empty() ? std::filesystem::path(Core::Utils::IOUtils::GetDataPath()) : _dataFolder;
}

std::filesystem::path AssetDataFileManager::GetFilePathDirectory() const
{
    const auto folder = DataFolder() / "Images";
    // The folder is created on demand at each call. A failure is not reported here; it shows when
    // a file is written to or read from the folder.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::filesystem::path AssetDataFileManager::GetTmpAssetDirectoryPath() const
{
    const auto folder = DataFolder() / "Tmp";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

bool AssetDataFileManager::IsPlainArchiveName(const std::string& archiveName)
{
    // The name passes only when PlainFileName gives it back unchanged with the extension added.
    return !archiveName.empty() && ImageArchive::PlainFileName(archiveName + ".zip") == archiveName + ".zip";
}

void AssetDataFileManager::OnWidgetUidChanged(const std::string& oldUid, const std::string& newUid)
{
    if (oldUid == newUid) {
        return;
    }
    try {
        // Both names are made without a version, so a change from "a" to "b" moves "a_0" to "b_0".
        // Archives stored under another version are not touched here.
        const std::string oldKey = AssetDataFileHelper::GetArchiveName(oldUid, std::nullopt);
        const std::string newKey = AssetDataFileHelper::GetArchiveName(newUid, std::nullopt);
        // Uids come from the desktop: only plain names, never a path into another folder.
        if (!IsPlainArchiveName(oldKey) || !IsPlainArchiveName(newKey)) {
            return;
        }
        AssetDataFileHelper::RenameAssetFile(DataFolder(), oldUid, std::nullopt, newUid, std::nullopt);
        for (const auto& entry : _assetDataProvider.GetAssets(oldKey)) {
            // An image the new key already holds keeps its entry and state there.
            if (_assetDataProvider.HasAsset(newKey, entry->Hash())) {
                continue;
            }
            // Copied first and removed from the old key only after the loop, so an exception in
            // between leaves the old entries in place. The copies are marked Dirty under their new
            // key.
            auto copy = std::make_shared<AssetFileData>(*entry);
            copy->SetState(AssetFileDataState::Dirty);
            _assetDataProvider.AddAsset(newKey, std::move(copy));
        }
        _assetDataProvider.RemoveAll(oldKey);
    } catch (const std::exception& error) {
        MerrowinLab::Utils::AppLogger::PrintException(error);
    }
}

std::filesystem::path AssetDataFileManager::GetArchiveFullPath(const std::string& archiveName) const
{
    return DataFolder() / (archiveName + ".zip");
}

// Tells whether the archive has to be fetched and unpacked, and tidies the store on the way. It is
// true when nothing of the uid is stored, when the stored version differs, or when stored files
// turn out broken. With "w1_3" stored and "w1_4" wanted, the entries move to "w1_4", "w1_3.zip" is
// deleted and the answer is true.
bool AssetDataFileManager::NeedToLoadNewAssetFile(const std::string& uid, const NetworkCore::InfoText& version)
{
    const auto existing = _assetDataProvider.FindKeyWhichContains(uid);
    if (!existing) {
        return true;
    }
    const std::string wanted = AssetDataFileHelper::GetArchiveName(uid, version);
    if (*existing == wanted) {
        // Images unpacked from it whose files a full disk cut short are unpacked again.
        std::vector<std::string> broken;
        for (const auto& entry : _assetDataProvider.GetAssets(wanted)) {
            // An entry with 0 bytes recorded has no expected size to compare with and is not
            // counted as broken here.
            if (entry->FileBytes() != 0 && !NotWhole(*entry).empty()) {
                broken.push_back(entry->Hash());
            }
        }
        // The hashes are gathered first and removed in a second loop, so the entries are not
        // changed while they are being walked.
        for (const auto& hash : broken) {
            _assetDataProvider.RemoveAsset(wanted, hash);
        }
        return !broken.empty();
    }
    // The images already decoded move along, so only new ones are unpacked.
    for (const auto& entry : _assetDataProvider.GetAssets(*existing)) {
        // The entries themselves are handed over, not copied: the old key is emptied right after,
        // so no two keys keep sharing a state.
        _assetDataProvider.AddAsset(wanted, entry);
    }
    _assetDataProvider.RemoveAll(*existing);
    _cachedAssets.erase(*existing);
    std::error_code ignored;
    std::filesystem::remove(GetArchiveFullPath(*existing), ignored);
    return true;
}

// Announces an archive before its unpacking starts. It keeps the description of the archive,
// cancels a job still running for the same name and clears the loaded flag, so that lookups wait
// for the new images and do not answer from the old ones.
void AssetDataFileManager::PrepareForNewAssetFile(const NetworkCore::WidgetInfo& widget, const AssetInfo& asset)
{
    const std::string name = AssetDataFileHelper::GetArchiveName(widget.UId().value_or(std::string()), widget.Version());
    // Kept without its bytes: those are the archive file's, read again when the record goes back.
    AssetInfo kept;
    kept.set_uid(asset.uid());
    kept.set_name(asset.name());
    kept.set_description(asset.description());
    kept.set_hash(asset.hash());
    _cachedAssets.insert_or_assign(name, std::move(kept));
    if (const auto registered = _archiveLoadedCancellationToken.find(name); registered != _archiveLoadedCancellationToken.end()) {
        if (registered->second) {
            registered->second->Cancel();
        }
        registered->second = nullptr;
    }
    SetArchiveLoaded(name, false);
}

const AssetDataFileManager::AssetInfo* AssetDataFileManager::GetCachedAssetInfo(const std::string& archiveName) const
{
    const auto found = _cachedAssets.find(archiveName);
    return found == _cachedAssets.end() ? nullptr : &found->second;
}

std::optional<std::string> AssetDataFileManager::FindArchiveWithHash(const std::string& hash) const
{
    for (const auto& [name, asset] : _cachedAssets) {
        std::error_code ignored;
        // The hash alone is not enough: the file must still be on disk, and its images must be
        // stored or on their way. An archive that ended as loaded but left no image is therefore
        // not offered for reuse.
        if (asset.hash() == hash && std::filesystem::is_regular_file(GetArchiveFullPath(name), ignored)
            && (_assetDataProvider.HasAssets(name) || !IsArchiveLoaded(name))) {
            return name;
        }
    }
    return std::nullopt;
}

void AssetDataFileManager::LoadAssetsFromArchiveAsync(const NetworkCore::WidgetInfo& widget)
{
    LoadAssetsFromArchiveAsync(AssetDataFileHelper::GetArchiveName(widget.UId().value_or(std::string()), widget.Version()));
}

void AssetDataFileManager::LoadAssetsFromArchiveAsync(const std::string& archiveName)
{
    // Looks in the map itself and does not ask IsArchiveLoaded: that would call an unknown name
    // loaded, and an archive nobody announced would then never be unpacked.
    if (const auto flag = _archiveLoaded.find(archiveName); flag != _archiveLoaded.end() && flag->second) {
        return;
    }
    SetArchiveLoaded(archiveName, false);
    auto source = std::make_shared<engine::CancellationSource>();
    auto& registered = _archiveLoadedCancellationToken[archiveName];
    if (registered) {
        // A running job of the same archive is told to stop; it still finishes its work on the
        // worker, but its images are not applied.
        registered->Cancel();
    }
    // Registered before the job starts, since the job can end within the call, for instance when
    // the file is missing, and then erases this map entry. The reference must not be used after
    // the call below.
    registered = source;
    LoadAssetsFromArchiveJob(this, _alive, archiveName, std::move(source));
}

// What the worker hands to the main thread. It carries textures and paths; the sprites and store
// entries are made later in ApplyUnpacked.
struct AssetDataFileManager::UnpackResult {
    struct Image {
        std::string hash;
        std::filesystem::path path;
        std::shared_ptr<engine::Texture> texture;
    };
    std::vector<Image> images;
    // Images of the archive that were stored already, and so not decoded again.
    std::size_t known = 0;
    std::vector<std::string> refusals;
};

// Static and fed by arguments only, because it may run on a worker: it must not read the store,
// the flags or the logger of a manager that the main thread is using.
AssetDataFileManager::UnpackResult AssetDataFileManager::Unpack(const std::filesystem::path& archive, const std::filesystem::path& folder,
                                                                const ImageArchive::Limits& limits, const std::set<std::string>& known)
{
    UnpackResult result;
    CollectedLines refusals;
    for (auto& image : ImageArchive::Unpack(archive, folder, limits, &refusals)) {
        // The file of a known image has been unpacked by now; what is saved is the decoding. It is
        // counted so that an archive with nothing new is not mistaken for an empty one.
        if (known.contains(image.hash)) {
            ++result.known;
            continue;
        }
        // Orientation 1 leaves the pixels as they are stored.
        const auto loaded = AssetDataFileHelper::LoadTexture(image.path, 1);
        // A file that does not decode is refused by itself; the rest of the archive is still
        // taken.
        if (!loaded) {
            refusals.lines.push_back("Image archive " + archive.stem().string() + ": " + image.path.filename().string() + " is not an image; refused");
            continue;
        }
        result.images.push_back({std::move(image.hash), std::move(image.path), loaded->Texture});
    }
    result.refusals = std::move(refusals.lines);
    return result;
}

// The manager can be destroyed while this waits, so the job is static and holds a raw pointer
// together with a weak mark of its life. The name and the cancellation source are held by value
// for the same reason.
engine::Task<void> AssetDataFileManager::LoadAssetsFromArchiveJob(AssetDataFileManager* self, std::weak_ptr<int> alive, std::string archiveName,
                                                                  std::shared_ptr<engine::CancellationSource> source)
{
    const auto archive = self->GetArchiveFullPath(archiveName);
    std::error_code ignored;
    if (source->IsCancellationRequested() || !std::filesystem::is_regular_file(archive, ignored)) {
        // A missing file or a cancelled job reports its end as well, otherwise lookups waiting for
        // the archive would poll forever.
        self->OnLoadAssetsFromArchiveJobDone(archiveName, source);
        co_return;
    }
    // A folder of this job's own: two jobs, also for the same archive, never mix their files.
    const auto folder = self->GetTmpAssetDirectoryPath() / (archiveName + "." + std::to_string(++self->_jobCount));
    // DeleteTmpImages spares the folders listed here, so a flush during the unpacking does not
    // remove files the worker is still reading.
    self->_jobFolders.insert(folder);
    std::set<std::string> known;
    // Gathered on the main thread before the worker starts, so that the store is not read from two
    // threads.
    for (const auto& entry : self->_assetDataProvider.GetAssets(archiveName)) {
        known.insert(entry->Hash());
    }
    UnpackResult result;
    std::string failure;
    if (engine::Scheduler::Current()) {
        // Everything is captured by value, so the worker does not depend on the manager staying
        // alive. An exception thrown there is kept in the future until get() below.
        auto work = std::async(std::launch::async, [archive, folder, limits = self->_unpackLimits, known = std::move(known)] {
            return Unpack(archive, folder, limits, known);
        });
        // Never within the call, even when the work is done before the first look.
        auto next = engine::NextFrame();
        co_await next;
        // A wait of zero seconds only asks whether the work is done, so the main thread is not
        // blocked. The future lives in the coroutine's frame, which outlasts the lambda referring
        // to it.
        auto ready = engine::WaitUntil([&work] { return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        co_await ready;
        try {
            result = work.get();
        } catch (const std::exception& error) {
            failure = error.what();
        }
    } else {
        // No loop to hand the work back to: done at once.
        try {
            result = Unpack(archive, folder, self->_unpackLimits, known);
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    // Must come before any further use of self, which may have been destroyed during the wait.
    // Only the job's folder is cleaned up then, with values the coroutine holds itself.
    if (alive.expired()) {
        std::filesystem::remove_all(folder, ignored);
        co_return;
    }
    self->_jobFolders.erase(folder);
    // Whatever goes wrong, the archive ends as loaded: lookups waiting on it must not hang.
    if (!failure.empty()) {
        self->LogError("Image archive " + archiveName + " cannot be unpacked: " + failure);
    } else if (!source->IsCancellationRequested()) {
        try {
            self->ApplyUnpacked(archiveName, result);
        } catch (const std::exception& error) {
            self->LogError("Image archive " + archiveName + " cannot be stored: " + error.what());
        }
    }
    // Removed only after ApplyUnpacked has copied the images out of it. An archive that failed
    // leaves no files here either.
    std::filesystem::remove_all(folder, ignored);
    self->OnLoadAssetsFromArchiveJobDone(archiveName, source);
}

void AssetDataFileManager::ApplyUnpacked(const std::string& archiveName, UnpackResult& result)
{
    // Said once per archive: a desktop's archive of many bad entries is not a line (and an error
    // log sent back) per entry.
    if (!result.refusals.empty()) {
        // With three refusals the line is the first of them followed by "(and 2 more entries
        // refused)".
        const std::size_t more = result.refusals.size() - 1;
        LogError(result.refusals.front() + (more == 0 ? std::string() : " (and " + std::to_string(more) + " more entries refused)"));
    }
    // Starts with the images that were stored before the unpacking; otherwise an archive bringing
    // nothing new would count as useless and be deleted below.
    std::size_t usable = result.known;
    std::vector<std::string> unstored;
    for (auto& image : result.images) {
        ++usable;
        if (_assetDataProvider.HasAsset(archiveName, image.hash)) {
            // The store is asked again because an image may have been added while the worker ran.
            // An entry with a whole file is kept, a broken one gives way to the new copy.
            if (NotWhole(*_assetDataProvider.GetAsset(archiveName, image.hash)).empty()) {
                continue;
            }
            _assetDataProvider.RemoveAsset(archiveName, image.hash);
        }
        const auto destination = GetFilePathDirectory() / image.path.filename();
        std::error_code sized;
        // When the size cannot be read, sized is set and bytes has no meaning, so each later use
        // checks sized first.
        const auto bytes = std::filesystem::file_size(image.path, sized);
        // A file left by an earlier run or a full disk is taken only when it is whole.
        std::error_code ignored;
        // The file is judged by its size only; its contents are not read again. With an unknown
        // source size it is never reused.
        const bool reusable = !sized && std::filesystem::is_regular_file(destination, ignored)
                              && std::filesystem::file_size(destination, ignored) == bytes && !ignored;
        if (!reusable) {
            if (std::string why = StoreWhole(image.path, destination); !why.empty()) {
                unstored.push_back(image.path.filename().string() + " (" + why + ")");
            }
        }
        auto entry = std::make_shared<AssetFileData>(destination.string(), image.hash, image.hash, Core::Models::FileExtensionType::Texture,
                                                     engine::Sprite::Create(std::move(image.texture)));
        // An image not stored still draws; its missing file keeps the widget from being saved
        // without it, and the next copy of the archive stores it again.
        entry->SetFileBytes(sized ? 0 : bytes);
        _assetDataProvider.AddAsset(archiveName, std::move(entry));
    }
    // Failed copies are gathered into one line, since a full disk would otherwise log one for each
    // image.
    if (!unstored.empty()) {
        std::string names;
        for (const auto& name : unstored) {
            names += (names.empty() ? "" : ", ") + name;
        }
        LogError("Image archive " + archiveName + ": " + std::to_string(unstored.size()) + " of its images cannot be stored: " + names);
    }
    // An archive of which nothing was taken is of no use: it does not stay on the disk.
    if (usable == 0) {
        std::error_code ignored;
        std::filesystem::remove(GetArchiveFullPath(archiveName), ignored);
        // The description goes together with the file, so FindArchiveWithHash no longer offers
        // this archive.
        _cachedAssets.erase(archiveName);
        LogError("Image archive " + archiveName + " holds no usable image; deleted");
    }
}

// Returns empty text when the file is in place, otherwise the reason. The source stays where it
// is; its folder is removed by the job.
std::string AssetDataFileManager::StoreWhole(const std::filesystem::path& source, const std::filesystem::path& destination)
{
    // Written under a name of its own and put in place only once whole: a full disk leaves
    // nothing half written under the image's name.
    auto partial = destination;
    partial += ".part";
    std::error_code error;
    // Leftovers under both names go first. It does not matter whether there were any, so the error
    // is cleared before the copy, whose result decides.
    std::filesystem::remove(partial, error);
    std::filesystem::remove(destination, error);
    error.clear();
    std::filesystem::copy_file(source, partial, std::filesystem::copy_options::overwrite_existing, error);
    std::string why;
    if (error) {
        why = error.message();
    } else {
        std::error_code sized;
        const auto wanted = std::filesystem::file_size(source, sized);
        const auto written = std::filesystem::file_size(partial, sized);
        // A copy that reported no error is still measured: 600 bytes written of 1000 gives
        // "written 600 of 1000 bytes" and the file is not put in place.
        if (sized || written != wanted) {
            why = "written " + std::to_string(written) + " of " + std::to_string(wanted) + " bytes";
        } else {
            // Source and destination of the rename lie in the same folder, so it moves the
            // finished file without copying its contents again.
            std::filesystem::rename(partial, destination, error);
            if (error) {
                why = error.message();
            }
        }
    }
    // After a failure neither name remains, so a later existence check does not take a piece for
    // the picture.
    if (!why.empty()) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        std::filesystem::remove(destination, ignored);
    }
    return why;
}

// Gives the reason a file cannot be used, or empty text when it can. The checks go from missing to
// empty to the wrong size. With 1000 bytes recorded and 600 on disk it gives "its file holds 600
// of 1000 bytes"; without a recorded size, any file that is not empty passes.
std::string AssetDataFileManager::NotWhole(const AssetFileData& entry)
{
    std::error_code error;
    const std::filesystem::path path(entry.Path());
    if (entry.Path().empty() || !std::filesystem::is_regular_file(path, error)) {
        return "its file is missing";
    }
    const auto bytes = std::filesystem::file_size(path, error);
    if (error || bytes == 0) {
        return "its file is empty";
    }
    if (entry.FileBytes() != 0 && bytes != entry.FileBytes()) {
        return "its file holds " + std::to_string(bytes) + " of " + std::to_string(entry.FileBytes()) + " bytes";
    }
    return {};
}

std::string AssetDataFileManager::PictureNotWhole(const Core::Models::IWidget& widget) const
{
    const auto shown = ShownImages(widget);
    for (const auto& entry : _assetDataProvider.GetAssets(AssetDataProvider::GetAssetKey(widget))) {
        // Entries already dropped or no longer shown do not matter for the widget's picture, so a
        // lost file of theirs does not count. The first broken one that is shown decides the
        // answer.
        if (entry->State() == AssetFileDataState::Deleted || !Contains(shown, entry->Hash())) {
            continue;
        }
        if (std::string why = NotWhole(*entry); !why.empty()) {
            return "the picture " + entry->Hash() + " cannot be read whole: " + why;
        }
    }
    return {};
}

void AssetDataFileManager::OnLoadAssetsFromArchiveJobDone(const std::string& archiveName,
                                                         const std::shared_ptr<engine::CancellationSource>& source)
{
    const auto registered = _archiveLoadedCancellationToken.find(archiveName);
    // Compared by source, because two jobs for one archive share the name. If the older one set
    // the flag, lookups would go on before the newer one had stored its images.
    if (registered != _archiveLoadedCancellationToken.end() && registered->second && registered->second != source) {
        // A newer job unpacks the archive: lookups wait for that one, not for this cancelled one.
        return;
    }
    if (registered != _archiveLoadedCancellationToken.end()) {
        _archiveLoadedCancellationToken.erase(registered);
    }
    SetArchiveLoaded(archiveName, true);
    const auto waiting = _sharers.find(archiveName);
    if (waiting == _sharers.end()) {
        return;
    }
    // The list is moved out and its map entry erased before the copying, so the waiting keys are
    // served once.
    const auto keys = std::move(waiting->second);
    _sharers.erase(waiting);
    for (const auto& key : keys) {
        CopyArchiveImages(archiveName, key);
    }
}

// Gives one key the images of another without unpacking them twice. If the source is still
// loading, the second key is marked as not loaded too and put on a waiting list that the end of
// the job works off. A key shared with itself is left alone, as it would only copy onto or wait
// for itself.
void AssetDataFileManager::ShareArchiveImages(const std::string& from, const std::string& to)
{
    if (from == to) {
        return;
    }
    if (IsArchiveLoaded(from)) {
        CopyArchiveImages(from, to);
        return;
    }
    SetArchiveLoaded(to, false);
    _sharers[from].push_back(to);
}

void AssetDataFileManager::CopyArchiveImages(const std::string& from, const std::string& to)
{
    for (const auto& entry : _assetDataProvider.GetAssets(from)) {
        // An entry of its own: a state one widget's edit gives it must not reach the other.
        auto copy = std::make_shared<AssetFileData>(*entry);
        // The copied state belongs to the source's edits; under the new key the image starts
        // without one.
        copy->ResetState();
        _assetDataProvider.AddAsset(to, std::move(copy));
    }
    // Set even when the source had no images, so that lookups under this key stop waiting.
    SetArchiveLoaded(to, true);
}

// Writes the entries that are not marked deleted into the key's archive. The name and all files
// are checked before anything is written, so one broken picture refuses the whole archive and the
// one already on disk stays as it is.
bool AssetDataFileManager::ArchiveFiles(const std::string& archiveName, const std::vector<AssetDataStore::Entry>& entries, std::string& error)
{
    if (!IsPlainArchiveName(archiveName)) {
        error = "\"" + archiveName + "\" names no plain archive file";
        return false;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : entries) {
        if (entry->State() == AssetFileDataState::Deleted) {
            continue;
        }
        // A truncated or empty file packed would reach the desktop as the picture itself.
        if (std::string why = NotWhole(*entry); !why.empty()) {
            error = "the picture " + entry->Hash() + " cannot be read whole: " + why;
            return false;
        }
        files.emplace_back(entry->Path());
    }
    if (!files.empty()) {
        return ImageArchive::Write(GetArchiveFullPath(archiveName), files, error);
    }
    // With no entry left to pack, the widget or preset has no images and its archive is removed;
    // that counts as success.
    std::error_code ignored;
    std::filesystem::remove(GetArchiveFullPath(archiveName), ignored);
    return true;
}

void AssetDataFileManager::MarkDeadEntries(const std::string& key, const std::vector<std::string>& shown)
{
    for (const auto& entry : _assetDataProvider.GetAssets(key)) {
        // Works in one direction only: an entry that is shown keeps its state, and a deleted mark
        // on it is not taken back here.
        if (!Contains(shown, entry->Hash())) {
            entry->SetState(AssetFileDataState::Deleted);
        }
    }
}

std::vector<std::string> AssetDataFileManager::ShownImages(const Core::Models::IWidget& widget)
{
    std::vector<std::string> shown;
    for (const auto& control : widget.GetAllControls()) {
        if (control) {
            AddImageValues(control->Properties(), shown);
        }
    }
    // The widget's icon belongs to no control, so it is added by hand; without it each save would
    // mark the icon's image as dead. It may be empty, which then matches no stored hash.
    shown.push_back(Network::IEntityWithPropertiesExtensions::GetAttributeValue<std::string>(widget, Core::Models::PropertyType::Icon,
                                                                                             AttributeType::ImageSource));
    return shown;
}

void AssetDataFileManager::RemoveDeadFilesFromWidgetAssets(const Core::Models::IWidget& widget)
{
    MarkDeadEntries(AssetDataProvider::GetAssetKey(widget), ShownImages(widget));
}

void AssetDataFileManager::RemoveDeadFilesFromPresetAssets(const Core::Models::ControlModel& preset)
{
    MarkDeadEntries(AssetDataProvider::GetPresetAssetKey(preset), TreeImageValues(preset));
}

bool AssetDataFileManager::GenerateWidgetAssetDataArchive(const Core::Models::IWidget& widget, std::string& error)
{
    const std::string key = AssetDataProvider::GetAssetKey(widget);
    std::vector<AssetDataStore::Entry> entries;
    if (_assetDataProvider.HasAssets(key)) {
        // The marks must be set before the packing, since ArchiveFiles decides by them what to
        // leave out.
        RemoveDeadFilesFromWidgetAssets(widget);
        entries = _assetDataProvider.GetAssets(key);
    }
    auto clipboard = PrepareCachedClipboardImagesToSave(widget);
    // Entries that are all marked deleted are a different case from no entries: they go on to
    // PackArchive, which removes the archive.
    if (entries.empty() && clipboard.Entries.empty()) {
        // Nothing to pack: an older archive of the widget stays.
        return true;
    }
    return PackArchive(key, std::move(entries), std::move(clipboard), key, error);
}

bool AssetDataFileManager::GenerateNewPresetAssetDataArchive(const Core::Models::ControlModel& control, std::string& error)
{
    const auto widget = control.GetParentWidget();
    // The control is still part of a widget, so its images are looked up under the widget's key,
    // while the archive gets the preset's name.
    const std::string widgetKey = widget ? AssetDataProvider::GetAssetKey(*widget) : std::string();
    std::vector<std::string> taken;
    std::vector<AssetDataStore::Entry> entries;
    for (const auto& hash : TreeImageValues(control)) {
        // One file per image, however many controls show it.
        if (!IsImageHash(hash) || Contains(taken, hash) || !_assetDataProvider.HasAsset(widgetKey, hash)) {
            continue;
        }
        const auto& entry = _assetDataProvider.GetAsset(widgetKey, hash);
        // An image the widget has dropped is not packed, and its hash is not noted as taken.
        if (entry->State() != AssetFileDataState::Deleted) {
            taken.push_back(hash);
            entries.push_back(entry);
        }
    }
    const std::string name = AssetDataProvider::GetPresetAssetKey(control);
    // The preset's key is the one settled afterwards. The widget's entries keep their marks, since
    // the widget itself has not been saved by this.
    return PackArchive(name, std::move(entries), PrepareCachedClipboardImagesToSave(control), name, error);
}

bool AssetDataFileManager::GeneratePresetAssetDataArchive(const Core::Models::ControlModel& preset, std::string& error)
{
    const std::string key = AssetDataProvider::GetPresetAssetKey(preset);
    RemoveDeadFilesFromPresetAssets(preset);
    // Here the images are already stored under the preset's own key, so that key is packed, marked
    // and settled, with no widget involved.
    return PackArchive(key, _assetDataProvider.GetAssets(key), PrepareCachedClipboardImagesToSave(preset), key, error);
}

bool AssetDataFileManager::PackArchive(const std::string& archiveName, std::vector<AssetDataStore::Entry> entries,
                                       PreparedClipboardImages clipboard, const std::string& settledKey, std::string& error)
{
    // Both kinds go into one list and one archive, as the archive is written anew and not added
    // to.
    entries.insert(entries.end(), clipboard.Entries.begin(), clipboard.Entries.end());
    const bool written = ArchiveFiles(archiveName, entries, error);
    if (written) {
        // Settled only after a successful write: after a failure the deleted and dirty marks must
        // survive for the next attempt.
        OnAfterAssetArchiveGenerated(settledKey);
    } else {
        for (auto& record : clipboard.Taken) {
            // The records were taken out of the cache for this save and go back when it fails. An
            // image cached for the same uid in the meantime is newer and is kept, because
            // try_emplace does not overwrite.
            _clipboardCache.try_emplace(record.ControlUid, std::move(record));
        }
    }
    // The archive holds the clipboard images now: their files are of no further use here.
    for (const auto& entry : clipboard.Entries) {
        // Also done after a failure: the bytes are back in the cache then, and the next save
        // writes the file again.
        RemoveUnusedImageFile(entry->Path());
    }
    return written;
}

void AssetDataFileManager::OnAfterAssetArchiveGenerated(const std::string& key)
{
    for (const auto& entry : _assetDataProvider.GetAssets(key)) {
        if (entry->State() == AssetFileDataState::Deleted) {
            // The entry must leave the store before its file is considered, because
            // RemoveUnusedImageFile keeps a file whose path an entry still uses.
            _assetDataProvider.RemoveAsset(key, entry->Hash());
            RemoveUnusedImageFile(entry->Path());
        }
        entry->ResetState();
    }
}

void AssetDataFileManager::CacheClipboardImageData(const Core::Models::ControlModel* control, const std::string& hash,
                                                   const engine::Texture& texture)
{
    if (!control) {
        LogError("[CacheClipboardImageData] control is null!");
        return;
    }
    CacheClipboardImageData(control->Uid(), hash, texture);
}

void AssetDataFileManager::CacheClipboardImageData(const Core::Models::IWidget* widget, const std::string& hash,
                                                   const engine::Texture& texture)
{
    if (!widget) {
        LogError("[CacheClipboardImageData] widget is null!");
        return;
    }
    CacheClipboardImageData(widget->Uid(), hash, texture);
}

void AssetDataFileManager::CacheClipboardImageData(const std::string& uid, const std::string& hash, const engine::Texture& texture)
{
    // Encoded at once, so the cache holds compressed bytes and the caller's texture is not needed
    // any longer.
    auto jpeg = engine::TextureCodec::EncodeToJpg(texture);
    if (!jpeg.Ok()) {
        LogError("[CacheClipboardImageData] cannot encode the image " + hash + ": " + jpeg.error);
        return;
    }
    // One image per uid: a later one replaces the earlier. The hash is the caller's and is not
    // computed from the JPEG bytes, so it matches the value the attribute was given.
    _clipboardCache.insert_or_assign(uid, AssetClipboardImageData{std::string(), uid, hash, std::move(jpeg.bytes)});
}

const AssetDataFileManager::AssetClipboardImageData* AssetDataFileManager::GetCachedClipboardImageData(const std::string& uid) const
{
    const auto found = _clipboardCache.find(uid);
    // The pointer leads into the cache, and a save erases the records it takes, so it must not be
    // kept beyond the immediate use.
    return found == _clipboardCache.end() ? nullptr : &found->second;
}

AssetDataFileManager::PreparedClipboardImages AssetDataFileManager::PrepareCachedClipboardImagesToSave(const Core::Models::IWidget& widget)
{
    // Pairs each uid with the image shown under it now: the icon for the widget's own uid, the
    // background for a control's. TakeClipboardImages packs a cached image only if the two agree.
    std::vector<std::pair<std::string, std::string>> shown{
        {widget.Uid(), Network::IEntityWithPropertiesExtensions::GetAttributeValue<std::string>(widget, Core::Models::PropertyType::Icon,
                                                                                                AttributeType::ImageSource)}};
    for (const auto& control : widget.GetAllControls()) {
        if (control) {
            shown.emplace_back(control->Uid(), BackgroundImage(*control));
        }
    }
    return TakeClipboardImages(shown);
}

AssetDataFileManager::PreparedClipboardImages AssetDataFileManager::PrepareCachedClipboardImagesToSave(const Core::Models::ControlModel& preset)
{
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& child : preset.GetChildrenRecursive()) {
        shown.emplace_back(child->Uid(), BackgroundImage(*child));
    }
    // The preset itself is added after its descendants, since its own background can come from the
    // clipboard too.
    shown.emplace_back(preset.Uid(), BackgroundImage(preset));
    return TakeClipboardImages(shown);
}

AssetDataFileManager::PreparedClipboardImages AssetDataFileManager::TakeClipboardImages(
    const std::vector<std::pair<std::string, std::string>>& uidsAndImages)
{
    PreparedClipboardImages prepared;
    for (const auto& [uid, image] : uidsAndImages) {
        const auto cached = _clipboardCache.find(uid);
        // An image chosen and then replaced by another stays in the cache and is not packed.
        if (cached == _clipboardCache.end() || cached->second.Hash != image) {
            continue;
        }
        // The bytes were encoded as JPEG when they were cached, hence the fixed extension.
        const auto path = GetFilePathDirectory() / (cached->second.Hash + ".jpg");
        const auto& bytes = cached->second.RawImageData;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the file is measured or packed.
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        auto entry = std::make_shared<AssetFileData>(path.string(), cached->second.Hash, cached->second.Hash,
                                                     Core::Models::FileExtensionType::Texture, nullptr);
        // A short write is caught when the archive is packed.
        entry->SetFileBytes(bytes.size());
        prepared.Entries.push_back(std::move(entry));
        // Moved out only after the hash and the bytes have been used above, as the reference to
        // the bytes leads into this record. PackArchive needs the record in case the save fails.
        prepared.Taken.push_back(std::move(cached->second));
        _clipboardCache.erase(cached);
    }
    return prepared;
}

// Uses the uid of the preset's desktop record only; without one the key is empty.
std::string AssetDataFileManager::GetReceivedPresetAssetKey(const Core::Models::IControlModelPreset& preset)
{
    const auto& record = preset.LegacyWidgetData();
    const std::string uid = record ? record->UId().value_or(std::string()) : std::string();
    return uid.empty() ? std::string() : AssetDataFileHelper::GetArchiveName(uid, record->Version());
}

// Gives the reason an entry must not be copied to a widget, or empty text. The file's name must
// yield the entry's hash, the file must lie directly in the image folder, and it must exist.
std::string AssetDataFileManager::RefusalOf(const AssetFileData& entry) const
{
    const std::filesystem::path path(entry.Path());
    const std::string name = path.filename().string();
    if (ImageArchive::HashOfFileName(name) != entry.Hash()) {
        return "\"" + name + "\" is not the file of image " + entry.Hash();
    }
    std::error_code error;
    // Both paths are resolved before the comparison, so links and ".." parts cannot make a file
    // elsewhere look as if it were in the folder.
    const auto folder = std::filesystem::weakly_canonical(GetFilePathDirectory(), error);
    const auto parent = std::filesystem::weakly_canonical(path, error).parent_path();
    if (error || parent != folder) {
        return "\"" + name + "\" is not in the image folder";
    }
    if (!std::filesystem::is_regular_file(path, error)) {
        return "\"" + name + "\" is missing";
    }
    return {};
}

bool AssetDataFileManager::CopyAssetsFromPresetToWidget(const Core::Models::ControlModel& control,
                                                        const Core::Models::IControlModelPreset& preset, std::string& error)
{
    const auto widget = control.GetParentWidget();
    if (!widget) {
        error = "the control " + control.Uid() + " is in no widget";
        return false;
    }
    return CopyAssetsFromPresetToWidget(preset, *widget, error);
}

bool AssetDataFileManager::CopyAssetsFromPresetToWidget(const Core::Models::IControlModelPreset& preset, const Core::Models::IWidget& widget,
                                                        std::string& error)
{
    const std::string presetKey = GetReceivedPresetAssetKey(preset);
    const std::string widgetKey = AssetDataProvider::GetAssetKey(widget);
    std::vector<std::string> refusals;
    for (const auto& entry : _assetDataProvider.GetAssets(presetKey)) {
        if (entry->State() == AssetFileDataState::Deleted) {
            continue;
        }
        if (const std::string refusal = RefusalOf(*entry); !refusal.empty()) {
            refusals.push_back(refusal);
            // One refused image does not stop the others. False at the end therefore means that
            // some were left out, not that none was copied.
            continue;
        }
        if (_assetDataProvider.HasAsset(widgetKey, entry->Hash())) {
            // Dropped from the widget before: the new control shows it again, so it is saved.
            const auto& kept = _assetDataProvider.GetAsset(widgetKey, entry->Hash());
            if (kept->State() == AssetFileDataState::Deleted) {
                kept->SetState(AssetFileDataState::Dirty);
            }
            continue;
        }
        // A copy of the entry, so that a later edit of the widget does not change the state of the
        // preset's image. Both still use the same file.
        _assetDataProvider.AddAsset(widgetKey, std::make_shared<AssetFileData>(*entry));
    }
    if (refusals.empty()) {
        return true;
    }
    // Emptied first, because the loop tells from it whether a separator is needed: two refusals
    // become "first; second".
    error.clear();
    for (const auto& refusal : refusals) {
        error += (error.empty() ? "" : "; ") + refusal;
    }
    LogError("Images of the preset " + presetKey + " not copied to " + widgetKey + ": " + error);
    return false;
}

// A dropped image's file goes with its last entry, so the image folder does not grow with every
// save; only files in that folder, and none another key still shows.
void AssetDataFileManager::RemoveUnusedImageFile(const std::string& path) const
{
    const std::filesystem::path file(path);
    std::error_code ignored;
    // The folders are compared as they exist on disk, not as text. If the comparison fails it
    // counts as different, and the file stays.
    if (path.empty() || _assetDataProvider.UsesPath(path)
        || !std::filesystem::equivalent(file.parent_path(), GetFilePathDirectory(), ignored)) {
        return;
    }
    std::filesystem::remove(file, ignored);
}

void AssetDataFileManager::LogError(const std::string& line) const
{
    // The manager's own logger is optional; without one the line goes to the application log, so
    // failures are reported either way.
    if (_logger) {
        _logger->LogError(line);
    } else {
        MerrowinLab::Utils::AppLogger::PrintError(line);
    }
}

void AssetDataFileManager::DeleteExtractedImages()
{
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(GetFilePathDirectory(), ignored)) {
        // Subfolders are left alone, and a file goes only when no entry in the store names its
        // path. If the folder cannot be opened, the loop does not run.
        if (file.is_regular_file(ignored) && !_assetDataProvider.UsesPath(file.path().string())) {
            std::filesystem::remove(file.path(), ignored);
        }
    }
}

void AssetDataFileManager::DeleteTmpImages()
{
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(GetTmpAssetDirectoryPath(), ignored)) {
        if (!_jobFolders.contains(file.path())) {
            // An unpacking uses a whole folder, so leftovers of ended jobs are removed with their
            // contents.
            std::filesystem::remove_all(file.path(), ignored);
        }
    }
}

void AssetDataFileManager::FlushFiles()
{
    DeleteExtractedImages();
    DeleteTmpImages();
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(DataFolder(), ignored)) {
        if (!file.is_regular_file(ignored) || file.path().extension() != ".zip") {
            continue;
        }
        // Widget and preset archives share the folder: one that a stored key, a received record
        // or a running unpacking still names stays.
        const std::string name = file.path().stem().string();
        // "w1_3.zip" gives the key "w1_3", which is the same text in the store, the descriptions
        // and the loaded flags. One of the three is enough to keep the file.
        if (_assetDataProvider.HasAssets(name) || _cachedAssets.contains(name) || !IsArchiveLoaded(name)) {
            continue;
        }
        std::filesystem::remove(file.path(), ignored);
    }
}

} // namespace PVA::GUI
