// The info sheet of a control whose attribute is linked to a desktop plugin: the rows wait for
// the plugin catalogue when it is not up to date, then describe the link with the plugin's name;
// an answer for a sheet already closed or showing another entity builds nothing.
#include "app/installers/ComposedAppTest.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/account/UserPrivilegeService.h"
#include "link/info/GatewayParamItem.h"
#include "link/session/IProtocol.h"
#include "menus/dropdowns/DropdownMenuItemView.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "menus/dropdowns/LayoutEntityInfoDropdownMenuController.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/NetworkDependencyManager.h"
#include "network/PluginCatalogRequests.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "shell/states/DropdownMenuStateController.h"
#include "support/PhonePicture.h"
#include "toolkit/gui/Button.h"
#include "toolkit/theme/LayoutEntityInfoDropdownMenuUiSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace InfoSheetPluginLinkTest {
namespace {

using namespace PVA::Core::Models;
using PVA::GUI::DropdownMenuStateType;
using PVA::Network::NetworkDependencyManager;
using PVA::Network::NetworkDependencyType;

// Counts the catalogue requests and answers none of them. The answer comes only when a test calls
// DeliverCatalog, which leaves room to check or change the sheet while it waits.
class CatalogProtocol final : public NetworkCore::IProtocol {
public:
    int SendPluginCatalogRequest() override
    {
        ++requests;
        return 0;
    }
    int requests = 0;
};

// "b1a0c001" is the stand-in desktop's Hotkey plugin.
constexpr const char* Hotkey = "b1a0c001";

class InfoSheetPluginLinkTest : public pva_test::ComposedAppTest {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        picture_ = std::make_unique<pva_test::PhonePicture>(scene_);
        Compose();
        // The completed dependencies are static and outlive a test. A PluginData entry left from
        // an earlier one would make the catalogue count as up to date, and no request would be
        // sent.
        NetworkDependencyManager::Reset();
        layout_ = std::make_shared<ApplicationLayoutModel>();
        layout_->SetUid("L1");
        widget_ = WidgetTest::NewWidget("w1");
        widget_->SetName("First");
        widget_->SetParent(layout_);
        layout_->AddChild(widget_);
        control_ = WidgetTest::AddMainPanel(widget_, "c1");
        // Two attributes: the property's row expands into both.
        linked_ = WidgetTest::AddAttribute(control_, PropertyType::Text, AttributeType::Text, DynamicValue(std::string("Lights")));
        linked_->SetControlParamUID("cp-text");
        WidgetTest::AddAttribute(control_, PropertyType::Text, AttributeType::Alignment, DynamicValue(std::string("MiddleCenter")));
        layout_->SetActiveWidget(widget_);
        Settle();
    }
    void TearDown() override
    {
        // The drop-down is closed while the composed app still stands; the base TearDown comes
        // after it.
        Dropdowns().SetState(DropdownMenuStateType::Default);
        Settle();
        // Link writes to a static collection under "w1", the UID each test gives its widget, so a
        // link left here would show up in the next test.
        PVA::Network::GatewayParamItemWrapperCollection::ClearGatewayParams();
        NetworkDependencyManager::Reset();
        ComposedAppTest::TearDown();
        picture_.reset();
    }
    void Settle()
    {
        for (int i = 0; i < 12; ++i) {
            Frame();
        }
    }
    // The right decides whether the sheet asks for the catalogue at all. Without this call the
    // rows come at once and the plugin stays unknown.
    void GrantCatalogRight()
    {
        container_->Resolve<PVA::User::UserAccountData>().Privileges.SetGlobalPrivilege(
            PVA::User::UserPrivilegeService().GetPrivilegeUid(PVA::User::UserPrivilegeType::GetPluginCatalog));
    }
    // The Text attribute linked to a plugin parameter; `toPlugin`: the control feeds the plugin.
    void Link(bool toPlugin, const std::string& pluginUid)
    {
        NetworkCore::GatewayParamItem::Values values;
        values.GatewayUId = "g1";
        values.WidgetUId = "w1";
        values.ControlUId = "c1";
        values.GatewayServiceInCode = toPlugin ? "PVA" : "AHK";
        values.GatewayServiceOutCode = toPlugin ? "AHK" : "PVA";
        (toPlugin ? values.IParamName : values.OParamName) = "Text.Text";
        (toPlugin ? values.OParamName : values.IParamName) = "Key";
        (toPlugin ? values.IParamValue : values.OParamValue) = "F5";
        (toPlugin ? values.OPluginUId : values.IPluginUId) = pluginUid;
        (toPlugin ? values.OParamUId : values.IParamUId) = "pp-key";
        PVA::Network::GatewayParamItemWrapperCollection::AddGatewayParam(
            "w1", std::make_shared<PVA::Network::GatewayParamItemWrapper>(std::make_shared<NetworkCore::GatewayParamItem>(values)));
    }
    // A failed assertion here leaves only this helper, not the calling test, and the dependency is
    // then not marked complete.
    void DeliverCatalog()
    {
        std::ifstream file(std::string(PVA_SOURCE_DIR) + "/apps/pvw-stub/data/plugins/catalog.json");
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_TRUE(Catalog().Initialize(text));
        // Marking the dependency complete is what lets a waiting sheet build its rows, within this
        // call and without a frame. The catalogue must be loaded before it, as the rows take the
        // plugin's name from it.
        NetworkDependencyManager::AddCompletedDependency(NetworkDependencyType::PluginData);
    }
    // A sheet controller over the app's sheet whose catalogue requests reach `protocol_`.
    std::unique_ptr<PVA::GUI::LayoutEntityInfoDropdownMenuController> SheetWithProtocol()
    {
        // The services are plain pointers to the app's catalogue and the fixture's requests_. A
        // test holds the controller as a local, so it is gone before either of them.
        PVA::GUI::LayoutEntityInfoDropdownMenuController::Services services;
        services.Catalog = &Catalog();
        services.Requests = &requests_;
        return std::make_unique<PVA::GUI::LayoutEntityInfoDropdownMenuController>(
            Sheet(), *PVA::GUI::LayoutEntityInfoDropdownMenuUiSettings::Instance(), Dropdowns(), std::move(services));
    }
    PVA::Network::NetworkPluginCatalogService& Catalog() { return container_->Resolve<PVA::Network::NetworkPluginCatalogService>(); }
    PVA::GUI::DropdownMenuStateController& Dropdowns() { return container_->Resolve<PVA::GUI::DropdownMenuStateController>(); }
    PVA::GUI::DropdownMenuPanelView& Sheet() { return *scene_.FindObject("LayoutEntityInfoDropdownMenu")->GetComponent<PVA::GUI::DropdownMenuPanelView>(); }
    // The row of the linked property: the one whose description names a plugin parameter.
    PVA::GUI::DropdownMenuItemView* LinkedRow()
    {
        // Null when no row names a plugin parameter, which the tests also use to show that a link
        // is absent.
        for (auto* row : Sheet().MenuItems()) {
            if (row->DescriptionText().find("PPUID") != std::string::npos) {
                return row;
            }
        }
        return nullptr;
    }

