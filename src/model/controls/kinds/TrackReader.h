#pragma once

#include "model/enums/Orientation.h"

namespace PVA::Core::Models {

class ControlModel;

// Reads a slider's or progress bar's Track property.
class TrackReader {
public:
    // Horizontal without the property or its Orientation attribute; Vertical when unreadable.
    static Orientation GetOrientation(const ControlModel& control);
    // The Size value's width, truncated; 0 when anything is missing.
    static int GetTicks(const ControlModel& control);
};

} // namespace PVA::Core::Models
