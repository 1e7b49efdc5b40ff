#pragma once

#include <string_view>
#include <type_traits>

namespace MerrowinLab {

template <class E>
struct EnumMember {
    E Value;
    std::string_view Name;
};

// C++ cannot list an enumeration's members, so each enumeration that needs its names specialises
// this with a constexpr table in member order:
//   template <> struct EnumTraits<Color> {
//       static constexpr std::array<EnumMember<Color>, 2> Members{{{Color::Red, "Red"}, {Color::Blue, "Blue"}}};
//   };
template <class E>
struct EnumTraits;

template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires { EnumTraits<E>::Members; };

} // namespace MerrowinLab
