#include "link/transport/TCPIPTransportWithHeaders.h"

#include "link/logging/Logger.h"

namespace NetworkCore {

// The socket thread calls the overrides below: it must stop before this part is destroyed.
TCPIPTransportWithHeaders::~TCPIPTransportWithHeaders() { Teardown(); }

bool TCPIPTransportWithHeaders::ReadCallback(Attempt& attempt, const std::uint8_t* bytes, std::size_t count)
{
    const auto result = attempt.readState.Feed(bytes, count, [this](Bytes&& message) { IncomingData(message); });
    switch (result) {
    case FrameReader::Result::Ok:
        return true;
    case FrameReader::Result::NegativeLength:
        Logger::LogError("[TCPIPTransport][ReadCallback]: negative frame length " + std::to_string(attempt.readState.DataSize())
            + "; dropping the link");
        return false;
    case FrameReader::Result::TooLong:
        Logger::LogError("[TCPIPTransport][ReadCallback]: frame length " + std::to_string(attempt.readState.DataSize())
            + " is above the maximum of " + std::to_string(MaxFrameLength()) + " bytes; dropping the link");
        return false;
    }
    return false;
}

Bytes TCPIPTransportWithHeaders::FrameForSend(const Bytes& data) { return EncodeFrame(data); }

} // namespace NetworkCore
