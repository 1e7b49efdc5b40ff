#include "menus/dropdowns/DropdownMenuItemView.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "menus/MenuViewParts.h"
#include "shell/GuiRect.h"
#include "shell/drawer/NavigationDrawerMenuItemViewBuilder.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/selection/UiSwitch.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

namespace {

using Icons = NavigationDrawerMenuItemViewBuilder;

void Show(engine::Component* part, bool shown)
{
    if (part) {
        part->Owner().SetActive(shown);
    }
}

} // namespace

DropdownMenuItemView& DropdownMenuItemView::Build(engine::Scene& scene, engine::SceneObject& content)
{
    const float edge = ThemeRules::Px(16);
    auto& row = GuiRect::Create(scene, "MenuItem", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, ThemeRules::Px(48)});
    auto& view = row.AddComponent<DropdownMenuItemView>();
    auto& ground = MenuViewParts::Stretch(scene, "Background", row).AddComponent<engine::Image>();
    ground.SetColor({0, 0, 0, 0}); // transparent, it takes the row's taps
    auto& button = row.AddComponent<Button>();
    button.TargetGraphic = &ground;
    view.button_ = button;
    auto& overlay = MenuViewParts::Stretch(scene, "Overlay", row).AddComponent<engine::Image>();
    overlay.SetColor({1, 1, 1, 0});
    overlay.SetRaycastTarget(false);
    view.overlay_ = overlay;
    view.icon_ = Icons::EdgeIcon(scene, "Icon", row, edge);
    auto& label = MenuViewParts::Stretch(scene, "Label", row).AddComponent<UiLabel>();
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
    label.SetRaycastTarget(false);
    view.label_ = label;

    auto& toggleObject = GuiRect::Create(scene, "Switch", row, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-edge, 0},
                                         {ThemeRules::Px(44), ThemeRules::Px(22)});
    auto& toggle = MenuViewParts::Switch(scene, toggleObject, MenuViewParts::FieldColor);
    view.switch_ = toggle;

    view.forward_ = Icons::EdgeIcon(scene, "Forward", row, -edge);
    auto& line = GuiRect::Create(scene, "Delimiter", row, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 1});
    auto& delimiter = line.AddComponent<engine::Image>();
    delimiter.SetRaycastTarget(false);
    view.delimiter_ = delimiter;
    return view;
}

void DropdownMenuItemView::SetType(UiMenuItemType type)
{
    type_ = type;
    const bool item = type == UiMenuItemType::ItemDefault || type == UiMenuItemType::ItemSwitch || type == UiMenuItemType::ItemForward;
    Show(overlay_.Get(), item);
    Show(label_.Get(), item);
    Show(icon_.Get(), item);
    Show(switch_.Get(), type == UiMenuItemType::ItemSwitch);
    Show(forward_.Get(), type == UiMenuItemType::ItemForward);
    Show(delimiter_.Get(), type == UiMenuItemType::Delimiter);
    if (auto* button = button_.Get()) {
        button->Interactable = item;
    }
}

void DropdownMenuItemView::SetPosition(float y)
{
    auto& rect = Owner().Transform();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -y});
}

void DropdownMenuItemView::SetHeight(float height)
{
    auto& rect = Owner().Transform();
    rect.SetSizeDelta({rect.SizeDelta().x, height});
    if (auto* line = delimiter_.Get()) {
        auto& lineRect = line->Owner().Transform();
        lineRect.SetSizeDelta({lineRect.SizeDelta().x, height});
    }
}

void DropdownMenuItemView::SetLayout(float iconLeft, float iconWidth, float labelLeft, float labelRight)
{
    if (auto* icon = icon_.Get()) {
        auto& rect = icon->Owner().Transform();
        rect.SetAnchoredPosition({iconLeft, 0});
        rect.SetSizeDelta({iconWidth, iconWidth});
    }
    if (auto* forward = forward_.Get()) {
        forward->Owner().Transform().SetSizeDelta({ThemeRules::Px(24), ThemeRules::Px(24)});
    }
    if (auto* label = label_.Get()) {
        auto& rect = label->Owner().Transform();
        rect.SetOffsetMin({labelLeft, rect.OffsetMin().y});
        rect.SetOffsetMax({-labelRight, rect.OffsetMax().y});
    }
}

void DropdownMenuItemView::SetLabel(const std::string& text, std::int32_t fontSize, const std::string& font, float letterSpacing)
{
    if (auto* label = label_.Get()) {
        label->SetFontSize(fontSize);
        if (!font.empty()) {
            label->SetFont(font);
        }
        label->SetLetterSpacing(letterSpacing);
        label->SetText(text);
    }
}

void DropdownMenuItemView::SetIcon(std::shared_ptr<const engine::SvgIcon> icon)
{
    if (auto* image = icon_.Get()) {
        image->SetIcon(std::move(icon));
    }
}

void DropdownMenuItemView::SetColors(engine::Color label, engine::Color icon, engine::Color overlay, engine::Color delimiter)
{
    if (auto* part = label_.Get()) {
        part->SetColor(label);
    }
    if (auto* part = icon_.Get()) {
        part->SetColor(icon);
    }
    if (auto* part = forward_.Get()) {
        part->SetColor(icon);
    }
    if (auto* part = overlay_.Get()) {
        part->SetColor(overlay);
    }
    if (auto* part = delimiter_.Get()) {
        part->SetColor(delimiter);
    }
}

void DropdownMenuItemView::SetSwitchState(State state)
{
    if (auto* toggle = switch_.Get()) {
        toggle->EnsureInitialized();
        toggle->SetState(state, true);
    }
}

void DropdownMenuItemView::SubscribeToClick(std::function<void(DropdownMenuItemView&)> callback)
{
    if (auto* button = button_.Get()) {
        click_ = button->OnClick.Subscribe([this, callback = std::move(callback)] { callback(*this); });
    }
}

void DropdownMenuItemView::SubscribeToSwitchStateChange(std::function<void(DropdownMenuItemView&, State)> callback)
{
    if (auto* toggle = switch_.Get()) {
        switchChange_ = toggle->SubscribeToStateChanged([this, callback = std::move(callback)](State state) { callback(*this, state); });
    }
}

void DropdownMenuItemView::ClearAllSubscription()
{
    click_ = {};
    switchChange_ = {};
}

const std::string& DropdownMenuItemView::Text() const
{
    static const std::string none;
    const auto* label = label_.Get();
    return label ? label->GetText() : none;
}

} // namespace PVA::GUI
