// The catalogue read reports whether it landed; catalogue defaults, UI versions of widgets and
// the gateways left out of a save.
#include "PluginsTestKit.h"

#include "../model/ModelTestKit.h"

#include "engine/loop/Scheduler.h"
#include "foundation/assets/StreamingAssets.h"
#include "link/info/WidgetInfo.h"
#include "model/controls/kinds/ControlKinds.h"
#include "model/widgets/WidgetModel.h"
#include "plugins/GatewayParamValidator.h"

#include <algorithm>
#include <optional>
#include <thread>

namespace {

using PVA::Core::Models::ControlType;
using PVA::Network::UiVersionService;

// Gives a test its own scheduler and the source tree's assets as the place to read from. Both
// settings are global, so they are taken back after each test.
class CatalogueReadTest : public PluginsTest::CatalogueTest {
protected:
    CatalogueReadTest()
    {
        engine::Scheduler::SetCurrent(&scheduler);
        PVA::Core::Utils::StreamingAssets::SetPath(std::filesystem::path(PVA_SOURCE_DIR) / "assets");
    }
    ~CatalogueReadTest() override
    {
        // The destructor's body runs before the members are destroyed, so the scheduler is still
        // alive when it stops being the current one.
        PVA::Core::Utils::StreamingAssets::ResetPath();
        engine::Scheduler::SetCurrent(nullptr);
    }

    // Reads through `reader` and runs frames until it reports (the file is read on a worker).
    std::optional<bool> Read(PVA::Network::ControlMacrotypeManager& reader)
    {
        // Empty means that nothing has been reported yet, which a plain bool could not tell from a
        // reported failure.
        std::optional<bool> stored;
        reader.ParseAndStoreControlMacrotypes([&](bool ok) { stored = ok; });
        // The manual clock does not pace the loop, so the yield gives the worker a chance to run
        // between frames. The limit turns a read that never reports into an empty result, which
        // equals neither true nor false and so fails the caller's check.
        for (int frame = 0; frame < 10'000'000 && !stored; ++frame) {
            scheduler.RunFrame();
            std::this_thread::yield();
        }
        return stored;
    }

    engine::ManualClock clock;
    // Declared after the clock it is built on, so that the clock exists first and is destroyed
    // last.
    engine::Scheduler scheduler{clock};
};

TEST_F(CatalogueReadTest, DoneOnlyOnceTheCatalogueIsInPlace)
{
    EXPECT_EQ(distributor.Macrotypes(), nullptr);
    EXPECT_EQ(Read(manager), true);
    ASSERT_NE(distributor.Macrotypes(), nullptr);
    const auto count = distributor.Macrotypes()->size();

    // This reader shares the distributor with the first one, so a failed read that cleared or
    // replaced the stored catalogue would show in the size compared below.
    PVA::Network::ControlMacrotypeManager missing{distributor, "/no-such-catalogue.json"};
    engine::LogCapture capture;
    EXPECT_EQ(Read(missing), false) << "a failed read is a failure";
    EXPECT_FALSE(capture.Texts().empty()) << "and it is logged";
    EXPECT_EQ(distributor.Macrotypes()->size(), count) << "the previous catalogue stays";
}

TEST_F(CatalogueReadTest, ACatalogueNestedTooDeepIsRefusedBeforeItIsWalked)
{
    // Makes 1 + 200 = 201 nested arrays. The brackets are balanced and the text is valid JSON, so
    // the depth is the only thing to refuse it for.
    const std::string deep = "[" + std::string(200, '[') + std::string(200, ']') + "]";
    EXPECT_THROW(manager.Parser().ParseAndStore(deep), std::runtime_error);
    // Nothing was stored earlier in this test, so a null here shows that the refusal came before
    // any part was put in place.
    EXPECT_EQ(distributor.Macrotypes(), nullptr);
}

TEST(UiVersionServiceTest, ComparesAndFoldsVersionTexts)
{
    // Versions are compared as numbers: as texts, "12" would come before "9". A text that is no
    // number counts as 0, and a missing version is lower than "1".
    EXPECT_EQ(UiVersionService::CompareVersions("12", "9"), 1);
    EXPECT_EQ(UiVersionService::CompareVersions("abc", "0"), 0);
    EXPECT_EQ(UiVersionService::CompareVersions(std::nullopt, "1"), -1);
    EXPECT_EQ(UiVersionService::GetHighestVersion({"9", "12", "abc"}), "12");
    // Both texts stand for 12, and the result is the text as it was given, leading zero included,
    // not a number written out again.
    EXPECT_EQ(UiVersionService::GetHighestVersion({"12", "012"}), "012") << "the last of equal numbers wins";
    EXPECT_EQ(UiVersionService::GetHighestVersion({}), std::nullopt) << "a widget without controls";
}

// The label's three parameters cover the cases below: an editable one whose default is a command,
// an editable one with a plain default, and one not marked editable. The widget's version 9 is
// lower than the 12 of the label and the panel, and its one parameter lends its uid to a gateway
// in the save test.
constexpr const char* kCatalogue = R"([
  {"Uid":"wdg00009","UIVersionPVA":"9","controlTypePva":"Widget","properties":[
    {"ControlParamName":"General.Hidden","ControlParamUID":"a00e3802","defaultValue":false}]},
  {"Uid":"lbl00012","UIVersionPVA":"12","controlTypePva":"Label","properties":[
    {"ControlParamName":"Text.Text","ControlParamUID":"lt000001","isEditable":true,
     "defaultValue":"cmd:name=set_attribute_value_from;value=x"},
    {"ControlParamName":"Text.Color","ControlParamUID":"lt000002","isEditable":true,"defaultValue":"#FFFFFF"},
    {"ControlParamName":"Text.Alignment","ControlParamUID":"lt000003","defaultValue":"MiddleLeft"}]},
  {"Uid":"pnl00012","UIVersionPVA":"12","controlTypePva":"Panel","properties":[]}
])";

