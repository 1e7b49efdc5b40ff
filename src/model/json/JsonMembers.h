#pragma once

#include <string_view>

namespace PVA::Core::Models {

// Member lookup as the desktop's JSON reader does it: names match in any letter case.
class JsonMembers {
public:
    static bool NameIs(std::string_view key, std::string_view name);
};

} // namespace PVA::Core::Models
