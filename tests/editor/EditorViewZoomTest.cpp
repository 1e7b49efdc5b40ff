#include "editor/states/EditorViewZoom.h"

#include <gtest/gtest.h>

namespace {

using PVA::Core::States::EditorViewZoom;

struct PositionCase {
    const char* what;
    engine::Vector2 position;
    engine::Vector2 scale;
    engine::Vector2 expected;
};

// A 200 x 100 canvas.
class Validation : public ::testing::TestWithParam<PositionCase> {};

TEST_P(Validation, KeepsTheScaledLayoutOverTheScreen)
{
    const auto& c = GetParam();
    const engine::Vector2 got = EditorViewZoom::ValidatedPosition(c.position, c.scale, {200, 100});
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.what;
}

INSTANTIATE_TEST_SUITE_P(EditorViewZoom, Validation,
                         ::testing::Values(PositionCase{"scale 1 at rest", {0, 0}, {1, 1}, {0, 0}},
                                           PositionCase{"scale 1 moved back to the centre", {30, -20}, {1, 1}, {0, 0}},
                                           PositionCase{"zoomed, inside the reach", {50, 20}, {2, 2}, {50, 20}},
                                           PositionCase{"zoomed, on the reach", {100, -50}, {2, 2}, {100, -50}},
                                           PositionCase{"too far right", {150, 0}, {2, 2}, {100, 0}},
                                           PositionCase{"too far left", {-150, 0}, {2, 2}, {-100, 0}},
                                           PositionCase{"too far up", {0, 80}, {2, 2}, {0, 50}},
                                           PositionCase{"too far down", {0, -80}, {2, 2}, {0, -50}},
                                           PositionCase{"each axis by its own scale", {250, 10}, {3, 1}, {200, 0}},
                                           PositionCase{"both axes at once", {-400, 400}, {3, 3}, {-200, 100}}));

struct ScaleCase {
    const char* what;
    engine::Vector2 scale;
    float multiplier;
    engine::Vector2 expected;
};

class Zoom : public ::testing::TestWithParam<ScaleCase> {};

// Bounds (0.5, 1) to (3, 2).
TEST_P(Zoom, StaysWithinTheBounds)
{
    const auto& c = GetParam();
    const engine::Vector2 got = EditorViewZoom::ZoomedScale(c.scale, c.multiplier, {0.5F, 1}, {3, 2});
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.what;
}

INSTANTIATE_TEST_SUITE_P(EditorViewZoom, Zoom,
                         ::testing::Values(ScaleCase{"within", {1, 1}, 1.5F, {1.5F, 1.5F}},
                                           ScaleCase{"no change", {2, 1.5F}, 1, {2, 1.5F}},
                                           ScaleCase{"one axis over its maximum gives the maximum", {1, 1.5F}, 1.5F, {3, 2}},
                                           ScaleCase{"both over", {2.5F, 1.9F}, 2, {3, 2}},
                                           ScaleCase{"one axis under its minimum gives the minimum", {1, 1.2F}, 0.8F, {0.5F, 1}},
                                           ScaleCase{"both under", {0.6F, 1.1F}, 0.5F, {0.5F, 1}}));

} // namespace
