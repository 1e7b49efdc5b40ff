#include "presentation/images/AssetRemoteService.h"

#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/events/catalogue/ToastContextType.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/logging/ILogger.h"
#include "link/info/LayoutInfo.h"
#include "link/info/WidgetInfo.h"
#include "model/contracts/IWidget.h"
#include "presentation/images/AssetDataFileHelper.h"
#include "presentation/images/AssetDataFileManager.h"

#include <exception>
#include <map>
#include <set>
#include <vector>
#include <fstream>

namespace PVA::GUI {

namespace {

std::string HashOf(const std::string& bytes)
{
    return AssetDataFileHelper::GetHash({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

} // namespace

void AssetRemoteService::LogError(const std::string& line) const
{
    if (logger_) {
        logger_->LogError(line);
    } else {
        MerrowinLab::Utils::AppLogger::PrintError(line);
    }
}

std::optional<AssetRemoteService::AssetInfo> AssetRemoteService::Built(const std::string& archiveName, bool built, const std::string& error)
{
    if (!built) {
        // The user is told; the archive file that is there, if any, still goes out.
        const std::string message = "Cannot pack the images of " + archiveName + ": " + error;
        LogError(message);
        Core::Signals::CreateToastEvent::Invoke(Core::Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralException, message));
    }
    return GetAsset(archiveName);
}

std::optional<AssetRemoteService::AssetInfo> AssetRemoteService::GetAsset(const Core::Models::IWidget& widget)
{
    std::string error;
    const bool built = files_.GenerateWidgetAssetDataArchive(widget, error);
    return Built(AssetDataFileHelper::GetArchiveName(widget), built, error);
}

std::optional<AssetRemoteService::AssetInfo> AssetRemoteService::GetNewPresetAsset(const Core::Models::ControlModel& control)
{
    std::string error;
    const bool built = files_.GenerateNewPresetAssetDataArchive(control, error);
    return Built(AssetDataFileHelper::GetPresetArchiveName(control), built, error);
}

std::optional<AssetRemoteService::AssetInfo> AssetRemoteService::GetPresetAsset(const Core::Models::ControlModel& preset)
{
    std::string error;
    const bool built = files_.GeneratePresetAssetDataArchive(preset, error);
    return Built(AssetDataFileHelper::GetPresetArchiveName(preset), built, error);
}

std::optional<AssetRemoteService::AssetInfo> AssetRemoteService::GetAsset(const std::string& archiveName)
{
    if (!AssetDataFileManager::IsPlainArchiveName(archiveName)) {
        return std::nullopt;
    }
    const auto path = files_.GetArchiveFullPath(archiveName);
    const auto bytes = AssetDataFileHelper::ReadAllBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    const std::string content(bytes->begin(), bytes->end());
    const std::string hash = HashOf(content);
    // The desktop's record is sent back only while the file is the very archive it sent: an
    // archive rebuilt to the same length still goes out anew.
    if (const auto it = received_.find(archiveName); it != received_.end() && !it->second.content().empty() && it->second.hash() == hash) {
        return it->second;
    }
    if (archiveName.find("tmp") != std::string::npos) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    AssetInfo asset;
    asset.set_uid("");
    asset.set_name("");
    asset.set_description(ArchiveDescription);
    asset.set_hash(hash);
    asset.set_content(content);
    return asset;
}

void AssetRemoteService::LoadLayoutAssets(const NetworkCore::LayoutInfo& layout)
{
    // The layout's asset records by hash, each widget then looks its own up.
    std::map<std::string, std::vector<const AssetInfo*>> assets;
    for (const auto& asset : layout.GetAssets()) {
        assets[asset.hash()].push_back(&asset);
    }
    // Hash -> an archive received for an earlier layout whose images are still stored.
    std::map<std::string, std::string> stored;
    for (const auto& [name, asset] : received_) {
        if (files_.GetAssetDataProvider().HasAssets(name)) {
            stored.emplace(asset.hash(), name);
        }
    }
    // Hash -> the archive that holds its images for this layout.
    std::map<std::string, std::string> loaded;
    for (const auto& widget : layout.GetWidgets()) {
        const auto same = widget.AssetHash() ? assets.find(*widget.AssetHash()) : assets.end();
        if (same == assets.end()) {
            continue;
        }
        for (const AssetInfo* asset : same->second) {
            // One widget's unreadable store entry costs its images, not the layout.
            try {
                if (const auto first = loaded.find(asset->hash()); first != loaded.end()) {
                    if (const auto name = ArchiveNameOf(widget); name && files_.NeedToLoadNewAssetFile(*widget.UId(), widget.Version())) {
                        files_.ShareArchiveImages(first->second, *name);
                    }
                } else if (const auto earlier = stored.find(asset->hash());
                           earlier != stored.end() && widget.UId() && !files_.GetAssetDataProvider().FindKeyOfUid(*widget.UId())) {
                    // A widget new to the store shares the images of the same archive received before.
                    if (const auto name = ArchiveNameOf(widget)) {
                        files_.ShareArchiveImages(earlier->second, *name);
                        loaded.emplace(asset->hash(), earlier->second);
                    }
                } else if (auto name = TryLoadAsset(widget, *asset)) {
                    loaded.emplace(asset->hash(), std::move(*name));
                }
            } catch (const std::exception& error) {
                LogError(std::string("Cannot load the image archive of a widget: ") + error.what());
            }
        }
    }
    // Archives that neither a widget of this layout names nor holds images it shares go.
    std::set<std::string> kept;
    for (const auto& widget : layout.GetWidgets()) {
        kept.insert(AssetDataFileHelper::GetArchiveName(widget.UId().value_or(std::string()), widget.Version()));
    }
    for (const auto& [hash, name] : loaded) {
        kept.insert(name);
    }
    for (auto it = received_.begin(); it != received_.end();) {
        if (kept.contains(it->first)) {
            ++it;
            continue;
        }
        std::error_code ignored;
        std::filesystem::remove(files_.GetArchiveFullPath(it->first), ignored);
        it = received_.erase(it);
    }
}

std::optional<std::string> AssetRemoteService::ArchiveNameOf(const NetworkCore::WidgetInfo& widget) const
{
    const std::string uid = widget.UId().value_or(std::string());
    const std::string name = AssetDataFileHelper::GetArchiveName(uid, widget.Version());
    // The name becomes a file name: a uid or version that reaches another folder is refused.
    if (uid.empty() || !AssetDataFileManager::IsPlainArchiveName(name)) {
        LogError("Image archive refused: the widget \"" + uid + "\" names no plain archive file");
        return std::nullopt;
    }
    return name;
}

std::optional<std::string> AssetRemoteService::TryLoadAsset(const NetworkCore::WidgetInfo& widget, const AssetInfo& asset)
{
    auto name = ArchiveNameOf(widget);
    if (!name || !files_.NeedToLoadNewAssetFile(*widget.UId(), widget.Version())) {
        return name;
    }
    received_[*name] = asset;
    files_.SetArchiveLoaded(*name, false);
    LoadAsset(asset, *name);
    files_.LoadAssetsFromArchive(*name);
    return name;
}

void AssetRemoteService::LoadAsset(const AssetInfo& asset, const std::string& archiveName)
{
    if (!AssetDataFileManager::IsPlainArchiveName(archiveName)) {
        LogError("Image archive refused: \"" + archiveName + "\" names no plain archive file");
        return;
    }
    const auto path = files_.GetArchiveFullPath(archiveName);
    if (const auto bytes = AssetDataFileHelper::ReadAllBytes(path)) {
        if (HashOf(std::string(bytes->begin(), bytes->end())) == asset.hash()) {
            return;
        }
    }
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // Written beside the old file and then put in its place: a failed write keeps the old archive.
    auto partial = path;
    partial += ".part";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(asset.content().data(), static_cast<std::streamsize>(asset.content().size()));
        if (!file.flush()) {
            LogError("Cannot write the image archive " + path.filename().string());
            std::filesystem::remove(partial, error);
            return;
        }
    }
    std::filesystem::rename(partial, path, error);
    if (error) {
        LogError("Cannot write the image archive " + path.filename().string() + ": " + error.message());
        std::filesystem::remove(partial, error);
    }
}

} // namespace PVA::GUI
