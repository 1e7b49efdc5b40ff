// A button's caption typed by hand in the overlay menu's one-line field, reached as the user
// reaches it: the button's Text attribute, then the tool bar's "Type" tab.
#include "panels/PanelsFixture.h"

#include "editor/states/EditorStateController.h"
#include "engine/scene/text/Text.h"
#include "engine/scene/input/KeyPress.h"
#include "panels/groups/EditorAttributePanelTextManualState.h"
#include "panels/overlay/EditorOverlayMenuView.h"
#include "panels/overlay/TextAttributeManualEditView.h"
#include "presentation/views/ControlView.h"
#include "shell/toolbar/ToolBarTabView.h"
#include "shell/toolbar/ToolBarView.h"
#include "toolkit/gui/input/UiInputField.h"

#include <gtest/gtest.h>

namespace TextManualPanelTest {
namespace {

using namespace PVA::Core::Models;
using PVA::Core::States::EditorStateType;
using Key = engine::KeyPress::Key;

// Starts each test with two captioned buttons, "Lights" and "Music", and drives them through the
// real editor states and tool bar. The two attributes are kept as members because the tests both
// open the editor on them and read the model's values back from them.
class TextManualPanelTest : public pva_test::PanelsFixture {
protected:
    void SetUp() override
    {
        PanelsFixture::SetUp();
        ASSERT_TRUE(ReadShippedMacrotypes());
        lights_ = Attribute("h-lights", PropertyType::Text, AttributeType::Text, DynamicValue("Lights"));
        music_ = Attribute("h-music", PropertyType::Text, AttributeType::Text, DynamicValue("Music"));
        // The button and its caption as the catalogue's own, so the tool bar offers its options.
        container_->Resolve<PVA::Network::ControlMacrotypeManager>().GetWidgetMacrotype(*Control("h-lights"));
        lights_->SetControlParamUID("p0400010");
    }
    // Tabs without a model are passed over, and null comes back when no tab bears the text, so a
    // caller must check before it uses the result.
    PVA::GUI::ToolBarTabView* TabWithText(const std::string& text)
    {
        for (auto* tab : container_->Resolve<PVA::GUI::ToolBarView>().Tabs()) {
            if (tab->Model() && tab->Model()->TabText == text) {
                return tab;
            }
        }
        return nullptr;
    }
    // Looks the view up anew on each call and dereferences it unchecked, so it is meant for use
    // once the overlay menu has its field.
    PVA::GUI::TextAttributeManualEditView& Field()
    {
        return *container_->Resolve<PVA::GUI::EditorOverlayMenuView>().GetTextAttributeManualEditView();
    }
    // The selected buttons, the first one's caption, and a tap on "Type".
    bool OpenTyping(const std::vector<std::string>& selected)
    {
        // `selected` must not be empty and should begin with "h-lights": the properties are opened
        // for its first control, but the attribute opened after that is the one in lights_,
        // whatever was selected.
        Select(selected);
        auto& editor = container_->Resolve<PVA::Core::Controllers::EditorStateController>();
        // The editor goes through the control's properties before the attribute, as a user would,
        // with a few frames after each change. std::any holds the exact type put into it, so the
        // control and the attribute must be passed as the pointer types they have here.
        editor.SetStateType(EditorStateType::ControlProperties, std::any(Control(selected.front())));
        Frames(3);
        editor.SetStateType(EditorStateType::ControlPropertyAttributeEdit, std::any(lights_));
        Frames(3);
        // The canvases are brought up to date before the tab is looked up, because the tap below
        // aims at the tab's centre and needs its final place.
        scene_.ForceUpdateCanvases();
        auto* type = TabWithText("Type");
        if (type == nullptr) {
            // ADD_FAILURE is used as ASSERT macros return nothing and so do not compile in a
            // function returning bool. The false lets the caller's own ASSERT_TRUE end the test.
            ADD_FAILURE() << "the tool bar offers typing the caption";
            return false;
        }
        Tap(Centre(type->Owner()));
        Frames(RippleFrames);
        return true;
    }
    // The field takes the focus a few frames after it shows, so the keyboard opens over a laid-out overlay.
    bool WaitForFocus()
    {
        // Stops as soon as the field is focused and gives up after three times the view's own
        // delay, so a field that never takes the focus yields false instead of an endless loop.
        for (int frame = 0; frame < 3 * PVA::GUI::TextAttributeManualEditView::FocusDelayFrames && !Field().Input().IsFocused(); ++frame) {
            Frame();
        }
        return Field().Input().IsFocused();
    }
    void Type(const std::string& text)
    {
        // Everything is selected first, so the text replaces the caption: over "Lights", "Kitchen"
        // gives "Kitchen" and not the two run together. Nothing is submitted here; the caller
        // sends Enter or Back itself.
        Field().Input().SelectAll();
        Field().Input().ProcessKey({Key::Text, text});
    }
    // Reads the caption from the scene's Text component, whereas ValueText is asked about the
    // attribute, so a test can tell a changed model from a redrawn button. A missing view, caption
    // or text gives "(no caption)", which shows up readably in a failed comparison.
    std::string Drawn(const std::string& uid) const
    {
        auto* view = PVA::GUI::ControlFacade::Of(*Control(uid))->GetControlView();
        auto* caption = view ? view->GetTargetObject(PropertyType::Text, AttributeType::Text) : nullptr;
        auto* text = caption ? caption->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : std::string("(no caption)");
    }

