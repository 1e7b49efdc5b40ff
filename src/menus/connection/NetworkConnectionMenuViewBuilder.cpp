#include "menus/connection/NetworkConnectionMenuViewBuilder.h"

#include "toolkit/gui/input/UiInputField.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "menus/connection/NetworkConnectionBluetoothMenuView.h"
#include "menus/connection/NetworkConnectionConnectionsView.h"
#include "menus/connection/NetworkConnectionHostView.h"
#include "menus/connection/NetworkConnectionInternetMenuView.h"
#include "toolkit/theme/NetworkConnectionMenuUiSettings.h"
#include "menus/connection/NetworkConnectionMenuView.h"
#include "menus/connection/NetworkConnectionWifiConnectPanelView.h"
#include "menus/connection/NetworkConnectionWifiMenuView.h"
#include "menus/MenuViewParts.h"
#include "menus/connection/QrScannerView.h"
#include "presentation/views/CornerSprites.h"
#include "shell/CheckboxShape.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiButton.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/selection/UiCheckbox.h"
#include "toolkit/gui/selection/UiRadioButton.h"
#include "toolkit/gui/selection/UiSwitch.h"
#include "toolkit/theme/ActionBarUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

using engine::Vector2;
using MenuType = Network::NetworkConnectionMenuStateType;
using P = MenuViewParts;

constexpr engine::Color Background = P::Background;
constexpr engine::Color RowColor = P::RowColor;
constexpr engine::Color HostColor = P::FieldColor;
constexpr engine::Color TextColor = P::TextColor;
constexpr engine::Color MutedText = P::MutedText;
constexpr engine::Color FadeColor{0.071f, 0.078f, 0.090f, 0.6f};
// The auto-connect row and the connect button under the host list.
float ConnectPanelHeight() { return P::Px(120); }
// The Internet body's last row, the scan button, and the body's height down to its lower edge.
float ScanTop() { return P::Px(184); }
float InternetBodyHeight() { return ScanTop() + P::Px(52) + P::Px(16); }
// The searching spinner's stroke, a share of its side.
constexpr float SpinnerStroke = 0.12f;

// The row that flips a panel's switch, with the panel's name and the switch at its right end.
void PanelRow(engine::Scene& scene, NetworkConnectionTypePanelView& panel, const std::string& title, float item)
{
    auto& row = P::TopRow(scene, "Row", panel.Owner(), 0, item);
    P::Fill(row, RowColor);
    panel.RowButton = row.AddComponent<Button>();
    auto& name = GuiRect::Create(scene, "Title", row, {0, 0}, {1, 1}, {0.5f, 0.5f}, {P::Px(8), 0}, {-P::Px(16), 0});
    P::Label(name, title, P::Px(18), TextColor);
    auto& toggle = GuiRect::Create(scene, "Switch", row, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-P::Px(16), 0}, {P::Px(44), P::Px(22)});
    auto& control = P::Switch(scene, toggle, NetworkConnectionTypePanelView::SwitchOff);
    // The row takes the taps and flips the switch.
    control.SetRaycastState(false);
    panel.Switch = control;
}

template <class T>
T& Panel(engine::Scene& scene, engine::SceneObject& content, const char* name, MenuType type, const std::string& title, float item,
         const NetworkConnectionMenuViewBuilder::Services& services)
{
    auto& object = P::TopRow(scene, name, content, 0, item);
    auto& panel = object.AddComponent<T>();
    panel.Type = type;
    panel.Tweens = &services.Tweens;
    PanelRow(scene, panel, title, item);
    return panel;
}

