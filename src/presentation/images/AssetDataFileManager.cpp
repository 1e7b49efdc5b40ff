#include "presentation/images/AssetDataFileManager.h"

#include "model/events/LayoutEvents.h"

#include "engine/loop/Awaitables.h"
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

namespace PVA::GUI {

namespace {

using Core::Models::AttributeType;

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

} // namespace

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

bool AssetDataFileManager::IsImageHash(std::string_view text) { return text.size() == 32; }

std::string AssetDataFileManager::GetControlAssetKey(const Core::Models::ControlModel& control)
{
    if (control.IsPreset()) {
        return AssetDataProvider::GetPresetAssetKey(control);
    }
    const auto widget = control.GetParentWidget();
    return widget ? AssetDataProvider::GetAssetKey(*widget) : std::string();
}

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
    auto findPreset = FindSprite(std::move(control), hash);
    if (auto presetSprite = co_await findPreset) {
        co_return presetSprite;
    }
    auto findWidget = FindSprite(std::move(widget), std::move(hash));
    co_return co_await findWidget;
}

engine::Task<AssetDataFileManager::SpritePtr> AssetDataFileManager::FindStoredSprite(std::string key, std::string hash)
{
    auto loading = WaitForArchiveLoading(key);
    co_await loading;
    co_return _assetDataProvider.HasAsset(key, hash) ? _assetDataProvider.GetAsset(key, hash)->RawData() : nullptr;
}

engine::Task<void> AssetDataFileManager::WaitForArchiveLoading(std::string archiveName)
{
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
    if (IsImageHash(hash) && _assetDataProvider.HasAsset(key, hash)) {
        _assetDataProvider.GetAsset(key, hash)->SetState(AssetFileDataState::Deleted);
    }
}

void AssetDataFileManager::OnFileSelectedFromExplorer(const Core::Models::FileLoadResult& file,
                                                      const std::vector<std::shared_ptr<Core::Models::IAttribute>>& attributes,
                                                      const Core::Models::ControlModel& control)
{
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
    const auto* sprite = std::any_cast<std::shared_ptr<engine::Sprite>>(&file.FileContent);
    _assetDataProvider.AddAsset(key, std::make_shared<AssetFileData>(file.Path, file.NewFileName, file.NewFileName, file.Extension,
                                                                     sprite != nullptr ? *sprite : nullptr));
}

bool AssetDataFileManager::HoldsImage(const Core::Models::ControlModel& control, const std::string& hash) const
{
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
    return !archiveName.empty() && ImageArchive::PlainFileName(archiveName + ".zip") == archiveName + ".zip";
}

