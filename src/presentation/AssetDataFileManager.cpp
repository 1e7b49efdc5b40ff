/*
 * Loads image archives into sprites kept by _assetDataProvider under archive name and hash, and
 * writes them back to zip files. A load unpacks into a folder under Tmp, copies the images to
 * Images, decodes them there and registers them. The flags in _archiveLoaded tie loading to
 * lookup: FindSprite waits on them before it reads the provider. Deleting only marks an entry, and
 * GenerateAssetDataArchive later drops it from both the archive and the provider.
 * NeedToLoadNewAssetFile has to run before a load if the images of another version are to be
 * reused.
 */
#include "presentation/AssetDataFileManager.h"

#include "engine/loop/Awaitables.h"
#include "engine/scene/Texture.h"
#include "foundation/logging/ILogger.h"
#include "foundation/utils/IOUtils.h"
#include "presentation/AssetDataFileHelper.h"
#include "presentation/AssetFileData.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"

namespace PVA::GUI {

// Length alone decides: 32 characters count as a hash, 31 or 33 do not.
bool AssetDataFileManager::IsImageHash(std::string_view text) { return text.size() == 32; }

std::string AssetDataFileManager::GetControlAssetKey(const Core::Models::ControlModel& control)
{
    if (control.IsPreset()) {
        return AssetDataProvider::GetPresetAssetKey(control);
    }
    // A control that is no preset uses the key of its parent widget; without a parent the key is
    // empty.
    const auto widget = control.GetParentWidget();
    return widget ? AssetDataProvider::GetAssetKey(*widget) : std::string();
}

// The arguments are taken by value so that they live in the coroutine while the lookup is
// suspended.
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
    // The hash is copied here because the widget lookup needs it again. The preset's archive is
    // waited for first, and the widget is tried only when that gives no sprite.
    auto findPreset = FindSprite(std::move(control), hash);
    if (auto presetSprite = co_await findPreset) {
        co_return presetSprite;
    }
    auto findWidget = FindSprite(std::move(widget), std::move(hash));
    co_return co_await findWidget;
}

engine::Task<AssetDataFileManager::SpritePtr> AssetDataFileManager::FindStoredSprite(std::string key, std::string hash)
{
    // The key is copied into the wait because it is read again afterwards. A hash the provider
    // does not hold gives null.
    auto loading = WaitForArchiveLoading(key);
    co_await loading;
    co_return _assetDataProvider.HasAsset(key, hash) ? _assetDataProvider.GetAsset(key, hash)->RawData() : nullptr;
}

engine::Task<void> AssetDataFileManager::WaitForArchiveLoading(std::string archiveName)
{
    // The flag is tested before the first delay, so an archive already loaded costs no wait.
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
    // Text that is not of hash length, or not registered under the key, is ignored. A marked entry
    // stays in the provider until GenerateAssetDataArchive removes it.
    if (IsImageHash(hash) && _assetDataProvider.HasAsset(key, hash)) {
        _assetDataProvider.GetAsset(key, hash)->SetState(AssetFileDataState::Deleted);
    }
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
    // An archive without a flag counts as loaded; otherwise a lookup for one that no load was
    // started for would poll without end.
    return flag == _archiveLoaded.end() || flag->second;
}

std::filesystem::path AssetDataFileManager::DataFolder() const
{
    return _dataFolder.empty() ? std::filesystem::path(Core::Utils::IOUtils::GetDataPath()) : _dataFolder;
}

