#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Vector2.h"
#include "model/values/EnumValue.h"
#include "model/values/GSize.h"
#include "model/values/Range.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace PVA::Core::Models {

// The dynamically typed value an attribute holds: nothing, or one of the model's value kinds.
class DynamicValue {
public:
    using Storage = std::variant<std::monostate, bool, std::int32_t, float, std::string, engine::Color, GSize, Range, engine::Vector2,
                                 std::vector<float>, std::vector<std::string>, EnumValue>;

    DynamicValue() = default;
    DynamicValue(bool value) : storage_(value) {}
    DynamicValue(std::int32_t value) : storage_(value) {}
    DynamicValue(float value) : storage_(value) {}
    // Literals such as 1.5 are doubles; the model keeps single precision.
    DynamicValue(double value) : storage_(static_cast<float>(value)) {}
    DynamicValue(const char* value) : storage_(std::string(value)) {}
    DynamicValue(std::string value) : storage_(std::move(value)) {}
    DynamicValue(engine::Color value) : storage_(value) {}
    DynamicValue(GSize value) : storage_(value) {}
    DynamicValue(Range value) : storage_(value) {}
    DynamicValue(engine::Vector2 value) : storage_(value) {}
    DynamicValue(std::vector<float> value) : storage_(std::move(value)) {}
    DynamicValue(std::vector<std::string> value) : storage_(std::move(value)) {}
    DynamicValue(EnumValue value) : storage_(value) {}
    template <MerrowinLab::ReflectedEnum E>
    DynamicValue(E value) : storage_(EnumValue::Of(value))
    {
    }

    bool HasValue() const { return !std::holds_alternative<std::monostate>(storage_); }
    const Storage& Get() const { return storage_; }

    template <class T>
    bool Is() const
    {
        if constexpr (std::is_enum_v<T>) {
            const auto* member = std::get_if<EnumValue>(&storage_);
            return member != nullptr && member->Is<T>();
        } else {
            return std::holds_alternative<T>(storage_);
        }
    }

    // The held value when it is a T, else absent.
    template <class T>
    std::optional<T> As() const
    {
        if (!Is<T>()) {
            return std::nullopt;
        }
        return Unchecked<T>();
    }

    // The held value taken as a T; another kind (or no value) throws std::bad_variant_access.
    template <class T>
    T GetUnsafe() const
    {
        if (!Is<T>()) {
            throw std::bad_variant_access();
        }
        return Unchecked<T>();
    }

    // The value's own text as the desktop's app wrote it ("True", "12.5", member names); the
    // empty text when there is no value.
    std::string ToString() const;
    // The name of the held kind ("Boolean", "Int32", "Single", "String", ...).
    std::string_view TypeName() const;

    template <class T>
    static std::string_view TypeNameOf()
    {
        if constexpr (std::is_enum_v<T>) {
            const auto name = MerrowinLab::Utils::TypeOf<T>().Name;
            const auto pos = name.rfind("::");
            return pos == std::string_view::npos ? name : name.substr(pos + 2);
        } else {
            return KindName(Storage(std::in_place_type<T>).index());
        }
    }

    friend bool operator==(const DynamicValue& a, const DynamicValue& b) { return a.storage_ == b.storage_; }

private:
    template <class T>
    T Unchecked() const
    {
        if constexpr (std::is_enum_v<T>) {
            return std::get<EnumValue>(storage_).As<T>();
        } else {
            return std::get<T>(storage_);
        }
    }

    static std::string_view KindName(std::size_t index);

    Storage storage_;
};

} // namespace PVA::Core::Models
