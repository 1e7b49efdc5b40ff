#include "presentation/images/AssetRemoteService.h"

#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/events/catalogue/ToastContextType.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/logging/ILogger.h"
#include "link/info/LayoutInfo.h"
#include "link/info/WidgetInfo.h"
#include "model/contracts/IWidget.h"
#include "network/LayoutEncodeException.h"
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
    // Saved without a picture it shows, or with a cut one, the widget would lose it on the desktop.
    if (const std::string why = files_.PictureNotWhole(widget); !why.empty()) {
        throw Network::LayoutEncodeException(why);
    }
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
    std::string content(bytes->begin(), bytes->end());
    const std::string hash = HashOf(content);
    // The desktop's record is sent back only while the file is the very archive it sent: an
    // archive rebuilt to the same length still goes out anew.
    if (const auto* received = files_.GetCachedAssetInfo(archiveName)) {
        if (received->hash() == hash) {
            AssetInfo asset = *received;
            asset.set_content(std::move(content));
            return asset;
        }
        // The file is not that archive any more: no other widget may share it as such.
        files_.ForgetCachedAssetInfo(archiveName);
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
    asset.set_content(std::move(content));
    return asset;
}

void AssetRemoteService::LoadLayoutAssets(const NetworkCore::LayoutInfo& layout)
{
    // The layout's asset records by hash, each widget then looks its own up.
    std::map<std::string, std::vector<const AssetInfo*>> assets;
    for (const auto& asset : layout.GetAssets()) {
        assets[asset.hash()].push_back(&asset);
    }
    // The archives this layout's widgets name, and those that hold the images they share.
    std::set<std::string> kept;
    for (const auto& widget : layout.GetWidgets()) {
        kept.insert(AssetDataFileHelper::GetArchiveName(widget.UId().value_or(std::string()), widget.Version()));
        const auto same = widget.AssetHash() ? assets.find(*widget.AssetHash()) : assets.end();
        if (same == assets.end()) {
            continue;
        }
        for (const AssetInfo* asset : same->second) {
            // One widget's unreadable store entry costs its images, not the layout.
            try {
                if (auto holder = Receive(widget, *asset)) {
                    kept.insert(std::move(*holder));
                }
            } catch (const std::exception& error) {
                LogError(std::string("Cannot load the image archive of a widget: ") + error.what());
            }
        }
    }
    std::vector<std::string> unused;
    for (const auto& [name, asset] : files_.GetCachedAssetInfos()) {
        // One still being unpacked goes with a later layout.
        if (!kept.contains(name) && !presetArchives_.contains(name) && files_.IsArchiveLoaded(name)) {
            unused.push_back(name);
        }
    }
    for (const auto& name : unused) {
        std::error_code ignored;
        std::filesystem::remove(files_.GetArchiveFullPath(name), ignored);
        files_.ForgetCachedAssetInfo(name);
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
    const auto name = ArchiveNameOf(widget);
    if (!name) {
        return std::nullopt;
    }
    presetArchives_.insert(*name);
    return Receive(widget, asset);
}

std::optional<std::string> AssetRemoteService::Receive(const NetworkCore::WidgetInfo& widget, const AssetInfo& asset)
{
    auto name = ArchiveNameOf(widget);
    if (!name || !files_.NeedToLoadNewAssetFile(*widget.UId(), widget.Version())) {
        return name;
    }
    // The same archive is on the disk already, this widget's own still being unpacked or another's.
    // Its own name comes back only while it is still being unpacked: a loaded one is here again
    // for images whose files were cut short.
    if (auto held = files_.FindArchiveWithHash(asset.hash()); held && (*held != *name || !files_.IsArchiveLoaded(*name))) {
        files_.ShareArchiveImages(*held, *name);
        return held;
    }
    files_.PrepareForNewAssetFile(widget, asset);
    LoadAsset(asset, *name);
    files_.LoadAssetsFromArchiveAsync(widget);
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
