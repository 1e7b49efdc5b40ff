#include "network/ControlPropertyDataReceiver.h"

#include "model/values/ActionAttributeValue.h"
#include "network/NetworkControlParametersSystem.h"
#include "network/events/NetworkEvents.h"
#include "network/models/LegacyNetworkControlPropertyModel.h"
#include "plugins/ControlMacrotypeManager.h"

#include <gtest/gtest.h>

namespace {

using namespace PVA::Core::Models;
using PVA::Network::ControlAttributeType;
using PVA::Network::ControlMacrotypeManager;
using PVA::Network::LegacyNetworkControlPropertyModel;

class ControlPropertyDataReceiverTest : public ::testing::Test {
protected:
    ControlPropertyDataReceiverTest()
    {
        heard = PVA::Core::Signals::NetworkEvent::SubscribeToken([this](const PVA::Core::Signals::NetworkEventSignalData& data) {
            ASSERT_EQ(data.Type, PVA::Core::Signals::NetworkEventSignalType::ReceivePropertyData);
            const auto* model = data.Data.Get<std::shared_ptr<LegacyNetworkControlPropertyModel>>();
            ASSERT_NE(model, nullptr);
            models.push_back(*model);
        });
    }

    static NetworkCore::ControlParamItem Item(const std::string& name, const std::string& value, const std::string& type)
    {
        return NetworkCore::ControlParamItem(std::string("L"), std::string("W"), std::string("C"), std::string("Button"), std::string("P"),
                                             name, value, type);
    }

    PVA::Network::NetworkControlParametersSystem parameters;
    PVA::Network::ControlPropertyDataReceiver receiver{parameters, {&ControlMacrotypeManager::ParsePropertyType,
                                                                    &ControlMacrotypeManager::ParseAttributeType,
                                                                    &ControlMacrotypeManager::ParseActionType}};
    std::vector<std::shared_ptr<LegacyNetworkControlPropertyModel>> models;
    engine::Subscription heard;
};

TEST_F(ControlPropertyDataReceiverTest, EachItemIsRecordedAndAnnouncedParsed)
{
    NetworkCore::ControlParamInfo info;
    info.AddItem(Item("General.Enabled", "0", "bool"));
    info.AddItem(Item("Text.Text", "a;b", "string[]"));
    receiver.ControlPropertyDataReceived(info);

    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0]->ControlUID, "C");
    EXPECT_EQ(models[0]->PropertyType, PropertyType::General);
    EXPECT_EQ(models[0]->AttributeType, AttributeType::Enabled);
    EXPECT_EQ(models[0]->ControlAttributeType, ControlAttributeType::Default);
    EXPECT_EQ(models[0]->NetworkEntityModelAttribute->AttributeValue->Value.As<std::string>(), std::optional<std::string>("0"));
    EXPECT_EQ(models[1]->ControlAttributeType, ControlAttributeType::Array);
    ASSERT_TRUE(models[1]->LegacyParamItem);
    EXPECT_EQ(models[1]->LegacyParamItem->ControlParamValue(), NetworkCore::InfoText("a;b"));
    // Same control and parameter uid: one stored item, the latest.
    const auto* stored = parameters.TryGetControlParamItemsForThisWidget("W");
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->size(), 1u);
    EXPECT_EQ(stored->front().ControlParamValue(), NetworkCore::InfoText("a;b"));
}

TEST_F(ControlPropertyDataReceiverTest, AnActionPushCarriesAnActionValue)
{
    const auto model = receiver.BuildModel(Item("Action.Tap", "ctrl+c", "string"));
    EXPECT_EQ(model->PropertyType, PropertyType::Action);
    EXPECT_EQ(model->AttributeType, AttributeType::Action);
    const auto* action = dynamic_cast<const ActionAttributeValue*>(model->NetworkEntityModelAttribute->AttributeValue.get());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->ActionType, ActionType::Tap);
    EXPECT_EQ(model->NetworkEntityModelAttribute->ActionType, action->ActionType);
}

} // namespace