void HostTemplate(engine::Scene& scene, NetworkConnectionWifiMenuView& wifi, engine::SceneObject& list, float item)
{
    auto& host = P::TopRow(scene, "Host", list, 0, item);
    auto& row = GuiRect::Create(scene, "Row", host, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -P::Px(4)});
    P::Fill(row, HostColor);
    row.AddComponent<Button>();
    // A busy host's row is dimmed; its radio in its disabled colour, its name and address in
    // theirs, lie above the fade and still read (under it the ring was 1.35:1 against the row).
    auto& fade = P::Stretch(scene, "Fade", row);
    P::Fill(fade, FadeColor).SetRaycastTarget(false);
    fade.SetActive(false);
    auto& radio = GuiRect::Create(scene, "Radio", row, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {P::Px(16), 0}, {P::Px(20), P::Px(20)});
    radio.SetActive(false);
    auto& radioButton = radio.AddComponent<UiRadioButton>();
    // A ring with a dot in it, all three parts circles.
    auto& back = P::Round(P::Fill(radio, MutedText), CornerSprites::PillRadius);
    radioButton._circleBack = back;
    // The row's colour inside the outline: the dot shows in it only when chosen.
    auto& hole = GuiRect::Create(scene, "Hole", radio, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {P::Px(14), P::Px(14)});
    P::Round(P::Fill(hole, HostColor), CornerSprites::PillRadius);
    auto& dot = GuiRect::Create(scene, "Dot", radio, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {P::Px(10), P::Px(10)});
    auto& check = P::Round(P::Fill(dot, NetworkConnectionTypePanelView::SwitchOn), CornerSprites::PillRadius);
    dot.Transform().SetLocalScale({0, 0, 1});
    radioButton._circleCheck = check;
    radio.SetActive(true);
    auto& name = GuiRect::Create(scene, "Name", row, {0, 0.5f}, {1, 1}, {0, 0.5f}, {P::Px(52), 0}, {-P::Px(60), 0});
    P::Label(name, "", P::Px(16), TextColor);
    auto& address = GuiRect::Create(scene, "Address", row, {0, 0}, {1, 0.5f}, {0, 0.5f}, {P::Px(52), 0}, {-P::Px(60), 0});
    P::Label(address, "", P::Px(13), MutedText);
    wifi.HostTemplate = host.AddComponent<NetworkConnectionHostView>();
}

void ConnectPanel(engine::Scene& scene, NetworkConnectionWifiMenuView& wifi, engine::SceneObject& body, float item)
{
    auto& object = P::TopRow(scene, "ConnectPanel", body, item, ConnectPanelHeight());
    auto& panel = object.AddComponent<NetworkConnectionWifiConnectPanelView>();
    // Centred where a 24 dp box at the row's corner would be; the theme sizes it.
    auto& checkbox = GuiRect::Create(scene, "AutoConnect", object, {0, 1}, {0, 1}, {0.5f, 0.5f}, {P::Px(28), -P::Px(24)}, {P::Px(24), P::Px(24)});
    panel.Checkbox = CheckboxShape::Build(scene, checkbox, MutedText);
    auto& label = GuiRect::Create(scene, "AutoConnectLabel", object, {0, 1}, {1, 1}, {0, 1}, {P::Px(52), -P::Px(12)}, {-P::Px(60), P::Px(24)});
    auto& caption = P::Label(label, "Connect automatically", P::Px(15), TextColor);
    // The label is the checkbox's: a tap on it ticks the box as well.
    caption.SetRaycastTarget(true);
    panel.AutoConnectLabel = caption;
    panel.AutoConnectLabelClick = label.AddComponent<Button>();
    auto& connect = GuiRect::Create(scene, "Connect", object, {0, 1}, {1, 1}, {0.5f, 1}, {0, -P::Px(56)}, {-P::Px(32), P::Px(52)});
    // The app's text button, rounded as the theme rounds its buttons.
    const auto [button, click] = P::TextButton(scene, connect, "CONNECT", NetworkConnectionTypePanelView::SwitchOn);
    panel.ConnectButton = *button;
    panel.ConnectClick = *click;
    wifi.ConnectPanel = panel;
    object.SetActive(false);
}