void AssetDataFileManager::OnWidgetUidChanged(const std::string& oldUid, const std::string& newUid)
{
    if (oldUid == newUid) {
        return;
    }
    try {
        const std::string oldKey = AssetDataFileHelper::GetArchiveName(oldUid, std::nullopt);
        const std::string newKey = AssetDataFileHelper::GetArchiveName(newUid, std::nullopt);
        // Uids come from the desktop: only plain names, never a path into another folder.
        if (!IsPlainArchiveName(oldKey) || !IsPlainArchiveName(newKey)) {
            return;
        }
        AssetDataFileHelper::RenameAssetFile(DataFolder(), oldUid, std::nullopt, newUid, std::nullopt);
        for (const auto& entry : _assetDataProvider.GetAssets(oldKey)) {
            if (_assetDataProvider.HasAsset(newKey, entry->Hash())) {
                continue;
            }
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

bool AssetDataFileManager::NeedToLoadNewAssetFile(const std::string& uid, const NetworkCore::InfoText& version)
{
    const auto existing = _assetDataProvider.FindKeyOfUid(uid);
    if (!existing) {
        return true;
    }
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
    SetArchiveLoaded(archiveName, false);
    const auto archive = GetArchiveFullPath(archiveName);
    // A folder of this archive's own, so two archives never mix their files.
    const auto unpackFolder = GetTmpAssetDirectoryPath() / archiveName;
    std::error_code ignored;
    if (std::filesystem::exists(archive)) {
        std::filesystem::remove_all(unpackFolder, ignored);
        std::size_t usable = 0;
        for (const auto& image : ImageArchive::Unpack(archive, unpackFolder, _unpackLimits, _logger)) {
            if (_assetDataProvider.HasAsset(archiveName, image.hash)) {
                ++usable;
                continue;
            }
            const auto destination = GetFilePathDirectory() / image.path.filename();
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
            ++usable;
        }
        std::filesystem::remove_all(unpackFolder, ignored);
        // An archive of which nothing was taken is of no use: it does not stay on the disk.
        if (usable == 0) {
            std::filesystem::remove(archive, ignored);
            if (_logger) {
                _logger->LogError("Image archive " + archiveName + " holds no usable image; deleted");
            }
        }
    }
    SetArchiveLoaded(archiveName, true);
}

void AssetDataFileManager::ShareArchiveImages(const std::string& from, const std::string& to)
{
    for (const auto& entry : _assetDataProvider.GetAssets(from)) {
        // An entry of its own: a state one widget's edit gives it must not reach the other.
        auto copy = std::make_shared<AssetFileData>(*entry);
        copy->ResetState();
        _assetDataProvider.AddAsset(to, std::move(copy));
    }
    SetArchiveLoaded(to, true);
}

bool AssetDataFileManager::WriteArchive(const std::string& archiveName, const std::vector<std::filesystem::path>& files, std::string& error)
{
    if (!IsPlainArchiveName(archiveName)) {
        error = "\"" + archiveName + "\" names no plain archive file";
        return false;
    }
    if (!files.empty()) {
        return ImageArchive::Write(GetArchiveFullPath(archiveName), files, error);
    }
    std::error_code ignored;
    std::filesystem::remove(GetArchiveFullPath(archiveName), ignored);
    return true;
}

void AssetDataFileManager::MarkDeadEntries(const std::string& key, const std::vector<std::string>& shown)
{
    for (const auto& entry : _assetDataProvider.GetAssets(key)) {
        if (!Contains(shown, entry->Hash())) {
            entry->SetState(AssetFileDataState::Deleted);
        }
    }
}

bool AssetDataFileManager::GenerateWidgetAssetDataArchive(const Core::Models::IWidget& widget, std::string& error)
{
    const std::string key = AssetDataProvider::GetAssetKey(widget);
    std::vector<std::string> shown;
    for (const auto& control : widget.GetAllControls()) {
        if (control) {
            AddImageValues(control->Properties(), shown);
        }
    }
    shown.push_back(Network::IEntityWithPropertiesExtensions::GetAttributeValue<std::string>(widget, Core::Models::PropertyType::Icon,
                                                                                             AttributeType::ImageSource));
    MarkDeadEntries(key, shown);
    return GenerateAssetDataArchive(key, error);
}

bool AssetDataFileManager::GenerateNewPresetAssetDataArchive(const Core::Models::ControlModel& control, std::string& error)
{
    const auto widget = control.GetParentWidget();
    const std::string widgetKey = widget ? AssetDataProvider::GetAssetKey(*widget) : std::string();
    std::vector<std::string> taken;
    std::vector<std::filesystem::path> files;
    for (const auto& hash : TreeImageValues(control)) {
        // One file per image, however many controls show it.
        if (!IsImageHash(hash) || Contains(taken, hash) || !_assetDataProvider.HasAsset(widgetKey, hash)) {
            continue;
        }
        const auto& entry = _assetDataProvider.GetAsset(widgetKey, hash);
        if (entry->State() != AssetFileDataState::Deleted) {
            taken.push_back(hash);
            files.emplace_back(entry->Path());
        }
    }
    const std::string name = AssetDataProvider::GetPresetAssetKey(control);
    if (!WriteArchive(name, files, error)) {
        return false;
    }
    for (const auto& entry : _assetDataProvider.GetAssets(name)) {
        if (entry->State() == AssetFileDataState::Deleted) {
            _assetDataProvider.RemoveAsset(name, entry->Hash());
        }
        entry->ResetState();
    }
    return true;
}

bool AssetDataFileManager::GeneratePresetAssetDataArchive(const Core::Models::ControlModel& preset, std::string& error)
{
    const std::string key = AssetDataProvider::GetPresetAssetKey(preset);
    MarkDeadEntries(key, TreeImageValues(preset));
    return GenerateAssetDataArchive(key, error);
}

std::string AssetDataFileManager::GetReceivedPresetAssetKey(const Core::Models::IControlModelPreset& preset)
{
    const auto& record = preset.LegacyWidgetData();
    const std::string uid = record ? record->UId().value_or(std::string()) : std::string();
    return uid.empty() ? std::string() : AssetDataFileHelper::GetArchiveName(uid, record->Version());
}

std::string AssetDataFileManager::RefusalOf(const AssetFileData& entry) const
{
    const std::filesystem::path path(entry.Path());
    const std::string name = path.filename().string();
    if (ImageArchive::HashOfFileName(name) != entry.Hash()) {
        return "\"" + name + "\" is not the file of image " + entry.Hash();
    }
    std::error_code error;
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
        _assetDataProvider.AddAsset(widgetKey, std::make_shared<AssetFileData>(*entry));
    }
    if (refusals.empty()) {
        return true;
    }
    error.clear();
    for (const auto& refusal : refusals) {
        error += (error.empty() ? "" : "; ") + refusal;
    }
    if (_logger) {
        _logger->LogError("Images of the preset " + presetKey + " not copied to " + widgetKey + ": " + error);
    }
    return false;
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
    if (!WriteArchive(archiveName, files, error)) {
        return false;
    }
    for (const auto& entry : entries) {
        if (entry->State() == AssetFileDataState::Deleted) {
            _assetDataProvider.RemoveAsset(archiveName, entry->Hash());
            RemoveUnusedImageFile(entry->Path());
        }
        entry->ResetState();
    }
    return true;
}

// A dropped image's file goes with its last entry, so the image folder does not grow with every
// save; only files in that folder, and none another key still shows.
void AssetDataFileManager::RemoveUnusedImageFile(const std::string& path) const
{
    const std::filesystem::path file(path);
    std::error_code ignored;
    if (path.empty() || _assetDataProvider.UsesPath(path)
        || !std::filesystem::equivalent(file.parent_path(), GetFilePathDirectory(), ignored)) {
        return;
    }
    std::filesystem::remove(file, ignored);
}

void AssetDataFileManager::FlushFiles()
{
    std::error_code ignored;
    // The extracted images, then what an unpacking left in the temporary folder.
    for (const auto& folder : {GetFilePathDirectory(), GetTmpAssetDirectoryPath()}) {
        for (const auto& file : std::filesystem::directory_iterator(folder, ignored)) {
            if (file.is_regular_file(ignored)) {
                std::filesystem::remove(file.path(), ignored);
            }
        }
    }
    for (const auto& file : std::filesystem::directory_iterator(DataFolder(), ignored)) {
        if (file.is_regular_file() && file.path().extension() == ".zip") {
            std::filesystem::remove(file.path(), ignored);
        }
    }
}

} // namespace PVA::GUI
