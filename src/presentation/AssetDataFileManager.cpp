#include "presentation/AssetDataFileManager.h"

#include "engine/loop/Awaitables.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"

namespace PVA::GUI {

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
    co_return co_await FindStoredSprite(AssetDataProvider::GetPresetAssetKey(*presetControl), std::move(hash));
}

engine::Task<AssetDataFileManager::SpritePtr> AssetDataFileManager::FindSprite(std::shared_ptr<Core::Models::IWidget> widget,
                                                                               std::string hash)
{
    if (!widget) {
        co_return nullptr;
    }
    co_return co_await FindStoredSprite(AssetDataProvider::GetAssetKey(*widget), std::move(hash));
}

engine::Task<AssetDataFileManager::SpritePtr> AssetDataFileManager::FindSprite(
    std::shared_ptr<const Core::Models::ControlModel> control, std::shared_ptr<Core::Models::IWidget> widget,
    std::string hash)
{
    if (auto presetSprite = co_await FindSprite(std::move(control), hash)) {
        co_return presetSprite;
    }
    co_return co_await FindSprite(std::move(widget), std::move(hash));
}

engine::Task<AssetDataFileManager::SpritePtr> AssetDataFileManager::FindStoredSprite(std::string key, std::string hash)
{
    co_await WaitForArchiveLoading(key);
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

} // namespace PVA::GUI
