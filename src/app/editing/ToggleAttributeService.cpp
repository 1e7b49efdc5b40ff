/*
 * Moves the selection mark when a selected radio button changes its group tag. Registering reads
 * the radio's tag and stores an entry with a weak pointer to the control, that tag and a
 * subscription to changes of the Group property. A change arrives at OnGroupChanged, which clears
 * the moved radio and then marks the first entry registered under the tag it left. Entries own
 * their subscription, so erasing one, or destroying the service, ends the watch that calls back
 * into it.
 */
#include "app/editing/ToggleAttributeService.h"

#include "model/contracts/AttributeChangeCommandData.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/services/AttributeHelper.h"
#include "model/values/AttributeValue.h"

#include <algorithm>

namespace PVA::Core::Services {

namespace {

using Models::AttributeType;
using Models::PropertyType;

// Null stands for a missing property as well as a missing attribute, so callers test once.
std::shared_ptr<Models::IAttribute> AttributeOf(const Models::ControlModel& control, PropertyType propertyType,
                                                AttributeType attributeType)
{
    const auto property = control.GetProperty(propertyType);
    return property ? property->GetAttribute(attributeType) : nullptr;
}

void Select(const Models::ControlModel& radio, bool selected)
{
    if (const auto value = AttributeOf(radio, PropertyType::Value, AttributeType::BooleanValue)) {
        value->SetValues(std::make_shared<Models::AttributeValue>(Models::DynamicValue(selected)));
    }
}

} // namespace

ToggleAttributeService::ServiceData::ServiceData(const std::shared_ptr<Models::ControlModel>& model, std::string group,
                                                 engine::Subscription watch)
    : model_(model), group_(std::move(group)), watch_(std::move(watch))
{
}

ToggleAttributeService::ServiceData::~ServiceData() { Dispose(); }

void ToggleAttributeService::ServiceData::Dispose()
{
    model_.reset();
    watch_.Dispose();
}

void ToggleAttributeService::RegisterRadio(const std::shared_ptr<Models::ControlModel>& control)
{
    try {
        const auto group = control ? control->GetProperty(PropertyType::Group) : nullptr;
        const auto tag = group ? group->GetAttribute(AttributeType::Tag) : nullptr;
        const auto& holder = tag ? tag->GetValue() : nullptr;
        const std::string tagText = holder ? holder->Value.ToString() : std::string();
        if (tagText.empty()) {
            return;
        }
        // The callback holds the control weakly, so the watch does not keep a deleted radio alive.
        std::weak_ptr<Models::ControlModel> radio = control;
        auto watch = group->OnAttributeChanged()->Subscribe(
            [this, radio](const Models::AttributeChangeCommandData& change) { OnGroupChanged(radio, change); });
        radiobuttons_.push_back(std::make_unique<ServiceData>(control, tagText, std::move(watch)));
    } catch (const std::exception&) {
        // A radio that cannot be read stays unregistered.
    }
}

void ToggleAttributeService::UnregisterRadio(const std::shared_ptr<Models::ControlModel>& control)
{
    if (!control) {
        return;
    }
    const auto found = std::find_if(radiobuttons_.begin(), radiobuttons_.end(), [&](const auto& entry) {
        const auto model = entry->Model();
        // Matching goes by uid, so another object for the same control is found too; entries whose
        // control is gone are passed over.
        return model && model->Uid() == control->Uid();
    });
    if (found != radiobuttons_.end()) {
        radiobuttons_.erase(found);
    }
}

void ToggleAttributeService::OnGroupChanged(const std::weak_ptr<Models::ControlModel>& radio,
                                            const Models::AttributeChangeCommandData& change)
{
    const auto control = radio.lock();
    // Changes to other attributes of the Group property also arrive here and are ignored.
    if (change.AttributeType != AttributeType::Tag || !control || !control->IsPropertyEnabled(PropertyType::Group)) {
        return;
    }
    const auto value = AttributeOf(*control, PropertyType::Value, AttributeType::BooleanValue);
    const auto& holder = value ? value->GetValue() : nullptr;
    if (!holder || !AttributeHelper::GetBooleanValue(holder->Value)) {
        return;
    }
    // Example: R1 and R2 are registered under "A" and R2 is selected. When R2's tag becomes "B",
    // R2 is set to false, the search for "A" meets R1 first, and R1 is set to true.
    Select(*control, false);
    // Without a previous tag no group was left behind, so the radio just ends unselected.
    if (!change.PrevValue.HasValue()) {
        return;
    }
    const auto previousGroup = change.PrevValue.ToString();
    const auto found = std::find_if(radiobuttons_.begin(), radiobuttons_.end(),
                                    [&](const auto& entry) { return entry->Group() == previousGroup; });
    if (found == radiobuttons_.end()) {
        return;
    }
    if (const auto stayer = (*found)->Model()) {
        Select(*stayer, true);
    }
}

} // namespace PVA::Core::Services
