// The editor road of the composed app against the stand-in desktop on loopback: the desktop's
// layout arrives, edit access is asked for and granted, the widget is changed with undoable
// commands, "exit_editor" offers saving, and the save goes out as request 9.
#include "StubEditing.h"
#include "StubServer.h"
#include "StubbedAppFiles.h"
#include "app/installers/ComposedAppTest.h"

#include "editor/clipboard/ControlTransferService.h"
#include "editor/commands/AddToFavouriteCommand.h"
#include "editor/commands/CloneControlByPasteCommand.h"
#include "editor/commands/DeleteControlCommand.h"
#include "editor/commands/EditorUndoRedoStackService.h"
#include "editor/commands/PresetRequests.h"
#include "editor/events/EditorEvents.h"
#include "editor/services/ControlInputManager.h"
#include "panels/alignment/AlignmentEditorPanelView.h"
#include "panels/size/SizeEditorPanelView.h"
#include "support/SceneSearch.h"
#include "toolkit/gui/Button.h"
#include "model/contracts/IControlFacade.h"
#include "model/presets/ControlPresetsProvider.h"
#include "model/presets/IControlModelPreset.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "editor/commands/SetAttributeValueCommand.h"
#include "editor/commands/SetControlOuterSizeCommand.h"
#include "editor/commands/SetControlPositionCommand.h"
#include "editor/commands/SetWidgetNameCommand.h"
#include "link/info/LayoutInfo.h"
#include "link/info/WidgetInfo.h"
#include "model/controls/ControlModel.h"
#include "model/controls/DynamicControlData.h"
#include "runtime/dynamic/DynamicControlManager.h"
#include "network/converters/SmallJsonConverter.h"
#include "engine/log/PlatformLog.h"
#include "foundation/logging/AppLogger.h"
#include "engine/media/TextureCodec.h"
#include "engine/scene/Image.h"
#include "engine/scene/Texture.h"
#include "presentation/images/AssetDataFileHelper.h"
#include "presentation/images/AssetDataFileManager.h"
#include "presentation/images/AssetFileData.h"
#include "model/values/AttributeValue.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/ControlView.h"
#include "presentation/views/GridView.h"

#include <google/protobuf/util/json_util.h>
#include <nlohmann/json.hpp>

#include <map>
#include "editor/controllers/EditorAccessController.h"
#include "editor/controllers/EditorController.h"
#include "app/settings/AppInstallerSettings.h"
#include "editor/preseteditor/PresetEditorStateSwitch.h"
#include "editor/states/EditorStateController.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/ControlView.h"
#include "shell/states/DropdownMenuStateController.h"
#include "menus/dropdowns/DropdownMenuItemView.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "panels/states/EditorAttributePanelStateController.h"
#include "panels/presets/EditorPanelPresetsState.h"
#include "panels/presets/PresetMenuItemView.h"
#include "panels/presets/PresetsMenuPanelView.h"
#include "shell/toolbar/ToolBarTabView.h"
#include "shell/toolbar/ToolBarView.h"
#include "toolkit/gui/UiIcon.h"
#include "toolkit/gui/animation/FadeTransitionAnimation.h"
#include "editor/systems/ISaveWidgetDialogPresenter.h"
#include "editor/systems/ISimpleDialogPresenter.h"
#include "engine/device/FakeDevice.h"
#include "engine/scene/SceneObject.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/account/UserPrivilegeService.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/view/IPVAController.h"
#include "link/manager/NetworkManager.h"
#include "link/transport/LinkTestSupport.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/events/ExecuteCommandEvent.h"
#include "network/ConnectionHostData.h"
#include "network/LayoutParser.h"
#include "network/NetworkControlParametersSystem.h"
#include "network/NetworkConnectionController.h"
#include "network/NetworkConnectionUtils.h"
#include "network/NetworkController.h"
#include "network/events/NetworkEvents.h"

#include "support/PhoneMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Message = Pavox::Network::Proto::TcpMessage;
using PVA::Core::States::AppModeType;

// The dialogs that offer saving on leaving (the two-button one for a pinned widget): the test
// answers them. Made after the app, so they are the instances the editor reaches.
class SaveDialog final : public PVA::Core::Controllers::ISaveWidgetDialogPresenter, public PVA::Core::Controllers::ISimpleDialogPresenter {
public:
    // The callbacks that both dialogs' data have in common, so one stored value serves the save
    // dialog and the simple one alike.
    struct Answers {
        std::function<void()> OnAcceptClick;
        std::function<void()> OnCancelClick;
    };
    // Nothing is drawn: the call only keeps the two callbacks, and the test later runs one of them
    // as the user's answer. A further dialog replaces the callbacks of the one before it.
    void ShowSaveWidgetDialog(const PVA::Core::States::SaveWidgetDialogData& dialog) override { shown = Answers{dialog.OnAcceptClick, dialog.OnCancelClick}; }
    void ShowSimpleDialog(const PVA::Core::States::BinaryDialogData& dialog) override { shown = Answers{dialog.OnAcceptClick, dialog.OnCancelClick}; }
    // Empty until the editor asks for a dialog, which is how a test tells whether saving was
    // offered. Answering does not empty it, so a test that leaves an editor twice must reset it in
    // between, or it would find the first dialog's callbacks again.
    std::optional<Answers> shown;
};

class EditorRoadWithStubTest : public pva_test::ComposedAppTest {
protected:
    // The order matters. The process-wide state (scheduler, device, session tokens, connection
    // status) is set first, so that nothing of an earlier test is left in it; then the stub
    // starts, because the app's settings file is made from it; the app is composed from that file
    // last.
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        // The current scheduler is a process-wide pointer to a member of this fixture, so TearDown
        // has to set it back to null before the fixture goes.
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
        // Session tokens and the connection status live outside the composed app and outlast it,
        // hence the reset before each test.
        NetworkCore::NetworkManager::ResetSessionTokens();
        PVA::Network::NetworkConnectionUtils::Reset();
        stubSettings_ = pva_test::StubOnFreePorts("pvw-stub-editor.jsonl");
        stub_ = std::make_unique<pvwstub::StubServer>(stubSettings_);
        const auto assets = dataDir_ / "assets";
        settings_ = pva_test::ShippedAssetsForStub(assets, *stub_, stubSettings_);
        PVA::Core::Utils::StreamingAssets::SetPath(assets);
        pva_test::CacheLoopbackHost(*preferences_);
        Compose(noPowerSaving_, settings_);
        dialog_.emplace();
        // Collects the texts of the toasts in the order they come, for Toasted() to search. The
        // subscription captures this fixture, so TearDown ends it first.
        toasts_ = PVA::Core::Signals::CreateToastEvent::SubscribeToken([this](const auto& data) { toastTexts_.push_back(data.Message); });
    }
    // Takes things down from the app outwards: the toast subscription, the app, the stub it talks
    // to, and last the process-wide pointers the app used while it ran.
    void TearDown() override
    {
        toasts_.Dispose();
        // The container is empty when SetUp stopped before the app was composed; then there is no
        // app to take down.
        if (container_) {
            TearDownApp();
        }
        // One test has already dropped the stub to cut the link; resetting an empty pointer does
        // nothing, so this line fits both cases.
        stub_.reset();
        // The bridge holds the address of device_, a member of this fixture, and must let go of it
        // before the fixture is destroyed.
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
        PVA::Network::NetworkConnectionUtils::Reset();
        ComposedAppTest::TearDown();
    }

    // Waits by drawing frames, so the app goes on working while the test waits. The result says
    // whether the condition came about; a test that cannot go on without it wraps the call in
    // ASSERT_TRUE.
    bool RunUntil(const std::function<bool()>& condition)
    {
        return pva_test::FramesUntil([this] { Frame(); }, condition);
    }
    // The first widget of the active layout, or null while there is no controller, no active
    // layout or an empty one. It is looked up anew on each call because a layout from the desktop
    // brings new widget objects: a pointer kept from before goes on naming the old one.
    std::shared_ptr<PVA::Core::Models::IWidget> ShownWidget() const
    {
        const auto* pva = PVA::Core::Controllers::IPVAController::Instance();
        const auto layout = pva ? pva->GetActiveLayoutModel() : nullptr;
        return layout && !layout->Children().empty() ? layout->Children()[0] : nullptr;
    }
    AppModeType Mode() const { return PVA::Core::Controllers::AppModeStateController::Instance()->CurrentState()->GetAppModeType(); }
    // Fills in the layout uid of the stub's sample. The info text is for refusals, where it
    // carries the desktop's reason. An answer about a preset belongs to another layout, so the
    // preset editor's test overwrites the layout's uid and type afterwards.
    static Message EventAnswer(Message::EventInfoAction action, bool result, const std::string& widgetUid, const std::string& info = {})
    {
        return pvwstub::StubEditing::EventAnswer(action, result, "stub-layout", widgetUid, info);
    }
    std::string LastJson(int request) const { return pva_test::LastRequestJson(*stub_, request); }
    // Connected, the desktop's layout shown, access granted and the widget's editor entered.
    void EnterEditor()
    {
        // The steps depend on one another: the widget must be shown before it can be named in the
        // request, the user must hold the right to modify widgets before the app asks, and the
        // desktop's grant is pushed once the request has been recorded.
        const PVA::User::UserPrivilegeService privileges;
        ASSERT_TRUE(RunUntil([&] { return ShownWidget() != nullptr; })) << "the stub's layout is shown";
        PVA::User::UserAccountData::Instance()->Privileges.SetGlobalPrivilege(privileges.GetPrivilegeUid(PVA::User::UserPrivilegeType::ModifyWidget));
        widget_ = ShownWidget();
        PVA::Core::Controllers::EditorAccessController::Instance()->TryEnterWidgetEditor(widget_, {});
        ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_EventSet, 1));
        // The grant names the widget it is for and is the test's own doing; a test that needs the
        // time between asking and being granted goes through these steps by itself instead of
        // calling this method.
        stub_->Push(EventAnswer(Message::WidgetEditAccess, true, widget_->Uid()));
        ASSERT_TRUE(RunUntil([&] { return Mode() == AppModeType::Editor; }));
        ASSERT_EQ(PVA::Core::Controllers::EditorController::Instance()->CurrentWidgetModel(), widget_);
    }
    // The command takes the new name first and the present one second, which is the name that undo
    // puts back.
    void Rename(const std::string& name)
    {
        PVA::Core::Signals::ExecuteCommandEvent::Invoke(
            {std::make_shared<PVA::Core::Commands::SetWidgetNameCommand>(widget_, name, widget_->Name())});
    }
    // The widget structure of the last record the desktop received.
    PVA::Network::NetworkWidgetModel SavedStructure() const
    {
        // Goes back from the recorded JSON to the protobuf message, from that to the layout's
        // info, and from the first metadata entry of the first widget to the widget's structure. A
        // record without a widget or metadata fails the test and gives an empty structure.
        Message message;
        // EXPECT rather than ASSERT, because a GoogleTest ASSERT can be used only in functions
        // that return void.
        EXPECT_TRUE(google::protobuf::util::JsonStringToMessage(LastJson(Message::ClientToServer_LayoutSet), &message).ok());
        const auto info = NetworkCore::LayoutInfo::Deserialize(&message.layout());
        if (!info || info->GetWidgets().empty() || info->GetWidgets()[0].Metadata().empty()) {
            ADD_FAILURE() << "no widget record";
            return {};
        }
        return PVA::Network::SmallJsonConverter::DeserializeWidgetModel(info->GetWidgets()[0].Metadata()[0].JSON().value_or(""));
    }
    // Publishes the command and leaves the outcome to the editor: a changed widget brings up a
    // dialog, seen in dialog_->shown, and an unchanged one leaves without asking. Callers
    // therefore look at shown before they answer.
    static void ExitEditor()
    {
        PVA::Core::Signals::ActionCommandEvent::Invoke(PVA::Core::Signals::ActionCommandEventSignalData(
            PVA::Network::ActionCommandParser::ActionCommand("exit_editor", ""), nullptr, ""));
    }
    // The newest preset of the catalogue the app holds.
    static std::shared_ptr<PVA::Core::Models::IControlModelPreset> LastPreset()
    {
        // Walks the catalogue to its end and keeps the last entry, so it counts on new presets
        // being listed last. Null when the catalogue is empty. Most callers have just waited for a
        // count of 1, where the order plays no part.
        std::shared_ptr<PVA::Core::Models::IControlModelPreset> preset;
        for (const auto& each : PVA::Core::Services::ControlPresetsProvider::Instance()->GetAll()) {
            preset = each;
        }
        return preset;
    }
    // What a tap on a preset of the presets menu publishes.
    static void ClickPreset(const std::shared_ptr<PVA::Core::Models::IControlModelPreset>& preset)
    {
        // The preset travels as the event's data, and the insert is done by whoever listens. The
        // callers first sync the preset's orientation properties, as the presets menu does, and
        // draw a frame before they judge the new control.
        PVA::Core::Signals::GUIControllerEventSignalData click;
        click.Type = PVA::Core::Signals::GUIControllerEventSignalType::CreateControlFromPresetByClick;
        click.Data = PVA::Core::Signals::AnyObject(preset);
        PVA::Core::Signals::GUIControllerEvent::Invoke(click);
    }
    // The sample's main panel, its list shrunk to its upper four rows to leave free cells.
    std::shared_ptr<PVA::Core::Models::ControlModel> MainPanelWithRoom() const
    {
        // The list covers the rest of the grid under the button and the label, so without this
        // step an inserted control would find no free cell. Null when the list or the panel is not
        // in the widget. The method is const for the fixture's members only; the widget itself is
        // changed.
        const auto list = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget_->FindChildByUID("c0000003"));
        if (!list) {
            return nullptr;
        }
        // The list goes from its present size to 6 by 4 cells; the present size is read from the
        // model as the command's old value, which undo returns to.
        PVA::Core::Signals::ExecuteCommandEvent::Invoke(
            {std::make_shared<PVA::Core::Commands::SetControlOuterSizeCommand>(list, PVA::Core::Models::GSize(6, 4), list->OuterSize().Value())});
        return std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget_->FindChildByUID("c0000000"));
    }
    // Compares whole texts, so the caller writes the toast's full wording. It covers all toasts
    // since SetUp, not just those after the last action.
    bool Toasted(const std::string& text) const { return std::find(toastTexts_.begin(), toastTexts_.end(), text) != toastTexts_.end(); }

    // Reached by the app through a raw pointer that SetUp sets and TearDown clears.
    engine::FakeDevice device_;
    // Declared before stub_, so it is built before the stub that is made from it and destroyed
    // after it.
    pvwstub::StubSettings stubSettings_;
    std::unique_ptr<pvwstub::StubServer> stub_;
    std::filesystem::path settings_;
    // The widget whose editor was entered. The pointer keeps it alive after a new layout has
    // replaced it on the screen, which lets a test compare the old object with the one shown now.
    std::shared_ptr<PVA::Core::Models::IWidget> widget_;
    std::optional<SaveDialog> dialog_;
    std::vector<std::string> toastTexts_;
    engine::Subscription toasts_;
};

