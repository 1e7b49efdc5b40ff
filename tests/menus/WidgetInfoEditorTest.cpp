// The widget's description editor in the composed app: what opening shows, one undoable edit per
// change, the clipboard strip under the field, the sheet's growth with the lines, its closers, and
// a picture in both orientations (build/screenshots/menus/).
#include "app/installers/ComposedAppTest.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "menus/dropdowns/WidgetInfoEditorMenuView.h"
#include "model/contracts/ICommand.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/widgets/WidgetTestKit.h"
#include "panels/ClipboardHistory.h"
#include "panels/clipboard/ClipboardTextPickerView.h"
#include "support/PhonePicture.h"
#include "presentation/grid/ScreenHelper.h"
#include "shell/actionbar/ActionBarView.h"
#include "shell/actionbar/ActionBarComponentView.h"
#include "shell/states/DropdownMenuStateController.h"
#include "toolkit/theme/WidgetInfoEditorMenuUiSettings.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"


#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace WidgetInfoEditorTest {
namespace {

using PVA::GUI::DropdownMenuStateType;

// Runs the sheet inside the composed app on one widget described as "Lights". Every edit command
// published is recorded in published_, and the tests call Do and Undo on them to see what each one
// carries.
class WidgetInfoEditorTest : public pva_test::ComposedAppTest {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        engine::Scheduler::SetCurrent(&scheduler_); // as the app host does, for the next-frame rebuilds
        // Made before Compose, so it is in place when the views are built.
        picture_ = std::make_unique<pva_test::PhonePicture>(scene_);
        Compose();
        // Subscribed after Compose, so anything the app publishes while it is being built stays
        // out of published_.
        commands_ = PVA::Core::Signals::ExecuteCommandEvent::SubscribeToken([this](const auto& data) { published_.push_back(data.Command); });
        widget_ = WidgetTest::NewWidget("w1");
        widget_->SetDescription("Lights");
        widget_->BeginEdit(); // as the editor does with the widget it edits
    }
    // The subscription goes first, so closing the app adds nothing to published_. The base class
    // takes the app down while the scheduler is still current, and only then is the scheduler
    // cleared.
    void TearDown() override
    {
        commands_.Dispose();
        ComposedAppTest::TearDown();
        engine::Scheduler::SetCurrent(nullptr);
        picture_.reset();
    }
    // Longer than the slides and the sheet's 0.2 s height tween.
    void Settle()
    {
        for (int i = 0; i < 20; ++i) {
            Frame();
        }
    }
    PVA::GUI::DropdownMenuStateController& Dropdowns() { return container_->Resolve<PVA::GUI::DropdownMenuStateController>(); }
    // Looked up by object name on each call, so no pointer is kept across frames. It needs the app
    // to be composed already.
    PVA::GUI::WidgetInfoEditorMenuView& View() { return *scene_.FindObject("WidgetInfoEditorMenu")->GetComponent<PVA::GUI::WidgetInfoEditorMenuView>(); }
    // The layout height of the sheet itself, not of the full-screen object around it.
    float Height() { return scene_.FindObject("WidgetInfoEditorMenu")->Find("Menu")->Transform().SizeDelta().y; }
    PVA::GUI::ClipboardTextPickerView& Picker()
    {
        return *scene_.FindObject("WidgetInfoEditorMenu")->Find("Menu/Content/ClipboardTexts/ClipboardTextPicker")->GetComponent<PVA::GUI::ClipboardTextPickerView>();
    }
    // The texts on the strip from first to last. They come out in the reverse of the order in
    // which the history was received.
    std::vector<std::string> Tiles()
    {
        std::vector<std::string> shown;
        for (const auto* item : Picker().Strip().Items()) {
            shown.push_back(item->Model());
        }
        return shown;
    }
    // Opens the sheet for widget_ and waits for the animation to end, so tests read final sizes. A
    // failed ASSERT leaves this helper only.
    void Open()
    {
        Dropdowns().SetState(DropdownMenuStateType::WidgetInfoEditor, std::shared_ptr<PVA::Core::Models::IWidget>(widget_));
        Settle();
        ASSERT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::WidgetInfoEditor);
    }

    std::shared_ptr<PVA::Core::Models::WidgetModel> widget_;
    std::vector<std::shared_ptr<PVA::Core::Models::ICommand>> published_;
    engine::Subscription commands_;
    std::unique_ptr<pva_test::PhonePicture> picture_;
};

