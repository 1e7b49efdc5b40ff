// The composed app against the stand-in desktop on loopback, sent layouts far larger than a person
// builds: the build is spread over frames, so the link keeps pinging and the layout is answered;
// one over the control limit is refused and the layout on screen stays.
#include "StubbedAppTest.h"
#include "support/LargeLayout.h"

#include "editor/conversion/LegacyLayoutDecoder.h"
#include "engine/log/PlatformLog.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "network/LayoutParser.h"
#include "network/NetworkConnectionUtils.h"
#include "presentation/rendering/LayoutRenderingService.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace LargeLayoutWithStubTest {
namespace {

using namespace std::chrono_literals;
using Message = Pavox::Network::Proto::TcpMessage;
using PVA::Network::NetworkConnectionStatus;
using PVA::Network::NetworkConnectionUtils;

class LargeLayoutWithStubTest : public pva_test::StubbedAppTest {
protected:
    LargeLayoutWithStubTest() : StubbedAppTest("pvw-stub-large-layout-requests.jsonl") {}

    void SetUp() override
    {
#if defined(__SANITIZE_THREAD__)
        // The frames of app time run on while the link's threads, many times slower here, decode
        // the megabytes of one frame: the lost-link watch can see more than its time-out go by.
        GTEST_SKIP() << "frames of thousands of controls are decoded too slowly under the thread sanitizer";
#endif
        StubbedAppTest::SetUp();
        // The stub's sample layout, drawn on connecting, is the one on screen.
        ASSERT_TRUE(RunUntil([&] { return DrawEnds().size() == 1; }));
        ASSERT_EQ(Shown(), "stub-layout");
    }

    std::string Shown()
    {
        const auto layout = container_->Resolve<PVA::GUI::LayoutRenderingService>().GetLayoutModel();
        return layout ? layout->Uid() : std::string();
    }
    // Frames of `step` app time, each with a millisecond of real time for the loopback traffic.
    bool RunUntil(const std::function<bool()>& condition, engine::Duration step = 16ms)
    {
        return pva_test::FramesUntil([this, step] { Frame(step); }, condition);
    }
};

// Each frame of the build stands for a quarter second of the app's time, so the build spans
// several ping periods: the pings go on, the link stays up and the layout is answered once.
TEST_F(LargeLayoutWithStubTest, PingsGoOnWhileALargeLayoutIsBuilt)
{
    constexpr int Buttons = 6000;
    const std::size_t pingsBefore = stub_->CountOf(Message::ClientToServer_PingRequest);
    stub_->Push(pva_test::LargeLayoutMessage(Buttons));
    ASSERT_TRUE(RunUntil([] { return PVA::Network::LayoutParser::IsParsing(); }));

    int buildFrames = 0;
    std::size_t pingsDuringBuild = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (PVA::Network::LayoutParser::IsParsing()) {
                ++buildFrames;
                pingsDuringBuild = stub_->CountOf(Message::ClientToServer_PingRequest) - pingsBefore;
                return false;
            }
            return true;
        },
        250ms));

    EXPECT_GE(buildFrames, 3) << "the build is spread over frames";
    EXPECT_GE(pingsDuringBuild, 1u) << "pings went out while the layout was built";
    EXPECT_EQ(NetworkConnectionUtils::CurrentStatus(), NetworkConnectionStatus::Connected);
    ASSERT_TRUE(RunUntil([&] { return DrawEnds().size() == 2; }));
    const auto answer = DrawEnds()[1];
    EXPECT_NE(answer.find("\"LayoutUId\":\"large-layout\""), std::string::npos) << answer;
    EXPECT_NE(answer.find("\"Result\":true"), std::string::npos) << answer;
    EXPECT_EQ(Shown(), "large-layout");
    const auto layout = container_->Resolve<PVA::GUI::LayoutRenderingService>().GetLayoutModel();
    EXPECT_EQ(layout->Children().front()->GetAllControls().size(), static_cast<std::size_t>(Buttons + 1));
}

// Over the limit of a widget's controls: one log line naming the limit, Result false, and the
// layout on screen stays.
TEST_F(LargeLayoutWithStubTest, ALayoutOverTheControlLimitIsRefusedAndTheShownOneStays)
{
    std::mutex linesMutex;
    std::vector<std::string> refusals;
    engine::PlatformLog::SetEnabled(true);
    auto watch = engine::PlatformLog::SubscribeThreaded([&](const engine::LogEntry& entry) {
        if (entry.message.find("too-large") != std::string::npos) {
            const std::lock_guard lock(linesMutex);
            refusals.push_back(entry.message);
        }
    });
    const int buttons = static_cast<int>(PVA::Core::Controllers::LegacyLayoutDecoder::MaxControlsPerWidget);
    stub_->Push(pva_test::LargeLayoutMessage(buttons, "too-large")); // with its main panel, one over
    ASSERT_TRUE(RunUntil([&] { return DrawEnds().size() == 2; }));
    const auto answer = DrawEnds()[1];
    EXPECT_NE(answer.find("\"LayoutUId\":\"too-large\""), std::string::npos) << answer;
    EXPECT_NE(answer.find("\"Result\":false"), std::string::npos) << answer;
    EXPECT_EQ(Shown(), "stub-layout");
    ASSERT_TRUE(RunUntil([&] {
        const std::lock_guard lock(linesMutex);
        return !refusals.empty();
    }));
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    const std::lock_guard lock(linesMutex);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_NE(refusals[0].find("more than the " + std::to_string(buttons) + " a widget may hold"), std::string::npos) << refusals[0];
}

} // namespace
} // namespace LargeLayoutWithStubTest
