/*
 * Taps a full-screen area and checks that ten taps within one ten-second period reveal a hidden
 * object, once only. The period runs on the scene's clock, so Taps and Seconds together decide
 * which period a tap falls into.
 */
#include "PowerFixture.h"

#include "app/power/TouchPatternRecognizer.h"

namespace {

using PVA::Core::Services::TouchPatternRecognizer;

class TouchPatternRecognizerTest : public PowerFixture {
protected:
    void SetUp() override
    {
        PowerFixture::SetUp();
        engine::SceneObject& area = scene().CreateObject("Secret", &harness_.RootCanvas());
        area.Transform().StretchToFill();
        area.AddComponent<engine::Image>();
        // The template builds an empty object, so Revealed can only go by its name.
        area.AddComponent<TouchPatternRecognizer>(engine::ViewTemplate{"HiddenDebug", [](engine::SceneObject&) {}});
        harness_.Step();
    }
    void Taps(int count)
    {
        for (int i = 0; i < count; ++i) {
            harness_.Tap({200, 200});
        }
    }
    bool Revealed() { return scene().FindObject("HiddenDebug") != nullptr; }
};

TEST_F(TouchPatternRecognizerTest, TenTapsInOnePeriodRevealTheObjectOnce)
{
    Taps(10);
    EXPECT_TRUE(Revealed());
    // After the reveal the recognizer is removed by the next frame. The 20 further taps would
    // otherwise be enough for two more objects.
    harness_.Step();
    EXPECT_EQ(scene().FindObject("Secret")->GetComponent<TouchPatternRecognizer>(), nullptr);
    Taps(20);
    int found = 0;
    for (int i = 0; i < harness_.RootCanvas().ChildCount(); ++i) {
        found += harness_.RootCanvas().GetChild(i).Name() == "HiddenDebug" ? 1 : 0;
    }
    EXPECT_EQ(found, 1);
}

TEST_F(TouchPatternRecognizerTest, APeriodBoundaryStartsTheCountAgain)
{
    Taps(9);
    Seconds(10);
    Taps(1);
    EXPECT_FALSE(Revealed());
    // 1 + 8 = 9 taps in the new period; the nine from the period before must not count.
    Taps(8);
    EXPECT_FALSE(Revealed());
}

} // namespace
