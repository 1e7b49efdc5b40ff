// The plugin selector and the plugin catalog menu in the composed editor, with the stand-in
// desktop's catalogue loaded: the catalog is walked level by level and back, searched, a
// parameter is picked into one undoable link, and the value row edits plain and array values.
#include "PanelsFixture.h"

#include "editor/commands/LinkPluginParamCommandFromPluginSelector.h"
#include "model/events/ExecuteCommandEvent.h"
#include "network/NetworkDependencyManager.h"
#include "panels/framework/RichInputFieldFixer.h"
#include "panels/plugins/ArrayInputMarshaller.h"
#include "panels/plugins/InputValidator.h"
#include "panels/plugins/PluginCatalogMenuController.h"
#include "panels/plugins/PluginCatalogMenuItemView.h"
#include "panels/plugins/PluginCatalogMenuStateController.h"
#include "panels/plugins/PluginCatalogMenuView.h"
#include "panels/plugins/PluginSelectorChoosePluginFieldView.h"
#include "panels/plugins/PluginSelectorChoosePluginValueField.h"
#include "panels/plugins/PluginSelectorController.h"
#include "panels/plugins/PluginSelectorPanelView.h"
#include "panels/plugins/TextFormatter.h"
#include "panels/widgets/EditorAttributePanelWidgetChoiceState.h"
#include "panels/widgets/SelectWidgetPanelItemView.h"
#include "panels/widgets/SelectWidgetPanelView.h"
#include "engine/loop/Awaitables.h"
#include "engine/media/TextureCodec.h"
#include "engine/scene/Image.h"
#include "engine/scene/SvgImage.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "foundation/text/StringExtend.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/LocalStorageService.h"
#include "toolkit/theme/PluginSelectorUiSettings.h"
#include "toolkit/theme/ToolBarUiSettings.h"
#include "engine/scene/input/SoftKeyboard.h"
#include "presentation/rendering/LayoutUtils.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/DropdownMenuStateController.h"
#include "foundation/account/UserAccountData.h"
#include "menus/dialogs/DialogMenuViews.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/ExecuteEvents.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <optional>

namespace PluginSelectorPanelTest {
namespace {

using namespace PVA::Core::Models;
using PVA::GUI::InteractableComponentStateType;
using PVA::GUI::PluginCatalogMenuItemView;
using Level = PVA::Network::NetworkPluginEntityType;

// Shared ground for the tests below. Two subscriptions made in SetUp count what the editor does,
// links_ for link commands and stackUpdates_ for changes of the undo stack, while the tests drive
// the panel and hand in the desktop's parameter lists themselves through AnswerParameters.
// GoogleTest builds a new fixture object for each test, so both counters start at 0, and a test
// that opens or links something first compares against a copy taken just before the step it
// checks.
class PluginSelectorPanelTest : public pva_test::PanelsFixture {
protected:
    // The widget list of h-lights' action, opened as the editor opens it for that kind of edit.
    PVA::GUI::EditorAttributePanelWidgetChoiceState* OpenWidgetChoice(const AttributePtr& action, AttributeEditType type)
    {
        // The control is selected before its attribute is opened, and the state data then names
        // that same control and attribute, so selection, open attribute and edit type agree when
        // the panels change state.
        Select({"h-lights"});
        Open(action);
        PVA::GUI::EditorPanelStateData data;
        data.Control = Control("h-lights");
        data.Attribute = action;
        data.EditType = type;
        Panels().SetStateFromStateData(data);
        // The cast gives null when the panels ended in some other state, so callers check the
        // pointer before they ask it for its panel.
        return dynamic_cast<PVA::GUI::EditorAttributePanelWidgetChoiceState*>(Panels().CurrentState());
    }
    void SetUp() override
    {
        // The base set-up comes first because the inherited members used below, container_ among
        // them, belong to it.
        PanelsFixture::SetUp();
        // A failed ASSERT leaves SetUp at once and GoogleTest skips the test body, but TearDown
        // still runs. It may then meet commands_ and stack_ as they were default-made, with
        // nothing subscribed.
        ASSERT_TRUE(UseStubCatalog());
        // Kept as parsed JSON, keyed by plugin uid, and not as text, so that a test can change an
        // entry before it is sent. The long description test does this.
        params_ = ReadStubPluginFile("params.json");
        // The fixture's title is made as the desktop makes a label, from the catalogue's macrotype.
        auto& macrotypes = container_->Resolve<PVA::Network::ControlMacrotypeManager>();
        // The shipped catalogue is read when the label macrotype is not yet known. The lookup is
        // repeated afterwards for the title, and the assertion below it catches a catalogue that
        // was read but has no such entry.
        if (!macrotypes.FindMacrotype(ControlType::Label, "0")) {
            ASSERT_TRUE(ReadShippedMacrotypes()) << "the shipped macrotype catalogue is read";
        }
        Control("h-title")->CreatedFromMacrotype = macrotypes.FindMacrotype(ControlType::Label, "0");
        ASSERT_NE(Control("h-title")->CreatedFromMacrotype, nullptr);
        commands_ = PVA::Core::Signals::ExecuteCommandEvent::SubscribeToken([this](const auto& data) {
            // The comparison with nullptr yields a bool, so a link command adds 1 and a command of
            // another type adds 0. Both plugin picks and typed values arrive as this command type,
            // which is why tests on either can use links_.
            links_ += dynamic_cast<PVA::Core::Commands::LinkPluginParamCommandFromPluginSelector*>(data.Command.get()) != nullptr;
        });
        // This counts every notification of the stack, whatever caused it, so a test compares the
        // difference over one step and not the total.
        stack_ = Undo().OnStackUpdated().Subscribe([this] { ++stackUpdates_; });
    }
    void TearDown() override
    {
        // Both callbacks write to members of this fixture, so they are disposed before the network
        // manager is reset and the base class is torn down. A command or stack change raised
        // during that work then no longer reaches them.
        commands_.Dispose();
        stack_.Dispose();
        PVA::Network::NetworkDependencyManager::Reset();
        PanelsFixture::TearDown();
    }

    // This accessor and the four after it resolve from container_ at each call, so a test holds no
    // service reference of its own that could outlive the container.
    PVA::Network::NetworkPluginCatalogService& Catalog() { return container_->Resolve<PVA::Network::NetworkPluginCatalogService>(); }
    PVA::GUI::PluginCatalogMenuController& Menu() { return container_->Resolve<PVA::GUI::PluginCatalogMenuController>(); }
    PVA::GUI::PluginCatalogMenuStateController& Levels() { return container_->Resolve<PVA::GUI::PluginCatalogMenuStateController>(); }
    PVA::GUI::DropdownMenuStateController& Dropdowns() { return container_->Resolve<PVA::GUI::DropdownMenuStateController>(); }
    PVA::GUI::ActionBarStateController& Bar() { return container_->Resolve<PVA::GUI::ActionBarStateController>(); }
    // The desktop's answer with a plugin's parameters.
    void AnswerParameters(const std::string& pluginUid) { Catalog().SetPluginParamInfo(params_.at(pluginUid).dump()); }