// Follows one widget through the whole road: three kinds of edit, each undone and redone, then the
// exit, the save, the desktop's answer, and the saved widget coming back in a new layout. What is
// checked at the end is therefore what survived being written, stored and read again.
TEST_F(EditorRoadWithStubTest, AnEditedWidgetIsSavedToTheDesktopAndTakesItsUid)
{
    EnterEditor();
    const std::string original = widget_->Name();
    Rename("Kitchen");
    Rename("Hall");
    // After two renames one undo steps back by one name, from "Hall" to "Kitchen", and the redo
    // returns to "Hall", the name the save is expected to carry.
    auto& stack = container_->Resolve<PVA::Core::Services::EditorUndoRedoStackService>();
    stack.Undo();
    EXPECT_EQ(widget_->Name(), "Kitchen");
    stack.Redo();
    EXPECT_EQ(widget_->Name(), "Hall");
    // The sample's controls are found by uid: c0000000 is the main panel, c0000001 the button,
    // c0000002 the label, and c0000003 the list that holds c0000004 and c0000005.
    const auto button = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget_->FindChildByUID("c0000001"));
    ASSERT_NE(button, nullptr);
    const auto caption = button->GetProperty(PVA::Core::Models::PropertyType::Text);
    const auto captionText = caption ? caption->GetAttribute(PVA::Core::Models::AttributeType::Text) : nullptr;
    ASSERT_NE(captionText, nullptr);
    const auto oldCaption = captionText->GetValue<std::string>();
    // The caption is set through a command, so it joins the same undo stack as the renames and the
    // move.
    PVA::Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<PVA::Core::Commands::SetAttributeValueCommand>(
        captionText, std::make_shared<PVA::Core::Models::AttributeValue>(PVA::Core::Models::DynamicValue(std::string("Lights on"))), false)});
    stack.Undo();
    EXPECT_EQ(captionText->GetValue<std::string>(), oldCaption);
    stack.Redo();
    EXPECT_EQ(captionText->GetValue<std::string>(), "Lights on");
    const auto before = button->Position().Value();
    // One cell to the right in the same row. The command is given both cells, so undo has the old
    // one to go back to.
    const engine::Vector2 moved{before.x + 1, before.y};
    PVA::Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<PVA::Core::Commands::SetControlPositionCommand>(button, moved, before)});
    stack.Undo();
    EXPECT_EQ(button->Position().Value(), before);
    stack.Redo();
    EXPECT_EQ(button->Position().Value(), moved);
    // Set by hand, so the offer to save below does not hang on what the undo and redo steps left
    // in the flag.
    widget_->SetDirty(true);

    ExitEditor();
    ASSERT_TRUE(dialog_->shown) << "a changed widget is offered for saving";
    dialog_->shown->OnAcceptClick();
    // The number is a count of such requests since the stub started, not since the last wait;
    // tests that expect a second one wait for 2.
    ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_LayoutSet, 1));
    const auto json = LastJson(Message::ClientToServer_LayoutSet);
    // Plain text search in the recorded request: its number, the layout, the widget's old uid, the
    // new name, and the button with its new caption. The uid is still 5a11e001 here, since the
    // desktop gives the new one only in its answer.
    for (const char* field : {"\"Request\":9", "stub-layout", "5a11e001", "Hall", "c0000001", "Lights on"}) {
        EXPECT_NE(json.find(field), std::string::npos) << field << " in " << json;
    }
    // The request is out but no answer has been pushed. Leaving at this point would lose the edits
    // if the desktop then refused.
    EXPECT_EQ(Mode(), AppModeType::Editor) << "the editor waits for the desktop's answer";
    // savedButton points into this structure, so the structure must stay in place for as long as
    // the pointer is used.
    auto saved = SavedStructure();
    const PVA::Network::NetworkEntityModel* savedButton = nullptr;
    saved.IterateChildrenRecursive([&](PVA::Network::NetworkEntityModel& record) {
        if (record.ControlUid == "c0000001") {
            savedButton = &record;
        }
    });
    ASSERT_NE(savedButton, nullptr);
    // GetGridProps is called on a record that can be changed, hence the const_cast; the record
    // belongs to the local, non-const structure above, so casting the const away is allowed.
    EXPECT_EQ(const_cast<PVA::Network::NetworkEntityModel*>(savedButton)->GetGridProps(PVA::Core::States::ApplicationOrientation::None)->Position(), moved)
        << "the moved control is saved in its new cell";

    // The desktop answers with a different uid, 5a11e0ff in place of 5a11e001. The widget in the
    // app has to take it over, or its next save would name a record the desktop has given up.
    stub_->Push(EventAnswer(Message::LayoutSave, true, "5a11e0ff"));
    ASSERT_TRUE(RunUntil([&] { return Mode() == AppModeType::View; }));
    EXPECT_EQ(widget_->Uid(), "5a11e0ff");
    EXPECT_NE(original, widget_->Name());

    // The desktop sends the saved widget back in its next layout: the edits and the label's
    // plugin link come back as they were.
    EXPECT_EQ(stub_->Saved().Count(), 1u);
    stub_->ResendOnConnect();
    // The old widget can stay on the screen for some frames, or none may be shown while the layout
    // is replaced. The condition thus asks first for a widget, then for another object than the
    // edited one, and then for the saved name.
    ASSERT_TRUE(RunUntil([&] { return ShownWidget() && ShownWidget() != widget_ && ShownWidget()->Name() == "Hall"; }));
    const auto pushed = ShownWidget();
    const auto label = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(pushed->FindChildByUID("c0000002"));
    ASSERT_NE(label, nullptr);
    const auto text = label->GetProperty(PVA::Core::Models::PropertyType::Text)->GetAttribute(PVA::Core::Models::AttributeType::Text);
    ASSERT_NE(text, nullptr);
    // None of the edits touched the label, so its plugin link shows that the save carries along
    // what the user left alone.
    EXPECT_EQ(text->GatewayUid(), "9a7e0002");
    const auto buttonBack = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(pushed->FindChildByUID("c0000001"));
    ASSERT_NE(buttonBack, nullptr);
    EXPECT_EQ(buttonBack->Position().Value(), moved);
    EXPECT_EQ(buttonBack->GetAttributeValue<std::string>(PVA::Core::Models::PropertyType::Text, PVA::Core::Models::AttributeType::Text), "Lights on");
}

