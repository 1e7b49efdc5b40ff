/*
 * Builds one menu row with the parts for every kind and then shows, places and colours those its
 * kind needs. SetType comes first, since the expanded state, the arrow's turn and the label's
 * right end depend on the stored type. SetHeight on a collapsed row fixes the label line;
 * SetExpanded followed by a larger SetHeight then leaves the extra space to the description. Taps
 * and switch changes reach the caller through two subscriptions the row holds, and parts are
 * reached through handles that are checked before use.
 */
#include "menus/dropdowns/DropdownMenuItemView.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "menus/MenuViewParts.h"
#include "shell/GuiRect.h"
#include "shell/drawer/NavigationDrawerMenuItemViewBuilder.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/selection/UiSwitch.h"
#include "toolkit/theme/ThemeRules.h"

#include <algorithm>

namespace PVA::GUI {

namespace {

using Icons = NavigationDrawerMenuItemViewBuilder;

// Switches the part's whole scene object on or off, so children go with it; a null part is
// skipped.
void Show(engine::Component* part, bool shown)
{
    if (part) {
        part->Owner().SetActive(shown);
    }
}

// An empty font name keeps the font the label already has.
void Style(UiLabel& label, const std::string& text, std::int32_t fontSize, const std::string& font, float letterSpacing)
{
    label.SetFontSize(fontSize);
    if (!font.empty()) {
        label.SetFont(font);
    }
    label.SetLetterSpacing(letterSpacing);
    label.SetText(text);
}

} // namespace

// Every part is created here whatever the kind, so one row can change its kind later through
// SetType. The row hangs from the content's top edge and stretches across its width; 48 is only
// the starting height.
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
    // The overlay covers the row, so it must let touches through to the background behind it.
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
    // The switch's own parts take no touch, so without this the row under it took the tap and a
    // switch row ignores its taps. A finger-sized area: the row's height, out to the row's edge.
    const float reach = (ThemeRules::Px(48) - ThemeRules::Px(22)) / 2;
    // Stretched over the switch and then enlarged. In Px units, reach is (48 - 22) / 2 = 13, so
    // the area is 22 + 2 * 13 = 48 high and 8 + 44 + 16 = 68 wide, ending at the row's right edge.
    auto& hit = GuiRect::Create(scene, "SwitchTouch", toggleObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    hit.Transform().SetOffsetMin({-edge / 2, -reach});
    hit.Transform().SetOffsetMax({edge, reach});
    hit.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});

    view.forward_ = Icons::EdgeIcon(scene, "Forward", row, -edge);
    // Turned about its centre, so it stays in place.
    auto& arrowRect = view.forward_->Owner().Transform();
    // With the pivot at the centre the position names the arrow's middle: 16 for the edge plus 12,
    // half of the 24 wide arrow, puts it 28 in from the right.
    arrowRect.SetPivot({0.5f, 0.5f});
    arrowRect.SetAnchoredPosition({-edge - ThemeRules::Px(12), 0});
    // One chevron for both arrows: turned to the right for a forward row, down for an expand row.
    if (auto* icons = Core::Utils::IconsBundleProvider::Instance()) {
        view.forward_->SetIcon(icons->GetIconSprite("navigation_expand_more"));
    }
    auto& secondary = MenuViewParts::Stretch(scene, "SecondaryLabel", row).AddComponent<UiLabel>();
    secondary.SetAlignment(engine::TextAnchor::MiddleRight);
    secondary.SetRaycastTarget(false);
    view.secondary_ = secondary;
    // Under the label line, from the row's top down to its bottom: the row grows to show it.
    auto& description = GuiRect::Create(scene, "Description", row, {0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}).AddComponent<UiLabel>();
    description.SetAlignment(engine::TextAnchor::UpperLeft);
    description.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    description.SetRaycastTarget(false);
    view.description_ = description;
    // Anchored to the row's middle and stretched across; SetHeight later makes it as thick as the
    // row.
    auto& line = GuiRect::Create(scene, "Delimiter", row, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 1});
    auto& delimiter = line.AddComponent<engine::Image>();
    delimiter.SetRaycastTarget(false);
    view.delimiter_ = delimiter;
    return view;
}

