#include "runtime/hotkeys/HotkeyCombinationHandler.h"

#include "runtime/hotkeys/HotkeyPluginException.h"

#include <algorithm>
#include <stdexcept>

namespace PVA::Hotkeys {

HotkeyCombinationHandler HotkeyCombinationHandler::Parse(const std::string& text)
{
    HotkeyCombinationHandler handler;
    if (text.empty() || text == "+") {
        return handler;
    }
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool separates = text[i] == SEPARATOR && i + 1 < text.size() && text[i + 1] != SEPARATOR;
        if (separates) {
            handler.AddCombination(current);
            current.clear();
        } else {
            current += text[i];
        }
    }
    if (!current.empty()) {
        handler.AddCombination(current);
    }
    return handler;
}

bool HotkeyCombinationHandler::ContainsCombination(const std::string& name) const
{
    return std::find(combination_.begin(), combination_.end(), name) != combination_.end();
}

std::string HotkeyCombinationHandler::CombinationAt(std::size_t index) const
{
    return index < combination_.size() ? combination_[index] : std::string();
}

void HotkeyCombinationHandler::ThrowIfFull() const
{
    if (combination_.size() >= MAX_COMBINATION_LENGTH) {
        throw HotkeyPluginException("Cannot add next combination for already full array!");
    }
}

void HotkeyCombinationHandler::AddCombination(const std::string& name)
{
    ThrowIfFull();
    combination_.push_back(name);
}

void HotkeyCombinationHandler::InsertCombination(const std::string& name, std::size_t index)
{
    ThrowIfFull();
    if (index > combination_.size()) {
        throw std::out_of_range("index: Index was out of range!");
    }
    combination_.insert(combination_.begin() + static_cast<std::ptrdiff_t>(index), name);
}

void HotkeyCombinationHandler::RemoveCombination(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= combination_.size()) {
        throw std::out_of_range("index: Index was out of range!");
    }
    combination_.erase(combination_.begin() + index);
}

bool HotkeyCombinationHandler::RemoveCombination(const std::string& name)
{
    const auto it = std::find(combination_.begin(), combination_.end(), name);
    if (it == combination_.end()) {
        return false;
    }
    combination_.erase(it);
    return true;
}

std::string HotkeyCombinationHandler::GetRawData() const
{
    std::string text;
    for (std::size_t i = 0; i < combination_.size(); ++i) {
        if (i > 0) {
            text += SEPARATOR;
        }
        text += combination_[i];
    }
    return text;
}

} // namespace PVA::Hotkeys
