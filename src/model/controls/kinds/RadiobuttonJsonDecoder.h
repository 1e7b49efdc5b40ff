#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PVA::Core::Models {
class IGroupPanelItem;
class RadioButtonGroupModel;
} // namespace PVA::Core::Models

namespace PVA::GUI::Services {

// The item lists of radio groups and toggle bars as stored in attribute values. Lists are
// written as compact JSON arrays of strings; older stores joined them with U+001F or ';'.
class RadiobuttonJsonDecoder {
public:
    static constexpr char separator = '\x1F';
    static constexpr char separator2 = ';';

    struct RadioButtonData {
        std::vector<std::string> ItemValues;
        std::vector<std::string> Captions;
    };

    // Group.Text holds the captions (or, in the oldest form, the dynamic data of the items),
    // Group.Action the values. A missing value list becomes empty values, one per caption.
    static RadioButtonData GetRadioButtonDataParsedFromJsonValues(const Core::Models::RadioButtonGroupModel& model);
    // Empty text: an empty list; JSON null: no list. A JSON array of strings is read as such,
    // so items may contain either separator; other text is split at U+001F, else at ';', and
    // text with neither is one item.
    static std::optional<std::vector<std::string>> JsonToStringArray(std::string_view text);
    static std::string StringArrToJson(const std::vector<std::string>& items);
    static std::string GetCaptionsJson(const std::vector<std::shared_ptr<Core::Models::IGroupPanelItem>>& views);
    static std::string GetItemValuesJson(const std::vector<std::shared_ptr<Core::Models::IGroupPanelItem>>& views);
    // One dynamic-data object per caption: id = 1-based position, value = caption, empty hash.
    static std::string GetJsonForDynamicData(const std::vector<std::string>& captions);

private:
    static bool TryParseOldData(std::string_view captionText, RadioButtonData& data);
    static void TryFillEmptyValueArray(std::optional<std::vector<std::string>>& values, std::size_t captionCount);
    static std::vector<std::string> Split(std::string_view text, char at);
};

} // namespace PVA::GUI::Services
