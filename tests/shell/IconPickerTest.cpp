// The icon picker over 500 icons: the window about the marked icon with its views placed and
// marked, paging a row at a time while the views that stay keep their place, the search filter,
// picks in each mode (the widget's image and colour as undoable commands, the caller's model
// otherwise), a reset undone in two steps, and the tab machine driven by the tool bar's commands.
#include "editor/commands/SetAttributeValueCommand.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "model/ModelTestKit.h"
#include "model/contracts/ICommand.h"
#include "model/events/ExecuteCommandEvent.h"
#include "network/events/NetworkEvents.h"
#include "shell/IDialogMenuStateController.h"
#include "shell/iconpicker/AppIconPickerMenuIconView.h"
#include "shell/states/IconPickerStateController.h"
#include "support/IconPickerStack.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace IconPickerTest {
namespace {

using PVA::GUI::AppIconPickerStateType;
using PVA::GUI::InteractableComponentStateType;
using Tab = PVA::GUI::ToolBarAppIconPickerTabActionType;

// Runs the picker's menu controller against a library of 500 icons, with the outside services
// replaced by lambdas that count calls or keep the callbacks they are given. A test then plays the
// user by calling a kept callback, and reads the result from the two attributes, the counters and
// the list of commands done.
class IconPickerTest : public ::testing::Test {
protected:
    IconPickerTest()
    {
        auto sources = stack_.Sources();
        sources.SearchText = [this] { return search_; };
        // Color gets the colour attribute; any other type falls through to the image attribute.
        sources.WidgetIconAttribute = [this](PVA::Core::Models::AttributeType type) {
            return type == PVA::Core::Models::AttributeType::Color ? colour_.attribute : image_.attribute;
        };
        sources.SetWidgetDirty = [this] { ++dirty_; };
        sources.ShowClipboardImages = [this](std::function<void(const std::string&)> picked) { clipboardPick_ = std::move(picked); };
        sources.HideClipboardImages = [this] { ++clipboardHidden_; };
        sources.PickGalleryImage = [this](std::function<void(const std::string&)> picked) { galleryPick_ = std::move(picked); };
        // Only the path and the callback are kept, so a test decides when the picture counts as
        // assigned and can look at the state before that.
        sources.AssignGalleryImage = [this](const std::string& path, std::function<void()> assigned) {
            assignedPaths_.push_back(path);
            assigned_ = std::move(assigned);
        };
        menu_ = stack_.Menu(std::move(sources));
        // The menu changes the widget by raising commands, and this listener is what runs them
        // here. Without it a pick would leave the attributes as they were; keeping each command in
        // order lets a test undo it later.
        commands_ = PVA::Core::Signals::ExecuteCommandEvent::SubscribeToken([this](const auto& data) {
            data.Command->Do();
            done_.push_back(data.Command);
        });
    }
    // Finds the view that now shows the library icon of this index. Null means that the icon is
    // outside the window, so a test may dereference the result only for an icon it knows to be
    // inside.
    PVA::GUI::AppIconPickerMenuIconView* ViewOf(int index) const
    {
        for (auto* view : stack_.view.MenuItems) {
            if (view->Model() && view->Model()->Index == index) {
                return view;
            }
        }
        return nullptr;
    }
    std::string Image() const { return image_.attribute->GetValue<std::string>(); }

