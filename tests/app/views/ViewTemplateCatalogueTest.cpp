// The code-built view templates: what each one puts on screen and how copies are owned.
#include "engine/scene/Canvas.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SvgImage.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "foundation/assets/SvgIconBundle.h"
#include "app/power/DimmerScreen.h"
#include "foundation/preload/PreloaderView.h"
#include "app/views/DimmerScreenTemplate.h"
#include "foundation/views/PreloaderTemplates.h"
#include "app/views/ViewTemplateCatalogue.h"
#include "shell/GUIView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace ViewTemplateCatalogueTest {
namespace {

using PVA::Core::Services::DimmerScreen;
using PVA::Core::Services::PreloaderView;
using PVA::GUI::Views::PreloaderTemplates;
using PVA::GUI::Views::ViewTemplateCatalogue;

// The size the harness is built with, so a rect of this size covers the whole screen; half of it,
// (540, 960), is the centre point used for touch checks.
constexpr engine::Vector2 Screen{1080, 1920};

// Gives the tests a scene with a root canvas and the published icon set, so templates can be
// instantiated just by name.
class ViewTemplateCatalogueTest : public ::testing::Test {
protected:
    engine::Scene& scene() { return harness_.GetScene(); }
    engine::SceneObject& Instantiate(const std::string& name)
    {
        return scene().Instantiate(ViewTemplateCatalogue::Get(name), &harness_.RootCanvas());
    }

    // Declared before icons_, so it is built first and destroyed last.
    engine::SceneHarness harness_{Screen};
    // No test reads this member. Constructing it publishes the icons from the source tree, and the
    // spinners find their picture through that.
    PVA::Core::Utils::IconsBundleProvider icons_{
        PVA::Core::Utils::SvgIconBundle::Load(std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "icons")};
};

TEST_F(ViewTemplateCatalogueTest, AnUnknownNameFailsNamingIt)
{
    // A plain try block is used because the message text is compared too, not just the exception
    // type.
    try {
        ViewTemplateCatalogue::Get("NoSuchView");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "No view template named \"NoSuchView\"");
    }
}

TEST_F(ViewTemplateCatalogueTest, AnOwnedCopyIsDestroyedWhenReleasedAndAWrongComponentLeavesNothing)
{
    // Taken before the first copy is made, so the later comparisons with it also reveal any copy
    // left behind by the steps in between.
    const int before = harness_.RootCanvas().ChildCount();
    std::shared_ptr<PreloaderView> view =
        ViewTemplateCatalogue::InstantiateOwned<PreloaderView>(scene(), PreloaderTemplates::Pvw, &harness_.RootCanvas());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Owner().Parent(), &harness_.RootCanvas());
    // Watches the object without keeping it alive, which makes it possible to ask about the copy
    // after the owning pointer has been released.
    engine::ObjectHandle copy(view->Owner());
    view.reset();
    EXPECT_FALSE(copy.Alive());

    // The Pvw template carries a PreloaderView and no DimmerScreen. The call must throw and also
    // remove the copy it had started, as the unchanged child count shows.
    EXPECT_THROW(ViewTemplateCatalogue::InstantiateOwned<DimmerScreen>(scene(), PreloaderTemplates::Pvw, &harness_.RootCanvas()),
                 std::invalid_argument);
    EXPECT_EQ(harness_.RootCanvas().ChildCount(), before);

    // A copy its parent took with it is not destroyed twice.
    engine::SceneObject& parent = scene().CreateObject("Parent", &harness_.RootCanvas());
    auto held = ViewTemplateCatalogue::InstantiateOwned<DimmerScreen>(scene(), PVA::GUI::Views::DimmerScreenTemplate::Name, &parent);
    scene().DestroyImmediate(parent);
    // The object went away with its parent on the line before, so this release must notice that
    // and do nothing more.
    held.reset();
    EXPECT_EQ(harness_.RootCanvas().ChildCount(), before);
}

// Expected look of one preloader template. The rows below fill the fields by position, so
// reordering them silently changes what each row means. The name also becomes part of the test
// name, so it must be unique and made of letters and digits.
struct PreloaderLook {
    const char* name;
    bool background;
    bool spinner;
    bool slider;
    bool coversScreen;
    bool drawsOnTop;
};

class PreloaderTemplateTest : public ViewTemplateCatalogueTest, public ::testing::WithParamInterface<PreloaderLook> {};

