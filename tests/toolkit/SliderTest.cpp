// The kit's slider worked by finger: a press puts the value under the finger, a drag follows it
// and stops at the ends, the fill and the handle show the value, and only a change is announced.
#include "KitScene.h"
#include "engine/scene/RectTransform.h"
#include "toolkit/gui/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace SliderTest {
namespace {

// A 600 x 60 slider over 0..255 in the middle of the screen, with its fill and handle.
class SliderTest : public ThemeTests::KitScene {
protected:
    SliderTest()
    {
        auto& track = ImageOn("Slider", nullptr, {600, 60});
        slider_ = &track.Owner().AddComponent<PVA::GUI::Slider>();
        slider_->FillRect = &ImageOn("Fill", &track.Owner()).Owner();
        slider_->HandleRect = &ImageOn("Handle", &track.Owner(), {40, 40}).Owner();
        slider_->SetMaxValue(255);
        // Subscribing after SetMaxValue keeps the set-up out of values_, which then records only
        // what a test causes.
        changes_ = slider_->OnValueChanged.Subscribe([this](float value) { values_.push_back(value); });
        // A frame has to pass before the corners are read, so that they describe the laid-out
        // track.
        Frame();
        const auto corners = track.Transform().GetWorldCorners();
        left_ = corners[0].x;
        width_ = corners[2].x - corners[0].x;
        y_ = (corners[0].y + corners[2].y) / 2;
    }
    // Shares outside 0..1 are allowed and give points beyond the ends of the track, such as half a
    // width past the right end for 1.5.
    engine::Vector2 At(float share) const { return {left_ + share * width_, y_}; }
    // The handle's position and the fill's end are read from anchors, which are shares of the
    // parent and so compare directly with the value's share of the range.
    float HandleShare() const { return slider_->HandleRect->Transform().AnchorMin().x; }
    float FillShare() const { return slider_->FillRect->Transform().AnchorMax().x; }

    PVA::GUI::Slider* slider_ = nullptr;
    engine::Subscription changes_;
    std::vector<float> values_;
    float left_ = 0;
    float width_ = 0;
    float y_ = 0;
};

TEST_F(SliderTest, APressPutsTheValueUnderTheFingerAndADragFollowsItToTheEnds)
{
    // With a width of 0 every share would be the same point and the taps below would prove
    // nothing.
    ASSERT_GT(width_, 0.0f);
    harness_.Tap(At(0.25f));
    EXPECT_NEAR(slider_->Value(), 0.25f * 255, 1.0f);
    EXPECT_NEAR(HandleShare(), 0.25f, 0.01f) << "the handle sits over the value";
    EXPECT_NEAR(FillShare(), 0.25f, 0.01f) << "the fill reaches the handle";

    harness_.Drag(At(0.25f), At(0.75f), 10);
    EXPECT_NEAR(slider_->Value(), 0.75f * 255, 1.0f);
    harness_.Drag(At(0.75f), At(1.5f), 10);
    EXPECT_FLOAT_EQ(slider_->Value(), 255.0f) << "past the right end it stops at the maximum";
    harness_.Drag(At(1.0f), At(-0.5f), 10);
    EXPECT_FLOAT_EQ(slider_->Value(), 0.0f) << "past the left end it stops at zero";
    EXPECT_FLOAT_EQ(HandleShare(), 0.0f);
    // Without this check the loop would pass on an empty list.
    ASSERT_FALSE(values_.empty());
    for (std::size_t i = 1; i < values_.size(); ++i) {
        EXPECT_NE(values_[i], values_[i - 1]) << "only a change is announced";
    }
}

TEST_F(SliderTest, ASetValueIsKeptInsideTheRangeAndAnnouncedOnlyWhenItChanges)
{
    // The cases run in order on one slider, so whether a value is announced depends on the row
    // before: the second 100 is silent only because the first one set it.
    struct Case {
        float set;
        float kept;
        bool announced;
    };
    const Case cases[] = {
        {100, 100, true},
        {100, 100, false},
        {-5, 0, true},
        {300, 255, true},
        {std::numeric_limits<float>::quiet_NaN(), 0, true},
        {std::numeric_limits<float>::infinity(), 255, true},
    };
    for (const auto& c : cases) {
        values_.clear();
        slider_->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider_->Value(), c.kept) << c.set;
        EXPECT_EQ(values_.size(), c.announced ? 1U : 0U) << c.set;
    }
    values_.clear();
    // The last case leaves the value at 255, so lowering the maximum to 100 must pull it in,
    // announce 100 once and leave the handle at the right end.
    slider_->SetMaxValue(100);
    EXPECT_FLOAT_EQ(slider_->Value(), 100.0f) << "a smaller range takes the value in";
    EXPECT_EQ(values_, (std::vector<float>{100}));
    EXPECT_FLOAT_EQ(HandleShare(), 1.0f);
}

} // namespace
} // namespace SliderTest
