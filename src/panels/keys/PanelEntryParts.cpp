/*
 * Builds and styles the field with its two icon buttons, leaving positions and sizes to the panel
 * that owns them. Build must come first, as the other methods use the pointers it fills. The
 * accept state and the invalid mark are kept as members, so Colour can repaint both after a change
 * of layout without the panel setting them again.
 */
#include "panels/keys/PanelEntryParts.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "panels/framework/PanelViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {
namespace {

using State = InteractableComponentStateType;

// The accept button's icon by its state: already accepted in the accent colour.
engine::Color AcceptColor(State state)
{
    switch (state) {
    case State::Active: return {0.31f, 0.76f, 0.97f, 1};
    case State::Disabled: return ThemeRules::GlobalIconColor(State::Disabled);
    // Enabled and any state not named above share the normal icon colour.
    default: return ThemeRules::GlobalIconColor(State::Enabled);
    }
}

} // namespace

void PanelEntryParts::Build(engine::Scene& scene, engine::SceneObject& parent, bool multiLine)
{
    // Hangs from the parent's top edge across its full width; the zero offsets give it no height
    // until PlaceField sets them.
    area_ = &GuiRect::Create(scene, "Input", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    PanelViewParts::Fill(*area_, {0.16f, 0.18f, 0.21f, 1});
    // PlaceField looks this child and "Placeholder" up by name and uses the result unchecked, so
    // the names must match there.
    auto& text = PanelViewParts::Stretch(scene, "Text", *area_);
    field_ = &area_->AddComponent<UiInputField>();
    auto& label = PanelViewParts::Label(text, "", multiLine ? engine::TextAnchor::UpperLeft : engine::TextAnchor::MiddleLeft);
    label.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    field_->SetTextComponent(&label);
    auto& placeholder = PanelViewParts::Stretch(scene, "Placeholder", *area_);
    field_->SetPlaceholder(&PanelViewParts::Label(placeholder, "", multiLine ? engine::TextAnchor::UpperLeft : engine::TextAnchor::MiddleLeft));
    field_->SetLineType(multiLine ? engine::InputField::LineType::MultiLineNewline : engine::InputField::LineType::SingleLine);
    engine::Image* background = nullptr;
    clear_ = &PanelViewParts::IconButton(scene, PanelViewParts::Box(scene, "Clear", parent), background, clearIcon_);
    // Fully transparent, so only the icon shows. The same local is filled again by the accept
    // button's call below, hence the colour is set between the two.
    background->SetColor({0, 0, 0, 0});
    PanelViewParts::SetSprite(*clearIcon_, {"content_clear"});
    accept_ = &PanelViewParts::IconButton(scene, PanelViewParts::Box(scene, "Accept", parent), background, acceptIcon_);
    background->SetColor({0, 0, 0, 0});
    PanelViewParts::SetSprite(*acceptIcon_, {"navigation_check"});
}

void PanelEntryParts::PlaceTopRight(engine::SceneObject& object, engine::Vector2 offset, engine::Vector2 size)
{
    auto& rect = object.Transform();
    // With anchors and pivot all in the top-right corner, the offset is the gap between the two
    // corners, negative to the left and downwards. An offset of {-16, -8} with a size of 48 by 48
    // puts the part from 64 to 16 left of the parent's right edge and 8 below its top.
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({1, 1});
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
}

void PanelEntryParts::PlaceField(float left, float top, float right, float height)
{
    auto& rect = area_->Transform();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    // Y points up from the top edge, so the margins turn negative: a top of 20 and a height of 170
    // give a lower edge at -190 and an upper edge at -20. The right margin is negated likewise, to
    // move inwards.
    rect.SetOffsetMin({left, -top - height});
    rect.SetOffsetMax({-right, -top});
    const float pad = ThemeRules::Px(12);
    for (const char* part : {"Text", "Placeholder"}) {
        auto& inner = area_->Find(part)->Transform();
        inner.SetOffsetMin({pad, ThemeRules::Px(4)});
        inner.SetOffsetMax({-pad, -ThemeRules::Px(4)});
    }
}

void PanelEntryParts::Colour(float fontSize, float iconSize)
{
    if (auto* label = field_->Label()) {
        // The cast drops the fraction, so 17.8 becomes 17.
        label->SetFontSize(static_cast<std::int32_t>(fontSize));
    }
    // Paints the text label through the stored mark, so a refused text stays in the warning colour
    // when the layout is redone.
    SetInvalid(invalid_);
    if (auto* placeholder = field_->PlaceholderLabel()) {
        placeholder->SetFontSize(static_cast<std::int32_t>(fontSize));
        placeholder->SetColor(ThemeRules::GlobalLabelColor(State::Disabled));
    }
    for (auto* icon : {clearIcon_, acceptIcon_}) {
        icon->Owner().Transform().SetSizeDelta({iconSize, iconSize});
    }
    clearIcon_->SetColor(ThemeRules::GlobalIconColor(State::Enabled));
    UpdateLayoutState(acceptState_);
}

void PanelEntryParts::SetInvalid(bool invalid)
{
    // Kept even when there is no label to paint, so ShowsInvalid answers correctly. The accept
    // state is separate and is not changed here.
    invalid_ = invalid;
    if (auto* label = field_->Label()) {
        label->SetColor(invalid ? engine::Color{0.94f, 0.33f, 0.31f, 1} : ThemeRules::GlobalLabelColor(State::Enabled));
    }
}

void PanelEntryParts::UpdateLayoutState(InteractableComponentStateType state)
{
    // Only the icon's colour follows the state; the button itself is not switched off. The
    // open-on-PC panel relies on this, since a press in the Disabled state is what triggers its
    // blocked-press callback.
    acceptState_ = state;
    acceptIcon_->SetColor(AcceptColor(state));
}

} // namespace PVA::GUI
