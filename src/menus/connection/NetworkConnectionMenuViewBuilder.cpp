#include "menus/connection/NetworkConnectionMenuViewBuilder.h"

#include "toolkit/gui/input/UiInputField.h"

#include "engine/scene/Image.h"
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
#include "menus/connection/QrScannerView.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiButton.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/selection/UiCheckbox.h"
#include "toolkit/gui/selection/UiRadioButton.h"
#include "toolkit/gui/selection/UiSwitch.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {
namespace {

using engine::Vector2;
using MenuType = Network::NetworkConnectionMenuStateType;

constexpr engine::Color Background{0.071f, 0.078f, 0.090f, 1.0f};
constexpr engine::Color RowColor{0.13f, 0.145f, 0.165f, 1.0f};
constexpr engine::Color HostColor{0.17f, 0.185f, 0.21f, 1.0f};
constexpr engine::Color TextColor{0.93f, 0.94f, 0.95f, 1.0f};
constexpr engine::Color MutedText{0.71f, 0.73f, 0.76f, 1.0f};
constexpr engine::Color FadeColor{0.071f, 0.078f, 0.090f, 0.6f};

float Px(float dp) { return ThemeRules::Px(dp); }

// Across the top of the parent, `top` below its upper edge.
engine::SceneObject& TopRow(engine::Scene& scene, const char* name, engine::SceneObject& parent, float top, float height, float inset = 0)
{
    return GuiRect::Create(scene, name, parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * inset, height});
}
engine::SceneObject& Stretch(engine::Scene& scene, const char* name, engine::SceneObject& parent)
{
    return GuiRect::Create(scene, name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}
engine::Image& Fill(engine::SceneObject& object, engine::Color color)
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}
UiLabel& Label(engine::SceneObject& object, const std::string& text, float size, engine::Color color,
               engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft)
{
    auto& label = object.AddComponent<UiLabel>();
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

// The row that flips a panel's switch, with the panel's name and the switch at its right end.
void PanelRow(engine::Scene& scene, NetworkConnectionTypePanelView& panel, const std::string& title, float item)
{
    auto& row = TopRow(scene, "Row", panel.Owner(), 0, item);
    Fill(row, RowColor);
    panel.RowButton = row.AddComponent<Button>();
    auto& name = GuiRect::Create(scene, "Title", row, {0, 0}, {1, 1}, {0.5f, 0.5f}, {Px(8), 0}, {-Px(16), 0});
    Label(name, title, Px(18), TextColor);
    auto& toggle = GuiRect::Create(scene, "Switch", row, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-Px(16), 0}, {Px(44), Px(22)});
    toggle.SetActive(false);
    auto& control = toggle.AddComponent<UiSwitch>();
    control._initializeFromGlobal = false; // the row's own switch and thumb sizes
    auto& track = Stretch(scene, "Track", toggle);
    Fill(track, NetworkConnectionTypePanelView::SwitchOff).SetRaycastTarget(false);
    // The thumb starts on the off side: a switch that stays off is never set.
    auto& base = GuiRect::Create(scene, "ThumbBase", toggle, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-Px(11), 0}, {Px(22), Px(22)});
    auto& thumb = Stretch(scene, "Thumb", base);
    Fill(thumb, TextColor).SetRaycastTarget(false);
    control._track = track;
    control._thumbBase = base;
    control._thumb = thumb;
    // The row takes the taps and flips the switch.
    control.SetRaycastState(false);
    toggle.SetActive(true);
    panel.Switch = control;
}

template <class T>
T& Panel(engine::Scene& scene, engine::SceneObject& content, const char* name, MenuType type, const std::string& title, float item,
         const NetworkConnectionMenuViewBuilder::Services& services)
{
    auto& object = TopRow(scene, name, content, 0, item);
    auto& panel = object.AddComponent<T>();
    panel.Type = type;
    panel.Tweens = &services.Tweens;
    PanelRow(scene, panel, title, item);
    return panel;
}

