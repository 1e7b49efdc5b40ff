/*
 * Supplies the text side of the clipboard history: accepts lists whose network data is marked Text
 * and, once the base class has stored one, announces a Text cache update.
 */
#include "runtime/clipboard/ClipBoardTextService.h"

#include "network/models/LegacyNetworkControlPropertyModel.h"

namespace PVA::Clipboard {

bool ClipBoardTextService::IsDataInvalid(const Core::Signals::ReceiveClipboardEventSignalData& data) const
{
    return !data.NetworkData || data.NetworkData->AttributeType != Core::Models::AttributeType::Text;
}

void ClipBoardTextService::AfterUpdate() { Core::Signals::UpdateClipboardCacheEvent::Invoke(Core::Signals::ClipboardValueType::Text); }

} // namespace PVA::Clipboard
