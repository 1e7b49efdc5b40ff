#pragma once

#include "foundation/utils/TypeIdentity.h"
#include "foundation/utils/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace PVA::Core::Models {

// An enumeration member held as a dynamically typed value: the enumeration it belongs to, its
// number and the way to its name.
class EnumValue {
public:
    template <MerrowinLab::ReflectedEnum E>
    static EnumValue Of(E value)
    {
        return EnumValue(&MerrowinLab::Utils::TypeOf<E>(), static_cast<std::int32_t>(value), &TextOf<E>);
    }

    template <class E>
    bool Is() const
    {
        return type_ == &MerrowinLab::Utils::TypeOf<E>();
    }
    template <class E>
    E As() const
    {
        return static_cast<E>(value_);
    }

    std::int32_t Number() const { return value_; }
    std::string ToString() const { return text_(value_); }
    // The enumeration's own name without its namespace.
    std::string_view TypeName() const
    {
        const auto pos = type_->Name.rfind("::");
        return pos == std::string_view::npos ? type_->Name : type_->Name.substr(pos + 2);
    }

    friend bool operator==(const EnumValue& a, const EnumValue& b) { return a.type_ == b.type_ && a.value_ == b.value_; }

private:
    template <class E>
    static std::string TextOf(std::int32_t value)
    {
        return EnumText(static_cast<E>(value));
    }

    EnumValue(const MerrowinLab::Utils::TypeIdentity* type, std::int32_t value, std::string (*text)(std::int32_t))
        : type_(type), value_(value), text_(text)
    {
    }

    const MerrowinLab::Utils::TypeIdentity* type_;
    std::int32_t value_;
    std::string (*text_)(std::int32_t);
};

} // namespace PVA::Core::Models