void HostTemplate(engine::Scene& scene, NetworkConnectionWifiMenuView& wifi, engine::SceneObject& list, float item)
{
    auto& host = TopRow(scene, "Host", list, 0, item);
    auto& row = GuiRect::Create(scene, "Row", host, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -Px(4)});
    Fill(row, HostColor);
    row.AddComponent<Button>();
    auto& radio = GuiRect::Create(scene, "Radio", row, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Px(16), 0}, {Px(20), Px(20)});
    radio.SetActive(false);
    auto& radioButton = radio.AddComponent<UiRadioButton>();
    auto& back = Fill(radio, MutedText);
    back.SetRaycastTarget(false);
    radioButton._circleBack = back;
    // The row's colour inside the outline: the dot shows in it only when chosen.
    auto& hole = GuiRect::Create(scene, "Hole", radio, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {Px(14), Px(14)});
    Fill(hole, HostColor).SetRaycastTarget(false);
    auto& dot = GuiRect::Create(scene, "Dot", radio, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {Px(10), Px(10)});
    auto& check = Fill(dot, NetworkConnectionTypePanelView::SwitchOn);
    check.SetRaycastTarget(false);
    dot.Transform().SetLocalScale({0, 0, 1});
    radioButton._circleCheck = check;
    radio.SetActive(true);
    auto& name = GuiRect::Create(scene, "Name", row, {0, 0.5f}, {1, 1}, {0, 0.5f}, {Px(52), 0}, {-Px(60), 0});
    Label(name, "", Px(16), TextColor);
    auto& address = GuiRect::Create(scene, "Address", row, {0, 0}, {1, 0.5f}, {0, 0.5f}, {Px(52), 0}, {-Px(60), 0});
    Label(address, "", Px(13), MutedText);
    auto& fade = Stretch(scene, "Fade", row);
    Fill(fade, FadeColor).SetRaycastTarget(false);
    fade.SetActive(false);
    wifi.HostTemplate = host.AddComponent<NetworkConnectionHostView>();
}

void ConnectPanel(engine::Scene& scene, NetworkConnectionWifiMenuView& wifi, engine::SceneObject& body, float item)
{
    auto& object = TopRow(scene, "ConnectPanel", body, item, Px(120));
    auto& panel = object.AddComponent<NetworkConnectionWifiConnectPanelView>();
    auto& checkbox = GuiRect::Create(scene, "AutoConnect", object, {0, 1}, {0, 1}, {0, 1}, {Px(16), -Px(12)}, {Px(24), Px(24)});
    checkbox.SetActive(false);
    auto& box = checkbox.AddComponent<UiCheckbox>();
    box._outerBox = Fill(checkbox, MutedText);
    auto& hole = GuiRect::Create(scene, "Hole", checkbox, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {Px(18), Px(18)});
    Fill(hole, Background);
    auto& filled = Stretch(scene, "Filled", checkbox);
    box._innerFilledBox = Fill(filled, NetworkConnectionTypePanelView::SwitchOn);
    auto& check = GuiRect::Create(scene, "Check", checkbox, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {Px(12), Px(12)});
    box._innerCheckedBox = Fill(check, NetworkConnectionTypePanelView::SwitchOn);
    for (auto* part : {&hole, &filled, &check}) {
        part->GetComponent<engine::Image>()->SetRaycastTarget(false);
    }
    checkbox.SetActive(true);
    panel.Checkbox = box;
    auto& label = GuiRect::Create(scene, "AutoConnectLabel", object, {0, 1}, {1, 1}, {0, 1}, {Px(52), -Px(12)}, {-Px(60), Px(24)});
    panel.AutoConnectLabel = Label(label, "Connect automatically", Px(15), TextColor);
    auto& connect = GuiRect::Create(scene, "Connect", object, {0, 1}, {1, 1}, {0.5f, 1}, {0, -Px(56)}, {-Px(32), Px(52)});
    auto& background = Fill(connect, NetworkConnectionTypePanelView::SwitchOn);
    auto& text = Stretch(scene, "Label", connect);
    auto& connectLabel = Label(text, "CONNECT", Px(16), TextColor, engine::TextAnchor::MiddleCenter);
    auto& button = connect.AddComponent<UiButton>();
    button._mainGraphic = background;
    button._label = connectLabel;
    panel.ConnectButton = button;
    panel.ConnectClick = connect.AddComponent<Button>();
    wifi.ConnectPanel = panel;
    object.SetActive(false);
}

