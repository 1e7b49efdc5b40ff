#pragma once

#include "link/bluetooth/IBluetoothSerialPort.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace linktest {

// What the fake platform component was asked and what it reports; outlives the transport that
// owns the component.
struct FakeBluetoothState {
    NetworkCore::IBluetoothSerialPort::Events events;
    bool adapterOn = true;
    int apiLevel = 30;
    std::string writeError;
    std::vector<std::string> calls;
    std::vector<std::vector<std::uint8_t>> written;
};

// The platform component as a script drives it: the calls made of it are kept in order, and the
// events are raised by the test.
class FakeBluetoothSerialPort final : public NetworkCore::IBluetoothSerialPort {
public:
    explicit FakeBluetoothSerialPort(std::shared_ptr<FakeBluetoothState> state) : s_(std::move(state)) {}

    void Subscribe(Events e) override { s_->events = std::move(e); }
    void ClearAllEvents() override { s_->events = Events{}; }
    void Initialise() override { s_->calls.push_back("Initialise"); }
    bool IsAdapterEnabled() const override { return s_->adapterOn; }
    void EnableAdapter() override { s_->calls.push_back("EnableAdapter"); }
    void DisableAdapter() override
    {
        s_->adapterOn = false;
        s_->calls.push_back("DisableAdapter");
    }
    void ConnectWithPicker(const std::string& uuid) override { s_->calls.push_back("Picker " + uuid); }
    void ConnectToAddress(const std::string& uuid, const std::string& address) override
    {
        s_->calls.push_back("Connect " + uuid + " " + address);
    }
    void Disconnect() override { s_->calls.push_back("Disconnect"); }
    void Write(const std::vector<std::uint8_t>& bytes) override
    {
        if (!s_->writeError.empty()) {
            throw std::runtime_error(s_->writeError);
        }
        s_->written.push_back(bytes);
    }
    int ApiLevel() const override { return s_->apiLevel; }

private:
    std::shared_ptr<FakeBluetoothState> s_;
};

} // namespace linktest
