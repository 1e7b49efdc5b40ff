// The editor's selection pieces: the frame's circles and handle, the frame pool, the corner the
// resize handle goes to, the size label's colour, and the facade's selection rules.
#include "model/widgets/WidgetTestKit.h"

#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "presentation/facades/IControlEditorInput.h"
#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlModel.h"
#include "model/events/ControlEvents.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/grid/ControlResizer.h"
#include "presentation/facades/GridBackgroundFacade.h"
#include "presentation/grid/GridHelper.h"
#include "presentation/grid/SelectedControlBorderProvider.h"
#include "presentation/grid/SelectedControlBorderView.h"
#include "toolkit/gui/scalers/SelectionCircleView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace EditorSelectionTest {
namespace {

using namespace PVA::Core::Models;
using PVA::GUI::ControlFacade;
using PVA::GUI::ControlResizer;
using PVA::GUI::GridHelper;
using PVA::GUI::SelectedControlBorderProvider;
using PVA::GUI::SelectedControlBorderView;
using Anchor = GridHelper::GridPositionAnchor;
using Circle = SelectedControlBorderView::Circle;

// Members are built in declaration order and each depends on the ones above: the scheduler on the
// clock, the scene on the scheduler, the provider and the control on the scene. Reordering them
// would hand out references to objects not yet built.
class BorderTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::Scene scene{scheduler};
    SelectedControlBorderProvider provider{scene, {}};
    engine::SceneObject& control = scene.CreateObject("Control");
};

// Width decides the top and bottom centre circles and height the side ones, both strictly above
// 60. At 100 x 50 the top and bottom ones show and the sides do not; at 60 x 60 the corners alone
// remain.
TEST_F(BorderTest, TheEdgeCentreCirclesNeedTheControlWiderOrHigherThanTheThreshold)
{
    struct Case {
        bool enable;
        engine::Vector2 size;
        bool corners, topAndBottom, sides;
    };
    const Case cases[] = {
        {true, {50, 100}, true, false, true},
        {true, {100, 50}, true, true, false},
        {true, {60, 60}, true, false, false},
        {false, {100, 100}, false, false, false},
    };
    // One frame serves all cases, so each call must also hide what the last one showed: the sides
    // shown for 50 x 100 have to disappear for 100 x 50.
    SelectedControlBorderView& border = provider.Get(control);
    for (const Case& c : cases) {
        border.ActivateCircles(c.enable, c.size, 60);
        const auto shown = [&](Circle which) { return border.Circles[which]->Owner().ActiveSelf(); };
        for (const Circle corner : {Circle::ResizeTopLeftTrigger, Circle::ResizeTopRightTrigger, Circle::ResizeBotLeftTrigger, Circle::ResizeBotRightTrigger}) {
            EXPECT_EQ(shown(corner), c.corners) << c.size.x << "x" << c.size.y;
        }
        EXPECT_EQ(shown(Circle::ResizeTopCenterTrigger), c.topAndBottom) << c.size.x << "x" << c.size.y;
        EXPECT_EQ(shown(Circle::ResizeBotCenterTrigger), c.topAndBottom);
        EXPECT_EQ(shown(Circle::ResizeMiddleLeft), c.sides) << c.size.x << "x" << c.size.y;
        EXPECT_EQ(shown(Circle::ResizeMiddleRight), c.sides);
    }
}

// There is a single handle object, which is moved between the corner circles. A press on it
// reports the anchor set last.
TEST_F(BorderTest, TheHandleGoesIntoItsCornerAndAPressReportsTheAnchor)
{
    SelectedControlBorderView& border = provider.Get(control);
    EXPECT_EQ(border.Owner().Parent(), &control);
    EXPECT_TRUE(border.Owner().ActiveSelf());
    std::vector<Anchor> pressed;
    // Subscribed once, before an anchor is set, so the callback must receive the anchor that is
    // current at the time of the press.
    border.SubscribeToResize([&pressed](Anchor anchor) { pressed.push_back(anchor); });
    engine::SceneObject& handle = border.ResizeCircle->Owner();
    border.SetResizeCircleParent(Anchor::UpperRight);
    EXPECT_EQ(handle.Parent(), &border.Circles[Circle::ResizeTopRightTrigger]->Owner());
    EXPECT_TRUE(handle.ActiveSelf());
    engine::PointerEventData press;
    border.ResizeCircle->OnPointerDown(press);

    // The anchor and the handle's parent are separate state. The centre changes the first and not
    // the second, so the next press reports Center although the handle still sits in the top-right
    // circle.
    border.SetResizeCircleParent(Anchor::Center);
    EXPECT_EQ(border.ResizeAnchor(), Anchor::Center);
    EXPECT_EQ(handle.Parent(), &border.Circles[Circle::ResizeTopRightTrigger]->Owner()) << "no corner for the centre: the handle stays";
    EXPECT_TRUE(handle.ActiveSelf());
    border.ResizeCircle->OnPointerDown(press);
    EXPECT_EQ(pressed, (std::vector<Anchor>{Anchor::UpperRight, Anchor::Center}));

    border.DisableResizeCircle();
    EXPECT_FALSE(handle.ActiveSelf());
}

