// The preset editor: a temporary widget around the preset's control, selected a frame later, and
// one LayoutEditEnd to the desktop when it is left.
#include "editor/preseteditor/PresetEditorStateSwitch.h"
#include "editor/preseteditor/PresetExceptions.h"
#include "editor/states/EditorStateController.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "link/info/LayoutInfo.h"
#include "link/session/IProtocol.h"
#include "model/contracts/IControlFacade.h"
#include "model/events/ControlEvents.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/presets/ControlPreset.h"
#include "model/presets/PresetTestKit.h"
#include "model/widgets/WidgetTestKit.h"

#include "editor/EditorTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace PresetEditorTest {
namespace {

using EditorTest::QuietGridState;
using EditorTest::StubFacade;

using namespace PVA::Core::Models;
using PVA::Core::States::PresetEditorEnableState;
using PVA::Core::States::PresetEditorStateType;
using Message = Pavox::Network::Proto::TcpMessage;
using Sent = std::tuple<std::string, std::string, std::string>;

// Drives the preset editor through entering, leaving and failing, with small lambdas standing in
// for the builders of layout, widget, panel and control. Entering turns a preset into a temporary
// widget with one control and queues its selection on the scheduler; leaving reports the end of
// the edit through the protocol and disposes the widget. The protocol double records those reports
// and returns 0. Tests act either on the state directly, on the switch that owns it, or on the
// editor's own state controller that opens it.
class EditEndProtocol final : public NetworkCore::IProtocol {
public:
    int SendLayoutEventEditEnd(const std::string& layoutUId, const std::string& widgetUId, const std::string& version) override
    {
        sent.emplace_back(layoutUId, widgetUId, version);
        return 0;
    }
    std::vector<Sent> sent;
};

class PresetEditorTest : public ::testing::Test {
protected:
    // The preset is sized 2 by 1 in both its record and the object itself. The uids given here,
    // "pl" for the layout and "pw" for the widget, are the ones the edit-end message must carry
    // later.
    void SetUp() override
    {
        clicks = PVA::Core::Signals::ControlEditorClickEvent::SubscribeToken([this](const auto& data) { clicked.push_back(data.Control); });
        auto record = PresetTest::Record("", ControlType::Button);
        record.OuterSize = {2, 1};
        preset = ControlPreset::Create(record, PresetTest::PresetWidget("pw", 0, "Lamp"),
                                       std::make_shared<NetworkCore::LayoutInfo>(1, "pp", "hash", "pl", "Presets", "", Message::LayoutApplication));
        preset->SetOuterSize({2, 1});
    }

    // The values are positional, so their order must match the fields of the struct. The lambdas
    // capture the fixture and read it when called: switching canBuild after a state was created
    // still takes effect, and no state may outlive the fixture.
    PresetEditorEnableState::Services Services()
    {
        return {scheduler,
                [] { return std::make_shared<ApplicationLayoutModel>(); },
                [](const std::shared_ptr<ILayout>& layout, const std::string& uid) {
                    auto widget = WidgetTest::NewWidget(uid);
                    widget->SetParent(layout);
                    layout->AddChild(widget);
                    return std::shared_ptr<IWidget>(widget);
                },
                [](const std::shared_ptr<IWidget>& widget) {
                    // The service hands over the interface type, while the kit needs the concrete
                    // model. The cast holds because the widget builder above makes its widgets
                    // with the same kit.
                    auto panel = WidgetTest::AddMainPanel(std::dynamic_pointer_cast<WidgetTest::WidgetModel>(widget), "main");
                    panel->SetFacade(std::make_shared<StubFacade>());
                    return std::shared_ptr<ControlModel>(panel);
                },
                [this](const std::shared_ptr<IControlModelPreset>&, const std::shared_ptr<ControlModel>& panel) -> std::shared_ptr<ControlModel> {
                    if (!canBuild) {
                        // A null control is how a builder reports that the preset cannot be made;
                        // the state answers it with a PresetExceptions error.
                        return nullptr;
                    }
                    auto control = WidgetTest::NewTyped("made", ControlType::Button);
                    ModelTest::Attach(panel, control);
                    // The name differs from the "Lamp" given to the preset's widget, so a test can
                    // tell that the temporary widget takes its name from the control.
                    control->Name = "Lamp switch";
                    return control;
                },
                {},
                [this](const std::shared_ptr<ILayout>&, const std::shared_ptr<IWidget>&) {
                    // Counts the calls so a test can check that views are built once per entry.
                    // The returned integer is only a placeholder object to be held.
                    ++facadeBuilds;
                    return std::make_shared<int>(0);
                },
                [this]() -> NetworkCore::IProtocol* { return &protocol; },
                std::nullopt};
    }

