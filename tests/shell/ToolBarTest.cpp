// The tool bar's width rule, its state machine, its selection rules and the presets bar's
// command, over the shipped theme.
#include "ToolBarFixture.h"
#include <map>
#include "model/contracts/IAttribute.h"
#include "toolkit/ControlPropertyUiSettings.h"

#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/ScrollRect.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "model/events/LayoutEvents.h"
#include "model/controls/ControlModel.h"
#include "model/widgets/WidgetTestKit.h"
#include "shell/states/ToolBarAppIconPickerState.h"
#include "shell/states/ToolBarControlPropsStateModel.h"

namespace ToolBarTest {
namespace {

using Parser = PVA::Network::ActionCommandParser;

Parser::ActionCommand Command(CommandType type, std::string value = "") { return Parser::CreateLocalCommandFromType(type, std::move(value)); }

TEST_F(ToolBarFixture, TabWidthsFollowTheBarTheBoundsAndThePartlyVisibleLastTab)
{
    struct Case {
        int tabs;
        float minWidth;
        float width;
        bool scrolls;
    };
    // Bar 1000 px, maximum 300 px, visible-fraction bounds 0.3 and 0.7.
    const std::vector<Case> cases{
        {5, 120, 200, false},          // 1000 / 5, within the bounds
        {2, 120, 300, false},          // capped at the maximum
        {12, 120, 120, true},          // 8.33: the fraction lies between the bounds
        {12, 128, 1000 / 7.5F, true},  // 7.81: more than 0.7 of a tab shows, half a tab instead
        {12, 110, 1000 / 8.5F, true},  // 9.09: less than 0.3 shows, half a tab instead
        {3, 4000, 4000, true},         // not one tab fits (0.25): the minimum, never a negative width
    };
    auto& tab = Records().TabSettings;
    tab.TabMaxWidth = 300;
    tab.TabMinVisibleWidthInPercents = 0.3F;
    tab.TabMaxVisibleWidthInPercents = 0.7F;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tabs) + " tabs, minimum " + std::to_string(c.minWidth));
        tab.TabMinWidth = c.minWidth;
        std::vector<std::pair<std::string, Parser::ActionCommand>> specs(static_cast<std::size_t>(c.tabs), {"Tab", Command(CommandType::OpenUiMenu)});
        auto* scroll = bar_->ScrollView.Get();
        scroll->SetEnabled(false);
        controller_->Updater().UpdateGridSettings(EditorTabs(specs));
        EXPECT_NEAR(bar_->GridLayout.Get()->CellSize().x, c.width, 0.01F);
        EXPECT_EQ(scroll->Enabled(), c.scrolls);
    }
}

TEST_F(ToolBarFixture, RevertWithoutAPreviousStateResetsByTheAppMode)
{
    states_.RevertToPreviousState();
    EXPECT_EQ(states_.CurrentState()->GetToolBarStateType(), ToolBarStateType::EditorDefault);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Add", "Hidden", "Widget", "Done"}));
    PVA::GUI::ToolBarStateController fresh;
    SetMode(PVA::Core::States::AppModeType::View);
    fresh.RevertToPreviousState();
    EXPECT_EQ(fresh.CurrentState()->GetToolBarStateType(), ToolBarStateType::View);
}

TEST_F(ToolBarFixture, EmptyThenRevertReentersThePreviousStateWithItsArgument)
{
    const auto control = WidgetTest::NewTyped("c-1", PVA::Core::Models::ControlType::Button);
    const auto model = std::make_shared<PVA::Core::States::ToolBarControlPropsStateModel>(
        std::vector<std::shared_ptr<PVA::Core::Models::ControlModel>>{control});
    states_.SetState(ToolBarStateType::EditorControlProperties, model);
    EXPECT_FALSE(bar_->Tabs().empty());
    states_.SetState(ToolBarStateType::Empty);
    EXPECT_TRUE(bar_->Tabs().empty()) << "the bar is cleared";
    states_.RevertToPreviousState();
    ASSERT_EQ(states_.CurrentState()->GetToolBarStateType(), ToolBarStateType::EditorControlProperties);
    const auto* args = std::any_cast<std::shared_ptr<PVA::Core::States::ToolBarControlPropsStateModel>>(&states_.CurrentState()->Args());
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(*args, model) << "the same argument object";
    EXPECT_FALSE(bar_->Tabs().empty());
}

