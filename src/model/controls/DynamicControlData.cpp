/*
 * Holds one data item under its id, reads it from JSON, merges later versions into it and keeps
 * the attribute values that go with it. JSON input passes from FromJsonText to FromJson, where
 * ReadText and ReadFlag convert each known member or refuse it. Target attributes never come from
 * JSON; they enter through AddOrUpdateDynamicAttribute, which copying and merging use too, so the
 * list keeps one entry per target.
 */
#include "model/controls/DynamicControlData.h"

#include "engine/storage/JsonReader.h"
#include "foundation/logging/AppLogger.h"
#include "model/json/JsonMembers.h"

#include <optional>

namespace PVA::Core::Models {

namespace {

JsonReadResult<DynamicControlData> Fail(std::string error)
{
    // Logging has to precede the return, which moves the text out of error.
    MerrowinLab::Utils::AppLogger::PrintError("DynamicControlData not read: " + error);
    return JsonReadResult<DynamicControlData>::Failure(std::move(error));
}

// A text member: a string, null (empty), or a number or flag in its text form.
std::optional<std::string> ReadText(const nlohmann::ordered_json& json)
{
    if (json.is_string()) {
        return json.get<std::string>();
    }
    if (json.is_null()) {
        // Null and "" become the same empty text, which MergeWith later takes as "keep the old
        // value".
        return std::string();
    }
    if (json.is_boolean()) {
        return std::string(json.get<bool>() ? "True" : "False");
    }
    if (json.is_number()) {
        // The number is written in its JSON form, so 12 becomes "12" and 1.50 becomes "1.5".
        return json.dump();
    }
    // Objects and arrays end here; the empty result makes FromJson reject the record.
    return std::nullopt;
}

// The optional separates "unreadable" from a real false. Words match in any letter case, so "TRUE"
// is accepted, but numbers are not: 1 gives no value.
std::optional<bool> ReadFlag(const nlohmann::ordered_json& json)
{
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    if (json.is_null()) {
        return false;
    }
    if (json.is_string()) {
        const auto text = json.get<std::string>();
        if (JsonMembers::NameIs(text, "true")) {
            return true;
        }
        if (JsonMembers::NameIs(text, "false")) {
            return false;
        }
    }
    return std::nullopt;
}

} // namespace

DynamicControlData::DynamicControlData(std::string id, std::string value, std::string hash, bool deleteItem)
    : id_(std::move(id)), value_(std::move(value)), hash_(std::move(hash)), delete_(deleteItem)
{
}

DynamicControlData::DynamicControlData(const DynamicControlData& other)
    : id_(other.id_), value_(other.value_), hash_(other.hash_), delete_(other.delete_)
{
    for (const auto& attr : other.targetAttributes_) {
        AddOrUpdateDynamicAttribute(attr);
    }
}

void DynamicControlData::AddOrUpdateDynamicAttribute(const TargetAttribute& attr)
{
    for (auto& existing : targetAttributes_) {
        // The match goes by TargetAttribute::Equals, and the entry is updated in place, so it
        // keeps its position in the list. The search stops at the first match, which is enough
        // while this method is the only one adding entries.
        if (existing.Equals(&attr)) {
            existing.CopyDataFrom(attr);
            return;
        }
    }
    targetAttributes_.push_back(attr);
}

// Merging value "7" and an empty hash into value "5", hash "x" gives "7" and "x". An empty text
// therefore cannot clear an old one.
void DynamicControlData::MergeWith(const DynamicControlData& newData)
{
    if (!newData.id_.empty()) {
        id_ = newData.id_;
    }
    if (!newData.value_.empty()) {
        value_ = newData.value_;
    }
    if (!newData.hash_.empty()) {
        hash_ = newData.hash_;
    }
    // Copied without a condition, so newData with false takes back an earlier delete mark.
    delete_ = newData.delete_;
    for (const auto& attr : newData.targetAttributes_) {
        AddOrUpdateDynamicAttribute(attr);
    }
}

bool DynamicControlData::Equals(const DynamicControlData* other) const
{
    if (other == nullptr) {
        return false;
    }
    // Only ids count: records with different values or hashes are equal, and so are two with empty
    // ids.
    return other == this || id_ == other->id_;
}

std::string DynamicControlData::ToString() const
{
    std::string text = "Id: " + id_ + "\nValue: " + value_ + "\nHash: " + hash_ + "\nDelete " +
                       (delete_ ? "True" : "False") + "\nTargetAttributes: " + std::to_string(targetAttributes_.size()) +
                       "\n";
    for (const auto& attr : targetAttributes_) {
        text += "\n " + attr.ToString();
    }
    return text;
}

nlohmann::ordered_json DynamicControlData::ToJson() const
{
    // The attributes stay behind, so a record read back from this object has an empty list.
    return nlohmann::ordered_json{{"id", id_}, {"value", value_}, {"hash", hash_}, {"delete", delete_}};
}

JsonReadResult<DynamicControlData> DynamicControlData::FromJson(const nlohmann::ordered_json& json)
{
    if (!json.is_object()) {
        return Fail(std::string("expected an object, got ") + json.type_name());
    }
    // Members missing from the JSON keep these values: empty texts and no delete mark.
    DynamicControlData data("", "", "", false);
    for (const auto& [key, value] : json.items()) {
        // Picks the field that the member name stands for; null means it is not one of the three
        // texts, and "delete" is tried next. For example {"id": 7, "value": null, "delete":
        // "TRUE", "x": [1]} gives id "7", an empty value and delete set, with "x" skipped unread.
        std::string* text = JsonMembers::NameIs(key, "id")      ? &data.id_
                            : JsonMembers::NameIs(key, "value") ? &data.value_
                            : JsonMembers::NameIs(key, "hash")  ? &data.hash_
                                                                : nullptr;
        if (text != nullptr) {
            const auto read = ReadText(value);
            if (!read) {
                // A known member of the wrong kind fails the whole record, so callers never get a
                // half-filled one.
                return Fail("member \"" + key + "\" is not a text");
            }
            *text = *read;
        } else if (JsonMembers::NameIs(key, "delete")) {
            const auto flag = ReadFlag(value);
            if (!flag) {
                return Fail("member \"" + key + "\" is not a flag");
            }
            data.delete_ = *flag;
        }
    }
    return JsonReadResult<DynamicControlData>::Success(data);
}

JsonReadResult<DynamicControlData> DynamicControlData::FromJsonText(std::string_view text)
{
    const auto json = engine::JsonReader::Parse<nlohmann::ordered_json>(text);
    // Checked here so that broken syntax gets its own message and not FromJson's "expected an
    // object".
    if (json.is_discarded()) {
        return Fail("malformed JSON");
    }
    return FromJson(json);
}

} // namespace PVA::Core::Models
