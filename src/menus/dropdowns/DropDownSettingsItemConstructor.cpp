/*
 * Turns the entity an info sheet shows into the text of one row, chosen by role. The entity may be
 * a widget or a control; widget facts are read from the widget itself or from the control's
 * parent, while flags come from the entity's own General property. Missing data gives a fallback
 * text instead of an error.
 */
#include "menus/dropdowns/DropDownSettingsItemConstructor.h"

#include "link/info/WidgetInfo.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"

namespace PVA::GUI {

namespace {

using namespace Core::Models;
using Role = LayoutEntityInfoDropdownContextType;

constexpr const char* NotFound = "Not found";

std::string OrNotFound(const std::string& text) { return text.empty() ? NotFound : text; }

} // namespace

// The services are kept by reference, so the caller's object must outlive this one.
DropDownSettingsItemConstructor::DropDownSettingsItemConstructor(std::shared_ptr<IEntityModel> entity, const Services& services)
    : _entity(std::move(entity)), services_(services)
{
}

// Null when the entity is null, is neither a widget nor a control, or is a control without a
// parent; callers check for it.
std::shared_ptr<IWidget> DropDownSettingsItemConstructor::Widget() const
{
    if (auto widget = std::dynamic_pointer_cast<IWidget>(_entity)) {
        return widget;
    }
    const auto control = std::dynamic_pointer_cast<ControlModel>(_entity);
    return control ? control->GetParentWidget() : nullptr;
}

// A flag of the shown entity's General property; only a held boolean true counts.
bool DropDownSettingsItemConstructor::FlagOn(AttributeType attribute) const
{
    const auto* owner = dynamic_cast<const IEntityWithProperties*>(_entity.get());
    if (!owner) {
        return false;
    }
    // The first General property decides: if it lacks the attribute the answer is false, and later
    // properties are not looked at.
    for (const auto& property : owner->Properties()) {
        if (property && property->GetPropertyType() == PropertyType::General) {
            const auto found = property->GetAttribute(attribute);
            const auto& holder = found ? found->GetValue() : nullptr;
            const auto held = holder ? holder->Value.As<bool>() : std::nullopt;
            return held && *held;
        }
    }
    return false;
}

std::string DropDownSettingsItemConstructor::GetWidgetUid() const
{
    const auto control = std::dynamic_pointer_cast<ControlModel>(_entity);
    // For a preset control the uid comes from the parent widget's legacy record, not from the
    // widget's own Uid(). A missing widget, record or uid gives an empty string, not the "Not
    // found" text.
    if (control && control->IsPreset()) {
        const auto widget = control->GetParentWidget();
        const auto& record = widget ? widget->LegacyData() : nullptr;
        return record ? record->UId().value_or("") : std::string();
    }
    const auto widget = Widget();
    return widget ? widget->Uid() : std::string();
}

std::string DropDownSettingsItemConstructor::GetControlUid() const
{
    if (!_entity) {
        return NotFound;
    }
    const auto control = std::dynamic_pointer_cast<ControlModel>(_entity);
    if (control && control->IsPreset()) {
        // Returned as it is, so an empty preset uid stays empty, unlike the entity uid below.
        return control->PresetUid;
    }
    return OrNotFound(_entity->Uid());
}

std::string DropDownSettingsItemConstructor::GetItemSettingDropdownRawText(Role role) const
{
    const auto widget = Widget();
    const auto& record = widget ? widget->LegacyData() : nullptr;
    switch (role) {
    case Role::LayoutUid: return OrNotFound(services_.ActiveLayoutUid ? services_.ActiveLayoutUid() : std::string());
    case Role::WidgetUid: return GetWidgetUid();
    case Role::ControlUid: return GetControlUid();
    case Role::Author:
        if (!widget) {
            return "";
        }
        // A widget without a legacy record counts as the user's own.
        return !record || record->IsAuthor() ? "You" : "Pavox";
    // A missing flag reads as false, so such an entity shows "Off" here and "Visible" under
    // Visibility.
    case Role::Focus: return FlagOn(AttributeType::Focused) ? "On" : "Off";
    case Role::State: return FlagOn(AttributeType::Enabled) ? "On" : "Off";
    case Role::Visibility: return FlagOn(AttributeType::Hidden) ? "Hidden" : "Visible";
    // The widget may be null here; it is passed on unchecked by this method.
    case Role::SortingOrder: return services_.SortingOrder ? services_.SortingOrder(widget) : NotFound;
    case Role::Name: return widget ? OrNotFound(widget->Name()) : NotFound;
    case Role::EditDate: return record ? OrNotFound(record->VersionUpdated().value_or("")) : NotFound;
    default: return NotFound;
    }
}

} // namespace PVA::GUI