// A frame is reused by other controls, so returning it has to undo what the borrower did: hide it,
// take it off the control and drop the resize listener. A listener left behind would answer
// presses meant for the next borrower.
TEST_F(BorderTest, AReturnedFrameIsIdleAndDeafAndIsLentAgain)
{
    SelectedControlBorderView& border = provider.Get(control);
    int presses = 0;
    border.SubscribeToResize([&presses](Anchor) { ++presses; });
    provider.Return(border);
    EXPECT_FALSE(border.Owner().ActiveSelf());
    EXPECT_NE(border.Owner().Parent(), &control);
    engine::PointerEventData press;
    // The press goes straight to the handle and bypasses hit testing, so the hidden frame alone
    // would not keep the count at 0.
    border.ResizeCircle->OnPointerDown(press);
    EXPECT_EQ(presses, 0) << "its listener went with it";

    engine::SceneObject& other = scene.CreateObject("Other");
    // The pool hands out its prepared frames first, the returned one after them.
    std::vector<SelectedControlBorderView*> lent;
    // The one frame lent so far is back, so as many loans as there are prepared frames use up the
    // pool, the returned one included. It must turn up exactly once: 0 would mean it was lost, 2
    // that it was lent twice.
    for (int i = 0; i < SelectedControlBorderProvider::PreparedBorders; ++i) {
        lent.push_back(&provider.Get(other));
    }
    EXPECT_EQ(std::count(lent.begin(), lent.end(), &border), 1);
}

// Only controls with a facade take cells.
class StubFacade final : public IControlFacade {
public:
    // The three answers describe a live facade with a visible view, so a control holding it is not
    // treated as gone or hidden.
    bool IsDisposed() const override { return false; }
    bool HasView() const override { return true; }
    bool IsViewVisible() const override { return true; }
};

// The position is the 1-based column and row of the top-left cell, and the size is in cells: {3,
// 3} with {2, 2} covers columns and rows 3 to 4.
std::shared_ptr<ControlModel> Child(const std::shared_ptr<ControlModel>& parent, const std::string& uid, engine::Vector2 pos, GSize size)
{
    auto child = WidgetTest::NewTyped(uid, ControlType::Button);
    ModelTest::Attach(parent, child);
    child->Position().SetValue(pos);
    child->OuterSize().SetValue(size);
    child->SetFacade(std::make_shared<StubFacade>());
    return child;
}

