/*
 * Lists the units for showing a duration, with each one's length in milliseconds and its name as
 * text.
 */
#pragma once

#include "foundation/utils/EnumTraits.h"

#include <array>
#include <cstdint>

namespace PVA::GUI {

// The unit a duration is shown in.
enum class TimeType : std::int32_t { None = 0, Milliseconds = 1, Seconds = 2, Minutes = 3, Hours = 4 };

// Milliseconds in one unit; 0 for None.
constexpr std::int64_t TimeTypeScaler(TimeType type)
{
    switch (type) {
    case TimeType::Milliseconds: return 1;
    case TimeType::Seconds: return 1000;
    case TimeType::Minutes: return 60000;
    case TimeType::Hours: return 3600000;
    case TimeType::None: break;
    }
    // Also reached by a number cast to TimeType that matches no unit, so check for 0 before
    // dividing.
    return 0;
}

} // namespace PVA::GUI

template <>
struct MerrowinLab::EnumTraits<PVA::GUI::TimeType> {
    using T = PVA::GUI::TimeType;
    // A new unit needs an entry and a larger count here.
    static constexpr std::array<EnumMember<T>, 5> Members{{
        {T::None, "None"},
        {T::Milliseconds, "Milliseconds"},
        {T::Seconds, "Seconds"},
        {T::Minutes, "Minutes"},
        {T::Hours, "Hours"},
    }};
};
