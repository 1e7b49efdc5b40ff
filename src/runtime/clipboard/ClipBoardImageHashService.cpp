/*
 * Supplies the image side of the clipboard history: accepts lists whose network data is marked
 * ImageSource and, once the base class has stored one, announces an Image cache update.
 */
#include "runtime/clipboard/ClipBoardImageHashService.h"

#include "network/models/LegacyNetworkControlPropertyModel.h"

namespace PVA::Clipboard {

bool ClipBoardImageHashService::IsDataInvalid(const Core::Signals::ReceiveClipboardEventSignalData& data) const
{
    return !data.NetworkData || data.NetworkData->AttributeType != Core::Models::AttributeType::ImageSource;
}

void ClipBoardImageHashService::AfterUpdate() { Core::Signals::UpdateClipboardCacheEvent::Invoke(Core::Signals::ClipboardValueType::Image); }

} // namespace PVA::Clipboard
