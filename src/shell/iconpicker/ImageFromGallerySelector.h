#pragma once

#include <functional>
#include <string>

namespace PVA::GUI {

// Asks the device's gallery for one image: on Android 12 and later through the read permission
// for images when the gallery says it should be asked. The chosen file's path (empty for a
// cancelled pick) goes to the callback, on the main thread. A busy gallery, or none, ignores the
// request.
class ImageFromGallerySelector {
public:
    static constexpr const char* Title = "Select image";
    static constexpr const char* MimeType = "image/*";
    // The first API level that asks for the read permission.
    static constexpr int PermissionApiLevel = 31;

    explicit ImageFromGallerySelector(std::function<void(const std::string&)> picked) : picked_(std::move(picked)) {}

    // Nothing here outlives the call: the gallery and its permission answer hold what they need.
    void Request() const;

private:
    std::function<void(const std::string&)> picked_;
};

} // namespace PVA::GUI
