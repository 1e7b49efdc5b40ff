#include "link/codec/WireCodec.h"
#include "link/support/LogCapture.h"

#include "TcpMessage.pb.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using NetworkCore::WireCodec;
using Pavox::Network::Proto::TcpMessage;

// The link encodes and decodes on its socket, polling and discovery threads at once, and logs
// from all of them.
TEST(WireThreads, ConcurrentEncodingDecodingAndLogging)
{
    linktest::LinkLogCapture log;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 500; ++i) {
                TcpMessage message;
                message.set_intvalue(t * 1000 + i);
                message.set_stringvalue("bad \xFF text");
                const auto encoded = WireCodec::SerializeToBytes(message);
                const auto decoded = WireCodec::Deserialize<TcpMessage>(encoded.bytes);
                if (!decoded.Ok() || decoded.message->intvalue() != t * 1000 + i) {
                    ++failures;
                }
                if (i % 100 == 0) {
                    NetworkCore::Logger::Log("thread " + std::to_string(t));
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(log.lines.size(), 20u);
}

} // namespace
