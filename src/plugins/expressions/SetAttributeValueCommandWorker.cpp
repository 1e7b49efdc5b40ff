/*
 * Carries a set-attribute command from the event to the attribute it names. OnActionCommand splits
 * the command, finds the target, replaces references with bound values, evaluates the expression
 * and hands the result to the setter; each stage that fails ends the run before anything is
 * written. The event's target control is the starting point both for the attribute to set and for
 * the references inside the expression. Initialize must run before commands are received, and
 * Dispose ends both the subscription and the database.
 */
#include "plugins/expressions/SetAttributeValueCommandWorker.h"

#include "engine/scene/Color.h"
#include "network/events/NetworkEvents.h"
#include "foundation/logging/AppLogger.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "foundation/utils/EnumText.h"
#include "plugins/expressions/SetAttributeTargetCommandParser.h"

namespace PVA::Network {

namespace {

const engine::Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};

} // namespace

SetAttributeValueCommandWorker::SetAttributeValueCommandWorker(const AttributeSearcher& attributeSearcher,
                                                               const SetCommandAttributeValueSetter& setter,
                                                               const AttributeValueInCommandInserter& inserter)
    : attributeSearcher_(attributeSearcher), setCommandAttributeValueSetter_(setter), attributeValueInCommandInserter_(inserter)
{
}

void SetAttributeValueCommandWorker::Initialize()
{
    // The callback captures this, so the subscription must not outlive the worker.
    subscription_ = PVA::Core::Signals::ActionCommandEvent::SubscribeToken(
        [this](const PVA::Core::Signals::ActionCommandEventSignalData& data) { OnActionCommand(data); });
}

void SetAttributeValueCommandWorker::Dispose()
{
    // The subscription goes first so that no command arrives once the database is closed.
    subscription_.Dispose();
    query_.Dispose();
}

void SetAttributeValueCommandWorker::OnActionCommand(const PVA::Core::Signals::ActionCommandEventSignalData& data)
{
    using MerrowinLab::Utils::AppLogger;
    // The event carries commands of other types too; they are ignored here.
    if (data.CommandObject.CommandType != ActionCommandParser::CommandType::SetAttributeValue) {
        return;
    }
    const auto setter = SetAttributeTargetCommandParser::ParseSetterInfo(data.CommandObject.Value);
    const auto attribute = attributeSearcher_.Search({setter.ControlUid, setter.PropertyUid, data.Target});
    // Search has already logged the failure.
    if (!attribute) {
        return;
    }
    // Property and control serve only the log line, so a missing one leaves its part blank and
    // does not stop the command.
    const auto property = attribute->GetProperty();
    const auto control = property ? property->GetParentControl() : nullptr;
    AppLogger::DebugColor((control ? PVA::Core::Models::EnumText(control->GetControlType()) : std::string()) + "." +
                              (property ? PVA::Core::Models::EnumText(property->GetPropertyType()) : std::string()) + "." +
                              PVA::Core::Models::EnumText(attribute->GetAttributeType()),
                          kCyan);
    // References are read before the write, so an expression may use its own target: with a
    // current value of 4, a reference to it followed by " + 1" evaluates "? + 1" to 5.
    const auto parsed = attributeValueInCommandInserter_.ParseValue(setter.Value, data.Target);
    AppLogger::DebugColor("ParseValue " + setter.Value + " to \n" + parsed.Expression, kCyan);
    const auto result = query_.GetResult(parsed.Expression, parsed.Parameters);
    if (!result.Ok) {
        // The outside text failed to evaluate: keep the attribute, never store SQLite's message.
        AppLogger::PrintError("SetAttributeValueCommandWorker: the expression \"" + parsed.Expression + "\" failed: " + result.Error);
        return;
    }
    AppLogger::DebugColor("SQLite result value: " + result.Value.value_or(""), kCyan);
    // A blank expression or a NULL result arrives here as Ok without value, and the setter still
    // writes it.
    setCommandAttributeValueSetter_.Set(attribute, result.Value);
}

} // namespace PVA::Network
