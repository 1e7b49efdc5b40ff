// A control's context-menu gateways grouped by item, and the next free item.
#include "PluginsTestKit.h"

#include "model/widgets/WidgetModel.h"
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

    std::shared_ptr<PVA::Network::GatewayParamItemWrapper> Store(const std::string& gatewayUid, const std::string& controlUid,
                                                                 const std::string& controlParamUid)
    {
        PluginsTest::Record record(gatewayUid, "w1", controlUid);
        record.Input("x");
        record.values.OControlParamUId = controlParamUid;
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

} // namespace
