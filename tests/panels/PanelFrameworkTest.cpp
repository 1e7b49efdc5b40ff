// The panel framework: one cached panel per type, the orientation choices, and a panel's event
// subscriptions while it is enabled.
#include "panels/PanelsFixture.h"

#include "foundation/app/AppOrientationStateController.h"
#include "foundation/app/OrientationTools.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "panels/alignment/AlignmentEditorPanelView.h"
#include "panels/overlay/EditorOverlayMenuView.h"

#include <gtest/gtest.h>

namespace PanelFrameworkTest {
namespace {

using PVA::GUI::AttributeEditorPanelType;
using PVA::GUI::OrientationTools;

// Rents panels straight from the provider, with the editor overlay's content as their usual
// parent.
class PanelFrameworkTest : public pva_test::PanelsFixture {
protected:
    PVA::GUI::AttributeEditorPanelProvider& Provider() { return container_->Resolve<PVA::GUI::AttributeEditorPanelProvider>(); }
    engine::SceneObject& Overlay() { return *container_->Resolve<PVA::GUI::EditorOverlayMenuView>().ContentRect(); }
};

TEST_F(PanelFrameworkTest, APanelTypeIsMadeOnceAndRentedUnderEachNewParent)
{
    auto* first = Provider().RentPanel(AttributeEditorPanelType::TextAlignment, Overlay());
    ASSERT_NE(first, nullptr);
    // A child of the overlay, so the second rent has a different parent in the same scene.
    auto& elsewhere = scene_.CreateObject("Elsewhere", &Overlay());
    auto* second = Provider().RentPanel(AttributeEditorPanelType::TextAlignment, elsewhere);
    // The second rent hands out the same panel and moves it, so the first renter's pointer now
    // leads to a panel under the other parent.
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->Owner().Parent(), &elsewhere);
    EXPECT_FALSE(first->Owner().ActiveSelf()) << "renting does not show it";
    // Returning no panel is accepted and does nothing the test could notice.
    Provider().ReturnPanel(nullptr);
}

TEST_F(PanelFrameworkTest, ATypeWithoutATemplateGivesNoPanelEachTime)
{
    // Asked twice, because a failed first request must not leave something behind that the second
    // would hand out.
    EXPECT_EQ(Provider().RentPanel(AttributeEditorPanelType::Tabs, Overlay()), nullptr);
    EXPECT_EQ(Provider().RentPanel(AttributeEditorPanelType::Tabs, Overlay()), nullptr) << "nothing was kept";
    EXPECT_EQ(Provider().RentPanel(static_cast<AttributeEditorPanelType>(99), Overlay()), nullptr);
}

TEST_F(PanelFrameworkTest, AnEnabledPanelIsLaidOutOnATurnAndAReturnedOneIsNot)
{
    // The cast gives null both for a missing panel and for one of another class, so the assertion
    // below covers both.
    auto* panel = dynamic_cast<PVA::GUI::AlignmentEditorPanelView*>(Provider().RentPanel(AttributeEditorPanelType::TextAlignment, Overlay()));
    ASSERT_NE(panel, nullptr);
    panel->EnablePanel("MiddleCenter");
    // Enabling twice must not subscribe twice: a subscription left over after the single return
    // would lay the panel out again and fail the last check.
    panel->EnablePanel("MiddleCenter");
    const auto laidOut = panel->Transform().SizeDelta();
    // Raises the orientation event by itself, portrait to portrait, while the screen keeps its
    // size.
    const auto turn = [] {
        PVA::Core::Signals::AppOrientationStateChangedEvent::Invoke(
            {PVA::Core::States::ApplicationOrientation::P, PVA::Core::States::ApplicationOrientation::P});
    };
    // A size that the layout would not give, so getting the old size back proves that the event
    // laid the panel out.
    panel->Transform().SetSizeDelta({1, 1});
    turn();
    EXPECT_EQ(panel->Transform().SizeDelta(), laidOut) << "laid out again";
    Provider().ReturnPanel(panel);
    EXPECT_FALSE(panel->Owner().ActiveSelf());
    panel->Transform().SetSizeDelta({1, 1});
    turn();
    EXPECT_EQ(panel->Transform().SizeDelta(), (engine::Vector2{1, 1})) << "a returned panel hears no turns";
}

TEST_F(PanelFrameworkTest, ThePanelPositionAndTheChoicesFollowTheOrientation)
{
    EXPECT_EQ(OrientationTools::GetPanelPosition(), (engine::Vector2{0, 0})) << "portrait";
    bool portrait = false;
    // The landscape action comes first and the portrait one second, here and in the choices below.
    OrientationTools::InvokeOnOrientation([] {}, [&portrait] { portrait = true; });
    EXPECT_TRUE(portrait);
    Turn(true);
    EXPECT_EQ(OrientationTools::GetPanelPosition(), (engine::Vector2{10000, 10000})) << "landscape, before the panel's own clamping";
    // Arguments wrapped in std::function are called rather than returned: in landscape the first
    // one runs and its 1 is the answer.
    EXPECT_EQ(OrientationTools::SelectOnOrientation(std::function<int()>([] { return 1; }), std::function<int()>([] { return 2; })), 1);
}

// An orientation state that names no screen, as the device layer could report one.
class UnnamedOrientationState final : public PVA::Core::States::AppOrientationState {
public:
    // Passes the orientation on unchanged, so a state can carry None or Any.
    explicit UnnamedOrientationState(PVA::Core::States::ApplicationOrientation orientation) : AppOrientationState(orientation) {}
};

// None and Any name no screen: they answer as the default orientation, portrait, and run no
// action of either orientation.
TEST_F(PanelFrameworkTest, AnOrientationNamingNoScreenAnswersPortraitAndRunsNoAction)
{
    auto& orientation = container_->Resolve<PVA::Core::Controllers::AppOrientationStateController>();
    for (const auto unnamed : {PVA::Core::States::ApplicationOrientation::None, PVA::Core::States::ApplicationOrientation::Any}) {
        orientation.SetState(std::make_unique<UnnamedOrientationState>(unnamed), std::any());
        // Makes sure that the state was taken up; otherwise the checks below would pass on plain
        // portrait.
        ASSERT_EQ(OrientationTools::Current(), unnamed);
        EXPECT_EQ(OrientationTools::SelectOnOrientation(1, 2), 2);
        EXPECT_EQ(OrientationTools::SelectOnOrientation(std::function<int()>([] { return 1; }), std::function<int()>([] { return 2; })), 2);
        EXPECT_EQ(OrientationTools::GetPanelPosition(), (engine::Vector2{0, 0}));
        bool ran = false;
        // Both actions set the same flag, so running either one is caught.
        OrientationTools::InvokeOnOrientation([&ran] { ran = true; }, [&ran] { ran = true; });
        EXPECT_FALSE(ran);
    }
    // Portrait is put back before the fixture comes down, so the teardown runs with a named
    // orientation.
    orientation.SetState(PVA::Core::States::ApplicationOrientation::P);
}

// Before the app knows its orientation the value form answers portrait and the function form
// refuses.
TEST(OrientationToolsWithoutAnApp, NoOrientationReadsAsPortraitAndTheFunctionFormRefuses)
{
    // No fixture composes an app here, so there is no orientation to ask for. The second value,
    // portrait's, is the answer.
    EXPECT_EQ(OrientationTools::SelectOnOrientation(1, 2), 2);
    bool ran = false;
    // The landscape action would set the flag and the portrait one is null, so the call must
    // neither run the first nor fail on the second.
    OrientationTools::InvokeOnOrientation([&ran] { ran = true; }, nullptr);
    EXPECT_FALSE(ran) << "an absent action is not run";
    // Unlike the value form above, the function form throws here instead of falling back to
    // portrait.
    EXPECT_THROW(OrientationTools::SelectOnOrientation(std::function<int()>([] { return 1; }), std::function<int()>([] { return 2; })),
                 std::logic_error);
}

} // namespace
} // namespace PanelFrameworkTest
