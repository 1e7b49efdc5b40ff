/*
 * Assembles the app settings window from the shared menu parts and records each control's handle
 * in the view. Field and Toggle both start from Row, which places a caption and a value box by
 * index, counted down from the title. The two answer buttons are anchored to the bottom edge
 * instead, so the row indexes, RowHeight and the window's height have to agree.
 */
#include "menus/popups/AppSettingsPopupViewBuilder.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/input/InputContentRules.h"
#include "menus/MenuViewParts.h"
#include "menus/popups/AppSettingsPopupView.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/gui/selection/UiSwitch.h"

namespace PVA::GUI {
namespace {

using P = MenuViewParts;

constexpr engine::Color SwitchOff{0.35f, 0.37f, 0.4f, 1.0f};
// Six rows, the title and the row of answers fit a landscape phone (360 dp of its 411).
constexpr float RowHeight = 40;

// A labelled row `index` rows below the title; gives the object on its right for the value.
engine::SceneObject& Row(engine::Scene& scene, engine::SceneObject& window, int index, const char* name, const std::string& text, float valueWidth)
{
    // Row 0 starts at 56, under the title, and row 5 at 56 + 40 * 5 = 256. Each row is 32 high,
    // which leaves 8 free before the next.
    auto& row = P::TopRow(scene, name, window, P::Px(56 + RowHeight * static_cast<float>(index)), P::Px(RowHeight - 8), P::Px(16));
    // The label stretches over the whole row, value box included, so a caption has to be short
    // enough to end before the value.
    auto& label = GuiRect::Create(scene, "Label", row, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    P::Label(label, text, P::Px(15), P::TextColor);
    return GuiRect::Create(scene, "Value", row, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {P::Px(valueWidth), P::Px(RowHeight - 8)});
}

engine::Handle<UiInputField> Field(engine::Scene& scene, engine::SceneObject& window, int index, const char* name, const std::string& text,
                                   float width, engine::InputContentType content)
{
    auto& field = P::InputField(scene, Row(scene, window, index, name, text, width), P::Px(16), engine::TextAnchor::MiddleCenter);
    field.SetContentType(content);
    return field;
}

engine::Handle<UiSwitch> Toggle(engine::Scene& scene, engine::SceneObject& window, int index, const char* name, const std::string& text)
{
    auto& value = Row(scene, window, index, name, text, 44);
    // Row makes the value box 32 high; the switch needs 22. Anchor and pivot are both at
    // mid-height, so the smaller box stays centred in its row.
    value.Transform().SetSizeDelta({P::Px(44), P::Px(22)});
    return P::Switch(scene, value, SwitchOff);
}

// Narrows a button of the full-width answer row to its half (0 left, 1 right), a gap between them.
void HalfOfAnswerRow(engine::SceneObject& button, int half)
{
    constexpr float Inset = 16;
    constexpr float Gap = 8;
    auto& rect = button.Transform();
    const float side = half == 0 ? 0.0f : 1.0f;
    rect.SetAnchorMin({half == 0 ? 0.0f : 0.5f, 0});
    rect.SetAnchorMax({half == 0 ? 0.5f : 1.0f, 0});
    rect.SetPivot({side, 0});
    // Only x is set anew. Height and y come from the rect as it stands, so the button must already
    // have its place in the bottom row.
    rect.SetAnchoredPosition({(half == 0 ? 1 : -1) * P::Px(Inset), rect.AnchoredPosition().y});
    // The anchors span half the window, and the size takes off the outer inset and half the gap.
    // In a window 340 wide each half is 170 and each button 170 - 20 = 150: the left runs from 16
    // to 166, the right from 174 to 324, with 8 between.
    rect.SetSizeDelta({-P::Px(Inset + Gap / 2), rect.SizeDelta().y});
}

} // namespace

AppSettingsPopupView& AppSettingsPopupViewBuilder::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& root = P::Stretch(scene, "AppSettingsPopup", parent);
    auto& view = root.AddComponent<AppSettingsPopupView>();
    view.Type = Core::Signals::PopupType::AppSettings;
    view.Scrim = P::PopupScrim(scene, root).GetHandle();
    // Title 56, six rows of 40 and 64 for the answers make 360. A further setting needs the 6
    // raised too, or its row would run into the buttons.
    const float height = 56 + RowHeight * 6 + 64;
    auto& window = GuiRect::Create(scene, "Window", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {P::Px(340), P::Px(height)});
    P::DressWindow(scene, window, "App settings");
    view.Window = window.GetHandle();
    view.DependOnInput = Toggle(scene, window, 0, "DependOnInput", "Dim only without touches");
    view.DependOnNetwork = Toggle(scene, window, 1, "DependOnNetwork", "Dim only without traffic");
    // The content type concerns typing only; AppSettingsPopup judges the finished text, and
    // refuses a decimal such as 2.5 here.
    view.ScreenSleepTimeout = Field(scene, window, 2, "ScreenSleepTimeout", "Dim after (s)", 96, engine::InputContentType::DecimalNumber);
    view.PVWIpAddressValue = Field(scene, window, 3, "PVWIpAddress", "Desktop address", 160, engine::InputContentType::Standard);
    view.AutoRepeatDelayInput = Field(scene, window, 4, "AutoRepeatDelay", "Repeat delay (ms)", 96, engine::InputContentType::IntegerNumber);
    view.AutoRepeatRateInput = Field(scene, window, 5, "AutoRepeatRate", "Repeat rate (ms)", 96, engine::InputContentType::IntegerNumber);
    // The two answers share the bottom row at one height: the secondary on the left, the primary
    // on the right.
    view.CloseButton = P::CloseButton(scene, window);
    auto& close = view.CloseButton.Get()->Owner();
    HalfOfAnswerRow(close, 1);
    // Close is halved first and its rect then serves as the pattern. Only y and height survive
    // from it, because HalfOfAnswerRow replaces the anchors, x and width of `logs`.
    auto& logs = GuiRect::Create(scene, "ShowLogs", window, {0, 0}, {1, 0}, {0.5f, 0}, close.Transform().AnchoredPosition(), close.Transform().SizeDelta());
    HalfOfAnswerRow(logs, 0);
    view.ShowLogs = *P::AnswerButton(scene, logs, "Show logs", P::ButtonRole::Secondary).second;
    return view;
}

} // namespace PVA::GUI