    // The label's text attribute of the title, opened on its "from plugin" tab.
    // A tap on the part where it is drawn, and two frames.
    void TapOn(const engine::SceneObject& part)
    {
        // The centre of a part is computed from its laid-out corners. Without this update a part
        // that was just created or moved would be tapped at its previous place.
        scene_.ForceUpdateCanvases();
        Tap(Centre(part));
        Frames(2);
    }
    // The title's plugin selector as a user opens it: the Plugin tab takes a text at its default,
    // so the label's own text is reset first (Reset, then the dialog's Accept), then Plugin.
    ::testing::AssertionResult ReachTheSelectorByTouch()
    {
        // The result is an AssertionResult, so each step that can fail returns its own message and
        // the calling test stops at its ASSERT_TRUE with the step named.
        auto& dialogs = container_->Resolve<PVA::GUI::DialogMenuStateController>();
        // The tap on Reset counts as done once the simple dialog is the current one. Accept is
        // looked up below without a null check, which relies on this condition having held.
        if (auto reached = Reach({"h-title"}, {"Label text", "Text", "Reset"}, [&] { return dialogs.CurrentType() == PVA::GUI::DialogMenuStateType::Simple; }); !reached) {
            return reached;
        }
        // The dialog is waited for on both sides of the tap. Before it, Accept has to stand at its
        // final place because the tap goes to a screen point; after it, the dialog has to be gone
        // before the tabs are read.
        WaitForDialog();
        TapOn(*scene_.FindObject("SimpleDialogMenu")->Find("Menu/Accept"));
        WaitForDialog();
        if (!ShownTab("Plugin")) {
            return ::testing::AssertionFailure() << "no Plugin tab among " << TabLabels();
        }
        // The tab strip can hold more tabs than it shows, so the tab is brought into view first; a
        // tap at the centre of a tab outside the strip would land on something else.
        BringIntoTheStrip(*ShownTab("Plugin"));
        TapOn(ShownTab("Plugin")->Owner());
        // The panel is polled for over a number of frames, since it need not exist in the frame of
        // the tap. If it never shows, the message lists the tabs that were there instead.
        if (!FramesUntil([this] { return Shown<PVA::GUI::PluginSelectorPanelView>() != nullptr; })) {
            return ::testing::AssertionFailure() << "the reset text takes a plugin; the bar reads " << TabLabels();
        }
        if (Names() != "Text / Plugin") {
            return ::testing::AssertionFailure() << "the bar names " << Names();
        }
        return ::testing::AssertionSuccess();
    }
    // Opens the same panel without touch: selection, attribute, then the mode command. Unlike
    // ReachTheSelectorByTouch it does not go through the Reset dialog, so tests about the panel's
    // content use this short way and tests about fingers use the other. text_ is set again at each
    // call, so the method can be called twice in one test.
    PVA::GUI::PluginSelectorPanelView& OpenSelector()
    {
        text_ = Control("h-title")->GetProperty(PropertyType::Text)->GetAttribute(AttributeType::Text);
        EXPECT_NE(text_, nullptr);
        Select({"h-title"});
        Open(text_);
        Command("edit_control_attribute_mode", "FromPlugin");
        Frames(2);
        auto* view = Shown<PVA::GUI::PluginSelectorPanelView>();
        EXPECT_NE(view, nullptr) << "the plugin selector shows";
        return *view;
    }
    // Texts come back in the menu's own order, so comparing the vector checks the sorting of the
    // rows as well as which rows are there.
    std::vector<std::string> RowTexts()
    {
        std::vector<std::string> texts;
        for (const auto* row : Menu().View().MenuItems()) {
            texts.push_back(row->Label().GetText());
        }
        return texts;
    }
    // Gives the first row whose label equals the text, category marks such as "(B)" included. A
    // missing row records a failure that does not stop the test and returns null, so callers check
    // the pointer before using it.
    PluginCatalogMenuItemView* Row(const std::string& text)
    {
        for (auto* row : Menu().View().MenuItems()) {
            if (row->Label().GetText() == text) {
                return row;
            }
        }
        ADD_FAILURE() << "no row " << text;
        return nullptr;
    }
    // The row's button is clicked directly, so position and overlap play no part here. The row is
    // looked up at the moment of the tap, because a tap can replace the whole list, and one frame
    // is run so that the next lookup sees the new level.
    void TapRow(const std::string& text)
    {
        if (auto* row = Row(text)) {
            Click(row->RowButton());
        }
        Frames(1);
    }
    // The catalog opened from the plugin row and walked down to the player's parameters.
    void ShowPlayerParameters(PVA::GUI::PluginSelectorPanelView& view)
    {
        // This walk needs a title that has no link yet. With a link the plugin field opens at the
        // linked plugin's level, where there is no "Media" row to tap.
        Click(view.PluginField().FieldButton());
        Frames(1);
        TapRow("Media");
        TapRow("Players");
        TapRow("Now playing (B)");
        // The answer is given after the plugin's row is tapped, as a desktop would reply to a menu
        // already waiting at the parameter level. The rows exist after the next frame.
        AnswerParameters("c0ffee05");
        Frames(1);
    }
    // The title linked to the player's title.
    void LinkTitle(PVA::GUI::PluginSelectorPanelView& view)
    {
        ShowPlayerParameters(view);
        // Row has already recorded the failure when the title is missing, so the click is simply
        // left out and the calling test fails on that record.
        if (auto* title = Row("Title")) {
            Click(title->RowButton());
        }
        Frames(3);
    }
    void Back()
    {
        // Goes through the editor's own back command and not the menu's methods, so the tests also
        // cover that the open catalog receives it.
        Command("ui_navigate_back");
        Frames(1);
    }

    AttributePtr text_;
    nlohmann::json params_;
    int links_ = 0;
    int stackUpdates_ = 0;
    engine::Subscription commands_;
    engine::Subscription stack_;
};

// The screen point over the middle letter of `letters` in the drawn text, found by the text's own
// layout; none when the letters are not drawn.
std::optional<engine::Vector2> PointOverMiddleLetter(const engine::Text& text, const char16_t* letters)
{
    // The search runs in the parsed text, which is what the user sees without colour tags, so the
    // index found here is of the same kind as the one FindCharacterAt returns. The first
    // occurrence is taken.
    const auto found = text.Parsed().text.find(letters);
    if (found == std::u16string::npos) {
        return std::nullopt;
    }
    // The offset is fixed at 2, so the word needs at least three letters. In the drawn text
    // ["first", "second"] the word "second" starts at index 11, which gives letter 13, the "c";
    // "first" starts at 2, which gives 4, the "r".
    const int letter = static_cast<int>(found) + 2;
    const auto corners = text.Transform().GetWorldCorners();
    // Walks from the left edge to the right in steps of one unit, at half the height of the text's
    // rectangle, and stops at the first point that lies on the wanted letter. Letters on a line
    // that does not cross that height are not found, and the result is then empty.
    for (float x = corners[0].x; x < corners[2].x; x += 1) {
        const engine::Vector2 point{x, (corners[0].y + corners[2].y) / 2};
        if (text.FindCharacterAt(point) == letter) {
            return point;
        }
    }
    return std::nullopt;
}

// Level, rows and history are checked after each step. Three taps that change the level (Media,
// Players, Now playing) lead from the categories to the parameters, so three steps back return to
// the top, and the fourth finds no history left and closes the menu.
TEST_F(PluginSelectorPanelTest, TheCatalogWalksDownToAParameterAndFourStepsBackCloseIt)
{
    auto& view = OpenSelector();
    EXPECT_EQ(view.PluginField().LabelText(), "Choose a plugin");
    EXPECT_EQ(view.ParameterField().FieldState(), InteractableComponentStateType::Disabled) << "nothing to choose a parameter of yet";
    Click(view.PluginField().FieldButton());
    Frames(1);
    ASSERT_EQ(Dropdowns().CurrentType(), PVA::GUI::DropdownMenuStateType::PluginCatalog);
    ASSERT_TRUE(Menu().View().Shown());
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"System", "Media", "Scripts", "Clock (O)"})) << "a plugin in no category sits at the top";
    EXPECT_EQ(Levels().CurrentLevel(), Level::PluginCategory);

    // The row is present although it leads nowhere. The level must stay where it was, or the tap
    // on "Media" that follows would look for its row in the wrong list.
    TapRow("System");
    EXPECT_EQ(Levels().CurrentLevel(), Level::PluginCategory) << "nothing in System fits a text: its row does nothing";
    TapRow("Media");
    EXPECT_EQ(Levels().CurrentLevel(), Level::PluginSubCategory);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Players", "Media keys (B)"})) << "sub-categories first, then plugins";
    TapRow("Players");
    EXPECT_EQ(Levels().CurrentLevel(), Level::Plugin);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Now playing (B)"}));
    // The action bar changes with the level that lists plugins, before a plugin is chosen, so the
    // check stands before the next tap.
    EXPECT_EQ(Bar().CurrentType(), PVA::GUI::ActionBarStateType::PluginCatalogParameters);
    TapRow("Now playing (B)");
    EXPECT_EQ(Levels().CurrentLevel(), Level::PluginParams);
    // The level is entered at once and its list filled later. An empty list here is the waiting
    // state and not a failure to find parameters.
    EXPECT_TRUE(RowTexts().empty()) << "the parameters come from the desktop";
    AnswerParameters("c0ffee05");
    Frames(1);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Title", "Volume level"}));
    const auto* title = Row("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->ShowsLeftIcon()) << "a parameter shows its direction";
    // The forward icon belongs to rows that open a further level; a parameter is the last one.
    EXPECT_FALSE(title->ShowsForwardIcon());
    EXPECT_TRUE(title->ShowsInfoIcon());

    Back();
    EXPECT_EQ(Levels().CurrentLevel(), Level::Plugin);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Now playing (B)"}));
    Back();
    EXPECT_EQ(Levels().CurrentLevel(), Level::PluginSubCategory);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Players", "Media keys (B)"}));
    Back();
    EXPECT_EQ(Levels().CurrentLevel(), Level::PluginCategory);
    EXPECT_EQ(RowTexts().size(), 4U);
    // The history must be empty as well as the level being right. An entry left over would make
    // the next step back move inside the menu instead of closing it.
    EXPECT_TRUE(Menu().NavigationHistory().empty());
    Back();
    EXPECT_EQ(Dropdowns().CurrentType(), PVA::GUI::DropdownMenuStateType::Default) << "the fourth step back closes the catalog";
    EXPECT_FALSE(Menu().View().Shown());
    // Walking down and back up must not touch the title: a link may come from picking a parameter
    // and from nothing on the way there.
    EXPECT_EQ(links_, 0);
}

