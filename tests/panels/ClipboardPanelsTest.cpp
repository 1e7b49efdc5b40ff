// The clipboard text and image pickers in the composed editor.
#include "panels/PanelsFixture.h"

#include "network/IStorageItemRequests.h"
#include "network/LocalStorageService.h"
#include "panels/ClipboardHistory.h"
#include "panels/clipboard/ClipboardIconPickerItemView.h"
#include "panels/clipboard/ClipboardIconPickerView.h"
#include "panels/clipboard/ClipboardTextPickerView.h"
#include "app/widgets/WidgetUtils.h"
#include "shell/iconpicker/AppIconPickerMenuView.h"
#include "shell/states/IconPickerStateController.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <type_traits>

namespace ClipboardPanelsTest {
namespace {

using namespace PVA::Core::Models;

// A 1 x 1 PNG, as the desktop stores pictures.
constexpr const char* Png = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";

// The desktop's storage as the app asks it: the ids asked for, answered when the test says.
class StorageDesk final : public PVA::Network::IStorageItemRequests {
public:
    // Only records the id. The picture arrives when a test calls ReceiveStorageItem, so a test
    // controls the order of arrival.
    void GetPvwStorageItem(const std::string& id) override { asked.push_back(id); }
    std::vector<std::string> asked;
};

// The placeholder's corners on screen, the two pickers over an empty history.
template <class View>
std::array<engine::Vector2, 4> PlaceholderCorners(View& view)
{
    // The text view reaches its placeholder through its strip, the image view directly. The choice
    // is made at compile time because neither expression has to compile for the other view.
    if constexpr (std::is_same_v<View, PVA::GUI::ClipboardTextPickerView>) {
        return view.Strip().EmptyPlug().Transform().GetWorldCorners();
    } else {
        return view.EmptyPlug().Transform().GetWorldCorners();
    }
}

// Puts a recording desk behind the app's storage for the length of each test and opens pickers
// directly through the panel state, without walking the tool bar.
class ClipboardPickerTest : public pva_test::PanelsFixture {
protected:
    void SetUp() override
    {
        // The base sets up first, since Storage() resolves from its container.
        PanelsFixture::SetUp();
        Storage().SetRequests(&desk_);
    }
    void TearDown() override
    {
        // The storage holds a plain pointer to desk_, so it is cleared while the container can
        // still be used and before the fixture's members are destroyed.
        Storage().SetRequests(nullptr);
        PanelsFixture::TearDown();
    }
    PVA::Network::LocalStorageService& Storage() { return container_->Resolve<PVA::Network::LocalStorageService>(); }
    template <class View>
    View* OpenPicker(const AttributePtr& attribute, const std::vector<std::string>& uids)
    {
        // The selection comes before the state, and it may hold more controls than the attribute's
        // own; the text test passes two buttons to see both written.
        Select(uids);
        PVA::GUI::EditorPanelStateData data;
        // The cast gives null if the attribute's parent is not a ControlModel.
        data.Control = std::dynamic_pointer_cast<ControlModel>(attribute->GetParentControl());
        data.Attribute = attribute;
        data.EditType = AttributeEditType::FromClipboard;
        Panels().SetStateFromStateData(data);
        // The view is looked up a frame after the state is set. The result can be null, so callers
        // assert on it before use.
        Frames(1);
        return Shown<View>();
    }
    // A picker open while the phone turns lies as one opened after the turn, its placeholder too.
    template <class View>
    void ExpectTurnedPickerAsOpenedTurned(const AttributePtr& attribute, bool toLandscape)
    {
        // First the reference: turn, close whatever is open, then open the picker in the final
        // orientation and measure it.
        Turn(toLandscape);
        Panels().ResetStateToDefault();
        View* fresh = OpenPicker<View>(attribute, {"h-lights"});
        // A fatal assert in a helper leaves only the helper; the calling test goes on with its
        // next case.
        ASSERT_NE(fresh, nullptr);
        Frames(2);
        // The corners are held by value, so they stay valid after the reset below closes this
        // picker.
        const auto wanted = PlaceholderCorners(*fresh);
        const auto panel = fresh->Owner().Transform().GetWorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right, so this checks the left and
        // right edges, with one unit of slack.
        EXPECT_TRUE(wanted[0].x >= panel[0].x - 1 && wanted[2].x <= panel[2].x + 1) << "the placeholder lies in its panel";

        // Now the case under test: go back to the other orientation, open the picker there, and
        // turn with it open.
        Turn(!toLandscape);
        Panels().ResetStateToDefault();
        View* turned = OpenPicker<View>(attribute, {"h-lights"});
        ASSERT_NE(turned, nullptr);
        Turn(toLandscape);
        Frames(2);
#ifdef PVA_WITH_QT
        EXPECT_TRUE(picture_->Save("landscape", std::string("clipboard-empty-") + (std::is_same_v<View, PVA::GUI::ClipboardTextPickerView> ? "text" : "image")
                            + (toLandscape ? "-turned-to-landscape" : "-turned-to-portrait")));
#endif
        const auto got = PlaceholderCorners(*turned);
        const auto gotPanel = turned->Owner().Transform().GetWorldCorners();
        // Both rectangles are compared corner by corner, so a wrong size shows up as well as a
        // wrong place.
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, wanted[i].x, 1) << "placeholder corner " << i << (toLandscape ? " in landscape" : " in portrait");
            EXPECT_NEAR(got[i].y, wanted[i].y, 1) << "placeholder corner " << i << (toLandscape ? " in landscape" : " in portrait");
            EXPECT_NEAR(gotPanel[i].x, panel[i].x, 1) << "panel corner " << i << (toLandscape ? " in landscape" : " in portrait");
            EXPECT_NEAR(gotPanel[i].y, panel[i].y, 1) << "panel corner " << i << (toLandscape ? " in landscape" : " in portrait");
        }
    }
    StorageDesk desk_;
};

