/*
 * Builds the size panel once, then restyles it from theme settings on each layout pass and passes
 * its button presses to whichever state has subscribed. Build creates the parts without final
 * geometry, and UpdateLayout gives them sizes, colours and text for the current mode and
 * orientation. A state calls EnablePanel first, then sets the value and subscribes. DisablePanel
 * drops those subscriptions, so they must be made again after the next enabling.
 */
#include "panels/size/SizeEditorPanelView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "foundation/app/OrientationTools.h"
#include "panels/framework/PanelViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/PanelsUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {
namespace {

using State = InteractableComponentStateType;

// The icon and label come back through reference parameters because UpdateLayout has to restyle
// them later. The sprite, the font and the final position are also left to that pass.
Button& Tab(engine::Scene& scene, engine::SceneObject& parent, const char* name, engine::SvgImage*& icon, UiLabel*& label, const char* caption)
{
    auto& tab = PanelViewParts::Box(scene, name, parent);
    PanelViewParts::Fill(tab, {0, 0, 0, 0});
    icon = &PanelViewParts::Icon(scene, tab, {});
    auto& text = GuiRect::Create(scene, "Caption", tab, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 20});
    label = &PanelViewParts::Label(text, caption, engine::TextAnchor::MiddleCenter);
    return tab.AddComponent<Button>();
}

} // namespace

// General has its own key just for the Step attribute. Everything not listed shares the cell-size
// key, including the pair None and CellSize that the inner-size editor passes.
std::string SizeEditorPanelView::HintTriggerKey(Core::Models::PropertyType property, Core::Models::AttributeType attribute)
{
    using Core::Models::PropertyType;
    switch (property) {
    case PropertyType::Border: return "BorderSizeEditorPanel";
    case PropertyType::Text: return "TextSizeEditorPanel";
    case PropertyType::Padding: return "PaddingSizeEditorPanel";
    case PropertyType::General:
        if (attribute == Core::Models::AttributeType::Step) {
            return "GeneralStepSizeEditorPanel";
        }
        break;
    default: break;
    }
    return "CellSizeEditorPanel";
}

DynamicUiPanel& SizeEditorPanelView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& view = PanelViewParts::NewPanel<SizeEditorPanelView>(scene, parent, "SizeEditorPanel");
    view.content_ = &PanelViewParts::Stretch(scene, "Content", view.Owner());
    // The stepper must be built before the value label, which is placed inside the stepper's area.
    view.stepper_.Build(scene, *view.content_);
    auto& value = PanelViewParts::Stretch(scene, "Value", view.stepper_.Area());
    view.valueLabel_ = &PanelViewParts::Label(value, "", engine::TextAnchor::MiddleCenter);
    view.autoFitTab_ = &Tab(scene, *view.content_, "AutoFitTab", view.autoFitIcon_, view.autoFitLabel_, "Auto-fit");
    view.resetTab_ = &Tab(scene, *view.content_, "ResetTab", view.resetIcon_, view.resetLabel_, "Reset");
    return view;
}

void SizeEditorPanelView::Wake()
{
    // Both Awake and EnablePanel lead here, in either order, so the flag makes the first call do
    // the work and later ones return at once.
    if (isAwaked_) {
        return;
    }
    isAwaked_ = true;
    UpdateLayout();
    WakeBase();
}

