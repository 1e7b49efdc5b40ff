/*
 * Helpers shared by the network tests: they load fixture text, search a captured log and make gzip
 * input for the reader. They keep no state, and being inline they can be included by several test
 * files. A missing fixture or a failed compression throws, so a test stops at the cause.
 */
#pragma once

#include "engine/log/LogCapture.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace NetworkTestKit {

inline std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(PVA_SOURCE_DIR) + "/tests/fixtures/layout-json/" + name, std::ios::binary);
    if (!in) {
        throw std::runtime_error("fixture missing: " + name);
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto content = text.str();
    // Strips the line breaks at the end, so a file holding "{}\r\n" equals written JSON that ends
    // without one.
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) {
        content.pop_back();
    }
    return content;
}

// Whether a captured log line contains the text.
inline bool Logged(const engine::LogCapture& log, const std::string& part)
{
    const auto texts = log.Texts();
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

// The gzip bytes of the text, as the desktop compresses it.
inline std::string Gzip(std::string_view text)
{
    z_stream stream{};
    // 15 is the largest window; the added 16 makes zlib write a gzip header and trailer in place
    // of its own.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2");
    }
    // The bound covers the worst case, so one deflate call with Z_FINISH can complete the stream.
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    // Released before the status is checked, so the throw below leaks nothing.
    deflateEnd(&stream);
    if (status != Z_STREAM_END) {
        throw std::runtime_error("deflate");
    }
    return out;
}

} // namespace NetworkTestKit