std::filesystem::path AssetDataFileManager::GetFilePathDirectory() const
{
    const auto folder = DataFolder() / "Images";
    std::error_code ignored;
    // The error_code overload keeps a failed creation from throwing; the path is returned either
    // way.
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

std::filesystem::path AssetDataFileManager::GetArchiveFullPath(const std::string& archiveName) const
{
    return DataFolder() / (archiveName + ".zip");
}

bool AssetDataFileManager::NeedToLoadNewAssetFile(const std::string& uid, const NetworkCore::InfoText& version)
{
    const auto existing = _assetDataProvider.FindKeyOfUid(uid);
    if (!existing) {
        return true;
    }
    // With w_1 stored, asking for version 1 returns false. Asking for version 2 registers the
    // images under w_2 first, then drops the w_1 entries, deletes w_1.zip and returns true.
    const std::string wanted = AssetDataFileHelper::GetArchiveName(uid, version);
    if (*existing == wanted) {
        return false;
    }
    // The images already decoded move along, so only new ones are unpacked.
    for (const auto& entry : _assetDataProvider.GetAssets(*existing)) {
        _assetDataProvider.AddAsset(wanted, entry);
    }
    _assetDataProvider.RemoveAll(*existing);
    std::error_code ignored;
    std::filesystem::remove(GetArchiveFullPath(*existing), ignored);
    return true;
}

void AssetDataFileManager::LoadAssetsFromArchive(const std::string& archiveName)
{
    // Cleared before any work, so lookups for this archive wait until its images are registered.
    SetArchiveLoaded(archiveName, false);
    const auto archive = GetArchiveFullPath(archiveName);
    // A folder of this archive's own, so two archives never mix their files.
    const auto unpackFolder = GetTmpAssetDirectoryPath() / archiveName;
    std::error_code ignored;
    if (std::filesystem::exists(archive)) {
        // Leftovers of an earlier unpack are cleared, so they cannot mix with the new files.
        std::filesystem::remove_all(unpackFolder, ignored);
        for (const auto& image : ImageArchive::Unpack(archive, unpackFolder, _unpackLimits, _logger)) {
            // Images carried over by NeedToLoadNewAssetFile are already registered here and are
            // not decoded again.
            if (_assetDataProvider.HasAsset(archiveName, image.hash)) {
                continue;
            }
            const auto destination = GetFilePathDirectory() / image.path.filename();
            // A file of that name already in Images is kept and decoded as it is.
            if (!std::filesystem::exists(destination)) {
                std::filesystem::copy_file(image.path, destination, ignored);
            }
            const auto loaded = AssetDataFileHelper::LoadTexture(destination, 1);
            if (!loaded) {
                if (_logger) {
                    _logger->LogError("Image archive " + archiveName + ": " + image.path.filename().string() + " is not an image; refused");
                }
                continue;
            }
            _assetDataProvider.AddAsset(archiveName,
                                        std::make_shared<AssetFileData>(destination.string(), image.path.filename().string(), image.hash,
                                                                        Core::Models::FileExtensionType::Texture, engine::Sprite::Create(loaded->Texture)));
        }
        std::filesystem::remove_all(unpackFolder, ignored);
    }
    // Set also when there was no archive file or some images were refused; a flag left false would
    // keep lookups polling.
    SetArchiveLoaded(archiveName, true);
}

bool AssetDataFileManager::GenerateAssetDataArchive(const std::string& archiveName, std::string& error)
{
    const auto entries = _assetDataProvider.GetAssets(archiveName);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : entries) {
        if (entry->State() != AssetFileDataState::Deleted) {
            files.emplace_back(entry->Path());
        }
    }
    // Of three entries with one marked Deleted, two go into the zip. When none is left, the old
    // zip is removed instead.
    if (!files.empty()) {
        if (!ImageArchive::Write(GetArchiveFullPath(archiveName), files, error)) {
            // Returning ahead of the loop below leaves the Deleted marks in place, so a later call
            // can try again.
            return false;
        }
    } else {
        std::error_code ignored;
        std::filesystem::remove(GetArchiveFullPath(archiveName), ignored);
    }
    // The walk runs over a separate list, so removing an entry from the provider does not disturb
    // it.
    for (const auto& entry : entries) {
        if (entry->State() == AssetFileDataState::Deleted) {
            _assetDataProvider.RemoveAsset(archiveName, entry->Hash());
        }
        entry->ResetState();
    }
    return true;
}

void AssetDataFileManager::FlushFiles()
{
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(GetFilePathDirectory(), ignored)) {
        std::filesystem::remove(file.path(), ignored);
    }
    // Only .zip files directly in the data folder go; its other files and its subfolders stay.
    for (const auto& file : std::filesystem::directory_iterator(DataFolder(), ignored)) {
        if (file.is_regular_file() && file.path().extension() == ".zip") {
            std::filesystem::remove(file.path(), ignored);
        }
    }
}

} // namespace PVA::GUI
