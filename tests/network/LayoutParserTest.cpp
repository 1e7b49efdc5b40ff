/*
 * Drives LayoutParser from a record through decoding and drawing to the LayoutDrawEnd answer. The
 * decoder is a fake that can fail, and the draw callback is a coroutine that can fail or use up
 * its frame budget and continue in a later frame. Small layouts finish inside
 * ParseAndRenderLayout, while large ones need scheduler frames. The tests watch three things: the
 * layout last shown, the events sent over the protocol and the number of LayoutLoaded signals.
 */
#include "network/LayoutParser.h"

#include "engine/log/LogCapture.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "link/info/LayoutInfo.h"
#include "model/layouts/LayoutModel.h"
#include "network/ILegacyLayoutDecoder.h"
#include "network/LayoutDecodeException.h"
#include "network/NetworkController.h"
#include "network/events/NetworkEvents.h"
#include "support/EventRecordingProtocol.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Message = Pavox::Network::Proto::TcpMessage;
using PVA::Core::Models::ILayout;

// Decodes to a layout with the record's uid, or fails with the reason it is given.
class FakeDecoder final : public PVA::Network::ILegacyLayoutDecoder {
public:
    std::shared_ptr<ILayout> Decode(const NetworkCore::LayoutInfo* info) override
    {
        // Stays in force until the test clears it, so one decoder serves both failing and working
        // parses.
        if (failure) {
            throw PVA::Network::LayoutDecodeException(*failure);
        }
        auto layout = std::make_shared<PVA::Core::Models::LayoutModel>();
        layout->SetUid(info->UId().value_or(""));
        return layout;
    }
    std::optional<std::string> failure;
};

class LayoutParserTest : public ::testing::Test {
protected:
    LayoutParserTest()
        : parser(decoder, controller,
                 [this](const NetworkCore::LayoutInfo&, const std::shared_ptr<ILayout>& layout, engine::FrameBudget& budget) -> engine::Task<> {
                     // Checked inside the callback, because a small layout is finished, and the
                     // flag cleared, before ParseAndRenderLayout returns.
                     EXPECT_TRUE(PVA::Network::LayoutParser::IsParsing());
                     for (int i = 0; i < renderSteps; ++i) {
                         // When Spend reports the share as used up, the coroutine suspends here
                         // and goes on with the next share in a later frame.
                         if (budget.Spend()) {
                             co_await budget.NextShare();
                         }
                     }
                     // Thrown before shown is assigned, so a failed drawing leaves the earlier
                     // layout in place.
                     if (renderFails) {
                         throw std::runtime_error("no view to draw into");
                     }
                     shown = layout;
                 })
    {
        // A scheduler has to be current before a test parses something, since the drawing may have
        // to continue over frames.
        engine::Scheduler::SetCurrent(&scheduler);
        controller.SetProtocol(&protocol);
        // The subscription is kept in a member so that it lasts for the whole test.
        loaded = PVA::Core::Signals::NetworkEvent::SubscribeToken([this](const PVA::Core::Signals::NetworkEventSignalData& data) {
            if (data.Type == PVA::Core::Signals::NetworkEventSignalType::LayoutLoaded) {
                ++loadedEvents;
            }
        });
    }
    ~LayoutParserTest() override
    {
        controller.SetProtocol(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
    }

    static NetworkCore::LayoutInfo Record(const std::string& uid)
    {
        return NetworkCore::LayoutInfo(21, std::nullopt, std::nullopt, uid, "Main", std::nullopt, Message::LayoutApplication);
    }

    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    pva_test::EventRecordingProtocol protocol;
    PVA::Network::NetworkController controller;
    FakeDecoder decoder;
    bool renderFails = false;
    // Steps of drawing; beyond a frame's share they spread over frames.
    int renderSteps = 1;
    std::shared_ptr<ILayout> shown;
    int loadedEvents = 0;
    // Declared after the decoder and controller it is built from and after the fields its draw
    // callback uses, so it is destroyed before them.
    PVA::Network::LayoutParser parser;
    engine::Subscription loaded;
};

// With a single drawing step no frame has to run: the layout, the answer and the signal are all
// there when the call returns.
TEST_F(LayoutParserTest, DrawnLayoutIsShownAndAnsweredWithItsUid)
{
    parser.ParseAndRenderLayout(Record("L1"));

    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Uid(), "L1");
    ASSERT_EQ(protocol.events.size(), 1u);
    const auto& end = protocol.events[0];
    EXPECT_EQ(end.Type, Message::LayoutEvent);
    EXPECT_EQ(end.Action, Message::LayoutDrawEnd);
    EXPECT_EQ(end.LayoutType, Message::LayoutApplication);
    EXPECT_EQ(end.LayoutUId, std::optional<std::string>("L1"));
    EXPECT_TRUE(end.Result);
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_FALSE(PVA::Network::LayoutParser::IsParsing());
}