TEST_F(WidgetInfoEditorTest, EachChangeIsOneEditAndUndoingThemRestoresTheEarlierTextsInReverse)
{
    Open();
    auto& field = *View().Info();
    EXPECT_EQ(field.GetText(), "Lights");
    EXPECT_TRUE(published_.empty()) << "filling the field edits nothing";
    // Each command is run before the next text is typed, so the edits build on one another:
    // "Lights" to "Lights!", then to "Lights!!", then to "Lights!!!".
    for (const char* text : {"Lights!", "Lights!!", "Lights!!!"}) {
        field.SetTextWithNotify(text);
        ASSERT_FALSE(published_.empty());
        published_.back()->Do();
    }
    ASSERT_EQ(published_.size(), 3u);
    EXPECT_EQ(widget_->Description(), "Lights!!!");
    EXPECT_TRUE(widget_->IsDirty());
    std::vector<std::string> undone;
    // Goes from the newest command to the oldest, as an undo stack does. Undoing the third edit
    // gives "Lights!!", and undoing the first brings back the text the sheet was opened with.
    for (auto it = published_.rbegin(); it != published_.rend(); ++it) {
        (*it)->Undo();
        undone.push_back(widget_->Description());
    }
    EXPECT_EQ(undone, (std::vector<std::string>{"Lights!!", "Lights!", "Lights"}));
}

TEST_F(WidgetInfoEditorTest, AClipboardTextGoesOnTheEndAsOneUndoableEdit)
{
    // Three texts give two tiles. The repeated " on" keeps its first place, which leaves " on",
    // "Kitchen", and the strip shows these in reverse.
    pva_test::ReceiveClipboardHistory(PVA::Core::Models::AttributeType::Text, {" on", "Kitchen", " on"});
    Open();
    EXPECT_TRUE(published_.empty()) << "opening the strip edits nothing";
    ASSERT_EQ(Tiles(), (std::vector<std::string>{"Kitchen", " on"}));
    EXPECT_FALSE(Picker().Strip().EmptyPlug().ActiveSelf());

    // Tile 1 is " on". The space in the result comes from the clipboard text itself.
    Picker().Strip().Items()[1]->_button->OnClick.Invoke();
    ASSERT_EQ(published_.size(), 1u);
    EXPECT_EQ(View().Info()->GetText(), "Lights on") << "appended with no separator";
    // The field has changed with the tap; the widget's description is checked once the command has
    // run.
    published_.back()->Do();
    EXPECT_EQ(widget_->Description(), "Lights on");
    EXPECT_TRUE(widget_->IsDirty());
    published_.back()->Undo();
    EXPECT_EQ(widget_->Description(), "Lights") << "the edit held the text before the pick";

    // Do after Undo applies the same edit again. The second pick then starts from "Lights on", so
    // its own undo returns there and not to "Lights".
    published_.back()->Do();
    Picker().Strip().Items()[1]->_button->OnClick.Invoke();
    ASSERT_EQ(published_.size(), 2u) << "the same tile again is a second edit";
    published_.back()->Do();
    EXPECT_EQ(widget_->Description(), "Lights on on");
    published_.back()->Undo();
    EXPECT_EQ(widget_->Description(), "Lights on");
}