// Free space to the right is preferred, then the row side. With the right free, the handle goes
// below if there is room there, else above if there is room there, else below again. With the
// right edge reached, above comes before below: at {3, 2} rows 1 and 4 are both free and the
// result is UpperLeft, while at {3, 1} there is no row above and it is LowerLeft.
TEST(ResizeHandleCorner, TheHandleGoesWhereTheControlCanGrow)
{
    struct Case {
        const char* what;
        engine::Vector2 pos;
        GSize size;
        // Cells taken by other children, as position and size. {{1, 4}, {4, 1}} fills the whole
        // bottom row.
        std::vector<std::pair<engine::Vector2, GSize>> siblings;
        Anchor expected;
    };
    // A 4 x 4 parent; rows count downwards.
    const Case cases[] = {
        {"top-left in an empty parent", {1, 1}, {2, 2}, {}, Anchor::LowerRight},
        {"filling the parent", {1, 1}, {4, 4}, {}, Anchor::UpperLeft},
        {"at the right edge, free below and left, no row above", {3, 1}, {2, 2}, {}, Anchor::LowerLeft},
        {"at the right edge, free below, left and above", {3, 2}, {2, 2}, {}, Anchor::UpperLeft},
        {"right free, below taken, above free", {1, 2}, {2, 2}, {{{1, 4}, {4, 1}}}, Anchor::UpperRight},
        {"right free, below and above taken", {1, 2}, {2, 2}, {{{1, 4}, {4, 1}}, {{1, 1}, {4, 1}}}, Anchor::LowerRight},
        {"in the lower-right corner, everything else taken", {3, 3}, {2, 2}, {{{1, 1}, {4, 2}}, {{1, 3}, {2, 2}}}, Anchor::UpperLeft},
    };
    // No screen is passed, because the corner is chosen from cell positions alone.
    GridHelper grid{nullptr, PVA::GUI::GridSettings{1, {2, 2}, {24, 24}, {4, 4}, {2, 2}}};
    for (const Case& c : cases) {
        // A new parent per case keeps the siblings of one case from occupying cells in the next.
        auto parent = WidgetTest::NewTyped("parent", ControlType::Panel);
        parent->ResizeInner({4, 4});
        const auto control = Child(parent, "control", c.pos, c.size);
        int sibling = 0;
        for (const auto& [pos, size] : c.siblings) {
            Child(parent, "sibling" + std::to_string(++sibling), pos, size);
        }
        EXPECT_EQ(ControlResizer::GetResizeCircleParent(grid, control), c.expected) << c.what;
    }
    // Without a parent there is no grid to grow in, so no corner is chosen.
    EXPECT_EQ(ControlResizer::GetResizeCircleParent(grid, WidgetTest::NewTyped("alone", ControlType::Button)), Anchor::None);
}

// The size text is grey against what is drawn under it, the badge's own backing: the layout's
// colours of the control and its parents do not change it.
TEST(OuterSizeLabel, TheLabelIsGreyAgainstTheBackingUnderIt)
{
    // The grey is 1 minus the mean of the three channels: {0.9, 0.6, 0.6} has the mean 0.7 and
    // gives 0.3. Results near the middle are pushed outwards for contrast: a mean of 0.55 would
    // give 0.45 and becomes just under 0.4, while 0.45 would give 0.55 and becomes 0.6. The exact
    // middle, 0.5, goes to the darker side.
    struct Case {
        engine::Color background;
        float grey;
    };
    const Case cases[] = {
        {{0.5F, 0.5F, 0.5F, 1}, std::nextafter(0.4F, 0.0F)},
        {{0.55F, 0.55F, 0.55F, 1}, std::nextafter(0.4F, 0.0F)},
        {{0.45F, 0.45F, 0.45F, 1}, 0.6F},
        {{0, 0, 0, 1}, 1},
        {{1, 1, 1, 1}, 0},
        {{0.9F, 0.6F, 0.6F, 1}, 0.3F},
    };
    // This value is the yardstick for the second half of the loop, where facades without a view
    // must give the same answer whatever their parent's colour.
    const ControlFacade bare(WidgetTest::NewTyped("bare", ControlType::Button));
    const engine::Color viewless = bare.GetOuterSizeTextColor();
    EXPECT_FLOAT_EQ(viewless.r, 0) << "without a view, no backing: read as white";
    for (const Case& c : cases) {
        const engine::Color label = ControlFacade::OuterSizeTextColorOn(c.background);
        EXPECT_FLOAT_EQ(label.r, c.grey) << c.background.r;
        EXPECT_FLOAT_EQ(label.g, label.r);
        EXPECT_FLOAT_EQ(label.a, 1);

        auto parent = WidgetTest::NewTyped("parent", ControlType::Panel);
        // The parent carries the case's colour in its model. Were it taken into account, black
        // would turn the label white, 1 instead of 0.
        WidgetTest::AddAttribute(parent, PropertyType::Background, AttributeType::Color, c.background);
        auto control = WidgetTest::NewTyped("control", ControlType::Button);
        ModelTest::Attach(parent, control);
        const ControlFacade facade(control);
        EXPECT_FLOAT_EQ(facade.GetOuterSizeTextColor().r, viewless.r) << "the parent's colour " << c.background.r << " is not under the badge";
    }
}

