// The composed app's connection screen on a first start, drawn: the Wi-Fi panel open with a free
// and a busy desktop listed (discovery answers handed in as the link hands them over).
#ifdef PVA_WITH_QT

#include "app/installers/FirstStartAppTest.h"
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"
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
#include "menus/connection/NetworkConnectionWifiMenuView.h"
#include "network/NetworkConnectionUtils.h"
#include "toolkit/gui/selection/UiSwitch.h"
#include "network/events/NetworkHostAvailableEvent.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace ConnectionScreenRenderTest {
namespace {

using MenuType = PVA::Network::NetworkConnectionMenuStateType;
using PVA::GUI::InteractableComponentStateType;

bool Near(const QColor& a, engine::Color c)
{
    const QColor b = QColor::fromRgbF(c.r, c.g, c.b);
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}

class ConnectionScreenRenderTest : public pva_test::FirstStartAppTest {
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

    engine::qt::SceneRenderer renderer_{scene_};
    engine::qt::QtTextBackend text_{PVA_FONT_DIR};
    bool textAttached_ = (text_.AttachTo(renderer_), true);
};

TEST_F(ConnectionScreenRenderTest, TheFirstStartShowsTheWifiPanelWithAFreeAndABusyDesktop)
{
    auto& menu = container_->Resolve<PVA::GUI::NetworkConnectionMenuController>();
    ASSERT_EQ(menu.CurrentType(), MenuType::Connections);
    auto& wifi = *View().FindView<PVA::GUI::NetworkConnectionWifiMenuView>();
    ASSERT_EQ(wifi.State(), InteractableComponentStateType::Active) << "the Wi-Fi panel opens by itself";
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

    // A switch that is on shows its thumb in its right half, one that is off in its left half.
    auto thumbSide = [&](const engine::SceneObject& toggle) {
        const auto& base = *toggle.Find("ThumbBase");
        EXPECT_TRUE(Near(At(base, image), base.Find("Thumb")->GetComponent<engine::Image>()->GetColor())) << "the thumb is drawn";
        return Centre(base, image)[0] - Centre(toggle, image)[0];
    };
    EXPECT_GT(thumbSide(wifi.Switch.Get()->Owner()), 0) << "the Wi-Fi switch is on";
    EXPECT_LT(thumbSide(*View().Panel.Get()->Find("Connections/InternetPanel/Row/Switch")), 0);
    const auto& freeRadio = *free.Find(PVA::GUI::NetworkConnectionHostView::RadioName);
    const auto dotColour = freeRadio.Find("Dot")->GetComponent<engine::Image>()->GetColor();
    EXPECT_TRUE(Near(At(freeRadio, image), dotColour)) << "the picked desktop's radio shows its dot";
    const auto& busyRadio = *busy.Find(PVA::GUI::NetworkConnectionHostView::RadioName);
    EXPECT_FALSE(Near(At(busyRadio, image), dotColour)) << "the busy desktop's radio shows none";
    // The same spot of the two rows: the busy one under its fade layer is darker.
    const QColor freeRow = At(*free.Find(PVA::GUI::NetworkConnectionHostView::RowName), image, 200);
    const QColor busyRow = At(*busy.Find(PVA::GUI::NetworkConnectionHostView::RowName), image, 200);
    EXPECT_LT(busyRow.lightness() + 10, freeRow.lightness());

    std::filesystem::create_directories(std::string(PVA_SOURCE_DIR) + "/build/screenshots");
    engine::qt::ScreenCapture capture(renderer_);
    EXPECT_TRUE(capture.SavePng(std::string(PVA_SOURCE_DIR) + "/build/screenshots/connection-screen.png"));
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
    EXPECT_TRUE(Near(At(close, image, 60), close.GetComponent<engine::Image>()->GetColor())) << "the window is drawn over the screen";
    const auto corners = window->Transform().GetWorldCorners();
    const QColor edge = image.pixelColor(static_cast<int>(corners[0].x) + 4, image.height() - 1 - static_cast<int>(corners[1].y) + 4);
    EXPECT_TRUE(Near(edge, window->GetComponent<engine::Image>()->GetColor())) << "its own background at its upper left corner";

    std::filesystem::create_directories(std::string(PVA_SOURCE_DIR) + "/build/screenshots");
    EXPECT_TRUE(engine::qt::ScreenCapture(renderer_).SavePng(std::string(PVA_SOURCE_DIR) + "/build/screenshots/app-settings-popup.png"));

    PVA::Core::Signals::DeviceBackButtonClickEvent::Invoke();
    EXPECT_FALSE(window->ActiveInHierarchy()) << "the back key closes it";
}

} // namespace
} // namespace ConnectionScreenRenderTest

#endif
