#include "network/LayoutParser.h"

#include "link/info/LayoutInfo.h"
#include "model/layouts/LayoutModel.h"
#include "network/ILegacyLayoutDecoder.h"
#include "network/LayoutDecodeException.h"
#include "network/NetworkController.h"
#include "network/events/NetworkEvents.h"

#include <gtest/gtest.h>

namespace {

using Message = Pavox::Network::Proto::TcpMessage;
using PVA::Core::Models::ILayout;

class EventProtocol final : public NetworkCore::IProtocol {
public:
    int SendEvent(const NetworkCore::EventInfo& event) override
    {
        events.push_back(event);
        return 0;
    }
    std::vector<NetworkCore::EventInfo> events;
};

// Decodes to a layout with the record's uid, or fails with the reason it is given.
class FakeDecoder final : public PVA::Network::ILegacyLayoutDecoder {
public:
    std::shared_ptr<ILayout> Decode(const NetworkCore::LayoutInfo* info) override
    {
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
        : parser(decoder, controller, [this](const NetworkCore::LayoutInfo&, const std::shared_ptr<ILayout>& layout) {
              EXPECT_TRUE(PVA::Network::LayoutParser::IsParsing());
              if (renderFails) {
                  throw std::runtime_error("no view to draw into");
              }
              shown = layout;
          })
    {
        controller.SetProtocol(&protocol);
        loaded = PVA::Core::Signals::NetworkEvent::SubscribeToken([this](const PVA::Core::Signals::NetworkEventSignalData& data) {
            if (data.Type == PVA::Core::Signals::NetworkEventSignalType::LayoutLoaded) {
                ++loadedEvents;
            }
        });
    }
    ~LayoutParserTest() override { controller.SetProtocol(nullptr); }

    static NetworkCore::LayoutInfo Record(const std::string& uid)
    {
        return NetworkCore::LayoutInfo(21, std::nullopt, std::nullopt, uid, "Main", std::nullopt, Message::LayoutApplication);
    }

    EventProtocol protocol;
    PVA::Network::NetworkController controller;
    FakeDecoder decoder;
    bool renderFails = false;
    std::shared_ptr<ILayout> shown;
    int loadedEvents = 0;
    PVA::Network::LayoutParser parser;
    engine::Subscription loaded;
};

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

TEST_F(LayoutParserTest, OfflineSendsNothing)
{
    controller.SetNetworkMode(PVA::Network::NetworkMode::Offline);
    parser.ParseAndRenderLayout(Record("L1"));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(protocol.events.empty());
    EXPECT_EQ(loadedEvents, 0);
}

} // namespace
