#pragma once

#include <optional>
#include <string_view>

namespace PVA::Core {

// The screen-dimming delay as the settings keep it. The desktop's account answer may set it, so
// the account reaches the settings menu through this.
class IFadeTimeSetting {
public:
    virtual ~IFadeTimeSetting() = default;

    // Stores and announces the delay when the text (blanks around it ignored) is a number of
    // seconds; anything else changes nothing.
    virtual void OnFadeTimeSet(std::string_view text) = 0;

    // The delays kept: a shorter one dims the screen in the middle of use, a longer one never does.
    static constexpr float MinSeconds = 5.0f;
    static constexpr float MaxSeconds = 3600.0f;

    // A finite, non-negative number of seconds written in invariant form ("20", " 2.5 ", "+1e1"),
    // clamped to [MinSeconds, MaxSeconds]; the user's and the desktop's values alike.
    static std::optional<float> ParseSeconds(std::string_view text);
    static float Clamped(float seconds) { return seconds < MinSeconds ? MinSeconds : (seconds > MaxSeconds ? MaxSeconds : seconds); }
};

} // namespace PVA::Core
