#include "app/widgets/ModeFixture.h"

#include "engine/log/LogCapture.h"
#include "app/editing/EditorWidgetPropertySaveTracker.h"
#include "model/attributes/AttributeKinds.h"
#include "model/properties/Property.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/ControlMacrotypeDataFinder.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/MacrotypeParser.h"

namespace ModeTest {
namespace {

using PVA::Core::Models::PropertyType;
using Gateway = std::shared_ptr<PVA::Network::GatewayParamItemWrapper>;
using GatewayList = PVA::Core::Services::EditorWidgetPropertySaveTracker::GatewayList;

// A widget with one Text.Text attribute whose macrotype default is "Hello".
class EditorWidgetPropertySaveTrackerTest : public ModeFixture {
protected:
    void SetUp() override
    {
        ModeFixture::SetUp();
        PVA::Network::ControlMacrotypeDataDistributor::ResetMacrotypes();
        PVA::Network::ControlMacrotypeDataFinder::ClearCaches();
        parser.ParseAndStore(R"([{"Uid":"w","UIVersionPVA":"9","controlTypePva":"Widget","properties":[
            {"ControlParamName":"Text.Text","ControlParamUID":"wText","defaultValue":"Hello"}]}])");
        auto property = std::make_shared<PVA::Core::Models::Property>(PropertyType::Text);
        attribute = std::make_shared<PVA::Core::Models::TextAttribute>();
        property->AddChild(attribute);
        attribute->SetParent(property);
        widget->AddProperty(property);
        editor.editorWidget = widget;
        tracker = std::make_unique<PVA::Core::Services::EditorWidgetPropertySaveTracker>(
            PVA::Core::StateManager::AppModeStateController(), distributor);
        tracker->Initialize();
    }
    void TearDown() override
    {
        PVA::Network::ControlMacrotypeDataDistributor::ResetMacrotypes();
        PVA::Network::ControlMacrotypeDataFinder::ClearCaches();
        ModeFixture::TearDown();
    }

    void EnterEditorWith(const std::string& value)
    {
        attribute->SetValue(std::make_shared<PVA::Core::Models::AttributeValue>(value), false);
        SetMode(AppModeType::Editor);
    }
    static Gateway WidgetGateway(const std::string& value, const std::string& controlParamUid = "wText")
    {
        NetworkCore::GatewayParamItem::Values values;
        values.GatewayUId = "g1";
        values.WidgetUId = "w1";
        values.GatewayServiceInCode = "PVA";
        values.GatewayServiceOutCode = "AHK";
        values.IParamName = "Text.Text";
        values.IControlParamUId = controlParamUid;
        values.IParamValue = value;
        return std::make_shared<PVA::Network::GatewayParamItemWrapper>(std::make_shared<NetworkCore::GatewayParamItem>(values));
    }

    PVA::Network::ControlMacrotypeDataDistributor distributor;
    PVA::Network::MacrotypeParser parser{distributor, "macrotypes.json"};
    std::unique_ptr<PVA::Core::Services::EditorWidgetPropertySaveTracker> tracker;
    std::shared_ptr<WidgetTest::WidgetModel> widget = WidgetTest::NewWidget("w1");
    std::shared_ptr<PVA::Core::Models::TextAttribute> attribute;
};