// A failure is answered with Result false and the layout shown before stays.
TEST_F(LayoutParserTest, FailureKeepsThePreviousLayoutAndReportsIt)
{
    parser.ParseAndRenderLayout(Record("L1"));
    // Kept as a pointer, so the later comparison proves that the same object is still shown and
    // not an equal one.
    const auto previous = shown;

    struct Case {
        const char* name;
        bool decodeFails;
        std::optional<std::string> expectedUid;
    };
    // Both are answered under the record's uid, so the desktop can match the answer.
    for (const Case& c : {Case{"decode", true, "L2"}, Case{"render", false, "L2"}}) {
        SCOPED_TRACE(c.name);
        protocol.events.clear();
        // Exactly one of the two stages fails per case. Clearing the decoder's failure matters for
        // the second case, which has to get through decoding to reach the drawing.
        decoder.failure = c.decodeFails ? std::optional<std::string>("Layout children count is 0!") : std::nullopt;
        renderFails = !c.decodeFails;

        parser.ParseAndRenderLayout(Record("L2"));

        EXPECT_EQ(shown, previous);
        ASSERT_EQ(protocol.events.size(), 1u);
        EXPECT_EQ(protocol.events[0].Action, Message::LayoutDrawEnd);
        EXPECT_FALSE(protocol.events[0].Result);
        EXPECT_EQ(protocol.events[0].LayoutUId, c.expectedUid);
        EXPECT_FALSE(PVA::Network::LayoutParser::IsParsing());
    }
}

// Offline affects the reporting, not the drawing: the layout is shown, but neither the answer nor
// the LayoutLoaded signal goes out.
TEST_F(LayoutParserTest, OfflineSendsNothing)
{
    controller.SetNetworkMode(PVA::Network::NetworkMode::Offline);
    parser.ParseAndRenderLayout(Record("L1"));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(protocol.events.empty());
    EXPECT_EQ(loadedEvents, 0);
}

// A layout larger than a frame's share is built over frames, the frames go on meanwhile, and it
// is answered once; a newer one arriving before it is built takes its place, the older answered
// with Result false; a parser going away mid-build answers nothing.
TEST_F(LayoutParserTest, ALargeLayoutIsBuiltOverFramesAndANewerOneTakesItsPlace)
{
    // Derived from the per-frame share so that it stays too large for one frame if that share
    // changes. The call starts the build and returns with it unfinished; the third RunFrame
    // completes it.
    renderSteps = 3 * PVA::Network::LayoutParser::ControlsPerFrame;
    parser.ParseAndRenderLayout(Record("L1"));
    EXPECT_TRUE(PVA::Network::LayoutParser::IsParsing());
    EXPECT_FALSE(shown);
    EXPECT_TRUE(protocol.events.empty());
    scheduler.RunFrame();
    scheduler.RunFrame();
    EXPECT_FALSE(shown) << "three shares take three frames";
    scheduler.RunFrame();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Uid(), "L1");
    ASSERT_EQ(protocol.events.size(), 1u);
    EXPECT_TRUE(protocol.events[0].Result);
    EXPECT_FALSE(PVA::Network::LayoutParser::IsParsing());

    // Created after L1 is done, so the entries cover just the replacement of L2 by L3.
    engine::LogCapture log;
    parser.ParseAndRenderLayout(Record("L2"));
    // Gives L2 one more share, so it is partly built when L3 arrives.
    scheduler.RunFrame();
    parser.ParseAndRenderLayout(Record("L3"));
    const auto entries = log.Entries();
    const auto superseded = std::count_if(entries.begin(), entries.end(), [](const engine::LogEntry& entry) {
        return entry.message.find("\"L2\" was not drawn: a newer layout came before it was built") != std::string::npos;
    });
    EXPECT_EQ(superseded, 1) << "said once";
    EXPECT_TRUE(std::none_of(entries.begin(), entries.end(), [](const engine::LogEntry& entry) { return entry.level == engine::LogLevel::Error; }))
        << "a superseded layout is no error";
    // The refusal of L2 is sent while L3 is being accepted, before another frame runs. The desktop
    // thus hears about L2 before L3.
    ASSERT_EQ(protocol.events.size(), 2u);
    EXPECT_EQ(protocol.events[1].LayoutUId, std::optional<std::string>("L2"));
    EXPECT_FALSE(protocol.events[1].Result);
    EXPECT_EQ(shown->Uid(), "L1") << "the layout on screen stays until the newer one is built";
    // L3 needs the same three frames as L1, so it starts from the beginning and takes over nothing
    // from L2.
    for (int frame = 0; frame < 3; ++frame) {
        scheduler.RunFrame();
    }
    ASSERT_EQ(protocol.events.size(), 3u);
    EXPECT_EQ(protocol.events[2].LayoutUId, std::optional<std::string>("L3"));
    EXPECT_TRUE(protocol.events[2].Result);
    EXPECT_EQ(shown->Uid(), "L3");
    // One signal each for L1, L2 and L3: LayoutLoaded accompanies an answer with Result false as
    // well.
    EXPECT_EQ(loadedEvents, 3);

    {
        // The callback waits for a second share and no frame follows, so the build is still
        // pending when the parser leaves the scope.
        PVA::Network::LayoutParser leaving(decoder, controller, [](const auto&, const auto&, engine::FrameBudget& budget) -> engine::Task<> {
            co_await budget.NextShare();
        });
        leaving.ParseAndRenderLayout(Record("L4"));
    }
    // Still the three answers from before: L4 was given up silently.
    EXPECT_EQ(protocol.events.size(), 3u);
    // IsParsing is asked of the class and not of one parser, so a build dropped by a destroyed
    // parser must not leave it set.
    EXPECT_FALSE(PVA::Network::LayoutParser::IsParsing());
}

} // namespace
