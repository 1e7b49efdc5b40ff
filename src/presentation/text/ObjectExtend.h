#pragma once

#include "foundation/utils/EnumText.h"

#include <string>
#include <typeinfo>

namespace PVA::GUI {

// Display names of enumeration values and an exact-type test.
class ObjectExtend {
public:
    // The value's name with a space before each capital letter, trimmed: ImageColor → "Image Color".
    template <class E>
    static std::string GetNameCamelCase(E value)
    {
        return SplitCamelCase(Core::Models::EnumText(value));
    }
    static std::string SplitCamelCase(const std::string& name);

    // Not null and of exactly type T (a subtype gives false).
    template <class T, class U>
    static bool IsExactly(const U* obj)
    {
        return obj != nullptr && typeid(*obj) == typeid(T);
    }
};

} // namespace PVA::GUI