// Follows the strip through open, close and open again. It must listen only while the sheet is
// open, yet show the latest history the next time.
TEST_F(WidgetInfoEditorTest, TheStripFollowsTheHistoryWhileOpenAndLetsItGoWithTheSheet)
{
    pva_test::ReceiveClipboardHistory(PVA::Core::Models::AttributeType::Text, {"Kitchen"});
    Open();
    ASSERT_TRUE(Picker().Strip().IsFollowingClipboard());
    // The new history replaces the old one: "Kitchen" is gone from the tiles afterwards.
    pva_test::ReceiveClipboardHistory(PVA::Core::Models::AttributeType::Text, {"Hall", "Porch"});
    EXPECT_TRUE(Tiles().empty()) << "cleared at once, rebuilt on a later frame";
    // Stops at the first frame that has tiles and gives up after five, so the test does not depend
    // on the exact frame of the rebuild.
    for (int i = 0; i < 5 && Tiles().empty(); ++i) {
        Frame();
    }
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"Porch", "Hall"}));

    Dropdowns().SetState(DropdownMenuStateType::Default);
    Settle();
    EXPECT_FALSE(Picker().Strip().IsFollowingClipboard());
    EXPECT_FALSE(Picker().Owner().ActiveSelf());
    EXPECT_TRUE(Tiles().empty());
    // Arrives while the sheet is closed. No tile is built for it now, but the next opening shows
    // it, and it alone.
    pva_test::ReceiveClipboardHistory(PVA::Core::Models::AttributeType::Text, {"Attic"});
    Settle();
    EXPECT_TRUE(Tiles().empty()) << "a closed sheet builds no tiles";
    EXPECT_TRUE(published_.empty());

    Open();
    EXPECT_TRUE(Picker().Strip().IsFollowingClipboard()) << "each opening follows the history again";
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"Attic"}));
}

TEST_F(WidgetInfoEditorTest, AnEmptyHistoryShowsThePlaceholderAndTheFieldWorksAsUsual)
{
    Settle(); // the app's start, so the picture shows the sheet over the started app
    Open();
    // The strip stays active without texts, and the placeholder takes the place of the tiles.
    EXPECT_TRUE(Picker().Owner().ActiveSelf());
    EXPECT_TRUE(Tiles().empty());
    EXPECT_TRUE(Picker().Strip().EmptyPlug().ActiveSelf());
#ifdef PVA_WITH_QT
    EXPECT_TRUE(picture_->Save("menus", "widget-info-editor-no-clipboard-texts"));
#endif
    // Typing does not depend on the clipboard: it still gives exactly one edit.
    View().Info()->SetTextWithNotify("Lights!");
    ASSERT_EQ(published_.size(), 1u);
    published_.back()->Do();
    EXPECT_EQ(widget_->Description(), "Lights!");
}

