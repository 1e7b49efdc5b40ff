// The action bar's redraw over a bar built in code: which components show, where they stand, the
// title rules, the undo and redo icons and the title input's rename callback.
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidMetrics.h"
#include "foundation/utils/EnumText.h"
#include "shell/actionbar/ActionBarComponentView.h"
#include "shell/actionbar/ActionBarController.h"
#include "toolkit/theme/ActionBarUiSettings.h"
#include "shell/actionbar/ActionBarView.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "shell/FontSizeConstants.h"
#include "toolkit/theme/ActionBarException.h"
#include "network/events/NetworkEvents.h"
#include "editor/commands/SetWidgetNameCommand.h"
#include "editor/events/EditorEvents.h"
#include "engine/media/TextureCodec.h"
#include "engine/scene/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SvgIcon.h"
#include "engine/scene/SvgImage.h"
#include "shell/actionbar/AppIconPalette.h"
#include "toolkit/theme/ThemeRules.h"
#include "foundation/text/StringExtend.h"
#include "model/controls/DefaultControlModel.h"
#include "model/controls/kinds/MainPanelModel.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/events/LayoutEvents.h"
#include "model/widgets/WidgetModel.h"
#include "network/LocalStorageService.h"

#include "toolkit/gui/input/UiInputField.h"
#include "engine/scene/EventSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace ActionBarTest {
namespace {

using PVA::GUI::ActionBarComponentView;
using PVA::GUI::ActionBarStateData;
using State = PVA::GUI::ActionBarStateType;
using Type = PVA::GUI::ActionBarComponentType;
using Align = PVA::GUI::ActionBarComponentAlignment;
using Installer = PVA::GUI::ActionBarSettingsInstaller;

// As the shipped record lists it: the title shows in every state but the two whose inputs draw
// the text being typed.
std::vector<State> TitleStates()
{
    // Walks the enumerators by their integer value, so it relies on the states from WidgetView to
    // UserSettings having consecutive values. A state declared outside that range gets no title
    // here.
    std::vector<State> states;
    for (int value = static_cast<int>(State::WidgetView); value <= static_cast<int>(State::UserSettings); ++value) {
        const auto state = static_cast<State>(value);
        if (state != State::EditWidgetName && state != State::Search) {
            states.push_back(state);
        }
    }
    return states;
}

// IconSettings and LabelSettings name these fields alike, so one template fills both. The height
// is fixed at 48, which fits the 56 high bar, and fields not set here keep the record's defaults.
template <class TRecord>
TRecord Record(Type type, std::vector<State> showIn, int order, Align align, int width)
{
    TRecord r;
    r.Name = type;
    r.ShowIn = std::move(showIn);
    r.Order = order;
    r.Alignment = align;
    r.WidthPx = width;
    r.HeightPx = 48;
    r.ColorInheritFromGlobal = true;
    return r;
}

// Builds a bar, its records and a controller without any settings file. The controller's sources
// read the fields below at the moment they are called, so a test changes a field and then triggers
// a redraw or an event to see the effect. settings_ is constructed before the constructor body
// fills bar_ and components_, and some tests edit components_ later still, so it works on these
// very objects and they must outlive it.
class ActionBarTest : public ::testing::Test {
protected:
    ActionBarTest()
    {
        // At density 1 a size in a record is the same number in the scene, which lets the tests
        // assert plain pixel positions. The density is global, hence the reset in the destructor.
        PVA::Core::AndroidMetrics::SetDensity(1);
        // Delayed work runs on this scheduler, whose time comes from clock_. Nothing is due until
        // a test advances the clock and runs a frame.
        engine::Scheduler::SetCurrent(&scheduler_);
        bar_.HeightPx = 56;
        bar_.ComponentSpacing = 8;
        using I = Installer::IconSettings;
        using L = Installer::LabelSettings;
        // State::Default in ShowIn covers states that are not listed: the menu icon shows in
        // WidgetView, WidgetEditor and EditWidgetName though its record names none of them.
        // CancelIcon has to stay last, because the missing record test removes it with pop_back.
        components_.Icons = {
            Record<I>(Type::LeftMenuIcon, {State::Default}, 0, Align::Left, 48),
            Record<I>(Type::AppIcon, {State::WidgetView}, 0, Align::Left, 48),
            Record<I>(Type::UndoIcon, {State::WidgetEditor}, 4, Align::Right, 48),
            Record<I>(Type::SearchIcon, {State::WidgetView, State::Search}, 5, Align::Right, 48),
            Record<I>(Type::WidgetIcon, {State::EditControlProperty, State::AppIconMenu}, 2, Align::Left, 48),
            Record<I>(Type::CancelIcon, {}, 6, Align::Right, 48),
        };
        // The width of 0 is no size to draw at: WidthStretch gives the title whatever the
        // components on both sides leave free.
        auto title = Record<L>(Type::Title, TitleStates(), 1, Align::Left, 0);
        title.WidthStretch = true;
        title.FontSizePx = 20;
        auto input = Record<L>(Type::TitleInput, {State::EditWidgetName}, 1, Align::Left, 300);
        auto search = Record<L>(Type::SearchInput, {State::Search}, 6, Align::Right, 300);
        // The font test addresses these by index, 0 for the title and 1 for its input, so the
        // order matters.
        components_.Labels = {title, input, search};
        // The fields are the state, its authored title and its search placeholder.
        // WidgetInfoEditor has an entry with an empty title, which is not the same as having no
        // entry: it blanks the title instead of letting the widget name through.
        components_.StateCustomText = {{State::AppSettings, "Settings", ""}, {State::WidgetInfoEditor, "", ""}, {State::PluginCatalog, "Plugins", "Search plugins"}};

        auto& barObject = harness_.GetScene().CreateObject("ActionBar", &harness_.RootCanvas());
        // Positions are measured from the middle of the bar, so a width of 1080 puts its left edge
        // at -540 and its right edge at 540. The layout tests build their numbers on these two
        // edges.
        barObject.Transform().SetSizeDelta({1080, 56});
        view_ = &barObject.AddComponent<PVA::GUI::ActionBarView>();
        // Menu icon before app icon, as in the records: the two share order 0, so their place in
        // the lists decides which stands first. Title, its input and the search input get a label,
        // and the two inputs a text field as well.
        for (const auto type : {Type::LeftMenuIcon, Type::AppIcon, Type::WidgetIcon, Type::Title, Type::TitleInput, Type::UndoIcon, Type::SearchIcon,
                                Type::SearchInput, Type::CancelIcon}) {
            auto& object = harness_.GetScene().CreateObject(PVA::Core::Models::EnumText(type), &barObject);
            auto& component = object.AddComponent<ActionBarComponentView>();
            component.Type = type;
            if (type == Type::WidgetIcon) {
                // Bitmap and vector image each on its own object: showing one hides the other.
                component.Image = &harness_.GetScene().CreateObject("Bitmap", &object).AddComponent<engine::Image>();
                component.Svg = &harness_.GetScene().CreateObject("Svg", &object).AddComponent<engine::SvgImage>();
            } else {
                // Here the image sits on the component's own object, so it cannot be switched off
                // without hiding the whole component. The stored image test swaps in an image on a
                // child object for that reason.
                component.Image = &object.AddComponent<engine::Image>();
            }
            component.Click = &object.AddComponent<PVA::GUI::Button>();
            const bool input = type == Type::TitleInput || type == Type::SearchInput;
            if (type == Type::Title || input) {
                auto& labelObject = harness_.GetScene().CreateObject("Label", &object);
                component.Label = &labelObject.AddComponent<PVA::GUI::UiLabel>();
            }
            if (input) {
                auto& field = object.AddComponent<PVA::GUI::UiInputField>();
                // The field draws into the label the component already holds, so setting the title
                // and typing both end up in the same text.
                field.SetTextComponent(component.Label.Get());
                component.AttachInput(field);
            }
            // The scene in harness_ owns the components. The map holds plain pointers for lookup
            // by type, and the bar gets its own reference to the same component.
            views_[type] = &component;
            view_->Components.emplace_back(&component);
        }
        // The name lives in two places: widget_ receives the rename commands, while the bar's
        // title comes from widgetName_ through the WidgetName source. Both start as "Mixer", and a
        // test that changes one has to change the other itself if it needs them to agree.
        widget_->SetName("Mixer");
        // CanRedo and Icons are left empty: this bar has no redo icon, and without a catalogue the
        // controller has no names for controls.
        controller_ = std::make_unique<PVA::GUI::ActionBarController>(settings_, *view_,
            PVA::GUI::ActionBarController::Sources{.WidgetName = [this] { return widgetName_; },
                .WidgetPinned = [this] { return pinned_; },
                .CanUndo = [this] { return canUndo_; },
                .CanRedo = nullptr,
                .Icons = nullptr,
                .StackUpdated = &stackUpdated_,
                .PassportHash = [this] { return passportHash_; },
                .CurrentWidget = [this] { return widget_; },
                .WidgetIcon = [this](engine::CancellationToken, std::function<void(const PVA::Core::SpriteData&)> done) {
                    // Answers within the call, so a widget icon is in place as soon as the update
                    // returns, with no frame to run. The counter lets a test prove that the loader
                    // was not asked.
                    ++widgetIconLoads_;
                    done(widgetIcon_);
                },
                .WidgetIconColor = [this] { return iconColour_; },
                .PresetEditorOn = [this] { return presetEditor_; }});
    }
    ~ActionBarTest() override
    {
        // The destructor body runs before the members are destroyed, so the global pointer is
        // cleared while scheduler_ still exists and the next test cannot pick up a dead one.
        engine::Scheduler::SetCurrent(nullptr);
        PVA::Core::AndroidMetrics::Reset();
    }

