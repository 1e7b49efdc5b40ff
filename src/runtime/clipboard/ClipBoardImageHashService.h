#pragma once

#include "runtime/clipboard/ClipboardServiceBase.h"
#include "runtime/clipboard/IClipboardImageHashService.h"

#include <functional>

namespace PVA::Clipboard {

// The desktop's clipboard history of images, by their hashes, offered by the editor's pickers.
class ClipBoardImageHashService final : public ClipboardServiceBase, public IClipboardImageHashService {
public:
    std::function<std::vector<std::string>()> GetClipboardImageHashDistinct() const override { return [this] { return Distinct(); }; }

protected:
    bool IsDataInvalid(const Core::Signals::ReceiveClipboardEventSignalData& data) const override;
    void AfterUpdate() override;
};

} // namespace PVA::Clipboard
