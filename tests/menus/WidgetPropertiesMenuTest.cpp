// The widget properties menu in the composed app, in the editor on the fixture layout's home
// widget: reached by taps from the editor's widget menu, which rows it enables, what each option
// and the sorting-order stepper write and how undo takes it back, an authoring slip that is logged
// instead of thrown, and its pictures.
#include "app/installers/ComposedLayoutPointerFixture.h"
#include "editor/commands/EditorUndoRedoStackService.h"
#include "engine/log/LogCapture.h"
#include "engine/log/PlatformLog.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Image.h"
#include "menus/dropdowns/DropdownMenuItemView.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "menus/dropdowns/WidgetPropertiesDropdownMenuController.h"
#include "menus/dropdowns/WidgetPropertiesMenuItemOptionsPanelView.h"
#include "model/contracts/IWidget.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "panels/framework/DynamicUiPanel.h"
#include "panels/plugins/PluginSelectorChoosePluginFieldView.h"
#include "panels/plugins/PluginSelectorPanelView.h"
#include "toolkit/gui/animation/FadeTransitionAnimation.h"
#include "toolkit/theme/PluginSelectorUiSettings.h"
#include "toolkit/theme/ThemeRules.h"
#include "model/enums/AttributeEditTypeLegacy.h"
#include "model/widgets/WidgetTestKit.h"
#include "shell/states/DialogMenuStateController.h"
#include "shell/states/DropdownMenuStateController.h"
#include "foundation/commands/BinaryDialogData.h"
#include "model/services/AttributeHelper.h"
#include "support/PhonePicture.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/selection/UiRadioButton.h"
#include "toolkit/theme/WidgetPropertiesDropdownMenuSettingsInstaller.h"

#include <gtest/gtest.h>

#ifdef PVA_WITH_QT
#include "support/PixelContrast.h"