    // Uses at(), so asking for a type the constructor did not add, such as RightMenuIcon, throws
    // instead of adding a null entry to the map.
    ActionBarComponentView& View(Type type) { return *views_.at(type); }
    bool Shown(Type type) { return View(type).Owner().ActiveSelf(); }
    // The position of the component's pivot, not of its middle: for a left-aligned component that
    // is its left edge, for a right-aligned one its right edge.
    float X(Type type) { return View(type).Owner().Transform().AnchoredPosition().x; }
    float Width(Type type) { return View(type).Owner().Transform().SizeDelta().x; }
    std::string Title() { return View(Type::Title).Label.Get()->GetText(); }

    engine::ManualClock clock_;
    // Declared after clock_ because it is constructed from it. settings_ likewise has to follow
    // bar_ and components_.
    engine::Scheduler scheduler_{clock_};
    engine::SceneHarness harness_;
    Installer::BarSettings bar_;
    Installer::BarComponentsSettings components_;
    PVA::GUI::ActionBarUiSettings settings_{bar_, components_};
    PVA::GUI::ActionBarView* view_ = nullptr;
    std::map<Type, ActionBarComponentView*> views_;
    std::unique_ptr<PVA::GUI::ActionBarController> controller_;
    std::string widgetName_ = "Mixer";
    // What the WidgetPinned source answers. It is separate from the widget model's
    // PinnedLayoutUid, whose change merely makes the controller ask again.
    bool pinned_ = false;
    bool canUndo_ = false;
    engine::ReactiveCommand<> stackUpdated_;
    std::string passportHash_;
    std::shared_ptr<PVA::Core::Models::WidgetModel> widget_ = std::make_shared<PVA::Core::Models::WidgetModel>();
    PVA::Core::SpriteData widgetIcon_;
    int widgetIconLoads_ = 0;
    std::optional<engine::Color> iconColour_;
    bool presetEditor_ = false;
};

// Makes a new icon object on every call, so the comparisons in the tests hold for the very same
// icon and not for another one with an equal name.
std::shared_ptr<const engine::SvgIcon> Svg(const std::string& name) { return std::make_shared<engine::SvgIcon>(engine::SvgIcon{name, "<svg/>", {24, 24}}); }

// One controller goes through all the cases in turn, so a component shown by one case must be
// actively hidden by the next. The first two differ just in pinned_ and so isolate the app icon's
// extra rule: listed for WidgetView, yet hidden while the widget is pinned.
TEST_F(ActionBarTest, ComponentsShowByTheirStatesAndTheAppIconHidesWhileTheWidgetIsPinned)
{
    struct Case {
        State state;
        bool pinned;
        std::vector<Type> shown;
    };
    const std::vector<Case> cases{
        {State::WidgetView, false, {Type::LeftMenuIcon, Type::AppIcon, Type::Title, Type::SearchIcon}},
        {State::WidgetView, true, {Type::LeftMenuIcon, Type::Title, Type::SearchIcon}},
        {State::WidgetEditor, false, {Type::LeftMenuIcon, Type::Title, Type::UndoIcon}},
        // The name being typed is drawn by its input alone.
        {State::EditWidgetName, false, {Type::LeftMenuIcon, Type::TitleInput}},
    };
    for (const auto& c : cases) {
        // Set before the update, which reads the flag through the WidgetPinned source.
        pinned_ = c.pinned;
        controller_->UpdateActionBar(c.state, nullptr);
        std::vector<Type> shown;
        for (const auto& [type, view] : views_) {
            if (view->Owner().ActiveSelf()) {
                shown.push_back(type);
            }
        }
        // The map yields types in enum order while the cases list them as they stand on the bar,
        // so both sides are brought into one order before comparing.
        std::sort(shown.begin(), shown.end());
        auto expected = c.shown;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << PVA::Core::Models::EnumText(c.state) << (c.pinned ? " pinned" : "");
        EXPECT_FALSE(Shown(Type::CancelIcon)) << "an empty ShowIn hides it everywhere";
    }
}

TEST_F(ActionBarTest, LeftComponentsGrowFromTheLeftRightOnesFromTheRightAndTheTitleFillsTheGap)
{
    // WidgetView has two components on the left, one on the right and the stretched title between
    // them, so a single redraw covers all three placement rules.
    controller_->UpdateActionBar(State::WidgetView, nullptr);
    EXPECT_FLOAT_EQ(view_->Size().y, 56);
    // The app icon and the menu icon share order 0: the array order keeps the menu icon first.
    EXPECT_FLOAT_EQ(X(Type::LeftMenuIcon), -540 + 8);
    // The menu icon starts at -532, is 48 wide and is followed by a spacing of 8, which puts the
    // app icon at -476. The same step puts the title at -420.
    EXPECT_FLOAT_EQ(X(Type::AppIcon), -532 + 48 + 8);
    EXPECT_FLOAT_EQ(X(Type::Title), -476 + 48 + 8);
    // With its pivot on the right edge the icon stands at 532 and reaches left to 484. The title
    // may run to 476, so from -420 its width is 896.
    EXPECT_FLOAT_EQ(X(Type::SearchIcon), 540 - 8);
    EXPECT_FLOAT_EQ(View(Type::SearchIcon).Owner().Transform().Pivot().x, 1) << "right-aligned components hang from their right edge";
    // Between the app icon's right edge (-428) and the search icon's left edge (484), less a spacing on each side.
    EXPECT_FLOAT_EQ(Width(Type::Title), (428 - 8) + (484 - 8));
}

// The order of precedence is a non-empty custom text in the state data, then the state's entry in
// StateCustomText, then the widget name. An empty custom text counts as none, so AppSettings falls
// back to "Settings". An entry with an empty title does count, so WidgetInfoEditor shows nothing.
TEST_F(ActionBarTest, TheTitleTakesTheCustomTextThenTheAuthoredTitleThenTheWidgetName)
{
    struct Case {
        State state;
        std::optional<std::string> custom;
        std::string title;
    };
    const std::vector<Case> cases{
        {State::WidgetView, std::nullopt, "Mixer"},
        {State::AppSettings, std::nullopt, "Settings"},
        {State::AppSettings, std::string("Wifi"), "Wifi"},
        {State::AppSettings, std::string(), "Settings"},
        {State::WidgetInfoEditor, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        ActionBarStateData data;
        data.CustomText = c.custom;
        controller_->UpdateActionBar(c.state, &data);
        EXPECT_EQ(Title(), c.title) << PVA::Core::Models::EnumText(c.state) << " " << c.custom.value_or("(none)");
    }
    // The last case left the title empty and Search leaves it alone. Taking the widget name here
    // would give "Mixer".
    controller_->UpdateActionBar(State::Search, nullptr);
    EXPECT_EQ(Title(), "") << "search keeps the title it found";
    // With no custom text, no entry for WidgetView and no name, the last step of the chain yields
    // an empty title and not the previous one.
    widgetName_.clear();
    controller_->UpdateActionBar(State::WidgetView, nullptr);
    EXPECT_EQ(Title(), "");
}

TEST_F(ActionBarTest, OnlyTheConnectionScreenCentresTheTitle)
{
    controller_->UpdateActionBar(State::ConnectionScreen, nullptr);
    EXPECT_EQ(View(Type::Title).Label.Get()->Alignment(), engine::TextAnchor::MiddleCenter);
    // The second state proves that the alignment is set on each redraw. Were it set just for the
    // connection screen, the title would stay centred afterwards.
    controller_->UpdateActionBar(State::WidgetView, nullptr);
    EXPECT_EQ(View(Type::Title).Label.Get()->Alignment(), engine::TextAnchor::MiddleLeft);
}

// Each label takes its record's font file; the title also takes the style of the theme's title
// preset, so a bold title preset draws it bold and a normal one does not.
TEST_F(ActionBarTest, LabelsTakeTheirRecordsFontAndTheTitleTheTitlePresetsStyle)
{
    // Changed after the controller was built and still seen, because the settings read the records
    // during the redraw.
    components_.Labels[0].Font = {"DejaVuSans-Bold.ttf"};
    components_.Labels[1].Font = {"DejaVuSans.ttf"};
    // Style value 1 has to come out as bold and 0 as normal. Going from bold to normal also shows
    // that the redraw takes the bold style off again.
    for (const auto& [flags, expected] : {std::pair{1, engine::FontStyle::Bold}, std::pair{0, engine::FontStyle::Normal}}) {
        PVA::Installers::GuiInstallerSettings gui;
        gui.FontPresets = {{PVA::GUI::FontPresetType::Title, 20, 0.15f, flags, PVA::GUI::FontPresetModifier::None}};
        // The presets are global and read by the redraw, so they have to be in place before the
        // update below.
        PVA::GUI::FontSizeConstants::Initialize(gui);
        controller_->UpdateActionBar(State::WidgetView, nullptr);
        const auto& title = *View(Type::Title).Label.Get();
        EXPECT_EQ(title.Font(), "DejaVuSans-Bold.ttf");
        EXPECT_EQ(title.GetFontStyle(), expected) << "title preset style " << flags;
    }
    // The input shows in this state and the title does not, so this is the redraw that gives the
    // input's label its own record's font.
    controller_->UpdateActionBar(State::EditWidgetName, nullptr);
    EXPECT_EQ(View(Type::TitleInput).Label.Get()->Font(), "DejaVuSans.ttf");
    EXPECT_EQ(View(Type::TitleInput).Label.Get()->GetFontStyle(), engine::FontStyle::Normal) << "the preset is the title's only";
    // Puts empty presets back, since the global ones would otherwise carry over into later tests
    // of the same process.
    PVA::GUI::FontSizeConstants::Initialize({});
}

// The icon stays visible with an empty stack and just loses its Interactable flag. A changed
// answer from CanUndo is not noticed by itself: the bar asks again on a redraw, here RedrawLayout,
// which keeps the current state.
TEST_F(ActionBarTest, TheUndoIconStopsReactingWhileItsStackIsEmpty)
{
    controller_->UpdateActionBar(State::WidgetEditor, nullptr);
    EXPECT_FALSE(View(Type::UndoIcon).Click.Get()->Interactable);
    canUndo_ = true;
    controller_->RedrawLayout();
    EXPECT_TRUE(View(Type::UndoIcon).Click.Get()->Interactable);
}

// A rename needs three things: an edit reported as the user's, the bar in name editing, and half a
// second without another edit. The steps below take each of them away in turn.
TEST_F(ActionBarTest, OnlyAUsersEditInNameEditingRenamesOnceTypingPauses)
{
    widget_->BeginEdit(); // in the editor
    std::vector<std::string> renames;
    // Plays the part of the command's executor: it picks out the rename commands, runs them so
    // that the widget really changes, and notes the resulting name. The returned token has to stay
    // in scope, as it holds the subscription.
    auto commands = PVA::Core::Signals::ExecuteCommandEvent::SubscribeToken([&](const PVA::Core::Signals::ExecuteCommandEventSignalData& data) {
        if (auto* rename = dynamic_cast<PVA::Core::Commands::SetWidgetNameCommand*>(data.Command.get())) {
            rename->Do();
            renames.push_back(widget_->Name());
        }
    });
    scheduler_.RunFrame();
    controller_->UpdateActionBar(State::EditWidgetName, nullptr);
    EXPECT_EQ(View(Type::TitleInput).InputText(), "Mixer");
    // A full second is well past the typing pause, so a rename started by the redraw filling in
    // "Mixer" would have fired by now.
    clock_.Advance(std::chrono::seconds(1));
    scheduler_.RunFrame();
    EXPECT_TRUE(renames.empty()) << "the redraw's own text is no rename";

    // "Mix" comes at 0 ms and "Mixer 2" at 200 ms. At 699 ms nothing has been sent, although "Mix"
    // is more than 500 ms old, so the second edit restarted the wait. At 701 ms, 501 ms after the
    // last edit, a single rename goes out, and it carries the last text.
    View(Type::TitleInput).OnUserEdited("Mix");
    clock_.Advance(std::chrono::milliseconds(200));
    scheduler_.RunFrame();
    View(Type::TitleInput).OnUserEdited("Mixer 2");
    clock_.Advance(std::chrono::milliseconds(499));
    scheduler_.RunFrame();
    EXPECT_TRUE(renames.empty());
    clock_.Advance(std::chrono::milliseconds(2));
    scheduler_.RunFrame();
    // An assertion that ends the test, because the checks below make sense just after exactly one
    // rename.
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(widget_->Name(), "Mixer 2");
    EXPECT_TRUE(widget_->IsDirty()) << "a rename marks the widget changed";

    // Once the bar has left name editing, nothing the input hears renames.
    widget_->SetDirty(false);
    // The dirty flag was cleared first, so if it is set at the end the stray edit must have done
    // it. The edit arrives after the state has changed and is dropped, however long the clock then
    // runs.
    controller_->UpdateActionBar(State::WidgetEditor, nullptr);
    View(Type::TitleInput).OnUserEdited("Stray");
    clock_.Advance(std::chrono::seconds(1));
    scheduler_.RunFrame();
    EXPECT_EQ(renames.size(), 1u);
    EXPECT_FALSE(widget_->IsDirty());
}

// Name editing hands the keyboard to the title box once the bar has settled; what is typed
// there renames; the other states leave the focus alone.
TEST_F(ActionBarTest, NameEditingFocusesTheTitleBoxAndItsTypingRenames)
{
    widget_->BeginEdit();
    std::vector<std::string> renames;
    auto commands = PVA::Core::Signals::ExecuteCommandEvent::SubscribeToken([&](const PVA::Core::Signals::ExecuteCommandEventSignalData& data) {
        if (auto* rename = dynamic_cast<PVA::Core::Commands::SetWidgetNameCommand*>(data.Command.get())) {
            rename->Do();
            renames.push_back(widget_->Name());
        }
    });
    // The field the constructor attached to the component. The test goes through it and not
    // through OnUserEdited, to cover the link between the two.
    auto* field = View(Type::TitleInput).Input.Get();
    ASSERT_NE(field, nullptr);
    harness_.Step(); // the scene enables the field
    // The focus delay counts frames, not time. The 16 ms per frame keep the clock moving along as
    // it would on a screen.
    const auto frames = [this](int count) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(std::chrono::milliseconds(16));
            scheduler_.RunFrame();
        }
    };
    controller_->UpdateActionBar(State::WidgetEditor, nullptr);
    // Two frames more than the delay, so a focus request made by WidgetEditor would have taken
    // effect by now.
    frames(ActionBarComponentView::FocusDelayFrames + 2);
    EXPECT_FALSE(field->IsFocused()) << "only name editing takes the keyboard";