NetworkConnectionWifiMenuView& WifiPanel(engine::Scene& scene, engine::SceneObject& content, float item,
                                         const NetworkConnectionMenuViewBuilder::Services& services)
{
    const auto* settings = NetworkConnectionMenuUiSettings::Instance();
    const float hostHeight = settings ? settings->GetConnectionMenuWifiMenuItemHeight() : P::Px(64);
    auto& wifi = Panel<NetworkConnectionWifiMenuView>(scene, content, "WifiPanel", MenuType::Wifi, "Wi-Fi", item, services);
    wifi.Frames = &services.Frames;
    wifi.Preferences = &services.Preferences;
    wifi.SearchTimeoutSeconds = services.SearchTimeoutSeconds;
    auto& body = GuiRect::Create(scene, "Body", wifi.Owner(), {0, 0}, {1, 1}, {0.5f, 1}, {0, -item}, {0, -item});
    wifi.Body = body.GetHandle();
    auto& status = P::TopRow(scene, "Status", body, P::Px(8), P::Px(32), P::Px(16));
    wifi.Title = P::Label(status, settings ? settings->WifiTitle().WifiStatusSearching : "", P::Px(15), MutedText);
    auto& spinner = GuiRect::Create(scene, "Spinner", status, {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-P::Px(12), 0}, {P::Px(18), P::Px(18)});
    // A three-quarter ring that turns.
    auto& arc = P::Fill(spinner, NetworkConnectionTypePanelView::SwitchOn);
    arc.SetSprite(CornerSprites::Ring(SpinnerStroke));
    arc.SetType(engine::Image::Type::Filled);
    arc.SetFillMethod(engine::Image::FillMethod::Radial360);
    arc.SetFillAmount(0.75f);
    wifi.Spinner = spinner.GetHandle();
    auto& missing = P::TopRow(scene, "NotConnected", body, P::Px(48), P::Px(64), P::Px(16));
    P::Label(missing, "No desktop server is connected. Start the desktop app on your computer.", P::Px(15), MutedText);
    missing.SetActive(false);
    wifi.NotConnectedPanel = missing.GetHandle();
    // The list scrolls in the room the connect panel leaves below it (the panel stops at the
    // viewport's height below one row), so however many desktops answer, nothing runs under the
    // panel or out of the Wi-Fi panel.
    auto& list = GuiRect::Create(scene, "List", body, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (ConnectPanelHeight() + P::Px(16) - P::Px(48)) / 2},
                                 {-2 * P::Px(8), -(P::Px(48) + ConnectPanelHeight() + P::Px(16))});
    list.AddComponent<engine::RectMask2D>();
    P::Fill(list, {0, 0, 0, 0});
    auto& rows = GuiRect::Create(scene, "Rows", list, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& scroll = list.AddComponent<engine::ScrollRect>();
    scroll.SetViewport(&list);
    scroll.SetContent(&rows);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    wifi.ScrollRect = list.GetHandle();
    wifi.ListContent = rows.GetHandle();
    HostTemplate(scene, wifi, rows, hostHeight);
    ConnectPanel(scene, wifi, body, 0);
    body.SetActive(false);
    return wifi;
}

NetworkConnectionInternetMenuView& InternetPanel(engine::Scene& scene, engine::SceneObject& content, float item,
                                                 const NetworkConnectionMenuViewBuilder::Services& services)
{
    auto& internet = Panel<NetworkConnectionInternetMenuView>(scene, content, "InternetPanel", MenuType::Internet, "Internet", item, services);
    internet.Frames = &services.Frames;
    internet.RelayAddress = services.RelayAddress;
    internet.RelayPort = services.RelayPort;
    auto& body = GuiRect::Create(scene, "Body", internet.Owner(), {0, 0}, {1, 1}, {0.5f, 1}, {0, -item}, {0, -item});
    internet.Body = body.GetHandle();
    auto& hint = P::TopRow(scene, "Hint", body, P::Px(8), P::Px(32), P::Px(16));
    P::Label(hint, "Enter the connection code shown by the desktop app", P::Px(15), MutedText);
    auto& codes = P::TopRow(scene, "Code", body, P::Px(48), P::Px(56), P::Px(16));
    const float box = P::Px(44);
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Input" + std::to_string(i);
        auto& input = GuiRect::Create(scene, name.c_str(), codes, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {static_cast<float>(i) * (box + P::Px(10)), 0}, {box, P::Px(52)});
        auto& field = P::InputField(scene, input, P::Px(22), engine::TextAnchor::MiddleCenter);
        field.SetContentType(engine::InputContentType::IntegerNumber);
        internet.CodeInputs.emplace_back(&field);
    }
    internet.WireCodeInputs();
    auto& connect = P::TopRow(scene, "Connect", body, P::Px(120), P::Px(52), P::Px(16));
    const auto [connectButton, connectClick] = P::TextButton(scene, connect, "CONNECT", NetworkConnectionTypePanelView::SwitchOn);
    internet.ConnectButton = *connectButton;
    internet.ConnectClick = *connectClick;
    auto& scan = P::TopRow(scene, "Scan", body, ScanTop(), P::Px(52), P::Px(16));
    const auto [scanButton, scanClick] = P::TextButton(scene, scan, "SCAN QR CODE", NetworkConnectionTypePanelView::SwitchOn);
    internet.ScanButton = *scanButton;
    internet.ScanClick = *scanClick;
    auto& scanner = P::Stretch(scene, "QrScanner", body);
    P::Fill(scanner, Background);
    internet.Scanner = scanner.AddComponent<QrScannerView>();
    auto& back = P::TopRow(scene, "Back", scanner, P::Px(8), P::Px(44), P::Px(16));
    internet.ScannerBack = *P::TextButton(scene, back, "BACK", NetworkConnectionTypePanelView::SwitchOn).second;
    scanner.SetActive(false);
    internet.ScannerPanel = scanner.GetHandle();
    body.SetActive(false);
    return internet;
}

} // namespace

