// A plugin parameter's details in the plugin manager on the headless scene: the link colour from
// the catalog's link tables, the texts, and the event dropdown filled with the catalog's events of
// the parameter's direction, whose choice becomes the parameter's event.
#include "DropdownParts.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "link/info/GatewayParamItem.h"
#include "menus/plugins/PluginManagerParamsView.h"
#include "model/widgets/WidgetTestKit.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/catalog/NetworkPluginEventModel.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/dropdown/MaterialDropdownList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace PluginManagerParamsViewTest {
namespace {

using PVA::GUI::PluginManagerParamsView;
using PVA::GUI::UiLabel;

// Wires a parameter view by hand from a minimal set of parts and runs it against the catalog file
// of the stub server. Initialize takes a parameter, the attribute and the catalog; the tests then
// read the link icon's colour, the six texts and the dropdown's rows. The link itself lives in a
// static collection outside the fixture, filled by LinkToParam and emptied in the destructor. The
// two colours differ clearly, so the icon tells a linked parameter from an unlinked one.
constexpr engine::Color LinkedColour{0, 0, 1, 1};
constexpr engine::Color UnLinkedColour{0.5f, 0.5f, 0.5f, 1};

class PluginManagerParamsViewTest : public ::testing::Test {
protected:
    PluginManagerParamsViewTest()
    {
        std::ifstream file(std::string(PVA_SOURCE_DIR) + "/apps/pvw-stub/data/plugins/catalog.json");
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // EXPECT and not ASSERT, because a fatal assertion returns a value-less return, which a
        // constructor does not allow.
        EXPECT_TRUE(catalog_.Initialize(text));
        widget_ = WidgetTest::NewWidget("w1");
        control_ = WidgetTest::AddMainPanel(widget_, "c1");
        // The attribute that the view is initialized with: w1, c1 and Text.Text are the same
        // identifiers LinkToParam writes into the link record.
        attribute_ = WidgetTest::AddAttribute(control_, WidgetTest::PropertyType::Text, WidgetTest::AttributeType::Text,
                                              WidgetTest::DynamicValue(std::string("Lights")));
        auto& scene = harness_.GetScene();
        auto& object = pva_test::SizedObject(scene, "Params", harness_.RootCanvas());
        view_ = &object.AddComponent<PluginManagerParamsView>();
        // The list holds the addresses of the view's handles, so the assignment in the loop fills
        // the view's own fields.
        for (auto* label : {&view_->Direction, &view_->Action, &view_->Type, &view_->Mandatory, &view_->DefaultValue, &view_->Trigger}) {
            *label = pva_test::SizedObject(scene, "Text", object).AddComponent<UiLabel>();
        }
        auto& link = pva_test::SizedObject(scene, "Link", object);
        view_->Link = link.AddComponent<PVA::GUI::Button>();
        // The icon is the image that carries the link colour; LinkColour() finds it among the
        // button's children.
        pva_test::SizedObject(scene, "Icon", link).AddComponent<engine::Image>();
        view_->Linked = LinkedColour;
        view_->UnLinked = UnLinkedColour;
        auto& events = pva_test::SizedObject(scene, "EventDropdown", object);
        // The dropdown stays inactive while its parts and caption are wired, so that it becomes
        // active with all of them in place.
        events.SetActive(false);
        auto& dropdown = events.AddComponent<PVA::GUI::MaterialDropdownList>();
        pva_test::WireDropdownParts(scene, object, dropdown);
        dropdown._textLabel = pva_test::SizedObject(scene, "Caption", events).AddComponent<UiLabel>();
        events.SetActive(true);
        view_->EventDropdown = dropdown;
        // The view gets the same template object the dropdown uses, so a row height set through
        // one is seen by the other.
        view_->DropdownTemplateItem = dropdown._listItemTemplate;
    }
    // The collection is static and outlives the fixture; without this a link made in one test
    // would still colour the icon in the next.
    ~PluginManagerParamsViewTest() override { PVA::Network::GatewayParamItemWrapperCollection::ClearGatewayParams(); }

    // The attribute feeds the parameter "pp-key".
    static void LinkToParam()
    {
        // The input side names the attribute's widget, control and property; the output side names
        // the parameter by "pp-key". A parameter with another UID, such as "pp-other", therefore
        // has no link.
        NetworkCore::GatewayParamItem::Values values;
        values.GatewayUId = "g1";
        values.WidgetUId = "w1";
        values.ControlUId = "c1";
        values.GatewayServiceInCode = "PVA";
        values.GatewayServiceOutCode = "AHK";
        values.IParamName = "Text.Text";
        values.OParamName = "Key";
        values.IParamValue = "F5";
        values.OPluginUId = "b1a0c001";
        values.OParamUId = "pp-key";
        PVA::Network::GatewayParamItemWrapperCollection::AddGatewayParam(
            "w1", std::make_shared<PVA::Network::GatewayParamItemWrapper>(std::make_shared<NetworkCore::GatewayParamItem>(values)));
    }
    // Action, mandatory flag and trigger are left unset, and the view shows "None" for each of
    // them. The default value "F1" appears as it is.
    static std::shared_ptr<PVA::Network::NetworkPluginParamsModel> Param(const std::string& uid, const std::string& direction)
    {
        auto param = std::make_shared<PVA::Network::NetworkPluginParamsModel>();
        param->PluginParamUID = uid;
        param->PluginParamIODirection = direction;
        param->PluginParamValueType = "String";
        param->PluginParamValueDefault = "F1";
        return param;
    }
    // The argument true includes inactive objects, so the colour can be read whether or not the
    // icon shows.
    engine::Color LinkColour() const { return view_->Link.Get()->Owner().GetComponentInChildren<engine::Image>(true)->GetColor(); }
    // Lists the captions of the rows now active in the dropdown, in their order. The dropdown test
    // runs one frame after Initialize before it calls this.
    std::vector<std::string> Options() const
    {
        std::vector<std::string> options;
        for (const auto& row : view_->EventDropdown.Get()->ActiveItems()) {
            options.push_back(row.Get()->_label.Get()->GetText());
        }
        return options;
    }