// A preset made from the label goes to the desktop (39), comes back with the catalogue the app
// asks for a second later (35) and is the same control with the same plugin link; deleting it
// takes it off the desktop.
TEST_F(EditorRoadWithStubTest, APresetRoundTripThroughTheDesktopRestoresTheSamePreset)
{
    // Counts the requests for the catalogue on both sides of the round trip: one on entering the
    // editor, and a second after the preset was sent, which makes the 2 checked below.
    EnterEditor();
    ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_ControlPresetGet, 1)) << "entering the editor asks for the presets";
    auto* presets = PVA::Core::Services::ControlPresetsProvider::Instance();
    ASSERT_NE(presets, nullptr);
    auto* desktop = PVA::Core::Commands::PresetRequests::Instance();
    ASSERT_NE(desktop, nullptr);
    const auto label = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget_->FindChildByUID("c0000002"));
    ASSERT_NE(label, nullptr);
    // Written straight to the model, without a command. The preset is expected to take its name
    // from the control.
    label->Name = "Clock";

    desktop->SendCreatePreset(label);
    ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_ControlPresetSet, 1));
    ASSERT_TRUE(RunUntil([&] { return presets->Count() == 1; })) << "the catalogue asked for again brings the preset";
    EXPECT_EQ(stub_->Plugins().Presets().size(), 1u);
    EXPECT_EQ(stub_->CountOf(Message::ClientToServer_ControlPresetGet), 2u);
    const auto preset = LastPreset();
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->ControlType(), PVA::Core::Models::ControlType::Label);
    EXPECT_EQ(preset->Name(), "Clock");
    // The checks below read the preset's uid from this record, so it is made sure of before it is
    // followed.
    ASSERT_NE(preset->LegacyWidgetData(), nullptr);
    const auto presetUid = preset->LegacyWidgetData()->UId().value_or("");
    EXPECT_EQ(presetUid, "preset1");
    bool linked = false;
    // The preset's links are stored under the preset's uid as they are for a widget. One that is
    // marked as a preset's and carries the clock's parameter is enough, so the loop only collects
    // whether it met one.
    for (const auto& gateway : PVA::Network::GatewayParamItemWrapperDistributor::GetGatewayParams(presetUid)) {
        linked = linked || (gateway->IsPresetGateway && gateway->GatewayItem().OParamUId().value_or("") == "e0000002");
    }
    EXPECT_TRUE(linked) << "the label's clock link comes back with the preset";

    // Deleting works on two sides: the app's own store is empty as soon as the call returns, while
    // the desktop hears of it through a second preset request.
    desktop->SendDeletePreset(preset);
    EXPECT_EQ(presets->Count(), 0) << "the preset store drops it at once";
    ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_ControlPresetSet, 2));
    // Polled, since the arrival of the request does not yet say that the stub has taken the preset
    // out of its list.
    EXPECT_TRUE(RunUntil([&] { return stub_->Plugins().Presets().empty(); }));
}

// A click on a preset from the desktop's catalogue makes a new drawn control in a free cell of
// the main panel; undo takes it away again.
TEST_F(EditorRoadWithStubTest, AnInsertedPresetTakesAFreeCellAndUndoRemovesIt)
{
    // Needs a preset from the desktop's catalogue, so it first makes one out of the label, waits
    // for it to come back, and only then makes room and clicks.
    EnterEditor();
    ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_ControlPresetGet, 1));
    auto* presets = PVA::Core::Services::ControlPresetsProvider::Instance();
    ASSERT_NE(presets, nullptr);
    const auto label = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget_->FindChildByUID("c0000002"));
    const auto panel = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget_->FindChildByUID("c0000000"));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(panel, nullptr);
    PVA::Core::Commands::PresetRequests::Instance()->SendCreatePreset(label);
    ASSERT_TRUE(RunUntil([&] { return presets->Count() == 1; }));
    const auto preset = LastPreset();
    // What the presets menu does before it shows the preset.
    preset->SyncOrientationPropertiesFromPropertyToPreset();
    // The sample fills its grid: the list below the label gives up its lower four rows.
    const auto list = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget_->FindChildByUID("c0000003"));
    ASSERT_NE(list, nullptr);
    // The old size is checked because the command below states it as a constant; undo of that
    // command would go to this value.
    ASSERT_EQ(list->OuterSize().Value(), PVA::Core::Models::GSize(6, 8));
    PVA::Core::Signals::ExecuteCommandEvent::Invoke(
        {std::make_shared<PVA::Core::Commands::SetControlOuterSizeCommand>(list, PVA::Core::Models::GSize(6, 4), PVA::Core::Models::GSize(6, 8))});
    ASSERT_EQ(list->OuterSize().Value(), PVA::Core::Models::GSize(6, 4));
    // A copy of the list of children, not a reference, so it keeps the state before the insert.
    // The same copy is compared with the panel after the undo.
    const auto before = panel->Children();

    ClickPreset(preset);
    Frame();

    ASSERT_EQ(panel->Children().size(), before.size() + 1) << "the insert makes one control";
    const auto made = panel->Children().back();
    EXPECT_EQ(made->GetControlType(), PVA::Core::Models::ControlType::Label);
    EXPECT_EQ(std::count_if(before.begin(), before.end(), [&](const auto& each) { return each->Uid() == made->Uid(); }), 0);
    EXPECT_NE(made->Facade(), nullptr) << "the new control is drawn";
    // Cells count from 1. The portrait grid has 10 rows and the list filled the lower 8, from row
    // 3 on; cut to 4 rows it ends in row 6, which leaves row 7, column 1 as the first cell free
    // for the control.
    EXPECT_EQ(made->Position().Value(), engine::Vector2(1, 7)) << "the first free cell, row by row";
    const auto pos = made->Position().Value();
    const auto size = made->OuterSize().Value();
    const auto inner = panel->InnerSize().Value();
    EXPECT_GE(pos.x, 1);
    EXPECT_GE(pos.y, 1);
    // The last column a control covers is its first one plus its width less 1: a control 3 wide in
    // column 4 ends in column 4 + 3 - 1 = 6, the last of a 6-wide grid.
    EXPECT_LE(pos.x + size.width - 1, inner.width);
    EXPECT_LE(pos.y + size.height - 1, inner.height);
    for (const auto& other : before) {
        const auto at = other->Position().Value();
        const auto extent = other->OuterSize().Value();
        // Two boxes are apart when one ends before the other begins, on either axis. Position plus
        // size is the first cell beyond a box, so touching counts as apart: the list in row 3, 4
        // high, gives 3 + 4 = 7, and 7 <= 7 holds for the new control in row 7.
        const bool apart = pos.x + size.width <= at.x || at.x + extent.width <= pos.x || pos.y + size.height <= at.y ||
                           at.y + extent.height <= pos.y;
        EXPECT_TRUE(apart) << "it overlaps " << other->Uid();
    }

    auto& stack = container_->Resolve<PVA::Core::Services::EditorUndoRedoStackService>();
    ASSERT_TRUE(stack.CanUndo());
    stack.Undo();
    Frame();
    // Compares pointers in order, so the panel must hold the very same children as before, not
    // equal ones made anew.
    EXPECT_EQ(panel->Children(), before) << "undo takes the new control away";
    EXPECT_EQ(widget_->FindChildByUID(made->Uid()), nullptr);
}

// A panel made from a preset comes without its own grid drawn, as do its children.
TEST_F(EditorRoadWithStubTest, AnInsertedPanelShowsNoGridOfItsOwn)
{
    // The list serves as the panel here: it holds children and draws a grid view, so a preset made
    // from it gives an inserted panel whose grid can be looked at.
    EnterEditor();
    ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_ControlPresetGet, 1));
    auto* presets = PVA::Core::Services::ControlPresetsProvider::Instance();
    const auto panel = MainPanelWithRoom();
    ASSERT_NE(panel, nullptr);
    const auto list = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget_->FindChildByUID("c0000003"));
    PVA::Core::Commands::PresetRequests::Instance()->SendCreatePreset(list);
    ASSERT_TRUE(RunUntil([&] { return presets->Count() == 1; }));
    const auto preset = LastPreset();
    preset->SyncOrientationPropertiesFromPropertyToPreset();
    const auto before = panel->Children().size();
    ClickPreset(preset);
    Frame();
    // The message prints how many toasts came, a hint whether the app gave the user a reason when
    // nothing was inserted.
    ASSERT_EQ(panel->Children().size(), before + 1) << toastTexts_.size();
    const auto made = panel->Children().back();
    const auto madeFacade = PVA::GUI::ControlFacade::Of(*made);
    ASSERT_NE(madeFacade, nullptr);
    auto* view = madeFacade->GetControlView();
    // Goes step by step from the view to its grid and to the grid's cell image, each step passing
    // a null on, so that one assertion on the cell covers the whole chain.
    auto* grid = view ? view->GetGridView() : nullptr;
    const auto* cell = grid ? grid->Cell() : nullptr;
    ASSERT_NE(cell, nullptr);
    // Undrawn is checked in two ways: the cell image has no material, and its colour is fully
    // transparent.
    EXPECT_EQ(cell->GetMaterial(), nullptr) << "the new control's grid is not drawn";
    EXPECT_EQ(cell->GetColor().a, 0);
}

