// A fixture layout rendered through the composed app: the views land in the app's PVAView
// layer, in the cells the app's grid computes, and are drawn.
#include "app/installers/ComposedAppTest.h"
#include "app/installers/ComposedLayoutPointerFixture.h"
#include "app/installers/ViewLayerRoot.h"
#include "foundation/android/AndroidBridge.h"
#include "engine/device/FakeDevice.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "model/layouts/LayoutFixtureBuilder.h"
#include "presentation/views/ControlView.h"
#include "presentation/controlviews/SliderView.h"
#include "presentation/controlviews/ThumbPropertyView.h"
#include "presentation/controlviews/TrackPropertyView.h"
#include "engine/scene/Image.h"
#include "presentation/views/ControlViewTemplates.h"
#include "presentation/grid/GridHelper.h"
#include "presentation/facades/IControlFacadeFactory.h"
#include "presentation/rendering/LayoutRenderingService.h"
#include "presentation/facades/LayoutFacade.h"
#include "presentation/rendering/PVAView.h"
#include "presentation/facades/WidgetFacade.h"
#include "editor/commands/EditorUndoRedoStackService.h"
#include "editor/controllers/WidgetController.h"
#include "editor/states/GridState.h"
#include "editor/states/GridStateController.h"
#include "presentation/grid/ScreenHelper.h"
#include "support/PhoneMetrics.h"
#include "support/TabIcons.h"
#include "link/transport/LinkTestSupport.h"
#include "menus/connection/NetworkConnectionMenuController.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "shell/actionbar/ActionBarComponentView.h"
#include "shell/actionbar/ActionBarView.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/ToolBarStateController.h"
#include "shell/viewmode/LayoutPaginatorView.h"
#include "engine/scene/SvgImage.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/ActionBarUiSettings.h"
#include "foundation/android/AndroidMetrics.h"

#ifdef PVA_WITH_QT
#include "support/QtEnvironment.h"
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"

