#pragma once

#include <optional>
#include <string>
#include <utility>

namespace PVA::Core::Models {

// The outcome of reading a record from JSON: the record, or the reason it could not be read.
template <class T>
struct JsonReadResult {
    std::optional<T> Value;
    std::string Error;

    bool Ok() const { return Value.has_value(); }

    static JsonReadResult Success(T value) { return {std::move(value), {}}; }
    static JsonReadResult Failure(std::string error) { return {std::nullopt, std::move(error)}; }
};

} // namespace PVA::Core::Models
