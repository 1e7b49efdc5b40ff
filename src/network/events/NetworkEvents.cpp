/*
 * Builds the text forms of two event payloads by joining the texts of their members.
 */
#include "network/events/NetworkEvents.h"

#include "model/controls/ControlModel.h"
#include "foundation/utils/EnumText.h"

namespace PVA::Core::Signals {

std::string NetworkEventSignalData::ToString() const
{
    return "Data: " + Data.ToString() + " | Type: " + PVA::Core::Models::EnumText(Type) + " ";
}

std::string ActionCommandEventSignalData::ToString() const
{
    // Target may be null; its text is then empty and the label stays.
    return "CommandObject " + CommandObject.ToString() + ", Target " + (Target ? Target->ToString() : std::string()) +
           ", ControlUid " + ControlUid;
}

} // namespace PVA::Core::Signals