    controller_->UpdateActionBar(State::EditWidgetName, nullptr);
    EXPECT_EQ(field->GetText(), "Mixer") << "the box shows the name";
    // Stops one frame short of the delay, and the single frame after it must bring the focus.
    // Together the two checks pin the delay to exactly FocusDelayFrames.
    frames(ActionBarComponentView::FocusDelayFrames - 1);
    EXPECT_FALSE(field->IsFocused()) << "not before the bar has settled";
    frames(1);
    EXPECT_TRUE(field->IsFocused());
    // The field's own flag is not enough: the scene's event system must have the field's object
    // selected too.
    EXPECT_EQ(harness_.GetScene().Events().CurrentSelectedGameObject(), &field->Owner());
    EXPECT_TRUE(renames.empty()) << "taking the focus renames nothing";

    // Unlike the text the redraw puts in, this raises the field's change notice, which reaches the
    // component and starts the typing pause. 600 ms are then enough for the rename.
    field->SetTextWithNotify("Desk"); // as typing does
    EXPECT_EQ(View(Type::TitleInput).InputText(), "Desk");
    clock_.Advance(std::chrono::milliseconds(600));
    scheduler_.RunFrame();
    ASSERT_EQ(renames.size(), 1u) << "typing in the box renames once it pauses";
    EXPECT_EQ(widget_->Name(), "Desk");
}

