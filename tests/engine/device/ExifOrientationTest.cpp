/*
 * Builds tiny JPEG, PNG and TIFF byte streams in memory and checks which orientation
 * engine::ExifOrientation reads from them. Tiff makes the metadata block, and Jpeg and Png wrap it
 * the way each format stores it, so one block can be tested in several containers. A table covers
 * valid and malformed input through FromBytes; a second test goes through a real file with Read.
 */
#include "engine/device/ExifOrientation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>
#include "support/TempPath.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A TIFF block whose first IFD holds one entry: tag 0x0112 of the given type and value.
Bytes Tiff(bool little, int value, std::uint16_t type = 3)
{
    // Byte order follows the little flag: 0x0112 becomes 12 01 in little endian and 01 12 in big
    // endian.
    auto put16 = [&](Bytes& b, std::uint32_t v) {
        if (little) {
            b.push_back(v & 0xFF);
            b.push_back((v >> 8) & 0xFF);
        } else {
            b.push_back((v >> 8) & 0xFF);
            b.push_back(v & 0xFF);
        }
    };
    // Orders the two halves and leaves the bytes within each half to put16, so 8 becomes 08 00 00
    // 00 or 00 00 00 08.
    auto put32 = [&](Bytes& b, std::uint32_t v) {
        if (little) {
            put16(b, v & 0xFFFF);
            put16(b, v >> 16);
        } else {
            put16(b, v >> 16);
            put16(b, v & 0xFFFF);
        }
    };
    Bytes b = little ? Bytes{'I', 'I'} : Bytes{'M', 'M'};
    put16(b, 42);
    // Offset of the first IFD, counted from the start of the block: 2 bytes of order mark, 2 of
    // magic number and these 4 make 8.
    put32(b, 8);
    put16(b, 2);                 // two entries: another tag first
    put16(b, 0x010F);            // Make
    put16(b, 2);
    put32(b, 1);
    put32(b, 0);
    put16(b, 0x0112);
    put16(b, type);
    put32(b, 1);
    // The value field is 4 bytes wide and a 16-bit value fills its first half in either byte
    // order, so the padding comes after it.
    put16(b, static_cast<std::uint32_t>(value));
    put16(b, 0);
    put32(b, 0);
    return b;
}

Bytes Jpeg(const Bytes& tiff)
{
    // The segment length 4 counts its own two bytes, leaving two of payload. A reader has to skip
    // by that length to reach the Exif segment.
    Bytes b{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00}; // an APP0 first
    // Counts the length field (2), the "Exif" marker with two zeros (6) and the block. Tiff
    // returns 38 bytes, so this is 46, written high byte first.
    const std::size_t length = 2 + 6 + tiff.size();
    b.insert(b.end(), {0xFF, 0xE1, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length & 0xFF),
                       'E', 'x', 'i', 'f', 0, 0});
    b.insert(b.end(), tiff.begin(), tiff.end());
    b.insert(b.end(), {0xFF, 0xDA, 0x00, 0x02, 0xFF, 0xD9});
    return b;
}

Bytes Png(const Bytes& tiff)
{
    Bytes b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto chunk = [&](const char* type, const Bytes& data) {
        const auto n = static_cast<std::uint32_t>(data.size());
        b.insert(b.end(), {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                           static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
        // Copies exactly the four letters of the chunk type, without the literal's terminating
        // zero.
        b.insert(b.end(), type, type + 4);
        b.insert(b.end(), data.begin(), data.end());
        b.insert(b.end(), {0, 0, 0, 0}); // CRC, not checked
    };
    chunk("IHDR", Bytes(13, 0));
    chunk("eXIf", tiff);
    chunk("IEND", {});
    return b;
}

struct Case {
    const char* name;
    Bytes bytes;
    std::optional<int> expected;
};

TEST(ExifOrientationTest, ReadsTheTagFromEveryContainer)
{
    const Bytes jpegNoExif{0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02, 0xFF, 0xD9};
    Bytes truncated = Jpeg(Tiff(true, 6));
    // The Exif payload starts at byte 18, so two bytes of the TIFF block remain while the segment
    // still announces 46.
    truncated.resize(20);
    // Orientation runs from 1 to 8, so 9 gives no answer. With type 4 the little-endian bytes
    // would still read as 6, so that case passes only if the entry's type is checked.
    const std::vector<Case> cases{
        {"jpeg little endian", Jpeg(Tiff(true, 6)), 6},
        {"jpeg big endian", Jpeg(Tiff(false, 8)), 8},
        {"png eXIf", Png(Tiff(true, 3)), 3},
        {"bare tiff", Tiff(false, 1), 1},
        {"jpeg without exif", jpegNoExif, std::nullopt},
        {"truncated segment", truncated, std::nullopt},
        {"value out of range", Jpeg(Tiff(true, 9)), std::nullopt},
        {"tag of another type", Jpeg(Tiff(true, 6, 4)), std::nullopt},
        {"not an image", Bytes{'h', 'e', 'l', 'l', 'o'}, std::nullopt},
        {"empty", Bytes{}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::ExifOrientation::FromBytes(c.bytes), c.expected) << c.name;
    }
}

TEST(ExifOrientationTest, ReadsAFileAndAnswersNothingForAMissingOne)
{
    const auto path = pva_test::UniqueTempPath("pva_exif_test.jpg");
    const Bytes bytes = Jpeg(Tiff(true, 6));
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before Read opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    EXPECT_EQ(engine::ExifOrientation::Read(path), 6);
    std::filesystem::remove(path);
    EXPECT_EQ(engine::ExifOrientation::Read(path), std::nullopt);
}

} // namespace
