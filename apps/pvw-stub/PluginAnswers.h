#pragma once

#include "TcpMessage.pb.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace pvwstub {

// The stand-in desktop's plugins and control presets: answers the catalog (43), plugin parameter
// (45) and preset (35) requests, and keeps the presets the app sends (39). Presets arrive as a
// container whose widget uid starts with "tmp" (a new preset, given a lasting uid here), whose
// metadata has an empty JSON text (a deletion), or neither (an update, or one more preset under a
// uid not kept yet, as the desktop's own presets of the data folder are); their image archives go
// back with them. A new preset without rights lets its maker view, modify and delete it. Thread-safe.
class PluginAnswers {
public:
    // plugins/catalog.json and plugins/params.json of the data folder; none without them.
    explicit PluginAnswers(const std::filesystem::path& dataDir);

    // The answer to one of the requests above, or none for another request.
    std::optional<Pavox::Network::Proto::TcpMessage> Answer(const Pavox::Network::Proto::TcpMessage& request);

    // Scripting.
    void SetCatalog(std::string catalogJson);
    void SetParams(const std::string& pluginUid, std::string paramsJson);
    std::vector<Pavox::Network::Proto::TcpMessage::WidgetInfo> Presets() const;
    // Keeps the presets of a container as a preset save (39) does; a lasting uid is kept as it is.
    void KeepPresets(const Pavox::Network::Proto::TcpMessage::LayoutInfo& container);

private:
    Pavox::Network::Proto::TcpMessage ParamsAnswer(const std::string& requestJson) const;
    Pavox::Network::Proto::TcpMessage PresetsAnswer() const;

    mutable std::mutex mutex_;
    std::string catalog_;
    std::map<std::string, std::string> params_;
    std::vector<Pavox::Network::Proto::TcpMessage::WidgetInfo> presets_;
    // The image archives that came with presets, by hash; each goes back with the presets naming it.
    std::map<std::string, Pavox::Network::Proto::TcpMessage::AssetInfo> presetAssets_;
    std::uint32_t presetUiVersion_ = 0;
    int nextPreset_ = 1;
};

} // namespace pvwstub
