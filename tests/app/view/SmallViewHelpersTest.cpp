/*
 * Checks what duplicating a widget sends over the network protocol, and when it sends nothing. The
 * fixture puts one widget into layout "L" and links a recording fake protocol to a
 * NetworkController. TryDuplicateWidget receives just the widget, so the tests judge it by the
 * fake's duplicates list afterwards.
 */
#include "app/commands/NeighbourFakes.h"

#include "app/view/WidgetDuplicateController.h"
#include "link/info/WidgetInfo.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/values/AttributeValue.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/NetworkController.h"

#include <gtest/gtest.h>

namespace SmallViewHelpersTest {
namespace {

using PVA::Core::Controllers::WidgetDuplicateController;
using namespace WidgetTest;

class WidgetDuplicateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        layout->SetUid("L");
        widget->SetParent(layout);
        layout->AddChild(widget);
        widget->SetMetadataUid("meta");
    }

    PVA::Network::NetworkController network;
    NeighbourFakes::FakeProtocol protocol;
    std::shared_ptr<ApplicationLayoutModel> layout = std::make_shared<ApplicationLayoutModel>();
    std::shared_ptr<WidgetModel> widget = NewWidget("w1");
};

TEST_F(WidgetDuplicateTest, SendsTheRecordsVersionsAndUids)
{
    network.SetProtocol(&protocol);
    // The record supplies the two versions, 70 and "v3", while the layout UID "L" and the metadata
    // UID "meta" come from the models prepared in SetUp.
    widget->SetLegacyData(std::make_shared<NetworkCore::WidgetInfo>(70, "w1", "n", "v3", "", "", "", 0.0f, "",
                                                                    std::vector<std::string>{}, std::string("")));
    WidgetDuplicateController::TryDuplicateWidget(widget);
    // Stops the test here if nothing was sent, because the next line reads element 0.
    ASSERT_EQ(protocol.duplicates.size(), 1u);
    const auto& sent = protocol.duplicates[0];
    EXPECT_EQ(sent.UIVersionPVA(), 70u);
    EXPECT_EQ(sent.LayoutUID(), std::optional<std::string>("L"));
    EXPECT_EQ(sent.WidgetUID(), std::optional<std::string>("w1"));
    EXPECT_EQ(sent.WidgetVersion(), std::optional<std::string>("v3"));
    EXPECT_EQ(sent.WidgetMetadataUID(), std::optional<std::string>("meta"));
}

TEST_F(WidgetDuplicateTest, NothingWithoutRecordOrLink)
{
    // The link is up for the first two calls, so the missing record and then the null widget must
    // be what holds the request back.
    network.SetProtocol(&protocol);
    WidgetDuplicateController::TryDuplicateWidget(widget);
    WidgetDuplicateController::TryDuplicateWidget(nullptr);
    // From here the case is reversed: the widget gets a record but the protocol is gone.
    network.SetProtocol(nullptr);
    widget->SetLegacyData(std::make_shared<NetworkCore::WidgetInfo>(1, "w1", "n", "v", "", "", "", 0.0f, "",
                                                                    std::vector<std::string>{}, std::string("")));
    WidgetDuplicateController::TryDuplicateWidget(widget);
    EXPECT_TRUE(protocol.duplicates.empty());
}

} // namespace

} // namespace SmallViewHelpersTest