class CatalogueDefaultsTest : public PluginsTest::ShippedControlsTest {
protected:
    CatalogueDefaultsTest()
    {
        Reset();
        // The app version is static state, so it is set for each test. Version "12.0" gives the
        // default UI version "12" that the tests expect where the catalogue has no say.
        UiVersionService::SetAppVersion("12.0");
        manager.Parser().ParseAndStore(kCatalogue);
    }
};

TEST_F(CatalogueDefaultsTest, ACommandDefaultIsReadIntoACopy)
{
    const auto label = Build(ControlType::Label, "label1");
    const auto text = Attribute(*label, "Text.Text");
    // The label is given a value of its own first, so a default that came from the attribute can
    // be told from the command text in the catalogue.
    text->SetValue(std::make_shared<PVA::Core::Models::AttributeValue>(std::string("current")), false);
    const auto read = manager.ReadControlMacroTypeData(*text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->defaultValue.ToString(), "current");
    // The command is worked out in a copy. Written back into the shared entry, "current" would
    // become the default of every other label too.
    EXPECT_EQ(manager.GetPropertyData(*text)->defaultValue.ToString(), "cmd:name=set_attribute_value_from;value=x")
        << "the shared catalogue entry keeps its default";
    // A default that is no command comes through unchanged.
    EXPECT_EQ(manager.ReadControlMacroTypeData(*Attribute(*label, "Text.Color"))->defaultValue.ToString(), "#FFFFFF");
}

TEST_F(CatalogueDefaultsTest, AWidgetReportsTheSmallerOfItsControlsAndItsRecord)
{
    const auto widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    EXPECT_EQ(manager.GenerateUiVersionForWidget(*widget), "12") << "no controls: the default UI version";
    widget->SetChildren({Build(ControlType::Label, "label1")});
    const auto record = [](std::uint32_t version) {
        return std::make_shared<NetworkCore::WidgetInfo>(version, "w1", "name", "1", "", "", "", 0.0f, "", std::vector<std::string>{}, "");
    };
    // The label's version is 12, so a record of 9 gives min(12, 9) = 9 and the record of 15 below
    // gives min(12, 15) = 12. The first case also needs a comparison by number, since as a text
    // "12" is the smaller one.
    widget->SetLegacyData(record(9));
    EXPECT_EQ(manager.GenerateUiVersionForWidget(*widget), "9");
    widget->SetLegacyData(record(15));
    EXPECT_EQ(manager.GenerateUiVersionForWidget(*widget), "12");
}

TEST_F(CatalogueDefaultsTest, APresetReportsTheHighestVersionOfItsTree)
{
    // A version other than the catalogue's 12 is set, so that the fallback of 10 can be told from
    // the label's own version: the control alone gives 10, and with the label attached max(10, 12)
    // = 12.
    UiVersionService::SetAppVersion("10.1");
    const auto stray = ModelTest::NewControl("stray");
    EXPECT_EQ(UiVersionService::GetPresetUiVersion(*stray), 10u) << "a type the catalogue lacks: the default UI version";
    ModelTest::Attach(stray, Build(ControlType::Label, "label"));
    EXPECT_EQ(UiVersionService::GetPresetUiVersion(*stray), 12u) << "a descendant's higher version";
}

