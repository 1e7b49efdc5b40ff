#pragma once

#include "model/values/GSize.h"

#include <nlohmann/json.hpp>

namespace PVA::Network {

// The JSON form of sizes in cells: written as [width, height] with one decimal each, ties to
// even; read from such an array, from an object with "width" and "height", or from null (0, 0).
class GSizeConverter {
public:
    static nlohmann::ordered_json Write(PVA::Core::Models::GSize value);
    // Throws JsonSerializationException "Unexpected token for GSize" for any other form.
    // For both object kinds.
    template <class JsonT>
    static PVA::Core::Models::GSize Read(const JsonT& json);
};

} // namespace PVA::Network
