#pragma once

#include <string_view>

namespace MerrowinLab::Utils {

// The compile-time stand-in for a runtime type object: one per C++ type, compared by address,
// carrying the type's namespace-qualified name.
struct TypeIdentity {
    std::string_view Name;
};

namespace detail {

template <class T>
constexpr std::string_view RawTypeName()
{
    return __PRETTY_FUNCTION__;
}

// Cuts the type out of the compiler's function signature text: GCC writes
// "... [with T = ns::Name; std::string_view = ...]", Clang "... [T = ns::Name]".
template <class T>
constexpr std::string_view TypeName()
{
    constexpr std::string_view raw = RawTypeName<T>();
    constexpr std::string_view marker = "T = ";
    constexpr std::string_view gccTail = "; std::string_view = std::basic_string_view<char>]";
    constexpr std::size_t start = raw.find(marker) + marker.size();
    constexpr std::size_t end = raw.ends_with(gccTail) ? raw.size() - gccTail.size() : raw.size() - 1;
    static_assert(raw.find(marker) != std::string_view::npos, "unsupported compiler type-name format");
    return raw.substr(start, end - start);
}

template <class T>
inline constexpr TypeIdentity TypeIdentityOf{TypeName<T>()};

} // namespace detail

// The identity of T; the same object in every translation unit.
template <class T>
constexpr const TypeIdentity& TypeOf()
{
    return detail::TypeIdentityOf<T>;
}

} // namespace MerrowinLab::Utils
