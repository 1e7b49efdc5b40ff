/*
 * Connects an attribute to a rented choice panel. Entering the state enables the panel with the
 * attribute's value as text, lets the subclass dress it, then subscribes to taps. A tap is turned
 * into a typed value, written, read back to light the tile, and followed by AfterChange.
 * Subclasses vary only the reading, the dressing and the follow-up. The panel pointer is held from
 * enter to exit and is null when renting gave none.
 */
#include "panels/choice/EditorAttributeChoiceStates.h"

#include "foundation/utils/EnumUtils.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/enums/Orientation.h"
#include "model/enums/TextWrapOption.h"
#include "model/values/AttributeValue.h"
#include "panels/choice/ChoicePanels.h"
#include "shell/events/ShowHintEvent.h"
#include "toolkit/ControlPropertyUiSettings.h"

namespace PVA::GUI {
namespace {

using Core::Models::PropertyType;

// The value texts of true and false become the two tiles' captions (and icons), when both exist.
void ShowValueTexts(ChoicePanelView& panel, const Core::Models::IAttribute& attribute, bool icons)
{
    const auto* texts = ControlPropertyUiSettings::Instance();
    const auto control = attribute.GetParentControl();
    const auto property = attribute.GetProperty();
    if (texts == nullptr || !control || !property) {
        return;
    }
    // Both texts are looked up before either tile changes, so the panel never mixes one caption
    // from the texts with one from Build.
    const auto* on = texts->GetAttributeData(control->GetControlType(), property->GetPropertyType(), attribute.GetAttributeType(), true);
    const auto* off = texts->GetAttributeData(control->GetControlType(), property->GetPropertyType(), attribute.GetAttributeType(), false);
    if (on == nullptr || off == nullptr) {
        return;
    }
    panel.SetOption("True", on->UiText, icons ? on->DefaultIcon : nullptr);
    panel.SetOption("False", off->UiText, icons ? off->DefaultIcon : nullptr);
}

// Returns the name unchanged if it parses as a value of the enum, else the fallback's name, so a
// tile can be lit even for an empty attribute.
template <class E>
std::string KnownName(const std::string& name, E fallback)
{
    return MerrowinLab::EnumUtils::TryParse<E>(name) ? name : std::string(MerrowinLab::EnumUtils::GetName(fallback).value_or(""));
}

} // namespace

EditorAttributeChoicePanelState::EditorAttributeChoicePanelState(EditorPanelStateData data, EditorPanelServices services,
                                                                 AttributeEditorPanelType type, ValueKind kind)
    : EditorAttributePanelState(std::move(data), std::move(services)), type_(type), kind_(kind)
{
}

std::string EditorAttributeChoicePanelState::ReadValue() const
{
    // The conditional yields a temporary, which the const reference keeps alive to the end of the
    // function. Without an attribute or a value the result is empty.
    const auto& value = Data().Attribute ? Data().Attribute->GetValue() : nullptr;
    return value ? value->Value.ToString() : std::string();
}

void EditorAttributeChoicePanelState::OnStateEnter(const std::any&)
{
    rentedPanel_ = Rent<ChoicePanelView>(type_);
    if (rentedPanel_ == nullptr) {
        return;
    }
    rentedPanel_->EnablePanel(ReadValue());
    AfterEnable(*rentedPanel_);
    // Subscribed last, once the panel is enabled and dressed. The panel holds one callback, so
    // this replaces any earlier one; it captures this, so the state must outlive its use.
    rentedPanel_->SubscribeToValueChange([this](const std::string& value) { OnValueChanged(value); });
}

void EditorAttributeChoicePanelState::OnValueChanged(const std::string& value)
{
    Core::Models::DynamicValue written;
    switch (kind_) {
    case ValueKind::Boolean: written = Core::Models::DynamicValue(value == "True"); break;
    // std::stoi throws on text that is no number, so panels of this kind need numeric tile values.
    case ValueKind::Integer: written = Core::Models::DynamicValue(static_cast<std::int32_t>(std::stoi(value))); break;
    case ValueKind::Name: written = Core::Models::DynamicValue(value); break;
    }
    ChangeAttributeValue(written);
    if (rentedPanel_ != nullptr) {
        // Lights what the attribute now holds, not what was tapped, so the tile stays true to the
        // model if the write had another outcome.
        rentedPanel_->SetValue(ReadValue());
    }
    AfterChange();
}

void EditorAttributeChoicePanelState::OnStateExit()
{
    ReturnPanel(rentedPanel_);
    rentedPanel_ = nullptr;
}

void EditorAttributeChoicePanelState::OnResetAccepted()
{
    // The base runs first so that the value read below is the one the reset leaves.
    EditorAttributePanelState::OnResetAccepted();
    if (rentedPanel_ != nullptr) {
        rentedPanel_->SetValue(ReadValue());
    }
}

void EditorAttributeChoicePanelState::ShowSetAttributeHint() const
{
    ShowHintEvent::Invoke(ShowHintEvent::Data{PopupHintType::SetAttributeHint, Data().Attribute});
}

void EditorAttributeChoicePanelState::UpdateToolBarTab() const
{
    // The hook is optional; when unset, nothing happens.
    if (Services().ToolBar.UpdateAttributeEditTabData) {
        Services().ToolBar.UpdateAttributeEditTabData();
    }
}

void EditorAttributePanelSelectedState::AfterEnable(ChoicePanelView& panel)
{
    // The cast is unchecked and relies on the SelectedEditor type renting a SelectedPanelView. The
    // attribute is set even when null, so a reused panel does not keep the last one.
    static_cast<SelectedPanelView&>(panel).SetAttribute(Data().Attribute);
    if (Data().Attribute) {
        ShowValueTexts(panel, *Data().Attribute, false);
    }
}

void EditorAttributePanelEnabledState::AfterEnable(ChoicePanelView& panel)
{
    auto& view = static_cast<EnabledPanelView&>(panel);
    view.SetAttribute(Data().Attribute);
    if (!Data().Attribute) {
        return;
    }
    const auto property = Data().Attribute->GetProperty();
    // Both conditions count: Locked on a property other than General still opens the
    // "EnabledPanel" tour.
    const bool generalLock = property && property->GetPropertyType() == PropertyType::General &&
                             Data().Attribute->GetAttributeType() == Core::Models::AttributeType::Locked;
    view.SetHintTriggerKey(generalLock ? "LockedPanel" : "EnabledPanel");
    ShowValueTexts(panel, *Data().Attribute, true);
}

void EditorAttributePanelEnabledState::AfterChange()
{
    UpdateToolBarTab();
    const auto property = Data().Attribute ? Data().Attribute->GetProperty() : nullptr;
    if (property && property->GetPropertyType() == PropertyType::General) {
        ShowSetAttributeHint();
    }
}

std::string EditorAttributePanelOrientationState::ReadValue() const
{
    const auto name = EditorAttributeChoicePanelState::ReadValue();
    if (MerrowinLab::EnumUtils::TryParse<Core::Models::Orientation>(name)) {
        return name;
    }
    // Needs both an attribute and the hook. A missing default becomes "", which KnownName turns
    // into Vertical; a default of "Horizontal" is kept.
    const auto fallback = Data().Attribute && Services().MacrotypeDefault ? Services().MacrotypeDefault(*Data().Attribute) : std::nullopt;
    return KnownName(fallback.value_or(""), Core::Models::Orientation::Vertical);
}

std::string EditorAttributePanelTextWrappingState::ReadValue() const
{
    // The qualified call reaches the base's reading; unqualified, this method would call itself.
    return KnownName(EditorAttributeChoicePanelState::ReadValue(), Core::Models::TextWrapOption::Truncate);
}

} // namespace PVA::GUI
