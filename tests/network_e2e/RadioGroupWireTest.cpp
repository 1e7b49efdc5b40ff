// A radio group on the wire: the toggles sample's group with its radio button's tap linked to a
// desktop parameter, as a desktop links it. A finger on a row's caption selects that row and the
// desktop hears one tap naming the linked radio button, of the group's type, with the chosen
// row's value, never the group's whole list.
#include "StubbedAppTest.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace RadioGroupWireTest {
namespace {

class RadioGroupWireTest : public pva_test::StubbedAppTest {
protected:
    RadioGroupWireTest() : StubbedAppTest("pvw-stub-radio-wire.jsonl", "pva-stub-radio-wire-assets", Composed::ByStart) {}
    // The copied data goes also when a check stops the test early.
    ~RadioGroupWireTest() override
    {
        if (!data_.empty()) {
            std::filesystem::remove_all(data_);
        }
    }

    // The stub's data with the group's radio button (the master of its rows) given a tap action
    // and the desktop's link of that tap.
    std::filesystem::path LinkedRadioData()
    {
        const auto data = pva_test::UniqueTempPath("pvw-stub-radio-wire-data");
        std::filesystem::remove_all(data);
        std::filesystem::copy(PVW_STUB_DATA_DIR, data, std::filesystem::copy_options::recursive);
        const auto path = data / "samples" / "toggles.json";
        auto sample = nlohmann::json::parse(pva_test::ReadWholeFile(path));
        auto& widget = sample["Layout"]["Widgets"][0];
        auto layout = nlohmann::json::parse(widget["Metadata"][0]["Json"].get<std::string>());
        const std::function<void(nlohmann::json&)> walk = [&walk](nlohmann::json& control) {
            if (control.value("ControlUid", "") == kRadio) {
                control["Properties"].push_back(
                    {{"PropertyType", "Action"}, {"Attributes", {{{"AttributeType", "Action"}, {"ActionType", "Tap"}, {"AttributeValue", {{"Value", ""}, {"ActionType", "Tap"}}}}}}});
            }
            for (auto& child : control["Children"]) {
                walk(child);
            }
        };
        for (auto& control : layout["Children"]) {
            walk(control);
        }
        widget["Metadata"][0]["Json"] = layout.dump();
        nlohmann::json link = widget["GatewayParams"][0];
        link.update({{"GatewayUId", "9a7e1009"}, {"ControlUId", kRadio}, {"MacrotypeUId", "mt170000"}, {"IControlParamUId", "p1700007"},
                     {"OControlParamUId", "p1700007"}, {"IParamValue", ""}, {"OParamValue", ""}, {"IParamUId", "e0001009"},
                     {"IParamName", "level"}, {"OParamUId", "d0001009"}, {"OParamName", "Action.Tap"}, {"OParamType", "text"},
                     {"ParentControlUId", "b1000008"}});
        widget["GatewayParams"].push_back(link);
        std::ofstream(path) << sample.dump();
        data_ = data;
        return data;
    }
    // The centre of the caption drawn with `text` inside the group.
    std::optional<engine::Vector2> Caption(const std::string& text) const
    {
        const auto* group = scene_.FindObject("RadioButtonGroup_b1000008");
        for (const auto* label : group ? group->GetComponentsInChildren<engine::Text>() : std::vector<engine::Text*>{}) {
            if (label->Owner().ActiveInHierarchy() && label->GetText() == text) {
                const auto corners = label->Owner().Transform().GetWorldCorners();
                return (corners[0] + corners[2]) / 2;
            }
        }
        return std::nullopt;
    }
    std::vector<nlohmann::json> Taps() const
    {
        std::vector<nlohmann::json> params;
        for (const auto& json : pva_test::StubEvents(*stub_, Message::ControlTapSingle)) {
            params.push_back(nlohmann::json::parse(json).at("Event").at("ControlParam"));
        }
        return params;
    }

    static constexpr const char* kRadio = "b1000009";
    std::filesystem::path data_;
};

TEST_F(RadioGroupWireTest, ATapOnARowSendsTheChosenRowsValueNamingTheLinkedRadioButton)
{
    const auto data = LinkedRadioData();
    Start("toggles", "pvw-stub-radio-wire.jsonl", data);
    ASSERT_TRUE(RunUntil([&] { return Drawn("sample-toggles"); }));
    ASSERT_TRUE(RunUntil([&] { return Caption("High").has_value(); })) << "the group's rows are drawn";
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    struct Case {
        const char* row;
    };
    std::size_t sent = 0;
    for (const Case& c : {Case{"High"}, Case{"Low"}, Case{"Mid"}}) {
        SCOPED_TRACE(c.row);
        const auto at = Caption(c.row);
        ASSERT_TRUE(at);
        scene_.PointerDown(0, *at);
        Frame();
        scene_.PointerUp(0, *at);
        ASSERT_TRUE(RunUntil([&] { return Taps().size() > sent; })) << "the desktop hears the tap";
        for (int i = 0; i < 10; ++i) {
            Frame();
        }
        const auto taps = Taps();
        ASSERT_EQ(taps.size(), sent + 1) << "one tap, one event";
        const auto& param = taps.back();
        EXPECT_EQ(param.value("ControlUId", ""), kRadio) << "the linked radio button, whichever row";
        EXPECT_EQ(param.value("ControlType", ""), "RadioButtonGroup");
        EXPECT_EQ(param.value("ControlParamUId", ""), "p1700007");
        EXPECT_EQ(param.value("ParamValue", ""), c.row) << "the chosen row's value";
        ++sent;
    }
}

} // namespace
} // namespace RadioGroupWireTest
