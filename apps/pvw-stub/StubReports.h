#pragma once

#include "TcpMessage.pb.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace pvwstub {

// What the app reports to the desktop: its forwarded error logs and its widget screenshots. Each
// is said on the terminal and kept; a screenshot is written as a JPEG file when a folder is set.
// Link threads call Note.
class StubReports {
public:
    struct ErrorLog {
        std::string ErrorCode;
        std::string Message;
        std::uint32_t LineCount = 0;
        std::string LogFileName;
    };
    struct Screenshot {
        std::string WidgetUID;
        std::string Orientation;
        std::uint32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
        std::vector<std::uint8_t> Jpeg;
        bool IsJpeg = false;        // starts with the JPEG start-of-image marker
        std::filesystem::path File; // empty when not written
    };
    // Beyond these the oldest are dropped; the terminal lines go on.
    static constexpr std::size_t MaxKept = 64;

    explicit StubReports(std::filesystem::path screenshotDir) : screenshotDir_(std::move(screenshotDir)) {}

    void Note(const Pavox::Network::Proto::TcpMessage& message);
    std::vector<ErrorLog> ErrorLogs() const;
    std::vector<Screenshot> Screenshots() const;

private:
    void NoteScreenshot(const Pavox::Network::Proto::TcpMessage::WidgetScreenShotInfo& info);

    const std::filesystem::path screenshotDir_;
    mutable std::mutex mutex_;
    std::vector<ErrorLog> errorLogs_;
    std::vector<Screenshot> screenshots_;
    std::size_t screenshotCount_ = 0;
};

} // namespace pvwstub