#include <QColor>
#include <QImage>
#endif

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace WidgetPropertiesMenuTest {
namespace {

using namespace PVA::Core::Models;
using PVA::GUI::DropdownMenuStateType;
using Option = PVA::GUI::WidgetPropertyAttributeSetOption;
using Texts = std::vector<std::string>;

const Texts kRows{"Enabled", "Hidden", "Locked", "Order in the tool bar"};
const std::map<AttributeType, std::string> kRowOf{{AttributeType::Enabled, "Enabled"}, {AttributeType::Hidden, "Hidden"},
                                                  {AttributeType::Locked, "Locked"}, {AttributeType::SortingOrder, "Order in the tool bar"}};

class WidgetPropertiesMenuTest : public pva_test::ComposedLayoutPointerFixture {
protected:
    void SetUp() override { SetUpLayout(true); }
    void PrepareLayout() override
    {
        home_ = layout_->Children().front();
        attributes_ = GiveTheHomeWidgetItsGeneralAttributes();
    }

    PVA::GUI::DropdownMenuStateController& Dropdowns() { return container_->Resolve<PVA::GUI::DropdownMenuStateController>(); }
    PVA::Core::Services::EditorUndoRedoStackService& History() { return container_->Resolve<PVA::Core::Services::EditorUndoRedoStackService>(); }
    PVA::GUI::DropdownMenuPanelView& Panel(const char* name) { return *scene_.FindObject(name)->GetComponent<PVA::GUI::DropdownMenuPanelView>(); }
    PVA::GUI::DropdownMenuPanelView& Menu() { return Panel("WidgetPropertiesDropdownMenu"); }
    PVA::GUI::WidgetPropertiesMenuItemOptionsPanelView& Options()
    {
        return *scene_.FindObject("OptionsPanel")->GetComponent<PVA::GUI::WidgetPropertiesMenuItemOptionsPanelView>();
    }
    PVA::GUI::WidgetPropertiesDropdownMenuController& Controller() { return container_->Resolve<PVA::GUI::WidgetPropertiesDropdownMenuController>(); }
    static PVA::GUI::DropdownMenuItemView* Row(PVA::GUI::DropdownMenuPanelView& view, const std::string& text)
    {
        for (auto* row : view.MenuItems()) {
            if (row->Text() == text) {
                return row;
            }
        }
        ADD_FAILURE() << "no row " << text;
        return nullptr;
    }
    static Texts Shown(const PVA::GUI::DropdownMenuPanelView& view)
    {
        Texts texts;
        for (const auto* row : view.MenuItems()) {
            texts.push_back(row->Text());
        }
        return texts;
    }
    std::set<std::string> EnabledRows()
    {
        std::set<std::string> enabled;
        for (const auto& model : Controller().Models()) {
            if (model.GetState() != PVA::GUI::InteractableComponentStateType::Disabled) {
                enabled.insert(model.Text);
            }
        }
        return enabled;
    }
    void Open()
    {
        Dropdowns().SetState(DropdownMenuStateType::WidgetProperties);
        Frames(30);
    }
    // A tap on the object by the finger, once the sheet has slid in.
    void TapOn(const engine::SceneObject& object)
    {
        scene_.ForceUpdateCanvases();
        Tap(Centre(object));
    }
    // A tap on the row, then the 0.2 s the rows take to move.
    void Expand(const std::string& text)
    {
        TapOn(Row(Menu(), text)->Owner());
        Frames(15);
    }
    // The object lies whole inside the sheet, where a finger can reach it.
    bool InSight(const engine::SceneObject& object)
    {
        scene_.ForceUpdateCanvases();
        const auto box = object.Transform().GetWorldCorners();
        const auto sheet = Menu().Panel()->Transform().GetWorldCorners();
        return object.ActiveInHierarchy() && box[0].y >= sheet[0].y - 0.5f && box[2].y <= sheet[2].y + 0.5f;
    }
    // As a user does on a short screen: the sheet dragged up until the row is in sight.
    void Reach(const std::string& text)
    {
        for (int drag = 0; drag < 4 && !InSight(Row(Menu(), text)->Owner()); ++drag) {
            const auto sheet = Menu().Panel()->Transform().GetWorldCorners();
            Drag({(sheet[0].x + sheet[2].x) / 2, sheet[0].y + 80}, {0, 300});
            Frames(30);
        }
        EXPECT_TRUE(InSight(Row(Menu(), text)->Owner())) << text << " is reached";
    }
    static bool HeldBool(const std::shared_ptr<IAttribute>& attribute)
    {
        const auto& value = attribute->GetValue();
        return value && value->Value.Is<bool>() && *value->Value.As<bool>();
    }

    // The plugin selector embedded in the menu is showing.
    bool SelectorShown()
    {
        for (const auto* child : Menu().Content()->Children()) {
            if (child->Name() == "PluginSelectorPanel") {
                return child->ActiveSelf();
            }
        }
        ADD_FAILURE() << "no embedded plugin selector";
        return false;
    }

    std::shared_ptr<IWidget> home_;
    std::map<AttributeType, std::shared_ptr<IAttribute>> attributes_;
};

// Editor menu -> Properties -> a row -> an option, each by a tap of the finger.
TEST_F(WidgetPropertiesMenuTest, TheEditorMenusPropertiesRowOpensTheMenuAndAnOptionIsWrittenByTaps)
{
    Dropdowns().SetState(DropdownMenuStateType::WidgetEditor);
    Frames(30);
    TapOn(Row(Panel("WidgetEditorDropdownMenu"), "Properties")->Owner());
    Frames(30);
    ASSERT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::WidgetProperties);
    EXPECT_EQ(Shown(Menu()), kRows);
    EXPECT_FALSE(Options().IsShown()) << "every row opens collapsed";

    Expand("Hidden");
    ASSERT_TRUE(Options().IsShown());
    EXPECT_TRUE(Row(Menu(), "Hidden")->IsExpanded());
    EXPECT_TRUE(Options().Radio(Option::Disable)->IsChecked()) << "the attribute holds false";
    const auto optionsTop = Options().Owner().Transform().GetWorldCorners()[1].y;
    const auto rowBottom = Row(Menu(), "Hidden")->Owner().Transform().GetWorldCorners()[0].y;
    EXPECT_NEAR(optionsTop, rowBottom, 1.0f) << "the options unfold right under their row";
    EXPECT_LT(Row(Menu(), "Locked")->Owner().Transform().GetWorldCorners()[1].y, optionsTop) << "the rows below move down";

    TapOn(Options().OptionLine(Option::Enable)->Owner());
    EXPECT_TRUE(HeldBool(attributes_[AttributeType::Hidden]));
    EXPECT_TRUE(Options().Radio(Option::Enable)->IsChecked());
    EXPECT_FALSE(Options().Radio(Option::Disable)->IsChecked());
    EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::WidgetProperties) << "choosing leaves the menu open";

    Expand("Hidden");
    EXPECT_FALSE(Options().IsShown()) << "a tap on the expanded row folds it";
    EXPECT_FALSE(Row(Menu(), "Hidden")->IsExpanded());
}

