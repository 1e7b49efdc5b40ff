/*
 * Answers plugin and preset requests from state held in memory. The constructor seeds the catalog
 * and the parameter answers from the data folder, and SetCatalog and SetParams may replace them
 * later. Answer dispatches on the request code: reads build a fresh message from the stored state,
 * while a preset save goes through KeepPresets and shows up in the next PresetsAnswer. One mutex
 * guards all of that state, and each method that touches it after construction takes the lock
 * itself.
 */
#include "PluginAnswers.h"

#include "StubEditing.h"

#include "engine/storage/JsonReader.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

namespace pvwstub {

using Message = Pavox::Network::Proto::TcpMessage;

namespace {

// The preset container's constants, as the app sends them.
constexpr const char* PresetPassportUid = "PRESETPT";
constexpr const char* PresetPassportHash = "YYWWSSKOJOWELHBKFEI2872914936";
constexpr const char* PresetLayoutUid = "PRESETLT";
constexpr const char* NoParams = R"({"PluginParam":[]})";

// A file that cannot be opened gives an empty text, the same as an empty file; the constructor
// relies on this for missing plugin files.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

// Takes no lock, as no other thread can hold the object yet. Each early return leaves a usable
// object: without parameter answers, ParamsAnswer falls back to an empty parameter list.
PluginAnswers::PluginAnswers(const std::filesystem::path& dataDir)
{
    if (dataDir.empty()) {
        return;
    }
    catalog_ = ReadText(dataDir / "plugins" / "catalog.json");
    const auto paramsText = ReadText(dataDir / "plugins" / "params.json");
    if (paramsText.empty()) {
        return;
    }
    std::string problem;
    const auto params = engine::JsonReader::Parse(paramsText, &problem);
    if (!params.is_object()) {
        std::cerr << "pvw-stub: plugins/params.json is not an object of parameter answers " << problem << "\n";
        return;
    }
    for (const auto& [plugin, answer] : params.items()) {
        // Kept as serialised text, so that a reply only copies the string.
        params_[plugin] = answer.dump();
    }
}

std::optional<Message> PluginAnswers::Answer(const Message& request)
{
    switch (request.request()) {
    case Message::ClientToServer_PluginCatalogGet: {
        Message answer;
        answer.set_request(Message::ServerToClient_PluginCatalogGetResponse);
        // Locked in this case only: the other cases call methods that lock mutex_ themselves, and
        // it is not recursive, so a lock around the whole switch would deadlock.
        std::lock_guard lock(mutex_);
        answer.set_stringvalue(catalog_);
        return answer;
    }
    case Message::ClientToServer_PluginParamsByUIdGet: return ParamsAnswer(request.stringvalue());
    case Message::ClientToServer_ControlPresetSet:
        if (request.has_layout()) {
            KeepPresets(request.layout());
        }
        // A save has no reply, so the caller gets the same empty result as for a request not
        // handled here.
        return std::nullopt;
    case Message::ClientToServer_ControlPresetGet: return PresetsAnswer();
    default: return std::nullopt;
    }
}

Message PluginAnswers::ParamsAnswer(const std::string& requestJson) const
{
    Message answer;
    answer.set_request(Message::ServerToClient_PluginParamsByUIdGetResponse);
    const auto request = engine::JsonReader::Parse(requestJson);
    // Anything but an object with a string PluginUId is looked up under an empty uid rather than
    // failing.
    const auto uid = request.is_object() && request.contains("PluginUId") && request["PluginUId"].is_string()
                         ? request["PluginUId"].get<std::string>()
                         : std::string();
    std::lock_guard lock(mutex_);
    const auto found = params_.find(uid);
    answer.set_stringvalue(found == params_.end() ? NoParams : found->second);
    return answer;
}

void PluginAnswers::KeepPresets(const Message::LayoutInfo& container)
{
    std::lock_guard lock(mutex_);
    // The version never goes down: a container with version 3 after one with version 5 leaves it
    // at 5.
    presetUiVersion_ = std::max(presetUiVersion_, container.uiversionpva());
    for (const auto& asset : container.assets()) {
        presetAssets_[asset.hash()] = asset;
    }
    // Each widget is copied, since it may be given a new uid and rights before it is moved into
    // presets_.
    for (auto widget : container.widgets()) {
        const auto same = std::find_if(presets_.begin(), presets_.end(), [&](const auto& kept) { return kept.uid() == widget.uid(); });
        // Tested before the uid prefix, so a deletion never creates a preset, whatever its uid. A
        // widget without any metadata is not a deletion.
        const bool deletion = widget.metadata_size() > 0 && widget.metadata(0).json().empty();
        if (deletion) {
            if (same != presets_.end()) {
                presets_.erase(same);
            }
            continue;
        }
        // Matches the prefix at position 0 only. The first new preset becomes "preset1" and its
        // first metadata entry "preset1m", the next one "preset2" and "preset2m".
        if (widget.uid().rfind("tmp", 0) == 0) {
            const auto uid = "preset" + std::to_string(nextPreset_++);
            widget.set_uid(uid);
            if (widget.metadata_size() > 0) {
                widget.mutable_metadata(0)->set_uid(uid + "m");
            }
            // Its maker may edit and delete it, as a widget made in the app may be modified.
            if (widget.permissions().empty()) {
                for (const char* right : {StubEditing::ViewWidget, StubEditing::ModifyWidget, StubEditing::DeleteWidgetForAll}) {
                    widget.add_permissions(right);
                }
            }
            presets_.push_back(std::move(widget));
        } else if (same != presets_.end()) {
            *same = std::move(widget);
        } else {
            presets_.push_back(std::move(widget));
        }
    }
}

Message PluginAnswers::PresetsAnswer() const
{
    Message answer;
    answer.set_request(Message::ServerToClient_ControlPresetGetResponse);
    auto* layout = answer.mutable_layout();
    layout->set_passportuid(PresetPassportUid);
    layout->set_passporthash(PresetPassportHash);
    layout->set_uid(PresetLayoutUid);
    layout->set_name("");
    layout->set_description("");
    layout->set_type(0);
    // The fields above are constants and need no lock; from here on the version, presets and
    // assets must belong to the same moment.
    std::lock_guard lock(mutex_);
    layout->set_uiversionpva(presetUiVersion_);
    for (const auto& preset : presets_) {
        *layout->add_widgets() = preset;
        // Looked up per preset: an archive shared by two presets is added twice, and a preset
        // whose hash is not kept goes out without one.
        if (const auto asset = presetAssets_.find(preset.assethash()); asset != presetAssets_.end()) {
            *layout->add_assets() = asset->second;
        }
    }
    return answer;
}

void PluginAnswers::SetCatalog(std::string catalogJson)
{
    std::lock_guard lock(mutex_);
    catalog_ = std::move(catalogJson);
}

void PluginAnswers::SetParams(const std::string& pluginUid, std::string paramsJson)
{
    std::lock_guard lock(mutex_);
    params_[pluginUid] = std::move(paramsJson);
}

// Returns a copy, so the caller can read it while other threads go on saving presets.
std::vector<Message::WidgetInfo> PluginAnswers::Presets() const
{
    std::lock_guard lock(mutex_);
    return presets_;
}

} // namespace pvwstub
