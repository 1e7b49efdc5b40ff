#pragma once

#include "foundation/utils/EnumTraits.h"
#include "foundation/utils/TypeIdentity.h"
#include "foundation/utils/TypeManager.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

namespace MerrowinLab {

// Names and values of the enumerations that specialise EnumTraits. Main thread only.
class EnumUtils {
public:
    struct ValuesAndNames {
        std::vector<std::uint64_t> Values;
        std::vector<std::string_view> Names;
    };

    // Built on first use and cached under the enumeration's type key.
    template <ReflectedEnum E>
    static const ValuesAndNames& GetEnumValuesAndNames()
    {
        return Cached(Utils::TypeManager::GetTypeIndex<E>(), Utils::TypeOf<E>(), &Build<E>);
    }

    // The first member whose name equals the text exactly (case-sensitive), or absent.
    template <ReflectedEnum E>
    static std::optional<E> TryParse(std::string_view name)
    {
        for (const auto& member : EnumTraits<E>::Members) {
            if (member.Name == name) {
                return member.Value;
            }
        }
        return std::nullopt;
    }

    // A member name (case-sensitive) or a number in decimal text, as the platform's enumeration
    // parse accepts them; a number need not name a member. Absent otherwise.
    template <ReflectedEnum E>
    static std::optional<E> TryParseNameOrNumber(std::string_view text)
    {
        if (auto member = TryParse<E>(text)) {
            return member;
        }
        std::underlying_type_t<E> number{};
        const auto* begin = text.data();
        const auto* end = text.data() + text.size();
        if (!text.empty() && *begin == '+') {
            ++begin;
        }
        const auto [stop, error] = std::from_chars(begin, end, number);
        if (text.empty() || error != std::errc() || stop != end) {
            return std::nullopt;
        }
        return static_cast<E>(number);
    }

    // The member named by the text, or the value 0 for an empty text or no match.
    template <ReflectedEnum E>
    static E UnsafeParseLong(std::string_view name)
    {
        return TryParse<E>(name).value_or(E{});
    }

    // The name of the first member with this value, or absent when the value is no member.
    template <ReflectedEnum E>
    static std::optional<std::string_view> GetName(E value)
    {
        // A table whose members are 0, 1, 2, ... in order is indexed by the value itself.
        if constexpr (IsDense<E>()) {
            const auto index = static_cast<std::underlying_type_t<E>>(value);
            if (std::cmp_greater_equal(index, 0) && std::cmp_less(index, EnumTraits<E>::Members.size())) {
                return EnumTraits<E>::Members[static_cast<std::size_t>(index)].Name;
            }
            return std::nullopt;
        }
        for (const auto& member : EnumTraits<E>::Members) {
            if (member.Value == value) {
                return member.Name;
            }
        }
        return std::nullopt;
    }

private:
    template <ReflectedEnum E>
    static constexpr bool IsDense()
    {
        for (std::size_t i = 0; i < EnumTraits<E>::Members.size(); ++i) {
            if (!std::cmp_equal(static_cast<std::underlying_type_t<E>>(EnumTraits<E>::Members[i].Value), i)) {
                return false;
            }
        }
        return true;
    }

    template <ReflectedEnum E>
    static ValuesAndNames Build()
    {
        ValuesAndNames result;
        for (const auto& member : EnumTraits<E>::Members) {
            // Widened as the signed value's two's complement, so -1 reads 0xFFFFFFFFFFFFFFFF.
            const auto widened = static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(member.Value));
            result.Values.push_back(static_cast<std::uint64_t>(widened));
            result.Names.push_back(member.Name);
        }
        return result;
    }

    static const ValuesAndNames& Cached(std::int32_t key, const Utils::TypeIdentity& type, ValuesAndNames (*build)());
};

} // namespace MerrowinLab
