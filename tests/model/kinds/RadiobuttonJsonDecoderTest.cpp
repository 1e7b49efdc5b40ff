/*
 * Checks how the radio button decoder turns stored text into captions and item values, and back
 * into JSON. Read stores both texts as attributes of a group model and decodes that model, so the
 * table covers the attribute lookup as well as the parsing. The remaining tests call the string
 * helpers directly and need no model.
 */
#include "model/controls/kinds/RadiobuttonJsonDecoder.h"
#include "model/kinds/KindsTestKit.h"

#include <gtest/gtest.h>

namespace {

using namespace KindsTest;
using Decoder = PVA::GUI::Services::RadiobuttonJsonDecoder;
using Texts = std::vector<std::string>;

Decoder::RadioButtonData Read(const std::string& captions, const std::string& values)
{
    auto group = Make<RadioButtonGroupModel>("group");
    AddAttribute<TextAttribute>(group, PropertyType::Group, captions);
    AddAttribute<ActionAttribute>(group, PropertyType::Group, values);
    return Decoder::GetRadioButtonDataParsedFromJsonValues(*group);
}

TEST(RadiobuttonJsonDecoderTest, ReadsEveryStoredForm)
{
    struct Case {
        std::string captions;
        std::string values;
        Texts expectedCaptions;
        Texts expectedValues;
    };
    // In the record form the hash supplies the item value, so a1 wins over x. The text null yields
    // one empty value per caption, three for A;B;C, while an empty text yields an empty list.
    // After a \x1F the semicolon is ordinary text, which gives A and ;B.
    const Case cases[] = {
        {R"([{"id":"1","value":"A","hash":"a1","delete":false}])", R"(["x"])", {"A"}, {"a1"}},
        {"A;B;C", "", {"A", "B", "C"}, {}},
        {"A;B;C", "null", {"A", "B", "C"}, {"", "", ""}},
        {"A\x1F;B", "", {"A", ";B"}, {}},
        {R"(["A","B"])", R"(["1","2"])", {"A", "B"}, {"1", "2"}},
        {"", "", {}, {}},
        {"Only one", "", {"Only one"}, {}},
    };
    for (const auto& c : cases) {
        const auto data = Read(c.captions, c.values);
        EXPECT_EQ(data.Captions, c.expectedCaptions) << c.captions;
        EXPECT_EQ(data.ItemValues, c.expectedValues) << c.captions;
    }
}

TEST(RadiobuttonJsonDecoderTest, CaptionsWithSeparatorsSurviveSaveAndLoad)
{
    const Texts captions{"Left; right", "Tab\x1Fstop", "\"quoted\"", ""};
    const auto json = Decoder::StringArrToJson(captions);
    EXPECT_EQ(Decoder::JsonToStringArray(json), captions);
    // Lists without separators keep the compact form the desktop reads.
    EXPECT_EQ(Decoder::StringArrToJson({"A", "B"}), R"(["A","B"])");
}

TEST(RadiobuttonJsonDecoderTest, DynamicDataNumbersTheCaptions)
{
    EXPECT_EQ(Decoder::GetJsonForDynamicData({"A", "B"}),
              R"([{"id":"1","value":"A","hash":"","delete":false},{"id":"2","value":"B","hash":"","delete":false}])");
}

} // namespace