// A widget made in the app: the desktop grants its editor, its main panel gets the default grid,
// it counts as changed after the entering delay, and its save takes the desktop's uid.
TEST_F(EditorRoadWithStubTest, ANewWidgetGetsTheDefaultGridBecomesChangedAndIsSavedUnderTheDesktopsUid)
{
    // Does not use EnterEditor, because the widget to edit is not the desktop's but one that the
    // app makes during the test.
    ASSERT_TRUE(RunUntil([&] { return ShownWidget() != nullptr; }));
    const PVA::User::UserPrivilegeService privileges;
    auto& rights = PVA::User::UserAccountData::Instance()->Privileges;
    // Two rights are needed: one to create the widget, the other to enter its editor.
    for (const auto type : {PVA::User::UserPrivilegeType::CreateWidget, PVA::User::UserPrivilegeType::ModifyWidget}) {
        rights.SetGlobalPrivilege(privileges.GetPrivilegeUid(type));
    }
    const auto layout = PVA::Core::Controllers::IPVAController::Instance()->GetActiveLayoutModel();
    ASSERT_NE(layout, nullptr);
    PVA::Core::Signals::ActionCommandEvent::Invoke(PVA::Core::Signals::ActionCommandEventSignalData(
        PVA::Network::ActionCommandParser::CreateLocalCommandFromType(PVA::Network::ActionCommandParser::CommandType::CreateEmptyWidget, ""), nullptr,
        ""));
    // The command makes the widget within the call, so no frame is drawn before the search.
    std::shared_ptr<PVA::Core::Models::IWidget> fresh;
    for (const auto& each : layout->Children()) {
        // rfind with start position 0 can match only at the beginning of the text, so this asks
        // whether the uid starts with "tmp". The desktop's own uids, such as 5a11e001, do not.
        if (each && each->Uid().rfind("tmp", 0) == 0) {
            fresh = each;
        }
    }
    ASSERT_NE(fresh, nullptr) << "the new widget has a temporary uid";
    ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_EventSet, 1)) << "its editor is asked for";
    stub_->Push(EventAnswer(Message::WidgetEditAccess, true, fresh->Uid()));
    ASSERT_TRUE(RunUntil([&] { return Mode() == AppModeType::Editor; }));
    ASSERT_EQ(PVA::Core::Controllers::EditorController::Instance()->CurrentWidgetModel(), fresh);
    // The flag is checked in the frame where the mode changed and waited for further down;
    // together the two checks show that the widget turns changed by the delay alone, as the test
    // edits nothing.
    EXPECT_FALSE(fresh->IsDirty()) << "not before the entering delay";
    const auto panel = fresh->GetMainPanel();
    ASSERT_NE(panel, nullptr);
    const auto grid = panel->InnerSize().Value();
    // Either default grid is accepted, 6 by 10 for an upright screen or 17 by 5 for a wide one.
    EXPECT_TRUE(grid == PVA::Core::Models::GSize(6, 10) || grid == PVA::Core::Models::GSize(17, 5)) << grid.width << " x " << grid.height;
    ASSERT_TRUE(RunUntil([&] { return fresh->IsDirty(); })) << "a new widget counts as changed";

    ExitEditor();
    ASSERT_TRUE(dialog_->shown) << "leaving offers saving it";
    dialog_->shown->OnAcceptClick();
    ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_LayoutSet, 1));
    // The first save still goes out under the temporary uid; the desktop's answer then replaces
    // it, as the last check shows.
    EXPECT_NE(LastJson(Message::ClientToServer_LayoutSet).find(fresh->Uid()), std::string::npos);
    stub_->Push(EventAnswer(Message::LayoutSave, true, "5a11e0aa"));
    ASSERT_TRUE(RunUntil([&] { return Mode() == AppModeType::View; }));
    EXPECT_EQ(fresh->Uid(), "5a11e0aa");
}

// A preset made from a control that shows an image goes to the desktop with the image's archive;
// the archive comes back with the catalogue, and a control made from the preset takes the image
// into its widget, whose next save carries it.
TEST_F(EditorRoadWithStubTest, APresetsImageTravelsWithItToTheDesktopAndIntoTheWidget)
{
    // Follows one image through three holders: the edited widget, the preset on the desktop, and
    // the widget again by way of the inserted control. The image is known by the hash of its bytes
    // throughout, which is what makes the three places comparable.
    EnterEditor();
    ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_ControlPresetGet, 1));
    auto* files = PVA::GUI::AssetDataFileManager::Instance();
    ASSERT_NE(files, nullptr);
    engine::Texture texture;
    texture.width = 4;
    texture.height = 4;
    // Four by four pixels with four bytes each, 64 bytes, all 120. The picture's look does not
    // matter, only that it encodes to a file with a hash of its own.
    texture.rgba.assign(4 * 4 * 4, 120);
    const auto png = engine::TextureCodec::EncodeToPng(texture).bytes;
    // The hash is taken over the encoded PNG, not the raw pixels, because the file's bytes are
    // what is stored and sent. It serves as the file's name and as the attribute's value.
    const std::string hash = PVA::GUI::AssetDataFileHelper::GetHash(png);
    const auto path = files->GetFilePathDirectory() / (hash + ".png");
    // The stream is a temporary and closes at the end of the statement, so the file is complete on
    // disk before it is registered below.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Assets are kept per owner under a key worked out from the widget. The same key is used later
    // to remove the image and to see it return.
    const auto widgetKey = PVA::GUI::AssetDataFileHelper::GetArchiveName(*widget_);
    files->GetAssetDataProvider().AddAsset(widgetKey, std::make_shared<PVA::GUI::AssetFileData>(path.string(), hash + ".png", hash,
        PVA::Core::Models::FileExtensionType::Texture, nullptr));
    const auto label = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget_->FindChildByUID("c0000002"));
    ASSERT_NE(label, nullptr);
    const auto background = label->GetProperty(PVA::Core::Models::PropertyType::Background);
    const auto source = background ? background->GetAttribute(PVA::Core::Models::AttributeType::ImageSource) : nullptr;
    ASSERT_NE(source, nullptr);
    // The attribute holds the image's hash, not a path, so it means the same on the desktop as on
    // the phone.
    source->SetValue(std::make_shared<PVA::Core::Models::AttributeValue>(PVA::Core::Models::DynamicValue(hash)), false);

    PVA::Core::Commands::PresetRequests::Instance()->SendCreatePreset(label);
    ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_ControlPresetSet, 1));
    Message sent;
    ASSERT_TRUE(google::protobuf::util::JsonStringToMessage(LastJson(Message::ClientToServer_ControlPresetSet), &sent).ok());
    ASSERT_EQ(sent.layout().assets_size(), 1) << "the new preset carries its archive";
    const auto& archive = sent.layout().assets(0);
    // The archive's hash is that of the archive's own bytes, which is another value than the hash
    // of the PNG inside it. The record names the archive by it, so a wrong value would part the
    // preset from its image.
    EXPECT_EQ(archive.hash(), PVA::GUI::AssetDataFileHelper::GetHash(
                                  {reinterpret_cast<const std::uint8_t*>(archive.content().data()), archive.content().size()}));
    EXPECT_EQ(archive.description(), "image file archive");
    ASSERT_EQ(sent.layout().widgets_size(), 1);
    EXPECT_EQ(sent.layout().widgets(0).assethash(), archive.hash()) << "the preset's record names its archive";

    auto* presets = PVA::Core::Services::ControlPresetsProvider::Instance();
    ASSERT_TRUE(RunUntil([&] { return presets->Count() == 1; }));
    const auto preset = LastPreset();
    // A preset received from the desktop keeps its assets under a key of its own, apart from the
    // widget's. Finding the image there shows that it came back with the catalogue and was not
    // just still lying with the widget.
    const auto presetKey = PVA::GUI::AssetDataFileManager::GetReceivedPresetAssetKey(*preset);
    EXPECT_TRUE(RunUntil([&] { return files->IsFileLoaded(presetKey, hash); })) << "the archive came back with the catalogue";

    // The widget forgets the image, then gets it back from the preset.
    files->GetAssetDataProvider().RemoveAsset(widgetKey, hash);
    preset->SyncOrientationPropertiesFromPropertyToPreset();
    const auto list = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget_->FindChildByUID("c0000003"));
    ASSERT_NE(list, nullptr);
    // Makes room for the inserted control, as MainPanelWithRoom does.
    PVA::Core::Signals::ExecuteCommandEvent::Invoke(
        {std::make_shared<PVA::Core::Commands::SetControlOuterSizeCommand>(list, PVA::Core::Models::GSize(6, 4), list->OuterSize().Value())});
    ClickPreset(preset);
    Frame();
    // The image was removed from the widget's assets above, so it can be there again only because
    // the insert brought it from the preset.
    ASSERT_TRUE(files->IsFileLoaded(widgetKey, hash)) << "the inserted control's image joins its widget";
    EXPECT_TRUE(std::none_of(toastTexts_.begin(), toastTexts_.end(), [](const auto& text) { return text.find("could not be copied") != std::string::npos; }));

    widget_->SetDirty(true);
    ExitEditor();
    ASSERT_TRUE(dialog_->shown);
    dialog_->shown->OnAcceptClick();
    ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_LayoutSet, 1));
    Message saved;
    ASSERT_TRUE(google::protobuf::util::JsonStringToMessage(LastJson(Message::ClientToServer_LayoutSet), &saved).ok());
    // One archive for the widget, with the widget's record naming it by hash, the same arrangement
    // as in the preset's request.
    ASSERT_EQ(saved.layout().assets_size(), 1) << "the widget's save carries the image";
    ASSERT_EQ(saved.layout().widgets_size(), 1);
    EXPECT_EQ(saved.layout().widgets(0).assethash(), saved.layout().assets(0).hash());
}

// A favourite made from a styled button comes back from the desktop's catalogue with the button's
// colour and caption, and a control placed from it keeps both; no error log reaches the desktop
// on the way: neither the editor's entry nor the catalogue that brings the favourite back sends one.
TEST_F(EditorRoadWithStubTest, AFavouriteOfAStyledButtonKeepsItsColourAndCaptionAndNoErrorLogIsSent)
{
    engine::PlatformLog::SetEnabled(true); // as the app runs by default; errors are forwarded to the desktop
    EnterEditor();
    ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_ControlPresetGet, 1));
    using PVA::Core::Models::AttributeType;
    using PVA::Core::Models::PropertyType;
    const auto button = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget_->FindChildByUID("c0000001"));
    ASSERT_NE(button, nullptr);
    // Sets an attribute through an undoable command. The assertion inside ends only this lambda,
    // not the test that calls it.
    const auto set = [](const std::shared_ptr<PVA::Core::Models::ControlModel>& control, PropertyType property, AttributeType type,
                        const PVA::Core::Models::DynamicValue& value) {
        const auto owner = control->GetProperty(property);
        const auto attribute = owner ? owner->GetAttribute(type) : nullptr;
        ASSERT_NE(attribute, nullptr);
        PVA::Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<PVA::Core::Commands::SetAttributeValueCommand>(
            attribute, std::make_shared<PVA::Core::Models::AttributeValue>(value), false)});
    };
    set(button, PropertyType::Background, AttributeType::Color, engine::Color{0x1E / 255.0F, 0x5A / 255.0F, 0xE8 / 255.0F, 1});
    set(button, PropertyType::Text, AttributeType::Text, std::string("Tap me"));
    // Reads the colour as whole bytes, because the channels are floats and pass through the
    // desktop as text. Rounding matters: 90 / 255 * 255 may come out just below 90, which a plain
    // cast would turn into 89.
    const auto colour = [](const PVA::Core::Models::ControlModel& control) {
        const auto shade = control.GetAttributeValue<engine::Color>(PropertyType::Background, AttributeType::Color);
        const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
        return std::array<int, 3>{byte(shade.r), byte(shade.g), byte(shade.b)};
    };
    const std::array<int, 3> blue{0x1E, 0x5A, 0xE8};
    const auto caption = [](const PVA::Core::Models::ControlModel& control) {
        return control.GetAttributeValue<std::string>(PropertyType::Text, AttributeType::Text);
    };
    // Makes sure the source has the colour before the favourite is made, so that a wrong colour
    // later on is owed to the road and not to the start.
    ASSERT_EQ(colour(*button), blue);

    // What the favourite dialog's accept runs.
    PVA::Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<PVA::Core::Commands::AddToFavouriteCommand>(button, "Blue tap", "")});
    ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_ControlPresetSet, 1));
    auto* presets = PVA::Core::Services::ControlPresetsProvider::Instance();
    ASSERT_TRUE(RunUntil([&] { return presets->Count() == 1; })) << "the catalogue asked for again brings the favourite";
    const auto preset = LastPreset();
    ASSERT_NE(preset, nullptr);
    preset->SyncOrientationPropertiesFromPropertyToPreset();
    // Room is made only after the favourite is back. The list is another control than the button,
    // so the favourite is not touched by it.
    const auto panel = MainPanelWithRoom();
    ASSERT_NE(panel, nullptr);
    const auto before = panel->Children().size();
    ClickPreset(preset);
    Frame();
    ASSERT_EQ(panel->Children().size(), before + 1);
    const auto made = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(panel->Children().back());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetControlType(), PVA::Core::Models::ControlType::Button);
    EXPECT_EQ(colour(*made), blue) << "the favourite keeps the button's colour";
    EXPECT_EQ(caption(*made), "Tap me") << "and its caption";
    EXPECT_NE(made->CreatedFromMacrotype, nullptr) << "the placed control knows its macrotype";

    // Errors go out in order: once this one has arrived, every earlier one has too.
    MerrowinLab::Utils::AppLogger::PrintError("the favourite road ends here");
    // The log travels over the link, so frames are drawn until the marker shows up in the stub's
    // reports. Waiting for it gives the loop below a definite point up to which the record is
    // complete.
    ASSERT_TRUE(RunUntil([&] {
        const auto logs = stub_->Reports().ErrorLogs();
        return std::any_of(logs.begin(), logs.end(), [](const auto& log) { return log.Message.find("the favourite road ends here") != std::string::npos; });
    }));
    // The switch is process-wide, so it is turned off again here for the tests that follow.
    engine::PlatformLog::SetEnabled(false);
    // The marker is the one error log that may be there. A log with other text fails the test and
    // is quoted in the message.
    for (const auto& log : stub_->Reports().ErrorLogs()) {
        EXPECT_NE(log.Message.find("the favourite road ends here"), std::string::npos) << "an error log reached the desktop: " << log.Message;
    }
}