    // Declared first, so it is destroyed last: members go in reverse order, and the scene outlives
    // the catalog and the models. view_ is a plain pointer to a component the scene owns.
    engine::SceneHarness harness_;
    PVA::Network::NetworkPluginCatalogService catalog_;
    std::shared_ptr<WidgetTest::WidgetModel> widget_;
    std::shared_ptr<WidgetTest::DefaultControlModel> control_;
    std::shared_ptr<WidgetTest::IAttribute> attribute_;
    PluginManagerParamsView* view_ = nullptr;
};

TEST_F(PluginManagerParamsViewTest, ColoursTheLinkByTheLinkTablesAndShowsTheParametersTexts)
{
    LinkToParam();
    struct Case {
        std::string uid;
        engine::Color colour;
    };
    // The attribute is the same in both passes and just the parameter's UID changes, so the colour
    // must come from the link record. The linked case runs first, so the second also shows that
    // the colour is set back.
    for (const auto& c : {Case{"pp-key", LinkedColour}, Case{"pp-other", UnLinkedColour}}) {
        view_->Initialize(Param(c.uid, "I"), attribute_, &catalog_);
        EXPECT_TRUE(view_->Owner().ActiveSelf());
        EXPECT_EQ(LinkColour(), c.colour) << c.uid;
    }
    std::vector<std::string> texts;
    for (const auto* label : {&view_->Direction, &view_->Action, &view_->Type, &view_->Mandatory, &view_->DefaultValue, &view_->Trigger}) {
        texts.push_back(label->Get()->GetText());
    }
    // These are the texts of the second pass, in the order of the label list above; the direction
    // "I" is written out as "Input".
    EXPECT_EQ(texts, (std::vector<std::string>{"Input", "None", "String", "None", "F1", "None"}));
    const auto labels = view_->Labels();
    for (const auto* label : {&view_->Direction, &view_->Action, &view_->Type, &view_->Mandatory, &view_->DefaultValue, &view_->Trigger}) {
        EXPECT_NE(std::find(labels.begin(), labels.end(), engine::Handle<engine::Text>(label->Get())), labels.end());
    }
    // A label added after the first lookup must not appear in the list, which shows that Labels()
    // keeps its first result.
    pva_test::SizedObject(harness_.GetScene(), "Later", view_->Owner()).AddComponent<UiLabel>();
    EXPECT_EQ(view_->Labels(), labels) << "the texts are looked up once";

    view_->Initialize(std::make_shared<PVA::Network::NetworkPluginModel>(), attribute_, &catalog_);
    EXPECT_FALSE(view_->Owner().ActiveSelf()) << "a plugin is not a parameter";
}

TEST_F(PluginManagerParamsViewTest, TheEventDropdownOffersTheEventsOfTheParametersDirectionAndSetsTheChosenOne)
{
    struct Case {
        std::string direction;
        std::string event;
    };
    // Each direction has exactly one event in the catalog file, so the whole option list is
    // compared; an event of the other direction would make it too long.
    for (const auto& c : {Case{"I", "User input"}, Case{"O", "Value change"}}) {
        auto param = Param("pp-key", c.direction);
        view_->Initialize(param, attribute_, &catalog_);
        harness_.Step();
        EXPECT_EQ(Options(), std::vector<std::string>{c.event}) << c.direction;
        EXPECT_EQ(view_->EventDropdown.Get()->LabelValue(), "") << "no current event: no caption";
        EXPECT_EQ(view_->DropdownTemplateItem.Get()->Owner().Transform().SizeDelta().y, 60) << "portrait rows";
        EXPECT_EQ(view_->DropdownTemplateItem.Get()->Owner().Parent()->Transform().SizeDelta().y, 60);
        // Raises the selection event directly, without opening the list or clicking a row. The
        // view's handler must then store the matching catalog event in the parameter.
        view_->EventDropdown.Get()->OnSelected.Invoke(c.event);
        ASSERT_TRUE(param->Event);
        EXPECT_EQ(param->Event->GatewayEventName, c.event);

        // The same parameter is shown again, now with its event set, so the caption must come from
        // the parameter and no longer be empty.
        view_->Initialize(param, attribute_, &catalog_);
        EXPECT_EQ(view_->EventDropdown.Get()->LabelValue(), c.event) << "the current event is the caption";
    }
}

} // namespace
} // namespace PluginManagerParamsViewTest
