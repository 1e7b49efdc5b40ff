#include "RequestLog.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Message = Pavox::Network::Proto::TcpMessage;
using pvwstub::RequestLog;

class RequestLogTest : public ::testing::Test {
protected:
    ~RequestLogTest() override { std::filesystem::remove(path); }

    std::vector<std::string> Lines() const
    {
        std::ifstream file(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    const std::filesystem::path path = pva_test::UniqueTempPath("request-log-test.jsonl");
};

Message Ping(std::int32_t value)
{
    Message message;
    message.set_request(Message::ClientToServer_PingRequest);
    message.set_intvalue(value);
    return message;
}

TEST_F(RequestLogTest, FlushHasEveryRequestWrittenAsOneLineInOrder)
{
    constexpr std::int32_t kCount = 500;
    RequestLog log(path);
    for (std::int32_t i = 0; i < kCount; ++i) {
        log.Append(Ping(i));
    }
    const auto recorded = log.Flush();
    const auto lines = Lines();
    ASSERT_EQ(recorded.size(), static_cast<std::size_t>(kCount));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kCount));
    for (std::int32_t i = 0; i < kCount; ++i) {
        EXPECT_EQ(recorded[i].Request, Message::ClientToServer_PingRequest);
        EXPECT_EQ(lines[i], "{\"request\":" + std::to_string(Message::ClientToServer_PingRequest)
                + ",\"name\":\"ClientToServer_PingRequest\",\"payload\":" + recorded[i].Json + "}");
        EXPECT_NE(recorded[i].Json.find("\"IntValue\":" + std::to_string(i)), std::string::npos) << recorded[i].Json;
    }
}

TEST_F(RequestLogTest, ClosingWritesWhatIsStillQueued)
{
    {
        RequestLog log(path);
        for (std::int32_t i = 0; i < 100; ++i) {
            log.Append(Ping(i));
        }
    }
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_NE(lines.back().find("\"IntValue\":99"), std::string::npos);
}

// A peer may leave out required fields; the request is still recorded with what it has.
TEST_F(RequestLogTest, RequestWithMissingRequiredFieldsIsRecorded)
{
    RequestLog log(path);
    Message message;
    message.set_request(Message::ClientToServer_EventSet);
    message.mutable_event()->set_layoutuid("L");
    log.Append(message);
    const auto recorded = log.Flush();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_NE(recorded[0].Json.find("\"LayoutUId\":\"L\""), std::string::npos) << recorded[0].Json;
}

// A writer that falls behind drops requests rather than holding them all: each one is either
// written or counted, and the count is written where they would have been.
TEST_F(RequestLogTest, AWriterThatFallsBehindDropsAndCounts)
{
    constexpr std::size_t kCount = 2000;
    RequestLog log(path, pvwstub::RequestLogLimits{2, 1 << 20});
    for (std::size_t i = 0; i < kCount; ++i) {
        log.Append(Ping(static_cast<std::int32_t>(i)));
    }
    const auto recorded = log.Flush();
    EXPECT_GT(log.Dropped(), 0u);
    EXPECT_EQ(recorded.size() + log.Dropped(), kCount);
    std::size_t countedInFile = 0;
    for (const auto& line : Lines()) {
        if (line.rfind("{\"dropped\":", 0) == 0) {
            countedInFile += std::stoul(line.substr(11));
        }
    }
    EXPECT_EQ(countedInFile, log.Dropped());
}

TEST(RequestLogOpenTest, UnwritablePathIsRefused)
{
    EXPECT_THROW(RequestLog(std::filesystem::path("/nonexistent-dir/requests.jsonl")), std::runtime_error);
}

} // namespace