    // Time and frames move only when a test says so, which makes "a frame later" exact. The clock
    // is declared first because the scheduler is constructed from it.
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    EditEndProtocol protocol;
    std::shared_ptr<ControlPreset> preset;
    bool canBuild = true;
    int facadeBuilds = 0;
    std::vector<std::shared_ptr<ControlModel>> clicked;
    engine::Subscription clicks;
};

TEST_F(PresetEditorTest, EnteringBuildsAWidgetOneCellLargerAndSelectsTheControlAFrameLater)
{
    PresetEditorEnableState state(Services());
    state.OnStateEnter(std::shared_ptr<IControlModelPreset>(preset));
    const auto& widget = state.PresetWidget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->Uid(), "pw");
    EXPECT_TRUE(widget->IsPreset());
    EXPECT_EQ(widget->Name(), "Lamp switch");
    // The preset measures 2 by 1, and one more cell each way gives an inner size of 3 by 2.
    EXPECT_EQ(widget->GetMainPanel()->InnerSize().Value(), (GSize{3, 2})) << "one cell wider and taller than the preset";
    const auto& control = state.PresetControl();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->PresetUid, preset->PresetUid());
    EXPECT_TRUE(control->IsPreset());
    EXPECT_EQ(facadeBuilds, 1);

    // Selection must still be pending when entering returns. Running a single frame then delivers
    // exactly one click, for the control that was just built.
    EXPECT_TRUE(clicked.empty());
    scheduler.RunFrame();
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], control);
}

TEST_F(PresetEditorTest, LeavingSendsOneEditEndForThePresetsLayoutAndWidgetAndDropsTheModels)
{
    int resets = 0;
    PVA::Core::Controllers::PresetEditorStateController machine;
    PVA::Core::Controllers::PresetEditorStateSwitch presets(machine, Services(), [&resets] { ++resets; });
    // The argument travels in a std::any, which gives back only the exact type stored, so the
    // pointer is converted to the interface type first.
    presets.SetState(PresetEditorStateType::Enable, std::shared_ptr<IControlModelPreset>(preset));
    // Takes a copy of the pointer, not a reference: the switch lets go of its own on leaving, and
    // this one keeps the model alive so its disposal can be checked.
    const auto widget = presets.PresetWidget();
    ASSERT_NE(widget, nullptr);

    presets.SetState(PresetEditorStateType::Disable);
    // Compares the whole list, so a second message would fail the test as surely as a wrong uid or
    // version.
    EXPECT_EQ(protocol.sent, (std::vector<Sent>{{"pl", "pw", "3"}}));
    EXPECT_TRUE(widget->IsDisposed());
    EXPECT_EQ(presets.PresetWidget(), nullptr);
    EXPECT_EQ(resets, 1) << "the bars go back to their defaults";
}

TEST_F(PresetEditorTest, AnArgumentThatIsNoPresetBuildsNothingAndUnlocksNothing)
{
    PresetEditorEnableState state(Services());
    // A string is a valid argument for the call but not a preset, so entering builds nothing.
    // Leaving must then stay silent, as there is no layout or widget to name in a message.
    state.OnStateEnter(std::string("not a preset"));
    EXPECT_EQ(state.PresetWidget(), nullptr);
    state.OnStateExit();
    EXPECT_TRUE(protocol.sent.empty()) << "no LayoutEditEnd with empty uids";
}