// A tap on the expanded row folds its options; a tap at once on an option, while the options still
// fade out, chooses nothing: the panel that is going lets the finger through.
TEST_F(WidgetPropertiesMenuTest, AFoldingOptionsPanelTakesNoTapWhileItFades)
{
    Open();
    Expand("Hidden");
    ASSERT_TRUE(Options().Radio(Option::Disable)->IsChecked());
    scene_.ForceUpdateCanvases();
    const engine::Vector2 option = Centre(Options().OptionLine(Option::Enable)->Owner());
    TapOn(Row(Menu(), "Hidden")->Owner());
    ASSERT_TRUE(Options().IsShown()) << "the options still fade out";
    Tap(option);
    Frames(30);
    EXPECT_FALSE(HeldBool(attributes_[AttributeType::Hidden])) << "the fading option was chosen";
    EXPECT_FALSE(Options().Radio(Option::Enable)->IsChecked());
}

// Which rows open enabled: an attribute the user may not edit disables its row; the stepper row
// is enabled where it can move the widget.
TEST_F(WidgetPropertiesMenuTest, ARowIsEnabledExactlyWhenItsAttributeCanBeEdited)
{
    struct Case {
        const char* name;
        std::vector<AttributeType> readOnly;
        std::set<std::string> enabled;
    };
    const std::vector<Case> cases{
        {"all editable", {}, {kRows.begin(), kRows.end()}},
        {"locked read-only", {AttributeType::Locked}, {"Enabled", "Hidden", "Order in the tool bar"}},
        {"order read-only", {AttributeType::SortingOrder}, {"Enabled", "Hidden", "Locked"}},
        {"switches read-only", {AttributeType::Enabled, AttributeType::Hidden}, {"Locked", "Order in the tool bar"}},
    };
    for (const auto& c : cases) {
        for (const auto& [type, attribute] : attributes_) {
            attribute->SetIsEditable(std::find(c.readOnly.begin(), c.readOnly.end(), type) == c.readOnly.end());
        }
        Open();
        EXPECT_EQ(EnabledRows(), c.enabled) << c.name;
        for (const auto type : c.readOnly) {
            const auto& text = kRowOf.at(type);
            Row(Menu(), text)->RowButton()->OnClick.Invoke();
            EXPECT_FALSE(Options().IsShown()) << c.name << ": " << text << " does not unfold";
        }
        Dropdowns().SetState(DropdownMenuStateType::Default);
        Frames(30);
    }
}

