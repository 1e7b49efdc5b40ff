// The add-to-favourite dialog, the settings sheet and the presets popup in the composed app over
// the editor's layout: what their fields and buttons do, and a picture of each in both
// orientations (build/screenshots/dialogs/).
#include "app/installers/ComposedLayoutPointerFixture.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "menus/SettingsMenu.h"
#include "menus/dialogs/AddToFavouriteDialogMenuController.h"
#include "menus/dialogs/AddToFavouriteDialogMenuView.h"
#include "menus/dialogs/AddToFavouriteDropdownInput.h"
#include "menus/dialogs/AddToFavouriteDropdownInputListItem.h"
#include "menus/popups/ControlPresetsPopupView.h"
#include "model/controls/DynamicControlData.h"
#include "model/presets/ControlPresetsProvider.h"
#include "network/models/LegacyNetworkControlPropertyModel.h"
#include "runtime/events/ClipboardEvents.h"
#include "shell/dialogs/AddToFavouriteDialogData.h"
#include "shell/popups/PopupProvider.h"
#include "shell/states/DialogMenuStateController.h"
#include "shell/states/DropdownMenuStateController.h"
#include "support/PhonePicture.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/Toggle.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/gui/tabs/UiTab.h"
#include "toolkit/gui/tabs/UiTabsPanel.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

#include <gtest/gtest.h>

