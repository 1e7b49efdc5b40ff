// The grounds of the info sheet, the widget properties menu and the info dialog in the composed
// editor, each opened as the app opens it: the dialog floats, rounded, and casts the global shadow
// past each edge; the two sheets lie across the screen under the action bar, square, and cast it
// from their lower edge only, as dark at the screen's sides as in the middle.
#include "app/installers/ComposedLayoutPointerFixture.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/SceneObject.h"
#include "foundation/commands/InfoDialogData.h"
#include "menus/dialogs/DialogMenuViews.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "shell/states/DialogMenuStateController.h"
#include "shell/states/DropdownMenuStateController.h"
#include "support/PhonePicture.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "toolkit/theme/InfoDialogMenuUiSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace PanelGroundsTest {
namespace {

using PVA::GUI::DialogMenuStateType;
using PVA::GUI::DropdownMenuStateType;

// What a case's view shows once it is open.
struct Shown {
    engine::SceneObject* panel = nullptr;
    engine::Image* ground = nullptr;
    engine::Image* shadow = nullptr;
};

class PanelGroundsTest : public pva_test::ComposedLayoutPointerFixture {
protected:
    void SetUp() override
    {
        // The phone's density, so the corners and the overlaps are the sizes the phone shows.
        picture_ = std::make_unique<pva_test::PhonePicture>(scene_);
        SetUpLayout(true);
        scene_.SetScreenSize({1080, 1920});
        Frames(3);
    }
    void TearDown() override
    {
        ComposedLayoutPointerFixture::TearDown();
        picture_.reset();
    }
    PVA::GUI::DropdownMenuStateController& Dropdowns() { return container_->Resolve<PVA::GUI::DropdownMenuStateController>(); }
    PVA::GUI::DialogMenuStateController& Dialogs() { return container_->Resolve<PVA::GUI::DialogMenuStateController>(); }
    Shown Sheet(const char* name) const
    {
        auto& view = *scene_.FindObject(name)->GetComponent<PVA::GUI::DropdownMenuPanelView>();
        return {view.Panel(), view.Background(), view.Shadow()};
    }