    std::shared_ptr<ApplicationLayoutModel> layout_;
    std::shared_ptr<WidgetModel> widget_;
    std::shared_ptr<ControlModel> control_;
    std::shared_ptr<IAttribute> linked_;
    CatalogProtocol protocol_;
    // The lambda hands out the address of protocol_, which is declared first and so destroyed
    // after requests_.
    PVA::Network::PluginCatalogRequests requests_{[this] { return &protocol_; }};
    std::unique_ptr<pva_test::PhonePicture> picture_;
};

// One link and the text its row must contain. The description is searched for as a part, so it may
// start in the middle of a line, at the colon before the value.
struct LinkCase {
    const char* name;
    bool toPlugin;
    const char* plugin;
    const char* description;
};

// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// struct's bytes.
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class InfoSheetPluginLinkDescription : public InfoSheetPluginLinkTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(InfoSheetPluginLinkDescription, TheRowsWaitForTheCatalogueThenDescribeTheLink)
{
    const auto& c = GetParam();
    GrantCatalogRight();
    Link(c.toPlugin, c.plugin);
    auto sheet = SheetWithProtocol();
    // With the right granted and no catalogue yet, the update sends one request and leaves the
    // sheet empty.
    sheet->UpdateDropdownUi(std::shared_ptr<IEntityModel>(control_));
    EXPECT_EQ(protocol_.requests, 1);
    EXPECT_TRUE(Sheet().MenuItems().empty()) << "no row before the catalogue";

    DeliverCatalog();
    const auto* row = LinkedRow();
    ASSERT_NE(row, nullptr);
    // The direction picks the word before the parameter, "To: Key" or "From: Key". A UID the
    // catalogue lacks, such as "nope", still gives a full row, with "Unknown" as the plugin's
    // name.
    EXPECT_NE(row->DescriptionText().find(c.description), std::string::npos) << row->DescriptionText();
}

