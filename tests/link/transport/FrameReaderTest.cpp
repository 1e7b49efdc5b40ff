/*
 * Feeds byte streams into the frame reader and checks which frames come out and which result is
 * returned. A frame is a four-byte little-endian signed length followed by that many body bytes.
 * The tests cover reads cut at awkward places, empty frames, lengths that must be refused and the
 * limit itself, and end with the encoder for the same format.
 */
#include "link/transport/FrameReader.h"

#include "link/transport/LinkTestSupport.h"

#include <gtest/gtest.h>

namespace {

using NetworkCore::Bytes;
using NetworkCore::FrameReader;
using chaintest::Frame;

struct SplitCase {
    const char* name;
    std::vector<std::size_t> cuts;  // read sizes; the rest of the stream goes in the last read
};

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Feeds the stream in the given read sizes and then the rest. After the first result other than Ok
// nothing more is fed, so that result is the one the caller sees.
std::vector<Bytes> FeedInReads(FrameReader& reader, const Bytes& stream, const std::vector<std::size_t>& cuts, FrameReader::Result& result)
{
    std::vector<Bytes> frames;
    std::size_t offset = 0;
    result = FrameReader::Result::Ok;
    auto feed = [&](std::size_t count) {
        if (result == FrameReader::Result::Ok) {
            result = reader.Feed(stream.data() + offset, count, [&](Bytes&& frame) { frames.push_back(std::move(frame)); });
        }
        offset += count;
    };
    for (auto cut : cuts) {
        // Capped at what is left: byte_by_byte lists 700 cuts for a stream of 619 bytes, so the
        // last ones become reads of zero bytes.
        feed(std::min(cut, stream.size() - offset));
    }
    feed(stream.size() - offset);
    return frames;
}

class FrameReaderSplits : public ::testing::TestWithParam<SplitCase> {};

// However the stream is cut into reads, the same frames come out whole and in order.
TEST_P(FrameReaderSplits, DeliversWholeFramesInOrder)
{
    const Bytes first{1, 2, 3, 4, 5, 6, 7};
    const Bytes empty{};
    const Bytes second(600, 0xAB);
    const Bytes stream = Concat({Frame(first), Frame(empty), Frame(second)});

    FrameReader reader(1024);
    FrameReader::Result result;
    const auto frames = FeedInReads(reader, stream, GetParam().cuts, result);

    EXPECT_EQ(result, FrameReader::Result::Ok);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], first);
    EXPECT_EQ(frames[1], empty);
    EXPECT_EQ(frames[2], second);
}

// The stream is 11 bytes for the first frame, 4 for the empty one and 604 for the last. A cut list
// {11, 2} thus splits the empty frame's header, and {15, 300} stops 296 bytes into the last body.
INSTANTIATE_TEST_SUITE_P(Reads, FrameReaderSplits,
    ::testing::Values(SplitCase{"all_in_one_read", {}},
        SplitCase{"header_1_3", {1}},
        SplitCase{"header_2_2", {2}},
        SplitCase{"header_3_1", {3}},
        SplitCase{"first_frame_over_three_reads", {5, 3}},
        SplitCase{"empty_frame_header_split", {11, 2}},
        SplitCase{"byte_by_byte", std::vector<std::size_t>(700, 1)},
        SplitCase{"second_frame_split_mid_body", {15, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameReader, EmptyFrameAloneIsDeliveredAsEmptyMessage)
{
    FrameReader reader(1024);
    std::vector<Bytes> frames;
    const Bytes stream = Frame({});
    EXPECT_EQ(reader.Feed(stream.data(), stream.size(), [&](Bytes&& f) { frames.push_back(f); }), FrameReader::Result::Ok);
    // The four header bytes complete the message, with no body byte to wait for.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(frames[0].empty());
}

TEST(FrameReader, RefusesNegativeAndOverlongLengthsBeforeAllocating)
{
    struct Case {
        Bytes header;
        FrameReader::Result expected;
        std::int32_t length;
    };
    const std::vector<Case> cases{
        {{0xFF, 0xFF, 0xFF, 0xFF}, FrameReader::Result::NegativeLength, -1},
        {{0x00, 0x00, 0x00, 0x80}, FrameReader::Result::NegativeLength, INT32_MIN},
        {{0x01, 0x04, 0x00, 0x00}, FrameReader::Result::TooLong, 1025},
        {{0xFF, 0xFF, 0xFF, 0x7F}, FrameReader::Result::TooLong, INT32_MAX},
    };
    for (const auto& c : cases) {
        // Only the header is fed, so the refusal cannot depend on body bytes. Bytes 01 04 00 00
        // give 1 + 4 * 256 = 1025, one above the limit.
        FrameReader reader(1024);
        int frames = 0;
        EXPECT_EQ(reader.Feed(c.header.data(), c.header.size(), [&](Bytes&&) { ++frames; }), c.expected);
        // The refused length can still be read afterwards, as the signed value from the header.
        EXPECT_EQ(reader.DataSize(), c.length);
        EXPECT_EQ(frames, 0);
    }
}

TEST(FrameReader, LengthAtTheMaximumIsAccepted)
{
    FrameReader reader(8);
    const Bytes stream = Frame(Bytes(8, 7));
    int frames = 0;
    // Adds one only for a frame of 8 bytes, so a count of 1 confirms both number and size.
    EXPECT_EQ(reader.Feed(stream.data(), stream.size(), [&](Bytes&& f) { frames += f.size() == 8; }), FrameReader::Result::Ok);
    EXPECT_EQ(frames, 1);
}

TEST(FrameFormat, EncodesLittleEndianLengthThenBody)
{
    // A length of 258 has two different low bytes, so a swapped byte order would show.
    const Bytes body(0x0102, 9);
    const Bytes frame = NetworkCore::EncodeFrame(body);
    // The length field counts the body only, not its own four bytes.
    ASSERT_EQ(frame.size(), body.size() + 4);
    EXPECT_EQ(frame[0], 0x02);
    EXPECT_EQ(frame[1], 0x01);
    EXPECT_EQ(frame[2], 0x00);
    EXPECT_EQ(frame[3], 0x00);
    EXPECT_EQ(NetworkCore::EncodeFrame(Bytes{}), (Bytes{0, 0, 0, 0}));
}

} // namespace
