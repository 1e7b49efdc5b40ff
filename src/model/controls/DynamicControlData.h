#pragma once

#include "model/controls/DynamicControlTargetAttributeData.h"
#include "model/json/JsonReadResult.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace PVA::Core::Models {

// The item of desktop data a dynamic control was filled from, and the attribute values to put
// into it (at most one per property and attribute type). Equal when the ids are equal.
class DynamicControlData {
public:
    using TargetAttribute = PVA::Control::Dynamic::DynamicControlTargetAttributeData;

    DynamicControlData(std::string id, std::string value, std::string hash, bool deleteItem);
    // The four texts of other and copies of its target attributes.
    DynamicControlData(const DynamicControlData& other);
    DynamicControlData& operator=(const DynamicControlData&) = delete;

    const std::string& Id() const { return id_; }
    const std::string& Value() const { return value_; }
    const std::string& Hash() const { return hash_; }
    bool Delete() const { return delete_; }
    const std::vector<TargetAttribute>& TargetAttributes() const { return targetAttributes_; }

    // An entry for the same property and attribute type takes attr's data; otherwise a copy of
    // attr is appended.
    void AddOrUpdateDynamicAttribute(const TargetAttribute& attr);
    // Texts are replaced only by non-empty ones; the delete mark always follows newData.
    void MergeWith(const DynamicControlData& newData);
    void SetHash(std::string dynamicDataValue) { hash_ = std::move(dynamicDataValue); }
    bool Equals(const DynamicControlData* other) const;
    std::string ToString() const;

    // {"id", "value", "hash", "delete"}; the target attributes are not written.
    nlohmann::ordered_json ToJson() const;
    // Member names in any letter case, others skipped; null texts read as empty. Any other form
    // gives an error result and an error log line.
    static JsonReadResult<DynamicControlData> FromJson(const nlohmann::ordered_json& json);
    static JsonReadResult<DynamicControlData> FromJsonText(std::string_view text);

private:
    std::string id_;
    std::string value_;
    std::string hash_;
    bool delete_ = false;
    std::vector<TargetAttribute> targetAttributes_;
};

} // namespace PVA::Core::Models
