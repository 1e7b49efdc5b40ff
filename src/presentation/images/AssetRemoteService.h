#pragma once

#include "TcpMessage.pb.h"

#include <optional>
#include <set>
#include <string>

namespace NetworkCore {
class LayoutInfo;
class WidgetInfo;
} // namespace NetworkCore

namespace PVA::Core::Models {
class ControlModel;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {
class ILogger;
} // namespace PVA::Core::Services

namespace PVA::GUI {

class AssetDataFileManager;

// The widgets' image archives on the wire: a widget's archive goes out as an asset record, and
// the archives the desktop sends are written to the device and unpacked. Main thread only.
class AssetRemoteService {
public:
    using AssetInfo = Pavox::Network::Proto::TcpMessage::AssetInfo;
    static constexpr const char* ArchiveDescription = "image file archive";

    AssetRemoteService(AssetDataFileManager& files, Core::Services::ILogger* logger) : files_(files), logger_(logger) {}

    // Packs the widget's images into its archive, then gives the archive's record; none when the
    // widget has no images. Throws LayoutEncodeException when a picture it shows cannot be read
    // whole: the save is refused rather than sent without it.
    std::optional<AssetInfo> GetAsset(const Core::Models::IWidget& widget);
    // A preset being made from a widget's control: the images of the control's tree, packed
    // under its preset name; none when it shows no stored image.
    std::optional<AssetInfo> GetNewPresetAsset(const Core::Models::ControlModel& control);
    // An edited preset: its own stored images that its tree still shows; none without any.
    std::optional<AssetInfo> GetPresetAsset(const Core::Models::ControlModel& preset);
    // The record of the archive file of that name: the one received for it while the file still
    // has the received hash (a record no longer matching is forgotten), else a new one; none
    // without a file. A temporary widget's archive file goes once it is read.
    std::optional<AssetInfo> GetAsset(const std::string& archiveName);
    // Each widget record's archives among the layout's asset records (the same hash) are loaded.
    // Received widget archives that no widget of this layout names or shares are deleted (their
    // images stay loaded); preset archives and those still being unpacked stay.
    void LoadLayoutAssets(const NetworkCore::LayoutInfo& layout);
    // A preset's (or a lone widget's) received archive, kept apart from the layouts' sweep.
    // Gives the name of the archive that holds its images, as below.
    std::optional<std::string> TryLoadAsset(const NetworkCore::WidgetInfo& widget, const AssetInfo& asset);
    // Writes the received archive unless a file with its hash is there already.
    void LoadAsset(const AssetInfo& asset, const std::string& archiveName);

private:
    // The record of the archive just built, or of the file that is there when building failed.
    std::optional<AssetInfo> Built(const std::string& archiveName, bool built, const std::string& error);
    void LogError(const std::string& line) const;
    // The widget's archive name when it is a plain file name, else none with a log line.
    std::optional<std::string> ArchiveNameOf(const NetworkCore::WidgetInfo& widget) const;
    // Writes and unpacks the received archive unless this version of the widget's images is
    // stored. One archive per hash on the disk: when a received archive of the same hash is
    // there already, its images are shared instead. The name of the archive that holds the
    // widget's images (its own or the shared one), or none when its record names no plain
    // archive file.
    std::optional<std::string> Receive(const NetworkCore::WidgetInfo& widget, const AssetInfo& asset);

    AssetDataFileManager& files_;
    Core::Services::ILogger* logger_;
    // The archives received for presets: the layouts' sweep leaves them.
    std::set<std::string, std::less<>> presetArchives_;
};

} // namespace PVA::GUI
