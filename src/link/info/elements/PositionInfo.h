#pragma once

#include "TcpMessage.pb.h"

#include <cstdint>

namespace NetworkCore {

// Place of a control element.
class PositionInfo {
public:
    PositionInfo(std::int32_t x, std::int32_t y) : x_(x), y_(y) {}
    explicit PositionInfo(const Pavox::Network::Proto::TcpMessage::PositionInfo& proto) : x_(proto.x()), y_(proto.y()) {}

    std::int32_t X() const { return x_; }
    std::int32_t Y() const { return y_; }

private:
    std::int32_t x_;
    std::int32_t y_;
};

} // namespace NetworkCore