TEST_F(PresetEditorTest, APresetWhoseControlCannotBeBuiltIsRefusedAndWhatWasBuiltGoesOnLeaving)
{
    canBuild = false;
    PresetEditorEnableState state(Services());
    try {
        state.OnStateEnter(std::shared_ptr<IControlModelPreset>(preset));
        // Reached only if entering did not throw; without it the test would pass when no error is
        // raised.
        FAIL() << "no error";
    } catch (const PVA::Core::States::PresetExceptions& error) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; the text after the dash is left open.
        EXPECT_EQ(std::string(error.what()).rfind("Can not create control model for preset widget - ", 0), 0u) << error.what();
    }
    // The widget was built before the control was refused, and the state keeps it after the throw.
    // That is what lets the normal exit dispose of it instead of leaving it behind.
    const auto widget = state.PresetWidget();
    ASSERT_NE(widget, nullptr);
    state.OnStateExit();
    EXPECT_TRUE(widget->IsDisposed());
}

// The editor's PresetEdit state switches the preset editor on with the preset; a preset whose
// control cannot be made is told as a warning and leaves the edit to be ended on leaving.
TEST_F(PresetEditorTest, TheEditorsPresetEditStateOpensThePresetEditorAndWarnsWhenThePresetCannotBeMade)
{
    std::vector<std::string> toasts;
    const auto listening = PVA::Core::Signals::CreateToastEvent::SubscribeToken([&toasts](const auto& data) { toasts.push_back(data.Message); });
    int barResets = 0;
    PVA::Core::Controllers::PresetEditorStateController machine;
    // The switch gets an empty reset callback, so the counter sees only the resets made by the
    // editor's controller.
    PVA::Core::Controllers::PresetEditorStateSwitch presets(machine, Services(), [] {});
    // The first callback forwards the state's argument to the switch and may throw when the preset
    // cannot be built; the second resets the bars.
    PVA::Core::Controllers::EditorStateController editor({[&presets](const std::any& arg) { presets.SetState(PresetEditorStateType::Enable, arg); },
                                                         [&barResets] { ++barResets; }});
    editor.SetStateType(PVA::Core::States::EditorStateType::PresetEdit, std::shared_ptr<IControlModelPreset>(preset));
    ASSERT_NE(presets.PresetWidget(), nullptr);
    EXPECT_FALSE(editor.CurrentState()->Args().has_value()) << "a tap in it is never a tap on the selected control";
    EXPECT_EQ(barResets, 1);
    editor.SetStateType(PVA::Core::States::EditorStateType::Default);
    EXPECT_EQ(barResets, 2) << "and again on leaving";

    canBuild = false;
    // The controller was given a callback for opening only, so the test closes the first edit
    // itself. That sends its own edit-end message, and the list is cleared next so the last count
    // covers the failed attempt alone.
    presets.SetState(PresetEditorStateType::Disable);
    protocol.sent.clear();
    // The error thrown while building passes through the callback into the editor's controller,
    // which must turn it into a single toast and let nothing escape.
    EXPECT_NO_THROW(editor.SetStateType(PVA::Core::States::EditorStateType::PresetEdit, std::shared_ptr<IControlModelPreset>(preset)));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].rfind("Can not create control model for preset widget - ", 0), 0u) << toasts[0];
    presets.SetState(PresetEditorStateType::Disable);
    // Unlike an argument that is no preset, a preset that failed halfway still gets its one
    // message on leaving, because its layout and widget uids are known.
    EXPECT_EQ(protocol.sent.size(), 1u) << "the desktop's edit still ends";
}

} // namespace
} // namespace PresetEditorTest
