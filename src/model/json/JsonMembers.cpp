#include "model/json/JsonMembers.h"

#include <algorithm>
#include <cctype>

namespace PVA::Core::Models {

// The size test comes first because std::equal reads as many characters from name as key has.
bool JsonMembers::NameIs(std::string_view key, std::string_view name)
{
    return key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
               // std::tolower is undefined for negative values, which a plain char can hold.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace PVA::Core::Models
