#pragma once

#include <optional>
#include <string>

namespace PVA::GUI {

// What an element of a value array may hold: some text, no quotes.
class InputValidator {
public:
    static bool IsValidArrayElement(const std::optional<std::string>& value)
    {
        return value && !value->empty() && value->find('"') == std::string::npos && value->find('\'') == std::string::npos;
    }
};

} // namespace PVA::GUI