// Each switch option: On and Off first reset the attribute (dropping any plugin link), make it
// manual and write the value, two edits that undo back to where it was; From a plugin writes no
// value and only marks the attribute plugin-driven.
TEST_F(WidgetPropertiesMenuTest, EachSwitchOptionsEditAndItsUndo)
{
    struct Case {
        const char* row;
        AttributeType type;
        Option option;
        std::size_t edits;
        bool value;
        AttributeEditTypeLegacy editType;
    };
    const std::vector<Case> cases{
        {"Enabled", AttributeType::Enabled, Option::Disable, 2, false, AttributeEditTypeLegacy::Manually},
        {"Hidden", AttributeType::Hidden, Option::Enable, 2, true, AttributeEditTypeLegacy::Manually},
        {"Locked", AttributeType::Locked, Option::Enable, 2, true, AttributeEditTypeLegacy::Manually},
        {"Locked", AttributeType::Locked, Option::FromPlugin, 0, false, AttributeEditTypeLegacy::FromPlugin},
    };
    Open();
    for (const auto& c : cases) {
        const auto& attribute = attributes_[c.type];
        const bool before = HeldBool(attribute);
        History().Reset();
        Expand(c.row);
        TapOn(Options().OptionLine(c.option)->Owner());
        EXPECT_EQ(HeldBool(attribute), c.value) << c.row << " " << static_cast<int>(c.option);
        EXPECT_EQ(attribute->AttributeEditType(), c.editType) << c.row;
        std::size_t undone = 0;
        while (History().CanUndo() && undone < 4) {
            History().Undo();
            ++undone;
        }
        EXPECT_EQ(undone, c.edits) << c.row << ": the edits on the history";
        EXPECT_EQ(HeldBool(attribute), before) << c.row << ": undone to the value it had";
        if (c.option == Option::FromPlugin) {
            EXPECT_TRUE(SelectorShown()) << "the plugin selector opens under the options";
        }
        attribute->SetAttributeEditType(AttributeEditTypeLegacy::NotDefined);
        Open();
        EXPECT_FALSE(SelectorShown()) << "and goes with a rebuild";
    }
}

// The plugin selector under a row's options stays under them while the soft keyboard shows and
// after it hides; it fades in over 0.4 s and a rebuild hides it at once.
TEST_F(WidgetPropertiesMenuTest, TheEmbeddedSelectorStaysUnderItsRowThroughTheKeyboardAndFadesIn)
{
    PVA::GUI::DynamicUiPanel::SetKeyboardHeightSource([] { return 700.0f; });
    Open();
    Expand("Locked");
    TapOn(Options().OptionLine(Option::FromPlugin)->Owner());
    Frames(1);
    ASSERT_TRUE(SelectorShown());
    engine::SceneObject* selector = nullptr;
    for (auto* child : Menu().Content()->Children()) {
        if (child->Name() == "PluginSelectorPanel") {
            selector = child;
        }
    }
    ASSERT_NE(selector, nullptr);
    auto* fade = selector->GetComponent<PVA::GUI::FadeTransitionAnimation>();
    ASSERT_NE(fade, nullptr);
    const auto* background = selector->GetComponent<engine::Image>();
    ASSERT_NE(background, nullptr);
    const float full = PVA::GUI::PluginSelectorUiSettings::Instance()->GetPanelColor().a;
    EXPECT_LT(background->GetColor().a, full) << "fading in";
    Frames(30);
    EXPECT_FLOAT_EQ(background->GetColor().a, full) << "in 0.4 s";
    const auto rest = selector->Transform().AnchoredPosition();
    struct Step {
        const char* name;
        bool keyboard;
    };
    for (const auto& step : {Step{"keyboard up", true}, Step{"keyboard down", false}}) {
        PVA::Core::VirtualKeyboardVisibilityChangedEvent::Invoke(step.keyboard);
        Frames(10);
        EXPECT_EQ(selector->Transform().AnchoredPosition(), rest) << step.name;
        EXPECT_TRUE(SelectorShown()) << step.name;
    }
    PVA::GUI::DynamicUiPanel::SetKeyboardHeightSource(nullptr);
    Open();
    EXPECT_FALSE(SelectorShown()) << "a rebuild hides it at once";
}