NetworkConnectionWifiMenuView& WifiPanel(engine::Scene& scene, engine::SceneObject& content, float item,
                                         const NetworkConnectionMenuViewBuilder::Services& services)
{
    const auto* settings = NetworkConnectionMenuUiSettings::Instance();
    const float hostHeight = settings ? settings->GetConnectionMenuWifiMenuItemHeight() : Px(64);
    auto& wifi = Panel<NetworkConnectionWifiMenuView>(scene, content, "WifiPanel", MenuType::Wifi, "Wi-Fi", item, services);
    wifi.Frames = &services.Frames;
    wifi.Preferences = &services.Preferences;
    wifi.SearchTimeoutSeconds = services.SearchTimeoutSeconds;
    auto& body = GuiRect::Create(scene, "Body", wifi.Owner(), {0, 0}, {1, 1}, {0.5f, 1}, {0, -item}, {0, -item});
    wifi.Body = body.GetHandle();
    auto& status = TopRow(scene, "Status", body, Px(8), Px(32), Px(16));
    wifi.Title = Label(status, settings ? settings->WifiTitle().WifiStatusSearching : "", Px(15), MutedText);
    auto& spinner = GuiRect::Create(scene, "Spinner", status, {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-Px(12), 0}, {Px(18), Px(18)});
    Fill(spinner, NetworkConnectionTypePanelView::SwitchOn);
    wifi.Spinner = spinner.GetHandle();
    auto& missing = TopRow(scene, "NotConnected", body, Px(48), Px(64), Px(16));
    Label(missing, "No desktop server is connected. Start the desktop app on your computer.", Px(15), MutedText);
    missing.SetActive(false);
    wifi.NotConnectedPanel = missing.GetHandle();
    auto& list = TopRow(scene, "List", body, Px(48), hostHeight * 4, Px(8));
    wifi.ScrollRect = list.GetHandle();
    wifi.ListContent = list.GetHandle();
    HostTemplate(scene, wifi, list, hostHeight);
    ConnectPanel(scene, wifi, body, 0);
    body.SetActive(false);
    return wifi;
}

// A text button: background, centred label, the themed button and its click.
std::pair<UiButton*, Button*> TextButton(engine::Scene& scene, engine::SceneObject& object, const std::string& text)
{
    auto& background = Fill(object, NetworkConnectionTypePanelView::SwitchOn);
    auto& label = Label(Stretch(scene, "Label", object), text, Px(16), TextColor, engine::TextAnchor::MiddleCenter);
    auto& button = object.AddComponent<UiButton>();
    button._mainGraphic = background;
    button._label = label;
    return {&button, &object.AddComponent<Button>()};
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
    auto& hint = TopRow(scene, "Hint", body, Px(8), Px(32), Px(16));
    Label(hint, "Enter the connection code shown by the desktop app", Px(15), MutedText);
    auto& codes = TopRow(scene, "Code", body, Px(48), Px(56), Px(16));
    const float box = Px(44);
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Input" + std::to_string(i);
        auto& input = GuiRect::Create(scene, name.c_str(), codes, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {static_cast<float>(i) * (box + Px(10)), 0}, {box, Px(52)});
        Fill(input, HostColor);
        auto& field = input.AddComponent<UiInputField>();
        field.SetTextComponent(&Label(Stretch(scene, "Text", input), "", Px(22), TextColor, engine::TextAnchor::MiddleCenter));
        field.SetContentType(engine::InputContentType::IntegerNumber);
        internet.CodeInputs.emplace_back(&field);
    }
    internet.WireCodeInputs();
    auto& connect = TopRow(scene, "Connect", body, Px(120), Px(52), Px(16));
    const auto [connectButton, connectClick] = TextButton(scene, connect, "CONNECT");
    internet.ConnectButton = *connectButton;
    internet.ConnectClick = *connectClick;
    auto& scan = TopRow(scene, "Scan", body, Px(184), Px(52), Px(16));
    const auto [scanButton, scanClick] = TextButton(scene, scan, "SCAN QR CODE");
    internet.ScanButton = *scanButton;
    internet.ScanClick = *scanClick;
    auto& scanner = Stretch(scene, "QrScanner", body);
    Fill(scanner, Background);
    internet.Scanner = scanner.AddComponent<QrScannerView>();
    auto& back = TopRow(scene, "Back", scanner, Px(8), Px(44), Px(16));
    internet.ScannerBack = *TextButton(scene, back, "BACK").second;
    scanner.SetActive(false);
    internet.ScannerPanel = scanner.GetHandle();
    body.SetActive(false);
    return internet;
}

} // namespace

