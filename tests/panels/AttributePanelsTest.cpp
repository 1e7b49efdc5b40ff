// The attribute panels in the composed editor: each opened as the tool bar opens it, edited by
// its own buttons, undone, reset through the confirmation dialog, and drawn in both orientations.
#include "panels/PanelsFixture.h"

#include "editor/commands/SetAttributeValueCommand.h"
#include "engine/log/LogCapture.h"
#include "engine/log/PlatformLog.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "engine/scene/text/Text.h"
#include "foundation/commands/BinaryDialogData.h"
#include "foundation/commands/InfoDialogData.h"
#include "menus/dialogs/DialogMenuViews.h"
#include "model/events/ExecuteCommandEvent.h"
#include "engine/scene/ScrollRect.h"
#include "panels/alignment/AlignmentEditorPanelView.h"
#include "panels/choice/ChoicePanels.h"
#include "panels/cloneable/CloneablePanelView.h"
#include "panels/framework/AttributeListableHintTrigger.h"
#include "panels/overlay/EditorOverlayMenuView.h"
#include "panels/size/SizeEditorPanelView.h"
#include "plugins/hints/ListableHintDataDistributor.h"
#include "shell/hints/ListableHintManager.h"
#include "shell/hints/ListableHintView.h"
#include "panels/timespan/EditorAttributePanelTimeSpanState.h"
#include "panels/timespan/TimeSpanPanelView.h"
#include "toolkit/gui/ButtonPressComponent.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/PanelsUiSettings.h"

#ifdef PVA_WITH_QT
#include "support/QtEnvironment.h"
#endif

#include <gtest/gtest.h>

#include <thread>