// One test for two behaviours that share an open catalog: first the disabled parameters of a
// plugin, then the search, which starts from whatever level the first half left behind.
TEST_F(PluginSelectorPanelTest, DisabledRowsDoNothingAndSearchFiltersPluginsByName)
{
    auto& view = OpenSelector();
    // The folder button is used here where other tests press the field itself. That "Media" can be
    // tapped next shows that it opens the top level too.
    Click(view.PluginField().FolderButton());
    Frames(1);
    TapRow("Media");
    TapRow("Media keys (B)");
    AnswerParameters("c0ffee01");
    Frames(1);
    // Disabled rows are found by their model's state and not by name, so the test does not depend
    // on which parameters of this plugin a text refuses.
    std::vector<std::string> disabled;
    for (auto* row : Menu().View().MenuItems()) {
        if (row->Model().State == InteractableComponentStateType::Disabled) {
            disabled.push_back(row->Label().GetText());
            EXPECT_FALSE(row->ShowsRipple());
        }
    }
    // Has to be an ASSERT, because front() on an empty vector below would be undefined behaviour.
    ASSERT_FALSE(disabled.empty()) << "a parameter a text cannot take";
    // The texts are copied before the tap, so a tap that rebuilt the list into something else
    // would show as a difference.
    const auto before = RowTexts();
    TapRow(disabled.front());
    EXPECT_EQ(links_, 0) << "a disabled row picks nothing";
    EXPECT_EQ(Dropdowns().CurrentType(), PVA::GUI::DropdownMenuStateType::PluginCatalog);
    EXPECT_EQ(RowTexts(), before);

    // The search: every change rebuilds; an empty text finds nothing.
    Bar().SetState(PVA::GUI::ActionBarStateType::Search);
    // The level is entered again after the bar has changed to Search, with the shared data the
    // menu already holds. The rebuilt list is empty because nothing has been typed yet, not
    // because the catalogue is.
    Levels().SetState(Level::PluginCategory, std::any(Menu().SharedData()));
    Frames(1);
    EXPECT_TRUE(RowTexts().empty());
    // Upper case finds "Open application" and its neighbours, so letter case is ignored. The
    // results come from the whole catalogue as one flat list of plugins, without their categories.
    Menu().SetSearchText("OPEN");
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Open application (I)", "Open URL (I)", "Open folder (I)", "Open document (I)"}));
    // The space is part of the search text: "open u" leaves "Open URL" and drops "Open
    // application", "Open folder" and "Open document".
    Menu().SetSearchText("open u");
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Open URL (I)"}));
    Menu().SetSearchText("now");
    TapRow("Now playing (B)");
    EXPECT_EQ(Bar().CurrentType(), PVA::GUI::ActionBarStateType::PluginCatalogParameters) << "a found plugin leaves the search";
    // The found plugin leads straight to its parameters although no category was opened on the
    // way.
    EXPECT_EQ(Levels().CurrentLevel(), Level::PluginParams);
}

// The same parameter is picked twice around one link, so the test separates what a pick does (one
// command, one stack update, closed menu, filled fields) from what a repeated pick must leave
// alone.
TEST_F(PluginSelectorPanelTest, APickIsOneUndoableLinkAndPickingTheLinkedParameterAgainIssuesNone)
{
    auto& view = OpenSelector();
    ShowPlayerParameters(view);
    auto* track = Row("Title");
    ASSERT_NE(track, nullptr);
    ASSERT_NE(track->Model().State, InteractableComponentStateType::Disabled) << "a text takes the title";
    // Taken directly before the click, since anything done to the stack earlier in the test is not
    // the pick's doing.
    const int updates = stackUpdates_;
    Click(track->RowButton());
    Frames(2);
    EXPECT_EQ(links_, 1) << "one link command";
    EXPECT_EQ(stackUpdates_, updates + 1) << "one undo step";
    EXPECT_EQ(Dropdowns().CurrentType(), PVA::GUI::DropdownMenuStateType::Default) << "the pick closes the catalog";
    EXPECT_EQ(view.PluginField().LabelText(), "Now playing (B)");
    EXPECT_EQ(view.ParameterField().LabelText(), "Title");
    EXPECT_EQ(view.ParameterField().FieldState(), InteractableComponentStateType::Enabled);
    // The uid is passed here, so the link must be to this very parameter. The check after the undo
    // leaves it out and so asks whether any parameter is linked to the attribute at all.
    EXPECT_TRUE(Catalog().IsControlLinkedParamExist("h-title", PropertyType::Text, AttributeType::Text, ActionType::None, std::string("c0ffee51")));
    const auto gateway = container_->Resolve<PVA::GUI::PluginSelectorController>().GetDisplayedGateway();
    ASSERT_NE(gateway, nullptr) << "the link has its gateway";
    EXPECT_FALSE(gateway->IsDirty()) << "showing the link leaves the gateway clean";

    // The plugin field opens beside the linked plugin, among its parent's plugins.
    Click(view.PluginField().FieldButton());
    // With a link in place the menu does not start at the categories: it opens at the level of the
    // linked plugin, which the checks on level and rows confirm.
    Frames(1);
    EXPECT_EQ(Levels().CurrentLevel(), Level::Plugin);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Now playing (B)"}));
    // The catalog is closed by setting the dropdown's state, so that the parameter field below
    // opens it afresh and not from a level the plugin field left.
    Dropdowns().SetState(PVA::GUI::DropdownMenuStateType::Default);
    // The parameter field opens the plugin's parameters; the linked one picked again does nothing.
    Click(view.ParameterField().FieldButton());
    Frames(1);
    EXPECT_EQ(Levels().CurrentLevel(), Level::PluginParams);
    // The parameter level was entered anew, so its list is answered again before a row can be
    // picked.
    AnswerParameters("c0ffee05");
    Frames(1);
    ASSERT_NE(Row("Title"), nullptr);
    Click(Row("Title")->RowButton());
    Frames(2);
    EXPECT_EQ(links_, 1) << "the same parameter again links nothing";

    // One Undo is enough because the repeated pick issued nothing. Had it pushed a step of its
    // own, this call would take back that step and the link would still be found below.
    Undo().Undo();
    Frames(2);
    EXPECT_FALSE(Catalog().IsControlLinkedParamExist("h-title", PropertyType::Text, AttributeType::Text, ActionType::None))
        << "undo takes the link away";
}