TEST_F(WidgetInfoEditorTest, TheSheetGrowsFromTheSecondLineAndNeverPastTheRoomBetweenTheBars)
{
    Open();
    auto& field = *View().Info();
    const float least = Height();
    // The settings give the extra height for two lines, so half of it is one line's share. The
    // extra is 0 for a single line and the full count times this share from two lines on: 2 shares
    // for two lines, 3 for three.
    const float line = PVA::GUI::WidgetInfoEditorMenuUiSettings::Instance()->GetAdditionalPanelHeightPerInputTextLines(2) / 2;
    ASSERT_GT(line, 0.0f);
    field.SetTextWithNotify("one line");
    Settle();
    EXPECT_FLOAT_EQ(Height(), least);
    field.SetTextWithNotify("one\ntwo");
    // After a single frame the height has to lie strictly between start and end. A jump to the
    // final height would fail here.
    Frame();
    EXPECT_GT(Height(), least) << "the sheet grows in steps";
    EXPECT_LT(Height(), least + 2 * line);
    Settle();
    EXPECT_NEAR(Height(), least + 2 * line, 0.01f) << "the second line adds two lines' worth";
    field.SetTextWithNotify("one\ntwo\nthree");
    Settle();
    EXPECT_NEAR(Height(), least + 3 * line, 0.01f);
    // 200 line breaks make 201 lines, far more than the screen can hold, so the limit decides the
    // height and not the text.
    field.SetTextWithNotify(std::string(200, '\n'));
    Settle();
    // The sheet hangs from its top margin, lower than the action bar: the tallest sheet ends on
    // the tool bar's top edge, its clipboard strip above it.
    const auto& bars = container_->Resolve<PVA::GUI::ScreenHelper>().Settings();
    const float top = static_cast<float>(PVA::GUI::WidgetInfoEditorMenuUiSettings::Instance()->GetPanelMargin().top);
    // The expected height below counts from the sheet's margin, which is the right bound only
    // while that margin lies below the action bar.
    ASSERT_GT(top, bars.actionBarHeight);
    // 1920 is the height of the portrait screen; what lies above the sheet and the tool bar below
    // it are taken off.
    EXPECT_NEAR(Height(), 1920.0f - top - bars.toolBarHeight, 0.01f);
    // Corner 0 is the lower-left and corner 2 the upper-right, with y growing upwards, so corner 0
    // gives the foot of a panel.
    const auto sheet = scene_.FindObject("WidgetInfoEditorMenu")->Find("Menu")->Transform().GetWorldCorners();
    const auto strip = Picker().Owner().Transform().GetWorldCorners();
    EXPECT_NEAR(sheet[0].y, bars.toolBarHeight, 0.5f) << "on the tool bar, not into it";
    EXPECT_GE(strip[0].y, bars.toolBarHeight - 0.5f) << "the strip's foot above the tool bar";
}

// The action bar names the widget while the sheet carries the title and the accept: neither is
// drawn twice. The dimming covers the screen from the action bar to the bottom edge in both
// orientations.
TEST_F(WidgetInfoEditorTest, TheSheetAloneCarriesItsTitleAndAcceptOverAWhollyDimmedScreen)
{
    // The screen is resized while the sheet is closed, and each round closes it again, so both
    // orientations open it afresh.
    for (const bool landscape : {false, true}) {
        const engine::Vector2 screen = landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920};
        scene_.SetScreenSize(screen);
        Settle();
        Open();
        const std::string sheetTitle = PVA::GUI::WidgetInfoEditorMenuUiSettings::Instance()->GetPanelTitleText();
        int accepts = 0;
        for (auto* component : container_->Resolve<PVA::GUI::ActionBarView>().Views()) {
            // Components of other states may exist but be inactive. Only what is drawn counts
            // towards a doubled title or check mark.
            if (!component->Owner().ActiveInHierarchy()) {
                continue;
            }
            accepts += component->Type == PVA::GUI::ActionBarComponentType::AcceptMenuIcon ? 1 : 0;
            // The bar may show a title of its own, the widget's name, as long as it is not the
            // sheet's. The label can be absent, so it is tested before its text is read.
            if (component->Type == PVA::GUI::ActionBarComponentType::Title && component->Label.Get()) {
                EXPECT_NE(component->Label.Get()->GetText(), sheetTitle) << "the title once, on the sheet";
            }
        }
        EXPECT_EQ(accepts, 0) << "the check mark once, on the sheet";
        EXPECT_TRUE(View().Accept()->Owner().ActiveInHierarchy());
        // The dimming stops below the action bar, so its upper edge is the screen's height less
        // the bar's.
        const auto blocker = scene_.FindObject("WidgetInfoEditorMenu")->Find("ScreenBlocker")->Transform().GetWorldCorners();
        EXPECT_NEAR(blocker[0].x, 0, 0.5f);
        EXPECT_NEAR(blocker[0].y, 0, 0.5f) << "dimmed to the bottom edge";
        EXPECT_NEAR(blocker[2].x, screen.x, 0.5f);
        EXPECT_NEAR(blocker[2].y, screen.y - container_->Resolve<PVA::GUI::ScreenHelper>().Settings().actionBarHeight, 0.5f) << "up to the action bar";
        Dropdowns().SetState(DropdownMenuStateType::Default);
        Settle();
    }
}

