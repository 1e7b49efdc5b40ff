#pragma once

#include "TcpMessage.pb.h"

#include <cstdint>
#include <string>

namespace NetworkCore {

// Icon image of a control element; by default no bytes, 0 by 0, empty hash.
class IconInfo {
public:
    IconInfo() = default;
    explicit IconInfo(const Pavox::Network::Proto::TcpMessage::IconInfo& proto)
        : icon_(proto.icon()), iconWidth_(proto.iconwidth()), iconHeight_(proto.iconheight()),
          passportHash_(proto.passporthash())
    {
    }

    const std::string& Icon() const { return icon_; }
    std::uint32_t IconWidth() const { return iconWidth_; }
    std::uint32_t IconHeight() const { return iconHeight_; }
    const std::string& PassportHash() const { return passportHash_; }

private:
    std::string icon_;
    std::uint32_t iconWidth_ = 0;
    std::uint32_t iconHeight_ = 0;
    std::string passportHash_;
};

} // namespace NetworkCore