    AttributePtr lights_;
    AttributePtr music_;
};

TEST_F(TextManualPanelTest, ATypedCaptionSubmittedGoesToEverySelectedButtonAsOneUndoStep)
{
    ASSERT_TRUE(OpenTyping({"h-lights", "h-music"}));
    // Checks which panel state is current, since an open field alone would not prove that the
    // "Type" tab led to the state made for typing.
    EXPECT_NE(dynamic_cast<PVA::GUI::EditorAttributePanelTextManualState*>(Panels().CurrentState()), nullptr) << "typing's own state";
    ASSERT_TRUE(Field().IsShown()) << "the overlay's field opens";
    EXPECT_EQ(Field().Input().GetText(), "Lights") << "holding the caption";
    ASSERT_TRUE(WaitForFocus()) << "the field takes the focus, the keyboard opens";
    EXPECT_EQ(LitTabs(), "Type") << "typing's tab is lit while its field is open";
#ifdef PVA_WITH_QT
    EXPECT_TRUE(Picture("text-manual-open"));
#endif
    Type("Kitchen");
    Field().Input().ProcessKey({Key::Enter, {}});
    Frames(2);
    EXPECT_EQ(ValueText(lights_), "Kitchen");
    EXPECT_EQ(ValueText(music_), "Kitchen") << "every selected button";
    EXPECT_EQ(Drawn("h-lights"), "Kitchen") << "the button shows it";
#ifdef PVA_WITH_QT
    EXPECT_TRUE(Picture("text-manual-submitted"));
#endif
    // Undo is called once only. Had each button been given a step of its own, one of the two would
    // still read "Kitchen" below.
    Undo().Undo();
    Frames(1);
    EXPECT_EQ(ValueText(lights_), "Lights");
    EXPECT_EQ(ValueText(music_), "Music") << "one undo step";
    EXPECT_EQ(Drawn("h-lights"), "Lights");
}

// Submitting the caption as it stands leaves the undo history as it was; a changed one is a step.
TEST_F(TextManualPanelTest, AnUnchangedSubmitAddsNoUndoStep)
{
    ASSERT_TRUE(OpenTyping({"h-lights"}));
    ASSERT_TRUE(WaitForFocus());
    // The state before typing is remembered rather than assumed empty, because the setup may have
    // left something to undo.
    const bool couldUndo = Undo().CanUndo();
    // CanUndo alone could miss an extra step, as it stays true when the history already held one.
    // Counting the stack's updates catches that case too.
    int steps = 0;
    const auto counted = Undo().OnStackUpdated().Subscribe([&steps] { ++steps; });
    Type("Lights");
    Field().Input().ProcessKey({Key::Enter, {}});
    Frames(2);
    EXPECT_EQ(ValueText(lights_), "Lights");
    EXPECT_EQ(Undo().CanUndo(), couldUndo);
    EXPECT_EQ(steps, 0) << "no empty step";
}

// A cancelled edit and one left unfinished when the user goes elsewhere write nothing.
TEST_F(TextManualPanelTest, ACancelledOrAbandonedEditLeavesTheCaption)
{
    ASSERT_TRUE(OpenTyping({"h-lights"}));
    ASSERT_TRUE(WaitForFocus());
    const bool couldUndo = Undo().CanUndo();
    Type("Nope");
    Field().Input().ProcessKey({Key::Back, {}});
    Frames(1);
    EXPECT_EQ(ValueText(lights_), "Lights") << "the back key cancels";
    EXPECT_EQ(Undo().CanUndo(), couldUndo);
    EXPECT_TRUE(Field().IsShown()) << "the field stays for another try";

    // The second edit is started straight on the field, so that it is under way, with its text
    // typed but not submitted, when the editor moves on.
    Field().Input().ActivateInputField();
    Type("Gone");
    // The attribute is left by a change of editor state, with neither Enter nor Back, so the
    // checks below show that closing the field does not count as a submit.
    container_->Resolve<PVA::Core::Controllers::EditorStateController>().SetStateType(EditorStateType::ControlProperties,
                                                                                      std::any(Control("h-lights")));
    Frames(2);
    EXPECT_FALSE(Field().IsShown()) << "leaving the attribute closes the field";
    EXPECT_FALSE(Field().Input().IsFocused());
    EXPECT_EQ(ValueText(lights_), "Lights") << "the unfinished text is not written";
    EXPECT_EQ(Undo().CanUndo(), couldUndo);
}

} // namespace
} // namespace TextManualPanelTest
