#pragma once

#include <functional>
#include <string>
#include <vector>

namespace PVA::Clipboard {

// The desktop's clipboard history of texts, as the pickers and dialogs read it.
class IClipboardTextService {
public:
    virtual ~IClipboardTextService() = default;
    // Yields the current distinct texts, newest first, each time it is called.
    virtual std::function<std::vector<std::string>()> GetClipboardTextsDistinct() const = 0;
};

} // namespace PVA::Clipboard
