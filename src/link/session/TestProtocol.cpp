/*
 * Sends return the transport's own result, or 1 when no transport is set; text sends return 1
 * without running the callback, and a host set here is ignored.
 */
#include "link/session/TestProtocol.h"

#include "link/session/ServerCallbackInfo.h"

namespace NetworkCore {

int TestProtocol::SendRaw(const Bytes& bytes) { return Transport() ? Transport()->Send(bytes) : 1; }

int TestProtocol::SendString(const std::string&, const std::function<void()>&) { return 1; }

void TestProtocol::OnServerCallback(const Bytes& bytes)
{
    if (HasServerCallback()) {
        RaiseServerCallback(std::make_shared<ServerCallbackInfo_RawData>(bytes));
    }
}

void TestProtocol::SetServerHost(const std::string&) {}

} // namespace NetworkCore
