/*
 * Shared helpers for the theme tests: lookups that tell whether an icon or font key resolves, and
 * a functor that picks its assertions by the type of the value it is given. The two macros at the
 * end are handed to an accessor's getter table and turn its rows into calls of that functor,
 * repeated over AllStates for getters that take a state.
 */
#pragma once

#include "ThemeFixture.h"
#include "toolkit/theme/ThemeAssets.h"
#include "toolkit/theme/ThemeTemplateKeys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <type_traits>

namespace ThemeTests {

// The state loops cover exactly these four values, so a state added to the enum is tested only
// once it is listed here.
inline constexpr PVA::GUI::InteractableComponentStateType AllStates[] = {
    PVA::GUI::InteractableComponentStateType::Enabled, PVA::GUI::InteractableComponentStateType::Active,
    PVA::GUI::InteractableComponentStateType::Disabled, PVA::GUI::InteractableComponentStateType::Selected};

// The key carries no extension: "copy" is looked up as copy.svg in ShippedIcons. The disk is
// consulted on each call.
inline bool IconExists(const std::string& key) { return std::filesystem::exists(ShippedIcons / (key + ".svg")); }
// The match is exact, including case and the ".ttf" ending.
inline bool FontKnown(const std::string& key) { return key == "DejaVuSans.ttf" || key == "DejaVuSans-Bold.ttf"; }

// What any getter's answer must satisfy with the shipped theme: finite numbers, colours within
// range and never the magenta of a missing record, fonts, icons and templates that exist.
struct ThemeValueCheck {
    std::string where;

    // Types are matched after const and references are stripped. A type without a branch, such as
    // an integer or a string, compiles and asserts nothing, so callers test those values
    // themselves. Unlike the asset walk, an unset icon gets no exemption here.
    template <class T>
    void operator()(const char* getter, const T& value) const
    {
        const std::string name = where + "." + getter;
        using V = std::decay_t<T>;
        if constexpr (std::is_floating_point_v<V>) {
            EXPECT_TRUE(std::isfinite(value)) << name;
        } else if constexpr (std::is_same_v<V, engine::Color>) {
            EXPECT_NE(value, PVA::GUI::ThemeRules::Magenta) << name;
            // Both comparisons are false for NaN, so a NaN channel fails as well.
            for (float channel : {value.r, value.g, value.b, value.a}) {
                EXPECT_TRUE(channel >= 0.0f && channel <= 1.0f) << name;
            }
        } else if constexpr (std::is_same_v<V, PVA::GUI::ThemeFont>) {
            EXPECT_TRUE(FontKnown(value.Key)) << name << " names the font \"" << value.Key << "\"";
        } else if constexpr (std::is_same_v<V, PVA::GUI::ThemeSprite>) {
            EXPECT_TRUE(IconExists(value.Key)) << name << " names the icon \"" << value.Key << "\"";
        } else if constexpr (std::is_same_v<V, PVA::GUI::ThemeTemplate>) {
            EXPECT_TRUE(PVA::GUI::ThemeTemplateKeys::Contains(value.Key)) << name << " names \"" << value.Key << "\"";
        } else if constexpr (std::is_same_v<V, engine::RectOffset>) {
            // Offsets must be whole numbers: 3.0 passes and 3.25 fails.
            for (float side : {value.left, value.right, value.top, value.bottom}) {
                EXPECT_EQ(side, std::trunc(side)) << name;
            }
        } else if constexpr (std::is_same_v<V, PVA::Core::Models::GSize>) {
            // Only finiteness is required; a zero or negative size passes.
            EXPECT_TRUE(std::isfinite(value.width) && std::isfinite(value.height)) << name;
        }
    }
};

} // namespace ThemeTests

// Expand an accessor's getter table into one checked call of each getter (state rows: each state).
#define PVA_THEME_CHECK_GETTER(Type, Name, ...) check(#Name, accessor.Name());
// Both macros use the names accessor and check from the scope where they expand, so a caller has
// to declare both first.
#define PVA_THEME_CHECK_STATE_GETTER(Type, Name, ...)                                                                  \
    for (auto state : ::ThemeTests::AllStates) {                                                                       \
        check(#Name, accessor.Name(state));                                                                            \
    }
