#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace PVA::Network {

// The compressed form the desktop may send a compact JSON text in: the standard Base64 of its
// gzip-compressed UTF-8 bytes. The app itself always writes plain text.
class Compressor {
public:
    static constexpr std::size_t DefaultMaxInflatedBytes = 64u * 1024u * 1024u;

    struct Result {
        // The inflated text; none when the input is not compressed or was refused.
        std::optional<std::string> Text;
        // Why a gzip stream was refused (corrupt, or inflating past the limit); empty otherwise.
        std::string Refusal;
    };

    // Text that is not Base64 of a gzip stream gives neither a text nor a refusal, and no log.
    // A gzip stream that is corrupt or inflates past MaxInflatedBytes is refused with a log line.
    static Result TryDecompressFromBase64(std::string_view text);
    // The text unchanged: the app writes plain JSON.
    static std::string CompressToBase64(std::string text) { return text; }

    // A setting; DefaultMaxInflatedBytes until set.
    static std::size_t MaxInflatedBytes() { return maxInflatedBytes_.load(std::memory_order_relaxed); }
    static void SetMaxInflatedBytes(std::size_t bytes) { maxInflatedBytes_.store(bytes, std::memory_order_relaxed); }

private:
    static inline std::atomic<std::size_t> maxInflatedBytes_{DefaultMaxInflatedBytes};
};

} // namespace PVA::Network
