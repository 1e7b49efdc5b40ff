#include "MacrotypeFixture.h"

#include "engine/log/LogCapture.h"
#include "model/attributes/behaviour/AttributeExtensions.h"
#include "model/kinds/KindsTestKit.h"

namespace {

using namespace MacrotypeTest;

class FallbackOrientationTest : public MacrotypeFixture {
protected:
    std::shared_ptr<IAttribute> BarAttribute(PropertyType property)
    {
        return WidgetTest::AddAttribute(bar, property, AttributeType::Orientation, std::string());
    }

    std::shared_ptr<WidgetTest::TypedControl> bar = WidgetTest::NewTyped("bar", ControlType::ToggleBar);
    engine::LogCapture log;
};

TEST_F(FallbackOrientationTest, TheMacrotypeDefaultByNameOrNumber)
{
    struct Case {
        PropertyType property;
        Orientation expected;
    };
    const Case cases[] = {
        {PropertyType::Group, Orientation::Horizontal},  // "Horizontal"
        {PropertyType::Scroll, Orientation::Horizontal}, // "1"
        {PropertyType::Track, Orientation::Vertical},    // "Vertical"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.property));
        EXPECT_EQ(AttributeExtensions::GetFallbackDefaultOrientation(*BarAttribute(c.property)), c.expected);
    }
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(FallbackOrientationTest, FailuresGiveVerticalWithTheirMessage)
{
    const auto missing = BarAttribute(PropertyType::Text);
    EXPECT_EQ(AttributeExtensions::GetFallbackDefaultOrientation(*missing), Orientation::Vertical);
    EXPECT_TRUE(ModelTest::Logged(log, "GetFallbackDefaultOrientation ControlPropertyMacrotypeData missing"));

    log.Clear();
    const auto unreadable = WidgetTest::AddAttribute(button, PropertyType::Scroll, AttributeType::Orientation, std::string());
    EXPECT_EQ(AttributeExtensions::GetFallbackDefaultOrientation(*unreadable), Orientation::Vertical);  // "Sideways"
    EXPECT_TRUE(ModelTest::Logged(log, "GetFallbackDefaultOrientation enum parsing fail"));
}

TEST_F(FallbackOrientationTest, ToggleBarLayoutFallsBackToTheMacrotypeDefault)
{
    KindsTest::FrameFixture frames;
    KindsTest::FakeCloneController cloner;
    const auto toggleBar = KindsTest::Make<ToggleBarModel>("tb", &cloner);
    for (int i = 0; i < 3; ++i) {
        KindsTest::Attach(toggleBar, KindsTest::Make<ButtonModel>("t" + std::to_string(i)));
    }
    toggleBar->SetFacade(std::make_shared<KindsTest::FakePanelFacade>(engine::Vector2{300, 100}));
    toggleBar->CellSize().SetValueAndForceNotify(50);
    const auto orientation = KindsTest::AddAttribute<OrientationAttribute>(toggleBar, PropertyType::Group, std::string("Upwards"));

    toggleBar->ReAlign();  // unreadable: the catalogue's Horizontal lays the buttons out in a row
    EXPECT_FLOAT_EQ(toggleBar->Buttons()[1]->Position().Value().x, 3.0f);

    PVA::Network::ControlMacrotypeDataDistributor::ResetMacrotypes();
    PVA::Network::ControlMacrotypeDataFinder::ClearCaches();
    toggleBar->ReAlign();  // no catalogue entry: Vertical, a column
    EXPECT_FLOAT_EQ(toggleBar->Buttons()[1]->Position().Value().x, 1.0f);
    EXPECT_FLOAT_EQ(toggleBar->Buttons()[2]->Position().Value().y, 1.0f + 2.0f * 2.0f / 3.0f);
}

} // namespace
