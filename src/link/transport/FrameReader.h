#pragma once

#include "link/transport/ITransport.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace NetworkCore {

// Cuts a byte stream into frames: a 4-byte little-endian signed body length, then the body.
// Headers and bodies may arrive split over any number of reads.
class FrameReader {
public:
    enum class Result { Ok, NegativeLength, TooLong };

    explicit FrameReader(std::int32_t maxLength) : maxLength_(maxLength) {}

    // Calls onFrame(Bytes&&) once per completed frame, in order. After an error the stream is
    // unusable and the link must be dropped.
    template <class OnFrame>
    Result Feed(const std::uint8_t* bytes, std::size_t count, OnFrame&& onFrame)
    {
        while (count > 0) {
            if (!headerRead_) {
                const std::size_t take = std::min(count, header_.size() - headerHave_);
                std::memcpy(header_.data() + headerHave_, bytes, take);
                headerHave_ += take;
                bytes += take;
                count -= take;
                if (headerHave_ < header_.size()) {
                    return Result::Ok;
                }
                dataSize_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(header_[0])
                    | static_cast<std::uint32_t>(header_[1]) << 8 | static_cast<std::uint32_t>(header_[2]) << 16
                    | static_cast<std::uint32_t>(header_[3]) << 24);
                if (dataSize_ < 0) {
                    return Result::NegativeLength;
                }
                if (dataSize_ > maxLength_) {
                    return Result::TooLong;
                }
                headerRead_ = true;
                // Grow with the data that arrives, not with what the header claims.
                data_.reserve(std::min<std::size_t>(static_cast<std::size_t>(dataSize_), kInitialReserve));
            }
            const std::size_t missing = static_cast<std::size_t>(dataSize_) - data_.size();
            const std::size_t take = std::min(count, missing);
            data_.insert(data_.end(), bytes, bytes + take);
            bytes += take;
            count -= take;
            if (data_.size() < static_cast<std::size_t>(dataSize_)) {
                return Result::Ok;
            }
            Bytes frame;
            frame.swap(data_);
            headerRead_ = false;
            headerHave_ = 0;
            onFrame(std::move(frame));
        }
        return Result::Ok;
    }

    // The length of the frame being read (or refused).
    std::int32_t DataSize() const { return dataSize_; }

private:
    static constexpr std::size_t kInitialReserve = 64 * 1024;

    std::int32_t maxLength_;
    std::array<std::uint8_t, 4> header_{};
    std::size_t headerHave_ = 0;
    bool headerRead_ = false;
    std::int32_t dataSize_ = 0;
    Bytes data_;
};

// The frame for one message: its length as 4 little-endian bytes, then the message.
inline Bytes EncodeFrame(const std::uint8_t* body, std::size_t size)
{
    Bytes frame(size + 4);
    const auto length = static_cast<std::uint32_t>(size);
    frame[0] = static_cast<std::uint8_t>(length);
    frame[1] = static_cast<std::uint8_t>(length >> 8);
    frame[2] = static_cast<std::uint8_t>(length >> 16);
    frame[3] = static_cast<std::uint8_t>(length >> 24);
    if (size > 0) {
        std::memcpy(frame.data() + 4, body, size);
    }
    return frame;
}

inline Bytes EncodeFrame(const Bytes& body) { return EncodeFrame(body.data(), body.size()); }

} // namespace NetworkCore
