#pragma once

#include "foundation/utils/TypeIdentity.h"
#include "foundation/utils/NumberText.h"

#include <any>
#include <concepts>
#include <string>
#include <type_traits>

namespace PVA::Core::Signals {

// "Any object" in an event payload: holds a value of any type and still gives the payload's text
// form something to print.
class AnyObject {
public:
    AnyObject() = default;
    template <class T>
        requires(!std::same_as<std::decay_t<T>, AnyObject>)
    AnyObject(T value) // NOLINT(google-explicit-constructor): payload fields take any value
        : value_(std::move(value)), text_(&TextOf<std::decay_t<T>>)
    {
    }

    bool HasValue() const { return value_.has_value(); }
    // The held value when it is a T, else null.
    template <class T>
    const T* Get() const
    {
        return std::any_cast<T>(&value_);
    }
    // The held object's text; the empty text when there is none.
    std::string ToString() const { return text_ ? text_(value_) : std::string(); }

private:
    template <class T>
    static std::string TextOf(const std::any& value)
    {
        const T& held = *std::any_cast<T>(&value);
        if constexpr (requires { held.ToString(); }) {
            return held.ToString();
        } else if constexpr (requires { held->ToString(); }) {
            return held ? held->ToString() : std::string();
        } else if constexpr (std::is_convertible_v<const T&, std::string>) {
            return held;
        } else if constexpr (std::is_same_v<T, bool>) {
            return held ? "True" : "False";
        } else if constexpr (std::is_floating_point_v<T>) {
            return PVA::Core::Models::NumberText::Format(static_cast<float>(held));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return std::to_string(held);
        } else {
            return std::string(MerrowinLab::Utils::TypeOf<T>().Name);
        }
    }

    std::any value_;
    std::string (*text_)(const std::any&) = nullptr;
};

} // namespace PVA::Core::Signals