// The title follows two events besides the redraw: a widget's name change and a control entering
// editing. The bar is updated once at the start and after that driven by events alone.
TEST_F(ActionBarTest, ARenameAndAControlBeingEditedRetitleTheBarWithoutARedraw)
{
    controller_->UpdateActionBar(State::EditWidgetName, nullptr);
    // Set before the event, because the controller asks the WidgetName source when it hears it.
    // Since widget_ is still called "Mixer", the "Deck" seen below can come just from that source.
    widgetName_ = "Deck";
    PVA::Core::WidgetNameChangedEvent::Invoke({widget_, "Mixer"});
    EXPECT_EQ(Title(), "Deck");
    EXPECT_EQ(View(Type::TitleInput).Label.Get()->GetText(), "Deck") << "both labels at once";

    auto panel = std::make_shared<PVA::Core::Models::MainPanelModel>();
    // A marker text. Without it the title would already read "Deck", and the check could not tell
    // whether the event did anything.
    controller_->SetTitleText("Other");
    PVA::Core::Signals::EditorStateWorkingWithControlEnteringEvent::Invoke(
        PVA::Core::Signals::EditorStateWorkingWithControlEnteringEventSignalData(panel));
    EXPECT_EQ(Title(), "Deck") << "the main panel shows the widget's name";
    auto button = std::make_shared<PVA::Core::Models::DefaultControlModel>();
    // The marker again, this time expected to survive: the controller has no catalogue to name an
    // ordinary control from, and it neither blanks the title nor falls back to the widget name.
    controller_->SetTitleText("Other");
    PVA::Core::Signals::EditorStateWorkingWithControlEnteringEvent::Invoke(
        PVA::Core::Signals::EditorStateWorkingWithControlEnteringEventSignalData(button));
    EXPECT_EQ(Title(), "Other") << "without a catalogue entry the title stays";
}

