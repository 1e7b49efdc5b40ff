#pragma once

#include "TcpMessage.pb.h"

#include <cstdint>
#include <string>

namespace NetworkCore {

// Clipboard item of a control element; by default 0, None, empty caption and text.
class ClipboardItemInfo {
public:
    ClipboardItemInfo() = default;
    explicit ClipboardItemInfo(const Pavox::Network::Proto::TcpMessage::ClipboardItemInfo& proto)
        : id_(proto.id()),
          contentType_(static_cast<Pavox::Network::Proto::TcpMessage_ClipboardContentType>(proto.contenttype())),
          caption_(proto.caption()), contentText_(proto.contenttext())
    {
    }

    std::uint32_t Id() const { return id_; }
    Pavox::Network::Proto::TcpMessage_ClipboardContentType ContentType() const { return contentType_; }
    const std::string& Caption() const { return caption_; }
    const std::string& ContentText() const { return contentText_; }

private:
    std::uint32_t id_ = 0;
    Pavox::Network::Proto::TcpMessage_ClipboardContentType contentType_ = Pavox::Network::Proto::TcpMessage::None;
    std::string caption_;
    std::string contentText_;
};

} // namespace NetworkCore
