// The view layer's controllers and services as the app composes them, on a manual clock.
#include "app/installers/ComposedAppTest.h"
#include "presentation/grid/GuiScreenHelper.h"
#include "presentation/grid/ScreenHelper.h"
#include "editor/controllers/EditorAccessController.h"
#include "engine/container/Container.h"
#include "engine/log/PlatformLog.h"
#include "engine/loop/Application.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveFileStore.h"
#include "foundation/assets/StreamingAssets.h"
#include "app/editing/WidgetNameService.h"
#include "app/installers/AppInstaller.h"
#include "app/installers/ViewLayerRoot.h"
#include "app/power/IRenderingOptimization.h"
#include "foundation/view/ILayoutRenderingService.h"
#include "foundation/view/ILayoutWidgetCacheService.h"
#include "foundation/view/IWidgetCreator.h"
#include "app/view/LayoutLoader.h"
#include "app/view/PVAController.h"
#include "app/view/WidgetChooser.h"
#include "model/ModelTestKit.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/ControlView.h"
#include "presentation/rendering/LayoutRenderingService.h"
#include "presentation/rendering/LayoutWidgetCacheService.h"
#include "presentation/rendering/EditorView.h"
#include "presentation/rendering/PVAView.h"
#include "shell/GUIView.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ViewLayerCompositionTest {
namespace {

using namespace std::chrono_literals;
using PVA::Core::Controllers::PVAController;
using PVA::Installers::ViewLayerRoot;

// The least a control needs to be found by a raycast here: not disposed, and with a view that is
// visible.
class ViewOnlyFacade final : public PVA::GUI::ControlFacade {
public:
    bool IsDisposed() const override { return false; }
    bool HasView() const override { return true; }
    bool IsViewVisible() const override { return true; }
};

class ViewLayerCompositionTest : public pva_test::ComposedAppTest {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        // Set before Compose. It replaces the cleaning with a counter, so a test can tell when and
        // how often the cache would be cleared.
        application_.SetAssetCacheCleaner([this] { ++cacheClears_; });
        Compose();
    }

    int cacheClears_ = 0;
};

TEST_F(ViewLayerCompositionTest, TheViewLayerControllersAndServicesAreSharedSingles)
{
    auto& c = *container_;
    EXPECT_NE(PVAController::Instance(), nullptr) << "built at start for the widget-name service";
    EXPECT_EQ(&c.Resolve<PVAController>(), PVAController::Instance());
    EXPECT_EQ(&c.Resolve<PVA::Core::Controllers::IWidgetCreator>(), PVAController::Instance());
    // The interface and the class must lead to one object; two registrations with an instance each
    // would give different addresses.
    EXPECT_EQ(&c.Resolve<PVA::GUI::ILayoutRenderingService>(), &c.Resolve<PVA::GUI::LayoutRenderingService>());
    EXPECT_EQ(&c.Resolve<PVA::GUI::ILayoutWidgetCacheService>(), &c.Resolve<PVA::GUI::LayoutWidgetCacheService>());
    EXPECT_EQ(&c.Resolve<PVA::Core::Controllers::WidgetChooser>(), &c.Resolve<PVA::Core::Controllers::WidgetChooser>());
    EXPECT_EQ(&c.Resolve<PVA::Core::Controllers::LayoutLoader>(), &c.Resolve<PVA::Core::Controllers::LayoutLoader>());
    EXPECT_NE(c.TryResolve<PVA::Core::Services::WidgetNameService>(), nullptr);
    EXPECT_NE(PVA::Core::Controllers::EditorAccessController::Instance(), nullptr);
    EXPECT_EQ(PVAController::Instance()->GetActiveLayoutModel(), nullptr) << "nothing rendered yet";
}

// The kit's drag handlers see the screen as the view layer does: origin at the centre, y up.
TEST_F(ViewLayerCompositionTest, TheKitsScreenHelperIsTheViewLayersScreen)
{
    const auto& screen = container_->Resolve<PVA::GUI::ScreenHelper>();
    const auto& gui = container_->Resolve<PVA::GUI::IGuiScreenHelper>();
    EXPECT_EQ(&gui, &container_->Resolve<PVA::GUI::IGuiScreenHelper>()) << "one for the app";
    // The two helpers use different types for the same pair: width and height here, x and y in the
    // kit's.
    const auto aspect = screen.ScreenToGuiAspect();
    EXPECT_FLOAT_EQ(gui.ScreenToGuiAspect().x, aspect.width);
    EXPECT_FLOAT_EQ(gui.ScreenToGuiAspect().y, aspect.height);
    // The corner (0, 0) shows a difference in origin, and the second point one in scale or in the
    // direction of y.
    for (const engine::Vector2 at : {engine::Vector2{0, 0}, engine::Vector2{100, 250}}) {
        EXPECT_FLOAT_EQ(gui.ScreenPosToGui(at).x, screen.ScreenPosToGui(at).x);
        EXPECT_FLOAT_EQ(gui.ScreenPosToGui(at).y, screen.ScreenPosToGui(at).y);
    }
}

