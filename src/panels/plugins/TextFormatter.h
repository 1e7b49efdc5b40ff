#pragma once

#include <optional>
#include <string>
#include <vector>

namespace PVA::GUI {

// The rich text of a value array: each element quoted, blue, the invalid one red.
class TextFormatter {
public:
    static constexpr const char* ValidColor = "#00A2E8";
    static constexpr const char* InvalidColor = "#ED4337";
    static std::string FormatArrayWithColors(const std::optional<std::vector<std::string>>& values, int invalidIndex);
};

} // namespace PVA::GUI