// Selecting is refused by control type: the radio button keeps its flag unset and raises no event,
// so listeners do not have to filter it out.
TEST(FacadeSelection, ARadioButtonRefusesAndOthersAnnounceTheirSelection)
{
    // Raw pointers are enough here, as they serve for comparison and both facades live until the
    // end of the test.
    std::vector<std::pair<const ControlFacade*, bool>> announced;
    // The token is kept in a variable so that the subscription lasts through the calls below.
    const auto listening = PVA::Core::Signals::ControlSelectedEvent::SubscribeToken(
        [&announced](const auto& data) { announced.emplace_back(data.Facade.get(), data.Selected); });
    const auto radio = std::make_shared<ControlFacade>(WidgetTest::NewTyped("radio", ControlType::Radiobutton));
    radio->Select();
    EXPECT_FALSE(radio->IsSelected);
    EXPECT_TRUE(announced.empty());

    const auto button = std::make_shared<ControlFacade>(WidgetTest::NewTyped("button", ControlType::Button));
    button->Select();
    EXPECT_TRUE(button->IsSelected);
    button->Deselect();
    EXPECT_FALSE(button->IsSelected);
    // One entry per change and in order: the selection with true, then the deselection with false.
    EXPECT_EQ(announced, (std::vector<std::pair<const ControlFacade*, bool>>{{button.get(), true}, {button.get(), false}}));
}

// Only the drag start matters to the grid background.
class DragRecorder final : public PVA::GUI::IControlEditorInput {
public:
    // The remaining methods are empty or answer as an idle, connected editor on its default grid,
    // with nothing selected and no drop target.
    void Register(const FacadePtr&) override {}
    FacadePtr SelectedControl() const override { return nullptr; }
    void SelectControl(const FacadePtr&) override {}
    bool HasDropTargetControl() const override { return false; }
    void DeselectDropTargetControl() override {}
    void OnEditorTap(const ControlPtr&, const ControlPtr&, bool) override {}
    bool TryExitSelectControls() override { return false; }
    bool IsEditorDisconnected() const override { return false; }
    bool IsGridDefault() const override { return true; }
    bool IsGridDragging() const override { return false; }
    // Stores the control, so a test can check both how many drags began and which control they
    // move.
    void StartDragging(const ControlPtr& control) override { dragged.push_back(control); }
    void StartResizeControl(const ControlPtr&, Anchor) override {}
    std::vector<ControlPtr> dragged;
};

// The main panel differs from other controls in two ways: a drag on it does not start moving it,
// and its click flag survives the release of the pointer.
TEST_F(BorderTest, AGridBackgroundNamesItsTypeAndADragOnItMovesItsControl)
{
    struct Case {
        ControlType type;
        const char* title;
        bool drags;
        bool clickAfterUp;
    };
    const Case cases[] = {
        {ControlType::Button, "Button", true, false},
        {ControlType::MainPanel, "MainPanel", false, true},
    };
    for (const Case& c : cases) {
        engine::SceneObject& background = scene.CreateObject("Background");
        auto& ownCanvas = background.AddComponent<engine::Canvas>();
        // Gives the background a sorting order of its own, so that the title's order can be
        // compared with it: 12 against 3.
        ownCanvas.SetSortingOrder(3);
        auto& trigger = background.AddComponent<engine::EventTrigger>();
        engine::SceneObject& titleObject = scene.CreateObject("Title", &background);
        auto& title = titleObject.AddComponent<engine::Text>();
        auto& titleCanvas = titleObject.AddComponent<engine::Canvas>();
        auto& facade = background.AddComponent<PVA::GUI::GridBackgroundFacade>();
        // The component's parts are wired by hand before Construct supplies the model and the
        // editor. Start runs last, and after it the title is set and trigger events take effect.
        facade.Title = &title;
        facade.EventTrigger = &trigger;
        // A fresh recorder per case, so the drag count starts from 0.
        DragRecorder editor;
        const auto model = WidgetTest::NewTyped("m", c.type);
        facade.Construct(model, &editor);
        facade.Start();
        EXPECT_EQ(title.GetText(), c.title);
        EXPECT_EQ(titleCanvas.SortingOrder(), 12) << "drawn above its own canvas";

        engine::PointerEventData event;
        trigger.OnPointerDown(event);
        EXPECT_TRUE(facade.TriggerClick());
        trigger.OnPointerUp(event);
        EXPECT_EQ(facade.TriggerClick(), c.clickAfterUp) << c.title;
        // The second press is not released before the drag begins. Starting a drag withdraws the
        // click for both types, even for the main panel, where no drag is reported to the editor.
        trigger.OnPointerDown(event);
        trigger.OnBeginDrag(event);
        EXPECT_FALSE(facade.TriggerClick());
        EXPECT_EQ(editor.dragged.size(), c.drags ? 1U : 0U) << c.title;
        if (c.drags) {
            EXPECT_EQ(editor.dragged.front(), model);
        }
    }
}

} // namespace
} // namespace EditorSelectionTest
