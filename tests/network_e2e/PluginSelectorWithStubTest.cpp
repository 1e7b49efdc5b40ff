// The plugin selector of the composed editor against the stand-in desktop on loopback: the
// catalog and the parameters come from the desktop, a pick sends the link's route requests, and
// undoing the pick puts the control's old route back on the desktop.
#include "StubbedAppTest.h"

#include "editor/commands/EditorUndoRedoStackService.h"
#include "editor/controllers/EditorAccessController.h"
#include "editor/controllers/EditorController.h"
#include "editor/services/ControlInputManager.h"
#include "editor/states/EditorStateController.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/account/UserPrivilegeService.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/view/IPVAController.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "network/ActionCommandParser.h"
#include "network/events/NetworkEvents.h"
#include "panels/plugins/PluginCatalogMenuController.h"
#include "panels/plugins/PluginCatalogMenuItemView.h"
#include "panels/plugins/PluginCatalogMenuView.h"
#include "panels/plugins/PluginSelectorChoosePluginFieldView.h"
#include "panels/plugins/PluginSelectorPanelView.h"
#include "presentation/facades/ControlFacade.h"
#include "support/SceneSearch.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Message = Pavox::Network::Proto::TcpMessage;
using namespace PVA::Core::Models;
using PVA::GUI::PluginCatalogMenuItemView;

// Works the plugin selector of the composed editor through its buttons and judges the outcome by
// the route requests the stub has recorded. Rows of the catalog menu are found by their label
// text, and each tap waits for its row, since the desktop's answer may still be on its way. The
// stub's request log is read whole each time and is not cleared between steps, so the expected
// sequence after the undo still begins with the requests of the pick.
class PluginSelectorWithStubTest : public pva_test::StubbedAppTest {
protected:
    PluginSelectorWithStubTest() : StubbedAppTest("pvw-stub-plugin-selector.jsonl", "pva-stub-selector-assets") {}

    // Gives the first row with exactly this text, or null. The menu's rows are read anew on each
    // call, as a tap can change what is listed.
    PluginCatalogMenuItemView* Row(const std::string& text)
    {
        for (auto* row : container_->Resolve<PVA::GUI::PluginCatalogMenuController>().View().MenuItems()) {
            if (row->Label().GetText() == text) {
                return row;
            }
        }
        return nullptr;
    }
    // Waits for the row to come (the desktop may still be answering), then taps it.
    bool TapRow(const std::string& text)
    {
        if (!RunUntil([&] { return Row(text) != nullptr; })) {
            return false;
        }
        // The row is looked up again instead of being kept from the wait, and the frame after the
        // click lets it take effect before the next step.
        Row(text)->RowButton().OnClick.Invoke();
        Frame();
        return true;
    }
    // Lists the action numbers in the order the stub recorded them. As the checks below use them,
    // 1 disables, 3 deletes, 2 creates and 0 enables; a request without the field also reads as 0.
    std::vector<int> RouteActions() const
    {
        std::vector<int> actions;
        for (const auto& request : stub_->Requests()) {
            if (request.Request == Message::ClientToServer_RouteActionRequest) {
                actions.push_back(nlohmann::json::parse(request.Json).at("RouteAction").value("Action", 0));
            }
        }
        return actions;
    }

    // The last route created names the text.
    bool LastCreateNames(const std::string& text) const
    {
        // Stays empty when no route was created, and the result is then false for a non-empty
        // text. A false result therefore tells something only together with a check that a create
        // was sent.
        std::string last;
        for (const auto& request : stub_->Requests()) {
            // A missing Action reads as -1 here, so such a request is not mistaken for a create.
            if (request.Request == Message::ClientToServer_RouteActionRequest &&
                nlohmann::json::parse(request.Json).at("RouteAction").value("Action", -1) == 2) {
                last = request.Json;
            }
        }
        return last.find(text) != std::string::npos;
    }

};

TEST_F(PluginSelectorWithStubTest, APickedParameterIsLinkedOnTheDesktopAndUndoRestoresTheOldRoute)
{
    EnterFirstWidgetsEditor();
    const auto label = std::dynamic_pointer_cast<ControlModel>(editedWidget_->FindChildByUID("c0000002"));
    ASSERT_NE(label, nullptr);
    // The control is selected first, then the editor state is set to edit that control's text
    // attribute.
    container_->Resolve<PVA::Core::Services::ControlInputManager>().SelectControl(PVA::GUI::ControlFacade::Of(*label));
    const auto text = label->GetProperty(PropertyType::Text)->GetAttribute(AttributeType::Text);
    ASSERT_NE(text, nullptr);
    container_->Resolve<PVA::Core::Controllers::EditorStateController>().SetStateType(
        PVA::Core::States::EditorStateType::ControlPropertyAttributeEdit, std::any(text));
    // The command is raised as an event and not called on a panel, so two frames pass before the
    // selector is looked for.
    PVA::Core::Signals::ActionCommandEvent::Invoke(PVA::Core::Signals::ActionCommandEventSignalData(
        PVA::Network::ActionCommandParser::ActionCommand("edit_control_attribute_mode", "FromPlugin"), nullptr, ""));
    Frame();
    Frame();
    auto* selector = pva_test::ShownComponent<PVA::GUI::PluginSelectorPanelView>(scene_);
    ASSERT_NE(selector, nullptr);
    selector->PluginField().FieldButton().OnClick.Invoke();
    ASSERT_TRUE(TapRow("Media")) << "the catalog comes from the desktop";
    ASSERT_TRUE(TapRow("Players"));
    ASSERT_TRUE(TapRow("Now playing (B)"));
    ASSERT_TRUE(TapRow("Title")) << "the parameters come from the desktop";
    // The label's own gateway is re-linked: disabled, its old route deleted, created anew.
    ASSERT_TRUE(RunUntil([&] { return RouteActions().size() >= 4; }));
    // The wait asks for at least four requests and this compares the exact list, so a surplus
    // request that has already arrived fails the check.
    EXPECT_EQ(RouteActions(), (std::vector<int>{1, 3, 3, 2}));
    EXPECT_TRUE(LastCreateNames("c0ffee51")) << "the new route carries the picked parameter";
    // The field's caption is awaited separately, as it may change later than the requests arrive.
    EXPECT_TRUE(RunUntil([&] { return selector->ParameterField().LabelText() == "Title"; }));

    container_->Resolve<PVA::Core::Services::EditorUndoRedoStackService>().Undo();
    // Nine is the four requests of the pick plus five from the undo: 1, 3, 3, 2 again and a
    // closing 0.
    ASSERT_TRUE(RunUntil([&] { return RouteActions().size() >= 9; }));
    EXPECT_EQ(RouteActions(), (std::vector<int>{1, 3, 3, 2, 1, 3, 3, 2, 0})) << "undo puts the old route back and enables it";
    // The last create is now the eighth request, sent by the undo, so the picked parameter's uid
    // must be gone from it.
    EXPECT_FALSE(LastCreateNames("c0ffee51")) << "the restored route is the label's own again";
}

} // namespace