// Nothing to save: the editor reverts the widget, the check for a widget to drop after a revert
// lets the exit go on, and the app is back in View mode with the desktop's widget.
TEST_F(EditorRoadWithStubTest, LeavingAnUnchangedWidgetReturnsToViewModeWithoutADialog)
{
    // No edit is made between entering and leaving, so the exit has to go through without a
    // question and without a save.
    EnterEditor();
    ExitEditor();
    EXPECT_FALSE(dialog_->shown);
    ASSERT_TRUE(RunUntil([&] { return Mode() == AppModeType::View; }));
    // The desktop sends its layout again when the edit ends: the same widget, drawn anew.
    ASSERT_TRUE(RunUntil([&] { return ShownWidget() != nullptr; }));
    // Compares uids and not pointers: the widget now shown is a new object made from the layout
    // sent again, while widget_ still names the one that was edited.
    EXPECT_EQ(ShownWidget()->Uid(), widget_->Uid());
}

// The desktop's refusal must leave the user where they were: in the editor, with the edit in place
// and the widget under its old uid, ready to be saved again.
TEST_F(EditorRoadWithStubTest, ARefusedSaveKeepsTheEditorAndItsEdits)
{
    EnterEditor();
    Rename("Kitchen");
    widget_->SetDirty(true);
    ExitEditor();
    ASSERT_TRUE(dialog_->shown);
    dialog_->shown->OnAcceptClick();
    ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_LayoutSet, 1));
    // A refusal has the result false, no uid to take over, and the reason as its info text.
    stub_->Push(EventAnswer(Message::LayoutSave, false, "", "the widget is locked"));
    // The desktop's reason is set into the app's own sentence, between "Not saved: " and ". Your
    // changes are kept."
    ASSERT_TRUE(RunUntil([&] { return Toasted("Not saved: the widget is locked. Your changes are kept."); }));
    EXPECT_EQ(Mode(), AppModeType::Editor);
    EXPECT_EQ(widget_->Uid(), "5a11e001");
    EXPECT_EQ(widget_->Name(), "Kitchen");
}

// The counterpart of the refused save: here no answer can come at all, and the edits have to stay
// just the same.
TEST_F(EditorRoadWithStubTest, ASaveWithTheLinkDownKeepsTheEditorAndItsEdits)
{
    EnterEditor();
    Rename("Kitchen");
    widget_->SetDirty(true);
    // Destroying the stub is what cuts the link.
    stub_.reset();
    // Waits only until the status is no longer Connected; it may be at some step between that and
    // NotConnected.
    ASSERT_TRUE(RunUntil([] { return PVA::Network::NetworkConnectionUtils::CurrentStatus() != PVA::Network::NetworkConnectionStatus::Connected; }));
    ExitEditor();
    ASSERT_TRUE(dialog_->shown);
    dialog_->shown->OnAcceptClick();
    // When the status is still at a step in between, the test sets NotConnected itself instead of
    // waiting for the app to give up. The toast about the lost link is expected once that status
    // is reached.
    if (PVA::Network::NetworkConnectionUtils::CurrentStatus() != PVA::Network::NetworkConnectionStatus::NotConnected) {
        PVA::Network::NetworkConnectionUtils::SetStatus(PVA::Network::NetworkConnectionStatus::NotConnected);
    }
    EXPECT_TRUE(Toasted("Not saved: disconnected! Your changes are kept."));
    EXPECT_EQ(Mode(), AppModeType::Editor);
    EXPECT_EQ(widget_->Name(), "Kitchen");
}

// A list the desktop filled, its master moved off the first cell in view mode: opening the
// editor puts the master back into the first cell, with the item of the copy it swapped with.
TEST_F(EditorRoadWithStubTest, OpeningTheEditorPutsEachListMasterFirst)
{
    // The swap is done in view mode, before the editor is entered, so that it is the entering that
    // has to put the list right.
    ASSERT_TRUE(RunUntil([&] { return ShownWidget() != nullptr; }));
    // Two items, so the list shows two controls: the master from the sample and one copy.
    stub_->Push(pvwstub::StubServer::ListPush("stub-layout", "5a11e001", "c0000005", "Label", "p0500007", "Text.Text",
                                              R"([{"id":"1","value":"a","hash":"","delete":false},{"id":"2","value":"b","hash":"","delete":false}])"));
    // Looks the list up anew through the shown widget each time, so it does not hold on to an
    // object from an earlier layout.
    const auto list = [&] { return std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(ShownWidget()->FindChildByUID("c0000003")); };
    // Two children are not enough: the test reads their items next, so it also waits until the
    // first is initialised.
    ASSERT_TRUE(RunUntil([&] {
        const auto panel = list();
        return panel && panel->Children().size() == 2 &&
               PVA::Control::Dynamic::DynamicControlManager::Instance()->IsDynamicControlInitialized(panel->Children()[0]);
    }));
    // The master is known by its uid from the sample, as its place among the children is not
    // relied on.
    const auto master = list()->Children()[0]->Uid() == "c0000004" ? list()->Children()[0] : list()->Children()[1];
    const auto copy = master == list()->Children()[0] ? list()->Children()[1] : list()->Children()[0];
    const auto masterItem = master->DynamicData()->Id();
    const auto copyItem = copy->DynamicData()->Id();
    // The copy's cell is kept before anything moves. Once the copy stands in the master's cell its
    // old place could no longer be read from it.
    const auto copyCell = copy->Position().Value();
    copy->Move(master->Position().Value());
    master->Move(copyCell);

    EnterEditor();
    // With master item A in cell (1,1) and copy item B in cell C, the swap puts the copy at (1,1)
    // and the master at C. Entering the editor turns the controls back but exchanges their items
    // too: (1,1) still shows B, now by the master, and C still shows A. The user sees the list in
    // the same order.
    EXPECT_EQ(master->Position().Value(), (engine::Vector2{1, 1}));
    EXPECT_EQ(copy->Position().Value(), copyCell);
    EXPECT_EQ(master->DynamicData()->Id(), copyItem) << "the items follow the cells";
    EXPECT_EQ(copy->DynamicData()->Id(), masterItem);
}

// Presets that arrive outside the editor change nothing, but whoever waits for them is released.
TEST_F(EditorRoadWithStubTest, PresetsOutsideTheEditorReleaseTheWaitAndChangeNothing)
{
    ASSERT_TRUE(RunUntil([&] { return ShownWidget() != nullptr; }));
    const PVA::User::UserPrivilegeService privileges;
    PVA::User::UserAccountData::Instance()->Privileges.SetGlobalPrivilege(privileges.GetPrivilegeUid(PVA::User::UserPrivilegeType::ModifyWidget));
    const auto known = stub_->Requests().size();
    // A preset the app has never seen, written by hand and given straight to the stub's store.
    // Made through the app it would need the editor, which this test has to stay out of.
    Message kept;
    kept.set_request(Message::ClientToServer_ControlPresetSet);
    auto* preset = kept.mutable_layout()->add_widgets();
    preset->set_uid("tmp1");
    preset->set_name("Label");
    preset->set_version("1");
    preset->set_description("Preset");
    preset->set_pinnedlayoutuid("");
    preset->set_versionupdated("");
    auto* metadata = preset->add_metadata();
    metadata->set_uid("tmp1m");
    metadata->set_name("Label");
    metadata->set_hash("");
    metadata->set_description("");
    metadata->set_json(R"({"ControlType":"Label","ControlUid":"c0000099"})");
    stub_->Plugins().Answer(kept);
    // Makes sure the desktop really has a preset to send; otherwise the empty catalogue at the end
    // would prove nothing.
    ASSERT_EQ(stub_->Plugins().Presets().size(), 1u);
    bool released = false;
    // Two things are checked: that the request is taken on, and that its callback runs when the
    // answer is in, although the answer itself is not used.
    ASSERT_TRUE(PVA::Network::NetworkController::Instance()->RequestPresetCatalog([&] { released = true; }));
    ASSERT_TRUE(RunUntil([&] { return released; }));
    EXPECT_GT(stub_->Requests().size(), known);
    EXPECT_EQ(Mode(), AppModeType::View);
    EXPECT_EQ(PVA::Core::Services::ControlPresetsProvider::Instance()->Count(), 0);
}

