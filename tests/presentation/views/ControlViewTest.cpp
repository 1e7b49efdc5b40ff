/*
 * Drives control facades and their views through a harness with a real scene and view pool. Build
 * hangs a control under a shared panel and asks for its facade, which rents a view from the pool;
 * disposing the facade sends the view back, and the next control of a matching kind gets the same
 * object. Many tests therefore keep a raw view pointer across a Dispose and compare it later. The
 * rest covers pointer events, scrolling, tick marks, small helpers and the view that has no scene
 * object.
 */
#include "presentation/PresentationHarness.h"

#include "engine/scene/Image.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/ScrollRect.h"
#include "model/ObjectDisposedException.h"
#include "presentation/views/ComponentExtend.h"
#include "presentation/views/DefaultFacadeView.h"
#include "presentation/views/GridView.h"
#include "presentation/controlviews/CheckboxView.h"
#include "presentation/controlviews/LineView.h"
#include "presentation/text/ObjectExtend.h"
#include "presentation/views/PanelView.h"
#include "presentation/controlviews/ToggleSwitchView.h"
#include "presentation/controlviews/TrackPropertyView.h"
#include "presentation/grid/Vector3Extend.h"

#include <gtest/gtest.h>

#include <cmath>

namespace PresentationTest {
namespace {

using PVA::GUI::ControlView;

// The harness is declared first and so destroyed last, after the panel and the panel facade that
// were built with it.
class ControlViewTest : public ::testing::Test {
protected:
    // A control and its facade hold each other until the control is disposed.
    ~ControlViewTest() override
    {
        // The destructor body runs before the members are destroyed, so the harness still exists
        // while the panel is disposed. The check keeps an already disposed panel from being
        // disposed twice.
        if (!panel->IsDisposed()) {
            panel->Dispose();
        }
    }

    // A control under a bare panel facade of the main panel's view.
    std::shared_ptr<PVA::GUI::ControlFacade> Build(ControlType type, const std::string& uid)
    {
        auto control = WidgetTest::NewTyped(uid, type);
        // The control is attached and given its size and place before the facade is made, so the
        // facade starts from a complete model.
        ModelTest::Attach(panel, control);
        control->OuterSize().SetValue({1, 1});
        control->Position().SetValue({1, 1});
        return harness.controlFacades.SetFacadeToControl(control, panelFacade);
    }

