/*
 * Checks that the preset controller answers lookups from the preset store and tells subscribers
 * when presets arrive. The tests do not touch the store themselves: Receive raises the network
 * event that carries the presets, and the effect is then read through the controller. Objects
 * handed back are compared with the one that was sent, so a shared object would fail. A counter
 * outside the fixture records how often the callback ran.
 */
#include "model/presets/PresetTestKit.h"

#include "editor/controllers/ControlPresetController.h"
#include "foundation/logging/TestLogger.h"
#include "model/InvalidEnumArgumentException.h"
#include "network/events/NetworkEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ControlPresetControllerTest {
namespace {

using namespace PresetTest;
using PVA::Core::Controllers::ControlPresetController;
using PVA::Core::Signals::NetworkEvent;
using PVA::Core::Signals::NetworkEventSignalType;

// Lives outside the fixture because the callback is made from a plain function, which has no
// object to count in; SetUp therefore has to zero it for each test.
int arrivals = 0;
void CountArrival() { ++arrivals; }

std::shared_ptr<ControlPreset> Preset(const std::string& uid, ControlType type, float order)
{
    return ControlPreset::Create(Record(uid, type, 1), PresetWidget("w-" + uid, order), nullptr);
}

void Receive(const std::vector<std::shared_ptr<IControlModelPreset>>& presets)
{
    NetworkEvent::Invoke({presets, NetworkEventSignalType::ReceiveControlPresetData});
}

class ControlPresetControllerTest : public ::testing::Test {
protected:
    void SetUp() override { arrivals = 0; }

    // Order matters here: the store takes the logger and the controller takes the store, so each
    // is built after, and destroyed before, what it uses.
    PVA::Core::Services::TestLogger logger;
    PVA::Core::Services::ControlPresetsProvider store{logger};
    ControlPresetController presets{store};
};

TEST_F(ControlPresetControllerTest, AnswersFromTheStoreWithCopies)
{
    EXPECT_EQ(ControlPresetController::Instance(), &presets);
    EXPECT_FALSE(presets.HasPresets());
    EXPECT_FALSE(presets.GetPresetsRecievedFlagState());
    // Asking by type for a preset that is not there throws, whereas an unknown uid, tried below,
    // gives null.
    EXPECT_THROW(presets.GetPreset(ControlType::Label), PVA::Core::Models::InvalidEnumArgumentException);

    const auto label = Preset("label", ControlType::Label, 2);
    Receive({Preset("button", ControlType::Button, 1), label});

    EXPECT_TRUE(presets.HasPresets());
    EXPECT_TRUE(presets.GetPresetsRecievedFlagState());
    const auto found = presets.GetPresetById(label->PresetUid());
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found, label) << "a copy, so a caller cannot change the store";
    EXPECT_EQ(found->ControlType(), ControlType::Label);
    EXPECT_EQ(presets.GetPresetById("none"), nullptr);
    EXPECT_EQ(presets.GetPreset(ControlType::Label)->PresetUid(), label->PresetUid());

    const auto all = presets.InstantiateAllPresets();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->ControlType(), ControlType::Button) << "in the store's order";
    EXPECT_NE(all[1], label);
    int walked = 0;
    for (const auto& each : presets.GetAllPresets()) {
        EXPECT_NE(each, label);
        ++walked;
    }
    EXPECT_EQ(walked, 2);

    presets.ResetPresetsRecievedFlag();
    EXPECT_FALSE(presets.GetPresetsRecievedFlagState());
}

TEST_F(ControlPresetControllerTest, ACallbackRunsOnEachArrivalUntilItsSubscriptionEnds)
{
    const auto callback = ControlPresetController::Callback::FromFunction(&CountArrival);
    auto subscription = presets.SubscribeTo_NetworkPresetsReceived(callback);
    Receive({Preset("a", ControlType::Button, 1)});
    Receive({Preset("b", ControlType::Button, 2)});
    EXPECT_EQ(arrivals, 2);

    subscription.Dispose();
    Receive({Preset("c", ControlType::Button, 3)});
    EXPECT_EQ(arrivals, 2);

    // The same callback goes in a second time, and now the callback itself, not the returned
    // subscription, is what removes it; the count staying at 2 after a fourth arrival shows that.
    auto again = presets.SubscribeTo_NetworkPresetsReceived(callback);
    presets.UnsubscribeFrom_NetworkPresetsReceived(callback);
    Receive({Preset("d", ControlType::Button, 4)});
    EXPECT_EQ(arrivals, 2) << "unsubscribed by the callback too";
}

} // namespace
} // namespace ControlPresetControllerTest
