/*
 * Turns the text stored in a radio group's Group property into parallel lists of captions and
 * values, and writes such lists back as JSON. Reading tries the oldest form first, an array of
 * dynamic-data objects that carries both lists; failing that, captions and values are read
 * separately, as JSON arrays or as text joined by a separator. The lists are matched by position,
 * so their order matters.
 */
#include "model/controls/kinds/RadiobuttonJsonDecoder.h"

#include "engine/storage/JsonReader.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IGroupPanelItem.h"
#include "model/contracts/IProperty.h"
#include "model/controls/DynamicControlData.h"
#include "model/controls/kinds/RadioButtonGroupModel.h"

#include <nlohmann/json.hpp>

namespace PVA::GUI::Services {

namespace {

using namespace PVA::Core::Models;

std::string GroupText(const RadioButtonGroupModel& model, AttributeType type)
{
    const auto group = model.GetPropertyEditable(PropertyType::Group);
    const auto attribute = group ? group->GetAttribute(type) : nullptr;
    return attribute ? attribute->GetValue()->Value.ToString() : std::string();
}

} // namespace

RadiobuttonJsonDecoder::RadioButtonData RadiobuttonJsonDecoder::GetRadioButtonDataParsedFromJsonValues(
    const RadioButtonGroupModel& model)
{
    const std::string captionText = GroupText(model, AttributeType::Text);
    RadioButtonData data;
    // This must come first: JsonToStringArray would also accept an array of objects, and would
    // turn each object into its JSON text as a caption.
    if (TryParseOldData(captionText, data)) {
        return data;
    }
    auto captions = JsonToStringArray(captionText);
    auto values = JsonToStringArray(GroupText(model, AttributeType::Action));
    // Only a JSON null in Group.Action is filled in: three captions then give three empty values.
    // Empty text is already an empty list and stays empty, so there can be fewer values than
    // captions. The call also guarantees that the dereference of values below has a list.
    TryFillEmptyValueArray(values, captions ? captions->size() : 1);
    data.Captions = captions ? std::move(*captions) : std::vector<std::string>();
    data.ItemValues = std::move(*values);
    return data;
}

bool RadiobuttonJsonDecoder::TryParseOldData(std::string_view captionText, RadioButtonData& data)
{
    const auto json = engine::JsonReader::Parse<nlohmann::ordered_json>(captionText);
    if (json.is_discarded() || !json.is_array()) {
        return false;
    }
    // Items are collected in a local first, so data is untouched when a later item turns out not
    // to fit. An empty array passes the loop and counts as the old form, giving two empty lists
    // without a look at Group.Action.
    RadioButtonData parsed;
    for (const auto& item : json) {
        // Only arrays of objects are the old form; anything else is for the other readers.
        if (!item.is_object()) {
            return false;
        }
        const auto read = DynamicControlData::FromJson(item);
        if (!read.Ok()) {
            return false;
        }
        parsed.Captions.push_back(read.Value->Value());
        parsed.ItemValues.push_back(read.Value->Hash());
    }
    data = std::move(parsed);
    return true;
}

void RadiobuttonJsonDecoder::TryFillEmptyValueArray(std::optional<std::vector<std::string>>& values,
                                                    std::size_t captionCount)
{
    if (!values) {
        values = std::vector<std::string>(captionCount);
    }
}

std::optional<std::vector<std::string>> RadiobuttonJsonDecoder::JsonToStringArray(std::string_view text)
{
    if (text.empty()) {
        return std::vector<std::string>();
    }
    // JSON first: a list written by StringArrToJson keeps captions that contain a separator.
    const auto json = engine::JsonReader::Parse<nlohmann::ordered_json>(text);
    if (!json.is_discarded()) {
        if (json.is_null()) {
            return std::nullopt;
        }
        // Other valid JSON, such as a bare 5, is neither null nor an array and falls through to
        // the text rules, where it becomes the single item "5".
        if (json.is_array()) {
            std::vector<std::string> items;
            items.reserve(json.size());
            for (const auto& item : json) {
                // Items that are not strings keep their place, so positions still match the other
                // list: null becomes an empty string and the number 5 becomes "5".
                items.push_back(item.is_string() ? item.get<std::string>() : item.is_null() ? std::string() : item.dump());
            }
            return items;
        }
    }
    // U+001F is tried before ';', so text that holds both is split at U+001F only and its
    // semicolons stay inside the items.
    if (text.find(separator) != std::string_view::npos) {
        return Split(text, separator);
    }
    if (text.find(separator2) != std::string_view::npos) {
        return Split(text, separator2);
    }
    return std::vector<std::string>{std::string(text)};
}

std::vector<std::string> RadiobuttonJsonDecoder::Split(std::string_view text, char at)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find(at, start);
        // Empty pieces are kept to preserve positions: "a;;b" gives "a", "" and "b", and "a;"
        // gives "a" and "".
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

std::string RadiobuttonJsonDecoder::StringArrToJson(const std::vector<std::string>& items)
{
    // Invalid UTF-8 is replaced rather than failing the save.
    return nlohmann::json(items).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string RadiobuttonJsonDecoder::GetCaptionsJson(const std::vector<std::shared_ptr<IGroupPanelItem>>& views)
{
    std::vector<std::string> captions;
    for (const auto& view : views) {
        // Views are dereferenced without a check, so the list must hold no null entries; the same
        // goes for GetItemValuesJson. Both keep the order of the views, which ties captions to
        // values.
        captions.push_back(view->Caption());
    }
    return StringArrToJson(captions);
}

std::string RadiobuttonJsonDecoder::GetItemValuesJson(const std::vector<std::shared_ptr<IGroupPanelItem>>& views)
{
    std::vector<std::string> values;
    for (const auto& view : views) {
        values.push_back(view->ItemValue());
    }
    return StringArrToJson(values);
}

std::string RadiobuttonJsonDecoder::GetJsonForDynamicData(const std::vector<std::string>& captions)
{
    auto items = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // Captions "A" and "B" get the ids "1" and "2", by the same rule the group uses for its
        // items.
        items.push_back(
            DynamicControlData(RadioButtonGroupModel::GetRadioButtonItemUid(static_cast<int>(i)), captions[i], "", false)
                .ToJson());
    }
    return items.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace PVA::GUI::Services