TEST_F(ToolBarFixture, AWrongArgumentIsLoggedAndTheBarStaysAsItWas)
{
    states_.SetState(ToolBarStateType::EditorDefault);
    const auto before = Texts();
    std::vector<ToolBarStateType> announced;
    auto token = states_.OnStateChanged().Subscribe([&](const ToolBarStateType& type) { announced.push_back(type); });
    for (const auto type : {ToolBarStateType::EditorControlProperties, ToolBarStateType::EditorPropertyAttributes,
                            ToolBarStateType::EditorPropertyAttributeEdit, ToolBarStateType::EditorSelectChildren}) {
        states_.SetState(type);
        states_.SetState(type, std::string("not a model"));
    }
    EXPECT_TRUE(announced.empty()) << "no switch is announced";
    EXPECT_EQ(states_.CurrentState()->GetToolBarStateType(), ToolBarStateType::EditorDefault);
    EXPECT_EQ(Texts(), before);
}

TEST_F(ToolBarFixture, ReservedStatesLeaveNoStateAndSelectChildrenKeepsTheTabs)
{
    states_.SetState(ToolBarStateType::EditorDefault);
    const auto tabs = Texts();
    states_.SetState(ToolBarStateType::EditorSelectChildren, std::static_pointer_cast<PVA::Core::Models::ControlModel>(
                                                                 WidgetTest::NewTyped("c", PVA::Core::Models::ControlType::Panel)));
    EXPECT_EQ(Texts(), tabs);
    states_.SetState(ToolBarStateType::EditorMainGrid);
    EXPECT_EQ(states_.CurrentState(), nullptr);
    states_.SetState(ToolBarStateType::EditorPreset);
    EXPECT_EQ(states_.CurrentState(), nullptr);
}

// A click reports the clicked tab selected and the others not, except disabled ones; a back or
// reset tab publishes its command and changes no state.
TEST_F(ToolBarFixture, ClicksPublishTheCommandOnceAndLeaveDisabledBackAndResetTabsAlone)
{
    const auto tabs = EditorTabs({{"One", Command(CommandType::OpenUiMenu, "PresetsMenu")},
                                  {"Two", Command(CommandType::OpenUiMenu, "HiddenControlsMenu")},
                                  {"Off", Command(CommandType::OpenWidgetPropertiesDropdown)},
                                  {"Back", Command(CommandType::UiNavigateBack)},
                                  {"Reset", Command(CommandType::UiResetValue)}});
    tabs[2]->Model()->SetState(State::Disabled);
    tabs[0]->OnClick.Invoke(*tabs[0]);
    EXPECT_EQ(States(), (std::vector<State>{State::Active, State::Enabled, State::Disabled, State::Enabled, State::Enabled}));
    tabs[1]->OnClick.Invoke(*tabs[1]);
    EXPECT_EQ(States(), (std::vector<State>{State::Enabled, State::Active, State::Disabled, State::Enabled, State::Enabled}));
    tabs[3]->OnClick.Invoke(*tabs[3]);
    tabs[4]->OnClick.Invoke(*tabs[4]);
    EXPECT_EQ(States(), (std::vector<State>{State::Enabled, State::Active, State::Disabled, State::Enabled, State::Enabled}));
    EXPECT_EQ(published_, (std::vector<std::string>{"open_ui_menu=PresetsMenu", "open_ui_menu=HiddenControlsMenu", "ui_navigate_back",
                                                    "ui_reset_value"}));

    // Closing the presets popup in the default tools deselects its tab, publishing nothing.
    states_.SetState(ToolBarStateType::EditorDefault);
    auto* add = bar_->Tabs().front();
    add->OnClick.Invoke(*add);
    ASSERT_TRUE(add->Model()->IsActive());
    PVA::Core::Signals::ShowPopupEvent::SignalData hidden;
    hidden.Type = PVA::Core::Signals::PopupType::PresetsMenu;
    PVA::Core::Signals::ShowPopupEvent::Invoke(hidden);
    EXPECT_EQ(add->Model()->State(), State::Enabled);
    EXPECT_EQ(published_.size(), 5u);
}

