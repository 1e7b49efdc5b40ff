#include "engine/log/LogTextCut.h"

namespace engine {

std::string CutLogText(std::string text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) {
        return text;
    }
    std::size_t end = maxBytes;
    // Back to the first byte of a character, so the cut never splits one.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    const std::size_t cut = text.size() - end;
    text.resize(end);
    text += "... (" + std::to_string(cut) + " bytes cut)";
    return text;
}

} // namespace engine