// The gateway object is kept across closing and reopening the panel, so a change made to it by
// merely binding the fields would show in its dirty flag.
TEST_F(PluginSelectorPanelTest, OpeningTheSelectorOfALinkLeavesItsGatewayCleanAndInfoNamesTheLink)
{
    auto& view = OpenSelector();
    LinkTitle(view);
    auto& selector = container_->Resolve<PVA::GUI::PluginSelectorController>();
    auto gateway = selector.GetDisplayedGateway();
    ASSERT_NE(gateway, nullptr);
    // Sets a known starting point. Making the link may have marked the gateway, and the check
    // further down has to concern the reopening alone.
    gateway->SetDirty(false);
    // Away and back: the panel binds again to the stored link.
    Select({"h-lights"});
    // Another control's text is opened in between, so that the selector really binds again;
    // reopening the same attribute without this could leave the old binding standing.
    Open(Control("h-lights")->GetProperty(PropertyType::Text)->GetAttribute(AttributeType::Text));
    Frames(1);
    auto& again = OpenSelector();
    // The parameter list arrives again while the stored link is shown, so the clean flag is
    // checked after that answer too and not just after the opening.
    AnswerParameters("c0ffee05");
    Frames(2);
    EXPECT_EQ(again.ParameterField().LabelText(), "Title");
    EXPECT_FALSE(gateway->IsDirty()) << "opening the selector is no edit";
    Click(again.ParameterField().InfoButton());
    WaitForDialog();
    Frames(10);
    ASSERT_EQ(container_->Resolve<PVA::GUI::DialogMenuStateController>().CurrentType(), PVA::GUI::DialogMenuStateType::Info);
    // Looked up by path inside the dialog after it has settled, so the text read is the one set
    // for this parameter.
    auto* title = scene_.FindObject("InfoDialogMenu")->Find("Menu/Title")->GetComponent<PVA::GUI::UiLabel>();
    EXPECT_EQ(title->GetText(), "Plugin parameter: Title");
}

// A desktop's long description of a parameter, reached as a user reaches it: a tap on the label,
// its Label text, Text and Plugin tabs, the plugin field, the catalogue's rows down to the
// parameter, then the parameter field's info icon. The dialog scrolls, and a finger's drag up
// brings the last line into its viewport.
TEST_F(PluginSelectorPanelTest, AParametersLongDescriptionScrollsInItsInfoDialogToItsLastLine)
{
    // Thirty numbered entries are joined with "|", and the first has none before it: "1. How long
    // ...|2. How long ...". The numbers make each line recognisable in the pictures.
    std::string description;
    for (int line = 1; line <= 30; ++line) {
        description += (line > 1 ? "|" : "") + std::to_string(line) + ". How long the player waits before it shows the next title while a track plays.";
    }
    // The description goes to every parameter of the plugin and is set before AnswerParameters
    // sends them; a change made after that call would not be in the text already sent.
    for (auto& param : params_.at("c0ffee05").at("PluginParam")) {
        param["PluginParamDescription"] = description;
    }
    const auto tapOn = [this](const engine::SceneObject& part) { TapOn(part); };
    ASSERT_TRUE(ReachTheSelectorByTouch());
    tapOn(Shown<PVA::GUI::PluginSelectorPanelView>()->PluginField().FieldButton().Owner());
    // Each row is looked up twice, once to assert it and once to tap it, and never held over a
    // tap, because each tap brings the next level's rows.
    for (const char* row : {"Media", "Players", "Now playing (B)"}) {
        ASSERT_NE(Row(row), nullptr);
        tapOn(Row(row)->RowButton().Owner());
    }
    AnswerParameters("c0ffee05");
    Frames(2);
    ASSERT_NE(Row("Title"), nullptr);
    tapOn(Row("Title")->RowButton().Owner());
    Frames(3);
    // The panel is fetched again after the pick instead of keeping a reference from before the
    // catalog was opened over it.
    auto& view = *Shown<PVA::GUI::PluginSelectorPanelView>();
    ASSERT_EQ(view.ParameterField().LabelText(), "Title") << "the tapped parameter is linked";
    EXPECT_EQ(Names(), "Text / Plugin") << "the closed catalogue gives the bar back to the open attribute";
    tapOn(view.ParameterField().InfoButton().Owner());
    WaitForDialog();
    Frames(10);
    ASSERT_EQ(container_->Resolve<PVA::GUI::DialogMenuStateController>().CurrentType(), PVA::GUI::DialogMenuStateType::Info);
    auto* dialog = scene_.FindObject("InfoDialogMenu")->GetComponent<PVA::GUI::InfoDialogMenuView>();
    EXPECT_EQ(scene_.FindObject("InfoDialogMenu")->Find("Menu/Title")->GetComponent<PVA::GUI::UiLabel>()->GetText(), "Plugin parameter: Title");
    ASSERT_TRUE(dialog->_viewPort->Vertical()) << "thirty lines scroll";
    // Measured once before the drags: the viewport stays in place while the content moves behind
    // it, so the same corners serve for the drag length and for the final check.
    const auto viewport = dialog->_viewPort->Owner().Transform().GetWorldCorners();
#ifdef PVA_WITH_QT
    EXPECT_TRUE(Picture("info-dialog-long-top"));
#endif
    // The normalised position runs down to 0 at the end of the content, so the loop stops at the
    // last line or after eight drags. Each drag covers 80 percent of the viewport's height, so a
    // fifth of what was visible stays in view.
    for (int drag = 0; drag < 8 && dialog->_viewPort->VerticalNormalizedPosition() > 0.001F; ++drag) {
        Drag(Centre(dialog->_viewPort->Owner()), engine::Vector2{0, (viewport[2].y - viewport[0].y) * 0.8F});
        // The list can go on moving after the finger lifts, so it gets time to come to rest before
        // its position is read for the next round.
        Frames(60);
    }
    // Corner 0 is the lower one, so this compares the bottom of the message with the bottom of the
    // viewport. Half a unit is allowed for rounding in the layout.
    const auto message = dialog->_message->Owner().Transform().GetWorldCorners();
    EXPECT_NEAR(message[0].y, viewport[0].y, 0.5f) << "the last line reaches the viewport";
    EXPECT_FALSE(dialog->_message->IsTruncated());
#ifdef PVA_WITH_QT
    EXPECT_TRUE(Picture("info-dialog-long-end"));
#endif
}