TEST_F(ClipboardPickerTest, TheHistoryABACShowsCBAAndATapWritesEverySelectedButtonInOneStep)
{
    pva_test::ReceiveClipboardHistory(AttributeType::Text, {"A", "B", "A", "C"});
    const auto lights = Attribute("h-lights", PropertyType::Text, AttributeType::Text, DynamicValue("Lights"));
    const auto music = Attribute("h-music", PropertyType::Text, AttributeType::Text, DynamicValue("Music"));
    auto* view = OpenPicker<PVA::GUI::ClipboardTextPickerView>(lights, {"h-lights", "h-music"});
    ASSERT_NE(view, nullptr);
    // The strip fills its items a frame after it gets a history, as the second half of this test
    // also shows.
    Frames(1);
    std::vector<std::string> shown;
    for (const auto* item : view->Strip().Items()) {
        shown.push_back(item->Model());
    }
    // The repeated A keeps its earliest place: A, B, A, C shrinks to A, B, C, and newest first
    // that reads C, B, A. Keeping the latest A instead would give C, A, B.
    EXPECT_EQ(shown, (std::vector<std::string>{"C", "B", "A"}));
    // Index 1 is B, the middle of the three.
    Click(*view->Strip().Items()[1]->_button.Get());
    EXPECT_EQ(ValueText(lights), "B");
    EXPECT_EQ(ValueText(music), "B");
    // A single undo has to bring back both buttons; a step for each would leave one of them at B.
    Undo().Undo();
    EXPECT_EQ(ValueText(lights), "Lights");
    EXPECT_EQ(ValueText(music), "Music") << "one step";

    // A new history replaces the old one while the picker is open. The old items go at once and
    // the new one appears on the next frame.
    pva_test::ReceiveClipboardHistory(AttributeType::Text, {"D"});
    EXPECT_TRUE(view->Strip().Items().empty()) << "empty for a frame";
    Frames(1);
    ASSERT_EQ(view->Strip().Items().size(), 1u);
    // The placeholder must be hidden as soon as there is an item.
    EXPECT_FALSE(view->Strip().EmptyPlug().ActiveSelf());
}

