/*
 * Turns the JSON text of both help files into maps by key. Records holds the shared rules for the
 * array, the keys and rejection, and each public method passes it a function that reads one
 * record's value. Field and Text do the lookups and report a missing or wrongly typed field as
 * absent instead of throwing.
 */
#include "plugins/hints/HintFileParser.h"

#include "foundation/logging/AppLogger.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <optional>

namespace PVA::Core::Services {

namespace {

using Json = nlohmann::json;

// The value of the field of that name in any letter case.
const Json* Field(const Json& record, const std::string& name)
{
    // The returned pointer refers into the record and is valid only as long as the record is.
    if (!record.is_object()) {
        return nullptr;
    }
    for (auto it = record.begin(); it != record.end(); ++it) {
        const auto& key = it.key();
        // Sizes are compared first because std::equal would otherwise read past the end of a
        // shorter name.
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return &it.value();
        }
    }
    return nullptr;
}

std::optional<std::string> Text(const Json& record, const std::string& name)
{
    const auto* value = Field(record, name);
    return value && value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
}

// Every record's key and its value, or nothing when a key is missing or repeated.
template <class TValue, class TRead>
std::map<std::string, TValue> Records(const std::string& json, const char* file, TRead read)
{
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an array
    // and so takes the same error path.
    const Json parsed = Json::parse(json, nullptr, false);
    if (!parsed.is_array()) {
        MerrowinLab::Utils::AppLogger::PrintError(std::string(file) + ": not an array of records");
        return {};
    }
    std::map<std::string, TValue> records;
    for (const auto& record : parsed) {
        const auto key = Text(record, "key");
        auto value = read(record);
        // A record whose value cannot be read rejects the file just like one without a key.
        // emplace reports false for a repeated key, and the records gathered so far are dropped
        // with it.
        if (!key || !value || !records.emplace(*key, std::move(*value)).second) {
            MerrowinLab::Utils::AppLogger::PrintError(std::string(file) + ": a record without a key or with a repeated key; no hints are read");
            return {};
        }
    }
    return records;
}

} // namespace

HintFileParser::Hints HintFileParser::ParseHints(const std::string& json)
{
    return Records<std::string>(json, "hint file", [](const Json& record) { return Text(record, "text"); });
}

HintFileParser::ListableHints HintFileParser::ParseListableHints(const std::string& json)
{
    return Records<std::vector<ListableHintElementInfo>>(json, "listable-hint file", [](const Json& record) {
        std::optional<std::vector<ListableHintElementInfo>> lines;
        const auto* elements = Field(record, "elements");
        // Null here rejects the whole file, whereas an empty array is accepted and gives a key
        // with no lines.
        if (!elements || !elements->is_array()) {
            return lines;
        }
        lines.emplace();
        for (const auto& element : *elements) {
            // Lines are treated more leniently than records: a missing uiElement or text becomes
            // empty, and the line keeps its place in the list.
            lines->push_back({Text(element, "uiElement").value_or(""), Text(element, "text").value_or("")});
        }
        return lines;
    });
}

} // namespace PVA::Core::Services