NetworkConnectionMenuView& NetworkConnectionMenuViewBuilder::Build(engine::SceneObject& parent, const Services& services)
{
    auto& scene = services.Scene;
    auto& root = Stretch(scene, "NetworkConnectionMenu", parent);
    auto& menu = root.AddComponent<NetworkConnectionMenuView>();
    auto& panel = Stretch(scene, "Panel", root);
    // Hidden before its parts exist, so their first activation is the screen's first showing.
    panel.SetActive(false);
    const auto* settings = NetworkConnectionMenuUiSettings::Instance();
    Fill(panel, settings ? settings->Onboarding().BackgroundColor : Background);
    menu.Panel = panel.GetHandle();

    const float item = settings ? settings->GetConnectionMenuItemHeight() : Px(56);
    auto& title = TopRow(scene, "Title", panel, Px(24), Px(40), Px(16));
    if (settings) {
        const auto& onboarding = settings->Onboarding();
        Label(title, onboarding.TitleText, static_cast<float>(ThemeRules::Font(onboarding.TitleLabelFontSize)),
              ThemeRules::LabelColor(onboarding.TitleLabelColorSettings, InteractableComponentStateType::Enabled));
    } else {
        Label(title, "", Px(24), TextColor);
    }
    auto& message = TopRow(scene, "Message", panel, Px(68), Px(48), Px(16));
    if (settings) {
        const auto& onboarding = settings->Onboarding();
        Label(message, onboarding.MessageText, static_cast<float>(ThemeRules::Font(onboarding.MessageLabelFontSize)),
              ThemeRules::LabelColor(onboarding.MessageLabelColorSettings, InteractableComponentStateType::Enabled));
    } else {
        Label(message, "", Px(15), MutedText);
    }
    auto& version = GuiRect::Create(scene, "Version", panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, Px(12)}, {-Px(32), Px(24)});
    menu.VersionLabel = Label(version, "", Px(12), MutedText, engine::TextAnchor::MiddleCenter);
    menu.SetVersion(services.Version);

    auto& content = GuiRect::Create(scene, "Connections", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -Px(36)}, {0, -Px(200)});
    auto& connections = content.AddComponent<NetworkConnectionConnectionsView>();
    connections.Type = MenuType::Connections;
    connections.Content = content.GetHandle();
    connections.Frames = &services.Frames;

    auto& wifi = WifiPanel(scene, content, item, services);
    auto& internet = InternetPanel(scene, content, item, services);
    auto& bluetooth = Panel<NetworkConnectionBluetoothMenuView>(scene, content, "BluetoothPanel", MenuType::Bluetooth, "Bluetooth", item, services);
    connections.ConnectionTypes = {wifi, internet, bluetooth};
    menu.Views = {connections, wifi, internet};
    // The panels start collapsed, stacked in screen order.
    connections.EnableConnection(MenuType::Default, InteractableComponentStateType::Enabled);
    content.SetActive(false);
    return menu;
}

} // namespace PVA::GUI
