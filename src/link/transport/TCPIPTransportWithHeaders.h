#pragma once

#include "link/transport/TCPIPTransport.h"

namespace NetworkCore {

// The TCP transport of the Wi-Fi and Internet chains: every message travels as one frame.
class TCPIPTransportWithHeaders final : public TCPIPTransport {
public:
    using TCPIPTransport::TCPIPTransport;
    ~TCPIPTransportWithHeaders() override;

protected:
    bool ReadCallback(Attempt& attempt, const std::uint8_t* bytes, std::size_t count) override;
    Bytes FrameForSend(const Bytes& data) override;
};

} // namespace NetworkCore