TEST_F(ClipboardPickerTest, ImagesStandInTheHistorysOrderHoweverTheyArriveAndAPickWritesTheHash)
{
    const std::vector<std::string> hashes = {std::string(32, 'a'), std::string(32, 'b'), std::string(32, 'c')};
    // Entries 1..3: the newest, c, comes first.
    pva_test::ReceiveClipboardHistory(AttributeType::ImageSource, hashes);
    const auto source = Attribute("h-lights", PropertyType::Icon, AttributeType::ImageSource, DynamicValue(""));
    auto* view = OpenPicker<PVA::GUI::ClipboardIconPickerView>(source, {"h-lights"});
    ASSERT_NE(view, nullptr);
    // Requests go out one a frame, so three hashes need at least three frames before the list is
    // complete.
    Frames(4);
    ASSERT_EQ(desk_.asked, (std::vector<std::string>{hashes[2], hashes[1], hashes[0]})) << "one asked for each frame, in order";
    // The pictures arrive as a, c, b, which is neither the history's order nor its reverse, so a
    // view that appended on arrival would fail the check below.
    for (const auto& hash : {hashes[0], hashes[2], hashes[1]}) {
        Storage().ReceiveStorageItem(hash, Png);
        Frames(1);
    }
    std::vector<std::string> order;
    for (const auto* item : view->Items()) {
        order.push_back(item->Model().Hash);
    }
    EXPECT_EQ(order, (std::vector<std::string>{hashes[2], hashes[1], hashes[0]}));
    // Sibling order decides how the tiles are laid out and drawn, and it could differ from the
    // Items() list, so it is checked separately.
    for (std::size_t i = 0; i < view->Items().size(); ++i) {
        EXPECT_EQ(view->Items()[i]->Owner().SiblingIndex(), static_cast<int>(i)) << "drawn in that order too";
    }
    Frames(1);
    // Shown as c, b, a, index 1 is b, which is also hashes[1].
    Click(*view->Items()[1]->_button.Get());
    EXPECT_EQ(ValueText(source), hashes[1]) << "the hash, not the picture";
    Undo().Undo();
    EXPECT_EQ(ValueText(source), "");
}

