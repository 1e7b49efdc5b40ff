// The composed app's connection screen on a first start on a phone's screen, drawn: the Wi-Fi
// panel open with a free and a busy desktop listed (discovery answers handed in as the link hands
// them over), the searching spinner before them.
#ifdef PVA_WITH_QT

#include "app/installers/PhoneScreenAppTest.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "network/events/NetworkEvents.h"
#include "menus/connection/NetworkConnectionHostView.h"
#include "menus/connection/NetworkConnectionMenuController.h"
#include "menus/connection/NetworkConnectionMenuView.h"
#include "menus/connection/NetworkConnectionTypePanelView.h"
#include "menus/connection/NetworkConnectionWifiConnectPanelView.h"
#include "menus/connection/NetworkConnectionWifiMenuView.h"
#include "menus/dialogs/SendToEmailDialogMenuView.h"
#include "shell/states/DialogMenuStateController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "network/NetworkConnectionUtils.h"
#include "toolkit/gui/selection/UiCheckbox.h"
#include "toolkit/gui/selection/UiSwitch.h"
#include "network/events/NetworkHostAvailableEvent.h"
#include "support/PixelContrast.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace ConnectionScreenRenderTest {
namespace {

using MenuType = PVA::Network::NetworkConnectionMenuStateType;
using PVA::GUI::InteractableComponentStateType;

bool Near(const QColor& a, engine::Color c)
{
    const QColor b = QColor::fromRgbF(c.r, c.g, c.b);
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}

class ConnectionScreenRenderTest : public pva_test::PhoneScreenAppTest {
protected:
    // The scene drawn as it stands.
    const QImage& Render()
    {
        scene_.ForceUpdateCanvases();
        renderer_.Render();
        return renderer_.Image();
    }
    void Announce(const std::string& name, const std::string& address)
    {
        Pavox::Network::Proto::UdpMessage::ServerInfo host;
        host.set_name(name);
        host.set_address(address);
        PVA::Network::NetworkHostAvailableEvent::Invoke(host);
    }
    PVA::GUI::NetworkConnectionMenuView& View() { return container_->Resolve<PVA::GUI::NetworkConnectionMenuView>(); }
    // The middle of an object in image pixels (the image's rows run top down).
    std::array<int, 2> Centre(const engine::SceneObject& object, const QImage& image) const
    {
        const auto corners = object.Transform().GetWorldCorners();
        return {static_cast<int>((corners[0].x + corners[2].x) / 2), image.height() - 1 - static_cast<int>((corners[0].y + corners[2].y) / 2)};
    }
    QColor At(const engine::SceneObject& object, const QImage& image, float dx = 0) const
    {
        const auto [x, y] = Centre(object, image);
        return image.pixelColor(x + static_cast<int>(dx), y);
    }
    // The image pixel `inset` pixels inside the object's lower left (or lower right) corner.
    QColor NearCorner(const engine::SceneObject& object, const QImage& image, int inset, bool right = false) const
    {
        const auto corner = object.Transform().GetWorldCorners()[right ? 3 : 0];
        const int x = right ? static_cast<int>(std::ceil(corner.x)) - 1 - inset : static_cast<int>(corner.x) + inset;
        return image.pixelColor(x, image.height() - 1 - static_cast<int>(corner.y) - inset);
    }
    // The first image column, from the left, where a row of the band [top, bottom) differs from `ground`.
    static int FirstInk(const QImage& image, int top, int bottom, const QColor& ground)
    {
        for (int x = 0; x < image.width(); ++x) {
            for (int y = top; y < bottom; ++y) {
                if (std::abs(image.pixelColor(x, y).lightness() - ground.lightness()) > 40) {
                    return x;
                }
            }
        }
        return image.width();
    }
    // The object's rows in the image, top down.
    std::array<int, 2> Rows(const engine::SceneObject& object, const QImage& image) const
    {
        const auto corners = object.Transform().GetWorldCorners();
        return {image.height() - static_cast<int>(corners[1].y), image.height() - static_cast<int>(corners[0].y)};
    }
};

TEST_F(ConnectionScreenRenderTest, TheFirstStartShowsTheWifiPanelWithAFreeAndABusyDesktop)
{
    auto& menu = container_->Resolve<PVA::GUI::NetworkConnectionMenuController>();
    ASSERT_EQ(menu.CurrentType(), MenuType::Connections);
    auto& wifi = *View().FindView<PVA::GUI::NetworkConnectionWifiMenuView>();
    ASSERT_EQ(wifi.State(), InteractableComponentStateType::Active) << "the Wi-Fi panel opens by itself";
    {
        // Searching: the spinner is a ring with a gap, its middle and its box's corners empty.
        ASSERT_TRUE(wifi.Searching());
        const QImage& searching = Render();
        EXPECT_TRUE(SavePicture("connection-searching.png"));
        const auto& spinner = *wifi.Spinner.Get();
        const auto colour = spinner.GetComponent<engine::Image>()->GetColor();
        const auto [cx, cy] = Centre(spinner, searching);
        const float radius = spinner.Transform().GetRect().width * 0.44f;
        int onRing = 0;
        constexpr int Points = 24;
        for (int i = 0; i < Points; ++i) {
            const double angle = 2 * std::numbers::pi * i / Points;
            onRing += Near(searching.pixelColor(cx + static_cast<int>(std::lround(radius * std::cos(angle))),
                                                cy + static_cast<int>(std::lround(radius * std::sin(angle)))), colour) ? 1 : 0;
        }
        EXPECT_GE(onRing, Points / 2) << "most of the ring is drawn";
        EXPECT_LE(onRing, Points - 3) << "the ring has a gap that shows it turning";
        EXPECT_FALSE(Near(searching.pixelColor(cx, cy), colour)) << "the middle is empty";
        EXPECT_FALSE(Near(NearCorner(spinner, searching, 1), colour)) << "round, not a square";
    }
    Announce("Studio PC#0", "127.0.0.1");
    Announce("Office#1", "127.0.0.2");
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    ASSERT_EQ(wifi.HostViews().size(), 2u);
    const auto& free = wifi.HostViews()[0]->Owner();
    const auto& busy = wifi.HostViews()[1]->Owner();
    EXPECT_EQ(wifi.HostViews()[0]->Radio(), InteractableComponentStateType::Selected) << "with no saved host the free one is picked";
    EXPECT_EQ(wifi.HostViews()[1]->Radio(), InteractableComponentStateType::Disabled);
    EXPECT_TRUE(busy.Find(PVA::GUI::NetworkConnectionHostView::FadeName)->ActiveSelf()) << "a busy desktop is greyed out";
    EXPECT_FALSE(free.Find(PVA::GUI::NetworkConnectionHostView::FadeName)->ActiveSelf());

    const QImage& image = Render();

    // The bar's title starts near where the screen's heading does, clear of the screen's edge.
    const auto& bar = *scene_.FindObject("ActionBar");
    const auto barRows = Rows(bar, image);
    const int titleInk = FirstInk(image, barRows[0], barRows[1], image.pixelColor(image.width() - 2, barRows[0] + 2));
    const auto& heading = *View().Panel.Get()->Find("Title");
    const auto headingRows = Rows(heading, image);
    const int headingInk = FirstInk(image, headingRows[0], headingRows[1], At(*View().Panel.Get(), image, -image.width() / 2.0f + 2));
    EXPECT_LT(headingInk, image.width() / 2) << "the heading is drawn";
    EXPECT_GE(titleInk, headingInk * 3 / 4) << "the title keeps the bar's padding from the edge";

    // No layout is drawn: the paginator's pull handle is not shown over this screen.
    const auto* paginator = scene_.FindObject("LayoutPaginator");
    ASSERT_NE(paginator, nullptr);
    EXPECT_FALSE(paginator->ActiveInHierarchy());

    // A switch is a rounded track with a round thumb, one that is on shows its thumb in its right
    // half, one that is off in its left half.
    auto thumbSide = [&](const engine::SceneObject& toggle) {
        const auto& base = *toggle.Find("ThumbBase");
        const auto thumbColour = base.Find("Thumb")->GetComponent<engine::Image>()->GetColor();
        EXPECT_TRUE(Near(At(base, image), thumbColour)) << "the thumb is drawn";
        EXPECT_FALSE(Near(NearCorner(base, image, 2), thumbColour)) << "the thumb is round";
        const int side = Centre(base, image)[0] - Centre(toggle, image)[0];
        const auto& track = *toggle.Find("Track");
        EXPECT_LT(track.Transform().GetRect().height, base.Transform().GetRect().height) << "the thumb stands out of its track";
        // The track's end away from the thumb: its middle in the track's colour, its corner not.
        const QColor end = At(track, image, (side > 0 ? -1.0f : 1.0f) * 4 * Density);
        const QColor corner = NearCorner(track, image, 1, side < 0);
        EXPECT_GT(std::abs(end.lightness() - corner.lightness()), 10) << "the track's ends are rounded";
        return side;
    };
    EXPECT_GT(thumbSide(wifi.Switch.Get()->Owner()), 0) << "the Wi-Fi switch is on";
    EXPECT_LT(thumbSide(*View().Panel.Get()->Find("Connections/Rows/InternetPanel/Row/Switch")), 0);
    const auto& freeRadio = *free.Find(PVA::GUI::NetworkConnectionHostView::RadioName);
    const auto dotColour = freeRadio.Find("Dot")->GetComponent<engine::Image>()->GetColor();
    EXPECT_TRUE(Near(At(freeRadio, image), dotColour)) << "the picked desktop's radio shows its dot";
    const auto& busyRadio = *busy.Find(PVA::GUI::NetworkConnectionHostView::RadioName);
    EXPECT_FALSE(Near(At(busyRadio, image), dotColour)) << "the busy desktop's radio shows none";
    // Each radio's ring reads against its row, the busy one's under its dimmed ground as well.
    for (const auto* radio : {&freeRadio, &busyRadio}) {
        const auto corners = radio->Transform().GetWorldCorners();
        const float around = 30;
        QColor ground;
        EXPECT_GE(pva_test::ContrastInBox(image, corners[0].x - around, corners[0].y - around, corners[2].x + around, corners[2].y + around, &ground), 3.0)
            << (radio == &busyRadio ? "the busy" : "the free") << " desktop's ring against " << ground.name().toStdString();
    }
    // The same spot of the two rows: the busy one under its fade layer is darker.
    const QColor freeRow = At(*free.Find(PVA::GUI::NetworkConnectionHostView::RowName), image, 200);
    const QColor busyRow = At(*busy.Find(PVA::GUI::NetworkConnectionHostView::RowName), image, 200);
    EXPECT_LT(busyRow.lightness() + 10, freeRow.lightness());

    EXPECT_TRUE(SavePicture("connection-screen.png"));
}

// Three free desktops: the rows apart in a list that scrolls in the room above the connect panel,
// all inside the Wi-Fi panel; a radio is a round ring; the checkbox's label ticks and unticks the
// box as the box does.
TEST_F(ConnectionScreenRenderTest, ThreeDesktopsAreListedApartAndTheAutoConnectLabelTicksTheBox)
{
    auto& wifi = *View().FindView<PVA::GUI::NetworkConnectionWifiMenuView>();
    for (int round = 0; round < 2; ++round) {
        Announce("Studio PC#0", "127.0.0.1");
        Announce("Office#0", "127.0.0.2");
        Announce("Lab#0", "127.0.0.3");
        Frames(40);
    }
    ASSERT_EQ(wifi.HostViews().size(), 3u);
    scene_.ForceUpdateCanvases();
    const auto box = [](const engine::SceneObject& object) { return object.Transform().GetWorldCorners(); };
    const auto apart = [&box](const engine::SceneObject& a, const engine::SceneObject& b) {
        const auto p = box(a);
        const auto q = box(b);
        return p[0].y >= q[2].y - 0.5f || q[0].y >= p[2].y - 0.5f;
    };
    // The rows apart from each other, in the list that scrolls and clips them; the list apart from
    // the connect panel.
    std::vector<const engine::SceneObject*> rows;
    for (const auto* host : wifi.HostViews()) {
        rows.push_back(host->Owner().Find(PVA::GUI::NetworkConnectionHostView::RowName));
    }
    for (std::size_t a = 0; a < rows.size(); ++a) {
        for (std::size_t b = a + 1; b < rows.size(); ++b) {
            EXPECT_TRUE(apart(*rows[a], *rows[b])) << "rows " << a << " and " << b << " overlap";
        }
    }
    std::vector<const engine::SceneObject*> parts{wifi.ScrollRect.Get()};
    auto& panel = *wifi.ConnectPanel.Get();
    ASSERT_TRUE(panel.Owner().ActiveInHierarchy());
    parts.push_back(&panel.Checkbox.Get()->Owner());
    parts.push_back(&panel.ConnectClick.Get()->Owner());
    for (std::size_t a = 0; a < parts.size(); ++a) {
        for (std::size_t b = a + 1; b < parts.size(); ++b) {
            EXPECT_TRUE(apart(*parts[a], *parts[b])) << parts[a]->Name() << " " << a << " and " << parts[b]->Name() << " " << b << " overlap";
        }
        const auto inner = box(*parts[a]);
        const auto outer = box(wifi.Owner());
        EXPECT_GE(inner[0].y, outer[0].y - 0.5f) << parts[a]->Name() << " " << a << " inside the Wi-Fi panel";
    }

    const QImage& image = Render();
    EXPECT_EQ(wifi.HostViews().back()->Radio(), InteractableComponentStateType::Selected) << "the last free desktop to come is picked";
    {
        // The picked row is in sight: wholly inside the list that clips the rows.
        const auto row = box(*rows.back());
        const auto list = box(*wifi.ScrollRect.Get());
        EXPECT_GE(row[0].y, list[0].y - 0.5f) << "the chosen row's foot is inside the list";
        EXPECT_LE(row[2].y, list[2].y + 0.5f) << "the chosen row's top is inside the list";
    }
    // An unpicked row in sight (the first is scrolled above the list to show the picked third).
    const auto& radio = *wifi.HostViews()[1]->Owner().Find(PVA::GUI::NetworkConnectionHostView::RadioName);
    const auto ring = radio.GetComponent<engine::Image>()->GetColor();
    const float side = radio.Transform().GetRect().width;
    EXPECT_TRUE(Near(At(radio, image, side * 0.45f), ring)) << "the ring is drawn";
    EXPECT_FALSE(Near(NearCorner(radio, image, 1), ring)) << "round, not a square";
    // CONNECT is rounded as the app's other text buttons: its ground is drawn beside its caption
    // but not in its very corner.
    const auto& connect = panel.ConnectClick.Get()->Owner();
    const auto ground = connect.GetComponent<engine::Image>()->GetColor();
    EXPECT_TRUE(Near(NearCorner(connect, image, 12), ground)) << "the button's ground";
    EXPECT_FALSE(Near(NearCorner(connect, image, 1), ground)) << "CONNECT is a square";
    EXPECT_TRUE(SavePicture("connection-three-hosts-third-picked-in-sight.png"));

    ASSERT_FALSE(panel.AutoConnectTicked());
    const auto& label = panel.AutoConnectLabel.Get()->Owner();
    const auto corners = box(label);
    const engine::Vector2 onText{corners[0].x + 40 * Density, (corners[0].y + corners[2].y) / 2.0f};
    for (const bool ticked : {true, false}) {
        scene_.PointerDown(0, onText);
        Frame();
        scene_.PointerUp(0, onText);
        Frames(20);
        EXPECT_EQ(panel.AutoConnectTicked(), ticked) << "a tap on the label " << (ticked ? "ticks" : "unticks") << " the box";
    }
}

// The list scrolls the chosen row into sight once its layout is known, and then leaves it: a user
// who drags the list right after it shows keeps the rows where the finger left them.
TEST_F(ConnectionScreenRenderTest, AUsersDragOfTheListRightAfterItShowsIsNotUndone)
{
    auto& wifi = *View().FindView<PVA::GUI::NetworkConnectionWifiMenuView>();
    Announce("Studio PC#0", "127.0.0.1");
    Announce("Office#0", "127.0.0.2");
    Announce("Lab#0", "127.0.0.3");
    Frame();
    ASSERT_EQ(wifi.HostViews().size(), 3u);
    const auto& list = *wifi.ScrollRect.Get();
    const auto& first = *wifi.HostViews().front()->Owner().Find(PVA::GUI::NetworkConnectionHostView::RowName);
    const auto& chosen = *wifi.HostViews().back()->Owner().Find(PVA::GUI::NetworkConnectionHostView::RowName);
    const auto inside = [this, &list](const engine::SceneObject& row) {
        scene_.ForceUpdateCanvases();
        const auto r = row.Transform().GetWorldCorners();
        const auto l = list.Transform().GetWorldCorners();
        return r[0].y >= l[0].y - 0.5f && r[2].y <= l[2].y + 0.5f;
    };
    for (int frame = 0; frame < 20 && !inside(chosen); ++frame) {
        Frame();
    }
    ASSERT_TRUE(inside(chosen)) << "the chosen third row is scrolled into sight";
    ASSERT_FALSE(inside(first)) << "the list is too short for three rows: the first is scrolled above it";

    // The finger pulls the rows down by three rows' height, in steps, and lifts.
    const auto l = list.Transform().GetWorldCorners();
    const engine::Vector2 from = (l[0] + l[2]) * 0.5f;
    const auto r = chosen.Transform().GetWorldCorners();
    const float by = 3 * (r[2].y - r[0].y);
    scene_.PointerDown(0, from);
    Frame();
    for (int step = 1; step <= 6; ++step) {
        scene_.PointerMove(0, from - engine::Vector2{0, by * static_cast<float>(step) / 6});
        Frame();
    }
    scene_.PointerUp(0, from - engine::Vector2{0, by});
    Frames(60);
    EXPECT_TRUE(inside(first)) << "the first row the finger brought down stays in sight";
    EXPECT_EQ(wifi.HostViews().back()->Radio(), InteractableComponentStateType::Selected) << "the drag picked no other row";
    EXPECT_TRUE(SavePicture("connection-list-dragged-after-showing.png"));
}

// Any host on the network may answer the search: a name with a size tag is drawn as written, at
// the row's own size, and leaves the CONNECT button where it was and uncovered.
TEST_F(ConnectionScreenRenderTest, AHostNamedWithASizeTagIsDrawnAsWrittenWithinItsRow)
{
    auto& wifi = *View().FindView<PVA::GUI::NetworkConnectionWifiMenuView>();
    Announce("<size=4000>W</size>#0", "127.0.0.1");
    Announce("Office#1", "127.0.0.2");
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    ASSERT_EQ(wifi.HostViews().size(), 2u);
    const auto& row = wifi.HostViews()[0]->Owner();
    const auto* name = row.Find(PVA::GUI::NetworkConnectionHostView::NameLabelName)->GetComponent<PVA::GUI::UiLabel>();
    EXPECT_EQ(name->GetText(), "<size=4000>W</size>");
    EXPECT_LE(name->PreferredHeight(), row.Find(PVA::GUI::NetworkConnectionHostView::RowName)->Transform().GetRect().height)
        << "the name keeps to its row";
    const auto* other = wifi.HostViews()[1]->Owner().Find(PVA::GUI::NetworkConnectionHostView::NameLabelName)->GetComponent<PVA::GUI::UiLabel>();
    EXPECT_FLOAT_EQ(name->PreferredHeight(), other->PreferredHeight()) << "drawn at the same size as a plain name";
    Render();
    EXPECT_TRUE(SavePicture("connection-host-named-with-tags.png"));
}

TEST_F(ConnectionScreenRenderTest, TheAppSettingsPopupOpensOverTheScreenOnItsCommand)
{
    PVA::Core::Signals::ActionCommandEvent::Invoke(PVA::Core::Signals::ActionCommandEventSignalData({"open_ui_menu", "AppSettings"}, nullptr, ""));
    for (int i = 0; i < 30; ++i) {
        Frame(); // the opening zoom ends
    }
    auto* popup = scene_.FindObject("AppSettingsPopup");
    auto* window = popup ? popup->Find("Window") : nullptr;
    ASSERT_NE(window, nullptr) << "the command made the popup";
    ASSERT_TRUE(window->ActiveInHierarchy());

    const QImage& image = Render();
    const auto& close = *window->Find("Close");
    // Between the caption and the button's end.
    EXPECT_TRUE(Near(At(close, image, close.Transform().GetRect().width * 0.4f), close.GetComponent<engine::Image>()->GetColor()))
        << "the window is drawn over the screen";
    const auto corners = window->Transform().GetWorldCorners();
    // Beside the round corner: the middle of the upper edge.
    const QColor edge = image.pixelColor(static_cast<int>((corners[0].x + corners[2].x) / 2), image.height() - 1 - static_cast<int>(corners[1].y) + 4);
    EXPECT_TRUE(Near(edge, window->GetComponent<engine::Image>()->GetColor())) << "its own background along its upper edge";

    PVA::Core::Signals::DeviceBackButtonClickEvent::Invoke();
    EXPECT_FALSE(window->ActiveInHierarchy()) << "the back key closes it";
}

TEST_F(ConnectionScreenRenderTest, TheSendLinkLineUnderTheMessageOpensTheSendToEmailDialog)
{
    const auto* button = View().SendLinkButton.Get();
    ASSERT_NE(button, nullptr);
    const auto& link = button->Owner();
    ASSERT_TRUE(link.ActiveInHierarchy());
    const QImage& image = Render();
    // Between the message and the Wi-Fi row, its text drawn in the link colour.
    const auto rows = Rows(link, image);
    EXPECT_GE(rows[0], Rows(*View().Panel.Get()->Find("Message"), image)[1]) << "below the message";
    EXPECT_LE(rows[1], Rows(*View().Panel.Get()->Find("Connections/Rows/WifiPanel/Row"), image)[0]) << "above the Wi-Fi row";
    EXPECT_GE(rows[1] - rows[0], static_cast<int>(32 * Density)) << "tall enough to tap";
    const auto ground = At(*View().Panel.Get(), image, -image.width() / 2.0f + 2);
    int linkInk = 0;
    for (int x = 0; x < image.width(); ++x) {
        linkInk += Near(image.pixelColor(x, (rows[0] + rows[1]) / 2), PVA::GUI::NetworkConnectionTypePanelView::SwitchOn) ? 1 : 0;
    }
    EXPECT_GT(linkInk, 20) << "the line is drawn";
    EXPECT_LT(FirstInk(image, rows[0], rows[1], ground), image.width() / 4) << "from the left, under the message";

    auto& dialogs = container_->Resolve<PVA::GUI::DialogMenuStateController>();
    ASSERT_EQ(dialogs.CurrentType(), PVA::GUI::DialogMenuStateType::Default);
    const auto corners = link.Transform().GetWorldCorners();
    const engine::Vector2 at = (corners[0] + corners[2]) / 2;
    scene_.PointerDown(0, at);
    Frame();
    scene_.PointerUp(0, at);
    Frames(30); // the dialog fades in
    EXPECT_EQ(dialogs.CurrentType(), PVA::GUI::DialogMenuStateType::SendToEmail) << "the tap opens the dialog";
    const auto* dialog = scene_.FindObject("SendToEmailDialogMenu");
    ASSERT_NE(dialog, nullptr);
    const auto* form = dialog->GetComponent<PVA::GUI::SendToEmailDialogMenuView>();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->_menuRect, nullptr);
    EXPECT_TRUE(form->_menuRect->ActiveInHierarchy());
    EXPECT_EQ(form->_title->GetText(), "Send me the link to Pavox app for Windows");
    EXPECT_TRUE(SavePicture("connection-send-to-email-dialog.png"));
}

} // namespace
} // namespace ConnectionScreenRenderTest

#endif
