/*
 * Turns an attribute's text into an anchor and applies it by property type: a text property aligns
 * its target's text, while a group property passes the value on to the radio group. Text that
 * names no anchor ends the draw before either happens, so the former alignment stays.
 */
#include "presentation/attributes/AlignmentAttributeFacade.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TextAnchor.h"
#include "engine/scene/text/Text.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/kinds/RadioButtonGroupModel.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace PVA::GUI {

namespace {

// In the anchors' own order, so a member's index is its number.
constexpr std::array<std::string_view, 9> AnchorNames{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                                       "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

std::optional<engine::TextAnchor> ReadAnchor(std::string_view text)
{
    for (std::size_t i = 0; i < AnchorNames.size(); ++i) {
        if (AnchorNames[i] == text) {
            return static_cast<engine::TextAnchor>(i);
        }
    }
    // Numbers are accepted as well: "4" gives MiddleCenter, while "9", "-1", "4x" and an empty
    // text give nullopt, because the whole text must be consumed and the number must index the
    // table.
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 0 || number >= static_cast<int>(AnchorNames.size())) {
        return std::nullopt;
    }
    return static_cast<engine::TextAnchor>(number);
}

} // namespace

void AlignmentAttributeFacade::Draw()
{
    const auto anchor = ReadAnchor(ValueText());
    if (!anchor || !Property()) {
        return;
    }
    const auto type = Property()->GetPropertyType();
    if (type == Core::Models::PropertyType::Group) {
        if (const auto group = std::dynamic_pointer_cast<Core::Models::RadioButtonGroupModel>(Property()->GetParent())) {
            // The group gets the attribute's original value; the parsed anchor served here only as
            // a validity check.
            group->SetRadiobuttonPropertyValue(Core::Models::PropertyType::Text, Attribute()->GetAttributeType(), Attribute()->GetValue());
        }
    } else if (type == Core::Models::PropertyType::Text) {
        if (auto* text = Target() ? Target()->GetComponent<engine::Text>() : nullptr) {
            text->SetAlignment(*anchor);
        }
    }
}

} // namespace PVA::GUI
