#pragma once

#include "foundation/utils/Decimal.h"
#include "model/values/DynamicValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace PVA::Core::Services {

class ControlPropertyMacrotypeData;

// The outcome of a check: the text to use, or none when the value is refused; Error is empty
// when nothing went wrong.
struct ValidationResult {
    std::optional<std::string> Value;
    std::string Error;
};

// Checks one attribute value, as text, against the limits a control macrotype declares for the
// parameter. Nothing throws: a refused value is a result without text and an error text.
// Refusals and missing defaults are reported to the desktop with the code "PP".
class ValidatorHelper {
public:
    using Decimal = MerrowinLab::Utils::Decimal;

    // The numeric check; without a record the value comes back with the error "No macrotype".
    static ValidationResult ValidateValue(std::string_view value, const ControlPropertyMacrotypeData* data);
    static ValidationResult ValidateValue(std::string_view value, const PVA::Core::Models::DynamicValue& defaultValue,
                                          const Decimal& lowest, const Decimal& highest, std::int32_t precision,
                                          std::int32_t scale, std::int32_t instruction);
    // The text check, on lengths in UTF-16 code units; without a record as ValidateValue.
    static ValidationResult ValidateTextValue(std::string_view value, const ControlPropertyMacrotypeData* data);
    static ValidationResult ValidateTextValue(std::string_view value, const PVA::Core::Models::DynamicValue& defaultValue,
                                              std::int32_t length, std::int32_t instruction);
};

} // namespace PVA::Core::Services
