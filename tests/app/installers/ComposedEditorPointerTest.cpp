// Pointer scripts in the composed editor: a real finger selects, drags, drops and resizes a drawn
// control, and the selection frame and the grid overlay are drawn.
#include "app/installers/ComposedLayoutPointerFixture.h"
#include "editor/commands/EditorUndoRedoStackService.h"
#include "editor/states/EditorStateController.h"
#include "editor/states/GridState.h"
#include "editor/states/GridStateController.h"
#include "engine/device/FakeDevice.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/ExecuteEvents.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/Image.h"
#include "engine/scene/Material.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/app/AppModeStateController.h"
#include "model/layouts/LayoutFixtureBuilder.h"
#include "model/widgets/WidgetTestKit.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "model/events/ControlEvents.h"
#include "network/events/NetworkEvents.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/ControlView.h"
#include "presentation/grid/GridHelper.h"
#include "presentation/views/GridView.h"
#include "presentation/rendering/LayoutRenderingService.h"
#include "foundation/android/AndroidMetrics.h"
#include "presentation/grid/SelectedControlBorderProvider.h"
#include "presentation/grid/SelectedControlBorderView.h"
#include "toolkit/gui/scalers/SelectionCircleView.h"

#include "support/PhonePicture.h"

#ifdef PVA_WITH_QT
#include "engine/scene/SceneJson.h"
#include "presentation/facades/GridFacade.h"
#include "toolkit/theme/ControlSelectionUiSettings.h"

