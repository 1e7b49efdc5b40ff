#pragma once

#include <string>

namespace PVA::Network {

// The view objects' GetOrAddComponent is the engine's SceneObject::GetOrAddComponent.
class BoolExtensions {
public:
    // "1" or "0", for the yes/no fields of analytics posts.
    static std::string ToString01(bool value) { return value ? "1" : "0"; }
};

} // namespace PVA::Network
