/*
 * Opens a control's two context menus and checks what reaches the dropdown machine. The first test
 * lets a fake machine record both openings, then compares their state types, order and payload.
 * The second removes the machine and expects one log entry and a normal return.
 */
#include "app/installers/DropdownControlContextMenus.h"

#include "app/commands/NeighbourFakes.h"
#include "engine/log/LogCapture.h"
#include "model/controls/ControlModel.h"
#include "model/widgets/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

namespace {

using PVA::Core::Models::ControlModel;
using PVA::GUI::DropdownMenuStateType;

// The long tap's two menus reach the shell's dropdown machine as its control context states,
// carrying the control the menu is for.
TEST(DropdownControlContextMenusTest, EachOpeningEntersItsDropdownStateWithTheControl)
{
    // Nothing hands this fake to the menus, so it has to exist before the first opening to record
    // it.
    NeighbourFakes::FakeDropdowns dropdowns;
    PVA::Installers::DropdownControlContextMenus menus;
    const std::shared_ptr<ControlModel> control = WidgetTest::NewTyped("B", PVA::Core::Models::ControlType::Button);
    menus.OpenEditorControlContext(control);
    menus.OpenViewControlContext(control);
    ASSERT_EQ(dropdowns.shown.size(), 2u);
    EXPECT_EQ(dropdowns.shown[0].type, DropdownMenuStateType::WidgetEditorControlContext);
    EXPECT_EQ(dropdowns.shown[1].type, DropdownMenuStateType::WidgetViewControlContext);
    for (const auto& shown : dropdowns.shown) {
        // The cast needs the exact stored type: any other pointer type in the payload throws
        // std::bad_any_cast. Equality then means the same control object, not an equal copy.
        EXPECT_EQ(std::any_cast<std::shared_ptr<ControlModel>>(shown.data), control);
    }
}

TEST(DropdownControlContextMenusTest, WithoutADropdownMachineItWarnsAndOpensNothing)
{
    // Clears the shared instance so that no machine set earlier can take the opening.
    PVA::GUI::IDropdownMenuStateController::ResetInstance();
    engine::LogCapture log;
    PVA::Installers::DropdownControlContextMenus{}.OpenViewControlContext(WidgetTest::NewTyped("B", PVA::Core::Models::ControlType::Button));
    const auto texts = log.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("the control's context menu is not shown"), std::string::npos) << texts[0];
}

} // namespace
