#pragma once

#include "link/session/IProtocol.h"
#include "link/transport/ITransport.h"

#include <memory>
#include <string>
#include <vector>

namespace NetworkCore {

// The object of one connection type ("WiFi", "Internet", "Bluetooth"): its protocol and its
// transport chain, ticked together and torn down in an order that stops every link thread before
// anything it uses is released.
class ConnectionObject {
public:
    explicit ConnectionObject(std::string name) : name_(std::move(name)) {}
    ~ConnectionObject();
    ConnectionObject(const ConnectionObject&) = delete;
    ConnectionObject& operator=(const ConnectionObject&) = delete;

    const std::string& Name() const { return name_; }

    // The protocol's creation hook runs now.
    IProtocol* AttachProtocol(std::unique_ptr<IProtocol> protocol);
    // Transports are attached innermost first.
    template <class T>
    T* AttachTransport(std::unique_ptr<T> transport)
    {
        T* raw = transport.get();
        transports_.push_back(std::move(transport));
        return raw;
    }
    IProtocol* Protocol() const { return protocol_.get(); }
    const std::vector<std::unique_ptr<ITransport>>& Transports() const { return transports_; }

    void Tick();

private:
    std::string name_;
    std::unique_ptr<IProtocol> protocol_;
    std::vector<std::unique_ptr<ITransport>> transports_;
    bool started_ = false;
};

} // namespace NetworkCore
