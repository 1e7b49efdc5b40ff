// The preset's context menu: "edit_preset" asks for edit access to the preset, hides the presets
// popup and closes the menu; opened on anything but a preset it answers nothing.
#include "ShellFixture.h"

#include "editor/controllers/EditorAccessController.h"
#include "editor/states/EditorStateController.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "link/info/LayoutInfo.h"
#include "model/presets/ControlPreset.h"
#include "model/presets/PresetTestKit.h"
#include "network/events/NetworkEvents.h"
#include "shell/states/DropdownMenuWidgetEditorPresetContextData.h"
#include "shell/states/DropdownMenuWidgetEditorPresetContextState.h"

#include <gtest/gtest.h>

namespace ShellTest {
namespace {

using PVA::Core::States::EditorStateType;
using Message = Pavox::Network::Proto::TcpMessage;

class PresetContextMenuTest : public ShellFixture {
protected:
    PresetContextMenuTest()
    {
        dropdowns.AddState(DropdownMenuStateType::WidgetEditorPresetContext,
                           [this] { return std::make_unique<PVA::GUI::DropdownMenuWidgetEditorPresetContextState>(editor, dropdowns); });
        popups = PVA::Core::Signals::ShowPopupEvent::SubscribeToken([this](const auto& data) {
            hidden.push_back(!data.Show && data.Type == PVA::Core::Signals::PopupType::PresetsMenu);
        });
        auto record = PresetTest::Record("", PVA::Core::Models::ControlType::Button);
        preset = PVA::Core::Models::ControlPreset::Create(
            record, PresetTest::PresetWidget("pw", 0, "Lamp"),
            std::make_shared<NetworkCore::LayoutInfo>(1, "pp", "hash", "pl", "Presets", "", Message::LayoutApplication));
    }
    static void EditPreset()
    {
        PVA::Core::Signals::ActionCommandEvent::Invoke(PVA::Core::Signals::ActionCommandEventSignalData(
            PVA::Network::ActionCommandParser::ActionCommand("edit_preset", ""), nullptr, ""));
    }

    PVA::Core::Controllers::EditorStateController editor;
    PVA::Core::Controllers::EditorAccessController access{nullptr};
    std::shared_ptr<PVA::Core::Models::ControlPreset> preset;
    std::vector<bool> hidden;
    engine::Subscription popups;
};

TEST_F(PresetContextMenuTest, EditPresetAsksForAccessHidesThePresetsAndCloses)
{
    dropdowns.SetState(DropdownMenuStateType::WidgetEditorPresetContext, PVA::GUI::DropdownMenuWidgetEditorPresetContextData{preset, {}});
    EditPreset();
    EXPECT_EQ(hidden, std::vector<bool>{true});
    EXPECT_EQ(dropdowns.CurrentType(), DropdownMenuStateType::Default);
    EXPECT_EQ(editor.CurrentState()->StateType(), EditorStateType::Default) << "without a link the access is refused at once";
    EditPreset();
    EXPECT_EQ(hidden.size(), 1u) << "a closed menu answers nothing";
}

TEST_F(PresetContextMenuTest, OpenedOnAnythingButAPresetItAnswersNothing)
{
    dropdowns.SetState(DropdownMenuStateType::WidgetEditorPresetContext, std::string("not a preset"));
    EditPreset();
    EXPECT_TRUE(hidden.empty());
    EXPECT_EQ(dropdowns.CurrentType(), DropdownMenuStateType::WidgetEditorPresetContext);
}

} // namespace
} // namespace ShellTest
