#include "runtime/hotkeys/KeystrokeCombinationHandler.h"

#include "runtime/hotkeys/KeystrokePluginException.h"

namespace PVA::Hotkeys {

void KeystrokeCombinationHandler::AddNextCombination(const std::string& text)
{
    if (length_ >= MAX_COMBINATION_LENGTH) {
        throw KeystrokePluginException("Cannot add next combination for already full array!");
    }
    combination_[length_++] = text;
}

void KeystrokeCombinationHandler::RemoveLastCombination()
{
    if (length_ == 0) {
        throw KeystrokePluginException("Cannot remove last combination from an empty array!");
    }
    combination_[--length_].clear();
}

std::string KeystrokeCombinationHandler::GetRawData() const
{
    std::string text;
    for (std::size_t i = 0; i < length_; ++i) {
        text += combination_[i];
    }
    return text;
}

} // namespace PVA::Hotkeys