    engine::SceneHarness harness_;
    // The stack is built from the harness's scene, and the menu from the stack, so these three
    // members must stay in this order; they are destroyed in reverse.
    pva_test::IconPickerStack stack_{harness_.GetScene(), harness_.RootCanvas(), pva_test::IconLibrary(pva_test::UniqueTempPath("icons"), 500)};
    std::unique_ptr<PVA::GUI::AppIconPickerMenuController> menu_;
    // Left empty, it applies no filter and the whole library is listed.
    std::optional<std::string> search_;
    std::function<void(const std::string&)> clipboardPick_;
    int clipboardHidden_ = 0;
    std::function<void(const std::string&)> galleryPick_;
    std::vector<std::string> assignedPaths_;
    std::function<void()> assigned_;
    ModelTest::ControlWithAttribute image_ = ModelTest::ControlWithAttribute::Make<ModelTest::ImageSourceAttribute>(ModelTest::PropertyType::Icon);
    ModelTest::ControlWithAttribute colour_ = ModelTest::ControlWithAttribute::Make<ModelTest::ColorAttribute>(ModelTest::PropertyType::Icon);
    int dirty_ = 0;
    std::vector<std::shared_ptr<PVA::Core::Models::ICommand>> done_;
    // Declared last, so it goes first on destruction and the handler can no longer reach the
    // members above.
    engine::Subscription commands_;
};

TEST_F(IconPickerTest, TheWindowOpensAboutTheMarkedIconWithItsViewsPlacedAndMarked)
{
    auto model = std::make_shared<PVA::GUI::ContextMenuIconPickerModel>();
    model->SelectedIconName = "icon_100.svg";
    menu_->UpdateMenu(model, Tab::Icons);
    ASSERT_EQ(menu_->Models().size(), 65u);
    // The window takes 32 icons on either side of the marked one: 100 - 32 = 68 and 100 + 32 =
    // 132, which makes 65.
    EXPECT_EQ(menu_->Models().front().Index, 68);
    EXPECT_EQ(menu_->Models().back().Index, 132);
    EXPECT_EQ(stack_.view.MenuItems.size(), 65u);
    // Four columns share a width of 400 with three gaps of 8: (400 - 24) / 4 = 94, so rows lie 102
    // apart.
    const float size = (400 - 8 * 3) / 4.0f;
    EXPECT_FLOAT_EQ(menu_->ItemSize(), size);
    auto* marked = ViewOf(100);
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->Model()->State(), InteractableComponentStateType::Selected);
    // Icon 100 is the first in row 25 (100 / 4), so x is 0 and y is -25 x 102 = -2550. Places
    // count from the top of the library, not of the window.
    EXPECT_EQ(marked->Owner().Transform().AnchoredPosition(), (engine::Vector2{0, -25 * (size + 8)}));
    // 500 icons in fours make 125 rows, so the content is 12750 high although only 65 views exist.
    EXPECT_FLOAT_EQ(stack_.view.ContentRect.Get()->Transform().SizeDelta().y, 125 * (size + 8)) << "the whole library's rows";
    EXPECT_EQ(ViewOf(101)->Model()->State(), InteractableComponentStateType::Enabled);
}

TEST_F(IconPickerTest, ScrollingMovesTheWindowARowAtATimeAndTheViewsThatStayKeepTheirPlace)
{
    menu_->UpdateMenu(std::make_shared<PVA::GUI::ContextMenuIconPickerModel>(), Tab::Icons);
    ASSERT_EQ(menu_->Window()->Skip(), 0);
    // The pointer is kept to show later that icon 40 still has the very same view, not another one
    // with its data.
    auto* kept = ViewOf(40);
    // Scrolled down until the window's last row is about to show.
    const float step = menu_->ItemSize() + 8;
    // Scrolling down is negative. Icons 0 to 64 end in row 16, whose top is at 16 x 102 = 1632;
    // with 600 visible, an offset of 1033 puts the lower edge at 1633, one past it.
    menu_->OnContentScrolled(-(16 * step - 600 + 1));
    // Moving one row of four on makes the window 4 to 68, so icon 0 drops out, 68 comes in and the
    // count stays 65.
    EXPECT_EQ(menu_->Window()->Skip(), 4);
    EXPECT_EQ(ViewOf(0), nullptr) << "the first row left the window";
    EXPECT_NE(ViewOf(68), nullptr);
    EXPECT_EQ(ViewOf(40), kept);
    EXPECT_EQ(stack_.view.MenuItems.size(), 65u);
    menu_->OnContentScrolled(0);
    EXPECT_EQ(menu_->Window()->Skip(), 0) << "back towards the top";
}

TEST_F(IconPickerTest, TheSearchTextFiltersTheLibrary)
{
    struct Case {
        const char* text;
        std::size_t shown;
        float rows;
    };
    // The first text matches icon_000 to icon_009 and the second icon_490 to icon_499, whatever
    // the case. Ten icons in fours need two full rows and a part row, hence 3; no match gives a
    // content height of zero.
    for (const auto& c : std::vector<Case>{{"icon_00", 10, 3}, {"ICON_49", 10, 3}, {"nothing", 0, 0}}) {
        search_ = c.text;
        menu_->UpdateMenu(Tab::Icons);
        EXPECT_EQ(stack_.view.MenuItems.size(), c.shown) << c.text;
        EXPECT_FLOAT_EQ(stack_.view.ContentRect.Get()->Transform().SizeDelta().y, c.rows * menu_->RowStep()) << c.text;
    }
}

