// The stand-in desktop's plugin and preset answers: the authored catalog, parameters by plugin,
// and presets kept from what the app sends and given back on request.
#include "PluginAnswers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Message = Pavox::Network::Proto::TcpMessage;

Message Request(Message::RequestType type)
{
    Message message;
    message.set_request(type);
    return message;
}

// A preset container as the app sends it, with one preset widget.
Message PresetSet(const std::string& widgetUid, const std::string& json)
{
    auto message = Request(Message::ClientToServer_ControlPresetSet);
    auto* layout = message.mutable_layout();
    layout->set_uiversionpva(9);
    layout->set_passportuid("PRESETPT");
    layout->set_passporthash("YYWWSSKOJOWELHBKFEI2872914936");
    layout->set_uid("PRESETLT");
    layout->set_name("");
    layout->set_description("");
    auto* widget = layout->add_widgets();
    widget->set_uid(widgetUid);
    widget->set_name("Button");
    widget->set_version("");
    widget->set_description("Preset");
    widget->set_pinnedlayoutuid("");
    widget->set_versionupdated("");
    auto* metadata = widget->add_metadata();
    metadata->set_uid("tmpmeta");
    metadata->set_name("My button");
    metadata->set_hash("");
    metadata->set_json(json);
    metadata->set_description("");
    return message;
}

std::vector<Message::WidgetInfo> PresetsAnswered(pvwstub::PluginAnswers& answers)
{
    const auto answer = answers.Answer(Request(Message::ClientToServer_ControlPresetGet));
    EXPECT_TRUE(answer);
    EXPECT_EQ(answer->request(), Message::ServerToClient_ControlPresetGetResponse);
    EXPECT_EQ(answer->layout().passportuid(), "PRESETPT");
    EXPECT_EQ(answer->layout().uid(), "PRESETLT");
    return {answer->layout().widgets().begin(), answer->layout().widgets().end()};
}

TEST(StubPluginAnswers, CatalogAndParametersComeFromTheDataFolder)
{
    pvwstub::PluginAnswers answers(PVW_STUB_DATA_DIR);
    const auto catalog = answers.Answer(Request(Message::ClientToServer_PluginCatalogGet));
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog->request(), Message::ServerToClient_PluginCatalogGetResponse);
    EXPECT_EQ(nlohmann::json::parse(catalog->stringvalue()).at("Plugin").size(), 15U);

    auto ask = Request(Message::ClientToServer_PluginParamsByUIdGet);
    ask.set_stringvalue(R"({"PluginUId":"c0ffee01","PluginHash":""})");
    const auto params = answers.Answer(ask);
    ASSERT_TRUE(params);
    EXPECT_EQ(nlohmann::json::parse(params->stringvalue()).at("PluginParam").size(), 3U);
    ask.set_stringvalue(R"({"PluginUId":"unknown"})");
    EXPECT_TRUE(nlohmann::json::parse(answers.Answer(ask)->stringvalue()).at("PluginParam").empty());
    ask.set_stringvalue("not json");
    EXPECT_TRUE(nlohmann::json::parse(answers.Answer(ask)->stringvalue()).at("PluginParam").empty());
    EXPECT_FALSE(answers.Answer(Request(Message::ClientToServer_PingRequest)));
}

TEST(StubPluginAnswers, APresetRoundTripRestoresTheSamePreset)
{
    pvwstub::PluginAnswers answers({});
    EXPECT_TRUE(PresetsAnswered(answers).empty());
    EXPECT_FALSE(answers.Answer(PresetSet("tmpabc12345", R"({"t":"Button"})")));
    auto presets = PresetsAnswered(answers);
    ASSERT_EQ(presets.size(), 1U);
    const auto uid = presets.front().uid();
    EXPECT_EQ(uid.rfind("tmp", 0), std::string::npos) << "a new preset gets a lasting uid";
    EXPECT_EQ(presets.front().metadata(0).json(), R"({"t":"Button"})");
    EXPECT_EQ(presets.front().metadata(0).name(), "My button");

    answers.Answer(PresetSet(uid, R"({"t":"Button","v":2})"));
    presets = PresetsAnswered(answers);
    ASSERT_EQ(presets.size(), 1U);
    EXPECT_EQ(presets.front().metadata(0).json(), R"({"t":"Button","v":2})");

    answers.Answer(PresetSet(uid, ""));
    EXPECT_TRUE(PresetsAnswered(answers).empty()) << "an empty JSON text deletes";
}

} // namespace