TEST_F(WidgetInfoEditorTest, AcceptTheBlockerAndTheBackKeyCloseWithoutAnEdit)
{
    // Three ways out: the check mark, a tap on the dimmed area, and the device's back key, which
    // reaches the app as a global event. The sheet's objects are looked up when a closer runs, not
    // when this list is made.
    const std::function<void()> closers[] = {
        [this] { View().Accept()->OnClick.Invoke(); },
        [this] { scene_.FindObject("WidgetInfoEditorMenu")->Find("ScreenBlocker")->GetComponent<PVA::GUI::Button>()->OnClick.Invoke(); },
        [] { PVA::Core::Signals::DeviceBackButtonClickEvent::Invoke(); },
    };
    // Each closer gets a freshly opened sheet, since the one before has closed it.
    for (const auto& close : closers) {
        Open();
        close();
        Settle();
        EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::Default);
    }
    // Read after all three rounds, so accepting an unchanged text must not publish an edit either.
    EXPECT_TRUE(published_.empty());
}

#ifdef PVA_WITH_QT
TEST_F(WidgetInfoEditorTest, PicturesInBothOrientations)
{
    pva_test::ReceiveClipboardHistory(PVA::Core::Models::AttributeType::Text, {"Kitchen lights", "Movie night"});
    // Gives the lower-left and upper-right corners of a part of the sheet, named by its path below
    // the sheet's object.
    const auto bounds = [this](const char* path) {
        const auto corners = scene_.FindObject("WidgetInfoEditorMenu")->Find(path)->Transform().GetWorldCorners();
        return std::pair{corners[0], corners[2]};
    };
    for (const bool landscape : {false, true}) {
        // The app ran the first picture's edit, so each picture starts from the same text.
        widget_->SetDescription("Lights of the living room.\nDimmed at night, off at midnight.");
        scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920});
        Settle();
        Open();
        // The third line makes the sheet grow, so the positions below are checked on a taller
        // sheet than the one that opened.
        View().Info()->SetTextWithNotify(View().Info()->GetText() + "\nThird line.");
        Settle();
        EXPECT_TRUE(picture_->Save("menus", std::string("widget-info-editor") + (landscape ? "-landscape" : "-portrait")));
        EXPECT_EQ(Tiles(), (std::vector<std::string>{"Movie night", "Kitchen lights"}));
        // Under the field, inside the sheet, across the sheet's content: world y grows upwards.
        const auto [sheetLow, sheetHigh] = bounds("Menu");
        const auto [fieldLow, fieldHigh] = bounds("Menu/Content/InfoInput");
        const auto [stripLow, stripHigh] = bounds("Menu/Content/ClipboardTexts/ClipboardTextPicker");
        EXPECT_LE(stripHigh.y, fieldLow.y);
        EXPECT_GE(stripLow.y, sheetLow.y);
        EXPECT_GE(stripLow.y, 0.0f);
        // Equal left and right edges mean the strip is exactly as wide as the field.
        EXPECT_FLOAT_EQ(stripLow.x, fieldLow.x);
        EXPECT_FLOAT_EQ(stripHigh.x, fieldHigh.x);
        EXPECT_GT(stripHigh.y - stripLow.y, 0.0f);
        EXPECT_FLOAT_EQ(scene_.FindObject("WidgetInfoEditorMenu")->Find("Menu")->Transform().SizeDelta().x, landscape ? 1920.0f : 1080.0f);
        // Closed before the next round changes the screen size.
        Dropdowns().SetState(DropdownMenuStateType::Default);
        Settle();
    }
}
#endif

} // namespace
} // namespace WidgetInfoEditorTest