void DropdownMenuItemView::SetType(UiMenuItemType type)
{
    // Stored before SetExpanded below, which reads it to choose the arrow's turn.
    type_ = type;
    const bool item = type != UiMenuItemType::Delimiter;
    Show(overlay_.Get(), item);
    Show(label_.Get(), item);
    Show(icon_.Get(), item);
    Show(switch_.Get(), type == UiMenuItemType::ItemSwitch);
    Show(forward_.Get(), type == UiMenuItemType::ItemForward || type == UiMenuItemType::ItemExpand);
    Show(secondary_.Get(), type == UiMenuItemType::ItemSecondaryLabel);
    // A row always starts collapsed after a change of kind, which also hides the description.
    SetExpanded(false);
    Show(delimiter_.Get(), type == UiMenuItemType::Delimiter);
    if (auto* button = button_.Get()) {
        // A separator takes no taps; every other kind leaves the button interactable.
        button->Interactable = item;
    }
}

void DropdownMenuItemView::SetPosition(float y)
{
    // Callers count downwards while the scene's y grows upwards: y = 96 is stored as -96, and x is
    // left alone.
    auto& rect = Owner().Transform();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -y});
}

// Call it while the row is collapsed before expanding it. Collapsed at 48, the label spans 0 to
// -48, the icons sit at -24 and the description's top is at -48. After SetExpanded(true), a height
// of 120 changes only the row and its separator, which leaves 72 below the label line for the
// description, less its bottom margin.
void DropdownMenuItemView::SetHeight(float height)
{
    auto& rect = Owner().Transform();
    rect.SetSizeDelta({rect.SizeDelta().x, height});
    if (auto* line = delimiter_.Get()) {
        auto& lineRect = line->Owner().Transform();
        lineRect.SetSizeDelta({lineRect.SizeDelta().x, height});
    }
    // The label line keeps the first row height; an expanded row's extra height is the description's.
    if (!expanded_) {
        for (auto* part : {label_.Get(), secondary_.Get()}) {
            if (part) {
                auto& rect = part->Owner().Transform();
                // Anchored to the top edge only, so the label keeps its height when the row grows;
                // a stretched one would drift to the middle of the taller row.
                rect.SetAnchorMin({0, 1});
                rect.SetPivot({0.5f, 1});
                rect.SetOffsetMin({rect.OffsetMin().x, -height});
                rect.SetOffsetMax({rect.OffsetMax().x, 0});
            }
        }
        for (auto* part : {static_cast<engine::Component*>(icon_.Get()), static_cast<engine::Component*>(forward_.Get())}) {
            if (part) {
                auto& rect = part->Owner().Transform();
                // Only the vertical anchors change, so each icon stays at its own side of the row.
                rect.SetAnchorMin({rect.AnchorMin().x, 1});
                rect.SetAnchorMax({rect.AnchorMax().x, 1});
                rect.SetAnchoredPosition({rect.AnchoredPosition().x, -height / 2});
            }
        }
        if (auto* description = description_.Get()) {
            auto& rect = description->Owner().Transform();
            rect.SetOffsetMax({rect.OffsetMax().x, -height});
        }
    }
}

void DropdownMenuItemView::SetSecondaryLabel(const std::string& text, std::int32_t fontSize, const std::string& font, float letterSpacing,
                                             engine::Color color, float right)
{
    if (auto* label = secondary_.Get()) {
        Style(*label, text, fontSize, font, letterSpacing);
        label->SetColor(color);
        auto& rect = label->Owner().Transform();
        // Offsets from the right edge are negative inwards, hence the sign; the vertical part
        // belongs to SetHeight.
        rect.SetOffsetMax({-right, rect.OffsetMax().y});
    }
}

void DropdownMenuItemView::SetDescription(const std::string& text, std::int32_t fontSize, const std::string& font, float letterSpacing,
                                          engine::Color color, const engine::RectOffset& margin)
{
    if (auto* label = description_.Get()) {
        Style(*label, text, fontSize, font, letterSpacing);
        label->SetColor(color);
        auto& rect = label->Owner().Transform();
        // The top edge is kept because SetHeight has placed it under the label line; the margin
        // sets the other three sides.
        const float top = rect.OffsetMax().y;
        rect.SetOffsetMin({static_cast<float>(margin.left), static_cast<float>(margin.bottom)});
        rect.SetOffsetMax({-static_cast<float>(margin.right), top});
    }
}

