/*
 * Turns widget and control models into compact JSON text and back. Writing builds an
 * insertion-ordered tree through nested functions for entity, property and attribute. Reading goes
 * through Deserialize: ParseText inflates the text if it is compressed, checks its nesting and
 * parses it, then a Read function walks the tree, matching record keys in any letter case and
 * skipping unknown ones. JSON library errors met while reading become JsonSerializationException,
 * which the Try variants log and return as a failed result.
 */
#include "network/converters/SmallJsonConverter.h"

#include "engine/storage/JsonReader.h"

#include "foundation/logging/AppLogger.h"
#include "network/converters/AttributeValueConverter.h"
#include "network/converters/Compressor.h"
#include "network/converters/ControlTypeConverter.h"
#include "network/converters/GSizeConverter.h"
#include "network/converters/GridPropsListConverter.h"
#include "network/converters/JsonEnumForms.h"
#include "network/converters/JsonKey.h"
#include "network/converters/JsonScalarForms.h"
#include "network/converters/JsonSerializationException.h"
#include "network/converters/JsonTokenKind.h"
#include "network/converters/NetworkEntityModelFilterConverter.h"
#include "network/converters/Vector2Converter.h"

#include <nlohmann/json.hpp>

namespace PVA::Network {

using Json = nlohmann::ordered_json;
using ReadJson = nlohmann::json;
using MerrowinLab::Utils::AppLogger;
using PVA::Core::Models::JsonReadResult;

namespace {

// Reads an array member element by element; null gives an empty list.
template <class T, class ReadOne>
std::vector<T> ReadList(const ReadJson& json, std::string_view key, ReadOne readOne)
{
    std::vector<T> list;
    if (json.is_null()) {
        return list;
    }
    if (!json.is_array()) {
        throw JsonSerializationException("Unexpected token for " + std::string(key) + ": " + std::string(JsonTokenKind::Name(json)));
    }
    list.reserve(json.size());
    for (const auto& element : json) {
        // An exception from one element gives up the whole list; no partial list reaches the
        // caller.
        list.push_back(readOne(element));
    }
    return list;
}

// Keeps null apart from an empty array: null gives no list, [] gives a present list with no
// elements. ReadList alone would return an empty list for both.
template <class T, class ReadOne>
std::optional<std::vector<T>> ReadOptionalList(const ReadJson& json, std::string_view key, ReadOne readOne)
{
    if (json.is_null()) {
        return std::nullopt;
    }
    return ReadList<T>(json, key, readOne);
}

// Members missing from the object keep the values of a fresh attribute. The enum members are read
// from a name or an integer, which covers both forms WriteAttribute produces.
NetworkEntityModelAttribute ReadAttribute(const ReadJson& json)
{
    JsonScalarForms::RequireObject(json, "Attributes");
    NetworkEntityModelAttribute attribute;
    for (const auto& [name, value] : json.items()) {
        const JsonKey key(name);
        if (key.Is("AttributeType")) {
            attribute.AttributeType = JsonEnumForms::Read<PVA::Core::Models::AttributeType>(value);
        } else if (key.Is("ActionType")) {
            attribute.ActionType = JsonEnumForms::Read<PVA::Core::Models::ActionType>(value);
        } else if (key.Is("AttributeValue")) {
            attribute.AttributeValue = AttributeValueConverter::Read(value);
        } else if (key.Is("IsEnabled")) {
            attribute.IsEnabled = JsonScalarForms::ReadBool(value, "IsEnabled");
        } else if (key.Is("IsExternal")) {
            attribute.IsExternal = JsonScalarForms::ReadBool(value, "IsExternal");
        } else if (key.Is("IsEditable")) {
            attribute.IsEditable = JsonScalarForms::ReadBool(value, "IsEditable");
        }
    }
    return attribute;
}

NetworkEntityModelProperty ReadProperty(const ReadJson& json)
{
    JsonScalarForms::RequireObject(json, "Properties");
    NetworkEntityModelProperty property;
    for (const auto& [name, value] : json.items()) {
        const JsonKey key(name);
        if (key.Is("PropertyType")) {
            property.PropertyType = JsonEnumForms::Read<PVA::Core::Models::PropertyType>(value);
        } else if (key.Is("SubProperties")) {
            // Calls back into this function for each nested property, so the recursion is as deep
            // as the text; CheckNesting has limited that depth before parsing.
            property.SubProperties = ReadList<NetworkEntityModelProperty>(value, "SubProperties", ReadProperty);
        } else if (key.Is("Attributes")) {
            property.Attributes = ReadList<NetworkEntityModelAttribute>(value, "Attributes", ReadAttribute);
        }
    }
    return property;
}

// Reads a control and, through "Children", the controls below it. It also reads the root of
// DeserializeEntityModel, so a root that is not an object is reported under the key "Children"
// too.
NetworkEntityModel ReadEntity(const ReadJson& json)
{
    JsonScalarForms::RequireObject(json, "Children");
    NetworkEntityModel model;
    for (const auto& [name, value] : json.items()) {
        const JsonKey key(name);
        if (key.Is("ControlUid")) {
            model.ControlUid = JsonScalarForms::ReadText(value, "ControlUid");
        } else if (key.Is("ControlType")) {
            model.ControlType = ControlTypeConverter::Read(value);
        } else if (key.Is("MacrotypeUid")) {
            model.MacrotypeUid = JsonScalarForms::ReadText(value, "MacrotypeUid");
        } else if (key.Is("Position")) {
            model.Position = Vector2Converter::Read(value);
        } else if (key.Is("OuterSize")) {
            model.OuterSize = GSizeConverter::Read(value);
        } else if (key.Is("InnerSize")) {
            model.InnerSize = GSizeConverter::Read(value);
        } else if (key.Is("Children")) {
            // Null leaves the optional empty, as a missing key does.
            model.Children = ReadOptionalList<NetworkEntityModel>(value, "Children", ReadEntity);
        } else if (key.Is("Properties")) {
            model.Properties = ReadOptionalList<NetworkEntityModelProperty>(value, "Properties", ReadProperty);
        } else if (key.Is("GridProps")) {
            model.GridProps = GridPropsListConverter::Read(value);
        } else if (key.Is("Parameters")) {
            model.Parameters = NetworkEntityModelFilterConverter::Read(value);
        }
    }
    return model;
}

// Only the child controls are taken from the widget object; null or a missing key leaves the list
// empty.
NetworkWidgetModel ReadWidget(const ReadJson& json)
{
    JsonScalarForms::RequireObject(json, "widget");
    NetworkWidgetModel model;
    for (const auto& [name, value] : json.items()) {
        const JsonKey key(name);
        if (key.Is("Children")) {
            model.Children = ReadList<NetworkEntityModel>(value, "Children", ReadEntity);
        }
    }
    return model;
}

Json WriteAttribute(const NetworkEntityModelAttribute& attribute)
{
    Json json = Json::object();
    json["AttributeType"] = JsonEnumForms::WriteName(attribute.AttributeType);
    // Written as a number, unlike the type above, which goes out by name.
    json["ActionType"] = JsonEnumForms::WriteNumber(attribute.ActionType);
    json["AttributeValue"] = AttributeValueConverter::Write(attribute.AttributeValue);
    json["IsEnabled"] = attribute.IsEnabled;
    json["IsExternal"] = attribute.IsExternal;
    json["IsEditable"] = attribute.IsEditable;
    return json;
}

Json WriteProperty(const NetworkEntityModelProperty& property)
{
    Json json = Json::object();
    json["PropertyType"] = JsonEnumForms::WriteName(property.PropertyType);
    // The reference points into the object being built, so this list must be filled before another
    // key is added to it.
    auto& subProperties = json["SubProperties"] = Json::array();
    for (const auto& sub : property.SubProperties) {
        subProperties.push_back(WriteProperty(sub));
    }
    // The ordered object keeps its members in a vector, and adding this key may move them;
    // subProperties must not be used from here on.
    auto& attributes = json["Attributes"] = Json::array();
    for (const auto& attribute : property.Attributes) {
        attributes.push_back(WriteAttribute(attribute));
    }
    return json;
}

// The order of the assignments is the order of the keys in the text. Position, OuterSize and
// InnerSize are accepted by ReadEntity but not written here, so they hold their initial values
// after a write and a read.
Json WriteEntity(const NetworkEntityModel& model)
{
    Json json = Json::object();
    json["ControlType"] = ControlTypeConverter::Write(model.ControlType);
    json["MacrotypeUid"] = model.MacrotypeUid;
    // An empty list is dropped like an absent one, so it comes back as no list.
    if (model.Children && !model.Children->empty()) {
        auto& children = json["Children"] = Json::array();
        for (const auto& child : *model.Children) {
            children.push_back(WriteEntity(child));
        }
    }
    // Here an empty list is written as [], so present but empty properties survive a write and a
    // read.
    if (model.Properties) {
        auto& properties = json["Properties"] = Json::array();
        for (const auto& property : *model.Properties) {
            properties.push_back(WriteProperty(property));
        }
    }
    // Written even when there are no placements: the null pointer then gives [0,0].
    json["GridProps"] = GridPropsListConverter::Write(model.GridProps ? &*model.GridProps : nullptr);
    // Tested here as well as in the converter, which would return null and leave a "Parameters":
    // null member in the text.
    if (model.Parameters && !model.Parameters->IsDefault()) {
        json["Parameters"] = NetworkEntityModelFilterConverter::Write(&*model.Parameters);
    }
    json["ControlUid"] = model.ControlUid;
    return json;
}

// Refuses nesting past the limit before the parser recurses into it.
void CheckNesting(std::string_view text)
{
    if (engine::JsonReader::NestingDepth(text) > SmallJsonConverter::MaxNestingDepth) {
        throw JsonSerializationException("JSON nested deeper than " + std::to_string(SmallJsonConverter::MaxNestingDepth) + " levels");
    }
}

// Takes plain or compressed text. A refused gzip stream throws at once, while text that is not
// recognised as compressed has neither a result nor a refusal and is parsed as it stands.
ReadJson ParseText(std::string_view text)
{
    auto inflated = Compressor::TryDecompressFromBase64(text);
    if (!inflated.Refusal.empty()) {
        throw JsonSerializationException("compressed JSON refused: " + inflated.Refusal);
    }
    // A view into either the inflated text or the caller's text; inflated must stay alive until
    // the parse is done.
    const std::string_view source = inflated.Text ? std::string_view(*inflated.Text) : text;
    // Has to follow the inflating, because the Base64 form shows nothing of the nesting inside it.
    CheckNesting(source);
    try {
        return ReadJson::parse(source);
    } catch (const ReadJson::exception& error) {
        throw JsonSerializationException(error.what());
    }
}

// Parses the text, then hands the tree to the given reader. ParseText translates its own library
// errors; the catch here covers those raised while the reader takes values out of the tree, so
// callers have one exception type to handle for bad JSON.
template <class T, class Read>
T Deserialize(std::string_view text, Read read)
{
    const ReadJson json = ParseText(text);
    try {
        return read(json);
    } catch (const ReadJson::exception& error) {
        throw JsonSerializationException(error.what());
    }
}

// The form for callers that want a result instead of an exception. Only JsonSerializationException
// is turned into a failure; others, such as a failed allocation, pass through. The what text
// starts the log line, as in "Widget JSON not read: ...", and is not part of the returned error.
template <class T, class Read>
JsonReadResult<T> TryDeserialize(std::string_view text, Read read, std::string_view what)
{
    try {
        return JsonReadResult<T>::Success(Deserialize<T>(text, read));
    } catch (const JsonSerializationException& error) {
        AppLogger::PrintError(std::string(what) + " JSON not read: " + error.what());
        return JsonReadResult<T>::Failure(error.what());
    }
}

} // namespace

std::string SmallJsonConverter::ConvertToSmallJson(const NetworkWidgetModel& model)
{
    // Wraps the controls in an object whose only key is "Children", the one key ReadWidget looks
    // for. The array is present even for a widget without controls, giving {"Children":[]}.
    Json json = Json::object();
    auto& children = json["Children"] = Json::array();
    for (const auto& child : model.Children) {
        children.push_back(WriteEntity(child));
    }
    // Without an indent argument dump writes a single line with no spaces between tokens. It
    // throws the library's own type_error if a text is not valid UTF-8, and that is not translated
    // on the writing side.
    return json.dump();
}

std::string SmallJsonConverter::ConvertToSmallJson(const NetworkEntityModel& model)
{
    return WriteEntity(model).dump();
}

// Throws JsonSerializationException for unreadable text and logs nothing about it here;
// TryDeserializeWidgetModel does the same read but logs and returns the error.
NetworkWidgetModel SmallJsonConverter::DeserializeWidgetModel(std::string_view text)
{
    return Deserialize<NetworkWidgetModel>(text, ReadWidget);
}

NetworkEntityModel SmallJsonConverter::DeserializeEntityModel(std::string_view text)
{
    return Deserialize<NetworkEntityModel>(text, ReadEntity);
}

JsonReadResult<NetworkWidgetModel> SmallJsonConverter::TryDeserializeWidgetModel(std::string_view text)
{
    return TryDeserialize<NetworkWidgetModel>(text, ReadWidget, "Widget");
}

// Uses the same reader as for nested children, so a control taken from a widget's text can be read
// alone.
JsonReadResult<NetworkEntityModel> SmallJsonConverter::TryDeserializeEntityModel(std::string_view text)
{
    return TryDeserialize<NetworkEntityModel>(text, ReadEntity, "Control");
}

} // namespace PVA::Network
