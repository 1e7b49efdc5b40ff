#pragma once

#include "runtime/clipboard/ClipboardServiceBase.h"
#include "runtime/clipboard/IClipboardTextService.h"

#include <functional>

namespace PVA::Clipboard {

// The desktop's clipboard history of texts, offered by the editor's pickers.
class ClipBoardTextService final : public ClipboardServiceBase, public IClipboardTextService {
public:
    std::function<std::vector<std::string>()> GetClipboardTextsDistinct() const override { return [this] { return Distinct(); }; }

protected:
    bool IsDataInvalid(const Core::Signals::ReceiveClipboardEventSignalData& data) const override;
    void AfterUpdate() override;
};

} // namespace PVA::Clipboard
