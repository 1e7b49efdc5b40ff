/*
 * Turns two kinds of app message, error logs and widget screenshots, into terminal lines and
 * bounded in-memory histories, and ignores other request codes. Note picks the kind;
 * NoteScreenshot copies the image, checks it and, with a folder set, writes it out. One mutex
 * covers both histories and the screenshot counter. The getters return copies, so a caller can
 * walk them while links keep reporting.
 */
#include "StubReports.h"

#include <cctype>
#include <fstream>
#include <iostream>

namespace pvwstub {

using Message = Pavox::Network::Proto::TcpMessage;

namespace {

template <class T>
void Keep(std::vector<T>& kept, T item)
{
    // Entries stay in arrival order, so the front is the oldest: with 64 kept, the 65th pushes out
    // the first.
    if (kept.size() >= StubReports::MaxKept) {
        kept.erase(kept.begin());
    }
    kept.push_back(std::move(item));
}

// Widget uids come from the peer: only letters, digits, '-' and '_' reach a file name.
std::string FileSafe(const std::string& text)
{
    std::string safe;
    for (const char c : text.substr(0, 64)) {
        // The cast matters because isalnum is undefined for negative char values. "a b/c" becomes
        // "a_b_c".
        safe += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
    }
    return safe.empty() ? "widget" : safe;
}

} // namespace

void StubReports::Note(const Message& message)
{
    if (message.request() == Message::ClientToServer_SendErrorLog && message.has_errorlog()) {
        const auto& log = message.errorlog();
        std::cerr << "pvw-stub: error log " << log.errorcode() << " line " << log.linecount() << ": " << log.message() << "\n";
        std::lock_guard lock(mutex_);
        Keep(errorLogs_, ErrorLog{log.errorcode(), log.message(), log.linecount(), log.logfilename()});
    } else if (message.request() == Message::ClientToServer_WidgetScreenShot && message.has_screenshot()) {
        NoteScreenshot(message.screenshot());
    }
}

void StubReports::NoteScreenshot(const Message::WidgetScreenShotInfo& info)
{
    Screenshot shot;
    shot.WidgetUID = info.widgetuid();
    shot.Orientation = info.widgetscreenshotorientation();
    shot.Left = info.widgetcoordinateleft();
    shot.Top = info.widgetcoordinatetop();
    shot.Right = info.widgetcoordinateright();
    shot.Bottom = info.widgetcoordinatebottom();
    const std::string& bytes = info.screenshotbytes();
    shot.Jpeg.assign(bytes.begin(), bytes.end());
    // The size test runs first and guards the two index reads; three bytes or fewer never count as
    // a JPEG.
    shot.IsJpeg = bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8;
    std::lock_guard lock(mutex_);
    // Counts screenshots that are not written too, so file numbers can skip. The number keeps two
    // shots of one widget apart, as in w1-1.jpg and w1-2.jpg.
    ++screenshotCount_;
    if (!screenshotDir_.empty() && shot.IsJpeg) {
        shot.File = screenshotDir_ / (FileSafe(shot.WidgetUID) + "-" + std::to_string(screenshotCount_) + ".jpg");
        std::ofstream out(shot.File, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A stream that could not be opened is still failed here, so File also ends up empty when
        // the folder does not exist.
        if (!out) {
            shot.File.clear();
        }
    }
    std::cerr << "pvw-stub: widget screenshot " << shot.WidgetUID << " " << shot.Orientation << " left " << shot.Left << " top " << shot.Top
              << " right " << shot.Right << " bottom " << shot.Bottom << ", " << bytes.size() << " bytes"
              << (shot.IsJpeg ? "" : " (not a JPEG)") << (shot.File.empty() ? "" : ", written to " + shot.File.string()) << "\n";
    Keep(screenshots_, std::move(shot));
}

std::vector<StubReports::ErrorLog> StubReports::ErrorLogs() const
{
    std::lock_guard lock(mutex_);
    return errorLogs_;
}

std::vector<StubReports::Screenshot> StubReports::Screenshots() const
{
    std::lock_guard lock(mutex_);
    return screenshots_;
}

} // namespace pvwstub
