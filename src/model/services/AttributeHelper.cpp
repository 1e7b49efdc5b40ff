/*
 * Translates attribute values between the typed form the client works with (colours, sizes,
 * vectors) and the form that travels over the network (hex text, decimal text, 0 or 1, JSON text).
 * In both directions the AttributeType selects the rule, and the alternative currently held by the
 * DynamicValue decides whether there is anything to convert. Outgoing conversion logs a failure
 * and keeps the input value, while incoming conversion lets exceptions out. Comparison and display
 * text are built on the same helpers, so a change to one rule can also change which values count
 * as equal and what the user reads.
 */
#include "model/services/AttributeHelper.h"

#include "engine/storage/JsonReader.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/text/HexConverter.h"
#include "foundation/text/UiTextHelper.h"
#include "foundation/utils/BankersRounding.h"
#include "foundation/utils/Color32.h"
#include "foundation/utils/EnumUtils.h"
#include "foundation/utils/InvariantNumber.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/enums/ControlAnchorOption.h"
#include "model/enums/ControlExtendOption.h"
#include "foundation/utils/EnumText.h"
#include "model/enums/Orientation.h"
#include "model/enums/ShapeType.h"
#include "model/enums/TextWrapOption.h"
#include "model/json/JsonMembers.h"
#include "model/values/ActionAttributeValue.h"
#include "foundation/utils/NumberText.h"
#include "network/converters/JsonSerializationException.h"
#include "network/converters/Vector2Converter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>