// A tab tapped where the bar cuts it at the screen's edge scrolls whole into view, as the chosen
// tab is what the user looks at next.
TEST_F(ToolBarFixture, ATappedTabCutAtTheEdgeScrollsIntoView)
{
    // Tabs as wide as on a phone's narrow bar: three and a part show.
    Records().TabSettings.TabMinWidth = 280;
    states_.SetState(ToolBarStateType::EditorPresetsMenu);
    harness_.Step(3);
    const auto tabs = bar_->Tabs();
    ASSERT_GT(tabs.size(), 4u);
    ASSERT_TRUE(bar_->ScrollView.Get()->Enabled()) << "the presets tabs are wider than the bar";
    PVA::GUI::ToolBarTabView* cut = nullptr;
    for (auto* tab : tabs) {
        const auto corners = tab->Owner().Transform().GetWorldCorners();
        if (corners[0].x < 1000 && corners[2].x > 1000) {
            cut = tab;
        }
    }
    ASSERT_NE(cut, nullptr) << "a tab runs past the bar's right edge";
    harness_.Tap({995, cut->Owner().Transform().Position().y});
    harness_.Step(30);
    EXPECT_TRUE(cut->Model()->IsActive()) << "the tap chose it";
    const auto corners = cut->Owner().Transform().GetWorldCorners();
    EXPECT_GE(corners[0].x, -1.0F);
    EXPECT_LE(corners[2].x, 1001.0F) << "the chosen tab is whole on the screen";
    // Wherever a tap or a finger's drag leaves the strip, no tab is cut at the screen's left edge.
    const auto expectNoneCutAtTheLeft = [this](const char* after) {
        for (auto* tab : bar_->Tabs()) {
            const auto box = tab->Owner().Transform().GetWorldCorners();
            EXPECT_TRUE(box[2].x <= 1 || box[0].x >= -1) << tab->Model()->TabText << " is cut at the left edge after " << after;
        }
    };
    expectNoneCutAtTheLeft("the tap");
    const float y = cut->Owner().Transform().Position().y;
    for (const float by : {-130.0F, -400.0F, 170.0F, 60.0F}) {
        harness_.Drag({500, y}, {500 + by, y});
        harness_.Step(30);
        expectNoneCutAtTheLeft(by < 0 ? "a drag to the left" : "a drag to the right");
    }
}

// A colour, an image and the palette of colours are told apart by their tab icons, level by level
// as the user steps in: the background's attribute tabs, then the colour's edit tabs.
TEST_F(ToolBarFixture, TheColourImageAndPaletteTabsEachShowTheirOwnIcon)
{
    const auto control = WidgetTest::NewTyped("c-1", PVA::Core::Models::ControlType::Button);
    const auto colour = WidgetTest::AddAttribute(control, PVA::Core::Models::PropertyType::Background, PVA::Core::Models::AttributeType::Color,
                                                 PVA::Core::Models::DynamicValue(std::string("#505358")));
    WidgetTest::AddAttribute(control, PVA::Core::Models::PropertyType::Background, PVA::Core::Models::AttributeType::ImageSource,
                             PVA::Core::Models::DynamicValue(std::string()));
    const auto* settings = PVA::GUI::ControlPropertyUiSettings::Instance();
    ASSERT_NE(settings, nullptr);
    std::map<std::string, std::string> icons;
    auto tabs = settings->GetAttributeTabViewModels(*colour->GetProperty());
    const auto options = settings->GetAttributeEditOptionTabViewModels(*colour);
    tabs.insert(tabs.end(), options.begin(), options.end());
    for (const auto& tab : tabs) {
        ASSERT_NE(tab.Icon, nullptr) << tab.UiText;
        icons[tab.UiText] = tab.Icon->name;
    }
    for (const char* text : {"Colour", "Image", "Palette"}) {
        ASSERT_TRUE(icons.count(text)) << text << " is one of the tabs";
    }
    EXPECT_NE(icons["Colour"], icons["Image"]);
    EXPECT_NE(icons["Colour"], icons["Palette"]);
    EXPECT_NE(icons["Image"], icons["Palette"]);
}