// The last argument turns each case's name into the end of its test name, so the names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Links, InfoSheetPluginLinkDescription,
                         ::testing::Values(LinkCase{"ToAKnownPlugin", true, Hotkey, ":  F5\nTo: Key\nPlugin: Hotkey\nCPUID: cp-text\nPPUID: pp-key"},
                                           LinkCase{"FromAKnownPlugin", false, Hotkey, ":  F5\nFrom: Key\nPlugin: Hotkey\nCPUID: cp-text\nPPUID: pp-key"},
                                           LinkCase{"ToAnUnknownPlugin", true, "nope", ":  F5\nTo: Key\nPlugin: Unknown\nCPUID: cp-text\nPPUID: pp-key"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InfoSheetPluginLinkTest, AnUpToDateCatalogueBuildsAtOnceWithoutAsking)
{
    GrantCatalogRight();
    // Delivered before the sheet exists, so the update finds the dependency complete and builds
    // the rows in the same call.
    DeliverCatalog();
    Link(true, Hotkey);
    auto sheet = SheetWithProtocol();
    sheet->UpdateDropdownUi(std::shared_ptr<IEntityModel>(control_));
    EXPECT_EQ(protocol_.requests, 0);
    EXPECT_NE(LinkedRow(), nullptr);
}

TEST_F(InfoSheetPluginLinkTest, WithoutTheRightTheRowsComeAtOnceAndThePluginIsUnknown)
{
    Link(true, Hotkey);
    auto sheet = SheetWithProtocol();
    sheet->UpdateDropdownUi(std::shared_ptr<IEntityModel>(control_));
    EXPECT_EQ(protocol_.requests, 0);
    const auto* row = LinkedRow();
    ASSERT_NE(row, nullptr);
    // Hotkey's UID is in the catalogue file, but nothing has loaded it here, so the link is
    // described without the plugin's name.
    EXPECT_NE(row->DescriptionText().find("\nPlugin: Unknown\n"), std::string::npos) << row->DescriptionText();
}

TEST_F(InfoSheetPluginLinkTest, AnAnswerAfterTheSheetClosedOrMovedOnBuildsNothing)
{
    GrantCatalogRight();
    Link(true, Hotkey);
    auto sheet = SheetWithProtocol();
    sheet->UpdateDropdownUi(std::shared_ptr<IEntityModel>(control_));
    // Closed between request and answer: the pending build must be dropped, or the delivery below
    // would fill a sheet nobody has open.
    sheet->CloseMenu();
    DeliverCatalog();
    EXPECT_TRUE(Sheet().MenuItems().empty()) << "the closed sheet stays empty";

    // Makes the catalogue out of date again, so the next update has to ask: the count goes from 1
    // to 2.
    NetworkDependencyManager::Reset();
    Catalog().Deprecate();
    sheet->UpdateDropdownUi(std::shared_ptr<IEntityModel>(control_));
    ASSERT_EQ(protocol_.requests, 2);
    // The widget has no link: its rows come at once; the control's answer must not replace them.
    sheet->UpdateDropdownUi(std::shared_ptr<IEntityModel>(widget_));
    const auto shown = Sheet().MenuItems().size();
    ASSERT_GT(shown, 0u);
    DeliverCatalog();
    // The count alone could match by chance if the control's rows took the widget's place, so the
    // missing linked row is checked as well.
    EXPECT_EQ(Sheet().MenuItems().size(), shown);
    EXPECT_EQ(LinkedRow(), nullptr);
}

#ifdef PVA_WITH_QT
TEST_F(InfoSheetPluginLinkTest, PictureOfTheLinkedPropertyExpanded)
{
    GrantCatalogRight();
    DeliverCatalog();
    Link(true, Hotkey);
    scene_.SetScreenSize(engine::Vector2{1080, 1920});
    Settle();
    // This goes through the app's own drop-down state, not SheetWithProtocol, so protocol_ plays
    // no part. The catalogue is delivered beforehand so that the rows are there once the frames
    // have run.
    Dropdowns().SetState(DropdownMenuStateType::LayoutEntityInfo, std::shared_ptr<IEntityModel>(control_));
    Settle();
    auto* row = LinkedRow();
    ASSERT_NE(row, nullptr);
    // The click expands the row into the property's two attributes, Text and Alignment, which is
    // why SetUp adds the second one.
    row->RowButton()->OnClick.Invoke();
    Settle();
    EXPECT_TRUE(row->IsExpanded());
    EXPECT_TRUE(picture_->Save("menus", "info-control-plugin-link-portrait"));
}
#endif

} // namespace
} // namespace InfoSheetPluginLinkTest