#include <QColor>
#include <QImage>
#endif

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace ComposedLayoutRenderTest {
namespace {

using namespace PVA::Core::Models;

// Follows the parent links from the object up to the root and compares addresses, not names. The
// object counts as under itself, and a null object gives false, so a failed lookup fails the
// expectation instead of crashing.
bool IsUnder(const engine::SceneObject* object, const engine::SceneObject& ancestor)
{
    for (; object; object = object->Parent()) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

// Composes the app on a fake device, runs one frame, and gives the tests three steps to use in
// order: Load builds a model, RenderAndSettle puts it on the scene, Box measures what was drawn.
// Calling Box before the render finds no object to measure.
class ComposedLayoutRenderTest : public pva_test::ComposedAppTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first; the scheduler and the device are then put in place before
        // Compose(), so that composing and the first frame already run with both.
        ComposedAppTest::SetUp();
        // As the app's host does.
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
        Compose();
        Frame();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the composed app is taken down while the device and the scheduler
        // can still be reached. The two global pointers are cleared afterwards, because device_
        // and scheduler_ belong to the fixture and the next test builds a new one.
        ComposedAppTest::TearDown();
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
    }
    // Builds the model from a JSON fixture and works out the grid cells of its controls. Nothing
    // is drawn yet, so a test can still change the model, as the phone test does with the active
    // widget, before it renders.
    std::shared_ptr<LayoutModel> Load(const std::string& fixture)
    {
        auto layout = builder_.Build(ModelTest::ReadJsonFixture(fixture));
        auto& grid = container_->Resolve<PVA::GUI::GridHelper>();
        // The cells are refreshed before the layout is handed out, so the render that follows
        // places the controls by computed cells.
        layout->ChildControls_Iterate([&grid](const std::shared_ptr<ControlModel>& control) { grid.RefreshGridCells(control); });
        return layout;
    }
    // Renders, lets three frames pass for work that is spread over frames, then forces the
    // canvases up to date. Without that last step the world corners read next could still be those
    // of an earlier arrangement.
    void RenderAndSettle(const std::shared_ptr<LayoutModel>& layout)
    {
        container_->Resolve<PVA::GUI::LayoutRenderingService>().Render(layout);
        for (int i = 0; i < 3; ++i) {
            Frame();
        }
        scene_.ForceUpdateCanvases();
    }
    // World rectangle of a named object: x0, y0, x1, y1.
    std::array<float, 4> Box(const std::string& name) const
    {
        // Corners 0 and 2 are opposite ones, lower left and upper right, with y growing upwards.
        // The object must exist, since the lookup is dereferenced at once; the grid test asserts
        // its two buttons before it measures them.
        const auto corners = scene_.FindObject(name)->Transform().GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }

    engine::FakeDevice device_;
    ModelTest::LayoutFixtureBuilder builder_;
};

TEST_F(ComposedLayoutRenderTest, TheAppBindsTheControlFacadeFactoryAndTheThemeBarHeights)
{
    EXPECT_NE(container_->TryResolve<PVA::GUI::IControlFacadeFactory>(), nullptr) << "the main panel of a new widget gets its view";
    auto& screen = container_->Resolve<PVA::GUI::ScreenHelper>();
    EXPECT_GT(screen.Settings().actionBarHeight, 0) << "from the theme";
    EXPECT_GT(screen.Settings().toolBarHeight, 0) << "from the theme";
    // The space left for a layout is the 1080 by 1920 screen less CustomOffset on both sides, and
    // less the two bars in height. With bars of 100 and 80, for example, the height would be 1740
    // less the offset.
    const GSize virtualScreen = screen.GetVirtualScreenSize();
    EXPECT_FLOAT_EQ(virtualScreen.width, 1080 - PVA::GUI::ScreenHelper::CustomOffset);
    EXPECT_FLOAT_EQ(virtualScreen.height, 1920 - PVA::GUI::ScreenHelper::CustomOffset - screen.Settings().actionBarHeight -
                                               screen.Settings().toolBarHeight);
}

TEST_F(ComposedLayoutRenderTest, ARenderedLayoutLandsInThePvaViewLayerInItsGridCells)
{
    auto layout = Load("presentation-layout.json");
    RenderAndSettle(layout);
    auto& renderer = container_->Resolve<PVA::GUI::LayoutRenderingService>();
    // Compares the shared pointers: the service must hold this very model, not an equal one.
    ASSERT_EQ(renderer.GetLayoutModel(), layout);

    const engine::SceneObject& layer = container_->Resolve<PVA::GUI::PVAView>().Owner();
    engine::SceneObject* lights = scene_.FindObject("Button_h-lights");
    engine::SceneObject* music = scene_.FindObject("Button_h-music");
    // Both lookups are asserted before Box is called, because Box does not check for a missing
    // object.
    ASSERT_NE(lights, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(IsUnder(lights, layer)) << "drawn in the app's layout layer";
    EXPECT_TRUE(lights->ActiveInHierarchy());
    EXPECT_EQ(scene_.FindObject("Button_h-secret"), nullptr) << "a hidden control gets no view";

    // Side by side, same size, three cells wide each: the grid's cell size times three.
    const auto a = Box("Button_h-lights");
    const auto b = Box("Button_h-music");
    // Indices 0 and 2 are the left and right edges, 1 and 3 the lower and upper ones. The width
    // and the lower edge must agree within half a pixel; the shared edge of the two buttons gets a
    // little more room for rounding.
    EXPECT_NEAR(a[2] - a[0], b[2] - b[0], 0.5F);
    EXPECT_NEAR(a[1], b[1], 0.5F);
    EXPECT_NEAR(b[0], a[2], 1.5F) << "music starts where lights ends";
    EXPECT_GT(a[2] - a[0], 0);
    // The cell size is derived from the drawn width, so the height is checked against the same
    // scale. A button 300 wide gives a cell of 100 and must be 200 tall, within 1.5.
    const float cell = (a[2] - a[0]) / 3;
    EXPECT_NEAR(a[3] - a[1], 2 * cell, 1.5F) << "two cells tall";
}

// The finger drags a drawn switch one row down inside its panel; a second drag onto a taken
// cell snaps back; undo walks the moves back.
TEST_F(ComposedLayoutRenderTest, ADrawnControlFollowsTheFingerCellByCellAndUndoPutsItBack)
{
    auto layout = Load("presentation-layout.json");
    RenderAndSettle(layout);
    std::shared_ptr<ControlModel> night;
    // The control is looked up by its id in the model, since the drag and the undo are judged by
    // its grid position and not by its drawn box.
    layout->ChildControls_Iterate([&night](const std::shared_ptr<ControlModel>& control) {
        if (control->Uid() == "h-night") {
            night = control;
        }
    });
    ASSERT_NE(night, nullptr);
    night->BeginEdit();
    auto& machine = container_->Resolve<PVA::Core::Controllers::GridStateController>();
    auto& undo = container_->Resolve<PVA::Core::Services::EditorUndoRedoStackService>();
    // The size is taken from the parent, as the switch moves in the cells of its panel. It has to
    // be above zero, or the drags below would be no movement at all.
    const float cell = night->ParentControl()->CellSize().Value();
    ASSERT_GT(cell, 0);
    const auto box = Box("Switch_h-night");
    // The centre of the switch, measured once before it moves. Both drags start from this point,
    // and the switch is handed to the state machine by reference rather than found under the
    // finger.
    const engine::Vector2 start{(box[0] + box[2]) / 2, (box[1] + box[3]) / 2};

    // One whole gesture: press, enter the dragging state by hand, move, let a few frames pass,
    // lift. The press gets its own frame before the state changes, so that the pointer is already
    // down when dragging begins.
    const auto drag = [&](engine::Vector2 by) {
        scene_.PointerDown(0, start);
        Frame();
        machine.SetState(PVA::Core::States::GridStateType::Dragging, night);
        scene_.PointerMove(0, start + by);
        for (int i = 0; i < 4; ++i) {
            Frame();
        }
        // Checked while the finger is still down; without it, the return to the default state
        // after the lift could also pass if dragging had ended early or had not lasted.
        EXPECT_EQ(machine.CurrentGridState()->StateType(), PVA::Core::States::GridStateType::Dragging);
        scene_.PointerUp(0, start + by);
        for (int i = 0; i < 3; ++i) {
            Frame();
        }
        EXPECT_EQ(machine.CurrentGridState()->StateType(), PVA::Core::States::GridStateType::Default) << "the lifted finger ends it";
    };
    // World y grows upwards while grid rows count downwards, so a negative y leads to a higher
    // row. A distance of 1.2 cells is clearly past one cell but well short of two: with cells of
    // 100 the finger moves 120 and the switch goes from row 1 to row 2.
    drag({0, -cell * 1.2F});
    EXPECT_EQ(night->Position().Value(), (engine::Vector2{4, 2})) << "one row down, onto the hidden control's free cell";
    // One cell to the left of (4, 2) would be (3, 2), which is occupied, so the position has to
    // stay as the first drag left it.
    drag({-cell * 1.2F, 0});
    EXPECT_EQ(night->Position().Value(), (engine::Vector2{4, 2})) << "the movie button's cells are taken: back to the last free one";

    // Two undos for two drags. Afterwards the switch is at its starting cell and the stack is
    // empty, so the gestures left no further entries behind.
    undo.Undo();
    undo.Undo();
    EXPECT_EQ(night->Position().Value(), (engine::Vector2{4, 1}));
    EXPECT_FALSE(undo.CanUndo());
}

TEST_F(ComposedLayoutRenderTest, ANewEmptyWidgetsMainPanelGetsItsViewInTheLayer)
{
    auto layout = Load("presentation-layout.json");
    RenderAndSettle(layout);
    auto& renderer = container_->Resolve<PVA::GUI::LayoutRenderingService>();
    // The layout has to be rendered first, because the new widget is created against the
    // renderer's active layout facade.
    auto facade = container_->Resolve<PVA::Core::Controllers::WidgetController>().CreateEmptyWidget(layout, renderer.ActiveLayoutFacade());
    ASSERT_NE(facade, nullptr);
    Frame();
    // The controller's result is cast to the concrete facade to reach the widget's model, and
    // through it the main panel.
    const auto widget = std::dynamic_pointer_cast<PVA::GUI::WidgetFacade>(facade);
    ASSERT_NE(widget, nullptr);
    const auto mainPanel = widget->Widget()->GetMainPanel();
    ASSERT_NE(mainPanel, nullptr);
    // The view's object name is a prefix plus the panel's id. The id belongs to the newly created
    // panel, so finding the object shows that this panel was drawn and not one from the fixture.
    const engine::SceneObject* view = scene_.FindObject("MainPanel_" + mainPanel->Uid());
    ASSERT_NE(view, nullptr) << "the control facade factory gave the main panel its view";
    EXPECT_TRUE(IsUnder(view, container_->Resolve<PVA::GUI::PVAView>().Owner()));
}

#ifdef PVA_WITH_QT
bool Near(const QColor& a, engine::Color c)
{
    const QColor b = QColor::fromRgbF(c.r, c.g, c.b);
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
}

// The app on a phone's screen, measured before it is composed.
class PhoneLayoutRenderTest : public ComposedLayoutRenderTest {
    // Held as a member because the fixture is constructed before SetUp() runs: the phone's metrics
    // are in force by the time Compose() reads them, and last until after TearDown().
    pva_test::PhoneMetrics phone_;
};

// Goes from model to pixels: renders the layout, brings the shell into view mode, waits for what
// arrives late, checks the bar's geometry and then reads colours from the drawn image. The waits
// must come before the drawing, since the image shows the scene as it is at that moment.
TEST_F(PhoneLayoutRenderTest, TheComposedAppDrawsTheLayoutInTheThemesLook)
{
    engine::qt::SceneRenderer renderer{scene_};
    engine::qt::QtTextBackend text{PVA_FONT_DIR};
    text.AttachTo(renderer);
    const auto layout = Load("presentation-layout.json");
    // As the app does with a layout from the desktop: its first widget is the shown one.
    layout->SetActiveWidget(0);
    RenderAndSettle(layout);
    // As after connecting: the connection screen goes, the bar takes the view mode's look and the
    // tool bar the widget tabs, their icons read on the loader's thread while the app's clock
    // barely moves.
    container_->Resolve<PVA::GUI::NetworkConnectionMenuController>().SetState(PVA::Network::NetworkConnectionMenuStateType::Default);
    container_->Resolve<PVA::GUI::ActionBarStateController>().ResetToDefault();
    container_->Resolve<PVA::GUI::ToolBarStateController>().ResetToDefault();
    // The failed attempts to reach a desktop, while the app's clock runs, leave the screen put away.
    const pva_test::PutAwayConnectionScreen putAway;
    // The page dots come a moment after the view mode begins, as on a phone: one for each widget.
    const auto& paginator = container_->Resolve<PVA::GUI::LayoutPaginatorView>();
    const int widgets = static_cast<int>(layout->GetVisibleWidgets().size());
    // Stops as soon as the dots match and gives up after 60 frames, so missing dots show up as a
    // failed expectation below and not as an endless loop.
    for (int i = 0; i < 60 && paginator.DotCount() != widgets; ++i) {
        Frame();
    }
    // With fewer than two widgets the dot count would say little; with none, a paginator without
    // dots would match at once.
    ASSERT_GE(widgets, 2);
    EXPECT_EQ(paginator.DotCount(), widgets) << "a page dot for each widget";
    EXPECT_TRUE(pva_test::WaitForTheTabIcons(*container_, [this] { Frame(std::chrono::microseconds(1)); })) << "the widget tabs' icons arrive";
    using Part = PVA::GUI::ActionBarComponentType;
    auto& bar = container_->Resolve<PVA::GUI::ActionBarView>();
    // A bar component may have no Svg part, so the reference is tested before its icon is asked
    // for.
    const auto loaded = [&bar](Part part) {
        const auto* svg = bar.GetComponent(part)->Svg.Get();
        return svg && svg->GetIcon() != nullptr;
    };
    // Polls for up to ten seconds, running a tiny frame before each look so that icons finished on
    // the other thread can be taken over by the app.
    EXPECT_TRUE(chaintest::WaitUntil(
        [&] {
            Frame(std::chrono::microseconds(1));
            return loaded(Part::LeftMenuIcon) && loaded(Part::RightMenuIcon);
        },
        std::chrono::seconds(10)))
        << "the view mode's icons arrive";
    // One ordinary frame and a canvas update after the icons have arrived, so that the corners
    // read below include their effect on the bar.
    Frame();
    scene_.ForceUpdateCanvases();
    const auto barPart = [&bar](Part part) {
        const auto corners = bar.GetComponent(part)->Owner().Transform().GetWorldCorners();
        return std::array<float, 4>{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    ASSERT_NE(layout->GetActiveWidget(), nullptr);
    EXPECT_EQ(bar.GetComponent(Part::Title)->Label.Get()->GetText(), layout->GetActiveWidget()->Name()) << "the bar names the shown widget";
    // The edges may touch or overlap by less than a pixel: if the title begins at 150, the menu
    // icon has to end before 151.
    EXPECT_LT(barPart(Part::LeftMenuIcon)[2], barPart(Part::Title)[0] + 1) << "the menu left of the title";
    EXPECT_LT(barPart(Part::Title)[2], barPart(Part::RightMenuIcon)[0] + 1) << "the overflow menu right of it";
    EXPECT_NEAR(barPart(Part::RightMenuIcon)[2], scene_.ScreenSize().x - PVA::GUI::ActionBarUiSettings::Instance()->GetActionBarComponentSpacing(), 1)
        << "the overflow menu at the right edge";
    renderer.Render();
    const QImage& image = renderer.Image();
    // World y counts from the bottom of the screen and image rows from the top, hence the flip: in
    // an image 1920 high, y 0 is row 1919 and y 1919 is row 0.
    const auto at = [&image](float x, float y) { return image.pixelColor(static_cast<int>(x), image.height() - 1 - static_cast<int>(y)); };

    const auto& style = container_->Resolve<PVA::GUI::ControlViewTemplates>().Style();
    const auto lights = Box("Button_h-lights");
    // Inside the border, past the rounded corners' arc.
    const float inset = style.borderWidth + 4 * PVA::Core::AndroidMetrics::Density();
    // The samples lie an eighth of the width in from the sides, 50 for a button 400 wide, near the
    // lower left and the upper right corner. Two opposite places show that the fill spans the
    // cells.
    const float corner = (lights[2] - lights[0]) / 8;
    EXPECT_TRUE(Near(at(lights[0] + corner, lights[1] + inset), style.buttonBackground)) << "the theme's button fill in its cells";
    EXPECT_TRUE(Near(at(lights[2] - corner, lights[3] - inset), style.buttonBackground));
    // Counts the pixels inside the border that are not the fill colour. This proves that something
    // is drawn on the button, without reading the text or depending on the exact shape of the
    // glyphs.
    int caption = 0;
    for (float y = lights[1] + inset; y < lights[3] - inset; y += 1) {
        for (float x = lights[0] + inset; x < lights[2] - inset; x += 1) {
            caption += Near(at(x, y), style.buttonBackground) ? 0 : 1;
        }
    }
    EXPECT_GT(caption, 100) << "the caption is drawn inside the button";

    // The volume slider at 0: its knob at the track's start and no fill past the knob, at the
    // first frames as a user first sees them.
    const auto* slider = scene_.FindObject("Slider_h-volume")->GetComponent<PVA::GUI::SliderView>();
    ASSERT_NE(slider, nullptr);
    const auto* track = slider->TrackProp.Get();
    // The checks run from left to right, so the track's background is not touched when the track
    // itself is missing.
    ASSERT_TRUE(track && track->Background.Get() && slider->ThumbProp.Get());
    const auto worldBox = [](const engine::SceneObject& object) {
        const auto corners = object.Transform().GetWorldCorners();
        return std::array<float, 4>{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    };
    const auto rail = worldBox(track->Background->Owner());
    const auto knob = worldBox(slider->ThumbProp->Owner());
    EXPECT_NEAR((knob[0] + knob[2]) / 2, rail[0], 2) << "the knob sits at the track's start";
    // Scans along the middle of the rail, keeping 2 pixels away from the knob and from the rail's
    // end, where blended edges could mislead. With a knob ending at 120 and a rail ending at 500,
    // the samples run from 122 to 497.
    const float y = (rail[1] + rail[3]) / 2;
    int filled = 0;
    for (float x = knob[2] + 2; x < rail[2] - 2; x += 1) {
        filled += Near(at(x, y), style.trackForeground) ? 1 : 0;
    }
    EXPECT_EQ(filled, 0) << "the fill shows past the knob at value 0";

    // The missing folders are created first; folders that already exist are no error.
    std::filesystem::create_directories(std::string(PVA_SOURCE_DIR) + "/build/screenshots");
    engine::qt::ScreenCapture capture(renderer);
    EXPECT_TRUE(capture.SavePng(std::string(PVA_SOURCE_DIR) + "/build/screenshots/app-layout.png"));
}
#endif

} // namespace
} // namespace ComposedLayoutRenderTest
