// The composed app's navigation drawer open over the first start's connection screen: its rows
// inside the panel, one above the other, each label inside its row. Its picture is taken over the
// desktop's page, opened by a tap on the bar's menu button (SheetsOverThePageTest): the connection
// screen has no such button.
#ifdef PVA_WITH_QT

#include "app/installers/PhoneScreenAppTest.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "shell/NavigationDrawerView.h"
#include "shell/drawer/NavigationDrawerMenuItemView.h"
#include "shell/drawer/NavigationDrawerMenuItemViewModel.h"
#include "shell/states/NavigationDrawerStateController.h"
#include "toolkit/gui/UiLabel.h"

#include <gtest/gtest.h>

namespace DrawerRenderTest {
namespace {

class DrawerRenderTest : public pva_test::PhoneScreenAppTest {};

TEST_F(DrawerRenderTest, TheOpenDrawerShowsItsRowsInsideThePanel)
{
    auto& machine = container_->Resolve<PVA::GUI::NavigationDrawerStateController>();
    machine.SetState(PVA::GUI::NavigationDrawerStateType::ViewSettings);
    Frames(60);
    auto& drawer = container_->Resolve<PVA::GUI::NavigationDrawerView>();
    ASSERT_GE(drawer.MenuItems().size(), 8u);
    const auto panel = drawer.MenuRect->Transform().GetWorldCorners();
    EXPECT_NEAR(panel[0].x, 0, 1) << "the panel has slid in to the left edge";
    float previousBottom = panel[1].y + 1;
    for (const auto* row : drawer.MenuItems()) {
        const auto corners = row->Owner().Transform().GetWorldCorners();
        EXPECT_LE(corners[1].y, previousBottom + 0.5f) << row->GetModel()->Text << " lies below the row before it";
        EXPECT_GE(corners[0].y, panel[0].y) << row->GetModel()->Text << " lies inside the panel";
        previousBottom = corners[0].y;
        if (const auto* label = row->Label.Get(); label && label->Owner().ActiveInHierarchy()) {
            const auto text = label->Owner().Transform().GetWorldCorners();
            EXPECT_GE(text[0].x, corners[0].x);
            EXPECT_LE(text[2].x, panel[2].x + 0.5f);
        }
    }
}

} // namespace
} // namespace DrawerRenderTest

#endif
