/*
 * Drives the parts of one tab: the bar pushes sizes, fonts, icons and colours in through setters,
 * and taps come out through OnClick with the tab itself as argument. The parts are held by handles
 * that are looked up on each use, so a missing one turns the call into a no-op. A tab copied from
 * a template passes through Clone, then RemapReferences, and Awake connects its button. The model
 * is read here just to decide whether the tab can be pressed.
 */
#include "shell/toolbar/ToolBarTabView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "model/enums/InteractableComponentStateType.h"
#include "shell/hints/HintTrigger.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/UiLabelWrapMask.h"
#include "toolkit/gui/ripple/UiRipplePressedVfx.h"

namespace PVA::GUI {
namespace {

using Axis = engine::RectTransform::Axis;

// Sets both axes through the anchors-aware call, so the part gets the given size whether or not
// its anchors stretch.
template <class T>
void Resize(const engine::Handle<T>& part, Core::Models::GSize size)
{
    if (T* alive = part.Get()) {
        auto& rect = alive->Owner().Transform();
        rect.SetSizeWithCurrentAnchors(Axis::Horizontal, size.width);
        rect.SetSizeWithCurrentAnchors(Axis::Vertical, size.height);
    }
}

template <class T>
void Colour(const engine::Handle<T>& part, engine::Color colour)
{
    if (T* alive = part.Get()) {
        alive->SetColor(colour);
    }
}

// Replaces a handle to the source's part with the one the map gives for the copy.
template <class T>
void Remap(engine::Handle<T>& part, const engine::CloneMap& map)
{
    part = map.MapComponent(part.Get());
}

} // namespace

// The copied handles still point at the source's parts until RemapReferences runs; a new part
// needs a line in both methods, or the copy would drive the source's part or none. The model, the
// listeners and the button subscription are left out, so a copy starts without them.
std::unique_ptr<engine::Component> ToolBarTabView::Clone() const
{
    auto copy = std::make_unique<ToolBarTabView>();
    copy->Background = Background;
    copy->TabButton = TabButton;
    copy->IconBackgroundPanel = IconBackgroundPanel;
    copy->WidgetIcon = WidgetIcon;
    copy->WidgetSvgIcon = WidgetSvgIcon;
    copy->AppIcon = AppIcon;
    copy->Label = Label;
    copy->LabelWrapMask = LabelWrapMask;
    copy->Outline = Outline;
    copy->Ripple = Ripple;
    copy->Hint = Hint;
    return copy;
}

void ToolBarTabView::RemapReferences(const engine::CloneMap& map)
{
    Remap(Background, map);
    Remap(TabButton, map);
    Remap(IconBackgroundPanel, map);
    Remap(WidgetIcon, map);
    Remap(WidgetSvgIcon, map);
    Remap(AppIcon, map);
    Remap(Label, map);
    Remap(LabelWrapMask, map);
    Remap(Outline, map);
    Remap(Ripple, map);
    Remap(Hint, map);
}

// The button's earlier listeners are cleared first, so one tap raises OnClick once from here. The
// lambda captures this view, and the subscription is kept in a member for that reason.
void ToolBarTabView::Awake()
{
    if (Button* button = TabButton.Get()) {
        button->OnClick.Clear();
        _click = button->OnClick.Subscribe([this] { OnClick.Invoke(*this); });
    }
}

// Insets the label equally on both sides and keeps its vertical offsets: a margin of 4 gives a
// left offset of 4 and a right offset of -4.
void ToolBarTabView::SetHorizontalLabelMargin(float margin)
{
    if (UiLabel* label = Label.Get()) {
        auto& rect = label->Owner().Transform();
        rect.SetOffsetMin({margin, rect.OffsetMin().y});
        rect.SetOffsetMax({-margin, rect.OffsetMax().y});
    }
}

void ToolBarTabView::SetIconPanelSize(Core::Models::GSize size) { Resize(IconBackgroundPanel, size); }

// Both icon kinds are sized, whichever is showing, so a later switch between them needs no new
// layout.
void ToolBarTabView::SetWidgetIconSize(Core::Models::GSize size)
{
    Resize(WidgetIcon, size);
    Resize(WidgetSvgIcon, size);
}

void ToolBarTabView::SetAppIconSize(Core::Models::GSize size) { Resize(AppIcon, size); }

void ToolBarTabView::SetLabelFontSize(std::int32_t size)
{
    if (UiLabel* label = Label.Get()) {
        label->SetFontSize(size);
    }
}

void ToolBarTabView::SetLabelFont(const std::string& font)
{
    // The theme names DejaVu files; the label keeps its family and takes the file's weight.
    if (UiLabel* label = Label.Get(); label && !font.empty()) {
        // The match is case-sensitive and looks anywhere in the name: "DejaVuSans-Bold.ttf" gives
        // bold, "DejaVuSans.ttf" gives normal. An empty name leaves the present style.
        label->SetFontStyle(font.find("Bold") != std::string::npos ? engine::FontStyle::Bold : engine::FontStyle::Normal);
    }
}

void ToolBarTabView::SetLabelText(const std::string& text)
{
    if (UiLabel* label = Label.Get()) {
        label->SetText(text);
    }
}

// Without a label the width is 0, so a caller must accept that as an answer.
float ToolBarTabView::LabelWidthFor(const std::string& text)
{
    UiLabel* label = Label.Get();
    if (!label) {
        return 0;
    }
    // Silently, and the shown text put back: the wrap mask would cut the text to the tab's
    // present width, and a cut caption stays cut until the bar lays its tabs out again.
    const std::string shown = label->GetText();
    label->SetTextSilent(text);
    const float width = label->PreferredWidth();
    label->SetTextSilent(shown);
    return width;
}

void ToolBarTabView::SetLabelFontLetterSpacing(float spacing)
{
    if (UiLabel* label = Label.Get()) {
        label->SetLetterSpacing(spacing);
    }
}

// The sprite icon and the SVG icon share one place, so each setter shows its own kind and hides
// the other. A null sprite still shows the image object here, unlike in SetAppIconSprite.
void ToolBarTabView::SetWidgetIconSprite(std::shared_ptr<const engine::Sprite> sprite)
{
    if (engine::Image* image = WidgetIcon.Get()) {
        image->SetSprite(std::move(sprite));
        image->Owner().SetActive(true);
    }
    if (engine::SvgImage* svg = WidgetSvgIcon.Get()) {
        svg->Owner().SetActive(false);
    }
}

void ToolBarTabView::SetWidgetSvgIconSprite(std::shared_ptr<const engine::SvgIcon> icon)
{
    if (engine::Image* image = WidgetIcon.Get()) {
        image->Owner().SetActive(false);
    }
    if (engine::SvgImage* svg = WidgetSvgIcon.Get()) {
        svg->SetIcon(std::move(icon));
        svg->Owner().SetActive(true);
    }
}

void ToolBarTabView::SetAppIconSprite(std::shared_ptr<const engine::Sprite> sprite)
{
    if (engine::Image* image = AppIcon.Get()) {
        // The null test has to come before the move, which leaves the pointer empty. A null sprite
        // hides the badge.
        image->Owner().SetActive(sprite != nullptr);
        image->SetSprite(std::move(sprite));
    }
}

void ToolBarTabView::SetWidgetIconColor(engine::Color colour)
{
    Colour(WidgetIcon, colour);
    Colour(WidgetSvgIcon, colour);
}

void ToolBarTabView::SetAppIconColor(engine::Color colour) { Colour(AppIcon, colour); }
void ToolBarTabView::SetLabelColor(engine::Color colour) { Colour(Label, colour); }
void ToolBarTabView::SetOutlineColor(engine::Color colour) { Colour(Outline, colour); }

void ToolBarTabView::SetOutlineHeight(float height)
{
    if (engine::Image* outline = Outline.Get()) {
        outline->Owner().Transform().SetSizeWithCurrentAnchors(Axis::Vertical, height);
    }
}

void ToolBarTabView::UpdateLabelWrapping()
{
    if (UiLabelWrapMask* mask = LabelWrapMask.Get()) {
        mask->ApplyMask();
    }
}

void ToolBarTabView::UpdateInteractableState()
{
    // A tab with no model counts as interactable. Call this again after the model or its state
    // changes, since nothing here watches them.
    const bool interactable = !_model || !_model->IsDisabled();
    if (Button* button = TabButton.Get()) {
        button->Interactable = interactable;
    }
    if (UiRipplePressedVfx* ripple = Ripple.Get()) {
        ripple->Enable(interactable);
    }
}

void ToolBarTabView::SetHintKey(const std::string& key)
{
    if (HintTrigger* hint = Hint.Get()) {
        hint->HitKey = key;
        // An empty key also switches the trigger off, so a reused tab does not keep the hint of
        // its previous command.
        hint->SetEnabled(!key.empty());
    }
}

// Drops the OnClick listeners and the running ripple. The model, the OnDisabled listeners and the
// button subscription stay, so the tab can be listened to again without another Awake.
void ToolBarTabView::ClearTab()
{
    RemoveAllListeners();
    if (UiRipplePressedVfx* ripple = Ripple.Get()) {
        ripple->Clear();
    }
}

} // namespace PVA::GUI