TEST_F(EditorWidgetPropertySaveTrackerTest, OnlyValuesThatDifferFromTheDefaultAreSent)
{
    struct Case {
        std::string onEntering;
        std::string atSave;
        bool sent;
        bool deleted;
    };
    for (const auto& c : std::vector<Case>{{"Hello", "Hello", false, false},
                                           {"Other", "Hello", false, true},
                                           {"Hello", "Other", true, false},
                                           {"Other", "Else", true, false}}) {
        SetMode(AppModeType::View);
        EnterEditorWith(c.onEntering);
        const auto gateway = WidgetGateway(c.atSave);
        GatewayList save{gateway};
        GatewayList remove;
        tracker->StripWidgetPropertiesGateways(*widget, save, remove);
        SCOPED_TRACE(c.onEntering + " -> " + c.atSave);
        EXPECT_EQ(save.size(), c.sent ? 1u : 0u);
        ASSERT_EQ(remove.size(), c.deleted ? 1u : 0u);
        if (c.deleted) {
            EXPECT_EQ(remove[0]->GatewayItem().GatewayUId(), "g1");
            EXPECT_EQ(remove[0]->GatewayItem().WidgetUId(), "w1");
            EXPECT_FALSE(remove[0]->GatewayItem().IParamValue());
        }
    }
}

TEST_F(EditorWidgetPropertySaveTrackerTest, ChangedAndSetBackIsNotSent)
{
    EnterEditorWith("Hello");
    attribute->SetValue(std::make_shared<PVA::Core::Models::AttributeValue>(std::string("Changed")), false);
    attribute->SetValue(std::make_shared<PVA::Core::Models::AttributeValue>(std::string("Hello")), false);
    GatewayList save{WidgetGateway("Hello")};
    GatewayList remove;
    tracker->StripWidgetPropertiesGateways(*widget, save, remove);
    EXPECT_TRUE(save.empty());
    EXPECT_TRUE(remove.empty());
}

TEST_F(EditorWidgetPropertySaveTrackerTest, WithoutSnapshotNothingChanges)
{
    EnterEditorWith("Other");
    SetMode(AppModeType::View);
    GatewayList save{WidgetGateway("Hello")};
    GatewayList remove;
    tracker->StripWidgetPropertiesGateways(*widget, save, remove);
    EXPECT_EQ(save.size(), 1u);
    EXPECT_TRUE(remove.empty());
}

TEST_F(EditorWidgetPropertySaveTrackerTest, ControlGatewaysAndMissingMacrotypeDataStay)
{
    EnterEditorWith("Other");
    auto control = WidgetGateway("Hello");
    NetworkCore::GatewayParamItem::Values values;
    values.GatewayUId = "g2";
    values.ControlUId = "c1";
    values.GatewayServiceInCode = "PVA";
    values.IParamName = "Text.Text";
    values.IControlParamUId = "wText";
    values.IParamValue = "Hello";
    control = std::make_shared<PVA::Network::GatewayParamItemWrapper>(std::make_shared<NetworkCore::GatewayParamItem>(values));
    const auto unknown = WidgetGateway("Hello", "nowhere");
    GatewayList save{control, unknown};
    GatewayList remove;
    engine::LogCapture log;
    tracker->StripWidgetPropertiesGateways(*widget, save, remove);
    EXPECT_EQ(save, (GatewayList{control, unknown}));
    EXPECT_TRUE(remove.empty());
    const auto texts = log.Texts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& line) { return line.find("macroData is null GatewayParamItem: { ") != std::string::npos; }),
              2);
}

TEST_F(EditorWidgetPropertySaveTrackerTest, AGatewayForAnAttributeTheWidgetLacksIsLogged)
{
    EnterEditorWith("Other");
    auto gateway = WidgetGateway("Hello");
    NetworkCore::GatewayParamItem::Values values;
    values.GatewayUId = "g3";
    values.GatewayServiceInCode = "PVA";
    values.IParamName = "Image.Text";
    values.IControlParamUId = "wText";
    values.IParamValue = "Hello";
    gateway = std::make_shared<PVA::Network::GatewayParamItemWrapper>(std::make_shared<NetworkCore::GatewayParamItem>(values));
    GatewayList save{gateway};
    GatewayList remove;
    engine::LogCapture log;
    tracker->StripWidgetPropertiesGateways(*widget, save, remove);
    const auto texts = log.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& line) { return line.find("Missing attribute") != std::string::npos; }));
    EXPECT_EQ(remove.size(), 1u);
}

} // namespace
} // namespace ModeTest
