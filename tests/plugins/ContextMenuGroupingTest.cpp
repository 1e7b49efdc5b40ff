// A control's context-menu gateways grouped by item, the next free item, the menu entries
// built from them, and the value the desktop gets for a chosen item.
#include "PluginsTestKit.h"

#include "model/controls/DynamicControlData.h"
#include "model/widgets/WidgetModel.h"
#include "plugins/ExistingPluginDistributor.h"
#include "plugins/GatewayParamContextMenuHelper.h"
#include "plugins/GatewayParamValidator.h"

namespace {

using PVA::Core::Models::ControlType;
using PVA::Network::GatewayParamItemWrapperCollection;

class ContextMenuGroupingTest : public PluginsTest::ShippedControlsTest {
protected:
    ContextMenuGroupingTest()
    {
        widget->SetUid("w1");
        button->SetParentWidget(widget);
        other->SetParentWidget(widget);
    }

    std::string Item(int index) const { return manager.GetContextMenuByIndex(ControlType::Button, index); }

    // An action gateway by default; a "DMY" one of type "caption" or "image" for a caption or an icon.
    std::shared_ptr<PVA::Network::GatewayParamItemWrapper> Store(const std::string& gatewayUid, const std::string& controlUid,
                                                                 const std::string& controlParamUid, const std::string& outCode = "PVA",
                                                                 const std::string& type = "", const std::string& input = "",
                                                                 const std::string& value = "")
    {
        PluginsTest::Record record(gatewayUid, "w1", controlUid);
        record.Input("x", outCode);
        record.values.OControlParamUId = controlParamUid;
        record.values.IParamType = type;
        record.values.IParamValue = input;
        record.values.OParamValue = value;
        auto gateway = record.Wrap();
        GatewayParamItemWrapperCollection::AddGatewayParam("w1", gateway);
        return gateway;
    }

    PluginsTest::StoreGuard store;
    std::shared_ptr<PVA::Core::Models::WidgetModel> widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    std::shared_ptr<PVA::Core::Models::ControlModel> button = Build(ControlType::Button, "b1");
    std::shared_ptr<PVA::Core::Models::ControlModel> other = Build(ControlType::Button, "b2");
    PVA::Network::GatewayParamValidator validator;
    PVA::Network::GatewayParamContextMenuHelper helper{validator, manager};
};

TEST_F(ContextMenuGroupingTest, GroupsByItemInStoreOrderAndFindsTheNextItem)
{
    EXPECT_EQ(helper.GetNextMenuItemIndex(*button), 0) << "no menu gateways";
    const auto action = Store("g1", "b1", Item(0) + "_ac");
    const auto caption = Store("g2", "b1", Item(0) + "_ca");
    Store("g3", "b2", Item(1) + "_ac");
    const auto third = Store("g4", "b1", Item(2) + "_ac");
    const auto icon = Store("g5", "b1", Item(0) + "_ic");

    const auto groups = helper.GetGatewayParamsForContextMenu(*button);
    ASSERT_EQ(groups.size(), 2u) << "another control's item does not join";
    EXPECT_EQ(groups[0].first, Item(0));
    EXPECT_EQ(groups[0].second, (PVA::Network::GatewayList{action, caption, icon}));
    EXPECT_EQ(groups[1].first, Item(2));
    EXPECT_EQ(groups[1].second, PVA::Network::GatewayList{third});
    EXPECT_EQ(helper.GetGatewayContextMenuItemsCount(*button), 2);
    EXPECT_EQ(helper.GetNextMenuItemIndex(*button), 3);

    // A clone of a dynamic control shows its master's menu.
    auto clone = Build(ControlType::Button, "clone");
    clone->SetParentWidget(widget);
    clone->SetRole(PVA::Control::Dynamic::ControlRole::Slave);
    clone->SetMasterControl(button);
    EXPECT_EQ(helper.GetGatewayContextMenuItemsCount(*clone), 2);
}

TEST_F(ContextMenuGroupingTest, MenuEntriesFromExistingGatewaysInMenuOrder)
{
    const PVA::Network::ExistingPluginDistributor distributor{helper, manager, nullptr};
    EXPECT_TRUE(distributor.GetExistingPluginModels(button).empty()) << "no menu gateways, no entries";

    // Item 2 is stored first; its caption has no input value, so its own value shows.
    const auto laterAction = Store("g1", "b1", Item(2) + "_ac");
    Store("g2", "b1", Item(2) + "_ca", "DMY", "caption", "", "Stop");
    const auto icon = Store("g3", "b1", Item(0) + "_ic", "DMY", "image", "", "play.svg");
    const auto caption = Store("g4", "b1", Item(0) + "_ca", "DMY", "caption", "Play", "ignored");
    const auto action = Store("g5", "b1", Item(0) + "_ac");
    Store("g6", "b2", Item(1) + "_ac");

    const auto items = distributor.GetExistingPluginModels(button);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Uid(), Item(0)) << "ordered by menu index, not by store order";
    EXPECT_EQ(items[0].Index(), 0);
    EXPECT_EQ(items[0].ActionGateway(), action);
    EXPECT_EQ(items[0].CaptionGateway(), caption);
    EXPECT_EQ(items[0].IconGateway(), icon);
    EXPECT_EQ(items[0].Caption(), "Play") << "the input value wins";
    EXPECT_EQ(items[0].IconName(), "play.svg");
    EXPECT_EQ(items[0].ContextMenuType(), PVA::Network::GatewayContextMenuType::Remote);
    EXPECT_EQ(items[0].State(), PVA::GUI::InteractableComponentStateType::Enabled);
    EXPECT_EQ(items[0].Control(), button);
    EXPECT_FALSE(items[0].IsDirty());