namespace PVA::Core::Services {

using Models::AttributeType;
using Models::AttributeValue;
using Models::DynamicValue;
using Models::GSize;
using Models::Range;
using MerrowinLab::Utils::AppLogger;
using MerrowinLab::Utils::InvariantNumber;
using Json = nlohmann::ordered_json;

namespace {

// Names of the platform's enumerations that travel as attribute values.
constexpr std::array<std::string_view, 9> kAlignmentNames{
    "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
// Incoming content types are compared with this list letter for letter, and a name missing here is
// read as no value.
constexpr std::array<std::string_view, 10> kContentTypeNames{
    "Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Name", "EmailAddress", "Password", "Pin", "Custom"};

// Used for range text that is empty, unreadable or has fewer than two numbers.
constexpr Range kDefaultRange{0.0f, 100.0f};

template <std::size_t N>
bool IsOneOf(const std::array<std::string_view, N>& names, std::string_view text)
{
    return std::find(names.begin(), names.end(), text) != names.end();
}

template <class E>
bool IsMemberName(std::string_view text)
{
    return MerrowinLab::EnumUtils::TryParse<E>(text).has_value();
}

void LogNotFound(AttributeType type)
{
    AppLogger::PrintError("Not found type " + Models::EnumText(type));
}

// A float as JSON writes it on the desktop: its shortest decimal text, not its double expansion.
double JsonFloat(float value)
{
    // Widening 0.1f directly would write 0.10000000149011612; going through the text "0.1" gives
    // the double that is written as 0.1.
    return std::strtod(Models::NumberText::Format(value).c_str(), nullptr);
}

std::optional<Json> ReadJson(std::string_view text)
{
    // Failure shows up as a discarded result, not as an exception. Success says nothing about the
    // kind of JSON, so callers still check that they got an array.
    auto json = engine::JsonReader::Parse<Json>(text);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    return json;
}

// All or nothing: [1, 2.5] gives two numbers, while [1, "2"] gives nullopt because one item is not
// a number. An empty array is a success with no numbers, which callers can tell from a failure.
std::optional<std::vector<float>> ReadNumberArray(std::string_view text)
{
    const auto json = ReadJson(text);
    if (!json || !json->is_array()) {
        return std::nullopt;
    }
    std::vector<float> numbers;
    numbers.reserve(json->size());
    for (const auto& item : *json) {
        if (!item.is_number()) {
            return std::nullopt;
        }
        numbers.push_back(item.get<float>());
    }
    return numbers;
}

// One item that is not text discards the whole list. Unlike ReadNumberArray, a failure looks the
// same as an empty array.
std::vector<std::string> ReadTextArray(std::string_view text)
{
    const auto json = ReadJson(text);
    if (!json || !json->is_array()) {
        return {};
    }
    std::vector<std::string> texts;
    texts.reserve(json->size());
    for (const auto& item : *json) {
        if (!item.is_string()) {
            return {};
        }
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

Range ReadRange(std::string_view text)
{
    const auto numbers = ReadNumberArray(text);
    // Items after the second are ignored: [5, 20, 7] gives 5 to 20, while [5] falls back to 0 to
    // 100.
    if (!numbers || numbers->size() < 2) {
        return kDefaultRange;
    }
    return Range((*numbers)[0], (*numbers)[1]);
}

std::vector<float> ReadNumberArrayOrEmpty(const DynamicValue& value)
{
    if (const auto* numbers = std::get_if<std::vector<float>>(&value.Get())) {
        return *numbers;
    }
    if (const auto* text = std::get_if<std::string>(&value.Get())) {
        return ReadNumberArray(*text).value_or(std::vector<float>{});
    }
    return {};
}

// A GSize is JSON as an object with the members width and height (any letter case).
std::string WriteGSize(GSize size)
{
    return Json{{"width", JsonFloat(size.width)}, {"height", JsonFloat(size.height)}}.dump();
}

// A member that is absent keeps GSize's own default, and unknown members are skipped. If two keys
// differ only in letter case, the later one wins. Malformed JSON, a non-object or a width or
// height that is not a number throws, so callers must be ready to catch.
GSize ReadGSize(std::string_view text)
{
    const auto json = Json::parse(text);
    if (!json.is_object()) {
        throw Network::JsonSerializationException("Unexpected token for GSize");
    }
    GSize size;
    for (const auto& [key, member] : json.items()) {
        float* target = Models::JsonMembers::NameIs(key, "width")    ? &size.width
                        : Models::JsonMembers::NameIs(key, "height") ? &size.height
                                                                     : nullptr;
        if (target == nullptr) {
            continue;
        }
        if (!member.is_number()) {
            throw Network::JsonSerializationException("Unexpected token for GSize");
        }
        *target = member.get<float>();
    }
    return size;
}

engine::Vector2 ReadVector(std::string_view text)
{
    return Network::Vector2Converter::Read(Json::parse(text));
}

std::string ColorToNetwork(const engine::Color& color)
{
    const auto channel = [](float value) {
        // Clamping first keeps the result within the byte: 1.2 becomes 1.0 and then 255. A value
        // of 0.5 scales to 127.5, and rounding half to even makes it 128.
        const double scaled = static_cast<double>(std::clamp(value, 0.0f, 1.0f)) * 255.0;
        return static_cast<std::uint8_t>(MerrowinLab::Utils::BankersRounding::Round(scaled));
    };
    return Utils::HexConverter::ColorToHex({channel(color.r), channel(color.g), channel(color.b), channel(color.a)});
}

std::int32_t Int32OrZero(const DynamicValue& value)
{
    if (const auto* number = std::get_if<std::int32_t>(&value.Get())) {
        return *number;
    }
    // Anything but an int32 goes through its text, so "12" gives 12 and text that is not a whole
    // number gives 0.
    return InvariantNumber::ParseInt32(value.ToString()).value_or(0);
}

// Whole numbers travel as integers; fractions keep their value (never 0).
DynamicValue NumericToNetwork(const DynamicValue& value)
{
    if (value.Is<std::int32_t>()) {
        return value;
    }
    std::optional<float> number = value.As<float>();
    if (!number) {
        const auto text = value.ToString();
        // The integer parse comes before the float parse because a float cannot hold every whole
        // number above 16777216: "16777217" would come out as 16777216.
        if (const auto whole = InvariantNumber::ParseInt32(text)) {
            return *whole;
        }
        number = InvariantNumber::ParseFloat(text);
    }
    if (!number) {
        return std::int32_t{0};
    }
    const float f = *number;
    // The upper bound is strict because 2147483648 is one more than an int32 can hold, and
    // converting an out-of-range float is undefined behaviour. So 3.0 becomes the integer 3, while
    // 2.5 and 3000000000.0 stay floats.
    if (std::isfinite(f) && std::trunc(f) == f && f >= -2147483648.0f && f < 2147483648.0f) {
        return static_cast<std::int32_t>(f);
    }
    return f;
}

DynamicValue SizeToNetwork(const DynamicValue& value)
{
    if (const auto* size = std::get_if<GSize>(&value.Get())) {
        // Only the width travels: a size of width 12 and height 20 is sent as the text for 12. The
        // incoming conversion likewise builds its GSize from a single number.
        return Models::NumberText::Format(size->width);
    }
    if (const auto* text = std::get_if<std::string>(&value.Get())) {
        // Covers empty text as well, since the search finds no character in it. Checked before
        // parsing so that a blank size is logged and sent as "0" instead of passing through
        // unchanged.
        if (text->find_first_not_of(" \t\n\v\f\r") == std::string::npos) {
            AppLogger::PrintError("Size value is empty");
            return std::string("0");
        }
        if (const auto whole = InvariantNumber::ParseInt32(*text)) {
            // Writing the parsed number back gives equal sizes the same text, which
            // IsAttributeValuesEqual relies on when it compares the converted values.
            return std::to_string(*whole);
        }
        return value;
    }
    if (const auto* whole = std::get_if<std::int32_t>(&value.Get())) {
        return std::to_string(*whole);
    }
    if (const auto* number = std::get_if<float>(&value.Get())) {
        return Models::NumberText::Format(*number);
    }
    return value;
}

// Converts when the value is in a client form and otherwise mostly hands it back, so a value
// already in network form can be passed in too. It may throw; ConvertClientAttributeValueToNetwork
// catches.
DynamicValue ToNetwork(const DynamicValue& value, AttributeType type)
{
    switch (type) {
    case AttributeType::None:
    case AttributeType::Placeholder:
    case AttributeType::Action:
        return value;
    case AttributeType::Color:
    case AttributeType::ImageColor:
        if (const auto* color = std::get_if<engine::Color>(&value.Get())) {
            return ColorToNetwork(*color);
        }
        if (const auto* text = std::get_if<std::string>(&value.Get())) {
            // Colour text goes through Color and back, so differently written text for the same
            // colour ends up with the same spelling.
            return ColorToNetwork(Utils::HexConverter::HexToColor(*text));
        }
        return value;
    case AttributeType::Size:
        return SizeToNetwork(value);
    case AttributeType::Text:
        return MerrowinLab::Utils::UiTextHelper::ClearSpecialString(value.ToString());
    case AttributeType::NumericValue:
        return NumericToNetwork(value);
    case AttributeType::CharacterLimit:
    case AttributeType::SortingOrder:
    case AttributeType::Sign:
    case AttributeType::Step:
    case AttributeType::Thickness:
    case AttributeType::RepeatTimeSpan:
    case AttributeType::DisableTimeSpan:
    case AttributeType::DisableCycles:
        return Int32OrZero(value);
    case AttributeType::RangeValue:
        if (const auto* text = std::get_if<std::string>(&value.Get())) {
            // Ranges and arrays leave as typed values, not as text. Unreadable range text is
            // therefore sent as 0 to 100, and an unreadable array below as an empty one.
            return ReadRange(*text);
        }
        return value;
    case AttributeType::NumericValueArray:
        if (const auto* text = std::get_if<std::string>(&value.Get())) {
            return ReadNumberArray(*text).value_or(std::vector<float>{});
        }
        return value;
    case AttributeType::TextArray:
        if (const auto* text = std::get_if<std::string>(&value.Get())) {
            return ReadTextArray(*text);
        }
        return value;
    case AttributeType::BooleanValue:
    case AttributeType::Enabled:
    case AttributeType::Focused:
    case AttributeType::Hidden:
    case AttributeType::Cloneable:
    case AttributeType::Selected:
    case AttributeType::Locked:
        return AttributeHelper::GetLegacyBooleanValue(value);
    case AttributeType::Offset:
        if (const auto* vector = std::get_if<engine::Vector2>(&value.Get())) {
            return Network::Vector2Converter::Write(*vector).dump();
        }
        return value;
    case AttributeType::CellSize:
        if (const auto* size = std::get_if<GSize>(&value.Get())) {
            return WriteGSize(*size);
        }
        return value;
    case AttributeType::Alignment:
    case AttributeType::ImageSource:
    case AttributeType::Orientation:
    case AttributeType::ContentType:
    case AttributeType::Shape:
    case AttributeType::Wrapping:
    case AttributeType::Extend:
    case AttributeType::Anchor:
    case AttributeType::CloneableMacrotype:
    case AttributeType::CloneableSelectedId:
        // An unset value stays unset; turning it into text would make it look like a value that
        // was given.
        return value.HasValue() ? DynamicValue(value.ToString()) : value;
    default:
        // Font, BestFit, Tag, Overflow and numbers outside the enumeration.
        LogNotFound(type);
        return value;
    }
}

} // namespace

std::shared_ptr<AttributeValue> AttributeHelper::ConvertClientAttributeValueToNetwork(const std::shared_ptr<AttributeValue>& value,
                                                                                      AttributeType type)
{
    // Callers get a new object even for null, so the result can be dereferenced without a check.
    if (!value) {
        return std::make_shared<AttributeValue>();
    }
    // Action values are rebuilt as their own class because a plain AttributeValue would lose the
    // ActionType. In both branches the result is a fresh object, so the caller's value is not
    // modified.
    const auto* action = dynamic_cast<const Models::ActionAttributeValue*>(value.get());
    std::shared_ptr<AttributeValue> result = action != nullptr
        ? std::make_shared<Models::ActionAttributeValue>(action->ActionType, value->Value)
        : std::make_shared<AttributeValue>(value->Value);
    try {
        result->Value = ToNetwork(value->Value, type);
    } catch (const std::exception& error) {
        // The assignment did not take place, so the result still holds the unconverted value it
        // was constructed with.
        AppLogger::PrintError(std::string(error.what()));
    }
    return result;
}

std::shared_ptr<AttributeValue> AttributeHelper::ConvertClientAttributeValueToNetwork(const DynamicValue& value, AttributeType type)
{
    return ConvertClientAttributeValueToNetwork(std::make_shared<AttributeValue>(value), type);
}

// Unset input gives an unset result before the type is looked at, so it is not logged even for an
// unknown type. Offset and CellSize text is parsed with calls that throw on malformed JSON, and
// nothing here catches that, so callers must.
DynamicValue AttributeHelper::ConvertNetworkAttributeValueToClient(AttributeType type, const DynamicValue& value)
{
    if (!value.HasValue()) {
        return {};
    }
    const auto text = [&value] { return value.ToString(); };
    switch (type) {
    case AttributeType::Color:
    case AttributeType::ImageColor:
        // "0" is transparent black for both.
        return Utils::HexConverter::HexToColor(text());
    case AttributeType::Size: {
        if (value.Is<GSize>()) {
            return value;
        }
        const auto content = text();
        if (const auto whole = InvariantNumber::ParseInt32(content)) {
            return GSize(*whole);
        }
        // A fractional width keeps its value instead of reading as 0.
        return GSize(InvariantNumber::ParseFloat(content).value_or(0.0f));
    }
    case AttributeType::Alignment: {
        auto content = text();
        // A name outside the list gives an unset value, not a default alignment.
        return IsOneOf(kAlignmentNames, content) ? DynamicValue(std::move(content)) : DynamicValue();
    }
    case AttributeType::Text:
    case AttributeType::Action:
    case AttributeType::ImageSource:
    case AttributeType::Tag:
    case AttributeType::Placeholder:
    case AttributeType::CloneableMacrotype:
    case AttributeType::CloneableSelectedId:
        return text();
    case AttributeType::NumericValue: {
        if (const auto* number = std::get_if<float>(&value.Get())) {
            return *number;
        }
        // The client form is a float even when the network sent an integer: a 3.0 that left as the
        // integer 3 is read back through its text as 3.0.
        return InvariantNumber::ParseFloat(text()).value_or(0.0f);
    }
    case AttributeType::RangeValue: {
        if (value.Is<Range>()) {
            return value;
        }
        const auto* content = std::get_if<std::string>(&value.Get());
        if (content == nullptr) {
            return Range(0.0f, 0.0f);
        }
        // Three fallbacks differ: empty text gives 0 to 100 without parsing, unreadable text gives
        // the same through ReadRange, and a value that is neither a Range nor text gives 0 to 0
        // above.
        return content->empty() ? kDefaultRange : ReadRange(*content);
    }
    case AttributeType::Orientation:
    case AttributeType::ContentType:
    case AttributeType::Shape:
    case AttributeType::Wrapping:
    case AttributeType::Extend:
    case AttributeType::Anchor: {
        auto content = text();
        bool member = false;
        switch (type) {
        case AttributeType::Orientation: member = IsMemberName<Models::Orientation>(content); break;
        case AttributeType::ContentType: member = IsOneOf(kContentTypeNames, content); break;
        case AttributeType::Shape: member = IsMemberName<ShapeType>(content); break;
        case AttributeType::Wrapping: member = IsMemberName<Models::TextWrapOption>(content); break;
        case AttributeType::Extend: member = IsMemberName<Models::ControlExtendOption>(content); break;
        // The default stands for Anchor, the one outer label without its own case here. A type
        // added to the outer labels needs a case in this switch too, or its names will be checked
        // as anchor options.
        default: member = IsMemberName<Models::ControlAnchorOption>(content); break;
        }
        return member ? DynamicValue(std::move(content)) : DynamicValue();
    }
    case AttributeType::NumericValueArray:
        // The desktop sends the array as JSON text.
        return ReadNumberArrayOrEmpty(value);
    case AttributeType::TextArray:
        return value;
    case AttributeType::BooleanValue:
    case AttributeType::Enabled:
    case AttributeType::Focused:
    case AttributeType::Hidden:
    case AttributeType::Cloneable:
    case AttributeType::Selected:
    case AttributeType::Locked:
        return GetBooleanValue(value);
    case AttributeType::Offset:
        if (value.Is<engine::Vector2>()) {
            return value;
        }
        return ReadVector(text());
    case AttributeType::CellSize:
        if (value.Is<GSize>()) {
            return value;
        }
        return ReadGSize(text());
    case AttributeType::CharacterLimit:
    case AttributeType::SortingOrder:
    case AttributeType::Sign:
    case AttributeType::Step:
    case AttributeType::Thickness:
    case AttributeType::RepeatTimeSpan:
    case AttributeType::DisableTimeSpan:
    case AttributeType::DisableCycles:
        // The outgoing direction uses the same helper for these types, so both sides agree that
        // unreadable text means 0.
        return Int32OrZero(value);
    default:
        // None, Font, BestFit, Overflow and numbers outside the enumeration.
        LogNotFound(type);
        return {};
    }
}

bool AttributeHelper::IsAttributeValuesEqual(const DynamicValue& value1, const DynamicValue& value2, AttributeType type)
{
    const auto text1 = value1.ToString();
    const auto text2 = value2.ToString();
    if (text1.empty() || text2.empty()) {
        // At least one text is empty here, so the comparison is true only when both are: two empty
        // values are equal, and an empty one differs from "0" whatever the type.
        return text1.empty() == text2.empty();
    }
    switch (type) {
    case AttributeType::Alignment:
    case AttributeType::Text:
    case AttributeType::Action:
    case AttributeType::NumericValue:
    case AttributeType::Orientation:
    case AttributeType::Tag:
    case AttributeType::Placeholder:
    case AttributeType::CharacterLimit:
    case AttributeType::ContentType:
    case AttributeType::Shape:
    case AttributeType::Wrapping:
    case AttributeType::Extend:
    case AttributeType::Anchor:
    case AttributeType::CloneableMacrotype:
    case AttributeType::CloneableSelectedId:
        // Exact text decides, including letter case, so the texts "1" and "1.0" differ even for
        // NumericValue.
        return text1 == text2;
    case AttributeType::CellSize:
    case AttributeType::Offset:
        // Compared by content; values that cannot be read are unequal.
        try {
            // Reading both sides first makes the layout of the JSON irrelevant: for CellSize, the
            // order and letter case of width and height do not matter.
            return ConvertNetworkAttributeValueToClient(type, value1) == ConvertNetworkAttributeValueToClient(type, value2);
        } catch (const std::exception&) {
            return false;
        }
    default:
        // Comparing the network forms makes different spellings equal: for BooleanValue, the text
        // "True" and the integer 1 both become 1. Colours are equal when they round to the same
        // hex text. A type that ToNetwork does not know is logged once for each side.
        return ConvertClientAttributeValueToNetwork(value1, type)->Value == ConvertClientAttributeValueToNetwork(value2, type)->Value;
    }
}

bool AttributeHelper::GetBooleanValue(const DynamicValue& value)
{
    // Any nonzero integer is true, so 2 counts as true. For other values only empty text, "0" and
    // "false" in any letter case are false; the text "no" is therefore true.
    if (const auto* number = std::get_if<std::int32_t>(&value.Get())) {
        return *number != 0;
    }
    auto text = value.ToString();
    if (text.empty()) {
        return false;
    }
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text != "false" && text != "0";
}

std::int32_t AttributeHelper::GetLegacyBooleanValue(const DynamicValue& value)
{
    return GetBooleanValue(value) ? 1 : 0;
}

std::string AttributeHelper::GetUiAttributeValue(const Models::IAttribute& attribute)
{
    if (attribute.GetActionType() != Models::ActionType::None) {
        return "None";
    }
    const auto& holder = attribute.GetValue();
    // The attribute may hold no value object; an unset DynamicValue stands in for it, so flags
    // read as false and the default branch gives "None".
    const DynamicValue value = holder ? holder->Value : DynamicValue();
    const auto property = attribute.GetProperty();
    // The wording depends on the property's direct parent. For a true Hidden, a widget's attribute
    // reads "Hidden" and a control's reads "True"; an attribute without a property gets the
    // True/False wording.
    const bool ofWidget = property && std::dynamic_pointer_cast<Models::IWidget>(property->GetParent()) != nullptr;
    const auto flag = [&](const char* yes, const char* no) { return std::string(GetBooleanValue(value) ? yes : no); };
    switch (attribute.GetAttributeType()) {
    case AttributeType::Color:
    case AttributeType::ImageColor:
        if (const auto* color = std::get_if<engine::Color>(&value.Get())) {
            return "#" + ColorToNetwork(*color);
        }
        // Text is normalised through Color before display, so it has the same hex format as a
        // typed colour.
        return "#" + ColorToNetwork(Utils::HexConverter::HexToColor(value.ToString()));
    case AttributeType::Size:
        return SizeToNetwork(value).ToString();
    case AttributeType::BooleanValue:
    case AttributeType::Cloneable:
    case AttributeType::Selected:
        return flag("True", "False");
    case AttributeType::Enabled:
        return ofWidget ? flag("Enabled", "Disabled") : flag("True", "False");
    case AttributeType::Focused:
        return ofWidget ? flag("Yes", "No") : flag("True", "False");
    case AttributeType::Hidden:
        return ofWidget ? flag("Hidden", "Visible") : flag("True", "False");
    default: {
        // Only non-empty text is shown as it is; a value held in another form reads "None", the
        // same as an unset one.
        const auto* text = std::get_if<std::string>(&value.Get());
        return text == nullptr || text->empty() ? std::string("None") : *text;
    }
    }
}

} // namespace PVA::Core::Services
