#pragma once

#include <array>
#include <string>

namespace PVA::Hotkeys {

// A keystroke sequence of at most twenty texts, stored as the texts one after another.
class KeystrokeCombinationHandler {
public:
    static constexpr std::size_t MAX_COMBINATION_LENGTH = 20;

    void AddNextCombination(const std::string& text);
    void RemoveLastCombination();
    std::string GetRawData() const;
    std::size_t GetCapacity() const { return MAX_COMBINATION_LENGTH; }
    std::size_t GetLength() const { return length_; }

private:
    std::array<std::string, MAX_COMBINATION_LENGTH> combination_;
    std::size_t length_ = 0;
};

} // namespace PVA::Hotkeys
