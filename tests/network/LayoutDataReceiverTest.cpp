/*
 * Checks the order in which LayoutDataReceiver handles a layout record: limits first, then assets,
 * then the parse, which waits until the macrotype catalogue is reported as read. The asset loader
 * and the decoder append to one string, so a single comparison shows both what ran and in which
 * order. The parser and network controller are real, and a recording protocol shows what is
 * answered to the desktop.
 */
#include "network/LayoutDataReceiver.h"

#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "link/info/LayoutInfo.h"
#include "model/layouts/LayoutModel.h"
#include "network/DesktopInputLimits.h"
#include "network/ILegacyLayoutDecoder.h"
#include "network/LayoutParser.h"
#include "network/NetworkController.h"
#include "network/NetworkDependencyManager.h"
#include "support/EventRecordingProtocol.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Message = Pavox::Network::Proto::TcpMessage;
using PVA::Core::Models::ILayout;
using PVA::Network::NetworkDependencyManager;
using PVA::Network::NetworkDependencyType;

// Decodes to a layout with the record's uid and notes the step.
class RecordingDecoder final : public PVA::Network::ILegacyLayoutDecoder {
public:
    // Holds a reference to the string, which therefore must outlive the decoder.
    explicit RecordingDecoder(std::string& steps) : steps_(steps) {}
    std::shared_ptr<ILayout> Decode(const NetworkCore::LayoutInfo* info) override
    {
        steps_ += "parse " + info->UId().value_or("") + ";";
        auto layout = std::make_shared<PVA::Core::Models::LayoutModel>();
        layout->SetUid(info->UId().value_or(""));
        return layout;
    }

private:
    std::string& steps_;
};

// A receiver over a real parser; the asset loader notes what it is given.
class LayoutDataReceiverTest : public ::testing::Test {
protected:
    LayoutDataReceiverTest()
    {
        // Completed dependencies are kept statically. Without the reset, a catalogue reported by
        // an earlier test would let the parse run at once.
        NetworkDependencyManager::Reset();
        engine::Scheduler::SetCurrent(&scheduler);
        controller.SetProtocol(&protocol);
    }
    ~LayoutDataReceiverTest() override
    {
        // The receiver goes first, while the parser and the scheduler it works with are still in
        // place; the static state is cleared last so the next test starts clean.
        receiver.reset();
        controller.SetProtocol(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
        NetworkDependencyManager::Reset();
    }

    static NetworkCore::LayoutInfo Record(const std::string& uid)
    {
        return NetworkCore::LayoutInfo(21, std::nullopt, std::nullopt, uid, "Main", std::nullopt, Message::LayoutApplication);
    }

    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    pva_test::EventRecordingProtocol protocol;
    PVA::Network::NetworkController controller;
    std::string steps;
    // Members are built in this order: the decoder needs steps, the parser needs the decoder and
    // controller, and the receiver needs the parser.
    RecordingDecoder decoder{steps};
    std::shared_ptr<ILayout> shown;
    // Drawing is reduced to remembering the layout, and it finishes without waiting, so a parse
    // completes within the call that starts it.
    PVA::Network::LayoutParser parser{decoder, controller,
        [this](const NetworkCore::LayoutInfo&, const std::shared_ptr<ILayout>& layout, engine::FrameBudget&) -> engine::Task<> {
            shown = layout;
            co_return;
        }};
    bool assetsFail = false;
    // Held by pointer so that a test can destroy the receiver early while the parser lives on. The
    // step is noted before the throw, so a failed load is still visible in steps.
    std::unique_ptr<PVA::Network::LayoutDataReceiver> receiver = std::make_unique<PVA::Network::LayoutDataReceiver>(
        parser, [this](const NetworkCore::LayoutInfo& info) {
            steps += "assets " + info.UId().value_or("") + ";";
            if (assetsFail) {
                throw std::runtime_error("archive not written");
            }
        },
        [](const NetworkCore::LayoutInfo&) { return true; });
};

// The archives load at once; the parse waits for this connection's catalogue, or runs at once
// when the catalogue is already read.
TEST_F(LayoutDataReceiverTest, AssetsLoadFirstAndTheParseWaitsForTheCatalogue)
{
    receiver->ReceiveLayoutData(Record("L1"));
    EXPECT_EQ(steps, "assets L1;");
    EXPECT_FALSE(shown);

    // The waiting parse runs inside this call; no frame is needed.
    NetworkDependencyManager::AddCompletedDependency(NetworkDependencyType::MacrotypeData);
    EXPECT_EQ(steps, "assets L1;parse L1;");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Uid(), "L1");

    receiver->ReceiveLayoutData(Record("L2"));
    EXPECT_EQ(steps, "assets L1;parse L1;assets L2;parse L2;");
    EXPECT_EQ(shown->Uid(), "L2");
}

TEST_F(LayoutDataReceiverTest, AFailedAssetLoadReachesTheCallerAndTheLayoutIsNotParsed)
{
    assetsFail = true;
    EXPECT_THROW(receiver->ReceiveLayoutData(Record("L1")), std::runtime_error);
    // Reporting the catalogue after the failure shows that no parse was left waiting for it.
    NetworkDependencyManager::AddCompletedDependency(NetworkDependencyType::MacrotypeData);
    EXPECT_EQ(steps, "assets L1;");
    EXPECT_FALSE(shown);
    EXPECT_TRUE(protocol.events.empty());
}

// A record past the limits writes no archive; the parser refuses it and tells the desktop.
TEST_F(LayoutDataReceiverTest, ARecordPastTheLimitsLoadsNoAssetsAndIsRefused)
{
    // Reported beforehand, so the parser gets the record at once and its answer is there when the
    // call returns.
    NetworkDependencyManager::AddCompletedDependency(NetworkDependencyType::MacrotypeData);
    const std::string longName(PVA::Network::DesktopInputLimits::MaxTextLength + 1, 'n');
    receiver->ReceiveLayoutData(NetworkCore::LayoutInfo(21, std::nullopt, std::nullopt, "L1", longName, std::nullopt, Message::LayoutApplication));
    // An empty string means neither the asset loader nor the decoder was reached.
    EXPECT_EQ(steps, "");
    EXPECT_FALSE(shown);
    ASSERT_EQ(protocol.events.size(), 1u);
    EXPECT_EQ(protocol.events[0].Action, Message::LayoutDrawEnd);
    EXPECT_FALSE(protocol.events[0].Result);
}

TEST_F(LayoutDataReceiverTest, ALayoutStillWaitingWhenTheReceiverGoesIsDropped)
{
    receiver->ReceiveLayoutData(Record("L1"));
    receiver.reset();
    // The parser still exists here, so an unchanged steps string shows that the receiver withdrew
    // its waiting parse when it was destroyed.
    NetworkDependencyManager::AddCompletedDependency(NetworkDependencyType::MacrotypeData);
    EXPECT_EQ(steps, "assets L1;");
    EXPECT_FALSE(shown);
}

} // namespace
