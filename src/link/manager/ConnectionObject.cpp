#include "link/manager/ConnectionObject.h"

namespace NetworkCore {

ConnectionObject::~ConnectionObject()
{
    // The protocol disconnects its chain; then each member stops its threads, outermost first, so
    // the polling thread ends before the socket thread that feeds it.
    if (protocol_) {
        protocol_->OnDestroy();
    }
    for (auto it = transports_.rbegin(); it != transports_.rend(); ++it) {
        (*it)->Teardown();
    }
    protocol_.reset();
    while (!transports_.empty()) {
        transports_.pop_back();
    }
}

IProtocol* ConnectionObject::AttachProtocol(std::unique_ptr<IProtocol> protocol)
{
    protocol_ = std::move(protocol);
    protocol_->OnCreate();
    return protocol_.get();
}

void ConnectionObject::Tick()
{
    if (protocol_) {
        if (!started_) {
            started_ = true;
            protocol_->OnStart();
        }
        protocol_->Tick();
    }
    for (const auto& transport : transports_) {
        transport->Tick();
    }
}

} // namespace NetworkCore
