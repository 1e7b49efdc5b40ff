// Every dropdown and context menu of the composed app, in both orientations, at the phone's
// density: its panel inside the screen, and a drag up on its rows brings the last row into the
// panel when they are taller than it. Pictures in build/screenshots/dropdowns/.
#include "app/installers/ComposedLayoutPointerFixture.h"
#include "engine/scene/Image.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "menus/dropdowns/DropdownMenuItemView.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "menus/dropdowns/WidgetPropertiesDropdownMenuController.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorHiddenControlContextData.h"
#include "shell/states/DropdownMenuStateController.h"
#include "support/PhonePicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace ComposedDropdownsFitTest {
namespace {

using PVA::GUI::DropdownMenuStateType;

struct Box {
    float left, bottom, right, top;
};

Box WorldBox(const engine::SceneObject& object)
{
    const auto corners = object.Transform().GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

class ComposedDropdownsFitTest : public pva_test::ComposedLayoutPointerFixture {
protected:
    // Connected first, as a user is: the editor's tool bar shows its tabs under the page.
    void SetUp() override { SetUpLayout(true, true); }
    // The widget carries the General attributes a desktop's does, so its properties menu shows
    // the rows a user meets.
    void PrepareLayout() override { GiveTheHomeWidgetItsGeneralAttributes(); }
    // The editor's menu, by a tap on its icon in the bar.
    void OpenTheEditorMenu()
    {
        auto* icon = ShownObject("RightMenuEditorIcon");
        ASSERT_NE(icon, nullptr) << "the editor's bar shows its menu icon";
        Tap(Centre(*icon));
        Frames(30);
    }
    // The editor's menu, then a tap on its row of that text.
    void TapTheEditorMenusRow(const std::string& text)
    {
        ASSERT_NO_FATAL_FAILURE(OpenTheEditorMenu());
        scene_.ForceUpdateCanvases();
        for (auto* row : scene_.FindObject("WidgetEditorDropdownMenu")->GetComponent<PVA::GUI::DropdownMenuPanelView>()->MenuItems()) {
            if (row->Text() == text) {
                Tap(Centre(row->Owner()));
                Frames(30);
                return;
            }
        }
        ADD_FAILURE() << "no row " << text;
    }

    PVA::GUI::DropdownMenuStateController& Menus() { return container_->Resolve<PVA::GUI::DropdownMenuStateController>(); }
    void Hold(engine::Vector2 at)
    {
        scene_.PointerDown(0, at);
        Frames(50);
        scene_.PointerUp(0, at);
        Frames(30);
    }
    // The lowest active row under the menu's content.
    static float LowestRowBottom(const engine::SceneObject& content)
    {
        float lowest = std::numeric_limits<float>::max();
        for (auto* row : content.Children()) {
            if (row->ActiveInHierarchy()) {
                lowest = std::min(lowest, WorldBox(*row).bottom);
            }
        }
        return lowest;
    }

    pva_test::PhonePicture picture_{scene_};
};

#ifdef PVA_WITH_QT
TEST_F(ComposedDropdownsFitTest, EveryMenuFitsTheScreenOrScrollsToItsLastRow)
{
    PutPresetsPanelAway();
    CloseToasts();
    struct Case {
        const char* name;
        const char* root; // the menu's root object
        std::function<void()> open;
    };
    const std::vector<Case> cases{
        {"control-context", "WidgetContextDropdownMenu",
         // A long press on the button where it is drawn, turned or not. (A finger lifted off the
         // button once the menu showed used to tap the menu's blocker: the landscape picture was
         // taken three frames into the menu's fade out, see-through.)
         [this] { Hold(Centre("Button_h-lights")); }},
        {"editor-menu", "WidgetEditorDropdownMenu", [this] { OpenTheEditorMenu(); }},
        // As a user opens it: the editor's menu, then its Properties row.
        {"properties-menu", "WidgetPropertiesDropdownMenu", [this] { TapTheEditorMenusRow("Properties"); }},
    };
    for (const bool landscape : {false, true}) {
        scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920});
        Frames(10);
        const auto screen = scene_.ScreenSize();
        for (const auto& c : cases) {
            const std::string name = std::string(c.name) + (landscape ? "-landscape" : "-portrait");
            SCOPED_TRACE(name);
            c.open();
            auto* root = scene_.FindObject(c.root);
            ASSERT_NE(root, nullptr);
            auto* panel = root->Find("Menu");
            auto* content = root->Find("Menu/Viewport/Content");
            ASSERT_TRUE(panel && content);
            if (!panel->ActiveInHierarchy()) {
                ADD_FAILURE() << "the menu did not open";
                continue;
            }
            scene_.ForceUpdateCanvases();
            EXPECT_TRUE(picture_.Save("dropdowns", name));
            if (std::string(c.root) == "WidgetPropertiesDropdownMenu") {
                // Every attribute is the user's to edit: no row is drawn disabled.
                for (const auto& model : container_->Resolve<PVA::GUI::WidgetPropertiesDropdownMenuController>().Models()) {
                    EXPECT_NE(model.GetState(), PVA::GUI::InteractableComponentStateType::Disabled) << model.Text;
                }
            }
            const Box box = WorldBox(*panel);
            // At rest the panel is opaque: down its right margin, beside the rows' icons and
            // captions, only its own colour shows, whatever control lies under it.
            const auto* ground = root->Find("Menu/Background")->GetComponent<engine::Image>();
            ASSERT_NE(ground, nullptr);
            const engine::Color colour = ground->GetColor();
            const QColor own = QColor::fromRgbF(colour.r, colour.g, colour.b);
            const QImage& drawn = picture_.Image();
            int seen = 0;
            for (float y = box.bottom + 40; y < box.top - 40; y += 24) {
                const QColor at = drawn.pixelColor(static_cast<int>(box.right - 16), drawn.height() - 1 - static_cast<int>(y));
                seen += std::abs(at.red() - own.red()) + std::abs(at.green() - own.green()) + std::abs(at.blue() - own.blue()) <= 6 ? 0 : 1;
            }
            EXPECT_EQ(seen, 0) << "points of the panel's margin not in its colour";
            EXPECT_GE(box.bottom, -0.5F);
            EXPECT_LE(box.top, screen.y + 0.5F);
            EXPECT_GE(box.left, -0.5F);
            EXPECT_LE(box.right, screen.x + 0.5F);
            if (LowestRowBottom(*content) < box.bottom - 0.5F) {
                // Taller than the panel: its foot lies under a whole row, never through one (a
                // sliced row read as broken), and its scroll bar says more rows follow.
                bool cut = false;
                for (auto* row : content->Children()) {
                    const Box r = WorldBox(*row);
                    cut = cut || (row->ActiveInHierarchy() && r.bottom < box.bottom - 0.5F && box.bottom < r.top - 0.5F);
                }
                EXPECT_FALSE(cut) << "a row is cut by the panel's foot";
                const auto* bar = root->Find("Menu/ScrollBar");
                EXPECT_TRUE(bar && bar->ActiveInHierarchy()) << "the scroll bar shows";
                // Taller than the panel: its rows scroll, down to the last one.
                auto* scroll = root->Find("Menu/Viewport")->GetComponent<engine::ScrollRect>();
                ASSERT_NE(scroll, nullptr);
                EXPECT_TRUE(scroll->Vertical());
                // A finger drags the rows up, twice, until the last one shows.
                for (int drag = 0; drag < 2; ++drag) {
                    const engine::Vector2 from{(box.left + box.right) / 2, box.bottom + 60};
                    Drag(from, {0, box.top - box.bottom - 120});
                    Frames(30);
                }
                scene_.ForceUpdateCanvases();
                EXPECT_GE(LowestRowBottom(*content), box.bottom - 0.5F) << "the last row is reached";
                EXPECT_TRUE(picture_.Save("dropdowns", name + "-scrolled"));
            }
            Menus().SetState(DropdownMenuStateType::Default);
            Frames(30);
        }
    }
}


// A hidden control's menu, opened from the hidden-controls popup, hangs from its upper-right corner
// at the pressed point; a control's own menu from its upper-left at the finger.
TEST_F(ComposedDropdownsFitTest, APopupItemsMenuHangsFromItsUpperRightCorner)
{
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920});
        Frames(10);
        const auto screen = scene_.ScreenSize();
        const engine::Vector2 point{screen.x - 60, screen.y * 0.7F};
        Menus().SetState(DropdownMenuStateType::WidgetEditorHiddenControlContext,
                         PVA::GUI::DropdownMenuWidgetEditorHiddenControlContextData{Control("h-lights"), point});
        Frames(30);
        scene_.ForceUpdateCanvases();
        auto* panel = scene_.FindObject("WidgetContextDropdownMenu")->Find("Menu");
        ASSERT_TRUE(panel && panel->ActiveInHierarchy());
        const Box box = WorldBox(*panel);
        EXPECT_NEAR(box.right, point.x, 0.5F) << "its right edge at the point";
        EXPECT_NEAR(box.top, point.y, 0.5F) << "its top at the point";
        Menus().SetState(DropdownMenuStateType::Default);
        Frames(30);
    }
}
#endif

} // namespace
} // namespace ComposedDropdownsFitTest
