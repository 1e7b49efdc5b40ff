#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PVA::Core {

// The platform's screen capture and picture gallery, as the widget screenshot needs them.
class IScreenshotPlatform {
public:
    virtual ~IScreenshotPlatform() = default;
    // The whole screen as JPEG at the encoder's default quality; empty when nothing is drawn.
    virtual std::vector<std::uint8_t> CaptureScreenJpeg() = 0;
    // Throws std::exception when the picture cannot be saved.
    virtual void SaveToGallery(const std::vector<std::uint8_t>& jpeg, const std::string& album, const std::string& name) = 0;
};

} // namespace PVA::Core