// The controller watches the pinned uid of the active widget and moves that watch when another
// widget becomes active. The uid change is the trigger, while the answer comes from the
// WidgetPinned source, so pinned_ has to be set before the uid each time.
TEST_F(ActionBarTest, TheAppIconFollowsTheActiveWidgetsPinnedUidWithoutAStateChange)
{
    controller_->UpdateActionBar(State::WidgetView, nullptr);
    ASSERT_TRUE(Shown(Type::AppIcon));
    auto other = std::make_shared<PVA::Core::Models::WidgetModel>();
    other->SetName("Lights");
    widgetName_ = "Lights"; // the current widget's name as the bar reads it
    // The last member is the widget that becomes active. From here on the controller listens to
    // the uid of this one.
    PVA::Core::LayoutActiveWidgetChangedEvent::Invoke({"w2", "w1", nullptr, other});
    EXPECT_EQ(Title(), "Lights");

    pinned_ = true; // what the bar reads of the current widget
    other->PinnedLayoutUid()->SetValue("layout-1");
    EXPECT_FALSE(Shown(Type::AppIcon)) << "hidden as soon as the widget is pinned";
    pinned_ = false;
    other->PinnedLayoutUid()->SetValue("");
    EXPECT_TRUE(Shown(Type::AppIcon)) << "back when the uid is cleared";

    PVA::Core::LayoutActiveWidgetChangedEvent::Invoke({"w1", "w2", nullptr, widget_});
    // Were the old widget still watched, the uid change below would make the bar read pinned_ as
    // true and hide the icon. That it stays visible proves the old watch is gone.
    pinned_ = true;
    other->PinnedLayoutUid()->SetValue("layout-2");
    EXPECT_TRUE(Shown(Type::AppIcon)) << "the widget left behind is no longer watched";
}