// Copy and paste in the running editor: each paste a tree of its own, drawn, and undone by the stack.
TEST_F(EditorRoadWithStubTest, ACopiedLabelIsPastedTwiceWithUidsOfItsOwnAndUndoTakesTheLastOut)
{
    EnterEditor();
    const auto control = [this](const std::string& uid) {
        return std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget_->FindChildByUID(uid));
    };
    const auto label = control("c0000002");
    const auto list = control("c0000003");
    ASSERT_TRUE(label && list);
    auto& transfer = container_->Resolve<PVA::Core::Services::ControlTransferService>();
    // Copied once and pasted twice, so the second paste shows that the first did not use up or
    // alter the copy.
    transfer.CopyControl(label);
    // Also the index of the first paste, since new children are added at the end: with two
    // children before, the pastes stand at 2 and 3.
    const auto before = list->Children().size();
    for (int i = 0; i < 2; ++i) {
        PVA::Core::Signals::ExecuteCommandEvent::Invoke(
            {std::make_shared<PVA::Core::Commands::CloneControlByPasteCommand>(list, transfer)});
    }
    ASSERT_EQ(list->Children().size(), before + 2);
    const auto first = list->Children()[before];
    const auto second = list->Children()[before + 1];
    EXPECT_NE(first->Uid(), second->Uid());
    EXPECT_NE(first->Uid(), "c0000002");
    // A pasted control has to belong to the edited widget, not only sit among the list's children.
    EXPECT_EQ(first->GetParentWidget(), widget_);
    Frame();
    for (const auto& pasted : {first, second}) {
        // A label's scene object is named after its kind and uid, so each paste is found by the
        // uid of its own.
        const auto* object = scene_.FindObject("Label_" + pasted->Uid());
        ASSERT_NE(object, nullptr) << pasted->Uid();
        EXPECT_TRUE(object->ActiveInHierarchy());
    }

    container_->Resolve<PVA::Core::Services::EditorUndoRedoStackService>().Undo();
    // One undo takes back one paste. The first stays, and as the same object.
    ASSERT_EQ(list->Children().size(), before + 1);
    EXPECT_EQ(list->Children()[before], first);
    Frame();
    const auto* gone = scene_.FindObject("Label_" + second->Uid());
    // The view of an undone paste may be destroyed, switched off or parked offstage; each of these
    // counts as not drawn.
    EXPECT_TRUE(gone == nullptr || !gone->ActiveInHierarchy() || gone->InOffstage()) << "the undone paste is not drawn";

    // The main panel has no room for another label: the paste says so and adds nothing.
    const auto main = widget_->GetMainPanel();
    const auto mainChildren = main->Children().size();
    // The failure leaves the command as an exception that passes through the event to whoever
    // published it. The checks after it show that the panel is untouched and that the user was
    // told.
    EXPECT_THROW(
        PVA::Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<PVA::Core::Commands::CloneControlByPasteCommand>(main, transfer)}),
        PVA::Core::Commands::CloneControlByPasteCommand::PasteFailed);
    EXPECT_EQ(main->Children().size(), mainChildren);
    EXPECT_TRUE(Toasted("Could not paste control!"));
}

// Turning the device in the running editor applies each orientation's places, and turning back restores them.
TEST_F(EditorRoadWithStubTest, TurningTheDeviceInTheEditorMovesTheWidgetBetweenItsTwoLayouts)
{
    // The sample has its own sizes for each orientation: upright the button is 3 by 2 cells in a 6
    // by 10 grid, on its side 4 by 2 in a 17 by 5 grid. The return turn shows that the first set
    // was kept while the other one was in use.
    EnterEditor();
    const auto button = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget_->FindChildByUID("c0000001"));
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->OuterSize().Value(), (PVA::Core::Models::GSize{3, 2})) << "portrait";
    // A wider-than-high screen is the turn itself; the frames after it let the app notice the new
    // size and lay the widget out.
    scene_.SetScreenSize({1920, 1080});
    Frame();
    Frame();
    EXPECT_EQ(button->OuterSize().Value(), (PVA::Core::Models::GSize{4, 2})) << "the landscape entry";
    EXPECT_EQ(widget_->GetMainPanel()->InnerSize().Value(), (PVA::Core::Models::GSize{17, 5}));
    scene_.SetScreenSize({1080, 1920});
    Frame();
    Frame();
    EXPECT_EQ(button->OuterSize().Value(), (PVA::Core::Models::GSize{3, 2}));
    EXPECT_EQ(widget_->GetMainPanel()->InnerSize().Value(), (PVA::Core::Models::GSize{6, 10}));
    EXPECT_TRUE(button->IsVisible().Value());
}

// The attribute panels on the desktop's button: its alignment and font size changed through
// the panels as the tool bar opens them, a reset answered in the confirmation dialog, a turn of
// the screen while a panel is open, and the saved widget carrying the new values to the desktop.
TEST_F(EditorRoadWithStubTest, AlignmentAndSizeChangedInThePanelsReachTheDesktopWhenSaved)
{
    using namespace PVA::Core::Models;
    // Works one button through two panels in a row and ends with a save. Each step starts from the
    // value the one before it left, so their order cannot be changed freely.
    EnterEditor();
    const auto button = std::dynamic_pointer_cast<ControlModel>(widget_->FindChildByUID("c0000001"));
    ASSERT_NE(button, nullptr);
    auto& input = container_->Resolve<PVA::Core::Services::ControlInputManager>();
    // Selected as the editor does it, so that the panels opened next have a control to work on.
    input.SelectControl(PVA::GUI::ControlFacade::Of(*button));
    const auto text = button->GetProperty(PropertyType::Text);
    ASSERT_NE(text, nullptr);
    const auto alignment = text->GetAttribute(AttributeType::Alignment);
    const auto size = text->GetAttribute(AttributeType::Size);
    ASSERT_NE(alignment, nullptr) << "the catalogue gives a button's text an alignment";
    ASSERT_NE(size, nullptr);
    // Kept before the first click: the new alignment is worked out from it, and the reset must
    // come back to it.
    const auto defaultAlignment = alignment->GetValue()->Value.ToString();
    auto& editor = container_->Resolve<PVA::Core::Controllers::EditorStateController>();
    const auto command = [](const char* name, const std::string& value) {
        PVA::Core::Signals::ActionCommandEvent::Invoke(
            PVA::Core::Signals::ActionCommandEventSignalData(PVA::Network::ActionCommandParser::ActionCommand(name, value), nullptr, ""));
    };
    const auto frames = [this](int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    };

    // The state's argument is the attribute to edit, handed over as the shared pointer itself
    // within a std::any.
    editor.SetStateType(PVA::Core::States::EditorStateType::ControlPropertyAttributeEdit, std::any(alignment));
    frames(2);
    auto* panel = pva_test::ShownComponent<PVA::GUI::AlignmentEditorPanelView>(scene_);
    ASSERT_NE(panel, nullptr) << "the alignment panel opens";
    panel->Item(PVA::GUI::AlignmentEditorItemModel::Left)->_button->OnClick.Invoke();
    // The expected value comes from the panel's own rule, applied to the alignment that was there
    // before the click, so the test does not depend on which default the catalogue gives.
    const auto left = PVA::GUI::AlignmentEditorPanelView::Apply(defaultAlignment, PVA::GUI::AlignmentEditorItemModel::Left);
    EXPECT_EQ(alignment->GetValue()->Value.ToString(), left);
    // Remembered so that the turn back can be checked against it: the panel must have exactly its
    // old width again.
    const float portraitWidth = panel->Transform().GetRect().width;
    scene_.SetScreenSize({1920, 1080});
    frames(3);
    ASSERT_TRUE(panel->Owner().ActiveInHierarchy()) << "the button has a place in landscape: its panel stays open";
    // Narrower than high is how the column is told from the row.
    EXPECT_LT(panel->Transform().GetRect().width, panel->Transform().GetRect().height) << "laid out again as a column";
    scene_.SetScreenSize({1080, 1920});
    frames(3);
    ASSERT_TRUE(panel->Owner().ActiveInHierarchy());
    EXPECT_EQ(panel->Transform().GetRect().width, portraitWidth);

    // Reset: asked first, then the catalogue's default; undo brings the edit back.
    command("ui_reset_value", "");
    frames(8);
    // This question is asked by the dialog in the scene, not by the test's SaveDialog, so it is
    // found by its path and its button is pressed there.
    auto* accept = scene_.FindObject("SimpleDialogMenu")->Find("Menu/Accept");
    ASSERT_NE(accept, nullptr);
    ASSERT_TRUE(accept->ActiveInHierarchy()) << "the reset is confirmed first";
    accept->GetComponent<PVA::GUI::Button>()->OnClick.Invoke();
    // Enough frames for the dialog to close and the reset to be carried out.
    frames(40);
    EXPECT_EQ(alignment->GetValue()->Value.ToString(), defaultAlignment) << "the catalogue's default";
    auto& stack = container_->Resolve<PVA::Core::Services::EditorUndoRedoStackService>();
    // How many steps the reset takes on the stack is not fixed here: the loop undoes until the
    // edited value is back, and stops when the stack is empty, in which case the check below
    // fails.
    while (alignment->GetValue()->Value.ToString() != left && stack.CanUndo()) {
        stack.Undo();
    }
    EXPECT_EQ(alignment->GetValue()->Value.ToString(), left);

    editor.SetStateType(PVA::Core::States::EditorStateType::ControlPropertyAttributeEdit, std::any(size));
    // The size attribute has several modes; the stepper belongs to the manual one, so that mode is
    // chosen before the panel is looked for.
    command("edit_control_attribute_mode", "Manual");
    frames(2);
    auto* sizePanel = pva_test::ShownComponent<PVA::GUI::SizeEditorPanelView>(scene_);
    ASSERT_NE(sizePanel, nullptr) << "the size panel opens";
    // Read before the clicks. When the value does not hold a size, 12 by 12 is taken as the start.
    const auto before = size->GetValue()->Value.As<GSize>().value_or(GSize(12, 12));
    sizePanel->Stepper().Plus().OnClick.Invoke();
    sizePanel->Stepper().Plus().OnClick.Invoke();
    // Each click on plus adds 1 and sets both sides to the same number: from 12, two clicks give
    // 14 by 14. In the saved record the size is the single number, "14".
    const auto bigger = static_cast<int>(before.width) + 2;
    EXPECT_EQ(size->GetValue()->Value.As<GSize>(), GSize(static_cast<float>(bigger), static_cast<float>(bigger)));

    ExitEditor();
    ASSERT_TRUE(dialog_->shown) << "a changed widget is offered for saving";
    dialog_->shown->OnAcceptClick();
    ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_LayoutSet, 1));
    // The desktop keeps a control's own values as its initial parameters, by name.
    std::map<std::string, std::string> initial;
    const auto record = nlohmann::json::parse(LastJson(Message::ClientToServer_LayoutSet));
    // Picks the button's entries out of the parameters of all controls, and of those just the ones
    // with the event code for initial values.
    for (const auto& param : record["Layout"]["Widgets"][0]["GatewayParams"]) {
        if (param.value("ControlUId", "") == "c0000001" && param.value("GatewayEventCode", "") == "INI") {
            initial[param.value("IParamName", "")] = param.value("IParamValue", "");
        }
    }
    // Looking up a name that is not in the map gives an empty text, so a value that was not saved
    // shows up as a failed comparison.
    EXPECT_EQ(initial["Text.Alignment"], left) << "the desktop receives the new alignment";
    EXPECT_EQ(initial["Text.Size"], std::to_string(bigger)) << "and the new size";
}

} // namespace