TEST_F(ViewLayerCompositionTest, TheViewAndEditorLayersSitUnderCanvasContextBehindTheGuiLayer)
{
    auto& pvaView = container_->Resolve<PVA::GUI::PVAView>().Owner();
    auto& editorView = container_->Resolve<PVA::GUI::EditorView>().Owner();
    auto& guiView = container_->Resolve<PVA::GUI::GUIView>().Owner();
    auto& group = ViewLayerRoot::GetCanvasContext(scene_);
    EXPECT_EQ(pvaView.Parent(), &group);
    EXPECT_EQ(editorView.Parent(), &group);
    EXPECT_EQ(guiView.Parent(), &group);
    // Sibling indexes can only be compared under one parent, which the checks above establish.
    EXPECT_LT(pvaView.SiblingIndex(), editorView.SiblingIndex()) << "the view layer drawn first";
    EXPECT_LT(editorView.SiblingIndex(), guiView.SiblingIndex()) << "the editor's layer under the GUI";
    EXPECT_EQ(container_->Resolve<PVA::GUI::ScreenHelper>().EditorView(), &editorView) << "the layer the editor zooms";
    EXPECT_NE(container_->Resolve<PVA::GUI::PVAView>().GuiReycaster(), nullptr);

    TearDownApp();
    // Looked up by name, because the references taken above may no longer be used once the app is
    // torn down.
    EXPECT_EQ(scene_.FindObject(PVA::GUI::PVAView::TemplateName), nullptr) << "the container took its view with it";
}

TEST_F(ViewLayerCompositionTest, TheComposedControllerRaycastsItsViewAndClearsTheCacheOnItsClock)
{
    // The layer is under the GUI layer, which would catch the hit first: look at the view layer only.
    auto& layer = container_->Resolve<PVA::GUI::PVAView>().Owner();
    // Kept in a local so that it lives through the raycast and can be compared with the hit.
    auto facade = std::make_shared<ViewOnlyFacade>();
    // The tree is control, content, graphic. Only the innermost object has an image to hit, and
    // the ControlView sits two levels above it, so the controller has to get from the hit object
    // up to its control.
    auto& control = scene_.CreateObject("control", &layer);
    control.Transform().StretchToFill();
    control.AddComponent<PVA::GUI::ControlView>().SetFacadeReference(facade);
    auto& content = scene_.CreateObject("content", &control);
    content.Transform().StretchToFill();
    auto& graphic = scene_.CreateObject("graphic", &content);
    graphic.Transform().StretchToFill();
    graphic.AddComponent<engine::Image>();
    // A frame passes before the raycast, so that the new objects are laid out at their stretched
    // size.
    Frame();
    const auto hits = PVAController::Instance()->GetControlsUnderScreenPos(540, 960);
    // One graphic must give one control. The assertion also guards the access to hits[0].
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], facade);

    PVAController::Instance()->Activate();
    // 99 frames of 100 ms make 9.9 seconds since Activate, with no clearing yet. The 200 ms frame
    // below brings it to 10.1, so the clearing falls due between the two and happens once.
    for (int i = 0; i < 99; ++i) {
        Frame(100ms);
    }
    EXPECT_EQ(cacheClears_, 0);
    Frame(200ms);
    EXPECT_EQ(cacheClears_, 1);
}

TEST(ViewLayerRootTest, FindsTheGroupOrCreatesItUnderTheDrawingRoot)
{
    // The clock and scheduler serve all three scenes. Each block ends its scene before the next
    // begins, so a group made in one can't be found in another.
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};

    {
        engine::Scene scene{scheduler};
        auto& group = ViewLayerRoot::GetCanvasContext(scene);
        EXPECT_EQ(group.Name(), "CanvasContext");
        EXPECT_EQ(group.Parent(), nullptr);
        EXPECT_NE(group.GetComponent<engine::Canvas>(), nullptr) << "a root of its own draws what it holds";
        EXPECT_EQ(&ViewLayerRoot::GetCanvasContext(scene), &group) << "found again, not made twice";
        EXPECT_EQ(scene.RootCount(), 1);
    }
    {
        engine::Scene scene{scheduler};
        // A root without a canvas, made first: the group must pass it over and go under the root
        // that draws.
        scene.CreateObject("Plain");
        auto& gui = scene.CreateObject("GUI");
        gui.AddComponent<engine::Canvas>();
        auto& group = ViewLayerRoot::GetCanvasContext(scene);
        EXPECT_EQ(group.Parent(), &gui);
        EXPECT_EQ(group.GetComponent<engine::Canvas>(), nullptr) << "the drawing root's canvas draws it";
    }
    {
        engine::Scene scene{scheduler};
        auto& holder = scene.CreateObject("Holder");
        // Two levels down and with no canvas above it: an existing group is found by name at any
        // such depth and used where it is, instead of a new one being made.
        auto& existing = scene.CreateObject("CanvasContext", &scene.CreateObject("Deep", &holder));
        EXPECT_EQ(&ViewLayerRoot::GetCanvasContext(scene), &existing);
    }
}

} // namespace
} // namespace ViewLayerCompositionTest
