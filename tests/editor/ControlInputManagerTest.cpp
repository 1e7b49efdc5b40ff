// The editor's selection registry: which facade a selection lands on, what deselection clears,
// how a tap works the multi-selection, and that a facade that goes leaves the registry.
#include "model/kinds/KindsTestKit.h"
#include "model/widgets/WidgetTestKit.h"

#include "editor/events/EditorEvents.h"
#include "editor/services/ControlInputManager.h"
#include "editor/states/EditorStateController.h"
#include "editor/states/GridStateController.h"
#include "model/controls/ControlModel.h"
#include "model/controls/kinds/RadioButtonGroupModel.h"
#include "model/events/ControlEvents.h"
#include "presentation/facades/ControlFacade.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ControlInputManagerTest {
namespace {

using namespace PVA::Core::Models;
using PVA::Core::Services::ControlInputManager;
using PVA::GUI::ControlFacade;

// Uses real facades with the input manager but neither the action handler nor the marshaller, so
// tests call the manager directly and watch the events it raises. The editor and grid controllers
// are declared before the manager that refers to them.
class ControlInputManagerTest : public ::testing::Test {
protected:
    std::shared_ptr<ControlFacade> Add(const std::shared_ptr<ControlModel>& parent, const std::string& uid, ControlType type)
    {
        auto control = WidgetTest::NewTyped(uid, type);
        ModelTest::Attach(parent, control);
        return Register(control);
    }
    // The facade is set on its control before it is registered, and is also kept in the facades
    // list so that TearDown can reach it.
    std::shared_ptr<ControlFacade> Register(const std::shared_ptr<ControlModel>& control)
    {
        auto facade = std::make_shared<ControlFacade>(control);
        control->SetFacade(facade);
        input.Register(facade);
        facades.push_back(facade);
        return facade;
    }
    void TearDown() override
    {
        // A facade holds its control: the pairs are let go here.
        for (const auto& facade : facades) {
            // This also runs for a facade that a test has disposed, so Control() must still return
            // the model after Dispose.
            facade->Control()->SetFacade(nullptr);
        }
    }

    PVA::Core::Controllers::EditorStateController editor;
    PVA::Core::Controllers::GridStateController grid;
    ControlInputManager input{grid, editor};
    // Serves only as a parent and as the main model of a tap; it has no facade and is not
    // registered.
    std::shared_ptr<ControlModel> panel = WidgetTest::NewTyped("panel", ControlType::Panel);
    std::vector<std::shared_ptr<ControlFacade>> facades;
};

TEST_F(ControlInputManagerTest, ASelectionLandsOnTheFacadeOrItsMasterButNeverInARadioGroup)
{
    const auto button = Add(panel, "button", ControlType::Button);
    input.SelectControl(button);
    EXPECT_EQ(input.SelectedControl(), button);
    EXPECT_TRUE(button->IsSelected);

    std::shared_ptr<RadioButtonGroupModel> group = KindsTest::Make<RadioButtonGroupModel>("group");
    ModelTest::Attach(panel, group);
    const auto radio = Add(group, "radio", ControlType::Radiobutton);
    // The refused selection must also leave the earlier one standing, so the button is still the
    // selected control afterwards.
    input.SelectControl(radio);
    EXPECT_EQ(input.SelectedControl(), button) << "a radio button in a group is not selected";
    EXPECT_FALSE(radio->IsSelected);

    const auto master = Add(panel, "master", ControlType::Button);
    // The roles and the link from slave to master are set by hand, as no cloning takes place here.
    // Selecting the slave follows that link and marks the master alone.
    master->Control()->SetRole(PVA::Control::Dynamic::ControlRole::Master);
    const auto slave = Add(panel, "slave", ControlType::Button);
    slave->Control()->SetRole(PVA::Control::Dynamic::ControlRole::Slave);
    slave->Control()->SetMasterControl(master->Control());
    input.SelectControl(slave);
    EXPECT_EQ(input.SelectedControl(), master);
    EXPECT_FALSE(slave->IsSelected);
    // The list keeps the order of selection, button and then master, while SelectedControl names
    // the latest.
    EXPECT_EQ(input.GetSelectedControls(), (std::vector<std::shared_ptr<ControlModel>>{button->Control(), master->Control()}))
        << "selecting does not clear the earlier selection";

    input.DeselectAllControls();
    EXPECT_TRUE(input.GetSelectedControlsFacades().empty());
    EXPECT_EQ(input.SelectedControl(), nullptr);
}

TEST_F(ControlInputManagerTest, ADisposedFacadeLeavesTheRegistryAndTheSelection)
{
    const auto button = Add(panel, "button", ControlType::Button);
    const auto label = Add(panel, "label", ControlType::Label);
    input.SelectControl(button);
    // Dispose alone has to take the facade out of both the selection and the registry; no other
    // call is made. The label is there to show that the rest of the registry is kept.
    button->Dispose();
    EXPECT_EQ(input.SelectedControl(), nullptr);
    EXPECT_EQ(input.RegisteredControls(), (std::vector<std::shared_ptr<ControlFacade>>{label}));
}

// The same call has two outcomes depending on the editor state: a click event normally, or a
// toggle event while several controls are being selected.
TEST_F(ControlInputManagerTest, ATapRaisesTheMainModelsClickOrWorksTheMultiSelection)
{
    const auto button = Add(panel, "button", ControlType::Button);
    const auto other = Add(panel, "other", ControlType::Button);
    const auto label = Add(panel, "label", ControlType::Label);
    std::vector<std::string> clicks;
    std::vector<std::string> toggles;
    // The handlers hold references to the two lists, which are declared before the tokens and so
    // outlive them.
    const auto clicked = PVA::Core::Signals::ControlEditorClickEvent::SubscribeToken([&clicks](const auto& data) { clicks.push_back(data.Control->Uid()); });
    const auto toggled = PVA::Core::Signals::SelectControlInMultipleSelectionStateEvent::SubscribeToken(
        [&toggles](const auto& data) { toggles.push_back(data.ControlModel->Uid()); });

    // The button is tapped but the panel is passed as the main model, so the recorded uid tells
    // which of the two the click is about.
    input.OnEditorTap(button->Control(), panel, false);
    EXPECT_EQ(clicks, (std::vector<std::string>{"panel"})) << "the click is about the main model";

    editor.SetStateType(PVA::Core::States::EditorStateType::SelectControls, button->Control());
    // Marks the button by hand as part of the multi-selection. Its type is what later taps are
    // compared with, and the check that the mark is gone means something only because it was set
    // here.
    button->SetSelectMode(true);
    toggles.clear(); // entering the state toggled its own control in
    input.OnEditorTap(other->Control(), other->Control(), false);
    EXPECT_EQ(toggles, (std::vector<std::string>{"other"})) << "a control of the selected ones' type joins or leaves";
    // A label among selected buttons raises no toggle, so the count stays at 1, and the button
    // loses its mark instead.
    input.OnEditorTap(label->Control(), label->Control(), false);
    EXPECT_EQ(toggles.size(), 1U);
    EXPECT_FALSE(button->SelectedInSelectMode) << "a control of another type ends the multi-selection";
    // The one click is from the first tap: neither tap made during the multi-selection raised
    // another, not even the one that ended it.
    EXPECT_EQ(clicks.size(), 1U);
}

} // namespace
} // namespace ControlInputManagerTest
