#pragma once

#include <string>
#include <typeinfo>

namespace engine::detail {

// The readable (demangled) name of a type, for error messages.
std::string Demangle(const char* mangled);

inline std::string TypeName(const std::type_info& type) { return Demangle(type.name()); }

template <class T>
std::string TypeName()
{
    return TypeName(typeid(T));
}

} // namespace engine::detail