TEST_F(CatalogueDefaultsTest, UneditedLocalGatewaysAreLeftOutOfASave)
{
    PVA::Network::GatewayParamValidator validator;
    const auto panel = Build(ControlType::Panel, "panel1");
    Build(ControlType::Label, "label1", panel);
    // All of these records name "label1", the label built inside the panel, so they are judged by
    // that label's catalogue entries. Unless changed afterwards, each has the output code "DMY".
    const auto local = [](const std::string& uid, const std::string& name, const std::string& value) {
        PluginsTest::Record record(uid, "w1", "label1");
        record.Output(name, "DMY");
        record.values.IParamValue = value;
        return record;
    };
    auto dirty = local("g4", "Text.Color", "#000000").Wrap();
    dirty->SetDirty(true);
    // Holds the label's default color but carries the parameter uid of the widget's General.Hidden
    // entry. It is kept, so a default value alone does not remove a gateway.
    auto pseudo = local("g6", "Text.Color", "#FFFFFF");
    pseudo.values.IControlParamUId = "a00e3802";
    // Also at the default, but with an output code other than "DMY", which is enough to keep it.
    auto external = local("g5", "Text.Color", "#FFFFFF");
    external.values.GatewayServiceOutCode = "AHK";
    std::vector<std::shared_ptr<PVA::Network::GatewayParamItemWrapper>> gateways{
        local("g1", "Text.Color", "#FFFFFF").Wrap(),      // the default: left out
        local("g2", "Text.Color", "#000000").Wrap(),      // edited: kept
        local("g3", "Text.Alignment", "UpperLeft").Wrap(), // not editable: left out whatever its value
        dirty, external.Wrap(), pseudo.Wrap()};
    // The list is changed in place: left-out gateways are removed, and those kept stay in their
    // old order, which the comparison below relies on.
    manager.StripUneditedPropsFromControls_Gateway(panel, gateways);
    std::vector<std::string> kept;
    for (const auto& gateway : gateways) {
        kept.push_back(gateway->GatewayItem().GatewayUId().value_or(""));
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"g2", "g4", "g5", "g6"}));
}

// A value put back to its default is sent where the desktop's stored record holds another one:
// left out, the desktop would push its old value back.
TEST_F(CatalogueDefaultsTest, AValueResetToItsDefaultIsSentWhereTheDesktopHoldsAnother)
{
    PVA::Network::GatewayParamValidator validator;
    const auto panel = Build(ControlType::Panel, "panel1");
    Build(ControlType::Label, "label1", panel);
    const auto widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    // The strip is passed only the panel and the gateways, so this link to the widget, whose
    // legacy data is set further down, is its way to the desktop's stored record.
    panel->SetParentWidget(widget);
    const auto record = [](const std::string& uid, const std::string& name, const std::string& value) {
        PluginsTest::Record gateway(uid, "w1", "label1");
        gateway.Output(name, "DMY");
        gateway.values.IParamValue = value;
        return gateway;
    };
    struct Case {
        const char* uid;
        const char* name;
        const char* stored; // the desktop's value; none: the desktop never had the gateway
        bool sent;
    };
    // The first three cases differ only in what the desktop holds, so that alone decides them. In
    // the last the desktop's value differs from the default as well, yet the parameter is not
    // editable and that outweighs the difference.
    const std::vector<Case> cases{
        {"r1", "Text.Color", "#000000", true},       // reset from the desktop's black: sent
        {"r2", "Text.Color", "#FFFFFF", false},      // the desktop holds the default too
        {"r3", "Text.Color", nullptr, false},        // new to the desktop, at its default
        {"r4", "Text.Alignment", "LowerRight", false}, // not editable: never sent
    };
    auto desktop = std::make_shared<NetworkCore::WidgetInfo>(12, "w1", "name", "1", "", "", "", 0.0f, "", std::vector<std::string>{}, "");
    std::vector<std::shared_ptr<PVA::Network::GatewayParamItemWrapper>> gateways;
    for (const auto& each : cases) {
        // A null `stored` adds nothing to the desktop's record, though the gateway is still among
        // those to be saved, as one just made would be.
        if (each.stored) {
            desktop->AddGatewayParam(NetworkCore::GatewayParamItem(record(each.uid, each.name, each.stored).values));
        }
        // Each outgoing gateway carries its parameter's catalogue default, "#FFFFFF" for the color
        // and "MiddleLeft" for the alignment, so none would be kept for its own value.
        gateways.push_back(record(each.uid, each.name, std::string(each.name) == "Text.Color" ? "#FFFFFF" : "MiddleLeft").Wrap());
    }
    widget->SetLegacyData(desktop);
    // All four go through a single call, as in a real save, and are then looked up by uid, so a
    // gateway wrongly kept or dropped is reported under its own case.
    manager.StripUneditedPropsFromControls_Gateway(panel, gateways);
    for (const auto& each : cases) {
        const bool sent = std::any_of(gateways.begin(), gateways.end(),
                                      [&](const auto& gateway) { return gateway->GatewayItem().GatewayUId().value_or("") == each.uid; });
        EXPECT_EQ(sent, each.sent) << each.uid;
    }
}

} // namespace