// Unlike the earlier undo test this one never redraws after the first update: executing the stack
// command is enough to make the bar ask CanUndo again. Both directions are checked, and the flag
// is set before the notice each time.
TEST_F(ActionBarTest, TheUndoIconFollowsTheStackNotice)
{
    controller_->UpdateActionBar(State::WidgetEditor, nullptr);
    ASSERT_FALSE(View(Type::UndoIcon).Click.Get()->Interactable);
    canUndo_ = true;
    stackUpdated_.Execute();
    EXPECT_TRUE(View(Type::UndoIcon).Click.Get()->Interactable);
    canUndo_ = false;
    stackUpdated_.Execute();
    EXPECT_FALSE(View(Type::UndoIcon).Click.Get()->Interactable);
}

TEST_F(ActionBarTest, TheAppIconShowsTheLayoutsStoredImage)
{
    // The controller is never handed this object, so the item reaches it through storage that the
    // service's instances share.
    PVA::Network::LocalStorageService storage;
    engine::Texture texture;
    texture.width = 2;
    texture.height = 2;
    // Four bytes for each of the 2 x 2 pixels, 16 in all.
    texture.rgba.assign(2 * 2 * 4, 255);
    const auto png = engine::TextureCodec::EncodeToPng(texture);
    // The image is kept as base64 text of a PNG under the hash that the PassportHash source
    // returns later.
    storage.AddBase64StorageItem("hash-1", PVA::Core::StringExtend::ToBase64(std::string(png.bytes.begin(), png.bytes.end())));
    // Put on a child object that starts inactive, so its active flag tells whether the redraw has
    // shown an image.
    auto& bitmap = harness_.GetScene().CreateObject("Bitmap", &View(Type::AppIcon).Owner());
    bitmap.SetActive(false);
    View(Type::AppIcon).Image = &bitmap.AddComponent<engine::Image>();

    controller_->UpdateActionBar(State::WidgetView, nullptr);
    EXPECT_FALSE(bitmap.ActiveSelf()) << "no layout image: the icon keeps what it shows";
    // The hash is read during the redraw, so it is set first. The image may arrive some frames
    // later, hence the loop below.
    passportHash_ = "hash-1";
    controller_->RedrawLayout();
    for (int i = 0; i < 3; ++i) {
        scheduler_.RunFrame();
    }
    ASSERT_TRUE(bitmap.ActiveSelf());
    ASSERT_TRUE(View(Type::AppIcon).Image.Get()->GetSprite());
    // The width of 2 identifies the texture as the one stored above.
    EXPECT_EQ(View(Type::AppIcon).Image.Get()->GetSprite()->texture->width, 2);
}