    std::unique_ptr<pva_test::PhonePicture> picture_;
};

struct GroundCase {
    const char* name;
    std::function<void()> open;
    std::function<Shown()> shown;
    bool floats; // else a sheet flush with the screen's sides under the action bar
};

// Common to all: the global shadow colour, drawn under the ground and outside every clip, the
// global bottom overlap below the panel, and a fade at least that wide, so no hard dark band runs
// along the edge. A floating panel: the ground's multiplier is the theme's corner value, the
// shadow's half of it, and the shadow reaches past every edge by the global overlaps. A sheet:
// the ground square, no shadow over its upper edge (the action bar), and the shadow's full
// darkness reaching both screen sides.
TEST_F(PanelGroundsTest, TheDialogFloatsRoundedAndEachSheetCastsTheShadowFromItsLowerEdge)
{
    const auto& global = *PVA::GUI::GlobalUiSettings::Instance();
    const auto overlap = global.GetShadowOverlap();
    ASSERT_GT(overlap.ShadowOverlapBottomPx, 0.0f);
    const std::vector<GroundCase> cases{
        {"info-sheet",
         [this] {
             std::shared_ptr<PVA::Core::Models::IEntityModel> widget = layout_->Children().front();
             Dropdowns().SetState(DropdownMenuStateType::LayoutEntityInfo, widget);
             Frames(30);
         },
         [this] { return Sheet("LayoutEntityInfoDropdownMenu"); }, false},
        {"widget-properties-menu",
         [this] {
             Dropdowns().SetState(DropdownMenuStateType::WidgetProperties);
             Frames(30);
         },
         [this] { return Sheet("WidgetPropertiesDropdownMenu"); }, false},
        {"info-dialog",
         [this] {
             PVA::Core::States::InfoDialogData info;
             info.Title = "Widget";
             info.Message = "A widget of 12 controls.";
             Dialogs().SetState(DialogMenuStateType::Info, info);
             Frames(30);
         },
         [this] {
             auto& view = *scene_.FindObject("InfoDialogMenu")->GetComponent<PVA::GUI::InfoDialogMenuView>();
             return Shown{view._menuRect, view._ground.Background(), view._ground.Shadow()};
         },
         true},
    };
    const auto screen = scene_.FindObject("LayoutEntityInfoDropdownMenu")->Transform().GetWorldCorners();
    for (const auto& c : cases) {
        c.open();
        const auto shown = c.shown();
        ASSERT_NE(shown.panel, nullptr) << c.name;
        ASSERT_NE(shown.ground, nullptr) << c.name;
        ASSERT_NE(shown.shadow, nullptr) << c.name;
        ASSERT_TRUE(shown.panel->ActiveInHierarchy()) << c.name;
        auto& shadow = *shown.shadow;
        EXPECT_EQ(shadow.GetColor(), global.GetShadowColor()) << c.name;
        EXPECT_EQ(shadow.GetType(), engine::Image::Type::Sliced) << c.name;
        EXPECT_LT(shadow.Owner().SiblingIndex(), shown.ground->Owner().SiblingIndex()) << c.name;
        EXPECT_EQ(shadow.Owner().GetComponentInParent<engine::RectMask2D>(), nullptr) << c.name << ": no clip cuts the shadow off";

        scene_.ForceUpdateCanvases();
        const auto panel = shown.panel->Transform().GetWorldCorners();
        const auto cast = shadow.Owner().Transform().GetWorldCorners();
        const auto fade = shadow.SlicedBorders();
        EXPECT_NEAR(panel[0].y - cast[0].y, overlap.ShadowOverlapBottomPx, 0.5f) << c.name;
        EXPECT_GE(fade.bottom, overlap.ShadowOverlapBottomPx) << c.name << ": the shadow fades out all the way below the edge";
        if (c.floats) {
            const float multiplier = PVA::GUI::InfoDialogMenuUiSettings::Instance()->GetInfoDialogPanelCornerRadius();
            EXPECT_LT(multiplier, 3.0f) << c.name << ": the shipped corner is a visible rounding";
            EXPECT_NEAR(shown.ground->PixelsPerUnitMultiplier(), multiplier, 1e-4f) << c.name;
            EXPECT_NEAR(shadow.PixelsPerUnitMultiplier(), multiplier / 2, 1e-4f) << c.name;
            EXPECT_GT(shown.ground->SlicedBorders().left, 0.0f) << c.name << ": its corners are drawn round";
            EXPECT_NEAR(panel[0].x - cast[0].x, overlap.ShadowOverlapLeftPx, 0.5f) << c.name;
            EXPECT_NEAR(cast[2].x - panel[2].x, overlap.ShadowOverlapRightPx, 0.5f) << c.name;
            EXPECT_NEAR(cast[2].y - panel[2].y, overlap.ShadowOverlapTopPx, 0.5f) << c.name;
        } else {
            EXPECT_EQ(shown.ground->SlicedBorders().left, 0.0f) << c.name << ": square against the screen's sides and the bar";
            EXPECT_NEAR(panel[0].x, screen[0].x, 0.5f) << c.name << ": flush with the left side";
            EXPECT_NEAR(panel[2].x, screen[2].x, 0.5f) << c.name << ": flush with the right side";
            EXPECT_LE(cast[2].y, panel[2].y + 0.5f) << c.name << ": nothing falls over the action bar";
            EXPECT_LE(cast[0].x + fade.left, screen[0].x + 0.5f) << c.name << ": full darkness at the left side";
            EXPECT_GE(cast[2].x - fade.right, screen[2].x - 0.5f) << c.name << ": full darkness at the right side";
        }
        Dropdowns().SetState(DropdownMenuStateType::Default);
        Dialogs().SetState(DialogMenuStateType::Default);
        Frames(30);
    }
}

} // namespace
} // namespace PanelGroundsTest