// Can be run repeatedly: it sets properties on existing parts and creates none. It relies on the
// pointers filled by Build and on mode_ being current.
void SizeEditorPanelView::UpdateLayout()
{
    const auto& t = *PanelsUiSettings::Instance();
    auto& rect = Transform();
    const bool landscape = OrientationTools::SelectOnOrientation(true, false);
    const float overlayHeight = Owner().Parent() ? Owner().Parent()->Transform().GetRect().height : 0;
    // In landscape the panel stands upright: the height setting becomes its width, and its height
    // follows the parent, or is 0 without one. In portrait the width is kept and the same setting
    // is the height.
    if (landscape) {
        rect.SetSizeDelta({t.GetSizeEditorPanelHeight(), overlayHeight});
    } else {
        rect.SetSizeDelta({rect.SizeDelta().x, t.GetSizeEditorPanelHeight()});
        SetMaxWidth(t.GetPanelMaxWidth(AttributeEditorPanelType::SizeEditor));
    }
    // Read after the size has been set, because the side margin is a share of the new width. With
    // a width of 400 and a setting of 0.05, each side is inset by 20.
    const auto size = rect.GetRect();
    const auto margin = t.GetSizeEditorPanelContentMargin();
    const float side = size.width * t.GetSizeEditorPaneContentHorizontalMarginPercent();
    content_->Transform().SetOffsetMin({side, margin.bottom});
    // The upper corner's offset is negative because it is measured inward from the parent's top
    // right corner.
    content_->Transform().SetOffsetMax({-side, -margin.top});
    _background->SetColor(t.GetSizeEditorPanelColor());
    const auto labelColor = t.GetSizeEditorPanelValueFieldLabelColor(State::Enabled);
    valueLabel_->SetFontSize(t.GetSizeEditorPanelValueFieldFontSize());
    valueLabel_->SetColor(labelColor);
    // Taken from the cache, so a rotation or restyle keeps the value without asking the state for
    // it.
    valueLabel_->SetText(cachedValueText_);
    const auto area = t.GetSizeEditorInteractivePanelSize(mode_);
    const auto buttons = t.GetSizeEditorInteractiveButtonsSize();
    const auto icons = t.GetSizeEditorInteractiveButtonsIconSize();
    const float shorten = ThemeRules::Px(mode_ == SizePanelMode::Default ? 30 : 50);
    stepper_.Layout(landscape, {area.width, area.height}, shorten, {buttons.width, buttons.height}, {icons.width, icons.height});
    stepper_.Colour(t.GetSizeEditorInteractivePanelColor(), t.GetSizeEditorInteractivePanelButtonsColor(), labelColor);
    const float tab = t.GetSizeEditorTabSize();
    const float icon = t.GetSizeEditorTabIconSize();
    PanelViewParts::SetSprite(*autoFitIcon_, t.GetSizeEditorPanelAutoFitIcon(mode_));
    PanelViewParts::SetSprite(*resetIcon_, t.GetSizeEditorPanelResetIcon());
    // The tabs at either end: left and right in portrait, top and bottom in landscape.
    const engine::Vector2 autoFitAnchor = landscape ? engine::Vector2{0.5f, 1} : engine::Vector2{0, 0.5f};
    const engine::Vector2 resetAnchor = landscape ? engine::Vector2{0.5f, 0} : engine::Vector2{1, 0.5f};
    // Moves each tab inward from its anchored edge by half its size. In portrait a tab of 60
    // shifts auto-fit 30 to the right and reset 30 to the left; in landscape the shifts are 30
    // down and 30 up.
    PanelViewParts::Place(autoFitTab_->Owner(), autoFitAnchor, landscape ? engine::Vector2{0, -tab / 2} : engine::Vector2{tab / 2, 0}, {tab, tab});
    PanelViewParts::Place(resetTab_->Owner(), resetAnchor, landscape ? engine::Vector2{0, tab / 2} : engine::Vector2{-tab / 2, 0}, {tab, tab});
    for (auto* tabIcon : {autoFitIcon_, resetIcon_}) {
        tabIcon->Owner().Transform().SetSizeDelta({icon, icon});
        tabIcon->Owner().Transform().SetAnchoredPosition({0, ThemeRules::Px(8)});
        tabIcon->SetColor(labelColor);
    }
    for (auto* label : {autoFitLabel_, resetLabel_}) {
        label->SetFontSize(t.GetSizeEditorPanelTabsFontSize());
        label->SetColor(t.GetSizeEditorPanelTabsLabelColor(State::Enabled));
        label->Owner().Transform().SetSizeDelta({0, ThemeRules::Px(20)});
        label->Owner().Transform().SetAnchoredPosition({0, t.GetSizeEditorPanelTabLabelMarginBot() / 2});
    }
    const auto position = OrientationTools::GetPanelPosition();
    SetPosition(position.x, position.y);
}

void SizeEditorPanelView::EnablePanel(Core::Models::PropertyType property, Core::Models::AttributeType attribute, SizePanelMode mode)
{
    // Must be set before Wake and UpdateLayout, which choose the stepper's size, its shortening
    // and the auto-fit icon by mode.
    mode_ = mode;
    Wake();
    ShowPanel();
    // Wake lays the panel out just the first time, so a panel enabled again needs this call to
    // pick up a changed mode or orientation.
    UpdateLayout();
    using Core::Models::PropertyType;
    // Inner size is recognised by its mode, since its caller passes None as the property. In
    // default mode just Group and Text offer auto-fit.
    SetAutoFitButtonState(property == PropertyType::Group || property == PropertyType::Text || mode == SizePanelMode::InnerSize);
    hintKey_ = HintTriggerKey(property, attribute);
}

void SizeEditorPanelView::SetSizeValue(const std::string& text)
{
    // The copy is what UpdateLayout puts back into the label; setting the label alone would lose
    // the text at the next layout.
    cachedValueText_ = text;
    valueLabel_->SetText(text);
}

void SizeEditorPanelView::SubscribeToIncrementAction(std::function<void()> action)
{
    increment_ = std::move(action);
    // The stepper takes both actions in one call, so the stored partner is passed again with the
    // new one. Until the second of the two methods has been called, the other action is empty.
    stepper_.Subscribe(decrement_, increment_, true);
}

void SizeEditorPanelView::SubscribeToDecrementAction(std::function<void()> action)
{
    decrement_ = std::move(action);
    stepper_.Subscribe(decrement_, increment_, true);
}

// The subscription is kept in a member so that DisablePanel can end it.
void SizeEditorPanelView::SubscribeToAutoFitAction(std::function<void()> action) { autoFitClick_ = autoFitTab_->OnClick.Subscribe(std::move(action)); }

void SizeEditorPanelView::SubscribeToResetAction(std::function<void()> action) { resetClick_ = resetTab_->OnClick.Subscribe(std::move(action)); }

void SizeEditorPanelView::SetAutoFitButtonState(bool enabled)
{
    // Hides the icon and caption but leaves the tab object itself active; switching off
    // Interactable is what disables it.
    autoFitIcon_->Owner().SetActive(enabled);
    autoFitLabel_->Owner().SetActive(enabled);
    autoFitTab_->Interactable = enabled;
}

bool SizeEditorPanelView::AutoFitShown() const { return autoFitTab_->Interactable; }

void SizeEditorPanelView::DisablePanel()
{
    DynamicUiPanel::DisablePanel();
    // The hold repeat ends with the panel, so it never writes for a state that has gone.
    increment_ = nullptr;
    decrement_ = nullptr;
    stepper_.Clear();
    // The tab callbacks capture the state that subscribed, so they are released here along with
    // the stepper's.
    autoFitClick_.Dispose();
    resetClick_.Dispose();
}

} // namespace PVA::GUI
