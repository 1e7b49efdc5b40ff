/*
 * Looks up the attributes under the model's Group property, publishes a SetAttributeValueCommand
 * for each one to be stored, then runs the updater on the model. The old values are not kept here,
 * so Undo has nothing to restore itself and only runs the updater again.
 */
#include "panels/groups/StoreGroupItemsCommand.h"

#include "editor/commands/SetAttributeValueCommand.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/kinds/RadioButtonGroupModel.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/values/AttributeValue.h"
#include "presentation/controls/RadioButtonGroupUpdater.h"

namespace PVA::GUI {
namespace {

using Core::Models::AttributeType;

// Null when the group has no Group property, which Publish and the callers of Context have to
// expect.
std::shared_ptr<Core::Models::IAttribute> GroupAttribute(const Core::Models::RadioButtonGroupModel& group, AttributeType type)
{
    const auto property = group.GetProperty(Core::Models::PropertyType::Group);
    return property ? property->GetAttribute(type) : nullptr;
}

// A missing or read-only attribute is skipped silently, so the remaining ones are still written.
void Publish(const std::shared_ptr<Core::Models::IAttribute>& attribute, const std::string& text)
{
    if (attribute && attribute->IsEditable()) {
        Core::Signals::ExecuteCommandEvent::Invoke({std::make_shared<Core::Commands::SetAttributeValueCommand>(
            attribute, std::make_shared<Core::Models::AttributeValue>(Core::Models::DynamicValue(text)), false)});
    }
}

} // namespace

StoreGroupItemsCommand::StoreGroupItemsCommand(std::shared_ptr<Core::Models::RadioButtonGroupModel> group, std::string captionsJson,
                                               std::string valuesJson, std::optional<std::string> selectedId)
    : group_(std::move(group)), captionsJson_(std::move(captionsJson)), valuesJson_(std::move(valuesJson)), selectedId_(std::move(selectedId))
{
}

std::shared_ptr<Core::Models::ICustomEditableObject> StoreGroupItemsCommand::Context() const
{
    return group_ ? GroupAttribute(*group_, AttributeType::Text) : nullptr;
}

void StoreGroupItemsCommand::Do()
{
    if (!group_) {
        return;
    }
    Publish(GroupAttribute(*group_, AttributeType::Action), valuesJson_);
    Publish(GroupAttribute(*group_, AttributeType::Text), captionsJson_);
    // No id leaves the stored default item alone, whereas an empty string is an id like any other
    // and is written.
    if (selectedId_) {
        Publish(GroupAttribute(*group_, AttributeType::CloneableSelectedId), *selectedId_);
    }
    // Comes last so that the updater works from the new captions, values and default item.
    RadioButtonGroupUpdater::UpdateInternalRadioButtonGroup(*group_);
}

void StoreGroupItemsCommand::Undo()
{
    if (group_) {
        RadioButtonGroupUpdater::UpdateInternalRadioButtonGroup(*group_);
    }
}

} // namespace PVA::GUI
