#pragma once

#include "model/controls/ControlModel.h"

#include <optional>

namespace PVA::Core::Models {

// A straight line; it turns to lie along its longer side when resized.
class LineModel final : public ControlModelOf<LineModel> {
public:
    LineModel() : ControlModelOf("", ControlType::Line) {}
    LineModel(const LineModel&) = default;

    bool ResizeOuter(GSize newSize) override;

private:
    void TryFlipLineOrientation(GSize newSize);
    // None without a current orientation; the current one for a square; else the longer side.
    static std::optional<Orientation> GetSutableOrientation(std::optional<Orientation> current, GSize size);
};

} // namespace PVA::Core::Models