// The icon picker's clipboard tab shows the same images in its sheet; a tap there is the widget's
// icon, and the strip stops following the clipboard once the tab is left.
TEST_F(ClipboardPickerTest, TheIconPickersClipboardTabSetsTheWidgetsIconAndLetsTheHistoryGoWhenLeft)
{
    const std::vector<std::string> hashes = {std::string(32, 'd'), std::string(32, 'e')};
    pva_test::ReceiveClipboardHistory(AttributeType::ImageSource, hashes);
    // The pictures are stored beforehand, because the desk only notes requests and would never
    // deliver them.
    for (const auto& hash : hashes) {
        Storage().AddBase64StorageItem(hash, Png);
    }
    WidgetIcon("h-lights", AttributeType::ImageSource, DynamicValue(std::string("action_widgets.svg")));
    const auto icon = PVA::Core::WidgetUtils::GetCurrentWidgetAttribute(PropertyType::Icon, AttributeType::ImageSource);
    ASSERT_NE(icon, nullptr) << "the edited widget's icon";
    auto& tabs = *PVA::GUI::IconPickerStateController::Instance();
    // Reached as a user reaches it: a tap on the widget's icon in the editor's bar, then Paste.
    ASSERT_TRUE(Reach({}, {}, [] { return true; }));
    const PVA::GUI::ActionBarComponentView* shownIcon = nullptr;
    for (const auto* component : container_->Resolve<PVA::GUI::ActionBarView>().Views()) {
        using Type = PVA::GUI::ActionBarComponentType;
        // Either component type can carry the icon, and only one active in the hierarchy can be
        // tapped. With several matches the last one wins.
        if ((component->Type == Type::WidgetIcon || component->Type == Type::AppIcon) && component->Owner().ActiveInHierarchy()) {
            shownIcon = component;
        }
    }
    ASSERT_NE(shownIcon, nullptr) << "the editor's bar shows the widget's icon";
    Tap(Centre(shownIcon->Owner()));
    ASSERT_TRUE(Reach({}, {"Paste"}, [&tabs] { return tabs.CurrentType() == PVA::GUI::AppIconPickerStateType::Clipboard; })) << "the tool bar's tab";
    Frames(20);
    EXPECT_EQ(LitTabs(), "Paste");
    auto* panel = container_->Resolve<PVA::GUI::AppIconPickerMenuView>().ClipboardPanel.Get();
    ASSERT_NE(panel, nullptr);
    auto* strip = panel->GetComponentInChildren<PVA::GUI::ClipboardIconPickerView>();
    ASSERT_NE(strip, nullptr) << "the strip is made in the sheet's clipboard panel";
    ASSERT_EQ(strip->Items().size(), 2u);
    // Two entries, d then e, so e at hashes[1] leads.
    EXPECT_EQ(strip->Items()[0]->Model().Hash, hashes[1]) << "the newest first";
#ifdef PVA_WITH_QT
    EXPECT_TRUE(Picture("icon-picker-clipboard-portrait"));
    // The strip starts the sheet, under the bar, as a list does; each picture drawn on its tile.
    scene_.ForceUpdateCanvases();
    const auto* sheet = container_->Resolve<PVA::GUI::AppIconPickerMenuView>().MenuRect.Get();
    ASSERT_NE(sheet, nullptr);
    // World y grows upward, so corner 2 gives the top edge and corner 0 the bottom.
    const float sheetTop = sheet->Transform().GetWorldCorners()[2].y;
    EXPECT_NEAR(strip->Owner().Transform().GetWorldCorners()[2].y, sheetTop, 1) << "at the top of the sheet";
    for (const auto* tile : strip->Items()) {
        const auto c = tile->Owner().Transform().GetWorldCorners();
        EXPECT_GT(c[0].y, sheet->Transform().GetWorldCorners()[0].y) << "whole inside the sheet";
        // The midpoint of two opposite corners is the tile's centre, where the picture itself is
        // drawn.
        const QColor centre = picture_->At({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
        EXPECT_GT(centre.red(), 2 * centre.green()) << "the clipboard's red picture drawn on its tile";
    }
    // One page, no band: the sheet under the strip is drawn in the strip's own colour.
    const auto band = strip->Owner().Transform().GetWorldCorners();
    const auto page = sheet->Transform().GetWorldCorners();
    // Sampled 8 units in from the right edge at half height, to read the strip's background and
    // not a tile.
    const QColor inTheStrip = picture_->At({band[2].x - 8, (band[0].y + band[2].y) / 2});
    // Halfway between the bottom of the sheet and the bottom of the strip, at the sheet's middle.
    const QColor underIt = picture_->At({(page[0].x + page[2].x) / 2, (page[0].y + band[0].y) / 2});
    // The three channel differences are summed, so a shift of 2 in each still passes and 3 in each
    // does not.
    EXPECT_LE(std::abs(inTheStrip.red() - underIt.red()) + std::abs(inTheStrip.green() - underIt.green()) + std::abs(inTheStrip.blue() - underIt.blue()), 6)
        << "strip " << inTheStrip.name().toStdString() << ", under it " << underIt.name().toStdString();
#endif
    // Noted before the tap, because earlier setup may already have left steps to undo; the check
    // is that one undo returns to this state.
    const bool couldUndo = Undo().CanUndo();
    Tap(Centre(strip->Items()[0]->Owner()));
    Frames(2);
    EXPECT_EQ(ValueText(icon), hashes[1]);
    Undo().Undo();
    EXPECT_EQ(Undo().CanUndo(), couldUndo) << "one step";

    // Leaving the tab must empty the strip without destroying it, since the same pointer is read
    // again below.
    ASSERT_TRUE(Reach({}, {"Icons"}, [&tabs] { return tabs.CurrentType() == PVA::GUI::AppIconPickerStateType::Icons; }));
    EXPECT_TRUE(strip->Items().empty()) << "put away with its tab";
    // A fresh history after the tab is left; a strip still subscribed would show f within these
    // two frames.
    pva_test::ReceiveClipboardHistory(AttributeType::ImageSource, {std::string(32, 'f')});
    Frames(2);
    EXPECT_TRUE(strip->Items().empty()) << "and no longer following the clipboard";
}

TEST_F(ClipboardPickerTest, AnEmptyPickerOpenWhileThePhoneTurnsTakesTheNewOrientationsPlaceAndPlaceholder)
{
    // No history is received in this test, so both pickers show their placeholder. Both attributes
    // sit on h-lights, the control the helper selects.
    const auto text = Attribute("h-lights", PropertyType::Text, AttributeType::Text, DynamicValue("Lights"));
    const auto icon = Attribute("h-lights", PropertyType::Icon, AttributeType::ImageSource, DynamicValue(""));
    // Each direction is tried, as a layout could adapt one way and keep stale values the other
    // way.
    for (const bool toLandscape : {true, false}) {
        SCOPED_TRACE(toLandscape ? "portrait to landscape" : "landscape to portrait");
        ExpectTurnedPickerAsOpenedTurned<PVA::GUI::ClipboardTextPickerView>(text, toLandscape);
        ExpectTurnedPickerAsOpenedTurned<PVA::GUI::ClipboardIconPickerView>(icon, toLandscape);
    }
}

#ifdef PVA_WITH_QT
// Both pickers over the editor in both orientations, reached as a user reaches them: a tap on the
// button, then its property, attribute and Paste tabs; to build/screenshots/panels/.
TEST_F(ClipboardPickerTest, PicturesOfTheClipboardPickersReachedByTheToolBar)
{
    pva_test::ReceiveClipboardHistory(AttributeType::Text, {"Living room", "Kitchen lights", "Movie night", "Good morning"});
    const std::vector<std::string> hashes = {std::string(32, 'd'), std::string(32, 'e')};
    pva_test::ReceiveClipboardHistory(AttributeType::ImageSource, hashes);
    for (const auto& hash : hashes) {
        Storage().AddBase64StorageItem(hash, Png);
    }
    // The returned attributes are not needed; the calls give the button the text and the image
    // icon that the tabs below lead to.
    Attribute("h-lights", PropertyType::Text, AttributeType::Text, DynamicValue("Lights"));
    Attribute("h-lights", PropertyType::Icon, AttributeType::ImageSource, DynamicValue(""));
    // Held as std::function because two lambdas have different types and the table needs one type
    // for its column.
    const std::function<bool()> texts = [this] { return Shown<PVA::GUI::ClipboardTextPickerView>() != nullptr; };
    const std::function<bool()> images = [this] { return Shown<PVA::GUI::ClipboardIconPickerView>() != nullptr; };
    // Each row lists the three tabs to tap in turn, while the bar is expected to name only the
    // last two levels, such as "Text / Paste".
    const struct {
        const char* picture;
        bool landscape;
        std::vector<std::string> tabs;
        const char* names;
        std::function<bool()> shown;
    } cases[] = {
        {"clipboard-text-portrait", false, {"Text", "Text", "Paste"}, "Text / Paste", texts},
        {"clipboard-image-portrait", false, {"Icon", "Image", "Paste"}, "Image / Paste", images},
        {"clipboard-text-landscape", true, {"Text", "Text", "Paste"}, "Text / Paste", texts},
        {"clipboard-image-landscape", true, {"Icon", "Image", "Paste"}, "Image / Paste", images},
    };
    for (const auto& c : cases) {
        // The turn comes before the walk through the tabs, so each picker is opened in its
        // orientation and not turned while open.
        Turn(c.landscape);
        // Fatal, so a picker that cannot be reached ends the test and no picture is taken of the
        // wrong panel.
        ASSERT_TRUE(Reach({"h-lights"}, c.tabs, c.shown)) << c.picture;
        Frames(4);
        EXPECT_EQ(Names(), c.names) << c.picture << ": the bar names the open panel";
        EXPECT_TRUE(Picture(c.picture));
    }
}
#endif

} // namespace
} // namespace ClipboardPanelsTest
