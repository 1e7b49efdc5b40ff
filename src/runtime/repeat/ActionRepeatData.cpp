/*
 * Turns the texts of a control's Repeat property into the limits of one running repeat. RepeatText
 * finds an attribute's text, Int32 accepts it only as a whole number, and Make converts what was
 * accepted. HasRepeatData applies the same interval test as Make, so a control that passes it runs
 * at its own interval and not at the default.
 */
#include "runtime/repeat/ActionRepeatData.h"

#include "foundation/logging/AppLogger.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/values/AttributeValue.h"

#include <charconv>
#include <cstdint>

namespace PVA::Network::Services {

namespace {

using Core::Models::AttributeType;

// The text of the control's Repeat attribute of that type; none when it is missing.
std::optional<std::string> RepeatText(const Core::Models::ControlModel& control, AttributeType type)
{
    for (const auto& property : control.Properties()) {
        if (property->GetPropertyType() != Core::Models::PropertyType::Repeat) {
            continue;
        }
        for (const auto& attribute : property->GetAttributes()) {
            // An attribute without a value does not end the search; the first one of that type
            // with a value wins, even across several Repeat properties.
            if (attribute && attribute->GetAttributeType() == type && attribute->GetValue() && attribute->GetValue()->Value.HasValue()) {
                return attribute->GetValue()->Value.ToString();
            }
        }
    }
    return std::nullopt;
}

std::optional<std::int32_t> Int32(const std::optional<std::string>& text)
{
    std::int32_t value = 0;
    if (!text) {
        return std::nullopt;
    }
    const char* end = text->data() + text->size();
    // from_chars skips no leading spaces, and the ptr check refuses leftovers: "500" gives 500,
    // while "500ms", " 500", an empty text and "3000000000", which overflows, give none.
    const auto [ptr, ec] = std::from_chars(text->data(), end, value);
    return ec == std::errc() && ptr == end ? std::optional(value) : std::nullopt;
}

} // namespace

bool ActionRepeatData::HasRepeatData(const Core::Models::ControlModel& control)
{
    const auto rate = Int32(RepeatText(control, AttributeType::RepeatTimeSpan));
    return rate && *rate > 0;
}

// The control must not be null. The time given as now has to come from the clock that
// ActionRepeater later compares EndTime with.
std::shared_ptr<ActionRepeatData> ActionRepeatData::Make(std::shared_ptr<Core::Models::ControlModel> control, engine::Duration now)
{
    auto data = std::make_shared<ActionRepeatData>();
    data->StartTime = now;
    const auto rateText = RepeatText(*control, AttributeType::RepeatTimeSpan);
    if (const auto rate = Int32(rateText); rate && *rate > 0) {
        data->RepeatRate = std::chrono::milliseconds(*rate);
    } else {
        // A missing attribute and an empty one look alike in this message, with nothing between
        // the > and <.
        MerrowinLab::Utils::AppLogger::PrintError("Control " + control->Uid() + " has invalid repeat time span value. >" + rateText.value_or("")
                                                  + "< ");
    }
    // A missing, unreadable, zero or negative span leaves EndTime empty. With now at 5 s, a span
    // of 2000 ends the repeat at 7 s.
    if (const auto span = Int32(RepeatText(*control, AttributeType::DisableTimeSpan)); span && *span > 0) {
        data->EndTime = now + std::chrono::milliseconds(*span);
    }
    // Zero is stored as it is, but ActionRepeater applies a cycle limit only from 1 upwards, so 0
    // runs without one just as -1 does.
    if (const auto cycles = Int32(RepeatText(*control, AttributeType::DisableCycles)); cycles && *cycles >= 0) {
        data->RepeatMaxCycles = *cycles;
    }
    // Moved only here because the attribute reads above still go through control.
    data->Control = std::move(control);
    return data;
}

} // namespace PVA::Network::Services
