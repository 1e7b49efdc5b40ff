/*
 * Builds and draws one catalog row: background, label, icons, delimiter and a fold-out
 * description. Build makes the parts once; after that a pooled row goes through SetModel, Redraw
 * and Clear for each list it appears in. Redraw sets layout and visibility by kind and ends in
 * UpdateState, which sets colours and icons by state and can run alone when only the state
 * changes. The row changes its own height, but its position comes from the controller, which also
 * folds it back.
 */
#include "panels/plugins/PluginCatalogMenuItemView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "panels/framework/PanelViewParts.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/PluginCatalogMenuUiSettings.h"

namespace PVA::GUI {
namespace {

using Kind = GUI::NetworkPluginEntityType;
using State = InteractableComponentStateType;

// The row of the template: anchored to the top of the content, as wide as it.
engine::SceneObject& TopRow(engine::Scene& scene, const char* name, engine::SceneObject& parent)
{
    return GuiRect::Create(scene, name, parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 10});
}

engine::SvgImage& RightIcon(engine::Scene& scene, engine::SceneObject& parent, const char* name)
{
    auto& object = GuiRect::Create(scene, name, parent, {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& icon = object.AddComponent<engine::SvgImage>();
    icon.SetRaycastTarget(false);
    return icon;
}

bool IsCategory(Kind kind) { return kind == Kind::PluginCategory || kind == Kind::PluginSubCategory; }

} // namespace

// The scene object owns the view, so the returned reference is valid as long as that object. Sizes
// given here are provisional: Redraw sets them from the theme for the row's kind, and the
// description is sized when it opens.
PluginCatalogMenuItemView& PluginCatalogMenuItemView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& row = TopRow(scene, "Item", parent);
    auto& view = row.AddComponent<PluginCatalogMenuItemView>();
    auto& background = TopRow(scene, "Background", row);
    view.background_ = &PanelViewParts::Fill(background, {0, 0, 0, 1});
    // The main button sits on the background, so a tap beside the icons counts as a tap on the
    // row. Delimiter and left icon are no raycast targets and do not catch it.
    view.button_ = &background.AddComponent<Button>();
    auto& delimiter = TopRow(scene, "Delimiter", row);
    view.delimiter_ = &PanelViewParts::Fill(delimiter, {1, 1, 1, 0.12f});
    view.delimiter_->SetRaycastTarget(false);
    auto& left = GuiRect::Create(scene, "LeftIcon", row, {0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    view.leftIcon_ = &left.AddComponent<engine::SvgImage>();
    view.leftIcon_->SetRaycastTarget(false);
    auto& label = TopRow(scene, "Label", row);
    view.label_ = &PanelViewParts::Label(label, "", engine::TextAnchor::MiddleLeft);
    view.label_->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    view.infoIcon_ = &RightIcon(scene, row, "InfoIcon");
    view.infoButton_ = &view.infoIcon_->Owner().AddComponent<Button>();
    // RightIcon turns raycasts off; they are turned on again here because this icon carries a
    // button, as the forward icon does below.
    view.infoIcon_->SetRaycastTarget(true);
    view.forwardIcon_ = &RightIcon(scene, row, "ForwardIcon");
    // The icon set has a back arrow only: turned round, it points forward.
    PanelViewParts::SetSprite(*view.forwardIcon_, ThemeSprite{"navigation_arrow_back"});
    view.forwardIcon_->Owner().Transform().SetLocalRotation(180);
    view.forwardButton_ = &view.forwardIcon_->Owner().AddComponent<Button>();
    view.forwardIcon_->SetRaycastTarget(true);
    auto& description = TopRow(scene, "Description", row);
    description.SetActive(false);
    view.descriptionPanel_ = &description;
    view.descriptionLabel_ = &PanelViewParts::Label(description, "", engine::TextAnchor::UpperLeft);
    view.descriptionLabel_->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    return view;
}

// Does not redraw; Redraw must follow. A row without an entity or a description gets a disabled
// info icon.
void PluginCatalogMenuItemView::SetModel(PluginCatalogMenuItemViewModel model)
{
    model_ = std::move(model);
    const bool described = model_.Entity && !model_.Entity->GetDescription().empty();
    infoState_ = described ? State::Enabled : State::Disabled;
}

float PluginCatalogMenuItemView::GetHeight() const { return Owner().Transform().SizeDelta().y; }

void PluginCatalogMenuItemView::SetHeight(float height)
{
    auto& rect = Owner().Transform();
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

// Takes the distance below the top as a positive number and stores it negated, since y points up:
// 41 becomes -41. Position() turns it back.
void PluginCatalogMenuItemView::SetPosition(float y)
{
    auto& rect = Owner().Transform();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -y});
}

float PluginCatalogMenuItemView::Position() const { return -Owner().Transform().AnchoredPosition().y; }

bool PluginCatalogMenuItemView::ShowsLeftIcon() const { return leftIcon_->Owner().ActiveSelf(); }
bool PluginCatalogMenuItemView::ShowsForwardIcon() const { return forwardIcon_->Owner().ActiveSelf(); }
bool PluginCatalogMenuItemView::ShowsInfoIcon() const { return infoIcon_->Owner().ActiveSelf(); }

// Needs the model set beforehand. Without theme settings the row keeps its previous look. The
// margins are those of the content, which the background and delimiter must reach across.
void PluginCatalogMenuItemView::Redraw(float contentMarginLeft, float contentMarginRight)
{
    const auto* settings = PluginCatalogMenuUiSettings::Instance();
    if (!settings) {
        return;
    }
    const Kind kind = model_.ThemeKind();
    const float h = settings->GetMenuItemHeight(kind);
    const float w = settings->GetMenuItemIconWidth(kind);
    const float delimiterHeight = settings->GetMenuItemDelimiterHeight(kind);
    SetHeight(h);
    // Visibility by kind; an unknown kind shows nothing and takes no taps.
    const bool category = IsCategory(kind);
    const bool plugin = kind == Kind::Plugin;
    const bool parameter = kind == Kind::PluginParams;
    const bool known = category || plugin || parameter;
    label_->Owner().SetActive(known);
    delimiter_->Owner().SetActive(known);
    // Categories show left and forward icons, plugins info and forward, parameters left and info.
    leftIcon_->Owner().SetActive(category || parameter);
    infoIcon_->Owner().SetActive(plugin || parameter);
    forwardIcon_->Owner().SetActive(category || plugin);
    descriptionPanel_->SetActive(false);
    button_->Interactable = known;

    // The background and delimiter span the whole panel, past the content's margins.
    for (auto* part : {&background_->Owner(), &delimiter_->Owner()}) {
        // With margins of 12 and 8 the part starts 12 before the row's left edge and ends 8 past
        // its right edge.
        part->Transform().SetOffsetMin({-contentMarginLeft, 0});
        part->Transform().SetOffsetMax({contentMarginRight, 0});
    }
    auto& background = background_->Owner().Transform();
    // The width left by the offsets is read back and only the height replaced, so the offsets have
    // to be set first. The label below follows the same order.
    background.SetSizeDelta({background.SizeDelta().x, h});
    auto& delimiter = delimiter_->Owner().Transform();
    delimiter.SetSizeDelta({delimiter.SizeDelta().x, delimiterHeight});
    // The delimiter hangs directly under the row, outside its height, which is why the controller
    // adds the delimiter height when stacking.
    delimiter.SetAnchoredPosition({delimiter.AnchoredPosition().x, -h});
    background_->SetColor(settings->GetMenuItemColor(kind));

    // The icon is centred in the space left of the label: a label margin of 56 puts its centre at
    // 28.
    PanelViewParts::Place(leftIcon_->Owner(), {0, 1}, {settings->GetMenuItemLabelLeftMargin(kind) / 2, -h / 2}, {w, w});
    PanelViewParts::Place(infoIcon_->Owner(), {1, 1}, {-settings->GetMenuItemInfoIconMarginRight(kind), -h / 2}, {w, w});
    PanelViewParts::Place(forwardIcon_->Owner(), {1, 1}, {-settings->GetMenuItemForwardIconMarginRight(kind), -h / 2}, {w, w});

    const float labelHeight = settings->GetMenuItemLabelHeight(kind);
    auto& label = label_->Owner().Transform();
    label.SetOffsetMin({settings->GetMenuItemLabelLeftMargin(kind), 0});
    label.SetOffsetMax({-settings->GetMenuItemLabelRightMargin(kind), 0});
    label.SetSizeDelta({label.SizeDelta().x, labelHeight});
    // Centres the label vertically: a row of 48 and a label of 20 leave 14 above and below.
    label.SetAnchoredPosition({label.AnchoredPosition().x, -(h - labelHeight) / 2});
    label_->SetFontSize(settings->GetMenuItemFontSize(kind));
    label_->SetText(model_.Text());

    auto& description = descriptionPanel_->Transform();
    description.SetOffsetMin({settings->GetMenuItemLabelLeftMargin(kind), 0});
    description.SetOffsetMax({-settings->GetMenuItemLabelRightMargin(kind), 0});
    description.SetAnchoredPosition({description.AnchoredPosition().x, -h});
    descriptionLabel_->SetFontSize(settings->GetMenuItemDescriptionFontSize(kind));
    descriptionLabel_->SetColor(settings->GetMenuItemLabelDescriptionColor(State::Enabled));
    descriptionLabel_->SetText(model_.Entity ? model_.Entity->GetDescription() : std::string());
    // Colours and icons are left to UpdateState so that a later state change takes the same path.
    UpdateState();
}

void PluginCatalogMenuItemView::UpdateState()
{
    const auto* settings = PluginCatalogMenuUiSettings::Instance();
    if (!settings) {
        return;
    }
    const Kind kind = model_.ThemeKind();
    const State state = model_.State;
    label_->SetColor(settings->GetMenuItemLabelColor(kind, state));
    leftIcon_->SetColor(settings->GetMenuItemForwardIconColor(kind, state));
    std::optional<Network::PluginParamDirection> direction;
    // The direction stays empty unless the entity is a plugin parameter; the settings then choose
    // the icon by kind alone.
    if (const auto* param = model_.Entity ? model_.Entity->GetConcrete<Network::NetworkPluginParamsModel>() : nullptr) {
        direction = param->GetPluginParamDirection();
    }
    if (const auto icon = settings->GetMenuItemIcon(kind, direction)) {
        PanelViewParts::SetSprite(*leftIcon_, *icon);
    }
    if (const auto info = settings->GetMenuItemInfoIcon(kind, state)) {
        PanelViewParts::SetSprite(*infoIcon_, *info);
    }
    // A disabled row greys its info icon even when it has a description; otherwise the icon
    // follows its own state, which SetModel derived from the description.
    const State infoShown = state == State::Disabled ? State::Disabled : infoState_;
    infoIcon_->SetColor(settings->GetMenuItemInfoIconColor(kind, infoShown));
    forwardIcon_->SetColor(settings->GetMenuItemForwardIconColor(kind, state));
    ripple_ = state != State::Disabled;
}

void PluginCatalogMenuItemView::SubscribeToClickEvent(Click callback)
{
    // Both buttons share one callable through the shared pointer, so a tap on the forward arrow
    // does the same as a tap on the row, including any state the callable keeps.
    auto shared = std::make_shared<Click>(std::move(callback));
    click_ = button_->OnClick.Subscribe([this, shared] { (*shared)(*this); });
    forwardClick_ = forwardButton_->OnClick.Subscribe([this, shared] { (*shared)(*this); });
}

void PluginCatalogMenuItemView::SubscribeToDescriptionClick(Click callback)
{
    infoClick_ = infoButton_->OnClick.Subscribe([this, callback = std::move(callback)] { callback(*this); });
}

// Makes the row ready for reuse. Without dropping the subscriptions, a tap on the reused row would
// still reach listeners of the previous list. The model stays until the next SetModel.
void PluginCatalogMenuItemView::Clear()
{
    click_.Dispose();
    forwardClick_.Dispose();
    infoClick_.Dispose();
    expanded_ = false;
    descriptionPanel_->SetActive(false);
}

// Folds the row without calling back, so the controller can use it on the other rows while it
// restacks them.
void PluginCatalogMenuItemView::Collapse()
{
    expanded_ = false;
    descriptionPanel_->SetActive(false);
    if (const auto* settings = PluginCatalogMenuUiSettings::Instance()) {
        SetHeight(settings->GetMenuItemHeight(model_.ThemeKind()));
    }
}

// Toggles on each call and reports the extra height. The flag changes only when theme settings
// exist, so it cannot get out of step with the panel.
void PluginCatalogMenuItemView::ExpandDescription(const HeightCallback& callback)
{
    const auto* settings = PluginCatalogMenuUiSettings::Instance();
    if (!settings) {
        return;
    }
    expanded_ = !expanded_;
    if (!expanded_) {
        // The row's height is not restored here; the controller's callback does that through
        // Collapse.
        descriptionPanel_->SetActive(false);
        callback(*this, false, 0);
        return;
    }
    // The label is laid out at the row's width at once, so its line count is known now.
    descriptionPanel_->SetActive(true);
    // At least one line is counted, so an opened panel never has zero text height.
    const float lines = static_cast<float>(std::max(1, descriptionLabel_->LineCount()));
    // With lines of 20, three lines, a top margin of 8 and a bottom padding of 12, h is 80. The
    // panel is 72 high and, under a row of 48, starts at -56, so it ends exactly at the row's new
    // height of 128.
    const float h = settings->GetMenuItemDescriptionLineHeight() * lines + settings->GetMenuItemDescriptionMarginTop() +
                    settings->GetMenuItemDescriptionPaddingBottom();
    auto& description = descriptionPanel_->Transform();
    description.SetSizeDelta({description.SizeDelta().x, h - settings->GetMenuItemDescriptionMarginTop()});
    description.SetAnchoredPosition({description.AnchoredPosition().x, -settings->GetMenuItemHeight(model_.ThemeKind()) -
                                                                           settings->GetMenuItemDescriptionMarginTop()});
    SetHeight(settings->GetMenuItemHeight(model_.ThemeKind()) + h);
    // Called last, when the row already has its new height; h is the same amount by which the
    // controller moves the rows below.
    callback(*this, true, h);
}

} // namespace PVA::GUI