// The gateway fetched before the edit is read through the edit, the undo and the redo, so all
// three must act on the object the link already has and not replace it.
TEST_F(PluginSelectorPanelTest, ATypedValueIsWrittenByItsCommandAndUndoneWithIt)
{
    auto& view = OpenSelector();
    LinkTitle(view);
    auto& selector = container_->Resolve<PVA::GUI::PluginSelectorController>();
    const auto gateway = selector.GetDisplayedGateway();
    ASSERT_NE(gateway, nullptr);
    // The value the link got by itself is remembered and not assumed to be empty, because undo has
    // to return to whatever it was.
    const auto before = gateway->Value();
    const int linksBefore = links_;
    // The empty text is tried first, while links_ still equals the copy. A command issued for it
    // would also put the count after the real value one too high.
    selector.OnPluginParamValueChanged("");
    EXPECT_EQ(links_, linksBefore) << "an empty value changes nothing";
    selector.OnPluginParamValueChanged("Kind of Blue");
    Frames(2);
    EXPECT_EQ(links_, linksBefore + 1) << "a typed value is one link command";
    EXPECT_EQ(gateway->Value(), "Kind of Blue");
    Undo().Undo();
    Frames(2);
    EXPECT_EQ(gateway->Value(), before) << "undo brings the value the link had back";
    Undo().Redo();
    Frames(2);
    EXPECT_EQ(gateway->Value(), "Kind of Blue") << "and redo the typed one";
}

// A toggle switch's value is an array of texts, edited one element at a time in the value row.
TEST_F(PluginSelectorPanelTest, AnArrayValueIsEditedElementByElementAndABadValueIsShownEmpty)
{
    auto& field = OpenSelector().ValueField();
    std::string value = R"(["a","b"])";
    std::vector<std::string> sent;
    // The marshaller asks for the current value through this callback, which holds `value` by
    // reference. Assigning a new text to `value` later in the test is therefore how the stored
    // value is changed under it.
    PVA::GUI::ArrayInputMarshaller array(field, [&value] { return value; });
    array.SubscribeToInputValueChanged([&sent](const std::string& json) { sent.push_back(json); });
    array.SetLabelTextWithoutNotify(value);
    // Index -1 stands for no faulty element, so all elements take the ordinary colour. The text in
    // the field carries tags, although the indexes below count the letters shown.
    EXPECT_EQ(field.Text(), PVA::GUI::TextFormatter::FormatArrayWithColors(std::vector<std::string>{"a", "b"}, -1));

    // The shown text is ["a", "b"] with a space after the comma. Counting from 0, "a" is at 2, the
    // comma at 4, the space at 5, the quote at 6 and "b" at 7.
    array.OnClickOnIndex(7);
    EXPECT_EQ(array.SelectedIndex(), 1) << "the tap falls inside b";
    EXPECT_EQ(field.Text(), "b");
    // Index 2 would be "a" if the whole array were shown. The field now holds just "b", so
    // positions no longer refer to the array and the selection must stay at 1.
    array.OnClickOnIndex(2);
    EXPECT_EQ(array.SelectedIndex(), 1) << "taps wait while an element is edited";
    array.OnSubmit("it's");
    EXPECT_TRUE(sent.empty()) << "a quote is refused";
    EXPECT_EQ(array.SelectedIndex(), 1);
    // After the refusal the whole array is shown with the refused text in place and index 1 in the
    // error colour. The element stays selected, so the next submit corrects that one.
    EXPECT_EQ(field.Text(), PVA::GUI::TextFormatter::FormatArrayWithColors(std::vector<std::string>{"a", "it's"}, 1));
    array.OnSubmit("c");
    // What is sent is the complete array as compact JSON, not the single element. The callback
    // only records it, so `value` itself still reads ["a","b"] afterwards.
    EXPECT_EQ(sent, (std::vector<std::string>{R"(["a","c"])"}));
    EXPECT_EQ(array.SelectedIndex(), -1);

    array.OnClickOnIndex(0);
    EXPECT_EQ(array.SelectedIndex(), 0) << "a tap on the bracket picks the first element";
    // Ends the edit without a submit. The count of sent values checked further down is still 1, so
    // leaving an element sends nothing.
    array.OnEndEdit();
    value = "[]";
    array.OnClickOnIndex(1);
    EXPECT_EQ(field.Text(), "[]") << "an empty array edits nothing";
    // Submitting with no element selected must neither send anything nor append the text to the
    // empty array.
    array.OnSubmit("x");
    EXPECT_EQ(sent.size(), 1U);
    array.OnEndEdit();

    // A value that is no array used to end the panel: it is logged and shown as the empty array.
    value = "on";
    EXPECT_NO_THROW(array.FixInitialValue(nullptr));
    EXPECT_EQ(field.Text(), "[]");
    // Asserted before the dereference below. An empty array and no array at all are different
    // results, and here the bad value has to become the former.
    ASSERT_TRUE(array.Values());
    EXPECT_TRUE(array.Values()->empty());
    // The field belongs to the scene and outlives this body, while the callbacks refer to the
    // local `value` and `sent`; the marshaller is disposed while those still exist.
    array.Dispose();
}

// A point over an element's letters, where the user sees them, edits that element: the colour tags
// are hidden in the field and the field's hit test counts the letters shown.
TEST_F(PluginSelectorPanelTest, APointOverAnArrayElementInTheFieldEditsThatElement)
{
    // The value field takes taps as it does for a linked parameter the user may write.
    auto& field = OpenSelector().ValueField();
    field.SetFieldState(InteractableComponentStateType::Enabled);
    // Confirms that the row's state reached the input itself. Tests that call OnClickOnIndex with
    // a plain number have no need of this.
    ASSERT_TRUE(field.Input().Interactable());
    std::string value = R"(["first","second"])";
    PVA::GUI::ArrayInputMarshaller array(field, [&value] { return value; });
    array.SetLabelTextWithoutNotify(value);
    Frames(2);
    // The letter positions searched for below exist once the new text has been laid out.
    scene_.ForceUpdateCanvases();
    auto* text = field.Input().TextComponent();
    ASSERT_NE(text, nullptr);
    const std::u16string shown = text->Parsed().text;
    EXPECT_EQ(shown.find(u'<'), std::u16string::npos) << "no tag is shown";
    struct Case {
        const char16_t* letters;
        int element;
        const char* edited;
    };
    // The later element comes first, so a hit test that ignored the position and gave element 0
    // would fail in the first round.
    const std::vector<Case> cases{{u"second", 1, "second"}, {u"first", 0, "first"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edited);
        const auto at = PointOverMiddleLetter(*text, c.letters);
        ASSERT_TRUE(at) << "the letter is drawn";
        // The caret index the field's own hit test gives for a finger there.
        array.OnClickOnIndex(text->CursorIndexAt(*at));
        // The point lies on letter 13 of ["first", "second"], and "second" takes up 11 to 16, so a
        // caret index on either side of that letter still falls inside the element.
        EXPECT_EQ(array.SelectedIndex(), c.element);
        EXPECT_EQ(field.Text(), c.edited);
        // The edit ends: the array is shown whole again.
        array.OnEndEdit();
        // While an element is edited the field shows that element alone. The next round searches
        // for its word in the whole array, so the text must be restored and laid out before that.
        Frames(2);
        EXPECT_EQ(array.SelectedIndex(), -1);
        scene_.ForceUpdateCanvases();
    }
    array.Dispose();
}

