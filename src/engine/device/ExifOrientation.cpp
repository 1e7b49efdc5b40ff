/*
 * Finds the orientation number in the leading bytes of an image. Read loads a bounded prefix of
 * the file and hands it to FromBytes, which picks a walker by signature. FromJpeg and FromPng step
 * from block to block until they meet the EXIF payload, then pass it to FromTiff, where the tag
 * itself is decoded. Bytes with neither signature go straight to FromTiff. A truncated or
 * malformed structure ends the search with an empty result.
 */
#include "engine/device/ExifOrientation.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

constexpr std::uint16_t OrientationTag = 0x0112;
constexpr std::uint16_t ShortType = 3;
// The metadata sits at the start of a file; reading more would only cost time on large images.
constexpr std::size_t MaxHeaderBytes = 1 << 20;

// Does no bounds check: the caller must know that at + 1 is inside the span. The bytes 01 12 read
// as 0x0112 big-endian and as 0x1201 little-endian.
std::uint32_t Read16(std::span<const std::uint8_t> b, std::size_t at, bool little)
{
    return little ? (b[at] | (b[at + 1] << 8)) : ((b[at] << 8) | b[at + 1]);
}

std::uint32_t Read32(std::span<const std::uint8_t> b, std::size_t at, bool little)
{
    return little ? (Read16(b, at, true) | (Read16(b, at + 2, true) << 16))
                  : ((Read16(b, at, false) << 16) | Read16(b, at + 2, false));
}

std::optional<int> FromJpeg(std::span<const std::uint8_t> b)
{
    static constexpr std::array<std::uint8_t, 6> exifHeader{'E', 'x', 'i', 'f', 0, 0};
    // Segments start after the two-byte start-of-image marker.
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) {
            return std::nullopt;
        }
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) { // image data or end: no metadata follows
            return std::nullopt;
        }
        // The length counts its own two bytes but not the marker, hence the payload of length - 2.
        // A segment at 2 with length 16 is followed by the next marker at 2 + 2 + 16 = 20.
        const std::size_t length = Read16(b, at + 2, false);
        if (length < 2 || at + 2 + length > b.size()) {
            return std::nullopt;
        }
        const auto segment = b.subspan(at + 4, length - 2);
        if (marker == 0xE1 && segment.size() > exifHeader.size()
            && std::equal(exifHeader.begin(), exifHeader.end(), segment.begin())) {
            return ExifOrientation::FromTiff(segment.subspan(exifHeader.size()));
        }
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<int> FromPng(std::span<const std::uint8_t> b)
{
    // Chunks follow the eight-byte signature. Each one costs 12 bytes besides its data: length,
    // type and checksum, four bytes each.
    std::size_t at = 8;
    while (at + 12 <= b.size()) {
        const std::size_t length = Read32(b, at, false);
        // The loop condition keeps this subtraction from wrapping, and comparing this way avoids
        // adding an untrusted length to the position.
        if (length > b.size() - at - 12) {
            return std::nullopt;
        }
        const auto type = b.subspan(at + 4, 4);
        if (std::memcmp(type.data(), "eXIf", 4) == 0) {
            return ExifOrientation::FromTiff(b.subspan(at + 8, length));
        }
        if (std::memcmp(type.data(), "IDAT", 4) == 0 || std::memcmp(type.data(), "IEND", 4) == 0) {
            return std::nullopt;
        }
        at += 12 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> ExifOrientation::FromTiff(std::span<const std::uint8_t> t)
{
    if (t.size() < 8) {
        return std::nullopt;
    }
    bool little;
    if (t[0] == 'I' && t[1] == 'I') {
        little = true;
    } else if (t[0] == 'M' && t[1] == 'M') {
        little = false;
    } else {
        return std::nullopt;
    }
    if (Read16(t, 2, little) != 42) {
        return std::nullopt;
    }
    // The offset counts from the start of the TIFF data. With at least 8 bytes present, size - 2
    // in the check below cannot wrap.
    const std::size_t ifd = Read32(t, 4, little);
    if (ifd > t.size() - 2) {
        return std::nullopt;
    }
    const std::size_t count = Read16(t, ifd, little);
    for (std::size_t i = 0; i < count; ++i) {
        // Entries are 12 bytes after a two-byte count: with the directory at 8, entry 1 starts at
        // 8 + 2 + 12 = 22 and its value at 30.
        const std::size_t entry = ifd + 2 + i * 12;
        if (entry + 12 > t.size()) {
            return std::nullopt;
        }
        if (Read16(t, entry, little) == OrientationTag && Read16(t, entry + 2, little) == ShortType) {
            // A short value fills the first two bytes of the four-byte value field in either byte
            // order, so 16 bits are read here.
            const int value = static_cast<int>(Read16(t, entry + 8, little));
            return value >= 1 && value <= 8 ? std::optional<int>(value) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<int> ExifOrientation::FromBytes(std::span<const std::uint8_t> b)
{
    static constexpr std::array<std::uint8_t, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xD8) {
        return FromJpeg(b);
    }
    if (b.size() >= pngSignature.size() && std::equal(pngSignature.begin(), pngSignature.end(), b.begin())) {
        return FromPng(b);
    }
    return FromTiff(b);
}

std::optional<int> ExifOrientation::Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(MaxHeaderBytes);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer must be cut to what was read, or the zero padding would be
    // parsed as image data.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return FromBytes(bytes);
}

} // namespace engine
