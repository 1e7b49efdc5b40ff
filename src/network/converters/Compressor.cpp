#include "network/converters/Compressor.h"

#include "foundation/logging/AppLogger.h"
#include "foundation/text/StringExtend.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <vector>

namespace PVA::Network {

using MerrowinLab::Utils::AppLogger;

namespace {

constexpr std::uint8_t kGzipMagic0 = 0x1f;
constexpr std::uint8_t kGzipMagic1 = 0x8b;
constexpr std::string_view kGzipBase64Start = "H4s";

bool StartsWithGzipMagic(const std::uint8_t* bytes, std::size_t size)
{
    return size >= 2 && bytes[0] == kGzipMagic0 && bytes[1] == kGzipMagic1;
}

// The first Base64 digits, white space skipped as the decoder skips it, are kGzipBase64Start.
bool StartsLikeGzipBase64(std::string_view text)
{
    std::size_t matched = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        }
        if (c != kGzipBase64Start[matched]) {
            return false;
        }
        if (++matched == kGzipBase64Start.size()) {
            return true;
        }
    }
    return false;
}

// Inflates one or more concatenated gzip members; the reason of a failure in `error`.
std::optional<std::string> Inflate(const std::vector<std::uint8_t>& input, std::size_t limit, std::string& error)
{
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK) {
        error = "the inflater did not start";
        return std::nullopt;
    }
    // zlib counts in uInt; the Base64 text of a message is far below 4 GiB.
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 64 * 1024> chunk{};
    int status = Z_OK;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = chunk.size() - stream.avail_out;
        if (output.size() + produced > limit) {
            error = "the stream inflates past " + std::to_string(limit) + " bytes";
            break;
        }
        output.append(chunk.data(), produced);
        if (status == Z_STREAM_END) {
            if (stream.avail_in == 0) {
                break;
            }
            if (!StartsWithGzipMagic(stream.next_in, stream.avail_in) || inflateReset(&stream) != Z_OK) {
                error = "data follows the end of the gzip stream";
                break;
            }
            continue;
        }
        if (status == Z_BUF_ERROR && stream.avail_in == 0) {
            error = "the gzip stream is truncated";
            break;
        }
        if (status != Z_OK) {
            error = std::string("the gzip stream is corrupt: ") + (stream.msg ? stream.msg : zError(status));
            break;
        }
    }
    inflateEnd(&stream);
    if (!error.empty()) {
        return std::nullopt;
    }
    return output;
}

} // namespace

Compressor::Result Compressor::TryDecompressFromBase64(std::string_view text)
{
    // The Base64 of every gzip stream begins with "H4s" (0x1f 0x8b 0x08); anything else is not
    // decoded at all, which spares a copy of every plain JSON text.
    if (!StartsLikeGzipBase64(text)) {
        return {};
    }
    const auto bytes = Core::StringExtend::TryDecodeBase64(text);
    if (!bytes || !StartsWithGzipMagic(bytes->data(), bytes->size())) {
        return {};
    }
    std::string error;
    auto inflated = Inflate(*bytes, MaxInflatedBytes(), error);
    if (!inflated) {
        AppLogger::PrintError("Compressed JSON refused: " + error);
        return {std::nullopt, error};
    }
    return {std::move(inflated), {}};
}

} // namespace PVA::Network
