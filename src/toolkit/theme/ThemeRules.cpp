/*
 * Converts authored theme values into what the UI draws with, and picks colours by component
 * state. Lengths pass through the device density, and each kind of value then has its own rounding
 * or limit. Colour lookups try the element's own list first and fall back to the global theme. The
 * one piece of state kept here is the installed text scale source; density and the global theme
 * are looked up again on each call, so results should not be assumed constant between calls.
 */
#include "toolkit/theme/ThemeRules.h"

#include "foundation/android/AndroidMetrics.h"
#include "toolkit/theme/GlobalUiSettings.h"

#include <cmath>
#include <utility>

namespace PVA::GUI {
namespace {

// A function-local static is built on first use, so the source can be set or read even during
// static initialisation of other code.
std::function<float()>& TextScaleSource()
{
    static std::function<float()> source;
    return source;
}

float Truncated(float value) { return std::trunc(value); }
float RoundedUp(float value) { return std::ceil(value); }

// Scales first and rounds after, so a fraction in the dp value still counts. The result is filled
// by position: left, right, top, bottom.
template <class Rule>
engine::RectOffset Sides(const engine::RectOffset& dp, Rule rule)
{
    const float density = ThemeRules::Density();
    return {rule(dp.left * density), rule(dp.right * density), rule(dp.top * density), rule(dp.bottom * density)};
}

} // namespace

float ThemeRules::Density() { return Core::AndroidMetrics::Density(); }

float ThemeRules::TextScale()
{
    const auto& source = TextScaleSource();
    // Calling an empty std::function throws, hence the test. Installing an empty source brings the
    // scale back to 1.
    return source ? source() : 1.0f;
}

void ThemeRules::SetTextScaleSource(std::function<float()> source) { TextScaleSource() = std::move(source); }

ShadowOverlapSetting ThemeRules::Shadow(const ShadowOverlapSetting& dp)
{
    return {Px(dp.ShadowOverlapLeftPx), Px(dp.ShadowOverlapRightPx), Px(dp.ShadowOverlapTopPx), Px(dp.ShadowOverlapBottomPx)};
}

std::int32_t ThemeRules::Font(std::int32_t size)
{
    // For size 14, density 2.625 and text scale 1.3 this is 36.75 x 1.3 = 47.775, and the cast
    // drops the fraction to give 47.
    const float scaled = (Density() * static_cast<float>(size)) * TextScale();
    return static_cast<std::int32_t>(scaled);
}

engine::RectOffset ThemeRules::Margin(const engine::RectOffset& dp) { return Sides(dp, Truncated); }

engine::RectOffset ThemeRules::Margin(float left, float right, float top, float bottom)
{
    return Margin(engine::RectOffset{left, right, top, bottom});
}

// At density 2.625 a side of 5 dp is 13.125 pixels: 14 as padding but 13 as margin.
engine::RectOffset ThemeRules::Padding(const engine::RectOffset& dp) { return Sides(dp, RoundedUp); }

float ThemeRules::Ceil(float dp) { return std::ceil(Px(dp)); }

// At density 2.625 a multiplier of 1 gives 1.375, while a multiplier of 0 gives 4 and is cut to 3.
float ThemeRules::Corner(float multiplier) { return std::clamp(4.0f - multiplier * Density(), 1.0f, 3.0f); }

// Radii equally far from 4 give the same corner: at density 2.5 both 3 and 5 give 2.5. A radius of
// 4 gives 0, raised to 1.
float ThemeRules::ScrollbarCorner(float radius) { return std::clamp(std::fabs(4.0f - radius) * Density(), 1.0f, 3.0f); }

engine::Color ThemeRules::GlobalLabelColor(InteractableComponentStateType state)
{
    const GlobalUiSettings* global = GlobalUiSettings::Instance();
    return global ? global->GetLabelStateColor(state) : Magenta;
}

engine::Color ThemeRules::GlobalIconColor(InteractableComponentStateType state)
{
    const GlobalUiSettings* global = GlobalUiSettings::Instance();
    return global ? global->GetIconStateColor(state) : Magenta;
}

engine::Color ThemeRules::GlobalColor(UiComponentType component, InteractableComponentStateType state)
{
    const GlobalUiSettings* global = GlobalUiSettings::Instance();
    return global ? global->GetStateColor(component, state) : Magenta;
}

// Only the first entry for the state is looked at, so a first entry with its flag off hides a
// later duplicate with the flag on. The returned pointer points into the list and is valid only
// while that list is unchanged.
const InteractableComponentColorSettings* ThemeRules::Override(const ColorStateList& list,
                                                               InteractableComponentStateType state)
{
    const auto* entry = First(list, [state](const auto& item) { return item.State == state; });
    return entry && entry->Normal_ColorGlobalStateOverride ? entry : nullptr;
}

engine::Color ThemeRules::LabelColor(const ColorStateList& list, InteractableComponentStateType state)
{
    const auto* entry = Override(list, state);
    return entry ? entry->Normal_Color : GlobalLabelColor(state);
}

engine::Color ThemeRules::IconColor(const ColorStateList& list, InteractableComponentStateType state)
{
    const auto* entry = Override(list, state);
    return entry ? entry->Normal_Color : GlobalIconColor(state);
}

engine::Color ThemeRules::PlainIconColor(const std::vector<ComponentStateColorSettings>& list,
                                         InteractableComponentStateType state)
{
    const auto* entry = First(list, [state](const auto& item) { return item.State == state; });
    return entry ? entry->Color : GlobalIconColor(state);
}

} // namespace PVA::GUI
