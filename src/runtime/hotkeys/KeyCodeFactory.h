#pragma once

#include <string>
#include <vector>

namespace PVA::Hotkeys {

// The key names a hotkey accepts, exactly as written (no name stands for another).
class KeyCodeFactory {
public:
    static bool Contains(const std::string& name);
    // A letter (either case), "1" or "2": the names the hotkey panel upper-cases.
    static bool IsBasicCharacter(const std::string& name);
    // Catalogue order, or sorted by first character (names sharing it keep catalogue order).
    static const std::vector<std::string>& GetAllKeys(bool sorted);
};

} // namespace PVA::Hotkeys