// The preset context menu's "edit_preset" asks the desktop for the preset; once granted the
// preset editor shows the preset's drawn control, selected, on a panel one cell larger, as the
// app's current widget; leaving it ends the desktop's edit with exactly one LayoutEditEnd.
// The preset editor on a phone's screen, measured before the app is composed.
class PhonePresetEditorTest : public EditorRoadWithStubTest {
    // Built with the fixture object, before GoogleTest calls SetUp, so the phone's measures are
    // already in force when SetUp composes the app.
    pva_test::PhoneMetrics phone_;
};

// Goes from one editor into a second and back out of both. The preset editor is entered from the
// widget's editor through the real menus, and after it is left the widget's editor must be as it
// was, with the desktop told once that the preset's edit has ended.
TEST_F(PhonePresetEditorTest, ThePresetEditorOpensOnThePresetsControlAndLeavesWithOneEditEnd)
{
    using PVA::Core::States::EditorState;
    using PVA::Core::States::EditorStateType;
    EnterEditor();
    ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_ControlPresetGet, 1));
    auto* presets = PVA::Core::Services::ControlPresetsProvider::Instance();
    const auto label = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget_->FindChildByUID("c0000002"));
    ASSERT_NE(label, nullptr);
    label->Name = "Clock";
    PVA::Core::Commands::PresetRequests::Instance()->SendCreatePreset(label);
    ASSERT_TRUE(RunUntil([&] { return presets->Count() == 1; }));
    std::shared_ptr<PVA::Core::Models::IControlModelPreset> preset;
    for (const auto& each : presets->GetAll()) {
        preset = each;
    }
    ASSERT_NE(preset, nullptr);
    // What the presets menu does before it shows the preset.
    preset->SyncOrientationPropertiesFromPropertyToPreset();
    // The preset's size comes from the sync above. The panel's grid and the control's place on the
    // screen are measured by it further down, and an empty size would make those checks worthless.
    ASSERT_GT(preset->OuterSize().width * preset->OuterSize().height, 0.0F);
    // The layout events the desktop received with that action and the preset's widget uid.
    const std::string presetWidgetUid = preset->LegacyWidgetData()->UId().value_or("");
    // Counts over the whole record on each call. The conditions stand in this order because the
    // JSON is read only for event requests; each request that passes all of them adds 1, the
    // others 0.
    const auto presetEvents = [&](Message::EventInfoAction action) {
        int count = 0;
        for (const auto& recorded : stub_->Requests()) {
            Message message;
            count += recorded.Request == Message::ClientToServer_EventSet &&
                     google::protobuf::util::JsonStringToMessage(recorded.Json, &message).ok() && message.event().action() == action &&
                     message.event().widgetuid() == presetWidgetUid;
        }
        return count;
    };
    const auto editEnds = [&] { return presetEvents(Message::LayoutEditEnd); };

    // The preset's menu as a user opens it: a tap on the menu icon of the item that shows the
    // preset in the editor's presets panel; once the menu has faded in, a tap on "Edit preset".
    auto& menus = container_->Resolve<PVA::GUI::DropdownMenuStateController>();
    // Taps the middle of a part, halfway between two opposite corners. The canvases are updated
    // first, as the corners of a part that was just opened or moved would otherwise be out of
    // date.
    const auto tap = [this](const engine::SceneObject& part) {
        scene_.ForceUpdateCanvases();
        const auto corners = part.Transform().GetWorldCorners();
        const engine::Vector2 at = (corners[0] + corners[2]) / 2;
        scene_.PointerDown(0, at);
        Frame();
        scene_.PointerUp(0, at);
        Frame();
    };
    // Finds the item anew on each call, since the panel may rebuild its items. Null while the
    // presets panel is not open or does not show this preset with a visible menu icon, so the test
    // can wait on it.
    const auto item = [&]() -> PVA::GUI::PresetMenuItemView* {
        auto* state = dynamic_cast<PVA::GUI::EditorPanelPresetsState*>(container_->Resolve<PVA::GUI::EditorAttributePanelStateController>().CurrentState());
        for (auto* each : state && state->Panel() ? state->Panel()->Items() : std::vector<PVA::GUI::PresetMenuItemView*>{}) {
            if (each->PresetModel() && each->PresetModel()->PresetUid() == preset->PresetUid() && each->Owner().ActiveInHierarchy() && each->_menu.Get() && each->_menu->Owner().ActiveInHierarchy()) {
                return each;
            }
        }
        return nullptr;
    };
    // The desktop lets this user edit the preset's widget: its item's menu icon is enabled.
    PVA::User::UserAccountData::Instance()->Privileges.SetWidgetPrivilege(PVA::User::UserPrivilegeType::ModifyWidget, presetWidgetUid);
    // The panel opens on its first group: the label's group is chosen by its tool bar tab.
    const auto labelTab = [&]() -> PVA::GUI::ToolBarTabView* {
        // Tabs that are in the bar but not shown are passed over, as a user could not tap them.
        for (auto* tab : container_->Resolve<PVA::GUI::ToolBarView>().Tabs()) {
            if (tab->Model() && tab->Model()->TabText == "Label" && tab->Owner().ActiveInHierarchy()) {
                return tab;
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return labelTab() != nullptr; })) << "the presets panel's tool bar offers the Label group";
    tap(labelTab()->Owner());
    ASSERT_TRUE(RunUntil([&] { return item() != nullptr; })) << "the editor's presets panel lists the new preset";
    EXPECT_EQ(item()->_menu->State(), PVA::GUI::InteractableComponentStateType::Enabled) << "the preset's menu icon is drawn enabled";
    tap(item()->_menu->Owner());
    ASSERT_EQ(menus.CurrentType(), PVA::GUI::DropdownMenuStateType::WidgetEditorPresetContext) << "the icon opens the preset's menu";
    auto* menuObject = scene_.FindObject("WidgetContextDropdownMenu");
    ASSERT_NE(menuObject, nullptr);
    const auto* fade = menuObject->GetComponentInChildren<PVA::GUI::FadeTransitionAnimation>(true);
    ASSERT_NE(fade, nullptr) << "the menu fades";
    ASSERT_TRUE(RunUntil([&] { return fade->State() == PVA::GUI::TransitionAnimationState::Entered; })) << "the menu fades in";
    const PVA::GUI::DropdownMenuItemView* edit = nullptr;
    // Runs through the menu's rows and keeps the visible one with that text; rows that do not
    // match leave the earlier find in place.
    for (const auto* row : menuObject->GetComponentInChildren<PVA::GUI::DropdownMenuPanelView>()->MenuItems()) {
        edit = row->Text() == "Edit preset" && row->Owner().ActiveInHierarchy() ? row : edit;
    }
    ASSERT_NE(edit, nullptr) << "the menu offers Edit preset";
    tap(edit->Owner());
    EXPECT_EQ(menus.CurrentType(), PVA::GUI::DropdownMenuStateType::Default) << "the menu closes";
    // Waits for the request about this preset's uid. Plain counting of event requests would not
    // do, because entering the widget's editor has already sent one.
    ASSERT_TRUE(RunUntil([&] { return presetEvents(Message::LayoutEditBegin) == 1; })) << "edit access asked for";
    auto granted = EventAnswer(Message::WidgetEditAccess, true, presetWidgetUid);
    // EventAnswer fills in the sample layout, but a preset lives in a layout of its own: both the
    // type and the uid are replaced so that the grant fits what was asked for.
    granted.mutable_event()->set_layouttype(Message::LayoutPreset);
    granted.mutable_event()->set_layoutuid(preset->LegacyLayoutData()->UId().value_or(""));
    stub_->Push(granted);

    auto& presetEditor = container_->Resolve<PVA::Core::Controllers::PresetEditorStateSwitch>();
    const auto& editor = container_->Resolve<PVA::Core::Controllers::EditorStateController>();
    // True when the editor's state is the control's properties and its argument is the preset's
    // own control, so another control being selected does not count.
    const auto selected = [&] {
        const auto* state = editor.CurrentState();
        const auto control = presetEditor.PresetControl();
        return control && state && state->StateType() == EditorStateType::ControlProperties &&
               EditorState::ArgAs<PVA::Core::Models::ControlModel>(state->Args()) == control;
    };
    ASSERT_TRUE(RunUntil(selected)) << "the preset's control is selected a frame after the editor opens";
    // Both pointers are kept from here on, because after the exit the preset editor no longer
    // gives them, and the widget is still asked then whether it was disposed.
    const auto presetWidget = presetEditor.PresetWidget();
    const auto control = presetEditor.PresetControl();
    EXPECT_EQ(PVA::Core::Controllers::IPVAController::Instance()->GetCurrentWidget(), presetWidget) << "the preset's widget is the current one";
    EXPECT_EQ(control->GetControlType(), PVA::Core::Models::ControlType::Label);
    // A preset of 3 by 2 cells gets a panel of 4 by 3.
    EXPECT_EQ(presetWidget->GetMainPanel()->InnerSize().Value(), preset->OuterSize() + PVA::Core::Models::GSize::One);
    const auto background = presetWidget->GetMainPanel()->GetProperty(PVA::Core::Models::PropertyType::Background);
    const auto colour = background ? background->GetAttribute(PVA::Core::Models::AttributeType::Color) : nullptr;
    ASSERT_NE(colour, nullptr) << "the panel has its macrotype's background";
    EXPECT_EQ(colour->GetValue<engine::Color>(), container_->Resolve<PVA::Installers::AppInstallerSettings>().PresetEditorMainPanelColor)
        << "the preset editor's own panel colour";
    const auto facade = PVA::GUI::ControlFacade::Of(*control);
    ASSERT_NE(facade, nullptr);
    ASSERT_NE(facade->GetControlView(), nullptr);
    EXPECT_TRUE(facade->GetControlView()->Owner().ActiveInHierarchy()) << "the preset's control is drawn";
    // A cell's side on the screen. With cells of 100 and a preset 3 wide, the control's view has
    // to be 300 wide, give or take 1 for rounding.
    const float cell = presetWidget->GetMainPanel()->CellSize().Value();
    EXPECT_GT(cell, 0.0F) << "the panel's cells follow its preset-sized grid";
    EXPECT_GT(control->CellSize().Value(), 0.0F);
    const auto corners = facade->GetControlView()->Owner().Transform().GetWorldCorners();
    EXPECT_NEAR(corners[2].x - corners[0].x, preset->OuterSize().width * cell, 1.0F) << "drawn over its cells";
    EXPECT_NEAR(corners[2].y - corners[0].y, preset->OuterSize().height * cell, 1.0F);
    EXPECT_TRUE(facade->IsSelected);
    // Checked while the preset editor is open, so that the end counted later can come only from
    // leaving it.
    EXPECT_EQ(editEnds(), 0);
    ASSERT_TRUE(RunUntil([&] { return fade->State() == PVA::GUI::TransitionAnimationState::Exited && !fade->Owner().ActiveInHierarchy(); }))
        << "the menu has faded out over the preset editor";
