#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {
class IDevice;
}

namespace PVA::Core {

// Where the device's later answers arrive, by receiver method name, on the main thread. The
// newest receiver is the Instance; it takes over the device's answer handler while it lives.
class AndroidCallbackReceiver {
public:
    // Publishes itself and asks the device for the last update date.
    explicit AndroidCallbackReceiver(engine::IDevice& device);
    ~AndroidCallbackReceiver();
    AndroidCallbackReceiver(const AndroidCallbackReceiver&) = delete;
    AndroidCallbackReceiver& operator=(const AndroidCallbackReceiver&) = delete;

    static AndroidCallbackReceiver* Instance();

    // Calls the receiver method of that name; an unknown name is logged and dropped.
    void Receive(const std::string& receiverMethod, const std::string& text);

    void ReceiveLastUpdateDate(const std::string& date);
    void ReceiveInstallationDate(const std::string& date);
    // "<path>|<orientation>" for a registered path; anything else is dropped.
    void ReceiveImageOrientation(const std::string& data);

    // Registers a path that waits for its orientation; an answer already there stays.
    void RegisterExifDataKey(const std::string& filePath);
    bool IsExifDataArrived(const std::string& imagePath) const;
    std::optional<std::string> GetExifData(const std::string& key) const;

    // Absent until the device answers.
    const std::optional<std::string>& InstallationDate() const { return installationDate_; }

private:
    engine::IDevice& device_;
    std::optional<std::string> installationDate_;
    std::map<std::string, std::optional<std::string>> exifDataRegistered_;
};

} // namespace PVA::Core