#include <QColor>
#include <fstream>
#include "support/PixelContrast.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace ComposedEditorPointerTest {
namespace {

using namespace PVA::Core::Models;
using PVA::GUI::ControlFacade;
using PVA::GUI::SelectedControlBorderView;

class ComposedEditorPointerTest : public pva_test::ComposedLayoutPointerFixture {
protected:
    void SetUp() override { SetUpLayout(true); }
};

engine::Vector2 At(const std::shared_ptr<ControlModel>& control) { return control->Position().Value(); }

// A tap selects the control: its facade is marked, the frame is lent to its view with every
// circle shown (the lock is wide but low) and the resize handle in the corner it can grow to.
TEST_F(ComposedEditorPointerTest, ATapSelectsTheControlAndDrawsItsFrameAndHandles)
{
    const auto lock = Control("h-lock");
    const auto facade = ControlFacade::Of(*lock);
    ASSERT_NE(facade, nullptr);
    Tap(Centre("Checkbox_h-lock"));
    EXPECT_TRUE(facade->IsSelected);
    const PVA::GUI::SelectedControlBorderView* border = facade->GetControlView()->SelectedBorderView.Get();
    ASSERT_NE(border, nullptr) << "the selected control carries the frame";
    EXPECT_TRUE(border->Owner().ActiveInHierarchy());
    for (const auto& circle : border->Circles) {
        EXPECT_TRUE(circle->Owner().ActiveInHierarchy()) << "a cell is larger than three touch areas";
    }
    EXPECT_EQ(border->ResizeAnchor(), PVA::GUI::GridHelper::GridPositionAnchor::LowerRight) << "the rows below are free";
    EXPECT_TRUE(border->ResizeCircle->Owner().ActiveInHierarchy());

    Tap(Centre("Checkbox_h-lock"));
    EXPECT_FALSE(facade->IsSelected) << "a second tap deselects";
    EXPECT_EQ(facade->GetControlView()->SelectedBorderView.Get(), nullptr) << "the frame went back to its pool";
}

// After the selecting tap a finger drags the control by itself: it snaps to the next row, the
// move is one undoable command, and undo puts it back.
TEST_F(ComposedEditorPointerTest, AFingerDragsTheSelectedControlOneRowAndUndoPutsItBack)
{
    const auto lock = Control("h-lock");
    auto& undo = container_->Resolve<PVA::Core::Services::EditorUndoRedoStackService>();
    Tap(Centre("Checkbox_h-lock"));
    const engine::Vector2 before = Centre("Checkbox_h-lock");
    Drag(before, {0, -Cell() * 1.2F});
    EXPECT_EQ(At(lock), (engine::Vector2{1, 9}));
    EXPECT_NEAR(Centre("Checkbox_h-lock").y, before.y - Cell(), 1.0F) << "the view snaps to the next row, not to the finger";
    EXPECT_NEAR(Centre("Checkbox_h-lock").x, before.x, 1.0F);
    ASSERT_TRUE(undo.CanUndo());
    undo.Undo();
    EXPECT_EQ(At(lock), (engine::Vector2{1, 8}));
    EXPECT_FALSE(undo.CanUndo()) << "one command for the whole drag";
}

// A finger drags the lock one cell right, onto the radio button beside it, and lets go: with no
// free place on the way it snaps back, and Undo has nothing to undo.
TEST_F(ComposedEditorPointerTest, AControlDroppedWhereItCannotGoSnapsBackAndLeavesNothingToUndo)
{
    const auto lock = Control("h-lock");
    auto& undo = container_->Resolve<PVA::Core::Services::EditorUndoRedoStackService>();
    Tap(Centre("Checkbox_h-lock"));
    const engine::Vector2 before = Centre("Checkbox_h-lock");
    Drag(before, {Cell() * 1.2F, 0});
    EXPECT_EQ(At(lock), (engine::Vector2{1, 8}));
    EXPECT_NEAR(Centre("Checkbox_h-lock").x, before.x, 1.0F) << "the view is back where it was";
    EXPECT_FALSE(undo.CanUndo()) << "a drop that changed nothing is no step";
}

// A finger drags the selected control onto the scenes panel: it becomes the panel's child in a
// free cell near the finger, as one undoable command; undo puts it back into the main panel.
TEST_F(ComposedEditorPointerTest, AControlDroppedOnAPanelBecomesItsChildAndUndoPutsItBack)
{
    const auto lock = Control("h-lock");
    const auto scenes = Control("h-scenes");
    auto& undo = container_->Resolve<PVA::Core::Services::EditorUndoRedoStackService>();
    Tap(Centre("Checkbox_h-lock"));
    // From the lock's middle cell (2, 8) to the main cell (5, 6): the panel's free cell (5, 3).
    Drag(Centre("Checkbox_h-lock"), {3 * Cell(), 2 * Cell()});
    ASSERT_EQ(lock->ParentControl(), scenes);
    EXPECT_EQ(At(lock).x, 4) << "the free columns 4 to 6";
    EXPECT_GE(At(lock).y, 2) << "below the switch";
    for (const auto& other : scenes->Children()) {
        if (other != lock && other->IsVisible().Value()) {
            EXPECT_FALSE(lock->IsGridIntersect(other->GetBounds())) << other->Uid();
        }
    }
    ASSERT_TRUE(undo.CanUndo());
    undo.Undo();
    EXPECT_EQ(lock->ParentControl(), Control("h-main"));
    EXPECT_EQ(At(lock), (engine::Vector2{1, 8}));
    EXPECT_FALSE(undo.CanUndo()) << "one command for the drop";
}

// A press on the corner handle and a drag of one cell grow the control by one row.
TEST_F(ComposedEditorPointerTest, TheCornerHandleResizesTheSelectedControl)
{
    const auto lock = Control("h-lock");
    Tap(Centre("Checkbox_h-lock"));
    const auto* border = ControlFacade::Of(*lock)->GetControlView()->SelectedBorderView.Get();
    ASSERT_NE(border, nullptr);
    Drag(Centre(border->ResizeCircle->Owner()), {0, -Cell() * 1.2F});
    EXPECT_EQ(lock->OuterSize().Value(), (GSize{3, 2}));
    EXPECT_EQ(At(lock), (engine::Vector2{1, 8})) << "the upper edge stays";
}

// In a locked panel the control does not move and the user is told why.
TEST_F(ComposedEditorPointerTest, AControlInALockedPanelStaysAndShowsTheLockToast)
{
    const auto night = Control("h-night");
    WidgetTest::AddAttribute(Control("h-scenes"), PropertyType::General, AttributeType::Locked, true);
    std::vector<std::string> toasts;
    const auto listening = PVA::Core::Signals::CreateToastEvent::SubscribeToken([&toasts](const auto& data) { toasts.push_back(data.Message); });
    Tap(Centre("Switch_h-night"));
    Tap(Centre("Switch_h-night"));
    ASSERT_TRUE(ControlFacade::Of(*night)->IsSelected) << "the locked panel first, then the control";
    Drag(Centre("Switch_h-night"), {0, -Cell() * 1.2F});
    EXPECT_EQ(At(night), (engine::Vector2{4, 1}));
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Panel locked. Unlock panel to move controls."), toasts.end());
}

// The bars' and menus' app commands in the running editor: the parent of the tapped control is
// selected, then its children are offered for selection.
TEST_F(ComposedEditorPointerTest, AppCommandsMoveTheSelectionToTheParentAndItsChildren)
{
    using PVA::Core::States::EditorState;
    using PVA::Core::States::EditorStateType;
    const auto command = [](const std::string& name, const std::string& value) {
        PVA::Core::Signals::ActionCommandEvent::Invoke(
            PVA::Core::Signals::ActionCommandEventSignalData(PVA::Network::ActionCommandParser::ActionCommand(name, value), nullptr, ""));
    };
    const auto& editor = container_->Resolve<PVA::Core::Controllers::EditorStateController>();
    const auto subject = [&editor] { return EditorState::ArgAs<ControlModel>(editor.CurrentState()->Args()); };
    const auto night = Control("h-night");
    const auto scenes = Control("h-scenes");
    Tap(Centre("Switch_h-night"));
    ASSERT_TRUE(ControlFacade::Of(*night)->IsSelected);

    command("select_parent", "");
    Frame();
    EXPECT_EQ(editor.CurrentState()->StateType(), EditorStateType::ControlProperties);
    EXPECT_EQ(subject(), scenes);
    EXPECT_TRUE(ControlFacade::Of(*scenes)->IsSelected);
    EXPECT_FALSE(ControlFacade::Of(*night)->IsSelected);

    command("select_children", "");
    Frame();
    EXPECT_EQ(editor.CurrentState()->StateType(), EditorStateType::SelectChildren);
    EXPECT_EQ(subject(), scenes);
}

// The editor on a phone's screen.
class PhoneEditorPointerTest : public ComposedEditorPointerTest {
protected:
    void SetUp() override
    {
        // Connected first, as a user is: the editor's own bar (the widget's name, undo, redo),
        // not the connection screen's.
        SetUpLayout(true, true);
        // The labels of every control, the lower ones too.
        PutPresetsPanelAway();
    }
    // Made before the app is composed: its labels are measured at the phone's size, with the fonts drawn.
    pva_test::PhonePicture picture_{scene_};
};

#ifdef PVA_WITH_QT
// The pictures of the editor: the panel's cell grid drawn by the overlay, then a selected
// control with its frame, circles and resize handle.
TEST_F(PhoneEditorPointerTest, TheGridOverlayAndTheSelectionFrameAreDrawn)
{
    const auto* grid = ControlFacade::Of(*Control("h-scenes"))->GetControlView()->GetGridView();
    ASSERT_NE(grid, nullptr);
    const auto& material = grid->Cell()->GetMaterial();
    ASSERT_NE(material, nullptr) << "a panel in the editor draws its cells";
    EXPECT_EQ(material->shader, PVA::GUI::GridFacade::ShaderName);
    EXPECT_FLOAT_EQ(material->GetColor("_Color").b, Control("h-scenes")->InnerSize().Value().width);
    // The size labels of the first draw are gone after their two seconds.
    Frame(std::chrono::milliseconds(2100));
    picture_.Save("", "editor-grid-overlay");
    // Across the panel's free cells (its columns 4 to 6, lowest row) the grid's lines cross.
    const auto panel = scene_.FindObject("Panel_h-scenes")->Transform().GetWorldCorners();
    const float column = (panel[2].x - panel[0].x) / Control("h-scenes")->InnerSize().Value().width;
    const float y = panel[0].y + (panel[2].y - panel[0].y) / 6;
    const QColor cell = picture_.At({panel[0].x + 3.5F * column, y});
    int lines = 0;
    for (float x = panel[0].x + 3.5F * column; x < panel[0].x + 5.5F * column; x += 1) {
        lines += picture_.At({x, y}) != cell && picture_.At({x - 1, y}) == cell ? 1 : 0;
    }
    EXPECT_EQ(lines, 2) << "the lines after columns 4 and 5";

    Tap(Centre("Checkbox_h-lock"));
    Frame();
    picture_.Save("", "editor-selection");
    const auto* border = ControlFacade::Of(*Control("h-lock"))->GetControlView()->SelectedBorderView.Get();
    ASSERT_NE(border, nullptr);
    const QColor handle = picture_.At(Centre(border->ResizeCircle->Owner()));
    const auto* theme = PVA::GUI::ControlSelectionUiSettings::Instance();
    ASSERT_NE(theme, nullptr);
    const engine::Color expected = theme->GetSelectionCircleColor();
    EXPECT_NEAR(handle.redF(), expected.r, 0.02);
    EXPECT_NEAR(handle.greenF(), expected.g, 0.02);
    EXPECT_NEAR(handle.blueF(), expected.b, 0.02) << "the resize handle in the theme's selection colour";
    const auto frame = border->Owner().Transform().GetWorldCorners();
    const QColor edge = picture_.At({(frame[0].x + frame[2].x) / 2 + 40, frame[2].y - 1});
    EXPECT_NEAR(edge.blueF(), expected.b, 0.05) << "the frame's top edge";
    std::ofstream dump(std::string(PVA_SOURCE_DIR) + "/build/screenshots/editor-selection.json");
    dump << engine::SceneJson::Dump(ControlFacade::Of(*Control("h-lock"))->GetControlView()->Owner()).dump(2);
}


// The selection frame as a user sees it: on a control of the selection's own colour and on a dark
// one, its edge reads against the control it rings; a circle on the edge shared with the next
// control is drawn over that control, whole.
TEST_F(PhoneEditorPointerTest, TheSelectionFrameReadsOnAnyControlAndItsCirclesLieAboveTheNextControl)
{
    const auto* theme = PVA::GUI::ControlSelectionUiSettings::Instance();
    ASSERT_NE(theme, nullptr);
    const engine::Color accent = theme->GetSelectionCircleColor();
    const QColor selection = QColor::fromRgbF(accent.r, accent.g, accent.b);
    struct Case {
        const char* uid;
        const char* name;
        const char* next; // the control under the lower edge's centre circle, or none
    };
    Frame(std::chrono::milliseconds(2100));
    for (const Case& each : {Case{"h-lights", "Button_h-lights", "Button_h-movie"}, Case{"h-lock", "Checkbox_h-lock", nullptr}}) {
        const QImage before = picture_.Render().copy();
        Tap(Centre(each.name));
        Frame();
        picture_.Save("", std::string("editor-selection-") + each.uid);
        const auto* border = ControlFacade::Of(*Control(each.uid))->GetControlView()->SelectedBorderView.Get();
        ASSERT_NE(border, nullptr) << each.uid;
        const auto body = scene_.FindObject(each.name)->Transform().GetWorldCorners();
        const engine::Vector2 middle = (body[0] + body[2]) / 2;
        // The control's own colour, half way between its centre and its top edge, off its caption.
        const QColor own = picture_.At({middle.x + 40, (middle.y + body[2].y) / 2 + 20});
        // Just above the control's drawn top edge (where it was drawn before it was selected, the
        // frame runs by it) the frame sets it off.
        const float x = middle.x + 40;
        float edge = middle.y;
        while (edge < body[2].y + 4 && before.pixelColor(static_cast<int>(x), before.height() - 1 - static_cast<int>(edge + 1)) == own) {
            edge += 1;
        }
        const double best = pva_test::Contrast(picture_.At({x, edge + 1}), own);
        EXPECT_GE(best, 3.0) << each.uid << ": the frame's top edge against the control it rings";
        if (each.next) {
            const auto* circle = border->Circles[SelectedControlBorderView::ResizeBotCenterTrigger].Get();
            ASSERT_NE(circle, nullptr);
            const auto dot = circle->Owner().Transform().GetWorldCorners();
            const engine::Vector2 centre = (dot[0] + dot[2]) / 2;
            const auto next = scene_.FindObject(each.next)->Transform().GetWorldCorners();
            ASSERT_LT(next[2].y, centre.y + 1) << "the circle's lower half lies over " << each.next;
            ASSERT_GT(circle->Owner().ChildCount(), 0);
            const auto drawn = circle->Owner().GetChild(0).Transform().GetWorldCorners();
            const float radius = (drawn[2].y - drawn[0].y) / 2;
            // The dark ring at the foot of the circle, where the next control would cover it.
            EXPECT_GE(pva_test::Contrast(picture_.At({centre.x, centre.y - radius * 0.92F}), selection), 3.0)
                << each.uid << ": the circle's lower half is drawn over " << each.next;
        }
    }
}

// A control against the action bar (the grid's top row), against the tool bar (moved by a finger
// to the bottom row) or against the screen's side (the left column in landscape): the frame's
// lines lie on the control's four edges, every circle and the resize handle are drawn whole on the
// screen between the bars (moved in off the frame where they would be cut), and a finger on the
// handle resizes the control.
TEST_F(PhoneEditorPointerTest, TheFrameLiesOnTheControlsEdgesAndItsHandlesWholeOnScreenTakeAFinger)
{
    const auto* theme = PVA::GUI::ControlSelectionUiSettings::Instance();
    ASSERT_NE(theme, nullptr);
    const engine::Color accent = theme->GetSelectionCircleColor();
    const auto near = [&accent](const QColor& c) {
        return std::abs(c.redF() - accent.r) < 0.05 && std::abs(c.greenF() - accent.g) < 0.05 && std::abs(c.blueF() - accent.b) < 0.05;
    };
    enum class Against { ActionBar, ToolBar, LeftEdge };
    struct Case {
        bool landscape;
        const char* uid;
        const char* name;
        engine::Vector2 moved; // in cells, the control dragged there first
        Against against;
        const char* picture;
        engine::Vector2 drag; // in cells, the handle pulled
        GSize size;           // the size after the pull
        engine::Vector2 at;   // the place after the pull
        engine::Vector2 start; // the place before the move
    };
    const Case cases[] = {
        {false, "h-title", "Label_h-title", {0, 0}, Against::ActionBar, "editor-selection-top-row", {1.2F, 0}, {5, 1}, {2, 1}, {1, 1}},
        {false, "h-lock", "Checkbox_h-lock", {0, -2.5F}, Against::ToolBar, "editor-selection-bottom-row", {1.2F, 0}, {4, 1}, {1, 10}, {1, 8}},
        {true, "h-lights", "Button_h-lights", {0, 0}, Against::LeftEdge, "editor-selection-left-edge-landscape", {1.2F, 0}, {3, 2}, {1, 2}, {1, 2}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.picture);
        if (each.landscape) {
            scene_.SetScreenSize({1920, 1080});
            Frames(3);
            PutPresetsPanelAway();
        }
        Frame(std::chrono::milliseconds(2100));
        Tap(Centre(each.name));
        if (each.moved.x != 0 || each.moved.y != 0) {
            Drag(Centre(each.name), each.moved * Cell());
            Frame(std::chrono::milliseconds(2100));
        }
        Frame();
        picture_.Save("", each.picture);
        EXPECT_EQ(Title(), "Home") << "the connected editor's bar names the widget";
        const auto control = Control(each.uid);
        const auto* border = ControlFacade::Of(*control)->GetControlView()->SelectedBorderView.Get();
        ASSERT_NE(border, nullptr);
        const auto body = scene_.FindObject(each.name)->Transform().GetWorldCorners();
        const engine::Vector2 screen{static_cast<float>(picture_.Image().width()), static_cast<float>(picture_.Image().height())};
        const float foot = scene_.FindObject("ActionBar")->Transform().GetWorldCorners()[0].y;
        const engine::SceneObject* toolBar = scene_.FindObject("ToolBar");
        const float floor = toolBar && toolBar->ActiveInHierarchy() ? toolBar->Transform().GetWorldCorners()[2].y : 0;
        switch (each.against) {
        case Against::ActionBar: ASSERT_GT(body[2].y, foot - 2 * Cell() / 3) << "the control lies against the bar"; break;
        case Against::ToolBar: ASSERT_LT(body[0].y, floor + 2 * Cell() / 3) << "the control lies against the tool bar"; break;
        case Against::LeftEdge: ASSERT_LT(body[0].x, Cell() / 2) << "the control lies against the screen's left edge"; break;
        }

        // Across each edge, a quarter of the way along it (off the circles), from outside in: the
        // frame's dark band, then its line in the selection's colour, which begins on the
        // control's edge (a neighbour of the selection's colour lies outside the band).
        const float radius = std::max(theme->GetSelectionResizeCircleSize().x, theme->GetSelectionCircleSize().x) / 2;
        ASSERT_GT((body[2].y - body[0].y) / 4, radius + 2) << "a quarter along a side lies off the circles";
        const float alongX = body[0].x + (body[2].x - body[0].x) / 4;
        const float alongY = body[0].y + (body[2].y - body[0].y) / 4;
        const engine::Color dark = PVA::GUI::SelectedControlBorderProvider::ContrastColor;
        const auto band = [&dark](const QColor& c) {
            return std::abs(c.redF() - dark.r) < 0.08 && std::abs(c.greenF() - dark.g) < 0.08 && std::abs(c.blueF() - dark.b) < 0.08;
        };
        const auto lineAfterBand = [&](engine::Vector2 from, engine::Vector2 step) -> std::optional<float> {
            bool banded = false;
            for (int i = 0; i < 28; ++i) {
                const engine::Vector2 p = from + step * static_cast<float>(i);
                if (p.x < 0 || p.y < 0 || p.x >= screen.x || p.y >= screen.y) {
                    continue;
                }
                const QColor c = picture_.At(p);
                banded = banded || band(c);
                if (banded && near(c)) {
                    return step.x != 0 ? p.x : p.y;
                }
            }
            return std::nullopt;
        };
        struct Edge {
            const char* side;
            engine::Vector2 from;
            engine::Vector2 step;
            float expected; // the first pixel inside the control on that side
        };
        const Edge edges[] = {
            {"left", {body[0].x - 12, alongY}, {1, 0}, body[0].x},
            {"right", {body[2].x + 12, alongY}, {-1, 0}, body[2].x - 1},
            {"bottom", {alongX, body[0].y - 12}, {0, 1}, body[0].y},
            {"top", {alongX, body[2].y + 12}, {0, -1}, body[2].y - 1},
        };
        for (const Edge& edge : edges) {
            const auto line = lineAfterBand(edge.from, edge.step);
            if (!line) {
                ADD_FAILURE() << "no frame line across the " << edge.side << " edge near the control's";
                continue;
            }
            EXPECT_NEAR(*line, edge.expected, 2.0F) << "the frame's " << edge.side << " line on the control's edge";
        }

        // Every shown circle and the handle: wholly on the screen between the bars, and drawn
        // there in the selection's colour on each of its four sides.
        struct Mark {
            std::string what;
            const engine::SceneObject* dot;
        };
        std::vector<Mark> marks{{"the resize handle", &border->ResizeCircle->Owner()}};
        for (int which = 0; which < SelectedControlBorderView::CircleCount; ++which) {
            const engine::SceneObject& circle = border->Circles[which]->Owner();
            if (const engine::SceneObject* dot = circle.Find("Dot"); circle.ActiveInHierarchy() && dot && dot->ActiveInHierarchy()) {
                marks.push_back({"circle " + std::to_string(which), dot});
            }
        }
        ASSERT_GE(marks.size(), 5u) << "the handle and at least the four corners";
        for (const Mark& mark : marks) {
            const auto corners = mark.dot->Transform().GetWorldCorners();
            const engine::Vector2 centre = (corners[0] + corners[2]) / 2;
            const float r = (corners[2].y - corners[0].y) / 2;
            EXPECT_TRUE(corners[0].x >= -0.5F && corners[2].x <= screen.x + 0.5F && corners[0].y >= floor - 0.5F && corners[2].y <= foot + 0.5F)
                << mark.what << " lies wholly on the screen between the bars: " << corners[0].x << "," << corners[0].y << " to " << corners[2].x << ","
                << corners[2].y;
            for (const engine::Vector2 side : {engine::Vector2{0, 1}, engine::Vector2{0, -1}, engine::Vector2{1, 0}, engine::Vector2{-1, 0}}) {
                EXPECT_TRUE(near(picture_.At(centre + side * (r * 0.6F)))) << mark.what << " is drawn towards " << side.x << "," << side.y;
            }
        }

        const auto handle = border->ResizeCircle->Owner().Transform().GetWorldCorners();
        const GSize sizeBefore = control->OuterSize().Value();
        Drag((handle[0] + handle[2]) / 2, each.drag * Cell());
        EXPECT_EQ(control->OuterSize().Value(), each.size) << "the handle's edge moved one cell";
        EXPECT_EQ(At(control), each.at);
        // The bar's undo, tapped once for the pull and once for the move, puts the control back
        // (a pull of a left or upper handle moved it too), so the next picture shows the layout
        // as it was.
        for (int step = 0; step < (each.moved.x != 0 || each.moved.y != 0 ? 2 : 1); ++step) {
            const auto* undo = BarPart(PVA::GUI::ActionBarComponentType::UndoIcon);
            ASSERT_NE(undo, nullptr) << "the editor's bar shows undo";
            Tap(Centre(undo->Owner()));
        }
        EXPECT_EQ(control->OuterSize().Value(), sizeBefore) << "undone by taps";
        EXPECT_EQ(At(control), each.start) << "undone by taps";
    }
}

// The size labels of the editor's first draw and of a resize: each is a small badge inside its
// control that leaves the control in sight, off the caption's lines, its text reading against its
// own backing.
TEST_F(PhoneEditorPointerTest, SizeLabelsStayOffTheCaptionsOnABackingThatReads)
{
    const auto check = [&](const std::string& uid) {
        const auto* view = ControlFacade::Of(*Control(uid))->GetControlView();
        const engine::Text* label = view->OuterText.Get();
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->Owner().ActiveInHierarchy()) << uid << ": the size label is up";
        const auto box = label->Owner().Transform().GetWorldCorners();
        const auto body = view->Owner().Transform().GetWorldCorners();
        EXPECT_TRUE(box[0].x >= body[0].x - 1 && box[2].x <= body[2].x + 1 && box[0].y >= body[0].y - 1 && box[2].y <= body[2].y + 1)
            << uid << ": inside the control, where no other control covers it";
        const float width = box[2].x - box[0].x;
        const float bodyWidth = body[2].x - body[0].x;
        // A badge grown to the bound meets it within the rounding of its scale.
        EXPECT_LE(width * (box[2].y - box[0].y), 0.1F * bodyWidth * (body[2].y - body[0].y) * 1.0001F) << uid << ": it hides little of the control";
        EXPECT_LE(width, bodyWidth / 2) << uid << ": the control shows on both sides of it";
        EXPECT_GE(width, label->PreferredWidth() * (box[2].y - box[0].y) / label->Owner().Transform().GetRect().height)
            << uid << ": wide enough for its text";
        EXPECT_GE(box[2].y - box[0].y, 12 * PVA::Core::AndroidMetrics::Density()) << uid << ": tall enough to read on the phone";
        // The caption's lines: centred in its rectangle, as tall as its text.
        int captions = 0;
        view->Owner().ForEachInHierarchy([&](engine::SceneObject& object) {
            const auto* caption = object.GetComponent<engine::Text>();
            if (!caption || caption == label || !object.ActiveInHierarchy() || caption->GetText().empty()) {
                return;
            }
            ++captions;
            const auto corners = object.Transform().GetWorldCorners();
            const float scale = (corners[2].y - corners[0].y) / object.Transform().GetRect().height;
            const float middle = (corners[0].y + corners[2].y) / 2;
            const float half = caption->PreferredHeight() * scale / 2;
            EXPECT_TRUE(box[2].y <= middle - half || box[0].y >= middle + half)
                << uid << ": the size label's box stays off the caption \"" << caption->GetText() << "\"";
        });
        EXPECT_GE(captions, 1) << uid;
        EXPECT_GE(pva_test::ContrastInBox(picture_.Image(), box[0].x, box[0].y, box[2].x, box[2].y), 4.5)
            << uid << ": the size text against its backing";
    };