// The same with a finger: the selector reached by taps (the title's text reset, then Plugin),
// the user touches the drawn letters of each element in the panel the editor shows; the field's
// own hit test gives the element.
TEST_F(PluginSelectorPanelTest, AFingerOnAnArrayElementsLettersInTheShownFieldEditsThatElement)
{
    // The panel is the one the editor shows after real taps, so anything lying over the field
    // there would also lie over it for this test's finger.
    ASSERT_TRUE(ReachTheSelectorByTouch());
    auto& selector = *Shown<PVA::GUI::PluginSelectorPanelView>();
    auto& field = selector.ValueField();
    field.SetFieldState(InteractableComponentStateType::Enabled);
    std::string value = R"(["first","second","third"])";
    PVA::GUI::ArrayInputMarshaller array(field, [&value] { return value; });
    array.SetLabelTextWithoutNotify(value);
    // The panel has settled: its field no longer lets go of the focus at the end of each frame.
    Frames(PVA::GUI::RichInputFieldFixer::Frames);
    // Done after the frames above, since the settled panel may be laid out differently from the
    // one just opened.
    scene_.ForceUpdateCanvases();
    auto* text = field.Input().TextComponent();
    ASSERT_NE(text, nullptr);
    struct Case {
        const char16_t* letters;
        int element;
        const char* edited;
    };
    for (const Case& c : {Case{u"third", 2, "third"}, Case{u"second", 1, "second"}, Case{u"first", 0, "first"}}) {
        SCOPED_TRACE(c.edited);
        const auto at = PointOverMiddleLetter(*text, c.letters);
        ASSERT_TRUE(at) << "the letter is drawn";
        const auto hits = scene_.Events().RaycastAll(*at);
        ASSERT_FALSE(hits.empty());
        // The front hit may be a child such as the text. GetEventHandler climbs from it to the
        // nearest object that takes a pointer press, and that object must be the input's own.
        EXPECT_EQ(engine::ExecuteEvents::GetEventHandler<engine::IPointerDownHandler>(hits.front().gameObject), &field.Input().Owner())
            << "the finger reaches the input, not " << hits.front().gameObject->Name();
        // From here on no index is handed in: press, hit test and marshaller work together. The
        // three words are found at 2, 11 and 21 of ["first", "second", "third"].
        Tap(*at);
        EXPECT_EQ(array.SelectedIndex(), c.element);
        EXPECT_EQ(field.Text(), c.edited);
#ifdef PVA_WITH_QT
        // One picture is enough, so it is taken for the middle element, which has neighbours on
        // both sides.
        if (c.element == 1) {
            EXPECT_EQ(Names(), "Text / Plugin") << "the bar names the open attribute and lights Plugin";
            EXPECT_TRUE(Picture("plugin-selector-array-element-tapped"));
        }
#endif
        // A touch on the panel's ground ends the edit: the array is shown whole again.
        const auto panel = selector.Owner().Transform().GetWorldCorners();
        // Ten units in from the panel's lower left corner, inside the panel but away from the
        // field, so the tap takes the focus without leaving the editor.
        Tap({panel[0].x + 10, panel[0].y + 10});
        EXPECT_FALSE(field.Input().IsFocused());
        EXPECT_EQ(array.SelectedIndex(), -1);
        scene_.ForceUpdateCanvases();
    }
    array.Dispose();
}

// A finger on the value just as the panel opens raises no keyboard: the field is let go for the
// panel's first frames; once the panel has settled a finger focuses it. Its text wears the
// theme's colour for the row's state.
TEST_F(PluginSelectorPanelTest, TheValueFieldTakesNoFocusAsThePanelOpensAndWearsItsStatesColour)
{
    // Anything drawn over the panel would swallow the taps. The first one would then pass for the
    // wrong reason, since it expects no focus.
    PutConnectionScreenAway();
    CloseToasts();
    auto& field = OpenSelector().ValueField();
    field.SetFieldState(InteractableComponentStateType::Enabled);
    scene_.ForceUpdateCanvases();
    const auto corners = field.Input().Owner().Transform().GetWorldCorners();
    // The point is computed once and used for both taps, so the only difference between them is
    // the number of frames that have gone by.
    const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    auto* keyboard = engine::SoftKeyboard::Current();
    Tap(middle);
    EXPECT_FALSE(field.Input().IsFocused()) << "tapped as the panel opens";
    // There need not be a soft keyboard where the test runs, so its visibility is checked when one
    // exists.
    if (keyboard) {
        EXPECT_FALSE(keyboard->Visible());
    }
    // The number of frames comes from the class that lets the focus go, so the test follows if
    // that period is changed.
    Frames(PVA::GUI::RichInputFieldFixer::Frames);
    Tap(middle);
    EXPECT_TRUE(field.Input().IsFocused()) << "tapped once the panel has settled";
    // Focus is given up before the colours are read, so both states are compared on a field nobody
    // is editing.
    field.Input().DeactivateInputField();

    const auto* settings = PVA::GUI::PluginSelectorUiSettings::Instance();
    ASSERT_NE(settings, nullptr);
    // The expected colour is asked of the theme for each state and not written out here, so a
    // changed theme does not break the test.
    for (const auto state : {InteractableComponentStateType::Enabled, InteractableComponentStateType::Disabled}) {
        field.SetFieldState(state);
        EXPECT_EQ(field.Input().TextComponent()->GetColor(), settings->GetChooseLabelFontColor(state));
    }
}

// The widget list of a select-widget or minimize-widget action: the current widget is framed (the
// minimize panel two frames later), a pick is one undoable edit, and its link waits for the
// desktop's built-in parameter.
TEST_F(PluginSelectorPanelTest, TheWidgetPanelsListTheLayoutsWidgetsAndAPickWaitsForTheBuiltInParameter)
{
    // Both edit types go through the same steps. They differ in the built-in plugin whose
    // parameter completes the link.
    for (const auto type : {AttributeEditType::SelectWidget, AttributeEditType::MinimizeWidget}) {
        const auto action = Attribute("h-lights", PropertyType::Action, AttributeType::Action, DynamicValue("w-media"));
        auto* state = OpenWidgetChoice(action, type);
        ASSERT_NE(state, nullptr);
        ASSERT_NE(state->Panel(), nullptr);
        const auto& items = state->Panel()->Items();
        std::vector<std::string> shown;
        for (const auto* item : items) {
            shown.push_back(item->Model().Uid);
        }
        std::vector<std::string> layout;
        // The expected uids are read from the active layout, so the comparison follows whatever
        // widgets the fixture holds and includes their order.
        for (const auto& widget : PVA::GUI::LayoutUtils::GetActiveLayout()->Children()) {
            layout.push_back(widget->Uid());
        }
        EXPECT_EQ(shown, layout) << "every widget, in the layout's order";
        // Searches the panel's live list at each call and returns null for an unknown uid. The two
        // uids used below are therefore asserted once before they are dereferenced.
        const auto item = [&items](const std::string& uid) {
            const auto found = std::find_if(items.begin(), items.end(), [&uid](const auto* each) { return each->Model().Uid == uid; });
            return found == items.end() ? nullptr : *found;
        };
        ASSERT_NE(item("w-media"), nullptr);
        ASSERT_NE(item("w-desk"), nullptr);
        Frames(2);
        EXPECT_TRUE(item("w-media")->Framed()) << "the action's widget is framed";
        // No frame is run between the click and the checks after it: value, frame and waiting link
        // must all have changed by the time the click returns.
        Click(*item("w-desk")->_button.Get());
        EXPECT_EQ(ValueText(action), "w-desk");
        EXPECT_TRUE(item("w-desk")->Framed());
        EXPECT_FALSE(item("w-media")->Framed());
        EXPECT_TRUE(state->PendingLink()) << "no built-in parameter yet: the link waits";
        const auto builtIn = type == AttributeEditType::SelectWidget ? "b1a0c009" : "b1a0c00a";
        // The parameter arrives after the pick, as it would from a slow desktop, and the state has
        // to finish the link on its own in the next frame.
        AnswerParameters(builtIn);
        Frames(1);
        EXPECT_FALSE(state->PendingLink()) << "linked once the parameter arrived";
        Undo().Undo();
        // One Undo must bring the widget back although the link was completed later. A link pushed
        // as a step of its own would be undone first and leave "w-desk" in the action.
        EXPECT_EQ(ValueText(action), "w-media") << "the pick is undone";
    }
#ifdef PVA_WITH_QT
    // The picture as a user reaches the list: a tap on the button, then its Action, Tap and Widget
    // tabs (an administrator's option), the Widget tab lit over the list.
    PVA::User::UserAccountData::Instance()->MenuItemAdministrationIsVisible = true;
    const auto tap = CatalogueTapAction("h-lights");
    ASSERT_NE(tap, nullptr);
    // The action type is kept and only the widget is replaced, so the button opens on a tap action
    // that already points at an existing widget.
    tap->SetValue(std::make_shared<ActionAttributeValue>(tap->GetActionType(), DynamicValue(std::string("w-media"))), false);
    const auto choice = [this] {
        const auto* state = dynamic_cast<PVA::GUI::EditorAttributePanelWidgetChoiceState*>(Panels().CurrentState());
        // The state can be current before it has a panel, so both are required before the list
        // counts as reached.
        return state != nullptr && state->Panel() != nullptr;
    };
    ASSERT_TRUE(Reach({"h-lights"}, {"Action", "Tap", "Widget"}, choice));
    EXPECT_EQ(Names(), "Tap / Widget");
    EXPECT_TRUE(Picture("widget-selector"));
#endif
}

