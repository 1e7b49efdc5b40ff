#pragma once

#include "runtime/hotkeys/ICombinationHandler.h"

#include <string>
#include <vector>

namespace PVA::Hotkeys {

// A hotkey: up to four key names, stored as text joined by "+" ("Ctrl+Shift+A", "Ctrl+Numpad+").
class HotkeyCombinationHandler final : public ICombinationHandler<std::string, std::string> {
public:
    static constexpr std::size_t MAX_COMBINATION_LENGTH = 4;
    static constexpr char SEPARATOR = '+';
    static constexpr const char* ALT = "Alt";
    static constexpr const char* CTRL = "Ctrl";
    static constexpr const char* SHIFT = "Shift";

    HotkeyCombinationHandler() { combination_.reserve(MAX_COMBINATION_LENGTH); }

    // A "+" followed by a character other than "+" separates names; any other "+" belongs to a
    // name, so the stored text of catalogue names always parses back to the same names.
    static HotkeyCombinationHandler Parse(const std::string& text);

    std::size_t GetCapacity() const override { return MAX_COMBINATION_LENGTH; }
    std::size_t GetLength() const override { return combination_.size(); }
    bool ContainsCombination(const std::string& name) const override;
    std::string CombinationAt(std::size_t index) const override;
    void AddCombination(const std::string& name) override;
    void RemoveCombination(int index) override;
    bool RemoveCombination(const std::string& name) override;
    void InsertCombination(const std::string& name, std::size_t index) override;
    void RemoveAll() override { combination_.clear(); }
    std::string GetRawData() const override;

private:
    void ThrowIfFull() const;

    std::vector<std::string> combination_;
};

} // namespace PVA::Hotkeys