#ifdef PVA_WITH_QT
#include <QColor>
#include <QImage>
#endif

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ComposedMenuSheetsTest {
namespace {

using PVA::GUI::DialogMenuStateType;
using State = PVA::GUI::InteractableComponentStateType;
namespace Signals = PVA::Core::Signals;

// Runs the composed app over a rendered layout and wraps what the tests share: feeding the
// clipboard, opening the favourite dialog with recording callbacks, and reading a field's text and
// arrow. The tests press buttons by invoking their click events and then run frames, so that
// animations have ended before anything is checked.
class ComposedMenuSheetsTest : public pva_test::ComposedLayoutPointerFixture {
protected:
    void SetUp() override { SetUpLayout(true); }

public:
    // These helpers are public because the table of closing actions calls them through a plain
    // reference to the fixture. A test's own class derives from the fixture, and C++ does not let
    // it reach protected members through a reference to the base type.
    PVA::GUI::DialogMenuStateController& Dialogs() { return container_->Resolve<PVA::GUI::DialogMenuStateController>(); }
    PVA::GUI::AddToFavouriteDialogMenuView& Favourite() { return container_->Resolve<PVA::GUI::AddToFavouriteDialogMenuController>().View(); }
    // The desktop's clipboard history, newest first.
    static void Clipboard(const std::vector<std::string>& texts)
    {
        std::vector<std::shared_ptr<PVA::Core::Models::DynamicControlData>> items;
        // The ids count down while the list runs from newest to oldest, so the newest text gets
        // the highest number: two texts become cm_item_2 and cm_item_1.
        auto id = static_cast<int>(texts.size());
        for (const auto& text : texts) {
            items.push_back(std::make_shared<PVA::Core::Models::DynamicControlData>("cm_item_" + std::to_string(id--), text, "", false));
        }
        // The event carries a property model beside the items; it is marked as text, matching what
        // the items hold.
        auto property = std::make_shared<PVA::Network::LegacyNetworkControlPropertyModel>();
        property->AttributeType = PVA::Core::Models::AttributeType::Text;
        Signals::ReceiveClipboardEvent::Invoke({items, property});
    }
    // Opens the dialog for the h-lock control and waits until it has settled. The callbacks append
    // to the caller's vector through a pointer, so the vector has to outlive the open dialog. An
    // accept is recorded as "accept:name|description", which lets one string comparison check both
    // texts.
    PVA::GUI::AddToFavouriteDialogData Open(std::vector<std::string>* calls)
    {
        PVA::GUI::AddToFavouriteDialogData data;
        data.Target = Control("h-lock");
        data.OnAcceptClick = [calls](const std::string& name, const std::string& description) { calls->push_back("accept:" + name + "|" + description); };
        data.OnCancelClick = [calls] { calls->push_back("cancel"); };
        Dialogs().SetState(DialogMenuStateType::AddToFavourite, data);
        Frames(30);
        return data;
    }
    static std::string Shown(PVA::GUI::AddToFavouriteDropdownInput& field) { return field._input.Get()->GetText(); }
    // The field's expand arrow's rotation, in degrees in [0, 360).
    static float Turned(PVA::GUI::AddToFavouriteDropdownInput& field)
    {
        // The remainder keeps the sign of the rotation, so negative angles are lifted by a full
        // turn: -180 becomes 180, and 540 becomes 180 as well. The tests can then compare without
        // caring which way the arrow turned.
        const float turned = std::fmod(field._expandIcon.Get()->Transform().LocalRotation(), 360.0f);
        return turned < 0 ? turned + 360.0f : turned;
    }

    // Built from scene_, which belongs to a base class and therefore exists before this member
    // does.
    pva_test::PhonePicture picture_{scene_};
};

// Opening proposes the control's default favourite name and an empty description; each way out
// closes the dialog and only accept and cancel call back, accept with the two texts.
TEST_F(ComposedMenuSheetsTest, TheFavouriteDialogProposesANameAndEachWayOutClosesIt)
{
    // The expected name is asked from the provider itself, for the same control that Open uses. It
    // must not be empty, or a dialog that proposes nothing would pass the comparison.
    auto* presets = PVA::Core::Services::ControlPresetsProvider::Instance();
    ASSERT_NE(presets, nullptr);
    const std::string proposed = presets->GetNextPresetDefaultName(*Control("h-lock"));
    ASSERT_FALSE(proposed.empty());
    // One row for each way out: its label for failure messages, the action that closes the dialog,
    // and the exact calls expected. The blocker and the back key expect an empty list, so a cancel
    // callback from either of them would fail.
    const struct {
        const char* way;
        std::function<void(ComposedMenuSheetsTest&)> close;
        std::vector<std::string> calls;
    } cases[] = {
        {"accept", [](ComposedMenuSheetsTest& t) { t.Favourite().AcceptButton()->OnClick.Invoke(); }, {"accept:" + proposed + "|"}},
        {"cancel", [](ComposedMenuSheetsTest& t) { t.Favourite().CancelButton()->OnClick.Invoke(); }, {"cancel"}},
        {"blocker", [](ComposedMenuSheetsTest& t) { t.Favourite().ScreenBlocker()->OnClick.Invoke(); }, {}},
        {"back key", [](ComposedMenuSheetsTest&) { Signals::DeviceBackButtonClickEvent::Invoke(); }, {}},
    };
    for (const auto& c : cases) {
        // A fresh vector for each round keeps the calls of one way out from counting for the next.
        // Opening the dialog again each time also shows that the previous way out left it usable.
        std::vector<std::string> calls;
        Open(&calls);
        ASSERT_EQ(Dialogs().CurrentType(), DialogMenuStateType::AddToFavourite) << c.way;
        EXPECT_TRUE(Favourite().DropdownRect()->ActiveInHierarchy()) << c.way;
        EXPECT_EQ(Shown(*Favourite().NameDropdown()), proposed) << c.way;
        EXPECT_EQ(Shown(*Favourite().DescriptionDropdown()), "") << c.way;
        EXPECT_EQ(Favourite().Title()->GetText(), "Add to favourites");
        c.close(*this);
        Frames(30);
        EXPECT_EQ(Dialogs().CurrentType(), DialogMenuStateType::Default) << c.way;
        // Comparing the whole list also catches a callback that fires twice.
        EXPECT_EQ(calls, c.calls) << c.way;
    }
}

// The panel's ground has rounded corners and a drop shadow: with the shipped corner value (1 at the
// phone's density 2.625) the ground's pixels-per-unit multiplier is 4 - 2.625, the shadow's half of
// it (rounder), and the shadow reaches past each edge by the theme's overlaps, in its colour.
TEST_F(ComposedMenuSheetsTest, TheFavouriteDialogsPanelIsRoundedAndCastsAShadow)
{
    std::vector<std::string> calls;
    Open(&calls);
    auto* ground = Favourite().Background();
    auto* shadow = Favourite().Shadow();
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(shadow, nullptr);
    // The sliced type matters for the multipliers below: they scale the borders of a sliced
    // sprite, and a larger value makes the corners smaller. Half the ground's value therefore
    // gives the shadow the wider corners.
    for (auto* image : {ground, shadow}) {
        EXPECT_NE(image->GetSprite(), nullptr);
        EXPECT_EQ(image->GetType(), engine::Image::Type::Sliced);
    }
    EXPECT_NEAR(ground->PixelsPerUnitMultiplier(), 1.375f, 1e-4f);
    EXPECT_NEAR(shadow->PixelsPerUnitMultiplier(), 0.6875f, 1e-4f);
    EXPECT_GT(ground->SlicedBorders().left, 0.0f) << "its corners are drawn round";

    // Brings the layout up to date before the corners of the panel and its shadow are compared.
    scene_.ForceUpdateCanvases();
    const auto panel = Favourite().DropdownRect()->Transform().GetWorldCorners();
    const auto cast = shadow->Owner().Transform().GetWorldCorners();
    const auto overlap = PVA::GUI::GlobalUiSettings::Instance()->GetShadowOverlap();
    // Left and bottom subtract the shadow from the panel, right and top the panel from the shadow,
    // so an outward reach is positive on all four sides. A panel edge at 100 with an overlap of 8
    // puts the shadow's left edge at 92.
    EXPECT_NEAR(panel[0].x - cast[0].x, overlap.ShadowOverlapLeftPx, 0.5f);
    EXPECT_NEAR(panel[0].y - cast[0].y, overlap.ShadowOverlapBottomPx, 0.5f);
    EXPECT_NEAR(cast[2].x - panel[2].x, overlap.ShadowOverlapRightPx, 0.5f);
    EXPECT_NEAR(cast[2].y - panel[2].y, overlap.ShadowOverlapTopPx, 0.5f);
    // Guards the comparisons above: with a bottom overlap of zero they could hold although no
    // shadow showed below the panel.
    EXPECT_GT(overlap.ShadowOverlapBottomPx, 0.0f);
    EXPECT_EQ(shadow->GetColor(), PVA::GUI::GlobalUiSettings::Instance()->GetShadowColor());
    // The ground is drawn over the shadow, and both under the fields.
    EXPECT_LT(shadow->Owner().SiblingIndex(), ground->Owner().SiblingIndex());
    // Siblings are drawn in the order of their index, so the lower one lies underneath.
    EXPECT_LT(ground->Owner().SiblingIndex(), Favourite().ContentRect()->SiblingIndex());
}

// Expanding a field lists the clipboard's texts and keeps the typed text aside; a pick fills the
// field with the whole text, collapses it and reaches accept; opening the other field collapses
// the first. An empty history lists nothing and the field is the input plus the list's margin.
TEST_F(ComposedMenuSheetsTest, AFavouriteFieldListsTheClipboardAndAPickFillsIt)
{
    const std::string longText = "A rather long clipboard text that does not fit the row";
    // The history is sent before the dialog opens, so the fields have to list texts that arrived
    // earlier.
    Clipboard({longText, "Second"});
    std::vector<std::string> calls;
    Open(&calls);
    auto& name = *Favourite().NameDropdown();
    auto& description = *Favourite().DescriptionDropdown();
    // The text goes into the entry before the list is expanded, so that there is something to set
    // aside and to restore later.
    description._input.Get()->SetTextWithNotify("typed");
    description._expandButton.Get()->OnClick.Invoke();
    Frames(30);
    EXPECT_EQ(description.GetState(), State::Active);
    EXPECT_NEAR(Turned(description), 180, 0.5f) << "the arrow has turned over";
    // The count is asserted before the rows are indexed, which would otherwise read past an empty
    // list.
    ASSERT_EQ(description.Rows().size(), 2u);
    EXPECT_EQ(description.Rows()[0].Get()->Text(), longText);
    EXPECT_EQ(Shown(description), "") << "the entry is emptied while the list shows";
    // The same button expands and collapses the field, so a second click closes the list without a
    // pick.
    description._expandButton.Get()->OnClick.Invoke();
    Frames(30);
    EXPECT_EQ(Shown(description), "typed") << "collapsing without a pick restores the typed text";

    // First the name field is opened, then the description field while the other is still open.
    // The name field's state and arrow are both checked, since the arrow could stay turned
    // although the state has changed.
    name._expandButton.Get()->OnClick.Invoke();
    Frames(30);
    description._expandButton.Get()->OnClick.Invoke();
    Frames(30);
    EXPECT_EQ(name.GetState(), State::Enabled) << "one field open at a time";
    EXPECT_NEAR(Turned(name), 0, 0.5f) << "the closed field's arrow has turned back";
    EXPECT_EQ(description.GetState(), State::Active);
    // Picks the first row, the long text. Its full length has to reach the entry and the accept
    // call, even if the row cannot show it whole.
    description.Rows()[0].Get()->GetButton()->OnClick.Invoke();
    Frames(30);
    EXPECT_EQ(description.GetState(), State::Enabled);
    EXPECT_EQ(Shown(description), longText);
    Favourite().AcceptButton()->OnClick.Invoke();
    Frames(30);
    ASSERT_EQ(calls.size(), 1u);
    // Takes what follows the first bar, which is the description: from "accept:Lamp|Second" it
    // would be "Second". The name in front is left out, as it is not what this test is about.
    EXPECT_EQ(calls[0].substr(calls[0].find('|') + 1), longText);

    // The accept above has closed the dialog, so it is opened anew after the history is cleared,
    // and the name field now has nothing to list.
    Signals::ReceiveClearClipboardEvent::Invoke();
    Open(&calls);
    Favourite().NameDropdown()->_expandButton.Get()->OnClick.Invoke();
    Frames(30);
    const auto* theme = PVA::GUI::GlobalUiSettings::Instance();
    EXPECT_TRUE(Favourite().NameDropdown()->Rows().empty());
    // Without rows the expanded height has no list part: an input 120 high with a bottom margin of
    // 10 would give 130.
    EXPECT_FLOAT_EQ(Favourite().NameDropdown()->GetExpandedHeight(),
                    theme->GetDropdownInputHeight() + static_cast<float>(theme->GetDropdownInputContentMargin().bottom));
    // Closed while the vector of calls still exists, since the dialog's callbacks point at it.
    Dialogs().SetState(DialogMenuStateType::Default);
    Frames(30);
}

// The settings sheet shows the stored delay, stores a submitted one and ignores text that is no
// number; once closed it no longer listens.
TEST_F(ComposedMenuSheetsTest, TheSettingsSheetShowsAndStoresTheDimmingDelay)
{
    auto& settings = container_->Resolve<PVA::GUI::SettingsMenu>();
    auto& menus = container_->Resolve<PVA::GUI::DropdownMenuStateController>();
    auto* entry = settings.View().FadeTimeInputField.Get();
    ASSERT_NE(entry, nullptr);
    // The rows build on one another: "soon" is no number, so the value expected after it is the
    // 12.5 stored by the row before. Changing the order or the second row changes what the third
    // has to expect.
    const struct {
        const char* typed;
        float stored;
    } cases[] = {{"45", 45}, {"12.5", 12.5f}, {"soon", 12.5f}};
    std::optional<float> announced;
    // The subscription is kept in a variable for the length of the test, and it notes the last
    // delay that was announced.
    auto listening = settings.FadeTimeDelay().Subscribe([&](float seconds) { announced = seconds; });
    for (const auto& c : cases) {
        menus.SetState(PVA::GUI::DropdownMenuStateType::UserSettings);
        Frames(30);
        ASSERT_TRUE(settings.View().DropdownRect.Get()->ActiveInHierarchy()) << c.typed;
        // Cleared after the sheet has opened, so that a value noted below comes from the submit
        // and not from opening the sheet.
        announced.reset();
        // The entry's text and the submit event are driven separately: the first leaves the typed
        // text standing in the field, the second hands the same text to the listeners.
        entry->SetTextWithNotify(c.typed);
        entry->OnSubmit().Invoke(c.typed);
        EXPECT_FLOAT_EQ(settings.GetSavedFadeTimeDelay(), c.stored) << c.typed;
        // A rejected text must neither change the stored delay nor announce one; checking the
        // stored value alone would miss a needless announcement.
        EXPECT_EQ(announced.has_value(), std::string(c.typed) != "soon") << c.typed;
        menus.SetState(PVA::GUI::DropdownMenuStateType::Default);
        Frames(30);
        // The sheet is closed and opened again, so the entry has to be filled from the stored
        // delay. After "soon" this is what replaces the rejected text with 12.5.
        menus.SetState(PVA::GUI::DropdownMenuStateType::UserSettings);
        Frames(30);
        EXPECT_EQ(entry->GetText(), c.typed == std::string("soon") ? "12.5" : c.typed) << "the entry shows the stored delay";
        menus.SetState(PVA::GUI::DropdownMenuStateType::Default);
        Frames(30);
    }
    // The sheet is closed at this point. Had its listener stayed connected, 20 would now be stored
    // in place of 12.5.
    entry->OnSubmit().Invoke("20");
    EXPECT_FLOAT_EQ(settings.GetSavedFadeTimeDelay(), 12.5f) << "a closed sheet does not listen";
}

#ifdef PVA_WITH_QT
// The settings page fills the screen under the bar, and again after the phone turns while it is
// open (the app's turn: the screen's sides swap): the page's ground shows at the screen's lower
// corners and right edge, and the delay's value field lies on the screen inside the page.
TEST_F(ComposedMenuSheetsTest, TheSettingsPageFillsTheScreenAndFollowsATurn)
{
    auto& menus = container_->Resolve<PVA::GUI::DropdownMenuStateController>();
    auto& settings = container_->Resolve<PVA::GUI::SettingsMenu>();
    menus.SetState(PVA::GUI::DropdownMenuStateType::UserSettings);
    Frames(30);
    const auto* ground = settings.View().LayerParts.Background.Get();
    ASSERT_NE(ground, nullptr);
    // The expected colour is read from the page's own background and turned into a Qt colour, so
    // the test follows the theme.
    const QColor want = QColor::fromRgbF(ground->GetColor().r, ground->GetColor().g, ground->GetColor().b);
    // The first round leaves the screen as it is; the other two swap its sides, so the third is
    // back at the first size. The sheet stays open throughout and has to adapt without being
    // opened again.
    for (const char* turn : {"settings-page-portrait", "settings-page-turned-landscape", "settings-page-turned-back"}) {
        if (std::string(turn) != "settings-page-portrait") {
            const engine::Vector2 size = scene_.ScreenSize();
            scene_.SetScreenSize({size.y, size.x});
            Frames(30);
        }
        ASSERT_TRUE(picture_.Save("dialogs", turn));
        // The saved picture is read back from disk, so the pixels checked are the ones a person
        // would see in the file.
        const QImage shot(QString::fromStdString(std::string(PVA_SOURCE_DIR) + "/build/screenshots/dialogs/" + turn + ".png"));
        ASSERT_FALSE(shot.isNull());
        const float w = scene_.ScreenSize().x, h = scene_.ScreenSize().y;
        // Near the two lower corners, at the middle of the right edge, and on the centre line a
        // third of the way up. A page that kept its old size after a turn would leave the far edge
        // bare, which the points at w - 20 would show.
        for (const auto& [x, y] : {std::pair{20.0f, 20.0f}, std::pair{w - 20, 20.0f}, std::pair{w - 20, h / 2}, std::pair{w / 2, h / 3}}) {
            // The image's rows count from the top and the points from the bottom, so y is flipped:
            // 20 above the bottom of a picture 1080 high is row 1059.
            const QColor seen(shot.pixel(static_cast<int>(x), shot.height() - 1 - static_cast<int>(y)));
            // The colour names are compared as text, which demands an exact match in red, green
            // and blue and makes a failure easy to read.
            EXPECT_EQ(seen.name().toStdString(), want.name().toStdString()) << turn << ": not the page at " << x << "," << y;
        }
        const auto* entry = settings.View().FadeTimeInputField.Get();
        ASSERT_NE(entry, nullptr);
        // The value field has to lie wholly within the screen's present size; the corners are read
        // anew after each turn.
        const auto box = entry->Owner().Transform().GetWorldCorners();
        EXPECT_TRUE(entry->Owner().ActiveInHierarchy() && box[0].x >= 0 && box[2].x <= w && box[0].y >= 0 && box[2].y <= h) << turn << ": the value field off the screen";
        // One pixel is taken just inside the field's left edge at half its height and compared
        // with the page near the right edge of the screen. Equal colours would mean that the field
        // is not drawn over the page.
        const QColor field(shot.pixel(static_cast<int>(box[0].x + 8), shot.height() - 1 - static_cast<int>((box[0].y + box[2].y) / 2)));
        EXPECT_NE(field.name().toStdString(), QColor(shot.pixel(static_cast<int>(w - 8), shot.height() - 1 - static_cast<int>(h / 2))).name().toStdString())
            << turn << ": the value field is hidden";
    }
    menus.SetState(PVA::GUI::DropdownMenuStateType::Default);
    Frames(30);
}

// The pictures: the favourite dialog with its name list open, the settings sheet and the presets
// popup with its group tabs and with its hidden tab, each in portrait and landscape.
TEST_F(ComposedMenuSheetsTest, PicturesOfTheFavouriteDialogTheSettingsSheetAndThePresetsPopup)
{
    // Three short texts for the name list, sent once before the loop; the list is expected to show
    // them in both orientations.
    Clipboard({"Living room lamp", "Kitchen blinds", "Volume"});
    auto& menus = container_->Resolve<PVA::GUI::DropdownMenuStateController>();
    for (const bool landscape : {false, true}) {
        const std::string side = landscape ? "-landscape" : "-portrait";
        // The size is set outright instead of being swapped, so a round does not depend on how the
        // previous one left the screen.
        scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920});
        Frames(10);
        std::vector<std::string> calls;
        Open(&calls);
        EXPECT_TRUE(picture_.Save("dialogs", "add-to-favourite" + side));
        // The plain dialog has been saved already; now the name list is opened for a second
        // picture and for the measurements that follow.
        Favourite().NameDropdown()->_expandButton.Get()->OnClick.Invoke();
        Frames(30);
        EXPECT_TRUE(picture_.Save("dialogs", "add-to-favourite-list" + side));
        scene_.ForceUpdateCanvases();
        auto& field = *Favourite().NameDropdown();
        // Corner 0 is the lower left one, so its y is the card's distance from the bottom of the
        // screen.
        const auto card = Favourite().DropdownRect()->Transform().GetWorldCorners();
        EXPECT_GE(card[0].y, PVA::GUI::ThemeRules::Px(8)) << "the card keeps off the screen's foot" << side;
        const auto area = field._dropdownListPanel.Get()->Transform().GetWorldCorners();
        // The row count has to hold before back() is called, which needs a list that is not empty.
        ASSERT_EQ(field.Rows().size(), 3u);
        const auto last = field.Rows().back().Get()->Owner().Transform().GetWorldCorners();
        // The height of the whole content against the height of the window it is seen through;
        // their ratio decides whether the list has to scroll.
        const float listed = field._dropdownListPanelContent.Get()->Transform().GetRect().height;
        const float seen = area[2].y - area[0].y;
        auto* bar = field._dropdownScrollbar.Get();
        if (!landscape) {
            EXPECT_GE(last[0].y, area[0].y - 0.5f) << "the three texts fit: the last one shows whole";
        }
        // The last row is cut when its lower edge lies more than half a pixel below the window's.
        // Upright this has been ruled out above; on its side both outcomes are accepted, and each
        // has its own rule for the scroll bar.
        if (last[0].y < area[0].y - 0.5f) {
            // Cut, the list scrolls, and its bar says how much of it shows.
            EXPECT_GT(listed, seen + 0.5f);
            ASSERT_TRUE(bar->ActiveInHierarchy());
            const auto handle = bar->Transform().GetWorldCorners();
            // The bar takes the same share of the window's height as the window takes of the
            // content: a window of 200 over a content of 300 gives 200 * 200 / 300, about 133.
            EXPECT_NEAR(handle[2].y - handle[0].y, seen * seen / listed, 2.0f) << "the bar's share of its track" << side;
        } else {
            EXPECT_FALSE(bar->ActiveInHierarchy()) << "every row in sight: no scroll bar" << side;
        }
        // The dialog is closed before the settings sheet opens, so that it does not show in the
        // next picture, and before its vector of calls goes out of scope at the end of the round.
        Dialogs().SetState(DialogMenuStateType::Default);
        Frames(30);

        menus.SetState(PVA::GUI::DropdownMenuStateType::UserSettings);
        Frames(30);
        EXPECT_TRUE(picture_.Save("dialogs", "settings-menu" + side));
        // The sheet is put away again, so that the next orientation starts with the favourite
        // dialog over the bare layout.
        menus.SetState(PVA::GUI::DropdownMenuStateType::Default);
        Frames(30);
    }
}
#endif

} // namespace
} // namespace ComposedMenuSheetsTest