// The stepper shows the widget's place in its group; plus moves it one place later, minus back,
// each an undoable edit of the widget's order and of its SortingOrder attribute together.
TEST_F(WidgetPropertiesMenuTest, TheSortingOrderStepperMovesTheWidgetAndUndoPutsItBack)
{
    Open();
    ASSERT_TRUE(EnabledRows().contains("Order in the tool bar"));
    Expand("Order in the tool bar");
    ASSERT_TRUE(Options().IsShown());
    EXPECT_EQ(Options().SortingOrderText(), "1");
    EXPECT_EQ(Options().SortingOrderCaption(), "Place ") << "the stepper's caption never carries the default marker";
    const float start = home_->SortingOrder();
    History().Reset();

    TapOn(Options().PlusButton()->Owner());
    EXPECT_EQ(Options().SortingOrderText(), "2");
    EXPECT_GT(home_->SortingOrder(), start);
    const auto& held = attributes_[AttributeType::SortingOrder]->GetValue()->Value;
    ASSERT_TRUE(held.Is<float>());
    EXPECT_FLOAT_EQ(*held.As<float>(), home_->SortingOrder()) << "the attribute follows the widget";

    TapOn(Options().MinusButton()->Owner());
    EXPECT_EQ(Options().SortingOrderText(), "1");
    History().Undo();
    History().Undo();
    EXPECT_FLOAT_EQ(home_->SortingOrder(), start) << "undone twice: back where it started";
    EXPECT_FALSE(History().CanUndo());
    Open();
    Expand("Order in the tool bar");
    EXPECT_EQ(Options().SortingOrderText(), "1");
}

// Leaving the catalogue reopens the menu collapsed; a row model given back (as after a choice in
// the catalogue) reopens it with that row expanded.
TEST_F(WidgetPropertiesMenuTest, AReopeningExpandsTheRowItIsGiven)
{
    Open();
    Expand("Locked");
    const auto model = Controller().Models()[2];
    Controller().OnPluginCatalogExit();
    Frames(30);
    EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::WidgetProperties);
    EXPECT_FALSE(Options().IsShown());
    Dropdowns().SetState(DropdownMenuStateType::WidgetProperties, model);
    Frames(30);
    EXPECT_TRUE(Row(Menu(), "Locked")->IsExpanded());
    EXPECT_TRUE(Options().IsShown());
    EXPECT_TRUE(Options().Radio(Option::Disable)->IsChecked());
}

// The dialog opened last, kept with what it was opened with.
class KeptDialog final : public PVA::GUI::DialogMenuState {
public:
    explicit KeptDialog(std::any& kept) : DialogMenuState(PVA::GUI::DialogMenuStateType::Simple), kept_(kept) {}
    void OnUpdate() override {}
    void OnStateEnter(const std::any& args) override { kept_ = args; }
    void OnStateExit() override {}
    void Dispose() override {}

private:
    std::any& kept_;
};

// The plugin link's reset asks first; cancelling changes nothing, accepting resets the attribute
// and reopens the menu on the same row.
TEST_F(WidgetPropertiesMenuTest, TheResetAsksByTheAttributesNameAndItsAcceptReopensTheRow)
{
    std::any kept;
    container_->Resolve<PVA::GUI::DialogMenuStateController>().AddState(PVA::GUI::DialogMenuStateType::Simple,
                                                                         [&kept] { return std::make_unique<KeptDialog>(kept); });
    const auto& locked = attributes_[AttributeType::Locked];
    locked->SetValue(std::make_shared<AttributeValue>(DynamicValue(true)), false);
    Open();
    Expand("Locked");
    TapOn(Options().OptionLine(Option::FromPlugin)->Owner());
    Controller().OnPluginParamReset(Controller().Models()[2]);
    Frames(2);
    const auto* dialog = std::any_cast<PVA::Core::States::BinaryDialogData>(&kept);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Type, PVA::Core::States::SimpleDialogType::Reset);
    const auto name = PVA::Core::Services::AttributeHelper::GetUiAttributeName(*locked, AttributeEditType::Manual);
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(dialog->CustomTitle, "Reset " + *name + "?");
    EXPECT_TRUE(HeldBool(locked)) << "nothing changes before the answer";
    const auto accept = dialog->OnAcceptClick;
    ASSERT_TRUE(accept);
    Dropdowns().SetState(DropdownMenuStateType::Default);
    Frames(30);
    accept();
    Frames(30);
    EXPECT_FALSE(HeldBool(locked)) << "reset to the default (none without macrotype data)";
    EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::WidgetProperties);
    EXPECT_TRUE(Row(Menu(), "Locked")->IsExpanded()) << "the same row opens again";
}