// Thirty more widgets than the panel has room for: the list scrolls inside the panel and opens
// with the action's widget centred; each row shows its widget's own icon (an app icon or a picture
// from the desktop's storage), else the tool bar's tab icon for pinned or other widgets.
TEST_F(PluginSelectorPanelTest, TheWidgetListScrollsToTheChosenWidgetAndShowsEachWidgetsOwnIcon)
{
    const auto layout = PVA::GUI::LayoutUtils::GetActiveLayout();
    ASSERT_NE(layout, nullptr);
    auto* storage = PVA::Network::LocalStorageService::Instance();
    ASSERT_NE(storage, nullptr);
    const std::string pictureHash = "00112233445566778899aabbccddeeff";
    engine::Texture texture;
    texture.width = 2;
    texture.height = 2;
    // Four bytes for each of 2 by 2 pixels makes 16. The unusual width of 2 is what later tells
    // this picture from any other sprite.
    texture.rgba.assign(2 * 2 * 4, 200);
    const auto png = engine::TextureCodec::EncodeToPng(texture);
    // The storage takes the PNG as Base64 text under the hash, and the widgets below carry the
    // same hash as their image source.
    storage->AddBase64StorageItem(pictureHash, PVA::Core::StringExtend::ToBase64(std::string(png.bytes.begin(), png.bytes.end())));
    enum class Icon { App, Picture, None };
    std::map<std::string, Icon> icons;
    for (int i = 0; i < 30; ++i) {
        const std::string uid = "w-many-" + std::to_string(i);
        // Even numbers are created with the layout's uid and odd ones with an empty text; the
        // check of the icons further down counts the even ones as pinned.
        auto widget = WidgetTest::NewWidget(uid, 100.0F + static_cast<float>(i), i % 2 == 0 ? layout->Uid() : std::string());
        widget->SetName("Widget " + std::to_string(i));
        // The kind of icon goes by thirds and pinning by halves, so all six combinations occur,
        // five widgets each. Number 20 leaves a remainder of 2 and is even: no icon of its own,
        // and pinned.
        const Icon icon = i % 3 == 0 ? Icon::App : i % 3 == 1 ? Icon::Picture : Icon::None;
        if (icon != Icon::None) {
            WidgetTest::AddAttribute(widget, PropertyType::Icon, AttributeType::ImageSource,
                                     DynamicValue(icon == Icon::App ? std::string("action_done.svg") : pictureHash));
        }
        icons[uid] = icon;
        // Both directions are set, the widget's parent and the layout's child list, since the
        // panel lists what the layout returns as its children.
        widget->SetParent(layout);
        layout->AddChild(widget);
    }
    // Reached as a user reaches it: a tap on the button, then its Action, Tap and Widget tabs. The
    // Widget option is offered to an administrator's account only.
    PVA::User::UserAccountData::Instance()->MenuItemAdministrationIsVisible = true;
    const auto action = CatalogueTapAction("h-lights");
    ASSERT_NE(action, nullptr);
    // Set before the list is opened, because the scroll position under test is the one the list
    // opens with.
    action->SetValue(std::make_shared<ActionAttributeValue>(action->GetActionType(), DynamicValue(std::string("w-many-20"))), false);
    const auto choice = [this] { return dynamic_cast<PVA::GUI::EditorAttributePanelWidgetChoiceState*>(Panels().CurrentState()); };
    ASSERT_TRUE(Reach({"h-lights"}, {"Action", "Tap", "Widget"}, [&] { return choice() != nullptr && choice()->Panel() != nullptr; }));
    EXPECT_EQ(Names(), "Tap / Widget");
    auto* state = choice();
    ASSERT_NE(state->Panel(), nullptr);
    auto& panel = *state->Panel();
    Frames(1);
    scene_.ForceUpdateCanvases();

    // Gives the lower and the upper edge in world units, so that containment, height and centre
    // can all be worked out from the same pair.
    const auto box = [](const engine::SceneObject& object) {
        const auto corners = object.Transform().GetWorldCorners();
        return std::array<float, 2>{corners[0].y, corners[2].y};
    };
    const auto viewport = box(panel.Viewport());
    const auto whole = box(panel.Owner());
    EXPECT_GE(viewport[0], whole[0] - 0.5F);
    EXPECT_LE(viewport[1], whole[1] + 0.5F) << "the list stays inside its panel";
    // The content must be more than twice as high as the viewport, which makes sure that centring
    // a row really needs scrolling.
    EXPECT_GT(box(panel.Content())[1] - box(panel.Content())[0], 2 * (viewport[1] - viewport[0])) << "and scrolls";

    const PVA::GUI::SelectWidgetPanelItemView* chosen = nullptr;
    std::size_t checked = 0;
    for (const auto* item : panel.Items()) {
        const auto found = icons.find(item->Model().Uid);
        // The layout's own widgets are in the list as well. They are not in the map and are passed
        // over.
        if (found == icons.end()) {
            continue;
        }
        ++checked;
        // "w-many-" has seven characters, so the rest is the number: "w-many-20" gives 20, which
        // is even and therefore pinned.
        const bool pinned = std::stoi(item->Model().Uid.substr(7)) % 2 == 0;
        const auto& bar = *PVA::GUI::ToolBarUiSettings::Instance();
        SCOPED_TRACE(item->Model().Uid);
        switch (found->second) {
        case Icon::App:
            EXPECT_TRUE(item->VectorIcon().Owner().ActiveSelf());
            // A row has a vector and an image icon, and exactly one may be active; the other is
            // checked too, or both could be drawn over each other.
            EXPECT_FALSE(item->ImageIcon().Owner().ActiveSelf());
            EXPECT_EQ(item->VectorIcon().GetIcon(), PVA::Core::Utils::IconsBundleProvider::Instance()->GetIconSprite("action_done.svg"));
            break;
        case Icon::Picture:
            EXPECT_TRUE(item->ImageIcon().Owner().ActiveSelf());
            EXPECT_FALSE(item->VectorIcon().Owner().ActiveSelf());
            // Asserted because the sprite is dereferenced in the next check.
            ASSERT_TRUE(item->ImageIcon().GetSprite());
            EXPECT_EQ(item->ImageIcon().GetSprite()->texture->width, 2) << "the stored picture";
            break;
        case Icon::None:
            EXPECT_TRUE(item->VectorIcon().Owner().ActiveSelf());
            // Without an icon of its own the row takes the tool bar's default, and the expected
            // key depends on whether the widget is pinned.
            EXPECT_EQ(item->VectorIcon().GetIcon(),
                      PVA::Core::Utils::IconsBundleProvider::Instance()->GetIconSprite(bar.GetToolBarViewTabDefaultWidgetIcon(pinned).Key));
            break;
        }
        if (item->Model().Uid == "w-many-20") {
            chosen = item;
        }
    }
    // The loop can check just the rows that exist. This comparison is what catches a widget that
    // got no row at all.
    EXPECT_EQ(checked, icons.size()) << "a row for every widget";
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->Framed());
    const auto row = box(chosen->Owner());
    // Compares the middle of the row with the middle of the viewport: edges at 40 and 60 would fit
    // a viewport from 0 to 100. One unit of difference is allowed.
    EXPECT_NEAR((row[0] + row[1]) / 2, (viewport[0] + viewport[1]) / 2, 1.0F) << "the chosen widget's row is centred";
