#pragma once

#include "foundation/android/AndroidMetrics.h"
#include "toolkit/theme/ThemeRules.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ThemeTests {

inline const std::filesystem::path ShippedSettings = std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "settings";
inline const std::filesystem::path ShippedIcons = std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "icons";

// Sets the device density and text scale a test runs at, and restores both afterwards.
class ThemeFixture : public ::testing::Test {
protected:
    void SetMetrics(float density, float textScale = 1.0f)
    {
        PVA::Core::AndroidMetrics::SetDensity(density);
        PVA::GUI::ThemeRules::SetTextScaleSource([textScale] { return textScale; });
    }
    void TearDown() override
    {
        PVA::Core::AndroidMetrics::Reset();
        PVA::GUI::ThemeRules::SetTextScaleSource(nullptr);
    }
};

} // namespace ThemeTests