    picture_.Save("", "editor-size-labels");
    for (const char* uid : {"h-lights", "h-music", "h-movie", "h-lock"}) {
        check(uid);
    }

    Frame(std::chrono::milliseconds(2100));
    Tap(Centre("Checkbox_h-lock"));
    const auto* border = ControlFacade::Of(*Control("h-lock"))->GetControlView()->SelectedBorderView.Get();
    ASSERT_NE(border, nullptr);
    Drag(Centre(border->ResizeCircle->Owner()), {0, -Cell() * 1.2F});
    ASSERT_EQ(Control("h-lock")->OuterSize().Value(), (GSize{3, 2}));
    Frame();
    picture_.Save("", "editor-resize-size-label");
    check("h-lock");
    EXPECT_FALSE(ControlFacade::Of(*Control("h-lights"))->GetControlView()->OuterText->Owner().ActiveInHierarchy())
        << "only the resized control shows its size";
}

// A cloneable button fills its panel with dummies; when its size changes while they are up (an
// undone resize does this), they take the new size and are laid out again, none over another.
class PhoneEditorDummiesTest : public PhoneEditorPointerTest {
protected:
    void PrepareLayout() override
    {
        for (const char* uid : {"h-night", "h-secret"}) {
            Control("h-scenes")->RemoveChild(Control(uid));
        }
        // A list scrolls: its copies are lined up in it.
        Control("h-scenes")->IsScrollable().SetValue(true);
        Control("h-movie")->ResizeOuter({2, 1});
        Control("h-movie")->SetCloneable(true);
    }
    // What of each shown copy is drawn, after the clipping of the masks above it, lies inside the
    // panel; the copies start at the panel's top row and some overflow it, clipped. The pictures
    // of the fault: a viewport twice the panel's size, its content's top row above the panel.
    void ExpectTheCopiesDrawnInsideThePanel()
    {
        const auto panelControl = Control("h-scenes");
        const auto panel = scene_.FindObject("Panel_h-scenes")->Transform().GetWorldCorners();
        const engine::Vector2 padding = PVA::GUI::GridHelper::GetGridPaddingOffset(panelControl);
        const auto& list = scene_.BuildDrawList();
        int clipped = 0;
        for (const auto& child : Shown()) {
            const engine::SceneObject& view = ControlFacade::Of(*child)->GetControlView()->Owner();
            for (const engine::GraphicEntry& entry : list.items) {
                if (!entry.drawn || !entry.graphic->Owner().IsChildOf(view)) {
                    continue;
                }
                engine::Vector2 low{1e9F, 1e9F};
                engine::Vector2 high{-1e9F, -1e9F};
                for (const engine::Vector2 corner : {entry.rect.Min(), entry.rect.Max(), engine::Vector2{entry.rect.x, entry.rect.Max().y},
                                                     engine::Vector2{entry.rect.Max().x, entry.rect.y}}) {
                    const engine::Vector2 at = entry.toScreen.Apply(corner);
                    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
                    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
                }
                const bool overflows = low.x < panel[0].x - 1 || low.y < panel[0].y - 1 || high.x > panel[2].x + 1 || high.y > panel[2].y + 1;
                if (entry.clipSet >= 0) {
                    for (const engine::ClipQuad& quad : list.clipSets[static_cast<std::size_t>(entry.clipSet)].quads) {
                        low = {std::max(low.x, std::min({quad[0].x, quad[1].x, quad[2].x, quad[3].x})),
                               std::max(low.y, std::min({quad[0].y, quad[1].y, quad[2].y, quad[3].y}))};
                        high = {std::min(high.x, std::max({quad[0].x, quad[1].x, quad[2].x, quad[3].x})),
                                std::min(high.y, std::max({quad[0].y, quad[1].y, quad[2].y, quad[3].y}))};
                    }
                }
                if (low.x >= high.x || low.y >= high.y) {
                    ++clipped;
                    continue;
                }
                clipped += overflows ? 1 : 0;
                EXPECT_TRUE(low.x >= panel[0].x - 1 && low.y >= panel[0].y - 1 && high.x <= panel[2].x + 1 && high.y <= panel[2].y + 1)
                    << child->Uid() << " " << entry.graphic->Owner().Name() << ": drawn from (" << low.x << ", " << low.y << ") to ("
                    << high.x << ", " << high.y << "), the panel from (" << panel[0].x << ", " << panel[0].y << ") to (" << panel[2].x
                    << ", " << panel[2].y << ")";
            }
        }
        EXPECT_GT(clipped, 0) << "the copies overflow the panel and are clipped: it scrolls";
        const auto top = ControlFacade::Of(*Control("h-movie"))->GetControlView()->Owner().Transform().GetWorldCorners();
        EXPECT_NEAR(top[2].y, panel[2].y - padding.y, 1.0F) << "the master in the first row, at the panel's top";
    }
    std::vector<ControlPtr> Shown() const
    {
        std::vector<ControlPtr> shown;
        for (const auto& child : Control("h-scenes")->Children()) {
            if (!child->IsDisposed() && child->IsVisible().Value()) {
                shown.push_back(child);
            }
        }
        return shown;
    }
};

TEST_F(PhoneEditorDummiesTest, TheDummiesAreLaidOutAgainAfterTheMastersSizeChanges)
{
    const auto master = Control("h-movie");
    const auto overlapping = [this] {
        const auto shown = Shown();
        int pairs = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                pairs += shown[i]->IsGridIntersect(shown[j]->GetBounds()) ? 1 : 0;
            }
        }
        return pairs;
    };

    PVA::Core::Signals::DynamicControlHighlightEvent::Invoke({master, true, false});
    Frames(4);
    picture_.Save("", "editor-dummies");
    ASSERT_GT(Shown().size(), 1u) << "the dummies are up";
    EXPECT_EQ(overlapping(), 0);
    ExpectTheCopiesDrawnInsideThePanel();

    master->ResizeOuter({3, 1});
    Frames(4);
    picture_.Save("", "editor-dummies-resized");
    for (const auto& each : Shown()) {
        EXPECT_EQ(each->OuterSize().Value(), (GSize{3, 1})) << each->Uid();
    }
    EXPECT_EQ(overlapping(), 0) << "the dummies of the new size are laid out again";
    ExpectTheCopiesDrawnInsideThePanel();
}
#endif

} // namespace
} // namespace ComposedEditorPointerTest
