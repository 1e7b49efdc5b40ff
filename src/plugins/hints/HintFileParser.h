#pragma once

#include <map>
#include <string>
#include <vector>

namespace PVA::Core::Services {

// One line of a listable hint: the element it points at (a path of child names joined by '_')
// and its text.
struct ListableHintElementInfo {
    std::string uiElement;
    std::string text;
};

// The two help files: a hint file of {key, text} records and a listable-hint file of
// {key, elements: [{uiElement, text}]} records. Field names match in any letter case; a file with a
// missing or repeated key, or that is not such an array, gives no hints at all.
class HintFileParser {
public:
    using Hints = std::map<std::string, std::string>;
    using ListableHints = std::map<std::string, std::vector<ListableHintElementInfo>>;

    static Hints ParseHints(const std::string& json);
    static ListableHints ParseListableHints(const std::string& json);
};

} // namespace PVA::Core::Services