// The presets bar's default group goes out one frame after the bar is built, and not again when
// the same bar's states are refreshed.
TEST_F(ToolBarFixture, ThePresetsBarsSelectedGroupIsPublishedOncePerBar)
{
    states_.SetState(ToolBarStateType::EditorPresetsMenu);
    ASSERT_FALSE(bar_->Tabs().empty());
    EXPECT_TRUE(published_.empty()) << "not before the next frame";
    harness_.Step();
    ASSERT_EQ(published_.size(), 1u);
    EXPECT_EQ(published_.front().rfind("select_presets_tab=", 0), 0u) << published_.front();
    controller_->RefreshTabStates();
    controller_->ManualSelectTabWithActionValue("3");
    harness_.Step(3);
    EXPECT_EQ(published_.size(), 1u) << "a refresh of the same bar publishes nothing again";
    states_.SetState(ToolBarStateType::EditorPresetsMenu);
    harness_.Step();
    EXPECT_EQ(published_.size(), 2u) << "a rebuilt bar publishes its group again";
}

TEST_F(ToolBarFixture, AnActiveWidgetChangeMarksItsTabWithoutPublishing)
{
    SetMode(PVA::Core::States::AppModeType::View);
    states_.SetState(ToolBarStateType::View);
    ASSERT_EQ(Texts(), std::vector<std::string>{"New widget"}) << "no layout: the create-widget tab alone";
    auto* create = bar_->Tabs().front();
    create->OnClick.Invoke(*create);
    EXPECT_EQ(published_, std::vector<std::string>{"create_empty_widget"});
    PVA::Core::LayoutActiveWidgetChangedEvent::Invoke(PVA::Core::LayoutActiveWidgetChangedEventData("w-1", "", nullptr, nullptr));
    EXPECT_EQ(create->Model()->State(), State::Enabled);
    EXPECT_EQ(published_.size(), 1u);
}

// Each icon picker's tabs: the app icon's picker offers the clipboard, the gallery, a colour and a
// reset beside the icons; the pickers of a context menu and of an attribute panel the icons alone.
// The icons tab starts selected, and every tab names a tab action the picker knows.
TEST_F(ToolBarFixture, EachIconPickerStateShowsItsPickersTabs)
{
    struct Case {
        ToolBarStateType type;
        std::vector<std::string> texts;
        std::vector<std::string> published;
    };
    const std::vector<Case> cases{
        {ToolBarStateType::EditorAppIconPicker, {"Icons", "Paste", "Gallery", "Colour", "Reset"},
         {"Icons", "Clipboard", "Browse", "Color", "Reset"}},
        {ToolBarStateType::EditorContextMenuIconPicker, {"Icons"}, {"Icons"}},
        {ToolBarStateType::EditorAttributePanelIconPicker, {"Icons"}, {"Icons"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        states_.SetState(ToolBarStateType::EditorDefault);
        states_.SetState(c.type);
        const auto* state = dynamic_cast<const PVA::Core::States::ToolBarAppIconPickerState*>(states_.CurrentState());
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->GetToolBarStateType(), c.type);
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_EQ(States().front(), State::Selected);
        published_.clear();
        for (auto* tab : bar_->Tabs()) {
            tab->OnClick.Invoke(*tab);
        }
        std::vector<std::string> expected;
        for (const auto& value : c.published) {
            expected.push_back("toolbar_app_icon_picker_action=" + value);
        }
        EXPECT_EQ(published_, expected);
    }
}

} // namespace
} // namespace ToolBarTest