void DropdownMenuItemView::SetExpanded(bool expanded)
{
    // Asking any other kind to expand leaves it collapsed, so IsExpanded() is true only for an
    // expand row.
    expanded_ = expanded && type_ == UiMenuItemType::ItemExpand;
    Show(description_.Get(), expanded_);
    if (auto* arrow = forward_.Get()) {
        // Counter-clockwise: down turned to the right, or up while the text under it shows.
        const float turn = type_ == UiMenuItemType::ItemExpand ? (expanded_ ? 180.0f : 0.0f) : 90.0f;
        arrow->Owner().Transform().SetLocalRotation(turn);
    }
}

// Sets only horizontal places and icon sizes, so it can be repeated at a new width without undoing
// what SetHeight did. The label's right end depends on the kind.
void DropdownMenuItemView::SetLayout(float iconLeft, float iconWidth, float labelLeft, float labelRight)
{
    if (auto* icon = icon_.Get()) {
        auto& rect = icon->Owner().Transform();
        // Only across: the height keeps the icon in the middle of the label line.
        rect.SetAnchoredPosition({iconLeft, rect.AnchoredPosition().y});
        rect.SetSizeDelta({iconWidth, iconWidth});
    }
    if (auto* forward = forward_.Get()) {
        forward->Owner().Transform().SetSizeDelta({ThemeRules::Px(24), ThemeRules::Px(24)});
    }
    if (auto* label = label_.Get()) {
        auto& rect = label->Owner().Transform();
        rect.SetOffsetMin({labelLeft, rect.OffsetMin().y});
        rect.SetOffsetMax({-LabelRightEnd(labelRight), rect.OffsetMax().y});
    }
}

float DropdownMenuItemView::LabelRightEnd(float labelRight) const
{
    const auto* toggle = switch_.Get();
    if (type_ != UiMenuItemType::ItemSwitch || !toggle) {
        return labelRight;
    }
    // A switch row's label ends a gap before the switch instead of running under it.
    const auto& rect = toggle->Owner().Transform();
    // In Px units, a switch 16 in from the edge and 44 wide with a gap of 8 needs 16 + 44 + 8 =
    // 68. A labelRight of 16 therefore becomes 68, while one of 80 stays 80.
    return std::max(labelRight, -rect.AnchoredPosition().x + rect.SizeDelta().x + ThemeRules::Px(8));
}

void DropdownMenuItemView::SetLabel(const std::string& text, std::int32_t fontSize, const std::string& font, float letterSpacing)
{
    if (auto* label = label_.Get()) {
        Style(*label, text, fontSize, font, letterSpacing);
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
    // The arrow shares the icon's colour, so the two change together.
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

// The callback is handed this row, so one handler can serve many rows. There is a single slot for
// clicks: subscribing again replaces the earlier callback.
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

// Overwrites both slots with empty subscriptions; the row can be subscribed to again afterwards.
void DropdownMenuItemView::ClearAllSubscription()
{
    click_ = {};
    switchChange_ = {};
}

namespace {

const std::string& TextOf(const UiLabel* label)
{
    // The callers return a reference, so the fallback has to be static: a local string would be
    // gone by the time it is read.
    static const std::string none;
    return label ? label->GetText() : none;
}

} // namespace

const std::string& DropdownMenuItemView::Text() const { return TextOf(label_.Get()); }
const std::string& DropdownMenuItemView::SecondaryText() const { return TextOf(secondary_.Get()); }
const std::string& DropdownMenuItemView::DescriptionText() const { return TextOf(description_.Get()); }

engine::Color DropdownMenuItemView::LabelColor() const
{
    const auto* label = label_.Get();
    // A default colour stands in when the label no longer exists.
    return label ? label->GetColor() : engine::Color{};
}

// Helps a caller work out the height of an expanded row; an empty text or a missing label counts
// as 0 lines.
int DropdownMenuItemView::DescriptionLineCount() const
{
    const auto* label = description_.Get();
    if (!label || label->GetText().empty()) {
        return 0;
    }
    const int laid = label->LineCount();
    if (laid > 0) {
        return laid;
    }
    // Before any layout only the line breaks in the text are known: two breaks give 3 lines.
    // Wrapping is not included, so the count can be higher once the label is laid out.
    return 1 + static_cast<int>(std::count(label->GetText().begin(), label->GetText().end(), '\n'));
}

} // namespace PVA::GUI