namespace AttributePanelsTest {
namespace {

using namespace PVA::Core::Models;
using PVA::GUI::AlignmentEditorItemModel;
using PVA::GUI::InteractableComponentStateType;

// Fixture for tests that mostly edit the alignment of the h-title caption. OpenAlignment fills
// alignment_, and the tests then compare three things: the stored value, the lit buttons and the
// anchor of the drawn text.
class AttributePanelsTest : public pva_test::PanelsFixture {
protected:
    // Finds the drawn text by its content: it walks the objects under the control and takes the
    // one whose text equals the caption attribute, the last one if several match. Without a match
    // it records a failure and returns UpperLeft, so a test that expects UpperLeft has to rely on
    // that recorded failure to notice.
    engine::TextAnchor DrawnAlignment(const std::string& uid)
    {
        const auto facade = PVA::GUI::ControlFacade::Of(*Control(uid));
        const auto caption = Control(uid)->GetAttributeValue<std::string>(PropertyType::Text, AttributeType::Text);
        engine::Text* text = nullptr;
        if (facade && facade->GetRectTransform()) {
            facade->GetRectTransform()->Owner().ForEachInHierarchy([&](engine::SceneObject& object) {
                if (auto* each = object.GetComponent<engine::Text>(); each && each->GetText() == caption) {
                    text = each;
                }
            });
        }
        EXPECT_NE(text, nullptr) << "the caption is drawn";
        return text ? text->Alignment() : engine::TextAnchor::UpperLeft;
    }
    // Gives h-title an alignment with the given value and UpperLeft as its default, selects it and
    // opens the panel. The selection comes before the opening because edits go to the selected
    // controls, not just to the attribute the panel was opened with.
    PVA::GUI::AlignmentEditorPanelView& OpenAlignment(const std::string& value)
    {
        alignment_ = Attribute("h-title", PropertyType::Text, AttributeType::Alignment, DynamicValue(value), DynamicValue("UpperLeft"));
        Select({"h-title"});
        Open(alignment_);
        auto* view = Shown<PVA::GUI::AlignmentEditorPanelView>();
        EXPECT_NE(view, nullptr) << "the alignment panel shows";
        return *view;
    }
    // Presses a button through its component. This overload hides the fixture's Tap for a screen
    // point, which is why tests of this class write PanelsFixture::Tap when they need a real
    // pointer tap.
    static void Tap(PVA::GUI::AlignmentEditorPanelView& view, AlignmentEditorItemModel model)
    {
        Click(*view.Item(model)->_button.Get());
    }
    // Lit means the Selected state. One anchor lights two buttons, one for its vertical half and
    // one for its horizontal half, so MiddleCenter lights Middle and Center.
    static bool Lit(PVA::GUI::AlignmentEditorPanelView& view, AlignmentEditorItemModel model)
    {
        return view.Item(model)->State == InteractableComponentStateType::Selected;
    }
    AttributePtr alignment_;
};

TEST_F(AttributePanelsTest, AlignmentLeftOnMiddleCenterWritesMiddleLeftDrawsItUndoesAndRelaysOnATurn)
{
    auto& view = OpenAlignment("MiddleCenter");
    EXPECT_TRUE(Lit(view, AlignmentEditorItemModel::Middle));
    EXPECT_TRUE(Lit(view, AlignmentEditorItemModel::Center));
    Tap(view, AlignmentEditorItemModel::Left);
    // The value itself is written during the tap, as the next tap's check without any frames
    // shows. The frames are for the label, whose drawn anchor follows later.
    Frames(2);
    EXPECT_EQ(ValueText(alignment_), "MiddleLeft");
    EXPECT_EQ(DrawnAlignment("h-title"), engine::TextAnchor::MiddleLeft) << "the label is drawn so";
    EXPECT_TRUE(Lit(view, AlignmentEditorItemModel::Left));
    EXPECT_FALSE(Lit(view, AlignmentEditorItemModel::Center));
    Tap(view, AlignmentEditorItemModel::Upper);
    EXPECT_EQ(ValueText(alignment_), "UpperLeft");
    // The values went MiddleCenter, MiddleLeft, UpperLeft. The first undo returns to MiddleLeft
    // and the second to MiddleCenter; a single step for both taps would already be there after the
    // first.
    Undo().Undo();
    Undo().Undo();
    Frames(2);
    EXPECT_EQ(ValueText(alignment_), "MiddleCenter") << "each tap is one undo step";
    EXPECT_EQ(DrawnAlignment("h-title"), engine::TextAnchor::MiddleCenter);

    // The fixture's controls have no place in landscape, so the editor lets the control go there;
    // opened again it is laid out as a column, and turned back while open, as a row again.
    const float portraitWidth = view.Transform().GetRect().width;
    Turn(true);
    Open(alignment_);
    // The same view reference is used before and after the turns, so this test also relies on the
    // panel object being kept and laid out again instead of being replaced.
    ASSERT_TRUE(view.Owner().ActiveInHierarchy());
    EXPECT_LT(view.Transform().GetRect().width, view.Transform().GetRect().height) << "a column beside the widget";
    EXPECT_TRUE(Lit(view, AlignmentEditorItemModel::Middle));
    Turn(false);
    ASSERT_TRUE(view.Owner().ActiveInHierarchy());
    // Compared exactly with the width measured before the first turn: a full round trip to
    // landscape and back must leave no drift in the layout.
    EXPECT_EQ(view.Transform().GetRect().width, portraitWidth) << "the open panel is laid out again";
    EXPECT_TRUE(Lit(view, AlignmentEditorItemModel::Center)) << "the lit buttons stay";
}

// A plain test without the composed app, since Apply and Normalized are static and work on the
// text of the value alone.
TEST(AlignmentRules, ATapReplacesOnlyItsOwnHalf)
{
    using View = PVA::GUI::AlignmentEditorPanelView;
    // Each row is a stored anchor, the tapped button and the anchor that results. Tapping Center
    // on LowerRight keeps Lower and replaces Right, which gives LowerCenter; tapping Lower on
    // UpperCenter keeps Center and replaces Upper. None belongs to neither half and leaves the
    // value as it is.
    const struct {
        const char* from;
        AlignmentEditorItemModel tap;
        const char* to;
    } cases[] = {
        {"MiddleCenter", AlignmentEditorItemModel::Left, "MiddleLeft"},
        {"MiddleLeft", AlignmentEditorItemModel::Upper, "UpperLeft"},
        {"LowerRight", AlignmentEditorItemModel::Center, "LowerCenter"},
        {"UpperCenter", AlignmentEditorItemModel::Lower, "LowerCenter"},
        {"LowerLeft", AlignmentEditorItemModel::Right, "LowerRight"},
        {"UpperRight", AlignmentEditorItemModel::Middle, "MiddleRight"},
        {"MiddleRight", AlignmentEditorItemModel::None, "MiddleRight"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(View::Apply(c.from, c.tap), c.to) << c.from;
    }
    // A text that names no known anchor counts as UpperLeft, so the panel has a pair of buttons to
    // light and a tap has a complete anchor to change.
    EXPECT_EQ(View::Normalized(""), "UpperLeft");
    EXPECT_EQ(View::Normalized("Sideways"), "UpperLeft");
}

TEST_F(AttributePanelsTest, AnUnknownAlignmentOpensWithUpperLeftLitAndTheLitButtonWritesAgain)
{
    auto& view = OpenAlignment("Sideways");
    EXPECT_TRUE(Lit(view, AlignmentEditorItemModel::Upper));
    EXPECT_TRUE(Lit(view, AlignmentEditorItemModel::Left));
    // Taken before the tap and required to be false below, so the undo step that appears can only
    // come from the tap on the button that was already lit.
    const bool couldUndo = Undo().CanUndo();
    Tap(view, AlignmentEditorItemModel::Left);
    // The stored text was Sideways and is now a real anchor. The unknown value is first read as
    // UpperLeft, then Left is applied to it, which gives UpperLeft again, and that result is
    // written out.
    EXPECT_EQ(ValueText(alignment_), "UpperLeft");
    EXPECT_TRUE(Undo().CanUndo() && !couldUndo) << "the same anchor is written again";
    EXPECT_TRUE(Lit(view, AlignmentEditorItemModel::Left));
}

TEST_F(AttributePanelsTest, ThreeSelectedButtonsTakeACommandEachInOneUndoStepAndAMixedSelectionSaysWhy)
{
    std::vector<AttributePtr> alignments;
    for (const char* uid : {"h-lights", "h-music", "h-movie"}) {
        // The three attributes are kept in the order in which their controls are selected below;
        // the comparison of the commands depends on that order.
        alignments.push_back(Attribute(uid, PropertyType::Text, AttributeType::Alignment, DynamicValue("MiddleCenter")));
    }
    Select({"h-lights", "h-music", "h-movie"});
    // The panel is opened with the first attribute alone. That the other two are written as well
    // comes from the selection.
    Open(alignments.front());
    auto* view = Shown<PVA::GUI::AlignmentEditorPanelView>();
    ASSERT_NE(view, nullptr);
    std::vector<std::shared_ptr<PVA::Core::Models::ICustomEditableObject>> written;
    {
        // Records the context of each set-value command and ignores other commands. The context is
        // the attribute the command writes to, so the list tells both who was written and in which
        // order.
        const auto commands = PVA::Core::Signals::ExecuteCommandEvent::SubscribeToken([&](const auto& data) {
            if (std::dynamic_pointer_cast<PVA::Core::Commands::SetAttributeValueCommand>(data.Command)) {
                written.push_back(data.Command->Context());
            }
        });
        Tap(*view, AlignmentEditorItemModel::Right);
    }
    // The pointers themselves are compared, so another attribute with the same value would not
    // pass. The expected list is built from the attribute pointers by converting them to the
    // interface type the commands hold.
    EXPECT_EQ(written, std::vector<std::shared_ptr<PVA::Core::Models::ICustomEditableObject>>(alignments.begin(), alignments.end()))
        << "one set-value command per button, in selection order";
    for (const auto& attribute : alignments) {
        EXPECT_EQ(ValueText(attribute), "MiddleRight") << "every selected button";
    }
    Undo().Undo();
    for (const auto& attribute : alignments) {
        EXPECT_EQ(ValueText(attribute), "MiddleCenter") << "one undo step takes all three back";
    }
    // With that one step undone the stack is empty, which also shows that selecting the controls
    // and opening the panel left no undo steps of their own.
    EXPECT_FALSE(Undo().CanUndo());

    const auto label = Attribute("h-title", PropertyType::Text, AttributeType::Alignment, DynamicValue("MiddleCenter"));
    Select({"h-lights", "h-title"});
    // The panel is still the one opened for the buttons; the selection alone has changed. The tap
    // therefore has to look at the selection at the time of the write and refuse it for both
    // controls.
    Tap(*view, AlignmentEditorItemModel::Left);
    EXPECT_EQ(ValueText(alignments.front()), "MiddleCenter") << "a button and a label are not written together";
    EXPECT_EQ(ValueText(label), "MiddleCenter");
    EXPECT_FALSE(toastTexts_.empty()) << "the user is told why";
}

// The catalogue's defaults themselves are restored in the composed app against the stand-in
// desktop, whose catalogue the fixture's controls lack. Reached as a user reaches it: a tap on the
// label, its Label text and Size tabs, then the bar's Reset. The Size tap opened the panel; the
// bar's Size option beside the Reset, which would only open it again, is drawn disabled.
TEST_F(AttributePanelsTest, ResetAsksFirstNamingTheAttributeAndCancelChangesNothing)
{
    const auto attribute = Attribute("h-title", PropertyType::Text, AttributeType::Size, DynamicValue(GSize(30, 30)));
    ASSERT_TRUE(Reach({"h-title"}, {"Label text", "Size"}, [this] { return Shown<PVA::GUI::SizeEditorPanelView>() != nullptr; }));
    // Names gives the bar's title and the lit tab with a slash between them. Nothing after the
    // slash means that no tab is lit, as the size bar shows its options there.
    EXPECT_EQ(Names(), "Size / ");
    ASSERT_NE(ShownTab("Size"), nullptr) << TabLabels();
    EXPECT_TRUE(ShownTab("Size")->Model()->IsDisabled());
    auto& dialogs = container_->Resolve<PVA::GUI::DialogMenuStateController>();
    // Taps the Reset tab of the bar and waits for the dialog. It returns false when the bar has no
    // such tab, so the caller's assertion can stop the test and print the tabs that are there.
    const auto reset = [this] {
        auto* tab = ShownTab("Reset");
        if (tab == nullptr) {
            return false;
        }
        // The tap goes to a point on the screen, so the tab must first be scrolled into view. It
        // is then looked up again, so that its centre is taken from where it stands after the
        // scrolling.
        BringIntoTheStrip(*tab);
        PanelsFixture::Tap(Centre(ShownTab("Reset")->Owner()));
        WaitForDialog();
        return true;
    };
    ASSERT_TRUE(reset()) << "the bar shows Reset among " << TabLabels();
    ASSERT_EQ(dialogs.CurrentType(), PVA::GUI::DialogMenuStateType::Simple) << "the reset is asked first";
    auto* title = scene_.FindObject("SimpleDialogMenu")->Find("Menu/Title")->GetComponent<PVA::GUI::UiLabel>();
    ASSERT_NE(title, nullptr);
    // The question carries the attribute's name, Size, so the user can see what will be reset.
    EXPECT_EQ(title->GetText(), "Reset Size?");
#ifdef PVA_WITH_QT
    EXPECT_TRUE(Picture("reset-dialog"));
#endif
    // Taken while the dialog is open, right before the answer, so that the comparison below covers
    // Cancel alone.
    const bool couldUndo = Undo().CanUndo();
    PanelsFixture::Tap(Centre(*scene_.FindObject("SimpleDialogMenu")->Find("Menu/Cancel")));
    WaitForDialog();
    EXPECT_EQ(dialogs.CurrentType(), PVA::GUI::DialogMenuStateType::Default) << "the answer closes the dialog";
    EXPECT_EQ(ValueText(attribute), DynamicValue(GSize(30, 30)).ToString());
    EXPECT_EQ(Undo().CanUndo(), couldUndo);

    // Answered after the panel went, the dialog writes nothing: the link a reset would remove stays.
    Link("g1", "h-title", "Text.Size");
    ASSERT_TRUE(reset());
    // The panel's state is left while its question is still on the screen. The Accept that follows
    // reaches a dialog whose state has gone, and must not act on the attribute any more.
    Panels().ResetStateToDefault();
    Click(*scene_.FindObject("SimpleDialogMenu")->Find("Menu/Accept")->GetComponent<PVA::GUI::Button>());
    WaitForDialog();
    EXPECT_EQ(ValueText(attribute), DynamicValue(GSize(30, 30)).ToString());
    // The link count is the telling check here. The value would stay 30 by 30 even after a real
    // reset in this fixture, but the link would be gone.
    EXPECT_EQ(Links("h-title"), 1u);
}

// Without the desktop's catalogue the fixture's defaults stay as they are; what a reset removes
// here are the attribute's plugin links, on every control the edit would go to.
TEST_F(AttributePanelsTest, AnAcceptedResetGoesToEverySelectedControlAndOnceMoreHalfASecondLaterWhileOpen)
{
    // Two buttons with the same alignment and one plugin link each. The panel is opened for the
    // first, so the link on h-music can disappear only if the reset follows the selection.
    const auto attribute = Attribute("h-lights", PropertyType::Text, AttributeType::Alignment, DynamicValue("LowerLeft"));
    Attribute("h-music", PropertyType::Text, AttributeType::Alignment, DynamicValue("LowerLeft"));
    Link("g1", "h-lights", "Text.Alignment");
    Link("g2", "h-music", "Text.Alignment");
    Select({"h-lights", "h-music"});
    Open(attribute);
    // Resets by the command instead of the bar's tab, then accepts. The waits stand on both sides
    // of the click because the dialog must have opened before its button is looked up and must
    // have closed before the links are counted.
    const auto reset = [this] {
        Command("ui_reset_value");
        WaitForDialog();
        Click(*scene_.FindObject("SimpleDialogMenu")->Find("Menu/Accept")->GetComponent<PVA::GUI::Button>());
        WaitForDialog();
    };
    reset();
    EXPECT_EQ(Links("h-lights"), 0u);
    EXPECT_EQ(Links("h-music"), 0u) << "not only the panel's own control";

    // Linked again at once, as a late answer of the desktop could: the second pass takes it too.
    Link("g3", "h-music", "Text.Alignment");
    // A single frame that moves the clock on by the whole repeat delay, which makes the second
    // pass due without running half a second of frames. The constant is taken from the state, so
    // the test follows when the delay changes.
    Frame(std::chrono::milliseconds(PVA::GUI::EditorAttributePanelState::ResetRepeatMs));
    Frames(2);
    EXPECT_EQ(Links("h-music"), 0u);

    // Left before the second pass, the state writes nothing more.
    reset();
    // The reset just accepted has already done its first pass, so this link can be removed only by
    // the second. Leaving the state before the delay is over must cancel that pass, and the one
    // link counted at the end is this one.
    Link("g4", "h-music", "Text.Alignment");
    Panels().ResetStateToDefault();
    Frame(std::chrono::milliseconds(PVA::GUI::EditorAttributePanelState::ResetRepeatMs));
    Frames(2);
    EXPECT_EQ(Links("h-music"), 1u);
}

// Reached as a user reaches it: a tap on the panel, its General tab, then the Cloneable panel's
// info icon; a tap beside the card closes it.
TEST_F(AttributePanelsTest, TheInfoDialogShowsTheAttributesNameAndDescription)
{
    // The value is of no interest here; the attribute has to exist so that the General tab has
    // something to open. As it is the property's only one, the tab leads straight to its panel.
    Attribute("h-movie", PropertyType::General, AttributeType::Cloneable, DynamicValue(true));
    ASSERT_TRUE(Reach({"h-movie"}, {"General"}, [this] { return Shown<PVA::GUI::CloneablePanelView>() != nullptr; }));
    EXPECT_EQ(Names(), "Cloneable / General");
    PanelsFixture::Tap(Centre(Shown<PVA::GUI::CloneablePanelView>()->Info()));
    WaitForDialog();
    Frames(10);
    auto& dialogs = container_->Resolve<PVA::GUI::DialogMenuStateController>();
    ASSERT_EQ(dialogs.CurrentType(), PVA::GUI::DialogMenuStateType::Info) << "the info icon opens the dialog";
    auto* dialog = scene_.FindObject("InfoDialogMenu");
    EXPECT_EQ(dialog->Find("Menu/Title")->GetComponent<PVA::GUI::UiLabel>()->GetText(), "Cloneable:");
    EXPECT_EQ(dialog->GetComponent<PVA::GUI::InfoDialogMenuView>()->_message->GetText(), "The control's cloneable.");
#ifdef PVA_WITH_QT
    EXPECT_TRUE(Picture("info-dialog"));
#endif
    const auto card = dialog->Find("Menu")->Transform().GetWorldCorners();
    // A point level with the card's middle and 40 units above its top edge, as corner 0 is the
    // lower left and corner 2 the upper right. For a card from x 100 to 900 with its top at 1200
    // the tap lands at 500, 1240.
    PanelsFixture::Tap(engine::Vector2{(card[0].x + card[2].x) / 2, card[2].y + 40});
    WaitForDialog();
    EXPECT_EQ(dialogs.CurrentType(), PVA::GUI::DialogMenuStateType::Default) << "a tap beside the card closes it";
}

// At the phone's density, drawn with the real fonts: twelve lines of a description show whole,
// a long one scrolls in its viewport and ends with its last line inside it.
TEST_F(AttributePanelsTest, ALongInfoMessageScrollsAndTwelveLinesShowWhole)
{
    auto& dialogs = container_->Resolve<PVA::GUI::DialogMenuStateController>();
    // Shows the info dialog with a numbered message and returns its view. The lines are joined by
    // a bar, which the dialog turns into line breaks: three lines become "1. words|2. words|3.
    // words", with no bar before the first or after the last.
    const auto show = [&](int lines, const std::string& words) {
        PVA::Core::States::InfoDialogData info;
        info.Title = "Repeat interval:";
        for (int line = 1; line <= lines; ++line) {
            info.Message += (line > 1 ? "|" : "") + std::to_string(line) + ". " + words;
        }
        dialogs.SetState(PVA::GUI::DialogMenuStateType::Info, info);
        WaitForDialog();
        return scene_.FindObject("InfoDialogMenu")->GetComponent<PVA::GUI::InfoDialogMenuView>();
    };
    auto* view = show(12, "Held down, it repeats.");
    ASSERT_NE(view, nullptr);
    // Exactly twelve means two things: each bar became a break, and none of these short lines was
    // wrapped into a second one.
    EXPECT_EQ(view->_message->LineCount(), 12);
    EXPECT_FALSE(view->_viewPort->Vertical()) << "twelve lines need no scrolling";
    EXPECT_FALSE(view->_scrollBar->ActiveSelf());

    // The longer sentence may wrap as well, so the line count is not checked here; what counts is
    // that the message is now too tall and the viewport scrolls.
    view = show(30, "How long the button waits before it repeats its action while held.");
    EXPECT_TRUE(view->_viewPort->Vertical());
    const auto viewport = view->_viewPort->Owner().Transform().GetWorldCorners();
    // Position 0 is the lower end of the scrolled content. The lower edge of the message must then
    // meet the lower edge of the viewport, within half a unit for rounding.
    view->_viewPort->SetVerticalNormalizedPosition(0);
    Frames(2);
    const auto message = view->_message->Owner().Transform().GetWorldCorners();
    EXPECT_NEAR(message[0].y, viewport[0].y, 0.5f) << "the last line reaches the viewport";
    EXPECT_FALSE(view->_message->IsTruncated());
}

// Which attributes an edit goes to: the main panel only itself, a container's scroll direction
// the parents of the selected controls.
TEST_F(AttributePanelsTest, TheMainPanelIsWrittenAloneAndAScrollDirectionGoesToTheParents)
{
    // Here a state is chosen for the data and asked for its targets, but no panel is opened and
    // nothing is written. The test is about the choice of attributes alone.
    const auto mainAlignment = Attribute("h-main", PropertyType::Text, AttributeType::Alignment, DynamicValue("MiddleCenter"));
    Select({"h-lights", "h-music"});
    PVA::GUI::EditorPanelStateData data;
    data.Control = Control("h-main");
    data.Attribute = mainAlignment;
    data.EditType = AttributeEditType::Manual;
    auto state = Panels().ChooseState(data);
    EXPECT_EQ(state->TargetsOf(mainAlignment), std::vector<AttributePtr>{mainAlignment}) << "whatever is selected";

    // The scroll direction belongs to the container h-scenes, while the edited and selected
    // control is h-movie inside it. The expected target is the container's attribute.
    const auto scroll = Attribute("h-scenes", PropertyType::Scroll, AttributeType::Orientation, DynamicValue("Vertical"));
    Select({"h-movie"});
    data.Control = Control("h-movie");
    data.Attribute = scroll;
    state = Panels().ChooseState(data);
    EXPECT_EQ(state->TargetsOf(scroll), std::vector<AttributePtr>{scroll}) << "the selected control's parent";
    // The state is the one chosen before, and only the selection changes. An empty answer now
    // shows that the targets are worked out from the selection at the time of asking, not stored
    // when the state was chosen.
    Select({"h-movie", "h-night"});
    EXPECT_TRUE(state->TargetsOf(scroll).empty()) << "a button and a switch are not written together";
}

// A check box's text and mark are often controls inside it, and a switch keeps the look of each
// of its two states in sub-properties: an edit of either reaches them all.
class WriteRulesTest : public AttributePanelsTest {
protected:
    using ControlPtr = std::shared_ptr<ControlModel>;

    // A child control of the kind under the parent, with the uid.
    ControlPtr Child(const std::string& uid, const std::string& parent, ControlType type)
    {
        // The new control gets the owner as its parent and the owner's widget as its widget, so a
        // child of a child is made simply by naming that child as the parent. The uid is set
        // afterwards, and the other helpers find the control by it.
        const auto owner = Control(parent);
        auto child = container_->Resolve<PVA::Core::Models::ControlModel::Factory>().Create(type, owner->GetParentWidget(), owner,
                                                                                            PVA::Control::Dynamic::ControlRole::None);
        child->SetUid(uid);
        return child;
    }
    // A sub-property of that type inside the control's property, with a colour attribute.
    AttributePtr StateColour(const std::string& uid, PropertyType property, PropertyType state)
    {
        // The control's own colour is set first, so that the property is there to be fetched on
        // the next line. The sub-property for the state is then hung below it.
        Attribute(uid, property, AttributeType::Color, DynamicValue("#FFFFFFFF"));
        const auto owner = Control(uid)->GetProperty(property);
        auto sub = std::make_shared<PVA::Core::Models::Property>(state);
        sub->SetParent(owner);
        // The link is made in both directions: the sub-property knows its parent and the parent
        // lists it. The walk over a control's states needs the list, and the way back up needs the
        // parent.
        owner->AddSubProperty(sub);
        auto colour = container_->Resolve<PVA::Core::Models::Attribute::CustomFactory>().Create(AttributeType::Color, sub, nullptr, nullptr);
        colour->SetIsEditable(true);
        colour->BeginEdit();
        colour->SetValue(std::make_shared<AttributeValue>(DynamicValue("#FFFFFFFF")), false);
        return colour;
    }
    // Tells which attributes a manual edit would write to, in writing order, without writing
    // anything.
    std::vector<AttributePtr> Targets(const std::string& uid, const AttributePtr& attribute)
    {
        PVA::GUI::EditorPanelStateData data;
        data.Control = Control(uid);
        data.Attribute = attribute;
        data.EditType = AttributeEditType::Manual;
        return Panels().ChooseState(data)->TargetsOf(attribute);
    }
};

TEST_F(WriteRulesTest, ACheckBoxsTextGoesToItsChildrenAndGrandchildrenAndASwitchsStateToEverySubProperty)
{
    // Builds a chain below the check box: h-lock, then the row, then the caption, then the deep
    // label. The text rule reaches two levels down, so the deep label gets a text colour too but
    // is expected in none of the lists.
    Child("h-lock-row", "h-lock", ControlType::Panel);
    Child("h-lock-caption", "h-lock-row", ControlType::Label);
    Child("h-lock-deep", "h-lock-caption", ControlType::Label);
    const auto caption = Attribute("h-lock-caption", PropertyType::Text, AttributeType::Color, DynamicValue("#FFFFFFFF"));
    const auto row = Attribute("h-lock-row", PropertyType::Text, AttributeType::Color, DynamicValue("#FFFFFFFF"));
    const auto own = Attribute("h-lock", PropertyType::Text, AttributeType::Color, DynamicValue("#FFFFFFFF"));
    Attribute("h-lock-deep", PropertyType::Text, AttributeType::Color, DynamicValue("#FFFFFFFF"));
    const auto background = Attribute("h-lock", PropertyType::Background, AttributeType::Color, DynamicValue("#FFFFFFFF"));
    // The row gets a background colour so that the background case can fail: if that edit were
    // spread to the children as the text is, this attribute would turn up among its targets.
    Attribute("h-lock-row", PropertyType::Background, AttributeType::Color, DynamicValue("#FFFFFFFF"));
    const auto offTrack = StateColour("h-night", PropertyType::Background, PropertyType::State0);
    const auto offThumb = StateColour("h-night", PropertyType::Foreground, PropertyType::State0);
    const auto onTrack = StateColour("h-night", PropertyType::Background, PropertyType::State1);
    const auto track = Control("h-night")->GetProperty(PropertyType::Background)->GetAttribute(AttributeType::Color);

    // The off state has a colour in both the background and the foreground, so editing one reaches
    // both. The on state was given a background colour alone and therefore has a single target.
    // The switch's plain background lies outside the states and is written by itself.
    const struct {
        const char* name;
        const char* control;
        AttributePtr edited;
        std::vector<AttributePtr> written;
    } cases[] = {
        // Two levels down, each child's children before the child, the check box itself last.
        {"check box text", "h-lock", own, {caption, row, own}},
        {"check box background", "h-lock", background, {background}},
        {"switch off state", "h-night", offTrack, {offTrack, offThumb}},
        {"switch on state", "h-night", onTrack, {onTrack}},
        {"switch background", "h-night", track, {track}},
    };
    for (const auto& c : cases) {
        Select({c.control});
        // The lists are compared as ordered lists of pointers, so a target that is missing, extra
        // or in another place fails the case.
        EXPECT_EQ(Targets(c.control, c.edited), c.written) << c.name;
    }

    // Written in one undo step.
    Select({"h-lock"});
    Open(own);
    // The value goes straight to the open state, as the panel's own controls would hand it over.
    // All three attributes change with it, and the single undo below has to bring all three back.
    Panels().CurrentState()->ChangeAttributeValue(DynamicValue("#FF0000FF"));
    for (const auto& attribute : {caption, row, own}) {
        EXPECT_EQ(ValueText(attribute), "#FF0000FF");
    }
    Undo().Undo();
    for (const auto& attribute : {caption, row, own}) {
        EXPECT_EQ(ValueText(attribute), "#FFFFFFFF");
    }
}

class SizePanelTest : public pva_test::PanelsFixture {
protected:
    // Gives the control a size attribute, selects it and opens the size panel in manual mode. The
    // attribute stays in size_, from which Stored reads the result.
    PVA::GUI::SizeEditorPanelView& OpenSize(const std::string& uid, PropertyType property, AttributeType type, DynamicValue value)
    {
        size_ = Attribute(uid, property, type, std::move(value));
        Select({uid});
        Open(size_);
        // Size has several ways of editing: the tool bar's tab picks the manual one.
        Command("edit_control_attribute_mode", "Manual");
        Frames(1);
        auto* view = Shown<PVA::GUI::SizeEditorPanelView>();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Reads the edited number from either kind of value: the width of a size, or a plain integer.
    // Any other kind gives -1, which lies outside the ranges the tests expect and so shows up as a
    // failed comparison.
    int Stored() const
    {
        const auto& value = size_->GetValue()->Value;
        if (const auto size = value.As<GSize>()) {
            return static_cast<int>(size->width);
        }
        return value.As<std::int32_t>().value_or(-1);
    }
    AttributePtr size_;
};

// Starts at 11, one step above the minimum. The first minus reaches 10 and the second must neither
// change the value nor leave an undo step.
TEST_F(SizePanelTest, AFontSizeStepsWithinTenAndHundredTwentyEightAndHoldingPlusStopsThere)
{
    auto& view = OpenSize("h-title", PropertyType::Text, AttributeType::Size, DynamicValue(GSize(11, 11)));
    EXPECT_EQ(view.ValueText(), "11");
    EXPECT_TRUE(view.AutoFitShown()) << "a text size can be fitted";
    Click(view.Stepper().Minus());
    EXPECT_EQ(Stored(), 10);
    EXPECT_EQ(size_->GetValue()->Value.As<GSize>(), GSize(10, 10)) << "a size is written square";
    const bool couldUndo = Undo().CanUndo();
    Undo().Redo();
    Click(view.Stepper().Minus());
    EXPECT_EQ(Stored(), 10) << "the minimum holds";
    EXPECT_EQ(Undo().CanUndo(), couldUndo);

    // Held: after the delay the step repeats every interval until the maximum.
    engine::PointerEventData press;
    // The press is given to the component directly and is not released until the end, as a finger
    // resting on the button would do.
    view.Stepper().PlusPress().OnPointerDown(press);
    // Ends as soon as 128 is stored. The bound of 2000 frames of 50 ms, 100 seconds on the test's
    // clock, keeps a repeat that never gets there from looping forever; the check after it then
    // fails. From 10 there are 118 steps to make.
    for (int frame = 0; frame < 2000 && Stored() < 128; ++frame) {
        Frame(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(Stored(), 128);
    Frames(20);
    EXPECT_EQ(Stored(), 128) << "holding on past the maximum writes nothing more";
    EXPECT_EQ(view.ValueText(), "128");
    view.Stepper().PlusPress().OnPointerUp(press);
}

TEST_F(SizePanelTest, LeavingWhileHoldingStopsTheRepeat)
{
    auto& view = OpenSize("h-title", PropertyType::Text, AttributeType::Size, DynamicValue(GSize(20, 20)));
    engine::PointerEventData press;
    view.Stepper().PlusPress().OnPointerDown(press);
    Frame(std::chrono::milliseconds(600));
    Frames(3);
    // The state goes while the button is still held. The value is read only after that, so steps
    // made up to this point are allowed, and then two seconds of frames must add none.
    Panels().ResetStateToDefault();
    const int left = Stored();
    for (int frame = 0; frame < 20; ++frame) {
        Frame(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(Stored(), left) << "the repeat ends with its state";
    view.Stepper().PlusPress().OnPointerUp(press);
}

// The panel shows 100 minus the stored padding: 20 reads as 80%, and a plus lowers the padding to
// 19, which reads as 81%. The plus therefore makes the icon larger by making its padding smaller.
TEST_F(SizePanelTest, AnIconsPaddingShowsAsAPercentageAndStaysWithinTenAndAHundred)
{
    auto& view = OpenSize("h-lights", PropertyType::Icon, AttributeType::Size, DynamicValue(GSize(20, 20)));
    EXPECT_EQ(view.ValueText(), "80%");
    EXPECT_FALSE(view.AutoFitShown());
    Click(view.Stepper().Plus());
    EXPECT_EQ(Stored(), 19);
    EXPECT_EQ(view.ValueText(), "81%");
    // Sets the padding past the panel, so that the next steps start at 90 without seventy clicks.
    // Minus stores 91, shown as 9%, and a second minus leaves it there. The plus then shows 11%, a
    // stored 89.
    size_->SetValue(std::make_shared<AttributeValue>(DynamicValue(GSize(90, 90))), false);
    Click(view.Stepper().Minus());
    EXPECT_EQ(view.ValueText(), "9%");
    Click(view.Stepper().Minus());
    EXPECT_EQ(view.ValueText(), "9%") << "no lower than that";
    Click(view.Stepper().Plus());
    EXPECT_EQ(view.ValueText(), "11%");
    // A padding of 0 is the other end, shown as 100%. One more plus must not take the stored
    // number below zero.
    size_->SetValue(std::make_shared<AttributeValue>(DynamicValue(GSize(0, 0))), false);
    Click(view.Stepper().Plus());
    EXPECT_GE(Stored(), 0) << "never a negative padding";
}

TEST_F(SizePanelTest, AutoFitWritesTheFittedSize)
{
    auto& view = OpenSize("h-title", PropertyType::Text, AttributeType::Size, DynamicValue(GSize(12, 12)));
    // The starting size of 12 is inside the allowed range, so the range checks alone would pass
    // without any fitting. The last check is the one that shows a new size was written.
    Click(view.AutoFitTab());
    Frames(3);
    EXPECT_GE(Stored(), 10);
    EXPECT_LE(Stored(), 128);
    EXPECT_NE(Stored(), 12) << "the renderer's best fit is written";
}

// Reached by taps after another control's property was opened: the cell-density panel works on
// the tapped panel, not on the control whose property the editor remembers.
TEST_F(SizePanelTest, TheCellDensityTabAfterAnotherControlsPropertyEditsTheTappedPanel)
{
    // Opens a property of the label first and needs no particular panel from it. It is there so
    // that the editor remembers a control other than the one tapped next.
    ASSERT_TRUE(Reach({"h-title"}, {"Label text"}, [] { return true; }));
    ASSERT_TRUE(Reach({"h-scenes"}, {"Inner size"}, [this] { return Shown<PVA::GUI::SizeEditorPanelView>() != nullptr; }));
    auto* view = Shown<PVA::GUI::SizeEditorPanelView>();
    EXPECT_EQ(view->ValueText(), "X: 6, Y: 3");
    // A copy of the cell counts. The test asks just for a change, because the axis that gains the
    // cell is for the panel to choose.
    const auto before = Control("h-scenes")->InnerSize().Value();
    Tap(Centre(view->Stepper().Plus().Owner()));
    Frames(5);
    EXPECT_NE(Control("h-scenes")->InnerSize().Value(), before) << "the plus adds a cell to the tapped panel";
}

TEST_F(SizePanelTest, ThePanelsCellDensityStepsByOneCellAndALockedParentRefuses)
{
    // Enters the cell-density state directly and hands it the control, which is what the tab does
    // for a user. The same size panel serves here, with two numbers where a font size has one.
    container_->Resolve<PVA::Core::Controllers::EditorStateController>().SetStateType(
        PVA::Core::States::EditorStateType::ControlInnerSizeEdit, std::any(Control("h-scenes")));
    Frames(2);
    auto* view = Shown<PVA::GUI::SizeEditorPanelView>();
    ASSERT_NE(view, nullptr) << "the cell-density editor is the size panel";
    EXPECT_EQ(view->ValueText(), "X: 6, Y: 3") << "both numbers on one line in portrait";
    EXPECT_TRUE(view->AutoFitShown());
    const auto before = Control("h-scenes")->InnerSize().Value();
    Click(view->Stepper().Plus());
    EXPECT_NE(Control("h-scenes")->InnerSize().Value(), before) << "one cell more along one axis";
    EXPECT_NE(view->ValueText(), "X: 6, Y: 3");
    Undo().Undo();
    // A single undo takes back the added cell, so the change of density is one step however the
    // cells are kept.
    EXPECT_EQ(Control("h-scenes")->InnerSize().Value(), before);

    // The lock is put on h-main, not on h-scenes itself. The step must be refused because of the
    // locked parent, and the refusal must tell the user what to unlock.
    Attribute("h-main", PropertyType::General, AttributeType::Locked, DynamicValue(true));
    Click(view->Stepper().Plus());
    EXPECT_EQ(Control("h-scenes")->InnerSize().Value(), before);
    EXPECT_NE(std::find(toastTexts_.begin(), toastTexts_.end(), "Panel locked. Unlock panel to change cell density."), toastTexts_.end());
}

class TimeSpanPanelTest : public pva_test::PanelsFixture {
protected:
    // The value is stored as a whole number of milliseconds whatever unit the panel shows. The
    // type can be chosen, with the repeat interval as the usual one.
    PVA::GUI::TimeSpanPanelView& OpenSpan(std::int32_t milliseconds, AttributeType type = AttributeType::RepeatTimeSpan)
    {
        span_ = Attribute("h-lights", PropertyType::Repeat, type, DynamicValue(milliseconds));
        Select({"h-lights"});
        Open(span_);
        auto* view = Shown<PVA::GUI::TimeSpanPanelView>();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Gives -1 when the value is not an integer. No clamped duration can be negative, so this
    // cannot be mistaken for a real result.
    std::int32_t Stored() const { return span_->GetValue()->Value.As<std::int32_t>().value_or(-1); }
    AttributePtr span_;
};

// The stored 1500 ms is shown as 1.5 seconds or 0.025 minutes, depending on the unit. A typed
// number is read in the unit shown: 2.5 in minutes becomes 2.5 times 60000, which is 150000 ms.
TEST_F(TimeSpanPanelTest, ADurationShowsInItsUnitAndStepsAndTypedValuesAreClamped)
{
    auto& view = OpenSpan(1500);
    EXPECT_EQ(view.CurrentTimeType(), PVA::GUI::TimeType::Seconds);
    EXPECT_EQ(view.ShownText(), "1.5");
    view.SelectTimeType(PVA::GUI::TimeType::Minutes);
    EXPECT_EQ(view.ShownText(), "0.025");
    EXPECT_EQ(Stored(), 1500) << "the unit changes the text only";
    view.OnTextInputSubmit("2.5");
    EXPECT_EQ(Stored(), 150000);
    view.OnTextInputSubmit("soon");
    EXPECT_EQ(Stored(), 150000);
    EXPECT_EQ(view.ShownText(), "2.5") << "an unreadable text is put back";
    // Readable but out of range, so it is clamped to 0. That differs from the unreadable text
    // before it, which leaves the stored value alone and puts the old text back.
    view.OnTextInputSubmit("-3");
    EXPECT_EQ(Stored(), 0);
    view.OnTextInputSubmit("1e30");
    EXPECT_EQ(Stored(), 0) << "too large for a number of milliseconds: logged, nothing written";

    view.SelectTimeType(PVA::GUI::TimeType::Seconds);
    // 0.3 seconds is 300 ms, less than the step of the minus button, so the result has to stop at
    // 0 instead of going negative.
    view.OnTextInputSubmit("0.3");
    Click(view.Stepper().Minus());
    EXPECT_EQ(Stored(), 0);
    view.SelectTimeType(PVA::GUI::TimeType::Hours);
    // 23.5 hours is 84600000 ms. The plus would go past the end of the day and is held at 24
    // hours, 86400000 ms.
    view.OnTextInputSubmit("23.5");
    Click(view.Stepper().Plus());
    EXPECT_EQ(Stored(), 86400000) << "no more than a day";
}

TEST_F(TimeSpanPanelTest, AStopTimeShorterThanTheIntervalWarns)
{
    Attribute("h-lights", PropertyType::Repeat, AttributeType::DisableTimeSpan, DynamicValue(std::int32_t{500}));
    auto& view = OpenSpan(1000);
    // One second equals the 1000 ms already stored, and still the warning comes: it is tied to
    // submitting the text, not to a changed value. The stop time of 500 ms is shorter than the
    // interval.
    view.OnTextInputSubmit("1");
    const auto warned = [this] {
        return std::count(toastTexts_.begin(), toastTexts_.end(), PVA::GUI::EditorAttributePanelTimeSpanState::DisableShorterText);
    };
    EXPECT_EQ(warned(), 1);
    // A stop time of 0 stands for none. Without that exception 0 would be shorter than any
    // interval and the next submit would warn again, raising the count to two.
    Attribute("h-lights", PropertyType::Repeat, AttributeType::DisableTimeSpan, DynamicValue(std::int32_t{0}));
    view.OnTextInputSubmit("2");
    EXPECT_EQ(warned(), 1) << "no stop time, no warning";
}

TEST_F(TimeSpanPanelTest, TheSoftKeyboardLiftsThePanelWithinFiveFramesAndItComesBackDown)
{
    // Replaces the source of the keyboard height for the whole process with a fixed 600. It has to
    // be cleared at the end of the test, or panels in later tests would read this height.
    PVA::GUI::DynamicUiPanel::SetKeyboardHeightSource([] { return 600.0f; });
    auto& view = OpenSpan(1500);
    const auto rest = view.Transform().AnchoredPosition();
    PVA::Core::VirtualKeyboardVisibilityChangedEvent::Invoke(true);
    // Opening is followed by polling: the height is asked for over the next frames, since a
    // keyboard need not have its size when it is announced.
    Frames(5);
    EXPECT_EQ(view.KeyboardHeight(), 600.0f);
    EXPECT_GT(view.Transform().AnchoredPosition().y, rest.y) << "above the keyboard";
    PVA::Core::VirtualKeyboardVisibilityChangedEvent::Invoke(false);
    // Checked with no frame in between, so closing must put the panel back at once and not wait
    // for the next poll.
    EXPECT_EQ(view.KeyboardHeight(), 0.0f);
    EXPECT_EQ(view.Transform().AnchoredPosition().y, rest.y);
    EXPECT_FALSE(view.IsPollingKeyboard()) << "the poll stops with the keyboard";
    // Ten more frames with the source still answering 600. A poll that went on after the keyboard
    // closed would lift the panel again here.
    Frames(10);
    EXPECT_EQ(view.Transform().AnchoredPosition().y, rest.y);
    PVA::GUI::DynamicUiPanel::SetKeyboardHeightSource(nullptr);
}

class ChoicePanelTest : public pva_test::PanelsFixture {
protected:
    // Opens the attribute and returns the panel as the wanted view type. A second call in the same
    // test replaces choice_, so any later Open of choice_ refers to the attribute opened last.
    template <class View>
    View& OpenChoice(const std::string& uid, PropertyType property, AttributeType type, DynamicValue value, DynamicValue fallback = {})
    {
        choice_ = Attribute(uid, property, type, std::move(value), std::move(fallback));
        Select({uid});
        Open(choice_);
        auto* view = Shown<View>();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // The values of the selected items, in the order the panel shows them. An empty list means
    // that nothing is lit, and more than one entry would mean that the old choice was not put out.
    static std::vector<std::string> LitValues(const PVA::GUI::ChoicePanelView& view)
    {
        std::vector<std::string> lit;
        for (const auto* item : view.Items()) {
            if (item->State == InteractableComponentStateType::Selected) {
                lit.push_back(item->Value);
            }
        }
        return lit;
    }
    // Finds the item by its value, not by its caption, and presses its button. It hides the
    // fixture's tap on a screen point.
    static void Tap(const PVA::GUI::ChoicePanelView& view, const std::string& value) { Click(*view.Item(value)->_button.Get()); }
    AttributePtr choice_;
};

TEST_F(ChoicePanelTest, AnAnchorOfNoneLightsNothingATapWritesAndTheLitRadioWritesNothing)
{
    auto& view = OpenChoice<PVA::GUI::AnchorPanelView>("h-lights", PropertyType::General, AttributeType::Anchor, DynamicValue("None"));
    EXPECT_TRUE(LitValues(view).empty());
    Tap(view, "Top");
    EXPECT_EQ(ValueText(choice_), "Top");
    EXPECT_EQ(LitValues(view), std::vector<std::string>{"Top"});
    Undo().Undo();
    Undo().Redo();
    const bool canRedo = Undo().CanRedo();
    Tap(view, "Top");
    EXPECT_EQ(Undo().CanRedo(), canRedo) << "no write for the lit radio";
}

TEST_F(ChoicePanelTest, TheSignPanelWritesMinusOrPlusOne)
{
    auto& view = OpenChoice<PVA::GUI::SignPanelView>("h-lights", PropertyType::General, AttributeType::Sign, DynamicValue(std::int32_t{0}));
    EXPECT_TRUE(LitValues(view).empty()) << "a sign of 0 lights neither";
    // The item is named by the text "-1", but the stored value stays an integer, as the check
    // reads it as one.
    Tap(view, "-1");
    EXPECT_EQ(choice_->GetValue()->Value.As<std::int32_t>(), -1);
}

TEST_F(ChoicePanelTest, AHiddenSwitchIsLitOnItsTabAndTheOtherTabWritesFalse)
{
    auto& view = OpenChoice<PVA::GUI::EnabledPanelView>("h-lights", PropertyType::General, AttributeType::Hidden, DynamicValue(true));
    EXPECT_EQ(LitValues(view), std::vector<std::string>{"True"});
    EXPECT_EQ(view.HintKey(), "EnabledPanel");
    // The two tabs carry the values True and False as text, while the attribute keeps a boolean.
    // Tapping False while True is lit writes false and moves the light.
    Tap(view, "False");
    EXPECT_EQ(choice_->GetValue()->Value.As<bool>(), false);
    EXPECT_EQ(LitValues(view), std::vector<std::string>{"False"});
}

// A tap on the info icon opens the switch's tour, every line of the shipped file on a tile that is
// drawn, and Done closes it. The General property's Locked switch has its own.
TEST_F(ChoicePanelTest, TheInfoIconOpensTheSwitchsOwnTourOverItsTiles)
{
    auto& texts = container_->Resolve<PVA::Core::Services::ListableHintDataDistributor>();
    // The file is read on a worker: frames until the main thread has taken it, bounded in count.
    for (int i = 0; i < 600 && texts.GetHint("LockedPanel").empty(); ++i) {
        Frames(1);
        std::this_thread::yield();
    }
    struct Case {
        AttributeType type;
        const char* key;
        std::vector<std::string> tabs;
        const char* names;
    };
    // Reached as a user reaches it: a tap on the button and its General tab, which opens the only
    // switch at once and, once there are two, shows their tabs.
    for (const Case& c : {Case{AttributeType::Locked, "LockedPanel", {"General"}, "Locked / General"},
                          Case{AttributeType::Enabled, "EnabledPanel", {"General", "Enabled"}, "Enabled / Enabled"}}) {
        SCOPED_TRACE(c.key);
        // The attributes are added one round at a time and the order counts: Locked is alone in
        // the first round, so General leads straight to it, while Enabled joins it in the second
        // and needs its own tab.
        choice_ = Attribute("h-lights", PropertyType::General, c.type, DynamicValue(false));
        ASSERT_TRUE(Reach({"h-lights"}, c.tabs, [this] { return Shown<PVA::GUI::EnabledPanelView>() != nullptr; }));
        EXPECT_EQ(Names(), c.names);
        auto& view = *Shown<PVA::GUI::EnabledPanelView>();
        EXPECT_EQ(view.HintKey(), c.key);
        CloseToasts();
        std::vector<std::string> keys;
        // Subscribed just before the tap, with a fresh list in each round, so exactly the requests
        // of this one tap are counted.
        const auto requests = PVA::Core::Signals::CreateListHintEvent::SubscribeToken([&](const auto& data) { keys.push_back(data.Key); });
        PanelsFixture::Tap(Centre(view.Info()));
        ASSERT_EQ(keys, std::vector<std::string>{c.key}) << "one tour asked for";
        const auto* tour = container_->Resolve<PVA::GUI::ListableHintManager>().View();
        ASSERT_TRUE(tour && tour->Tour());
        // The tour may leave out a line whose tile it cannot find. Equal counts show that each
        // line of the hint file found a tile on the panel.
        EXPECT_EQ(tour->Tour()->HintsCount(), static_cast<int>(texts.GetHint(c.key).size())) << "every line has its tile";
        EXPECT_GE(tour->Tour()->HintsCount(), 2);
        Frames(20);
        // Corner 0 is the card's lower edge and corner 1 the panel's upper edge, so this asks for
        // the whole card to be above the panel. The frames before it let the card finish its
        // flight, which the scale of 1 confirms.
        EXPECT_GT(tour->Owner().Transform().GetWorldCorners()[0].y, view.Transform().GetWorldCorners()[1].y)
            << "the card has flown out to just above the panel, whose tiles stay in sight";
        EXPECT_EQ(tour->Owner().Transform().LocalScale().x, 1);
#ifdef PVA_WITH_QT
        EXPECT_TRUE(Picture(std::string("tour-") + c.key));
#endif
        // The number of lines is taken once, before the first tap. The same button serves as Next
        // and as Done: with three lines, two taps go on and the third closes the tour.
        for (int line = 0, lines = tour->Tour()->HintsCount(); line < lines; ++line) {
            PanelsFixture::Tap(Centre(tour->NextButton.Get()->Owner()));
            Frames(2);
        }
        Frames(20);
        EXPECT_FALSE(tour->Owner().ActiveSelf()) << "Next on each line, and Done on the last closes the tour";
    }
}

// A help button shared by several attributes takes the key of the attribute its panel shows, and
// says why when it falls back to its own.
TEST_F(ChoicePanelTest, AnAttributeKeyedTriggerFollowsThePanelsAttribute)
{
    using Trigger = PVA::GUI::AttributeListableHintTrigger;
    auto& view = OpenChoice<PVA::GUI::EnabledPanelView>("h-lights", PropertyType::General, AttributeType::Locked, DynamicValue(false));
    engine::PlatformLog::SetEnabled(true); // as the app runs by default; the composition switched it off
    // What a trigger is given and what it should answer. A null in logged means that nothing at
    // all may be logged; otherwise some logged text has to contain the given words.
    struct Case {
        const char* name;
        std::vector<Trigger::AttributeHint> keys;
        bool panelTarget;
        const char* key;
        const char* logged;
    };
    // A match needs both the property and the attribute type: in the first row TextLock has the
    // right type under the wrong property and is passed over. A missing or blank entry falls back
    // to the trigger's own key, but a target that shows no attribute gives no key at all.
    const std::vector<Case> cases{
        {"a matching entry", {{PropertyType::Text, AttributeType::Locked, "TextLock"}, {PropertyType::General, AttributeType::Locked, "Lock"}}, true,
         "Lock", nullptr},
        {"no entry for the attribute", {{PropertyType::General, AttributeType::Enabled, "On"}}, true, "Own",
         "Test 172 HintKey for General:Locked is not set"},
        {"a matching entry without a key", {{PropertyType::General, AttributeType::Locked, ""}}, true, "Own",
         "Test 172 HintKey for General:Locked is not set"},
        {"a target that shows no attribute", {{PropertyType::General, AttributeType::Locked, "Lock"}}, false, "",
         "Test 172 HintTarget Info does not have IPanelForAttribute component"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& trigger = view.Info().AddComponent<Trigger>();
        trigger.HintKey = "Own";
        trigger.AttributeKeys = c.keys;
        // The target is either the panel, which knows its attribute, or the info icon's object,
        // which does not.
        trigger.HintTarget = engine::ObjectHandle(c.panelTarget ? &view.Owner() : &view.Info());
        // The capture begins after the trigger is set up, so it holds just what GetHintKey logs.
        engine::LogCapture log;
        EXPECT_EQ(trigger.GetHintKey(), c.key);
        const auto texts = log.Texts();
        if (c.logged) {
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& text) { return text.find(c.logged) != std::string::npos; }));
        } else {
            EXPECT_TRUE(texts.empty());
        }
        // The trigger is added to the same info icon in each round, so it is taken off again
        // before the next one starts.
        scene_.DestroyImmediate(trigger);
    }
}

TEST_F(ChoicePanelTest, TheTabAndRadioPanelsTakeTheThemesWidthsCaptionsAndInfoIcon)
{
    // The expected sizes are read from the theme, not written as numbers, so a change of the theme
    // needs no change here; what is tested is that the panels apply it.
    const auto& t = *PVA::GUI::PanelsUiSettings::Instance();
    using PVA::Core::Models::Orientation;
    auto& orientation =
        OpenChoice<PVA::GUI::OrientationPanelView>("h-scenes", PropertyType::Scroll, AttributeType::Orientation, DynamicValue("Vertical"));
    EXPECT_EQ(orientation.Item("Horizontal")->Owner().Transform().SizeDelta().x, t.GetOrientationEditorPanelTabWidth(Orientation::Horizontal));
    EXPECT_EQ(orientation.Item("Vertical")->Owner().Transform().SizeDelta().x, t.GetOrientationEditorPanelTabWidth(Orientation::Vertical));
    // The right edge of the first tab must lie left of the second tab's left edge: corner 2 is the
    // upper right and corner 0 the lower left.
    EXPECT_LT(orientation.Item("Horizontal")->Owner().Transform().GetWorldCorners()[2].x,
              orientation.Item("Vertical")->Owner().Transform().GetWorldCorners()[0].x)
        << "side by side, apart";
    const auto* caption = orientation.Item("Vertical")->_label;
    EXPECT_EQ(caption->Font(), t.GetOrientationEditorPanelTabLabelFont().Key);
    EXPECT_EQ(caption->LetterSpacing(), t.GetOrientationEditorPanelTabLetterSpacing());
    EXPECT_FALSE(orientation.Info().ActiveSelf()) << "the orientation panel has no info";

    auto& enabled = OpenChoice<PVA::GUI::EnabledPanelView>("h-lights", PropertyType::General, AttributeType::Enabled, DynamicValue(true));
    EXPECT_TRUE(enabled.Info().ActiveSelf()) << "the info icon in portrait";
    EXPECT_EQ(enabled.Info().Transform().SizeDelta().x, t.GetEnabledEditorInfoButtonSize());
    const auto& label = enabled.Item("True")->_label->Owner().Transform();
    EXPECT_EQ(label.OffsetMin().x, t.GetEnabledEditorTabLabelXPos());
    EXPECT_NEAR(label.GetRect().width, t.GetEnabledEditorTabLabelWidth(), 0.01f);
    Turn(true);
    // The panel is opened again after the turn. choice_ now holds the Enabled attribute, because
    // the latest OpenChoice replaced the orientation.
    Open(choice_);
    // Kept in landscape, under the column of tiles: a hidden trigger would close its open tour on a turn.
    EXPECT_TRUE(enabled.Info().ActiveSelf()) << "the info icon in landscape";
    for (const char* value : {"True", "False"}) {
        // The icon's upper edge has to be lower than the tile's lower edge. Checking both tiles
        // puts the icon under the whole column and not merely under one of them.
        EXPECT_LT(enabled.Info().Transform().GetWorldCorners()[1].y, enabled.Item(value)->Owner().Transform().GetWorldCorners()[0].y)
            << "under the " << value << " tile";
    }

    auto& anchor = OpenChoice<PVA::GUI::AnchorPanelView>("h-lights", PropertyType::General, AttributeType::Anchor, DynamicValue("Top"));
    EXPECT_EQ(anchor.Item("Top")->_label->LetterSpacing(), t.GetAnchorEditorPanelRadioLabelLetterSpacing());
    EXPECT_EQ(anchor.Item("Top")->_label->Font(), t.GetAnchorEditorPanelRadioLabelFont().Key);
}

TEST_F(ChoicePanelTest, AnUnknownWrapIsTruncateAndATurnMakesTheRowAColumn)
{
    auto& view = OpenChoice<PVA::GUI::WrappingEditorPanelView>("h-title", PropertyType::Text, AttributeType::Wrapping, DynamicValue(""));
    EXPECT_EQ(LitValues(view), std::vector<std::string>{"Truncate"});
    Tap(view, "Wrap");
    EXPECT_EQ(ValueText(choice_), "Wrap");
    // The positions are copied before the turn; the items are then asked again for their new ones.
    const auto first = view.Items()[0]->Owner().Transform().AnchoredPosition();
    const auto second = view.Items()[1]->Owner().Transform().AnchoredPosition();
    EXPECT_EQ(first.y, second.y) << "a row in portrait";
    Turn(true);
    Open(choice_);
    const auto turnedFirst = view.Items()[0]->Owner().Transform().AnchoredPosition();
    const auto turnedSecond = view.Items()[1]->Owner().Transform().AnchoredPosition();
    EXPECT_EQ(turnedFirst.x, turnedSecond.x) << "a column in landscape";
    EXPECT_EQ(LitValues(view), std::vector<std::string>{"Wrap"}) << "the lit option stays";
}

// Each row is an attribute with a way of editing and whether a panel should open. Hidden opens by
// hand but not from the clipboard, whereas the text alignment opens for the undefined and the
// plugin way as well. Alignment of a background and wrapping of an icon have no panel even by
// hand.
TEST_F(ChoicePanelTest, OnlyManualEditingOpensTheSwitchPanelsAndTextsAlignmentOnly)
{
    const struct {
        PropertyType property;
        AttributeType type;
        AttributeEditType edit;
        bool panel;
    } cases[] = {
        {PropertyType::General, AttributeType::Hidden, AttributeEditType::Manual, true},
        {PropertyType::General, AttributeType::Hidden, AttributeEditType::FromClipboard, false},
        {PropertyType::Text, AttributeType::Alignment, AttributeEditType::NotDefined, true},
        {PropertyType::Background, AttributeType::Alignment, AttributeEditType::Manual, false},
        {PropertyType::Icon, AttributeType::Wrapping, AttributeEditType::Manual, false},
        {PropertyType::General, AttributeType::Anchor, AttributeEditType::Current, true},
        {PropertyType::Text, AttributeType::Alignment, AttributeEditType::FromPlugin, true},
    };
    for (const auto& c : cases) {
        PVA::GUI::EditorPanelStateData data;
        data.Control = Control("h-lights");
        data.Attribute = Attribute("h-lights", c.property, c.type, DynamicValue(""));
        data.EditType = c.edit;
        const auto state = Panels().ChooseState(data);
        // A choice without a panel is not a null pointer but the default state, so the type of the
        // state is what tells the two apart.
        const bool empty = dynamic_cast<PVA::GUI::EditorAttributePanelDefaultState*>(state.get()) != nullptr;
        EXPECT_EQ(!empty, c.panel) << static_cast<int>(c.type) << " " << static_cast<int>(c.edit);
    }
}

class CloneablePanelTest : public pva_test::PanelsFixture {
protected:
    // The attribute starts as false, so the single radio is the lit one and a tap on the multiple
    // radio is a real change.
    PVA::GUI::CloneablePanelView& OpenCloneable(const std::string& uid)
    {
        cloneable_ = Attribute(uid, PropertyType::General, AttributeType::Cloneable, DynamicValue(false));
        Select({uid});
        Open(cloneable_);
        auto* view = Shown<PVA::GUI::CloneablePanelView>();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    AttributePtr cloneable_;
};

// h-title lies directly on the widget, with no container to repeat it in. The choice of multiple
// is therefore disabled, and the two directions with it, as they describe how the clones would be
// lined up.
TEST_F(CloneablePanelTest, AControlOnTheWidgetItselfCannotBeMadeCloneable)
{
    auto& view = OpenCloneable("h-title");
    EXPECT_EQ(view.MultipleRadio().State, InteractableComponentStateType::Disabled);
    EXPECT_EQ(view.SingleRadio().State, InteractableComponentStateType::Selected);
    EXPECT_EQ(view.Direction(Orientation::Vertical).State, InteractableComponentStateType::Disabled);
    EXPECT_EQ(view.Direction(Orientation::Horizontal).State, InteractableComponentStateType::Disabled);
    EXPECT_FALSE(view.MultipleRadio()._button->Interactable);
    EXPECT_TRUE(view.Info().ActiveSelf()) << "the info icon shows in portrait";
}

TEST_F(CloneablePanelTest, ATapOnTheInfoIconExplainsTheAttribute)
{
    auto& view = OpenCloneable("h-movie");
    CloseToasts();
    Tap(Centre(view.Info()));
    WaitForDialog();
    auto& dialogs = container_->Resolve<PVA::GUI::DialogMenuStateController>();
    ASSERT_EQ(dialogs.CurrentType(), PVA::GUI::DialogMenuStateType::Info);
    EXPECT_EQ(scene_.FindObject("InfoDialogMenu")->Find("Menu/Title")->GetComponent<PVA::GUI::UiLabel>()->GetText(), "Cloneable:");
}

TEST_F(CloneablePanelTest, TurnedCloneableTheDirectionsWakeAndADirectionGoesToTheParentsScroll)
{
    // h-movie lies in h-scenes, so the container gets the scroll direction. It starts as
    // Horizontal, so that lighting it cannot be confused with the Vertical shown for a parent
    // without scrolling.
    const auto scroll = Attribute("h-scenes", PropertyType::Scroll, AttributeType::Orientation, DynamicValue("Horizontal"));
    auto& view = OpenCloneable("h-movie");
    EXPECT_EQ(view.MultipleRadio().State, InteractableComponentStateType::Enabled) << "inside a panel it may be cloned";
    Click(*view.MultipleRadio()._button.Get());
    EXPECT_EQ(cloneable_->GetValue()->Value.As<bool>(), true) << "no plugin links: written at once";
    Frames(2);
    EXPECT_EQ(view.Direction(Orientation::Horizontal).State, InteractableComponentStateType::Selected) << "the parent's direction";
    EXPECT_EQ(view.Direction(Orientation::Vertical).State, InteractableComponentStateType::Enabled);
    Click(*view.Direction(Orientation::Vertical)._button.Get());
    EXPECT_EQ(ValueText(scroll), "Vertical") << "the container's scroll, not the control";
}

TEST_F(CloneablePanelTest, AParentWithoutScrollingShowsVerticalAndADirectionWritesNothing)
{
    auto& view = OpenCloneable("h-lights");
    // Written past the panel, so the panel does not learn of it by itself; the next line has it
    // read the value again. The directions are then awake, although h-lights has no scrolling
    // parent.
    cloneable_->SetValue(std::make_shared<AttributeValue>(DynamicValue(true)), false);
    view.UpdateCloneableRadioValue();
    EXPECT_EQ(view.Direction(Orientation::Vertical).State, InteractableComponentStateType::Selected);
    const bool couldUndo = Undo().CanUndo();
    // There is no scroll attribute to take the direction, so the tap has nothing to write and must
    // not leave an empty undo step.
    Click(*view.Direction(Orientation::Horizontal)._button.Get());
    EXPECT_EQ(Undo().CanUndo(), couldUndo);
}

// Plugin links of the edited control: two to its caption, one to its alignment; its neighbour
// in the same panel, shown for the test, has one to its caption.
class CloneableLinksTest : public CloneablePanelTest {
protected:
    // The base lays out the controls first, so that h-secret exists when it is made visible. A
    // hidden control could not take its part in the selection.
    void PrepareLayout() override
    {
        CloneablePanelTest::PrepareLayout();
        Control("h-secret")->SetVisibility(true);
    }
    void SetUp() override
    {
        CloneablePanelTest::SetUp();
        Link("g1", "h-movie", "Text.Text");
        Link("g2", "h-movie", "Text.Text");
        Link("g3", "h-movie", "Text.Alignment");
        Link("g4", "h-secret", "Text.Text");
        // The neighbour needs a cloneable attribute of its own, or the edit of both buttons would
        // have nothing to write to on it.
        Attribute("h-secret", PropertyType::General, AttributeType::Cloneable, DynamicValue(false));
        Attribute("h-secret", PropertyType::Text, AttributeType::Alignment, DynamicValue("MiddleCenter"));
    }
    // Opens the panel for both buttons and taps the multiple radio: the question is asked first.
    PVA::GUI::CloneablePanelView& AskToClone()
    {
        auto& view = OpenCloneable("h-movie");
        // OpenCloneable selects h-movie alone, so the pair is selected after the panel is open.
        // The answer must then act on both, as the edit goes by the selection of that time.
        Select({"h-movie", "h-secret"});
        Click(*view.MultipleRadio()._button.Get());
        WaitForDialog();
        EXPECT_EQ(container_->Resolve<PVA::GUI::DialogMenuStateController>().CurrentType(), PVA::GUI::DialogMenuStateType::Simple);
        EXPECT_FALSE(Flag("h-movie")) << "nothing is written before the answer";
        return view;
    }
    bool Flag(const std::string& uid) { return Control(uid)->GetAttributeValue<bool>(PropertyType::General, AttributeType::Cloneable); }
    // Presses the named button of the question, Accept or Cancel, and waits until the dialog has
    // dealt with it.
    void Answer(const char* button)
    {
        Click(*scene_.FindObject("SimpleDialogMenu")->Find(std::string("Menu/") + button)->GetComponent<PVA::GUI::Button>());
        WaitForDialog();
    }
};

TEST_F(CloneableLinksTest, AcceptingRemovesTheLinksOfEveryControlWrittenToThenWritesTheValue)
{
    // The links stand at three and one when the question is asked. They are counted again before
    // the answer, so that their disappearance can be put down to Accept and not to the tap.
    AskToClone();
    EXPECT_EQ(Links("h-movie"), 3u);
    Answer("Accept");
    EXPECT_EQ(Links("h-movie"), 0u) << "both linked attributes are reset";
    EXPECT_EQ(Links("h-secret"), 0u) << "and so is the other selected button's caption";
    EXPECT_TRUE(Flag("h-movie"));
    EXPECT_TRUE(Flag("h-secret"));
    // Accepting leaves the value and the links as separate steps, the links first and the value
    // last. Undo runs backwards, so the flag returns before any link does.
    Undo().Undo();
    EXPECT_FALSE(Flag("h-movie")) << "the write is undone first";
    Undo().Undo();
    EXPECT_GT(Links("h-movie") + Links("h-secret"), 0u) << "then the links come back";
}

TEST_F(CloneableLinksTest, CancellingWritesNothingKeepsTheLinksAndRelightsTheOldChoice)
{
    auto& view = AskToClone();
    EXPECT_EQ(view.MultipleRadio().State, InteractableComponentStateType::Selected) << "the tapped radio lights while asked";
    // Compared after the answer: a cancelled question must not leave a step on the undo stack, not
    // even an empty one.
    const bool couldUndo = Undo().CanUndo();
    Answer("Cancel");
    EXPECT_EQ(Links("h-movie"), 3u);
    EXPECT_EQ(Links("h-secret"), 1u);
    EXPECT_FALSE(Flag("h-movie"));
    EXPECT_EQ(Undo().CanUndo(), couldUndo);
    EXPECT_EQ(view.SingleRadio().State, InteractableComponentStateType::Selected);
    EXPECT_EQ(view.MultipleRadio().State, InteractableComponentStateType::Enabled);
}

#ifdef PVA_WITH_QT
// A radio button whose state the desktop sent, as the radio reads it (its State property's
// Selected), drawn from the start.
class SelectedRadioTest : public ChoicePanelTest {
protected:
    void PrepareLayout() override
    {
        ChoicePanelTest::PrepareLayout();
        // The attribute is added while the layout is being prepared, so the radio is drawn with a
        // state from its first frame on.
        Attribute("h-away", PropertyType::State, AttributeType::Selected, DynamicValue(false));
    }
    // The ink of the radio's mark: bright pixels in the square at the control's left end.
    int MarkInk()
    {
        // Brings the canvases up to date first, so that the picture shows the latest change and
        // the corners read below agree with it.
        scene_.ForceUpdateCanvases();
        const QImage& image = picture_->Render();
        const auto facade = PVA::GUI::ControlFacade::Of(*Control("h-away"));
        const auto c = facade->GetControlView()->Owner().Transform().GetWorldCorners();
        // The control's height is used as the side of the square, as the mark sits at the left end
        // of a control that is wider than it is high.
        const float side = c[2].y - c[0].y;
        int ink = 0;
        for (float x = c[0].x; x < c[0].x + side; x += 1) {
            for (float y = c[0].y; y < c[2].y; y += 1) {
                // The scene counts y upwards and the picture counts its rows downwards, so the row
                // is turned over: with a height of 1920, y 100 is read from row 1819. A pixel
                // counts as ink when its lightness is above 160.
                ink += QColor(image.pixel(static_cast<int>(x), image.height() - 1 - static_cast<int>(y))).lightness() > 160 ? 1 : 0;
            }
        }
        return ink;
    }
};

// Away reached by taps (Lights first, which puts the resting presets panel that lies over Away
// away, then the radio and its State tab): the panel lights the value
// the radio shows, and a tap on each choice is drawn on the radio, its mark filled when Checked
// and a bare ring when Unchecked, as the panel says.
TEST_F(SelectedRadioTest, TheRadiosDrawnMarkFollowsTheValueThePanelLightsAndWrites)
{
    const auto shown = [this] { return Shown<PVA::GUI::SelectedPanelView>() != nullptr; };
    ASSERT_TRUE(Reach({"h-lights"}, {}, [] { return true; }));
    // Tapped by position on the drawn control, then given frames to settle. The next Reach names
    // no controls for that reason and goes on from the selection this tap made.
    PanelsFixture::Tap(Centre(PVA::GUI::ControlFacade::Of(*Control("h-away"))->GetControlView()->Owner()));
    Frames(30);
    // Its State tab opens the property's only attribute at once.
    ASSERT_TRUE(Reach({}, {"State"}, shown));
    Frames(2);
    auto& view = *Shown<PVA::GUI::SelectedPanelView>();
    EXPECT_EQ(LitValues(view), std::vector<std::string>{"False"}) << "the panel lights what the radio shows";
    // The bare ring, with the selection's frame about it.
    const int ring = MarkInk();
    // The ring is the measure for the checks that follow. If nothing were drawn, 0 would make the
    // unchecked comparison pass without showing anything.
    ASSERT_GT(ring, 0) << "the bare ring is drawn";
    const auto selected = Control("h-away")->GetProperty(PropertyType::State)->GetAttribute(AttributeType::Selected);
    // Checked, unchecked and checked again, so that both directions of the change are drawn. The
    // last round repeats the first and needs no picture.
    const struct {
        const char* value;
        bool checked;
        const char* picture;
    } cases[] = {{"True", true, "selected-portrait"}, {"False", false, "selected-unchecked-portrait"}, {"True", true, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        PanelsFixture::Tap(Centre(view.Item(c.value)->Owner()));
        Frames(30); // past the mark's fade
        EXPECT_EQ(ValueText(selected), c.checked ? "True" : "False") << "written";
        EXPECT_EQ(LitValues(view), std::vector<std::string>{c.value}) << "lit";
        const int ink = MarkInk();
        // The limits are fractions of the bare ring. For a ring of 100 pixels a filled mark needs
        // more than 125 and an empty one at most 110; the gap between them keeps small differences
        // in drawing from deciding the result.
        if (c.checked) {
            EXPECT_GT(ink, ring * 5 / 4) << "the mark filled on the radio";
        } else {
            EXPECT_LE(ink, ring * 11 / 10) << "a bare ring again";
        }
        if (c.picture) {
            EXPECT_TRUE(Picture(c.picture));
        }
    }
}

// Each panel drawn over the editor in portrait and in landscape, reached as a user reaches it: a
// tap on the control, then its property's and attribute's tabs; the bar is titled with the
// attribute and lights its tab (a size's bar shows its options instead, none lit). To
// build/screenshots/panels/.
TEST_F(ChoicePanelTest, PicturesOfEveryPanelInBothOrientations)
{
    const struct {
        const char* name;
        std::vector<std::string> controls;
        PropertyType property;
        AttributeType type;
        DynamicValue value;
        std::vector<std::string> tabs;
        const char* title;
        // Null means that the last tapped tab is the lit one, and an empty text that none is, as
        // for the size panel.
        const char* lit = nullptr; // the lit tab, when not the last tapped
    } panels[] = {
        {"alignment", {"h-title"}, PropertyType::Text, AttributeType::Alignment, DynamicValue("MiddleLeft"), {"Label text", "Alignment"}, "Alignment"},
        {"wrapping", {"h-title"}, PropertyType::Text, AttributeType::Wrapping, DynamicValue("Wrap"), {"Label text", "Wrapping"}, "Wrapping"},
        {"size", {"h-title"}, PropertyType::Text, AttributeType::Size, DynamicValue(GSize(24, 24)), {"Label text", "Size"}, "Size", ""},
        {"time-span", {"h-lights"}, PropertyType::Repeat, AttributeType::RepeatTimeSpan, DynamicValue(std::int32_t{1500}), {"Repeat"}, "Repeat interval"},
        {"anchor", {"h-lights"}, PropertyType::General, AttributeType::Anchor, DynamicValue("Top"), {"General", "Anchor"}, "Anchor"},
        {"sign", {"h-lights"}, PropertyType::General, AttributeType::Sign, DynamicValue(std::int32_t{1}), {"General", "Sign"}, "Sign"},
        {"hidden", {"h-lights"}, PropertyType::General, AttributeType::Hidden, DynamicValue(false), {"General", "Hidden"}, "Hidden"},
        {"orientation", {"h-movie"}, PropertyType::Scroll, AttributeType::Orientation, DynamicValue("Horizontal"), {"Parent\nControl", "Scroll"}, "Orientation"},
        {"cloneable", {"h-movie"}, PropertyType::General, AttributeType::Cloneable, DynamicValue(true), {"General"}, "Cloneable"},
    };
    std::vector<std::pair<std::string, AttributePtr>> attributes;
    for (const auto& panel : panels) {
        // The scroll direction is the container's attribute, although the control the user taps is
        // h-movie. It is therefore put on h-scenes; the other attributes go on the tapped control
        // itself.
        const std::string uid = panel.property == PropertyType::Scroll ? "h-scenes" : panel.controls.back();
        // All attributes are made before the first panel opens, and in the order of the table, so
        // that a row's number finds its attribute. They also share controls: h-lights has three
        // under General, and so its tabs name the attribute as well.
        attributes.emplace_back(uid, Attribute(uid, panel.property, panel.type, panel.value));
    }
    // Any state other than the default one counts as an open panel. The names checked on the bar
    // tell which one it is.
    const auto shown = [this] {
        const auto* state = Panels().CurrentState();
        return state && dynamic_cast<const PVA::GUI::EditorAttributePanelDefaultState*>(state) == nullptr;
    };
    for (const bool landscape : {false, true}) {
        Turn(landscape);
        for (std::size_t row = 0; row < std::size(panels); ++row) {
            const auto& panel = panels[row];
            SCOPED_TRACE(std::string(panel.name) + (landscape ? " in landscape" : " in portrait"));
            // Open: in landscape a tap on Movie does not select it either.
            if (landscape && panel.controls.front() == "h-movie") {
                // For the orientation row this selects h-scenes and for the cloneable row h-movie,
                // the owner of the attribute in both cases. The bar's names are not checked on
                // this way in, as no tabs were tapped.
                Select({attributes[row].first});
                OpenByTheToolBar(attributes[row].second);
                ASSERT_TRUE(FramesUntil(shown)) << panel.name;
                Frames(2);
                EXPECT_TRUE(Picture(std::string(panel.name) + (landscape ? "-landscape" : "-portrait"))) << panel.name;
                continue;
            }
            ASSERT_TRUE(Reach(panel.controls, panel.tabs, shown)) << panel.name;
            Frames(2);
            // The title is the attribute and the second part the lit tab: the cloneable row
            // expects "Cloneable / General", the size row "Size / " with nothing after it.
            EXPECT_EQ(Names(), std::string(panel.title) + " / " + (panel.lit ? panel.lit : panel.tabs.back())) << panel.name << ": the bar names the open panel";
            EXPECT_TRUE(Picture(std::string(panel.name) + (landscape ? "-landscape" : "-portrait"))) << panel.name;
        }
    }
}

// In landscape the panels stand in a column at the screen's right edge, over the grid. A control
// under that column is moved out from under it while its panel is open, whole on the screen,
// and is back in its place once the panel is left.
TEST_F(ChoicePanelTest, InLandscapeTheEditedControlStandsClearOfTheOpenPanelAndGoesBackAfter)
{
    Turn(true);
    // The left and right edge of an object on the screen, smaller first, so that widths and
    // overlaps can be worked out without regard to the order of the corners.
    const auto span = [](const engine::SceneObject& object) {
        const auto corners = object.Transform().GetWorldCorners();
        return std::pair{std::min(corners[0].x, corners[2].x), std::max(corners[0].x, corners[2].x)};
    };
    const auto lock = PVA::GUI::ControlFacade::Of(*Control("h-lock"));
    ASSERT_TRUE(lock && lock->GetControlView());
    const auto& lockView = lock->GetControlView()->Owner();
    // Measured in landscape before anything is selected: the place the control has to return to at
    // the end.
    const auto before = span(lockView);
    const auto shown = [this] {
        const auto* state = Panels().CurrentState();
        return state && dynamic_cast<const PVA::GUI::EditorAttributePanelDefaultState*>(state) == nullptr;
    };
    // Lights first: the resting presets panel lies over Lock until a control is selected.
    ASSERT_TRUE(Reach({"h-lights", "h-lock"}, {"Inner size"}, shown));
    Frames(2);
    auto* content = container_->Resolve<PVA::GUI::EditorOverlayMenuView>().ContentRect();
    ASSERT_NE(content, nullptr);
    // Starts at the screen's right edge and moves left with each active panel. If none is active
    // it stays there, and the assertion after the loop stops the test.
    float panelLeft = 1920;
    for (const auto* panel : content->Children()) {
        if (panel->ActiveInHierarchy()) {
            panelLeft = std::min(panelLeft, span(*panel).first);
        }
    }
    ASSERT_LT(panelLeft, 1920.0F) << "a panel is open";
    // Makes sure that the case is a real one. If Lock did not reach under the column to begin
    // with, standing clear of the panel would prove nothing.
    ASSERT_GT(before.second, panelLeft) << "the fixture's Lock lies under the panel's column where it was laid out";
    const auto during = span(lockView);
    EXPECT_LE(during.second, panelLeft) << "the edited Lock is clear of the panel";
    EXPECT_GE(during.first, 0.0F) << "and whole on the screen";
    EXPECT_NEAR(during.second - during.first, before.second - before.first, 1.0F) << "moved, not shrunk";
    EXPECT_TRUE(Picture("inner-size-edited-clear-landscape"));
    // A tap on Music, left in sight, turns the editor to its properties and leaves the panel.
    const auto music = PVA::GUI::ControlFacade::Of(*Control("h-music"));
    ASSERT_TRUE(music && music->GetControlView());
    PanelsFixture::Tap(Centre(music->GetControlView()->Owner()));
    // Both conditions are needed: Music must be selected and the panel's state must have gone,
    // since Lock is put back when the panel is left and not when another control is selected.
    ASSERT_TRUE(FramesUntil([&] { return music->IsSelected && !shown(); })) << "the tap leaves the panel for Music";
    Frames(2);
    const auto after = span(lockView);
    EXPECT_NEAR(after.first, before.first, 1.0F) << "back in its place once the panel is left";
}
#endif

} // namespace
} // namespace AttributePanelsTest