    EXPECT_EQ(items[1].Uid(), Item(2));
    EXPECT_EQ(items[1].Index(), 2);
    EXPECT_EQ(items[1].ActionGateway(), laterAction);
    EXPECT_EQ(items[1].Caption(), "Stop");
    EXPECT_EQ(items[1].IconGateway(), nullptr);
    EXPECT_EQ(items[1].IconName(), "");
}

TEST_F(ContextMenuGroupingTest, AnEntryWithoutActionOrCaptionIsUnlinkedAndBlank)
{
    const PVA::Network::ExistingPluginDistributor distributor{helper, manager, nullptr};
    Store("g1", "b1", Item(1) + "_ic", "DMY", "image", "", "x.svg");
    const auto items = distributor.GetExistingPluginModels(button);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FALSE(items[0].HasActionGateway());
    EXPECT_EQ(items[0].ContextMenuType(), PVA::Network::GatewayContextMenuType::None);
    EXPECT_EQ(items[0].Caption(), "");
    EXPECT_EQ(items[0].IconName(), "x.svg");
}

// "@id" stands for the data item the target shows (a clone of a list row); only the whole value
// is the placeholder, and the control-side value is read whichever way the gateway runs.
TEST_F(ContextMenuGroupingTest, TheValueSentForAChosenItem)
{
    auto clone = Build(ControlType::Button, "clone");
    clone->SetRole(PVA::Control::Dynamic::ControlRole::Slave);
    clone->SetMasterControl(button);
    clone->SetDynamicData(std::make_shared<PVA::Core::Models::DynamicControlData>("17", "row 17", "h17", false));
    enum class Target { Clone, NoItem, None };
    const struct {
        const char* name;
        bool output;
        std::optional<std::string> value;
        Target target;
        std::string expected;
    } cases[] = {
        {"the clone's item id", false, "@id", Target::Clone, "17"},
        {"read from the input side of an outbound gateway", true, "@id", Target::Clone, "17"},
        {"a control that shows no item", false, "@id", Target::NoItem, ""},
        {"no target", false, "@id", Target::None, ""},
        {"a plain value on a clone", false, "2", Target::Clone, "2"},
        {"a value that only holds the placeholder", false, "row-@id", Target::Clone, "row-@id"},
        {"an unset value", false, std::nullopt, Target::Clone, ""},
    };
    for (const auto& c : cases) {
        PluginsTest::Record record("g1", "w1", "b1");
        if (c.output) {
            record.Output("x");
            record.values.IParamValue = c.value;
            record.values.OParamValue = "other side";
        } else {
            record.Input("x", "PVA");
            record.values.OParamValue = c.value;
            record.values.IParamValue = "other side";
        }
        const auto target = c.target == Target::Clone ? clone : c.target == Target::NoItem ? button : nullptr;
        EXPECT_EQ(PVA::Network::GatewayParamContextMenuHelper::ParseContextGatewayValueForPvw(target, *record.Wrap()), c.expected) << c.name;
    }
}

} // namespace