TEST_P(PreloaderTemplateTest, StartsHiddenAndShowsItsParts)
{
    const PreloaderLook& look = GetParam();
    engine::SceneObject& root = Instantiate(look.name);
    EXPECT_EQ(root.Name(), look.name);
    // Templates start inactive, so a new copy shows nothing until its owner activates it.
    EXPECT_FALSE(root.ActiveSelf());
    PreloaderView* view = root.GetComponent<PreloaderView>();
    ASSERT_NE(view, nullptr);
    // Comparing the two booleans checks both directions: a part that should be absent fails the
    // test just as a missing one does.
    EXPECT_EQ(view->Background != nullptr, look.background);
    EXPECT_EQ(view->Spinner != nullptr, look.spinner);
    EXPECT_EQ(view->Slider != nullptr, look.slider);
    // Templates without a spinner skip this block; the line above has already checked whether one
    // was expected.
    if (view->Spinner) {
        const auto* icon = view->Spinner->Owner().GetComponent<engine::SvgImage>();
        ASSERT_NE(icon, nullptr);
        ASSERT_TRUE(icon->GetIcon());
        EXPECT_EQ(icon->GetIcon()->name, PreloaderTemplates::SpinnerIcon);
    }
    // A slider has to be a filled image that starts at zero, so that progress grows from empty.
    if (view->Slider) {
        EXPECT_EQ(view->Slider->GetType(), engine::Image::Type::Filled);
        EXPECT_EQ(view->Slider->FillAmount(), 0.0f);
    }

    // The copy is still hidden at this point. It must be active and have gone through one frame
    // before its rect and its touch area can be measured.
    root.SetActive(true);
    harness_.Step();
    // Being on top takes three things together: a canvas of its own, overridden sorting and the
    // agreed order. The null test comes first because templates such as GuiLocal are not expected
    // to draw on top and may have no canvas.
    const engine::Canvas* canvas = root.GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas != nullptr && canvas->OverrideSorting() && canvas->SortingOrder() == PreloaderTemplates::SortingOrder,
              look.drawsOnTop);
    EXPECT_EQ(root.Transform().GetRect().Size() == Screen, look.coversScreen);
    // A screen-wide indicator takes the touches meant for what lies under it.
    const auto hits = scene().Events().RaycastAll(Screen / 2);
    // Only the front hit counts, as that is the object that would receive the touch. With no hits,
    // blocks is false and front() is not reached.
    const bool blocks = !hits.empty() && hits.front().gameObject->IsChildOf(root);
    EXPECT_EQ(blocks, look.coversScreen);
}

// Each row reads background, spinner, slider, covers screen, draws on top. Editor, for example,
// has a background and a slider but no spinner, and draws on top without covering the screen. The
// lambda names each case after its template, so a failure tells which one broke.
INSTANTIATE_TEST_SUITE_P(Kinds, PreloaderTemplateTest,
    ::testing::Values(PreloaderLook{PreloaderTemplates::GuiGlobal, true, true, false, true, true},
                      PreloaderLook{PreloaderTemplates::Pvw, true, true, false, true, true},
                      PreloaderLook{PreloaderTemplates::GuiLocal, false, true, false, false, false},
                      PreloaderLook{PreloaderTemplates::Control, false, true, false, false, false},
                      PreloaderLook{PreloaderTemplates::Editor, true, false, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewTemplateCatalogueTest, ASpinnerWithoutItsIconStillBuilds)
{
    // The newest provider is the published one.
    PVA::Core::Utils::IconsBundleProvider empty{PVA::Core::Utils::SvgIconBundle{}};
    // Control is one of the templates with a spinner, so it has to ask the empty provider for its
    // icon.
    engine::SceneObject& root = Instantiate(PreloaderTemplates::Control);
    const auto* icon = root.GetComponent<PreloaderView>()->Spinner->Owner().GetComponent<engine::SvgImage>();
    // The image component must exist even so; it just holds no icon.
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->GetIcon());
}

TEST_F(ViewTemplateCatalogueTest, TheDimmerCoversItsParentDarkensByBrightnessAndLetsTouchesThrough)
{
    engine::SceneObject& root = Instantiate(PVA::GUI::Views::DimmerScreenTemplate::Name);
    auto* dimmer = root.GetComponent<DimmerScreen>();
    ASSERT_NE(dimmer, nullptr);
    auto* image = root.GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    // Fully transparent until a brightness is set.
    EXPECT_EQ(image->GetColor().a, 0.0f);

    dimmer->SetBrightness(0.3f);
    // The alpha is one minus the brightness: 0.3 leaves 0.7 of darkness.
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.7f);
    EXPECT_EQ(image->GetColor().r, 0.0f);
    harness_.Step();
    EXPECT_EQ(root.Transform().GetRect().Size(), Screen);
    // Nothing else in this scene sits at the centre, so any hit would come from the dimmer taking
    // touches.
    EXPECT_TRUE(scene().Events().RaycastAll(Screen / 2).empty());
}

TEST_F(ViewTemplateCatalogueTest, TheGuiLayerCoversTheScreenWithACanvasOfItsOwn)
{
    engine::SceneObject& group = scene().CreateObject("Group");  // no canvas above
    engine::SceneObject& root = scene().Instantiate(ViewTemplateCatalogue::Get(PVA::GUI::GUIView::TemplateName), &group);
    // Lets a frame pass so that the view's own canvas is laid out before its size is read.
    harness_.Step();
    EXPECT_NE(root.GetComponent<PVA::GUI::GUIView>(), nullptr);
    ASSERT_NE(root.GetComponent<engine::Canvas>(), nullptr);
    // Unlike the preloaders, this view is active from the start.
    EXPECT_TRUE(root.ActiveSelf());
    // The group above has no canvas to inherit a size from, so the screen size has to come from
    // the view's own.
    EXPECT_EQ(root.Transform().GetRect().Size(), Screen);
}

} // namespace
} // namespace ViewTemplateCatalogueTest