TEST_F(IconPickerTest, AWidgetIconPickSetsImageAndColourAndAResetUndoesInTwoSteps)
{
    // A colour other than the white of a reset, so that keeping it and resetting it can be told
    // apart.
    colour_.attribute->SetValue(ModelTest::Holder(engine::Color{1, 0, 0, 1}), false);
    menu_->UpdateMenu(Tab::Icons);
    menu_->OnMenuIconClick(*ViewOf(7));
    EXPECT_EQ(Image(), "icon_007.svg");
    EXPECT_EQ(colour_.attribute->GetValue<engine::Color>(), (engine::Color{1, 0, 0, 1})) << "the palette's colour, the widget's own";
    EXPECT_EQ(ViewOf(7)->Model()->State(), InteractableComponentStateType::Selected);
    EXPECT_GE(dirty_, 1);

    // Forgets the pick's own commands, so that the count below is the reset's alone.
    done_.clear();
    menu_->ResetWidgetIcon();
    EXPECT_EQ(Image(), "");
    EXPECT_EQ(colour_.attribute->GetValue<engine::Color>(), (engine::Color{1, 1, 1, 1}));
    ASSERT_EQ(done_.size(), 2u) << "two undo steps";
    // Undone in reverse order: the colour was reset last and comes back first, while the image
    // stays empty until its own command is undone.
    done_[1]->Undo();
    EXPECT_EQ(colour_.attribute->GetValue<engine::Color>(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(Image(), "");
    done_[0]->Undo();
    EXPECT_EQ(Image(), "icon_007.svg");
}

TEST_F(IconPickerTest, AClipboardImageIsTheWidgetsIconInOneUndoStepAndTheStripIsPutAwayAfter)
{
    image_.attribute->SetValue(ModelTest::Holder(std::string("icon_001.svg")), false);
    menu_->UpdateMenu(Tab::Clipboard);
    ASSERT_TRUE(clipboardPick_) << "the clipboard tab shows the desktop's images";
    EXPECT_TRUE(stack_.view.ClipboardPanel.Get()->ActiveSelf());
    // The strip may already have been hidden before this point, so the test looks for growth in
    // the count, not for a fixed number.
    const int hiddenBefore = clipboardHidden_;
    const std::string hash(32, 'a');
    clipboardPick_(hash);
    // The picked string is stored as the icon name just as it came, with no file extension added.
    EXPECT_EQ(Image(), hash);
    ASSERT_EQ(done_.size(), 1u) << "one undoable command";
    EXPECT_GE(dirty_, 1);
    done_[0]->Undo();
    EXPECT_EQ(Image(), "icon_001.svg");

    menu_->UpdateMenu(Tab::Icons);
    EXPECT_GT(clipboardHidden_, hiddenBefore) << "another tab puts the strip away";
    EXPECT_FALSE(stack_.view.ClipboardPanel.Get()->ActiveSelf());
}

TEST_F(IconPickerTest, TheGalleryTabLoadsThePickedFileAndTheBarRedrawsOnceItIsAssigned)
{
    menu_->UpdateMenu(Tab::Browse);
    ASSERT_TRUE(galleryPick_) << "the browse tab opens the gallery";
    // An empty path is how a cancelled pick arrives.
    galleryPick_("");
    EXPECT_TRUE(assignedPaths_.empty()) << "a cancelled pick loads nothing";
    const int dirtyBefore = dirty_;
    galleryPick_("/pictures/cat.png");
    EXPECT_EQ(assignedPaths_, std::vector<std::string>{"/pictures/cat.png"});
    EXPECT_EQ(dirty_, dirtyBefore) << "nothing is marked before the picture is assigned";
    // Calling an empty std::function throws, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(assigned_);
    assigned_();
    EXPECT_EQ(dirty_, dirtyBefore + 1);
}

TEST_F(IconPickerTest, ACallersPickGoesToItsModelAndLeavesTheWidgetAlone)
{
    auto model = std::make_shared<PVA::GUI::ControlAttributeIconPickerModel>();
    std::string chosen;
    model->IconSelectedCallback = [&chosen](PVA::GUI::ControlAttributeIconPickerModel& picked) { chosen = picked.SelectedIconName; };
    menu_->UpdateMenu(model, Tab::Icons);
    menu_->OnMenuIconClick(*ViewOf(3));
    EXPECT_EQ(chosen, "icon_003.svg");
    // In this mode no command is raised at all, so the choice leaves nothing to undo on the
    // widget.
    EXPECT_TRUE(done_.empty());
    // The title drops the extension, turns underscores into spaces and capitalises each word.
    EXPECT_EQ(PVA::GUI::AppIconPickerMenuController::IconTitle("action_info_outline.svg"), "Action Info Outline");
}

// Stands in for the dialog layer and keeps a copy of the last two-button dialog, so a test can
// press a button by calling its callback.
class DialogRecorder final : public PVA::GUI::IDialogMenuStateController {
public:
    void SetState(PVA::GUI::DialogMenuStateType, const std::any& data) override
    {
        // The pointer form of any_cast gives null for data of another type, so such a call leaves
        // the last dialog in place.
        if (const auto* dialog = std::any_cast<PVA::Core::States::BinaryDialogData>(&data)) {
            last = *dialog;
        }
    }
    PVA::Core::States::BinaryDialogData last;
};

// Adds the tab controller on top of the menu, driven by the same global command event for every
// tab, and records each announced change.
class IconPickerTabsTest : public IconPickerTest {
protected:
    IconPickerTabsTest()
    {
        tabs_.Attach(PVA::GUI::IconPickerStateController::Services{{*menu_, nullptr, nullptr}, stack_.view.MenuRect, &dialogs_, nullptr});
        tabs_.Initialize();
        // Subscribed after Initialize, so the list starts with the first change a test makes.
        changes_ = tabs_.OnStateChanged().Subscribe([this](AppIconPickerStateType type) { announced_.push_back(type); });
    }
    // Disposes in the destructor's body, while the dialog recorder and the base fixture's menu and
    // views still exist.
    ~IconPickerTabsTest() override { tabs_.Dispose(); }
    static void Send(const std::string& name, const std::string& value)
    {
        PVA::Core::Signals::ActionCommandEvent::Invoke(
            PVA::Core::Signals::ActionCommandEventSignalData(PVA::Network::ActionCommandParser::ActionCommand(name, value), nullptr, ""));
    }

    PVA::GUI::IconPickerStateController tabs_;
    DialogRecorder dialogs_;
    std::vector<AppIconPickerStateType> announced_;
    engine::Subscription changes_;
};

TEST_F(IconPickerTabsTest, TheToolBarsTabsSwitchTheSheetAndARepeatedTabChangesNothing)
{
    // Opens the sheet on Icons, which makes the first entry of the table below a repeat.
    Send("edit_widget_icon", "");
    EXPECT_EQ(tabs_.CurrentType(), AppIconPickerStateType::Icons);
    struct Case {
        const char* value;
        AppIconPickerStateType tab;
    };
    // Browse maps to the native browse tab, while Back and an unknown value both end in Default.
    for (const auto& c : std::vector<Case>{{"Icons", AppIconPickerStateType::Icons},
                                           {"Clipboard", AppIconPickerStateType::Clipboard},
                                           {"Browse", AppIconPickerStateType::BrowseNative},
                                           {"Color", AppIconPickerStateType::Color},
                                           {"Back", AppIconPickerStateType::Default},
                                           {"Icons", AppIconPickerStateType::Icons},
                                           {"not a tab", AppIconPickerStateType::Default}}) {
        Send("toolbar_app_icon_picker_action", c.value);
        EXPECT_EQ(tabs_.CurrentType(), c.tab) << c.value;
    }
    // Eight commands were sent with the opening one, but seven changes are announced.
    EXPECT_EQ(announced_, (std::vector<AppIconPickerStateType>{AppIconPickerStateType::Icons, AppIconPickerStateType::Clipboard,
                                                                AppIconPickerStateType::BrowseNative, AppIconPickerStateType::Color,
                                                                AppIconPickerStateType::Default, AppIconPickerStateType::Icons,
                                                                AppIconPickerStateType::Default}))
        << "the repeated Icons at the start is not announced";
}

TEST_F(IconPickerTabsTest, ResetAsksFirstItsCancelReturnsToTheIconsAndItsAcceptResetsAndCloses)
{
    image_.attribute->SetValue(ModelTest::Holder(std::string("icon_001.svg")), false);
    // Starts on Color, so that the cancel's return to Icons is a visible move and not just the tab
    // staying put.
    tabs_.SetState(AppIconPickerStateType::Color);
    Send("toolbar_app_icon_picker_action", "Reset");
    EXPECT_EQ(dialogs_.last.Type, PVA::Core::States::SimpleDialogType::Reset);
    dialogs_.last.OnCancelClick();
    EXPECT_EQ(tabs_.CurrentType(), AppIconPickerStateType::Icons);
    // Neither asking nor cancelling touches the icon; the reset waits for the accept below.
    EXPECT_EQ(Image(), "icon_001.svg");
    Send("toolbar_app_icon_picker_action", "Reset");
    dialogs_.last.OnAcceptClick();
    EXPECT_EQ(Image(), "");
    EXPECT_EQ(tabs_.CurrentType(), AppIconPickerStateType::Default);
}

TEST_F(IconPickerTabsTest, LeavingAControlAttributesListTellsItsCallerButAReloadDoesNot)
{
    auto model = std::make_shared<PVA::GUI::ControlAttributeIconPickerModel>();
    int closed = 0;
    model->OnMenuClosed = [&closed] { ++closed; };
    tabs_.SetState(AppIconPickerStateType::Icons, model);
    EXPECT_EQ(menu_->Mode(), PVA::GUI::IconPicketMenuModel::ControlAttribute);
    // A reload leaves and re-enters the same tab; the caller must not take that for the end of its
    // pick.
    tabs_.ReloadCurrentState();
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(menu_->Mode(), PVA::GUI::IconPicketMenuModel::ControlAttribute) << "reopened with its model";
    // Going to Default really closes the list, so the caller hears of it, and just once.
    tabs_.SetState(AppIconPickerStateType::Default);
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace IconPickerTest
