#pragma once

#include "model/json/JsonReadResult.h"
#include "network/models/NetworkEntityModel.h"
#include "network/models/NetworkWidgetModel.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace PVA::Network {

// The compact JSON text the desktop keeps a widget's structure (and a preset's control) in.
// Written without indentation, keys in the desktop's case and order; read with keys in any
// letter case, unknown keys skipped, plain or as the Base64 of its gzip bytes.
class SmallJsonConverter {
public:
    // Deeper nesting of arrays and objects is refused before anything is read: the readers and
    // the JSON library walk nested values recursively.
    static constexpr std::size_t MaxNestingDepth = 512;

    static std::string ConvertToSmallJson(const NetworkWidgetModel& model);
    static std::string ConvertToSmallJson(const NetworkEntityModel& model);

    // Throw JsonSerializationException for a malformed text, a value of the wrong form, a
    // "$type" outside the accepted set, a refused gzip stream or nesting past MaxNestingDepth.
    static NetworkWidgetModel DeserializeWidgetModel(std::string_view text);
    static NetworkEntityModel DeserializeEntityModel(std::string_view text);

    // The same, giving the reason instead of throwing, with an error log line.
    static Core::Models::JsonReadResult<NetworkWidgetModel> TryDeserializeWidgetModel(std::string_view text);
    static Core::Models::JsonReadResult<NetworkEntityModel> TryDeserializeEntityModel(std::string_view text);
};

} // namespace PVA::Network
