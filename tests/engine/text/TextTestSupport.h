#pragma once

#include "engine/qt/QtPlatform.h"
#include "engine/scene/text/TextMeasurers.h"

#include <gtest/gtest.h>

namespace engine::testing {

// The one offscreen QGuiApplication of the test process (a global test environment).
qt::QtPlatform& TextTestPlatform();

// Tests of layout logic: the fixed-advance measurer, so every number is known
// (glyph 0.5 em, bold 0.6 em, blank 0.25 em, ascent 0.8 em, descent 0.2 em).
class FixedMetricsTest : public ::testing::Test {
protected:
    FixedMetricsTest() { TextMeasurers::Reset(); }
};

} // namespace engine::testing
