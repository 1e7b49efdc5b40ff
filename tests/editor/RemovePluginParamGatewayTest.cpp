/*
 * Tests the commands that take one gateway, or a list of them, out of the shared gateway store and
 * put them back on undo. A test stores gateways under a widget uid, runs a command and then checks
 * the route requests that arrived, the gateway's enabled flag, and whether it sits in the store or
 * in the removal queue. Store and queue are static, so they outlive a test and have to be emptied
 * after it. The commands are built from an attribute and gateways alone; the widget uid and the
 * request receiver are not passed to them.
 */
#include "editor/commands/GatewayRouteRequests.h"
#include "editor/commands/RemovePluginParamGateway.h"
#include "editor/commands/RemovePluginParamsGateway.h"
#include "model/attributes/AttributeKinds.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using PVA::Core::Commands::GatewayRouteRequests;
using PVA::Core::Commands::RemovePluginParamGateway;
using PVA::Core::Commands::RemovePluginParamsGateway;
using PVA::Network::GatewayParamItemWrapper;
using PVA::Network::GatewayParamItemWrapperCollection;
using GatewayPtr = std::shared_ptr<GatewayParamItemWrapper>;

// The desktop side of the route switches, as the requests arrive.
class RecordingRouteRequests final : public GatewayRouteRequests {
public:
    // Both switches write to one list, so a test sees their order as well as their number: a
    // removal and its undo read "disable g1", "enable g1".
    void SendDisableGateway(const std::string& gatewayUid) override { requests.push_back("disable " + gatewayUid); }
    void SendEnableGateway(const std::string& gatewayUid) override { requests.push_back("enable " + gatewayUid); }
    std::vector<std::string> requests;
};

class RemovePluginParamGatewayTest : public ::testing::Test {
protected:
    // A gateway can end a test in either place, since Do moves it from the store to the removal
    // queue. Clearing just one would let it show up in the next test.
    void TearDown() override
    {
        GatewayParamItemWrapperCollection::ClearGatewayParams();
        GatewayParamItemWrapperCollection::ClearGatewayParamsToRemove();
    }

    static GatewayPtr StoredGateway(const std::string& uid, const std::string& widgetUid = "w1")
    {
        // The widget uid goes into the item as well as into the store key. A command gets no
        // widget uid of its own, so undo depends on the item to know where the gateway belongs.
        auto gateway = std::make_shared<GatewayParamItemWrapper>(NetworkCore::GatewayParamItem(uid, widgetUid));
        // Enabled beforehand, so that a false IsEnabled after Do proves a change.
        gateway->Enable();
        GatewayParamItemWrapperCollection::AddGatewayParam(widgetUid, gateway);
        return gateway;
    }

    static bool IsStored(const GatewayPtr& gateway, const std::string& widgetUid = "w1")
    {
        return IsIn(GatewayParamItemWrapperCollection::GatewayParams(), gateway, widgetUid);
    }
    // Queued for deletion on the desktop at the next save.
    static bool IsPending(const GatewayPtr& gateway, const std::string& widgetUid = "w1")
    {
        return IsIn(GatewayParamItemWrapperCollection::GatewayParamsToRemove(), gateway, widgetUid);
    }
    // Compares pointers, not uids: an equal copy put back by undo would not count as stored. A
    // widget without an entry gives false, and find does not create one.
    static bool IsIn(const PVA::Network::GatewayMap& map, const GatewayPtr& gateway, const std::string& widgetUid)
    {
        const auto found = map.find(widgetUid);
        return found != map.end() && std::find(found->second.begin(), found->second.end(), gateway) != found->second.end();
    }

    // The tests hand this object to no command, yet the requests land here, so it has to exist
    // before Do runs.
    RecordingRouteRequests desktop;
    std::shared_ptr<PVA::Core::Models::IAttribute> attribute = std::make_shared<PVA::Core::Models::TextAttribute>();
};

TEST_F(RemovePluginParamGatewayTest, DoDisablesAndUnstoresUndoRestores)
{
    const auto gateway = StoredGateway("g1");
    RemovePluginParamGateway command(attribute, gateway);
    EXPECT_EQ(command.Context(), attribute);
    EXPECT_TRUE(command.AffectedByGlobalUndo());

    command.Do();
    EXPECT_EQ(desktop.requests, std::vector<std::string>{"disable g1"});
    EXPECT_FALSE(gateway->IsEnabled());
    EXPECT_FALSE(IsStored(gateway));
    EXPECT_TRUE(IsPending(gateway));

    command.Undo();
    EXPECT_EQ(desktop.requests, (std::vector<std::string>{"disable g1", "enable g1"}));
    EXPECT_TRUE(gateway->IsEnabled());
    EXPECT_TRUE(IsStored(gateway));
    EXPECT_FALSE(IsPending(gateway));
}

TEST_F(RemovePluginParamGatewayTest, UndoPutsTheGatewayBackUnderItsOwnWidget)
{
    // Stored under "other" instead of the default "w1", so an undo that fell back on a fixed
    // widget uid would fail both checks below.
    const auto gateway = StoredGateway("g1", "other");
    RemovePluginParamGateway command(attribute, gateway);
    command.Do();
    command.Undo();
    EXPECT_TRUE(IsStored(gateway, "other"));
    EXPECT_FALSE(IsStored(gateway, "w1"));
}

TEST_F(RemovePluginParamGatewayTest, ListFormWorksInListOrder)
{
    const auto first = StoredGateway("g1");
    const auto second = StoredGateway("g2");
    // Shares widget "w1" with the two removed gateways, which shows that the list command takes
    // out the given gateways and not the widget's whole entry.
    const auto untouched = StoredGateway("g3");
    RemovePluginParamsGateway command(attribute, {first, second});
    EXPECT_EQ(command.Context(), attribute);
    EXPECT_TRUE(command.AffectedByGlobalUndo());

    command.Do();
    EXPECT_FALSE(IsStored(first));
    EXPECT_FALSE(IsStored(second));
    EXPECT_TRUE(IsStored(untouched));
    EXPECT_TRUE(untouched->IsEnabled());

    command.Undo();
    // Undo runs forwards through the list too: g1 is enabled before g2, not in the reverse order
    // usual for undo.
    EXPECT_EQ(desktop.requests, (std::vector<std::string>{"disable g1", "disable g2", "enable g1", "enable g2"}));
    EXPECT_TRUE(IsStored(first));
    EXPECT_TRUE(IsStored(second));
    EXPECT_TRUE(first->IsEnabled() && second->IsEnabled());
}

TEST_F(RemovePluginParamGatewayTest, RedoAfterUndoRemovesAgain)
{
    const auto gateway = StoredGateway("g1");
    RemovePluginParamGateway command(attribute, gateway);
    command.Do();
    command.Undo();
    // The same command object runs again, so neither Do nor Undo may use up the gateway it holds.
    command.Do();
    EXPECT_FALSE(IsStored(gateway));
    EXPECT_EQ(desktop.requests.back(), "disable g1");
}

TEST_F(RemovePluginParamGatewayTest, MissingArgumentsAreRejected)
{
    const auto gateway = StoredGateway("g1");
    // The constructor throws, so a command with a missing part cannot reach Do.
    EXPECT_THROW(RemovePluginParamGateway(nullptr, gateway), std::invalid_argument);
    EXPECT_THROW(RemovePluginParamGateway(attribute, nullptr), std::invalid_argument);
    // A single null spoils the list, even behind a valid gateway.
    EXPECT_THROW(RemovePluginParamsGateway(attribute, {gateway, nullptr}), std::invalid_argument);
}

} // namespace
