#pragma once

#include <functional>
#include <string>
#include <vector>

namespace PVA::Clipboard {

// The desktop's clipboard history of image hashes, as the image pickers read it.
class IClipboardImageHashService {
public:
    virtual ~IClipboardImageHashService() = default;
    // Yields the current distinct hashes, newest first, each time it is called.
    virtual std::function<std::vector<std::string>()> GetClipboardImageHashDistinct() const = 0;
};

} // namespace PVA::Clipboard
