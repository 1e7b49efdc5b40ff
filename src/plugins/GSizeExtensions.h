#pragma once

#include "model/values/GSize.h"

namespace PVA::Network {

// New sizes from a grid size; nothing is clamped.
class GSizeExtensions {
public:
    static PVA::Core::Models::GSize WithHeight(PVA::Core::Models::GSize size, float height) { return {size.width, height}; }
    static PVA::Core::Models::GSize DecreaseHeight(PVA::Core::Models::GSize size, float height) { return {size.width, size.height - height}; }
    static PVA::Core::Models::GSize DecreaseWidth(PVA::Core::Models::GSize size, float width) { return {size.width - width, size.height}; }
    static PVA::Core::Models::GSize ScaleWidth(PVA::Core::Models::GSize size, float scale) { return {size.width * scale, size.height}; }
    static PVA::Core::Models::GSize ScaleHeight(PVA::Core::Models::GSize size, float scale) { return {size.width, size.height * scale}; }
    static PVA::Core::Models::GSize Increment(PVA::Core::Models::GSize size) { return {size.width + 1.0f, size.height + 1.0f}; }
    static PVA::Core::Models::GSize Decrement(PVA::Core::Models::GSize size) { return {size.width - 1.0f, size.height - 1.0f}; }
    // A square is not horizontal.
    static bool IsHorizontalLaying(PVA::Core::Models::GSize size) { return size.width > size.height; }
};

} // namespace PVA::Network
