/*
 * Reads an attribute as a whole number, limits a proposed new value to what its property allows,
 * and writes it back in the type the attribute expects. Button presses and the auto-fit result all
 * pass through SetFontSize, which validates, skips unchanged values, writes and then refreshes the
 * label. Icon-like properties are stored as the complement of the percentage shown, so their
 * buttons count the other way. Auto-fit spans two scheduled frames, and its pending job is dropped
 * when the state is left.
 */
#include "panels/size/EditorAttributePanelSizeForTextState.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/values/AttributeValue.h"
#include "model/values/Range.h"
#include "panels/size/SizeEditorPanelView.h"
#include "presentation/facades/ControlFacade.h"
#include "shell/FontSizeManager.h"

#include <algorithm>
#include <cmath>

namespace PVA::GUI {
namespace {

using Core::Models::AttributeType;
using Core::Models::PropertyType;

// Gives None when the attribute or its property is missing, which lets callers switch on the
// result without null checks. Any other result therefore proves that the attribute exists.
PropertyType PropertyOf(const Core::Models::IAttribute* attribute)
{
    const auto property = attribute ? attribute->GetProperty() : nullptr;
    return property ? property->GetPropertyType() : PropertyType::None;
}

// The limits sit in a sibling attribute of the same property, so this climbs to the property and
// asks for its RangeValue. A missing property, attribute or value gives nullopt, and callers fall
// back to Range::Default.
std::optional<Core::Models::Range> RangeOf(const Core::Models::IAttribute& attribute)
{
    const auto property = attribute.GetProperty();
    const auto range = property ? property->GetAttribute(AttributeType::RangeValue) : nullptr;
    if (!range || !range->GetValue()) {
        return std::nullopt;
    }
    return range->GetValue()->Value.As<Core::Models::Range>();
}

// The control's text renderer; for a group, its radio button's with the longest caption.
engine::Text* TextRendererOf(const Core::Models::ControlModel& control, bool group)
{
    const auto textOf = [](const Core::Models::ControlModel& owner) -> engine::Text* {
        const auto facade = ControlFacade::Of(owner);
        auto* rect = facade ? facade->GetRectTransform() : nullptr;
        return rect ? rect->Owner().GetComponentInChildren<engine::Text>(true) : nullptr;
    };
    if (!group) {
        return textOf(control);
    }
    engine::Text* longest = nullptr;
    for (const auto& child : control.Children()) {
        auto* text = textOf(*child);
        // The strict comparison keeps the first of several captions of equal length. Children
        // without a text renderer are passed over, so the result is null when none has one.
        if (text != nullptr && (longest == nullptr || text->GetText().size() > longest->GetText().size())) {
            longest = text;
        }
    }
    return longest;
}

} // namespace

// These properties store 100 minus the percentage on screen. The label, the validation and the
// direction of both buttons depend on this test, so a property added here changes all of them
// together.
bool EditorAttributePanelSizeForTextState::IconLike() const
{
    const auto p = PropertyOf(Data().Attribute.get());
    return p == PropertyType::Icon || p == PropertyType::State0 || p == PropertyType::State1;
}

// The same number may be stored as an integer, a size or a float, and the types are tried in that
// order. A size is represented by its width alone, and a float loses its fraction, so 12.9 reads
// as 12. A missing value or another type reads as 0.
int EditorAttributePanelSizeForTextState::GetAttributeValue() const
{
    const auto& value = Data().Attribute ? Data().Attribute->GetValue() : nullptr;
    if (!value) {
        return 0;
    }
    if (const auto whole = value->Value.As<std::int32_t>()) {
        return *whole;
    }
    if (const auto size = value->Value.As<Core::Models::GSize>()) {
        return static_cast<int>(size->width);
    }
    if (const auto number = value->Value.As<float>()) {
        return static_cast<int>(*number);
    }
    return 0;
}

// For an icon, a stored 30 is shown as 70. Without a control view the icon result is 0, whatever
// is stored. Other properties return the stored number unchanged.
int EditorAttributePanelSizeForTextState::GetPaddingPercent() const
{
    if (!IconLike()) {
        return GetAttributeValue();
    }
    const auto facade = Data().Control ? ControlFacade::Of(*Data().Control) : nullptr;
    return facade && facade->GetControlView() ? 100 - GetAttributeValue() : 0;
}

std::string EditorAttributePanelSizeForTextState::GetAttributeValueUiText() const
{
    return IconLike() ? std::to_string(GetPaddingPercent()) + "%" : std::to_string(GetAttributeValue());
}

int EditorAttributePanelSizeForTextState::GetMinSize() const
{
    switch (PropertyOf(Data().Attribute.get())) {
    case PropertyType::Text: return 10;
    // The dereference holds because PropertyOf can return Track just for an attribute that exists.
    // The range's lower bound loses its fraction in the cast.
    case PropertyType::Track: return static_cast<int>(RangeOf(*Data().Attribute).value_or(Core::Models::Range::Default).Min);
    default: return 0;
    }
}

int EditorAttributePanelSizeForTextState::GetMaxSize() const
{
    if (PropertyOf(Data().Attribute.get()) != PropertyType::Track) {
        return 128;
    }
    // A track's thickness has its own ceiling of 100; its other attributes take the upper bound of
    // the property's range.
    if (Data().Attribute->GetAttributeType() == AttributeType::Thickness) {
        return 100;
    }
    return static_cast<int>(RangeOf(*Data().Attribute).value_or(Core::Models::Range::Default).Max);
}

int EditorAttributePanelSizeForTextState::ValidateFontSizeValue(int proposed) const
{
    if (IconLike()) {
        // The stored padding is the complement of the percentage shown, kept within 10..100 %.
        const int shown = GetPaddingPercent();
        if (shown - 10 < GetMinSize()) {
            return proposed - 1;
        }
        if (shown > GetMaxSize()) {
            return proposed + 1;
        }
        return std::clamp(proposed, 0, 100);
    }
    // For text the limits are 10 and 128, so 9 becomes 10 and 200 becomes 128. std::clamp needs
    // the lower limit not to exceed the upper one, which a track's range must respect.
    return std::clamp(proposed, GetMinSize(), GetMaxSize());
}

void EditorAttributePanelSizeForTextState::SetFontSize(int proposed)
{
    const int validated = ValidateFontSizeValue(proposed);
    // At a limit the press ends here: text at 128 proposes 129, is clamped back to 128 and matches
    // the stored value, so no change is written.
    if (validated == GetAttributeValue()) {
        return;
    }
    // The value has to keep the attribute's type: a Size attribute gets a square GSize, so 24 is
    // written as 24 by 24, and others get a 32-bit integer.
    const bool size = Data().Attribute->GetAttributeType() == AttributeType::Size;
    ChangeAttributeValue(size ? Core::Models::DynamicValue(Core::Models::GSize(static_cast<float>(validated), static_cast<float>(validated)))
                              : Core::Models::DynamicValue(static_cast<std::int32_t>(validated)));
    // Has to follow the write, because the label text is read back from the attribute.
    ShowValue();
}

void EditorAttributePanelSizeForTextState::ShowValue() const
{
    if (rentedPanel_ != nullptr) {
        rentedPanel_->SetSizeValue(GetAttributeValueUiText());
    }
}

// For an icon, plus lowers the stored value so that the percentage rises: stored 30 becomes 29 and
// the label goes from 70% to 71%.
void EditorAttributePanelSizeForTextState::OnIncrementFontSizeClick() { SetFontSize(GetAttributeValue() + (IconLike() ? -1 : 1)); }

void EditorAttributePanelSizeForTextState::OnDecrementFontSizeClick() { SetFontSize(GetAttributeValue() + (IconLike() ? 1 : -1)); }

void EditorAttributePanelSizeForTextState::OnAutoFitFontSizeClick()
{
    auto* scheduler = Services().Scheduler;
    const auto control = Data().Control;
    // A group has several captions, so the longest one stands for all: a size that fits it is then
    // written to the group's single attribute.
    auto* text = control && scheduler ? TextRendererOf(*control, PropertyOf(Data().Attribute.get()) == PropertyType::Group) : nullptr;
    ShowValue();
    if (text == nullptr) {
        return;
    }
    auto* fonts = FontSizeManager::Instance();
    // The attribute counts in dp while the renderer works in pixels. Without a font manager the
    // two are treated as equal, here and on the way back.
    const auto toPixels = [fonts](int dp) { return fonts ? static_cast<float>(fonts->GetFontSizeInPixels(static_cast<float>(dp))) : static_cast<float>(dp); };
    text->SetResizeTextMinSize(static_cast<float>(GetMinSize()));
    text->SetResizeTextMaxSize(toPixels(GetMaxSize()));
    text->SetResizeTextForBestFit(true);
    // The renderer picks the size on the next frame; it is written on the one after. Held by the
    // state, so a state left meanwhile writes nothing.
    fitJob_ = scheduler->NextFrame([this, scheduler, handle = engine::Handle<engine::Text>(text), fonts] {
        auto* renderer = handle.Get();
        if (renderer == nullptr) {
            return;
        }
        const float fitted = renderer->BestFitFontSize();
        // Best fit is turned off once its result has been read, so that the renderer goes back to
        // a fixed size before the attribute is written.
        renderer->SetResizeTextForBestFit(false);
        // Going through SetFontSize applies the usual limits to the fitted size and writes nothing
        // if it equals the current one.
        fitJob_ = scheduler->NextFrame([this, fitted, fonts] { SetFontSize(fonts ? fonts->GetFontSizeInDp(fitted) : static_cast<int>(fitted)); });
    });
}

void EditorAttributePanelSizeForTextState::OnStateEnter(const std::any&)
{
    rentedPanel_ = Rent<SizeEditorPanelView>(AttributeEditorPanelType::SizeEditor);
    if (rentedPanel_ == nullptr || !Data().Attribute) {
        rentedPanel_ = nullptr;
        return;
    }
    // Enabling the panel lays it out with whatever text it cached last, so ShowValue must come
    // afterwards to put this attribute's number in its place.
    rentedPanel_->EnablePanel(PropertyOf(Data().Attribute.get()), Data().Attribute->GetAttributeType(), SizePanelMode::Default);
    ShowValue();
    rentedPanel_->SubscribeToAutoFitAction([this] { OnAutoFitFontSizeClick(); });
    rentedPanel_->SubscribeToResetAction([this] { OnActionResetEvent(); });
    rentedPanel_->SubscribeToIncrementAction([this] { OnIncrementFontSizeClick(); });
    rentedPanel_->SubscribeToDecrementAction([this] { OnDecrementFontSizeClick(); });
}

void EditorAttributePanelSizeForTextState::OnStateExit()
{
    // Cancels a fit still waiting for its frame; its callbacks capture this state and would
    // otherwise write to an attribute the user has moved away from.
    fitJob_.Dispose();
    ReturnPanel(rentedPanel_);
    rentedPanel_ = nullptr;
}

void EditorAttributePanelSizeForTextState::OnResetAccepted()
{
    // The base handler runs first, so that ShowValue reads the attribute as the reset leaves it.
    EditorAttributePanelState::OnResetAccepted();
    ShowValue();
}

} // namespace PVA::GUI