#ifdef PVA_WITH_QT
    EXPECT_TRUE(pva_test::SaveScreenshot(scene_, "preset-editor"));
#endif

    ExitEditor();
    // Whether the preset counts as changed is left open. If the editor asks, the answer is not to
    // save, and both ways have to end in the same state.
    if (dialog_->shown) {
        dialog_->shown->OnCancelClick();
    }
    ASSERT_TRUE(RunUntil([&] { return editEnds() >= 1; })) << "leaving ends the desktop's edit";
    EXPECT_EQ(presetEditor.PresetWidget(), nullptr);
    EXPECT_TRUE(presetWidget->IsDisposed());
    // Only the preset editor is left. The app stays in editor mode, with the widget from before as
    // the current one again.
    EXPECT_EQ(Mode(), AppModeType::Editor) << "back to the widget's editor";
    EXPECT_EQ(PVA::Core::Controllers::IPVAController::Instance()->GetCurrentWidget(), widget_);
    // Emptied so that the next exit is answered only if it brings up a dialog of its own; the
    // callbacks of the first would belong to an editor that is closed.
    dialog_->shown.reset();
    ExitEditor();
    if (dialog_->shown) {
        dialog_->shown->OnCancelClick();
    }
    // Some frames more, to give a second end message the time to go out, which the count below
    // would then show.
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_EQ(editEnds(), 1) << "exactly one, also when the widget's editor is left next";
}

namespace {

// A layout the desktop pushes is drawn in View mode; while edit access is asked for and while the
// widget is edited it is dropped, and the widget being edited keeps its edits.
TEST_F(EditorRoadWithStubTest, ALayoutPushedWhileEditingLeavesTheEditsAndIsDrawnInViewMode)
{
    using PVA::Core::Signals::NetworkEventSignalType;
    // Counts the layouts that were drawn to the end.
    int loaded = 0;
    std::vector<bool> handedOver;  // per handled layout message: did it reach the parser
    // The count of drawn layouts at the last push, against which the handler and the checks tell
    // whether a further one has been loaded.
    int loadedAtHandling = 0;
    // Listens for two things: a layout that finished loading, and the handling of a layout message
    // from the desktop. The second comes for dropped layouts too, and so gives the test something
    // to wait for when nothing is drawn.
    const auto layoutEvents = PVA::Core::Signals::NetworkEvent::SubscribeToken([&](const PVA::Core::Signals::NetworkEventSignalData& data) {
        if (data.Type == NetworkEventSignalType::LayoutLoaded) {
            ++loaded;
            return;
        }
        // Get gives null when the event carries other data, and the pointer inside can be null as
        // well; both are asked before the info's type is read.
        const auto* info = data.Data.Get<std::shared_ptr<const NetworkCore::ServerCallbackInfo>>();
        if (data.Type == NetworkEventSignalType::None && info && *info
            && (*info)->ServerCallbackInfoType() == NetworkCore::EServerCallbackInfoType::EServerCallbackInfoType_WidgetLayoutInfo) {
            // A layout has been handed over if the parser is at work now, or if it has already
            // finished since the push. The second half covers a layout that loads before this
            // subscriber is called.
            handedOver.push_back(PVA::Network::LayoutParser::IsParsing() || loaded != loadedAtHandling);
        }
    });
    // Notes both counters before the push, then waits until one more layout message was handled.
    // The result says that it was handled; whether it was drawn is the last entry of handedOver.
    const auto pushLayout = [&] {
        const std::size_t before = handedOver.size();
        loadedAtHandling = loaded;
        stub_->ResendOnConnect();
        return RunUntil([&] { return handedOver.size() > before; });
    };
    ASSERT_TRUE(RunUntil([&] { return ShownWidget() != nullptr && loaded > 0; }));

    ASSERT_TRUE(pushLayout());
    EXPECT_TRUE(handedOver.back()) << "in View mode the layout is drawn";
    ASSERT_TRUE(RunUntil([&] { return loaded == loadedAtHandling + 1; }));

    const PVA::User::UserPrivilegeService privileges;
    PVA::User::UserAccountData::Instance()->Privileges.SetGlobalPrivilege(privileges.GetPrivilegeUid(PVA::User::UserPrivilegeType::ModifyWidget));
    widget_ = ShownWidget();
    const std::string desktopName = widget_->Name();
    PVA::Core::Controllers::EditorAccessController::Instance()->TryEnterWidgetEditor(widget_, {});
    // The request is out and not yet granted. EnterEditor would run past this moment, which is why
    // its steps are written out here.
    ASSERT_TRUE(PVA::Core::Controllers::EditorAccessController::EnteringEditor());
    ASSERT_TRUE(pushLayout());
    EXPECT_FALSE(handedOver.back()) << "a layout that comes while edit access is asked for is dropped";
    EXPECT_EQ(ShownWidget(), widget_);
    stub_->Push(EventAnswer(Message::WidgetEditAccess, true, widget_->Uid()));
    ASSERT_TRUE(RunUntil([&] { return Mode() == AppModeType::Editor; }));

    Rename("Hall");
    const auto button = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget_->FindChildByUID("c0000001"));
    ASSERT_NE(button, nullptr);
    const auto before = button->Position().Value();
    const engine::Vector2 moved{before.x + 1, before.y};
    PVA::Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<PVA::Core::Commands::SetControlPositionCommand>(button, moved, before)});
    ASSERT_TRUE(pushLayout());
    EXPECT_FALSE(handedOver.back()) << "a layout that comes while the widget is edited is dropped";
    // No layout was loaded since the push, which backs up the flag from the handler.
    EXPECT_EQ(loaded, loadedAtHandling);
    EXPECT_EQ(Mode(), AppModeType::Editor);
    EXPECT_EQ(PVA::Core::Controllers::EditorController::Instance()->CurrentWidgetModel(), widget_);
    EXPECT_EQ(ShownWidget(), widget_);
    EXPECT_EQ(widget_->Name(), "Hall");
    // Shows that the name check above means something: had the desktop's layout been drawn, its
    // own name would stand here in place of "Hall".
    EXPECT_NE(desktopName, "Hall");
    // The same object as before the push, so the controls were not built again either.
    EXPECT_EQ(widget_->FindChildByUID("c0000001"), button);
    EXPECT_EQ(button->Position().Value(), moved);
}

// Deleting a panel tells the desktop of its two descendants first and of the panel last; a
// deleted control's kept parameter and its gateways go with it, and undo brings the gateways back.
TEST_F(EditorRoadWithStubTest, ADeletedControlIsReportedChildrenFirstAndTakesItsBindingsWithIt)
{
    // Deletes first the list with its two controls and then the label, which gives both cases: a
    // control inside a deleted panel, and one deleted by itself.
    EnterEditor();
    const std::string widgetUid = widget_->Uid();
    auto& params = container_->Resolve<PVA::Network::NetworkControlParametersSystem>();
    // Gives one control in the list and the label a kept parameter each, so that there is
    // something to be dropped with them.
    for (const char* control : {"c0000002", "c0000005"}) {
        params.SwapWithSameOrAdd(NetworkCore::ControlParamItem(std::string("stub-layout"), widgetUid, std::string(control), std::nullopt,
                                                               std::string("p0500007"), std::string("Text.Text"), std::string("kept"), std::nullopt));
    }
    // No list for the widget at all counts as nothing kept.
    const auto keptFor = [&](const std::string& control) {
        const auto* items = params.TryGetControlParamItemsForThisWidget(widgetUid);
        return items && std::ranges::any_of(*items, [&](const auto& item) { return item.ControlUId() == control; });
    };
    // The uids in the order in which the desktop got them. Event requests are also used for edit
    // access, so the action is checked too.
    const auto deletedUids = [&] {
        std::vector<std::string> uids;
        for (const auto& recorded : stub_->Requests()) {
            const auto json = nlohmann::json::parse(recorded.Json);
            if (recorded.Request == Message::ClientToServer_EventSet && json.contains("Event")
                && json["Event"].value("Action", 0) == Message::ControlDeleted) {
                uids.push_back(json["Event"]["ControlParam"].value("ControlUId", ""));
            }
        }
        return uids;
    };
    const auto remove = [&](const char* uid, std::size_t events) {
        const auto control = std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget_->FindChildByUID(uid));
        ASSERT_NE(control, nullptr) << uid;
        // Entering the editor has already sent an event request, so the number to wait for is
        // counted from here: before plus the expected ones. It is read ahead of the command, which
        // may send at once.
        const std::size_t sent = stub_->CountOf(Message::ClientToServer_EventSet);
        PVA::Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<PVA::Core::Commands::DeleteControlCommand>(control)});
        ASSERT_TRUE(stub_->WaitForRequest(Message::ClientToServer_EventSet, sent + events));
    };
    // Without a gateway to begin with, finding none after the deletion would show nothing.
    ASSERT_FALSE(PVA::Network::GatewayParamItemWrapperDistributor::GetGatewayParams(widgetUid, "c0000002").empty());

    // The list brings three messages, one for each of its two controls and one for itself; the
    // label has no children and brings one.
    remove("c0000003", 3);
    remove("c0000002", 1);
    // Children stand before their panel: c0000004 and c0000005, then c0000003 that held them. The
    // label comes last because it was deleted last.
    EXPECT_EQ(deletedUids(), (std::vector<std::string>{"c0000004", "c0000005", "c0000003", "c0000002"}));
    EXPECT_FALSE(keptFor("c0000005"));
    EXPECT_FALSE(keptFor("c0000002"));
    EXPECT_TRUE(PVA::Network::GatewayParamItemWrapperDistributor::GetGatewayParams(widgetUid, "c0000002").empty());
    EXPECT_FALSE(PVA::Network::GatewayParamItemWrapperDistributor::GetGatewayParams(widgetUid, "c0000001").empty())
        << "the gateways of other controls stay";

    // One undo reaches the last deletion, the label's. Its gateways must come back with the
    // control, or it would be on the screen without its link to the plugin.
    container_->Resolve<PVA::Core::Services::EditorUndoRedoStackService>().Undo();
    EXPECT_NE(widget_->FindChildByUID("c0000002"), nullptr);
    EXPECT_FALSE(PVA::Network::GatewayParamItemWrapperDistributor::GetGatewayParams(widgetUid, "c0000002").empty())
        << "undoing the deletion puts the label's gateway back";
}

} // namespace