#ifdef PVA_WITH_QT
    EXPECT_TRUE(Picture("widget-selector-many"));
#endif
}

// An icon that arrives once released.
engine::Task<PVA::Core::SpriteData> IconWhenReleased(std::shared_ptr<bool> released)
{
    // Made outside the co_await: this compiler destroys an awaited call's temporaries twice.
    auto waiting = engine::WaitUntil([released] { return *released; });
    // The flag is shared by value with both the coroutine and the waiting condition, so it stays
    // alive even if the panel is closed and the test's own pointer is gone before the wait ends.
    co_await waiting;
    // The content of the icon does not matter to the test that uses this, so an empty one is
    // returned.
    co_return PVA::Core::SpriteData{};
}

// Rows wait for their icons and keep the layout's order; closing the panel meanwhile leaves no row
// behind and adds none when the icons arrive later.
TEST_F(PluginSelectorPanelTest, TheWidgetListWaitsForIconsAndClosingItDropsTheRowsStillComing)
{
    const auto action = Attribute("h-lights", PropertyType::Action, AttributeType::Action, DynamicValue("w-media"));
    auto* state = OpenWidgetChoice(action, AttributeEditType::SelectWidget);
    ASSERT_NE(state, nullptr);
    ASSERT_NE(state->Panel(), nullptr);
    auto& panel = *state->Panel();
    const auto widgets = PVA::GUI::LayoutUtils::GetActiveLayout()->Children();
    // At least two widgets are needed for a comparison of the order to mean anything.
    ASSERT_GE(widgets.size(), 2U);
    // The closed case runs first, so rows wrongly left behind by it would also turn up in the
    // second round.
    for (const bool closeFirst : {true, false}) {
        SCOPED_TRACE(closeFirst ? "closed while loading" : "left open");
        // The panel was opened by its state with the ordinary icon source. It is disabled before
        // being enabled with the delayed one, so both rounds start from an empty list.
        panel.DisablePanel();
        auto released = std::make_shared<bool>(false);
        panel.EnablePanel([released](std::shared_ptr<IWidget>, engine::CancellationToken) { return IconWhenReleased(released); });
        panel.CreateTabs(widgets);
        Frames(1);
        // All icons share one flag that is still false, so a row at this point would have been
        // made without waiting.
        EXPECT_TRUE(panel.Items().empty()) << "no row before its icon";
        if (closeFirst) {
            panel.DisablePanel();
        }
        *released = true;
        // Leaves one frame for each widget and two more, which is enough even if the rows are
        // added one per frame.
        Frames(static_cast<int>(widgets.size()) + 2);
        std::vector<std::string> shown;
        for (const auto* item : panel.Items()) {
            shown.push_back(item->Model().Uid);
        }
        std::vector<std::string> expected;
        // For the closed case the expected list is empty: rows must not come back because their
        // icons arrived late.
        for (const auto& widget : closeFirst ? std::vector<std::shared_ptr<IWidget>>{} : widgets) {
            expected.push_back(widget->Uid());
        }
        EXPECT_EQ(shown, expected);
        // Items lists the rows the panel knows of. Counting the children of the content as well
        // catches a row object that was created but is no longer listed.
        EXPECT_EQ(panel.Content().ChildCount(), static_cast<int>(expected.size())) << "and nothing else under the list";
    }
}

// Plain functions are tested here, so the test needs neither the fixture nor a scene.
TEST(PluginSelectorArrayValues, ElementsAreValidatedAndFormattedInColour)
{
    // A space inside an element is allowed. An empty text, no text at all and either kind of
    // quotation mark are refused.
    const struct {
        std::optional<std::string> element;
        bool valid;
    } cases[] = {{"a", true}, {"two words", true}, {"", false}, {std::nullopt, false}, {"say \"hi\"", false}, {"it's", false}};
    for (const auto& each : cases) {
        // The message uses value_or because one of the cases holds no text.
        EXPECT_EQ(PVA::GUI::InputValidator::IsValidArrayElement(each.element), each.valid) << each.element.value_or("(none)");
    }
    // No array and an empty array look the same to the user, whichever index is passed as faulty.
    EXPECT_EQ(PVA::GUI::TextFormatter::FormatArrayWithColors(std::nullopt, -1), "[]");
    EXPECT_EQ(PVA::GUI::TextFormatter::FormatArrayWithColors(std::vector<std::string>{}, -1), "[]");
    // Index 1 puts the second element in the error colour and leaves the first in the ordinary
    // one. Brackets, quotes and the comma stay outside the tags.
    EXPECT_EQ(PVA::GUI::TextFormatter::FormatArrayWithColors(std::vector<std::string>{"a", "b"}, 1),
              "[\"<color=#00A2E8>a</color>\", \"<color=#ED4337>b</color>\"]");
    EXPECT_EQ(PVA::GUI::ArrayInputMarshaller::Parse("[\"a\",\"b\"]"), (std::vector<std::string>{"a", "b"}));
    // Valid JSON that is not an array gives no value, and so does text that is not JSON at all, so
    // a caller has a single case to handle and no exception to catch.
    EXPECT_FALSE(PVA::GUI::ArrayInputMarshaller::Parse("{\"a\":1}"));
    EXPECT_FALSE(PVA::GUI::ArrayInputMarshaller::Parse("not json"));
}

} // namespace
} // namespace PluginSelectorPanelTest

#ifdef PVA_WITH_QT
namespace PluginSelectorPanelTest {
namespace {

// The catalog's levels and the linked selector, drawn to build/screenshots/panels/.
TEST_F(PluginSelectorPanelTest, PicturesOfTheCatalogMenuAndTheSelector)
{
    // The touch route is used so that the pictures show the bar and tabs as a user would have
    // them; the steps after it click buttons directly.
    ASSERT_TRUE(ReachTheSelectorByTouch());
    auto& view = *Shown<PVA::GUI::PluginSelectorPanelView>();
    Frames(30); // the tapped tab's pressed tint fades
    EXPECT_TRUE(Picture("plugin-selector-empty"));
    Click(view.PluginField().FieldButton());
    Frames(2);
    EXPECT_TRUE(Picture("plugin-catalog-top"));
    TapRow("Media");
    Frames(1);
    EXPECT_TRUE(Picture("plugin-catalog-media"));
    TapRow("Players");
    TapRow("Now playing (B)");
    AnswerParameters("c0ffee05");
    Frames(2);
    auto* title = Row("Title");
    ASSERT_NE(title, nullptr);
    // The info button opens the description inside the row and does not pick the parameter, so the
    // same row can still be clicked below to make the link.
    Click(title->InfoButton());
    Frames(1);
    EXPECT_TRUE(title->Expanded()) << "the info button opens the description";
    EXPECT_TRUE(Picture("plugin-catalog-parameters"));
    Click(title->RowButton());
    // Gives the catalog time to close and the fields time to show the new link before the last
    // picture.
    Frames(3);
    EXPECT_TRUE(Picture("plugin-selector-linked"));
}

} // namespace
} // namespace PluginSelectorPanelTest
#endif