// A tap on the app icon opens icon editing in the widget editor only, once per tap however often
// the bar was redrawn.
TEST_F(ActionBarTest, TheAppIconOpensIconEditingOnlyInTheWidgetEditor)
{
    std::vector<std::string> commands;
    // The returned subscription is held in a local so that it lasts for the whole test.
    auto listen = PVA::Core::Signals::ActionCommandEvent::SubscribeToken(
        [&](const PVA::Core::Signals::ActionCommandEventSignalData& data) { commands.push_back(data.CommandObject.Name); });
    // Invokes the button's click directly, so a tap works even on a component the state hides. The
    // app icon's record lists WidgetView alone, yet it can be tapped here in WidgetEditor.
    const auto tap = [&](Type type) { View(type).Click.Get()->OnClick.Invoke(); };
    controller_->UpdateActionBar(State::WidgetView, nullptr);
    tap(Type::AppIcon);
    EXPECT_TRUE(commands.empty()) << "not in view mode";
    controller_->UpdateActionBar(State::WidgetEditor, nullptr);
    // A second redraw before the tap: if redrawing added a click handler each time, one tap would
    // send the command twice. The search icon is tapped as well to show that it adds no action
    // command of its own.
    controller_->RedrawLayout();
    tap(Type::AppIcon);
    tap(Type::SearchIcon);
    EXPECT_EQ(commands, (std::vector<std::string>{"edit_widget_icon"}));
}

// The icon has two origins. In AppIconMenu it is loaded from the widget and tinted with the
// widget's colour, while in EditControlProperty it is the icon handed over in the state data.
TEST_F(ActionBarTest, TheWidgetIconIsTheWidgetsOwnInItsColourAndTheStateDataWhileAControlIsEdited)
{
    // Reads the vector image, as the icons in this test are vector icons and the component keeps
    // the bitmap on another object.
    const auto shown = [this] { return View(Type::WidgetIcon).Svg.Get()->GetIcon(); };
    widgetIcon_.Icon = Svg("volume");
    iconColour_ = engine::Color{1, 0, 0, 1};
    controller_->UpdateActionBar(State::AppIconMenu, nullptr);
    ASSERT_TRUE(Shown(Type::WidgetIcon));
    EXPECT_EQ(shown(), widgetIcon_.Icon);
    EXPECT_EQ(View(Type::WidgetIcon).Svg.Get()->GetColor(), (engine::Color{1, 0, 0, 1}));

    // A pick in the icon picker shows at once, and transparent black takes the theme's colour.
    widgetIcon_.Icon = Svg("lamp");
    iconColour_ = engine::Color{0, 0, 0, 0};
    // Loads the icon and its colour again without a full redraw. The alpha of 0 marks the colour
    // as not chosen; drawn as it is, it would make the icon invisible.
    controller_->UpdateWidgetIcon();
    EXPECT_EQ(shown(), widgetIcon_.Icon);
    EXPECT_EQ(View(Type::WidgetIcon).Svg.Get()->GetColor(), PVA::GUI::ThemeRules::GlobalIconColor(PVA::GUI::InteractableComponentStateType::Enabled));

    // Remembered so that the last check can show that the state data spares the loader a call.
    const int loads = widgetIconLoads_;
    ActionBarStateData data;
    data.CustomIcon = PVA::Core::SpriteData{nullptr, PVA::Core::SpriteDataType::Svg, Svg("slider")};
    controller_->UpdateActionBar(State::EditControlProperty, &data);
    EXPECT_EQ(shown(), data.CustomIcon->Icon) << "a control being edited shows the icon it was handed";
    EXPECT_EQ(widgetIconLoads_, loads);
}

TEST_F(ActionBarTest, SearchOpensEmptyAtTheBarsLeftEdgeWithThePlaceholderOfTheStateItCameFrom)
{
    controller_->UpdateActionBar(State::PluginCatalog, nullptr);
    ActionBarStateData data;
    // Search has no placeholder of its own in the records. It takes the one of the state named
    // here, which for PluginCatalog is "Search plugins".
    data.PreviousState = State::PluginCatalog;
    controller_->UpdateActionBar(State::Search, &data);
    auto& input = View(Type::SearchInput);
    ASSERT_TRUE(input.Owner().ActiveSelf());
    EXPECT_EQ(input.PlaceholderText(), "Search plugins");
    EXPECT_EQ(input.InputText(), "");
    // The search icon is right-aligned in its record, yet in Search it goes to the left edge and
    // its pivot moves to 0 with it. It starts at -532, so the input stands at -532 + 48 + 8 =
    // -476.
    EXPECT_FLOAT_EQ(X(Type::SearchIcon), -540 + 8);
    EXPECT_FLOAT_EQ(View(Type::SearchIcon).Owner().Transform().Pivot().x, 0);
    EXPECT_FLOAT_EQ(X(Type::SearchInput), -532 + 48 + 8) << "the input right of the icon";
}