// An authored row the widget cannot serve (an attribute it lacks, the order offered as a switch)
// is logged and drawn disabled; the menu still opens with the others.
TEST_F(WidgetPropertiesMenuTest, AnAuthoringSlipIsLoggedAndItsRowDisabled)
{
    auto& authored = container_->Resolve<PVA::GUI::WidgetPropertiesDropdownMenuSettingsInstaller::DropdownMenuItems>().Items;
    authored[3].OptionType = PVA::GUI::PropertyAttributeOptionType::Boolean;
    auto focus = authored[0];
    focus.ContextType = AttributeType::Focused;
    focus.Text = "Focused";
    authored.push_back(focus);
    engine::PlatformLog::SetEnabled(true);
    engine::LogCapture log;
    ASSERT_NO_THROW(Open());
    EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::WidgetProperties);
    EXPECT_EQ(EnabledRows(), (std::set<std::string>{"Enabled", "Hidden", "Locked"}));
    const auto texts = log.Texts();
    const auto logged = [&texts](const std::string& part) {
        return std::any_of(texts.begin(), texts.end(), [&part](const std::string& text) { return text.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(logged("Attribute is required!")) << "the missing Focused attribute";
    EXPECT_TRUE(logged("Order in the tool bar")) << "the order authored as a switch";
}

// The options fade in and out with their row over 0.2 s: frames of a tenth of a second show the
// panel's graphics part-way and then at their own alphas.
class WidgetPropertiesFadeTest : public WidgetPropertiesMenuTest {
protected:
    using Alphas = std::vector<std::pair<engine::Graphic*, float>>;
    static constexpr auto kTenth = std::chrono::milliseconds(100);

    void Click(const std::string& text)
    {
        const auto& models = Controller().Models();
        const auto found = std::find_if(models.begin(), models.end(), [&](const auto& model) { return model.Text == text; });
        ASSERT_NE(found, models.end()) << text;
        Controller().OnMenuItemClicked(static_cast<std::size_t>(found - models.begin()));
    }
    Alphas Visible()
    {
        Alphas alphas;
        for (auto* graphic : Options().Owner().GetComponentsInChildren<engine::Graphic>()) {
            alphas.emplace_back(graphic, graphic->Alpha());
        }
        return alphas;
    }
    // The graphics seen at full, the line's transparent tap areas left out.
    Alphas Full()
    {
        Alphas full;
        for (const auto& [graphic, alpha] : Visible()) {
            if (alpha > 0.1f) {
                full.emplace_back(graphic, alpha);
            }
        }
        return full;
    }
    // Each graphic at `share` of its full alpha.
    static void ExpectAt(const Alphas& full, float share, const std::string& when)
    {
        ASSERT_FALSE(full.empty());
        for (const auto& [graphic, alpha] : full) {
            EXPECT_NEAR(graphic->Alpha(), alpha * share, 0.1f * alpha) << when << ": " << graphic->Owner().Name();
        }
    }
    Alphas Expanded(const std::string& text)
    {
        Click(text);
        Frames(30);
        return Full();
    }
    // Opens the menu, expands "Hidden" to learn its options' full alphas, collapses it, and
    // expands it again for a tenth of a second: half-way through a fade-in.
    Alphas HalfWayIntoASecondFadeIn()
    {
        Open();
        const auto full = Expanded("Hidden");
        Click("Hidden");
        Frames(30);
        Click("Hidden");
        Frame(kTenth);
        return full;
    }
};

TEST_F(WidgetPropertiesFadeTest, SelectingFadesTheOptionsInAndDeselectingFadesThemOutToHidden)
{
    Open();
    const auto full = Expanded("Hidden");
    Click("Hidden");
    Frames(30);
    ASSERT_FALSE(Options().IsShown());

    Click("Hidden");
    EXPECT_TRUE(Options().IsShown()) << "shown from the start of the fade";
    const auto* background = Options().Owner().GetComponent<engine::Image>();
    ASSERT_NE(background, nullptr);
    EXPECT_FLOAT_EQ(background->Alpha(), 0) << "the panel starts transparent";
    Frame(kTenth);
    ExpectAt(full, 0.5f, "after a tenth");
    Frame(kTenth);
    Frame();
    ExpectAt(full, 1, "at the end");
    EXPECT_TRUE(Options().Radio(Option::Disable)->IsChecked()) << "the radios show the value once the panel is up";
    EXPECT_FALSE(Options().Radio(Option::Enable)->IsChecked());

    Click("Hidden");
    EXPECT_TRUE(Options().IsShown()) << "still there while it fades";
    Frame(kTenth);
    ExpectAt(full, 0.5f, "fading out");
    Frame(kTenth);
    Frame();
    EXPECT_FALSE(Options().IsShown());
    Frames(30);
    EXPECT_FALSE(Options().IsShown()) << "it stays hidden";
    EXPECT_TRUE(Options().Radio(Option::Disable)->IsChecked()) << "the radios were set after the fade-out began too";
}

// A second Selected while the panel is up, or a second collapse while it is hidden, leaves the
// running fade alone; the radios follow the value given each time.
TEST_F(WidgetPropertiesFadeTest, ARepeatedStateDoesNotRestartTheFade)
{
    const auto full = HalfWayIntoASecondFadeIn();
    Options().UpdateState(PVA::GUI::InteractableComponentStateType::Selected, Option::Enable);
    EXPECT_TRUE(Options().Radio(Option::Enable)->IsChecked());
    EXPECT_FALSE(Options().Radio(Option::Disable)->IsChecked());
    Frame(); // 0.116 s into the first fade, 0.016 s into a restarted one
    ExpectAt(full, 0.58f, "selected again half-way");
    Frame(kTenth);
    ExpectAt(full, 1, "the first fade's end");

    Options().UpdateState(PVA::GUI::InteractableComponentStateType::Enabled, Option::Disable);
    Frames(30);
    ASSERT_FALSE(Options().IsShown());
    Options().UpdateState(PVA::GUI::InteractableComponentStateType::Enabled, Option::Enable);
    EXPECT_FALSE(Options().IsShown()) << "a hidden panel is not shown to fade it out again";
    EXPECT_TRUE(Options().Radio(Option::Enable)->IsChecked());
}

// A rebuild in the middle of a fade hides the panel at once; the next opening still fades up to
// the panel's own alphas, not to the half-faded ones the rebuild found.
TEST_F(WidgetPropertiesFadeTest, ARebuildMidFadeHidesTheOptionsAndTheNextFadeReachesFull)
{
    const auto full = HalfWayIntoASecondFadeIn();
    Controller().UpdateDropdownUi({});
    EXPECT_FALSE(Options().IsShown());
    Frames(30);
    EXPECT_FALSE(Options().IsShown()) << "the cut fade does not show it again";

    Click("Hidden");
    Frames(30);
    ExpectAt(full, 1, "after the rebuild");
}

#ifdef PVA_WITH_QT
// The phone's metrics are set before the app is composed, so the bars have their phone sizes.
class WidgetPropertiesPictures : public WidgetPropertiesMenuTest {
protected:
    void SetUp() override
    {
        picture_ = std::make_unique<pva_test::PhonePicture>(scene_);
        SetUpLayout(true);
    }
    void TearDown() override
    {
        WidgetPropertiesMenuTest::TearDown();
        picture_.reset();
    }
    std::unique_ptr<pva_test::PhonePicture> picture_;
};

TEST_F(WidgetPropertiesPictures, TheMenuWithASwitchAndTheStepperUnfolded)
{
    auto& picture = *picture_;
    for (const bool landscape : {false, true}) {
        scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920});
        Frames(3);
        Open();
        Expand("Hidden");
        Frames(30); // the radios' dots have grown
        const std::string side = landscape ? "-landscape" : "-portrait";
        EXPECT_TRUE(picture.Save("menus", "widget-properties-switch" + side));
        const auto panel = Menu().Panel()->Transform().GetWorldCorners();
        EXPECT_FLOAT_EQ(panel[2].x - panel[0].x, landscape ? 1920.0f : 1080.0f) << "full width";
        const auto* bar = scene_.FindObject("ActionBar");
        ASSERT_NE(bar, nullptr);
        EXPECT_LE(panel[1].y, bar->Transform().GetWorldCorners()[0].y + 1.0f) << "the sheet hangs under the action bar";
        if (!landscape) { // in landscape the sheet reaches the screen's bottom
            // The sheet's lower edge shows against the dimmed screen under it, which no dark shadow does.
            const QImage shot(QString::fromStdString(std::string(PVA_SOURCE_DIR) + "/build/screenshots/menus/widget-properties-switch" + side + ".png"));
            ASSERT_FALSE(shot.isNull());
            const auto at = [&](float y) { return QColor(shot.pixel(static_cast<int>(panel[0].x + 40), shot.height() - 1 - static_cast<int>(y))); };
            EXPECT_GE(pva_test::Contrast(at(panel[0].y - 1), at(panel[0].y - 60)), 1.4) << "the edge" << side;
        }
        Reach("Order in the tool bar");
        Expand("Order in the tool bar");
        Frames(30);
        EXPECT_TRUE(picture.Save("menus", "widget-properties-order" + side));
        EXPECT_EQ(Options().OptionText(Option::Enable).back(), ' ') << "no default marker without macrotype data";
        // What the tap unfolded is in sight: the opened row scrolls up rather than leave it under the foot.
        EXPECT_TRUE(InSight(Options().PlusButton()->Owner())) << "the stepper" << side;
        EXPECT_TRUE(InSight(Row(Menu(), "Order in the tool bar")->Owner())) << "and its row" << side;
        Reach("Locked");
        Expand("Locked");
        TapOn(Options().OptionLine(Option::FromPlugin)->Owner());
        Frames(30);
        EXPECT_TRUE(picture.Save("menus", "widget-properties-plugin" + side));
        EXPECT_TRUE(SelectorShown());
        engine::SceneObject* selector = nullptr;
        for (auto* child : Menu().Content()->Children()) {
            selector = child->Name() == "PluginSelectorPanel" ? child : selector;
        }
        ASSERT_NE(selector, nullptr);
        const auto top = selector->Transform().GetWorldCorners()[2].y;
        const auto foot = Menu().Panel()->Transform().GetWorldCorners()[0].y;
        EXPECT_GT(top - foot, PVA::GUI::ThemeRules::Px(100)) << "the plugin selector's first fields are in sight" << side;
        const auto* panelView = selector->GetComponent<PVA::GUI::PluginSelectorPanelView>();
        ASSERT_NE(panelView, nullptr);
        EXPECT_GE(panelView->ParameterField().Owner().Transform().GetWorldCorners()[0].y, foot - 1) << "and its parameter field, whole" << side;
        EXPECT_GE(selector->Transform().GetWorldCorners()[0].y, foot - 1) << "and the value row at its foot, whole" << side;
        // The selector's fields are rounded as the menu's other fields: the corner pixel shows the
        // sheet, a little way in along the top edge the field.
        const auto* field = panelView->ParameterField().Owner().Find("Field");
        ASSERT_NE(field, nullptr);
        const auto box = field->Transform().GetWorldCorners();
        const QImage shot(QString::fromStdString(std::string(PVA_SOURCE_DIR) + "/build/screenshots/menus/widget-properties-plugin" + side + ".png"));
        ASSERT_FALSE(shot.isNull());
        const auto pixel = [&](float x, float y) { return QColor(shot.pixel(static_cast<int>(x), shot.height() - 1 - static_cast<int>(y))); };
        const QColor corner = pixel(box[1].x + 1, box[1].y - 2);
        const QColor edge = pixel(box[1].x + 40, box[1].y - 2);
        const QColor outside = pixel(box[1].x + 40, box[1].y + 4);
        EXPECT_GT(pva_test::Contrast(edge, outside), 1.05) << "the field shows against the sheet" << side;
        EXPECT_LT(pva_test::Contrast(corner, outside), 1.05) << "a square field corner" << side;
        Dropdowns().SetState(DropdownMenuStateType::Default);
        Frames(30);
    }
}
#endif

} // namespace
} // namespace WidgetPropertiesMenuTest