    PresentationHarness harness;
    // Set up inside an initialiser because panelFacade, the next member, is created from this
    // panel and needs its grid of 2 by 2 cells of 100 to be in place by then.
    std::shared_ptr<WidgetTest::TypedControl> panel = [] {
        auto p = WidgetTest::NewTyped("panel", ControlType::Panel);
        p->ResizeInner({2, 2});
        p->CellSize().SetValue(100);
        return p;
    }();
    // A null parent makes this the topmost facade; those from Build hang under it.
    std::shared_ptr<PVA::GUI::ControlFacade> panelFacade = harness.controlFacades.SetFacadeToControl(panel, nullptr);
};

TEST_F(ControlViewTest, ARentedViewComesBackFromThePoolReusedNamedByTypeUnderItsNewParent)
{
    auto first = Build(ControlType::Button, "b1");
    // The raw pointer stays usable after the facade is disposed, because the pool keeps the view
    // instead of destroying it.
    ControlView* view = first->GetControlView();
    EXPECT_EQ(view->Owner().Name(), "Button_b1");
    EXPECT_EQ(view->Owner().Parent(), panelFacade->GetTransform()) << "inside the panel's content";
    first->Dispose();
    EXPECT_EQ(view->Owner().Parent(), harness.poolBase);
    EXPECT_TRUE(view->Owner().ActiveInHierarchy()) << "a pooled view stays active, out of sight";
    EXPECT_TRUE(view->Owner().InOffstage());
    EXPECT_EQ(harness.pool.QueuedCount(ControlType::Button), 1u);

    auto second = Build(ControlType::Button, "b2");
    EXPECT_EQ(second->GetControlView(), view) << "the same view object";
    EXPECT_EQ(view->Owner().Name(), "Button_b2");
    // The view has changed parents twice by now, and its scale must still come out as exactly 1
    // under the new one.
    EXPECT_EQ(view->Owner().Transform().LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(view->FacadeReference(), second);
}

TEST_F(ControlViewTest, UnknownKindsShareThePanelsViewsAndRadioButtonsHaveRoundOnes)
{
    auto check = Build(ControlType::Checkbox, "c");
    auto* checkView = check->GetControlView();
    // Returned before the radio button is built, so a checkbox view is waiting in the pool. If
    // both kinds drew from one queue, the radio button would get that view.
    check->Dispose();
    auto radio = Build(ControlType::Radiobutton, "r");
    auto* radioView = dynamic_cast<PVA::GUI::CheckboxView*>(radio->GetControlView());
    ASSERT_NE(radioView, nullptr) << "a radio button is drawn as a checkbox";
    EXPECT_NE(radio->GetControlView(), checkView) << "with a round box of its own template, not a checkbox's square one";
    const auto* box = radioView->PanelSwitch->Owner().GetComponent<engine::Image>();
    const auto* squareBox = dynamic_cast<PVA::GUI::CheckboxView*>(checkView)->PanelSwitch->Owner().GetComponent<engine::Image>();
    // The sprites are compared as well, since two separate views could still have been made from
    // the same template.
    EXPECT_NE(box->GetSprite(), squareBox->GetSprite());

    auto scroll = Build(ControlType::ScrollPanel, "s");
    auto* scrollView = scroll->GetControlView();
    EXPECT_NE(dynamic_cast<PVA::GUI::PanelView*>(scrollView), nullptr) << "a panel view";
    scroll->Dispose();
    // The scroll panel's view has just been returned, so getting the same pointer shows that a bar
    // graph rents from the same queue.
    EXPECT_EQ(Build(ControlType::BarGraph, "g")->GetControlView(), scrollView);
}

TEST_F(ControlViewTest, AViewReboundToASecondFacadeTellsTheFirstNothing)
{
    auto first = Build(ControlType::Button, "b1");
    ControlView* view = first->GetControlView();
    int heard = 0;
    // The token stays alive to the end of the test, so the silence after the rebind comes from
    // disposing the first facade and not from an ended subscription.
    auto token = view->Command(ControlView::Pointer::Down).Subscribe([&](engine::PointerEventData*) { ++heard; });
    engine::PointerEventData data;
    view->OnPointerDown(data);
    EXPECT_EQ(heard, 1);
    first->Dispose();
    // The returned facade is dropped at once, but the view stays bound, because the control under
    // the panel and its facade hold each other.
    Build(ControlType::Button, "b2");
    view->OnPointerDown(data);
    EXPECT_EQ(heard, 1);
}

TEST_F(ControlViewTest, AClickThatEndsADragIsNotPublishedButTheDragIs)
{
    auto facade = Build(ControlType::Button, "b");
    ControlView* view = facade->GetControlView();
    int clicks = 0;
    int drags = 0;
    auto click = view->Command(ControlView::Pointer::Click).Subscribe([&](engine::PointerEventData*) { ++clicks; });
    auto drag = view->Command(ControlView::Pointer::Drag).Subscribe([&](engine::PointerEventData*) { ++drags; });
    engine::PointerEventData data;
    // The drag state travels in the event data: the same click call is published or not depending
    // on this flag.
    data.dragging = true;
    view->OnDrag(data);
    view->OnPointerClick(data);
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(clicks, 0);
    view->ConfigureControlFacade();
    // With the flag cleared, the drag rule no longer blocks the click, so a count of 0 can be put
    // down to the preview mode set just above.
    data.dragging = false;
    view->OnPointerClick(data);
    EXPECT_EQ(clicks, 0) << "a preview copy ignores touches";
}

TEST_F(ControlViewTest, ADisposedViewIsResetBeforeItIsPooledAndAPopupsViewIsDestroyed)
{
    auto facade = Build(ControlType::Button, "b");
    ControlView* view = facade->GetControlView();
    // Three settings are moved away from their defaults, so that the checks after Dispose can tell
    // a real reset from a view that was never changed.
    view->SetDummyMod();
    view->EnableBorder(false);
    view->Blocked->SetActive(true);
    facade->Dispose();
    EXPECT_FALSE(view->IsDummyMode());
    EXPECT_TRUE(view->BorderProp->ActiveSelf());
    EXPECT_FALSE(view->Blocked->ActiveSelf());
    EXPECT_EQ(view->ImageSourceImage()->GetColor(), engine::Color::White());

    auto popup = WidgetTest::NewTyped("popup", ControlType::Button);
    // Build is not used here because the flag has to be set before the facade is created.
    popup->IsControlForPopup = true;
    ModelTest::Attach(panel, popup);
    auto popupFacade = harness.controlFacades.SetFacadeToControl(popup, panelFacade);
    // The popup still rents from the common pool and gets the view returned above. The difference
    // comes on disposal: the view is destroyed and the queue stays at 0.
    EXPECT_EQ(popupFacade->GetControlView(), view);
    popupFacade->Dispose();
    // Checked before the next Step, in the same frame as the destruction. After that frame the
    // pointer must not be used any more.
    EXPECT_TRUE(PVA::GUI::ComponentExtend::IsDisposed(view));
    EXPECT_EQ(harness.pool.QueuedCount(ControlType::Button), 0u);
    harness.scene.Step();
    EXPECT_EQ(Build(ControlType::Button, "b3")->GetControlView()->Owner().Name(), "Button_b3") << "a new view is made";
}

TEST_F(ControlViewTest, APooledPanelStopsItsFlingSoItsNextControlDoesNotScroll)
{
    auto facade = Build(ControlType::Panel, "p");
    auto* view = dynamic_cast<PVA::GUI::PanelView*>(facade->GetControlView());
    // Both the cast and the scroll view are needed by the next line, so the test stops here if
    // either is missing.
    ASSERT_TRUE(view && view->ScrollRectView.Get());
    // Stands for a fling still under way when the panel goes back. Without a reset, the next
    // control to rent this view would start out scrolling.
    view->ScrollRectView->SetVelocity({0, 500});
    facade->Dispose();
    EXPECT_EQ(view->ScrollRectView->Velocity(), engine::Vector2{});
}

TEST_F(ControlViewTest, RentingCleansLeftoversOutOfAPanelButKeepsItsGrid)
{
    auto facade = Build(ControlType::Panel, "p");
    ControlView* view = facade->GetControlView();
    // Placed in the panel's content without a facade, so disposing the facade's own children would
    // not account for it.
    engine::SceneObject& leftover = harness.scene.GetScene().CreateObject("leftover", view->GetContentBaseTransform());
    facade->Dispose();
    Build(ControlType::Panel, "p2");
    // The leftover is moved to the pool's base and not destroyed, which is why the reference can
    // still be read. The grid sits in the same content but is found by its name and stays.
    EXPECT_EQ(leftover.Parent(), harness.poolBase);
    EXPECT_NE(view->GetContentBaseTransform()->Find(PVA::GUI::GridView::ObjectName), nullptr);
}

TEST_F(ControlViewTest, ADisposedModelGetsNoFacade)
{
    auto control = WidgetTest::NewTyped("gone", ControlType::Button);
    control->Dispose();
    // The direct call reports a disposed model by throwing, while the recursive one below swallows
    // it. In both cases the panel facade must end up without a child.
    EXPECT_THROW(harness.controlFacades.SetFacadeToControl(control, panelFacade), PVA::Core::Models::ObjectDisposedException);
    harness.controlFacades.SetFacadeRecursive(control, panelFacade); // swallowed: nothing happens
    EXPECT_EQ(panelFacade->Children().size(), 0u);
}

TEST_F(ControlViewTest, KindsNameTheSubObjectsPropertiesAreDrawnOn)
{
    auto toggle = Build(ControlType::ToggleSwitch, "t");
    auto* view = toggle->GetControlView();
    EXPECT_EQ(view->GetTargetObject(PropertyType::State0, AttributeType::Color), view->BackgroundProp.Get());
    EXPECT_EQ(view->GetTargetObject(PropertyType::State1, AttributeType::ImageSource), view->ImageSourceIconProp.Get());
    // Null is a regular answer for a pair of property and attribute that has no object to draw on,
    // so callers have to check for it.
    EXPECT_EQ(view->GetTargetObject(PropertyType::State1, AttributeType::Alignment), nullptr);
    EXPECT_NE(view->GetTargetObject(PropertyType::Text, AttributeType::Text), nullptr);
    // The border is found even with the attribute None, so here the property alone picks the
    // object.
    EXPECT_EQ(view->GetTargetObject(PropertyType::Border, AttributeType::None), view->BorderProp.Get());

    auto* line = dynamic_cast<PVA::GUI::LineView*>(Build(ControlType::Line, "l")->GetControlView());
    ASSERT_NE(line, nullptr);
    // The narrow side of 10 comes out as 50, while the length of 200 is kept.
    line->SetSizeDelta({10, 200});
    EXPECT_EQ(line->SizeDelta(), (engine::Vector2{50, 200}));
}

TEST_F(ControlViewTest, APanelScrollsOnlyAlongANewOrientation)
{
    auto facade = Build(ControlType::Panel, "p");
    auto* view = dynamic_cast<PVA::GUI::PanelView*>(facade->GetControlView());
    view->ScrollRectView->SetEnabled(true);
    view->SetScrollContentSizeDelta({300, 500});
    view->SetScrollDirection(Orientation::Horizontal);
    EXPECT_TRUE(view->ScrollRectView->Horizontal());
    EXPECT_FALSE(view->ScrollRectView->Vertical());
    // An arbitrary position used as a marker: if the repeated call with the same orientation laid
    // the content out again, the marker would be lost.
    view->SetScrollContentLocalPos({7, 7, 0});
    view->SetScrollDirection(Orientation::Horizontal);
    EXPECT_EQ(view->ScrollContent->Transform().LocalPosition(), (engine::Vector3{7, 7, 0})) << "already horizontal: nothing";

    auto group = Build(ControlType::RadioButtonGroup, "g");
    // The request to scroll is accepted without an error but has no effect on a group.
    group->GetControlView()->EnableScrollRect(true);
    EXPECT_FALSE(group->GetControlView()->IsScrollRectEnabled()) << "a group never scrolls";
}

TEST_F(ControlViewTest, TickMarksSitTwoMarkWidthsFromTheEnds)
{
    auto slider = Build(ControlType::Slider, "s");
    // The argument true includes inactive children in the search, so the track is found even if it
    // is not shown.
    auto* track = slider->GetControlView()->Owner().GetComponentInChildren<PVA::GUI::TrackPropertyView>(true);
    ASSERT_NE(track, nullptr);
    // A frame is run before the track's length is read, and the expected positions are computed
    // from that measured length and the template's width instead of fixed numbers.
    harness.scene.Step();
    const float length = track->GetRectSize().x;
    const float w = track->TickMarkTemplate->Owner().Transform().SizeDelta().x;
    // One mark cannot sit at both ends, so nothing is drawn for a count of 1.
    track->Draw(1, Orientation::Horizontal);
    EXPECT_TRUE(track->Ticks().empty());
    track->Draw(2, Orientation::Horizontal);
    ASSERT_EQ(track->Ticks().size(), 2u);
    // Both ends keep the same margin of two mark widths. With a length of 200 and marks 5 wide,
    // the two marks would sit at 10 and 190.
    EXPECT_FLOAT_EQ(track->Ticks()[0]->Owner().Transform().AnchoredPosition().x, 2 * w);
    EXPECT_FLOAT_EQ(track->Ticks()[1]->Owner().Transform().AnchoredPosition().x, length - 2 * w);
    // Draws over the marks left from the horizontal pass. They must change to anchors at the
    // middle in x and the bottom in y, or they would stay laid out along the wrong axis.
    track->Draw(3, Orientation::Vertical);
    for (const auto& tick : track->Ticks()) {
        EXPECT_EQ(tick->Owner().Transform().AnchorMin(), (engine::Vector2{0.5F, 0})) << "reused marks take the new anchors";
    }
}

TEST_F(ControlViewTest, FacadesShowHideAndFollowTheirModel)
{
    auto facade = Build(ControlType::Button, "b");
    EXPECT_TRUE(facade->IsVisible());
    // Hiding moves the view far away and leaves a flag behind. Show clears the flag but not the
    // position, so code that shows a facade must also cause a draw.
    facade->HideOptimized();
    EXPECT_TRUE(facade->IsHiddenPositionFarAway());
    EXPECT_EQ(facade->View()->LocalPosition(), (engine::Vector3{99999, 99999, 99999}));
    facade->Show();
    EXPECT_FALSE(facade->IsHiddenPositionFarAway());
    EXPECT_EQ(facade->View()->LocalPosition(), (engine::Vector3{99999, 99999, 99999})) << "Show does not place it back";
    // Cell 2 of 2 has its centre at 150 in a panel 200 wide, which is 50 from the middle; y grows
    // upward, so the lower row gives -50.
    facade->Control()->Position().SetValue({2, 2});
    EXPECT_EQ(facade->View()->LocalPosition(), (engine::Vector3{50, -50, 0})) << "the next draw does";

    facade->Control()->SetEnabled(false);
    EXPECT_TRUE(facade->GetControlView()->Blocked->ActiveSelf());
    facade->Control()->SetEnabled(true);
    EXPECT_FALSE(facade->GetControlView()->Blocked->ActiveSelf());

    // A soft disposal cuts the facade off from its model without marking it disposed. Cell (1, 1)
    // would put the view at (-50, 50), so the old position shows that the change was not followed.
    facade->SoftDispose();
    facade->Control()->Position().SetValue({1, 1});
    EXPECT_EQ(facade->View()->LocalPosition(), (engine::Vector3{50, -50, 0})) << "a frozen facade no longer follows";
    EXPECT_FALSE(facade->IsDisposed());
}

TEST(HelpersTest, NamesNumbersAndLiveness)
{
    EXPECT_EQ(PVA::GUI::ObjectExtend::GetNameCamelCase(AttributeType::ImageColor), "Image Color");
    EXPECT_EQ(PVA::GUI::ObjectExtend::GetNameCamelCase(AttributeType::Text), "Text");
    // 5 lies halfway between 0 and 10, and halfway between 0 and 100 is 50.
    EXPECT_FLOAT_EQ(PVA::GUI::Vector3Extend::ChangeScale(5, 0, 10, 0, 100), 50);
    // The source range is empty, so 4 is divided by 0 and the result is not finite. Callers have
    // to rule out equal bounds themselves.
    EXPECT_FALSE(std::isfinite(PVA::GUI::Vector3Extend::ChangeScale(5, 1, 1, 0, 100)));
    EXPECT_TRUE(PVA::GUI::ObjectExtend::IsExactly<PVA::GUI::PanelView>(static_cast<const ControlView*>(nullptr)) == false);

    engine::SceneHarness scene;
    auto& object = scene.GetScene().CreateObject("o");
    auto& view = object.AddComponent<PVA::GUI::PanelView>();
    EXPECT_TRUE(PVA::GUI::ObjectExtend::IsExactly<PVA::GUI::PanelView>(static_cast<const ControlView*>(&view)));
    // A panel view is also a ControlView, but the check compares the exact type, so the base class
    // does not match. A null pointer gives false too.
    EXPECT_FALSE(PVA::GUI::ObjectExtend::IsExactly<ControlView>(static_cast<const ControlView*>(&view)));
    EXPECT_FALSE(PVA::GUI::ComponentExtend::IsDisposed(&view));
    scene.GetScene().Destroy(object);
    EXPECT_TRUE(PVA::GUI::ComponentExtend::IsDisposed(&view)) << "destroyed earlier in the frame";
}

} // namespace
} // namespace PresentationTest

namespace PresentationTest {
namespace {

// This view keeps plain values and has no scene object behind it. Size and active flag can be
// stored and read back, but it is never active in a hierarchy, and setting a parent throws even
// when that parent is null.
TEST(DefaultFacadeViewTest, StoresItsValuesAndRefusesWhatNeedsAnObject)
{
    PVA::GUI::DefaultFacadeView view;
    view.SetSizeDelta({3, 4});
    view.SetActive(true);
    EXPECT_EQ(view.SizeDelta(), (engine::Vector2{3, 4}));
    EXPECT_TRUE(view.Active());
    EXPECT_FALSE(view.ActiveInHierarchy());
    EXPECT_THROW(view.SetParent(nullptr, false), std::logic_error);
    // The facade's constructor refuses this view, so the error shows up when the facade is made
    // and not at a later call.
    EXPECT_THROW(PVA::GUI::LayoutFacade(nullptr, &view), std::logic_error) << "no facade is built on it";
}

} // namespace
} // namespace PresentationTest