TEST_F(ActionBarTest, TheWidgetEditorTakesTheAppIconsPaletteUnlessThePresetEditorIsOn)
{
    auto texture = std::make_shared<engine::Texture>();
    texture->width = 2;
    texture->height = 1;
    // One red and one pale cyan pixel, both opaque and far enough apart for the palette to keep
    // them both, which gives the 2 colours expected below.
    texture->rgba = {255, 0, 0, 255, 128, 230, 230, 255};
    View(Type::AppIcon).Image.Get()->SetSprite(engine::Sprite::Create(texture));
    controller_->UpdateActionBar(State::WidgetEditor, nullptr);
    EXPECT_EQ(settings_.WidgetEditorAppIconColors.size(), 2u);
    EXPECT_TRUE(Shown(Type::UndoIcon));

    // Replaced by a single colour, so that computing the palette again from the same icon would
    // show up as 2 entries.
    settings_.WidgetEditorAppIconColors = {engine::Color{0, 0, 1, 1}};
    // With the preset editor on, a request for WidgetEditor is turned into PresetEditor. The undo
    // icon disappears because its record does not list that state.
    presetEditor_ = true;
    controller_->UpdateActionBar(State::WidgetEditor, nullptr);
    EXPECT_EQ(controller_->CurrentState(), State::PresetEditor) << "drawn as the preset editor's bar";
    EXPECT_FALSE(Shown(Type::UndoIcon));
    EXPECT_EQ(settings_.WidgetEditorAppIconColors.size(), 1u) << "the palette is left as it was";
}

TEST(AppIconPaletteTest, TheFirstOpaquePixelThenEachColourDifferentEnoughFromThoseTaken)
{
    using engine::Color;
    struct Case {
        const char* what;
        std::vector<Color> pixels;
        std::vector<Color> palette;
    };
    const Color red{1, 0, 0, 1};
    const std::vector<Case> cases{
        {"no opaque pixel", {{1, 0, 0, 0.5f}, {0, 1, 0, 0}}, {}},
        {"one colour", {red, red, red}, {red}},
        {"a transparent pixel first", {{0, 0, 1, 0}, red}, {red}},
        // Saturation equal to the reference's: skipped however different the hue.
        {"the same saturation", {red, {0, 0, 1, 1}}, {red}},
        {"too close in luma", {red, {0.2f, 0.2f, 0.6f, 1}}, {red}},
        {"a pale cyan", {red, {0.5f, 0.9f, 0.9f, 1}}, {red, {0.504f, 0.9f, 0.9f, 1}}},
    };
    for (const auto& c : cases) {
        const auto palette = PVA::GUI::AppIconPalette::Compute(c.pixels);
        // Has to end the test on a mismatch, since the loop below indexes the expected colours by
        // the computed size.
        ASSERT_EQ(palette.size(), c.palette.size()) << c.what;
        for (std::size_t i = 0; i < palette.size(); ++i) {
            // The tolerance absorbs float error but is smaller than the shift from 0.5 to 0.504,
            // so a palette that merely copied the pixel would not pass.
            EXPECT_NEAR(palette[i].r, c.palette[i].r, 0.002f) << c.what;
            EXPECT_NEAR(palette[i].g, c.palette[i].g, 0.002f) << c.what;
            EXPECT_NEAR(palette[i].b, c.palette[i].b, 0.002f) << c.what;
        }
    }
}

TEST_F(ActionBarTest, AComponentWithoutARecordStopsTheRedraw)
{
    // Removes the record of CancelIcon while its component stays on the bar. The redraw looks up a
    // record for every component, even for one that no state shows, so it has to throw.
    components_.Icons.pop_back();
    try {
        controller_->RedrawLayout();
        // Reached just when nothing was thrown. An exception of another type is not caught here
        // and fails the test through the framework.
        FAIL() << "no exception";
    } catch (const PVA::GUI::ActionBarException& e) {
        EXPECT_STREQ(e.what(), "[GetComponentSetting] Couldn't find component with type CancelIcon");
    }
}

} // namespace
} // namespace ActionBarTest

namespace ActionBarTest {
namespace {

TEST(ActionBarShippedRecords, EveryComponentTypeHasAShippedRecordAndSearchShowsItsInput)
{
    // Reads the real settings directory of the source tree, so these checks cover the data and not
    // the fixture's records. The installer is declared before the settings built from its parts,
    // so it outlives them.
    const PVA::GUI::ActionBarSettingsInstaller installer(std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "settings");
    const PVA::GUI::ActionBarUiSettings settings(installer.Bar, installer.Components);
    // Runs from 0 to WidgetSvgIcon and so relies on consecutive values with that type last; a type
    // declared after it would go unchecked. A missing record throws, as in the test above.
    for (int value = 0; value <= static_cast<int>(Type::WidgetSvgIcon); ++value) {
        const auto type = static_cast<Type>(value);
        EXPECT_NO_THROW(settings.GetComponentSetting(type)) << PVA::Core::Models::EnumText(type);
    }
    EXPECT_GT(settings.GetActionBarHeight(), 0);
    // The search input must list State::Search, or opening the search would leave nothing to type
    // into.
    EXPECT_TRUE(settings.CanShowComponentInState(Type::SearchInput, State::Search));
}

} // namespace
} // namespace ActionBarTest
