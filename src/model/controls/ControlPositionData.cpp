/*
 * Moves one placement record between a live control, another record and JSON. Copying between
 * records and reading JSON leave the type tag out, so it survives an overwrite but not a round
 * trip through JSON. Zero is the common "nothing stored" value: ToJson omits such members and
 * FromJson starts from an all-zero record, so the two agree on what a missing member means.
 */
#include "model/controls/ControlPositionData.h"

#include "engine/storage/JsonReader.h"
#include "foundation/logging/AppLogger.h"
#include "model/controls/ControlModel.h"
#include "model/json/JsonMembers.h"
#include "model/values/DynamicValue.h"
#include "network/converters/GSizeConverter.h"
#include "network/converters/JsonSerializationException.h"
#include "network/converters/Vector2Converter.h"

namespace PVA::Core::Models {

namespace {

// Positions closer than this (squared) to another count as the same place.
constexpr float kPositionNoise = 1e-10f;

JsonReadResult<ControlPositionData> Fail(std::string error)
{
    // The message is logged first because the next line moves the text away.
    MerrowinLab::Utils::AppLogger::PrintError("ControlPositionData not read: " + error);
    return JsonReadResult<ControlPositionData>::Failure(std::move(error));
}

} // namespace

ControlPositionData::ControlPositionData(const ControlModel& grid)
    : OuterSize(grid.OuterSize().Value()), InnerSize(grid.InnerSize().Value()), position_(grid.Position().Value())
{
}

ControlPositionData ControlPositionData::ValuesOf(const ControlPositionData& prop)
{
    // Starting from a fresh record, not the copy constructor, is what keeps the tag at
    // ControlType::None.
    ControlPositionData data;
    data.SetValuesFromProp(&prop);
    return data;
}

void ControlPositionData::SetValuesFromProp(const ControlPositionData* prop)
{
    if (prop == nullptr) {
        return;
    }
    position_ = prop->position_;
    OuterSize = prop->OuterSize;
    InnerSize = prop->InnerSize;
}

void ControlPositionData::SyncValuesFrom(const ControlModel& controlModel)
{
    const engine::Vector2 position = controlModel.Position().Value();
    // The squared limit 1e-10 is a distance of 0.00001. A shift of 0.000005 (squared 2.5e-11)
    // keeps the stored position; one of 0.0001 (squared 1e-8) replaces it. The comparison is with
    // the stored position, not the last one seen, so slow drift is saved once it adds up to the
    // limit.
    if ((position - position_).SqrMagnitude() >= kPositionNoise) {
        position_ = position;
    }
    if (controlModel.OuterSize().Value() != OuterSize) {
        OuterSize = controlModel.OuterSize().Value();
    }
    if (controlModel.InnerSize().Value() != InnerSize) {
        InnerSize = controlModel.InnerSize().Value();
    }
}

void ControlPositionData::SetToDefault()
{
    position_ = {};
    OuterSize = GSize::Zero;
    InnerSize = GSize::Zero;
}

std::string ControlPositionData::ToString() const
{
    return "Position = " + DynamicValue(position_).ToString() + ", " + "OuterSize = " + OuterSize.ToString() + ", " +
           "InnerSize = " + InnerSize.ToString() + ", ";
}

nlohmann::ordered_json ControlPositionData::ToJson() const
{
    auto json = nlohmann::ordered_json::object();
    // The same limit measures the distance from the origin here, so a position that is only noise
    // around zero is left out and reads back as exactly zero.
    if (position_.SqrMagnitude() >= kPositionNoise) {
        json["Position"] = Network::Vector2Converter::Write(position_);
    }
    if (OuterSize != GSize::Zero) {
        json["OuterSize"] = Network::GSizeConverter::Write(OuterSize);
    }
    if (InnerSize != GSize::Zero) {
        json["InnerSize"] = Network::GSizeConverter::Write(InnerSize);
    }
    return json;
}

JsonReadResult<ControlPositionData> ControlPositionData::FromJson(const nlohmann::ordered_json& json)
{
    if (!json.is_object()) {
        return Fail(std::string("expected an object, got ") + json.type_name());
    }
    // Members absent from the JSON keep these zeros. If a name occurs in two spellings, such as
    // "Position" and "position", the later one wins.
    ControlPositionData data;
    try {
        for (const auto& [key, value] : json.items()) {
            if (JsonMembers::NameIs(key, "Position")) {
                data.position_ = Network::Vector2Converter::Read(value);
            } else if (JsonMembers::NameIs(key, "OuterSize")) {
                data.OuterSize = Network::GSizeConverter::Read(value);
            } else if (JsonMembers::NameIs(key, "InnerSize")) {
                data.InnerSize = Network::GSizeConverter::Read(value);
            }
        }
    } catch (const Network::JsonSerializationException& error) {
        // One unreadable member rejects the whole record, and values already read are dropped with
        // it. Exceptions of other types pass through to the caller.
        return Fail(error.what());
    }
    return JsonReadResult<ControlPositionData>::Success(data);
}

JsonReadResult<ControlPositionData> ControlPositionData::FromJsonText(std::string_view text)
{
    const auto json = engine::JsonReader::Parse<nlohmann::ordered_json>(text);
    // Malformed text arrives as a discarded value. Without this check FromJson would still refuse
    // it, but would report a wrong kind of value instead of bad syntax.
    if (json.is_discarded()) {
        return Fail("malformed JSON");
    }
    return FromJson(json);
}

} // namespace PVA::Core::Models
