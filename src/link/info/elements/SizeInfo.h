#pragma once

#include "TcpMessage.pb.h"

#include <cstdint>

namespace NetworkCore {

// Size of a control element.
class SizeInfo {
public:
    SizeInfo(std::int32_t width, std::int32_t height) : width_(width), height_(height) {}
    explicit SizeInfo(const Pavox::Network::Proto::TcpMessage::SizeInfo& proto)
        : width_(proto.width()), height_(proto.height())
    {
    }

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }

private:
    std::int32_t width_;
    std::int32_t height_;
};

} // namespace NetworkCore
