#pragma once

#include "engine/scene/Vector2.h"

#include <nlohmann/json.hpp>

namespace PVA::Network {

// The JSON form of two-component vectors: written as [x, y]; read from [x, y], from an object
// with the members "x" and "y", or from null (0, 0).
class Vector2Converter {
public:
    // Whole numbers (within rounding noise) are written as integers, others with one decimal,
    // ties to even.
    static nlohmann::ordered_json Write(engine::Vector2 value);
    // Throws JsonSerializationException "Unexpected token for Vector2" for any other form.
    // For both object kinds.
    template <class JsonT>
    static engine::Vector2 Read(const JsonT& json);
};

} // namespace PVA::Network
