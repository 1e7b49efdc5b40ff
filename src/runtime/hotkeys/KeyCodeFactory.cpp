#include "runtime/hotkeys/KeyCodeFactory.h"

#include <algorithm>
#include <cctype>

namespace PVA::Hotkeys {

namespace {

constexpr std::size_t BasicCharacters = 28;  // "A" to "Z", "1", "2"

std::vector<std::string> Catalogue()
{
    std::vector<std::string> names;
    for (char c = 'A'; c <= 'Z'; ++c) {
        names.emplace_back(1, c);
    }
    for (const char* digit : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}) {
        names.emplace_back(digit);
    }
    for (const char* name : {"Enter", "Return", "Esc", "Back", "Backspace", "Tab", "Space", "-", "=", "[", "]", "\\", ";", "'", "`", ",", ".",
                             "/", "CapsLock"}) {
        names.emplace_back(name);
    }
    for (int f = 1; f <= 12; ++f) {
        names.push_back("F" + std::to_string(f));
    }
    for (const char* name : {"PrintScreen", "PrnScr", "ScrollLock", "ScrLock", "Pause", "Ins", "Insert", "Home", "PgUp", "PageUp", "Del",
                             "Delete", "End", "PgDown", "PageDown", "Right", "Left", "Down", "Up", "NumLock", "Numpad/", "Numpad*", "Numpad-",
                             "Numpad+"}) {
        names.emplace_back(name);
    }
    for (int n = 0; n <= 9; ++n) {
        names.push_back("Numpad" + std::to_string(n));
    }
    for (const char* name : {"Numpad.", "Numpad_Enter", "LWin", "RWin", "App", "Alt", "Ctrl", "Shift"}) {
        names.emplace_back(name);
    }
    return names;
}

const std::vector<std::string>& Names()
{
    static const std::vector<std::string> names = Catalogue();
    return names;
}

const std::vector<std::string>& SortedNames()
{
    static const std::vector<std::string> sorted = [] {
        auto names = Names();
        std::stable_sort(names.begin(), names.end(),
                         [](const std::string& a, const std::string& b) { return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]); });
        return names;
    }();
    return sorted;
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

bool KeyCodeFactory::Contains(const std::string& name)
{
    const auto& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool KeyCodeFactory::IsBasicCharacter(const std::string& name)
{
    const std::string upper = Upper(name);
    const auto& names = Names();
    return std::find(names.begin(), names.begin() + BasicCharacters, upper) != names.begin() + BasicCharacters;
}

const std::vector<std::string>& KeyCodeFactory::GetAllKeys(bool sorted) { return sorted ? SortedNames() : Names(); }

} // namespace PVA::Hotkeys