NetworkConnectionMenuView& NetworkConnectionMenuViewBuilder::Build(engine::SceneObject& parent, const Services& services)
{
    auto& scene = services.Scene;
    auto& root = P::Stretch(scene, "NetworkConnectionMenu", parent);
    auto& menu = root.AddComponent<NetworkConnectionMenuView>();
    auto& panel = P::Stretch(scene, "Panel", root);
    // Below the action bar, which stays over the screen naming its connection type.
    if (const auto* bar = ActionBarUiSettings::Instance()) {
        panel.Transform().SetOffsetMax({0, -bar->GetActionBarHeight()});
    }
    // Hidden before its parts exist, so their first activation is the screen's first showing.
    panel.SetActive(false);
    const auto* settings = NetworkConnectionMenuUiSettings::Instance();
    P::Fill(panel, settings ? settings->Onboarding().BackgroundColor : Background);
    menu.Panel = panel.GetHandle();

    const float item = settings ? settings->GetConnectionMenuItemHeight() : P::Px(56);
    auto& title = P::TopRow(scene, "Title", panel, P::Px(16), P::Px(40), P::Px(16));
    if (settings) {
        const auto& onboarding = settings->Onboarding();
        P::Label(title, onboarding.TitleText, static_cast<float>(ThemeRules::Font(onboarding.TitleLabelFontSize)),
              ThemeRules::LabelColor(onboarding.TitleLabelColorSettings, InteractableComponentStateType::Enabled));
    } else {
        P::Label(title, "", P::Px(24), TextColor);
    }
    auto& message = P::TopRow(scene, "Message", panel, P::Px(56), P::Px(44), P::Px(16));
    if (settings) {
        const auto& onboarding = settings->Onboarding();
        P::Label(message, onboarding.MessageText, static_cast<float>(ThemeRules::Font(onboarding.MessageLabelFontSize)),
              ThemeRules::LabelColor(onboarding.MessageLabelColorSettings, InteractableComponentStateType::Enabled));
    } else {
        P::Label(message, "", P::Px(15), MutedText);
    }
    // For a user without the desktop app yet: a link-coloured line under the message.
    auto& sendLink = P::TopRow(scene, "SendLink", panel, P::Px(100), P::Px(36), P::Px(16));
    P::Fill(sendLink, {0, 0, 0, 0}); // transparent, it takes the line's taps
    P::Label(P::Stretch(scene, "Label", sendLink), "No desktop app yet? E-mail me the link", P::Px(15), NetworkConnectionTypePanelView::SwitchOn);
    menu.SendLinkButton = sendLink.AddComponent<Button>();
    menu.BindSendLink();
    auto& version = GuiRect::Create(scene, "Version", panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, P::Px(12)}, {-P::Px(32), P::Px(24)});
    menu.VersionLabel = P::Label(version, "", P::Px(12), MutedText, engine::TextAnchor::MiddleCenter);
    menu.SetVersion(services.Version);

    auto& content = GuiRect::Create(scene, "Connections", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -P::Px(36)}, {0, -P::Px(200)});
    auto& connections = content.AddComponent<NetworkConnectionConnectionsView>();
    connections.Type = MenuType::Connections;
    connections.Content = content.GetHandle();
    connections.Frames = &services.Frames;
    // A turned screen's content is lower than the three rows and an open panel: the stack scrolls.
    content.AddComponent<engine::RectMask2D>();
    P::Fill(content, {0, 0, 0, 0});
    auto& rows = GuiRect::Create(scene, "Rows", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& scroll = content.AddComponent<engine::ScrollRect>();
    scroll.SetViewport(&content);
    scroll.SetContent(&rows);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    connections.Rows = rows.GetHandle();
    // An open panel keeps room for its own rows: the Wi-Fi list's one desktop above the connect
    // panel, and the Internet code, connect and scan rows.
    const float hostHeight = settings ? settings->GetConnectionMenuWifiMenuItemHeight() : P::Px(64);
    connections.OpenHeightAtLeast = item + std::max(P::Px(48) + hostHeight + ConnectPanelHeight() + P::Px(16), InternetBodyHeight());

    auto& wifi = WifiPanel(scene, rows, item, services);
    auto& internet = InternetPanel(scene, rows, item, services);
    auto& bluetooth = Panel<NetworkConnectionBluetoothMenuView>(scene, rows, "BluetoothPanel", MenuType::Bluetooth, "Bluetooth", item, services);
    connections.ConnectionTypes = {wifi, internet, bluetooth};
    menu.Views = {connections, wifi, internet};
    // The panels start collapsed, stacked in screen order.
    connections.EnableConnection(MenuType::Default, InteractableComponentStateType::Enabled);
    content.SetActive(false);
    return menu;
}

} // namespace PVA::GUI
