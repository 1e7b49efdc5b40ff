#pragma once

#include "engine/scene/Vector3.h"

namespace MerrowinLab::Utils {

// An axis-aligned box: its centre and half its size along each axis.
struct Bounds {
    engine::Vector3 center;
    engine::Vector3 extents;

    engine::Vector3 Size() const { return {extents.x * 2, extents.y * 2, extents.z * 2}; }
    engine::Vector3 Min() const { return {center.x - extents.x, center.y - extents.y, center.z - extents.z}; }
    engine::Vector3 Max() const { return {center.x + extents.x, center.y + extents.y, center.z + extents.z}; }
};

} // namespace MerrowinLab::Utils
