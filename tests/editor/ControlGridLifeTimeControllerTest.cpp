/*
 * Checks that a panel's grid lines are drawn while a control inside it is selected, and only
 * between the controller's Initialize and Dispose. The static ControlSelectedEvent carries a
 * facade and an on or off flag; the controller answers by showing or hiding the grid of the
 * parent, and the result is read back from the cell image of the panel's grid view.
 */
#include "support/PresentationStack.h"

#include "editor/controllers/ControlGridLifeTimeController.h"
#include "engine/scene/Image.h"
#include "model/events/ControlEvents.h"
#include "model/widgets/WidgetTestKit.h"
#include "presentation/views/GridView.h"

#include <gtest/gtest.h>

#include <memory>

namespace ControlGridLifeTimeControllerTest {
namespace {

using namespace PVA::Core::Models;
using PVA::Core::Signals::ControlSelectedEvent;
using PVA::GUI::ControlFacade;
using Role = PVA::Control::Dynamic::ControlRole;

// A panel with one button, both with facades, in the editor.
class ControlGridLifeTimeControllerTest : public ::testing::Test {
protected:
    // The order counts: the panel gets its size before its cells are refreshed, and its facade
    // before the button's, which takes it as parent.
    ControlGridLifeTimeControllerTest()
    {
        stack.mode = PVA::Core::States::AppModeType::Editor;
        panel->SetUid("panel");
        panel->ResizeInner({4, 4});
        button->SetUid("button");
        stack.grid.RefreshGridCells(panel);
        panelFacade = stack.controlFacades.SetFacadeToControl(panel, nullptr);
        buttonFacade = stack.controlFacades.SetFacadeToControl(button, panelFacade);
    }
    // Runs before the members are destroyed, so the stack that made the facade still exists.
    ~ControlGridLifeTimeControllerTest() override { panelFacade->Dispose(); }

    // Whether the panel's grid lines are drawn.
    bool PanelGridDrawn() const
    {
        const auto* cell = panelFacade->GetControlView()->GetGridView()->Cell();
        // Both conditions are needed: a cell that has a material but zero alpha counts as not
        // drawn.
        return cell->GetMaterial() != nullptr && cell->GetColor().a > 0;
    }

    PresentationSupport::PresentationStack stack;
    std::shared_ptr<WidgetModel> widget = WidgetTest::NewWidget("w");
    std::shared_ptr<ControlModel> panel = stack.controlModels.Create(ControlType::Panel, widget, nullptr, Role::None);
    std::shared_ptr<ControlModel> button = stack.controlModels.Create(ControlType::Button, widget, panel, Role::None);
    std::shared_ptr<ControlFacade> panelFacade;
    std::shared_ptr<ControlFacade> buttonFacade;
    PVA::Core::Controllers::ControlGridLifeTimeController lifeTime;
};

TEST_F(ControlGridLifeTimeControllerTest, TheParentsGridShowsWhileAControlIsSelectedFromInitialiseToDispose)
{
    ASSERT_TRUE(panelFacade->GetControlView()->GetGridView() && panelFacade->GetControlView()->GetGridView()->Cell());
    // Hides the grid first, so that any lines seen later come from an event.
    panelFacade->HideGrid();
    ControlSelectedEvent::Invoke({buttonFacade, true});
    EXPECT_FALSE(PanelGridDrawn()) << "not listening before its initialise hook";

    lifeTime.Initialize();
    ControlSelectedEvent::Invoke({buttonFacade, true});
    EXPECT_TRUE(PanelGridDrawn());
    ControlSelectedEvent::Invoke({buttonFacade, false});
    EXPECT_FALSE(PanelGridDrawn());
    // The grid is hidden by now, so reacting to the true flag would show.
    ControlSelectedEvent::Invoke({nullptr, true});
    EXPECT_FALSE(PanelGridDrawn()) << "an event without a facade is ignored";

    lifeTime.Dispose();
    ControlSelectedEvent::Invoke({buttonFacade, true});
    EXPECT_FALSE(PanelGridDrawn());
}

} // namespace
} // namespace ControlGridLifeTimeControllerTest
