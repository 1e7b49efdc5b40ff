#include "model/events/ControlEvents.h"

#include "model/controls/ControlModel.h"
#include "foundation/utils/EnumText.h"

namespace PVA::Core::Signals {

// FromUser is left out of the text. A null Control gives an empty name instead of being
// dereferenced.
std::string ControlActionEventSignalData::ToString() const
{
    return "Control: " + (Control ? Control->Name : std::string()) +
           ", ActionType: " + PVA::Core::Models::EnumText(ActionType) + ", Value: " + Value.ToString();
}

} // namespace PVA::Core::Signals
