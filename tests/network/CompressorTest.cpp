#include "network/converters/Compressor.h"

#include "engine/log/LogCapture.h"
#include "foundation/text/StringExtend.h"
#include "network/NetworkTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using PVA::Core::StringExtend;
using PVA::Network::Compressor;

class CompressorTest : public ::testing::Test {
protected:
    ~CompressorTest() override { Compressor::SetMaxInflatedBytes(Compressor::DefaultMaxInflatedBytes); }
    engine::LogCapture log;
};

TEST_F(CompressorTest, TextThatIsNoBase64GzipIsLeftAloneWithoutALogLine)
{
    for (const std::string& text : {std::string("{\"Children\":[]}"), std::string("1234"), StringExtend::ToBase64("plain bytes, no gzip"), std::string()}) {
        const auto result = Compressor::TryDecompressFromBase64(text);
        EXPECT_FALSE(result.Text) << text;
        EXPECT_TRUE(result.Refusal.empty()) << text;
    }
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(CompressorTest, InflatesTheBase64OfGzipBytesIncludingConcatenatedMembers)
{
    const std::string text = "{\"Children\":[]}";
    EXPECT_EQ(Compressor::TryDecompressFromBase64(StringExtend::ToBase64(NetworkTestKit::Gzip(text))).Text, text);

    const auto twoMembers = NetworkTestKit::Gzip("{\"Chil") + NetworkTestKit::Gzip("dren\":[]}");
    EXPECT_EQ(Compressor::TryDecompressFromBase64(StringExtend::ToBase64(twoMembers)).Text, text);
}

TEST_F(CompressorTest, CorruptTruncatedOrTrailedStreamsAreRefusedWithALogLine)
{
    const auto gzip = NetworkTestKit::Gzip(std::string(5000, 'x'));
    std::string corrupt = gzip;
    corrupt[12] = static_cast<char>(corrupt[12] ^ 0x55);
    corrupt[13] = static_cast<char>(corrupt[13] ^ 0x55);
    const std::string cases[] = {corrupt, gzip.substr(0, gzip.size() / 2), gzip + "junk", gzip.substr(0, 2)};
    for (const auto& bytes : cases) {
        log.Clear();
        const auto result = Compressor::TryDecompressFromBase64(StringExtend::ToBase64(bytes));
        EXPECT_FALSE(result.Text);
        EXPECT_FALSE(result.Refusal.empty());
        EXPECT_TRUE(NetworkTestKit::Logged(log, "Compressed JSON refused"));
    }
}

TEST_F(CompressorTest, AStreamInflatingPastTheLimitIsRefused)
{
    Compressor::SetMaxInflatedBytes(1000);
    const auto atLimit = StringExtend::ToBase64(NetworkTestKit::Gzip(std::string(1000, 'a')));
    EXPECT_EQ(Compressor::TryDecompressFromBase64(atLimit).Text->size(), 1000u);

    const auto bomb = StringExtend::ToBase64(NetworkTestKit::Gzip(std::string(1'000'000, 'a')));
    const auto result = Compressor::TryDecompressFromBase64(bomb);
    EXPECT_FALSE(result.Text);
    EXPECT_NE(result.Refusal.find("1000 bytes"), std::string::npos);
    EXPECT_TRUE(NetworkTestKit::Logged(log, "inflates past 1000 bytes"));
}

TEST_F(CompressorTest, CompressingGivesThePlainText)
{
    EXPECT_EQ(Compressor::CompressToBase64("{\"Children\":[]}"), "{\"Children\":[]}");
}

} // namespace
