#include "QtScreenshotPlatform.h"

#include "engine/qt/ScreenCapture.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

#include <filesystem>
#include <stdexcept>

namespace pva_app {

std::vector<std::uint8_t> QtScreenshotPlatform::CaptureScreenJpeg()
{
    // -1: the encoder's default quality.
    return engine::qt::ScreenCapture(renderer_).CaptureJpeg(-1);
}

void QtScreenshotPlatform::SaveToGallery(const std::vector<std::uint8_t>& jpeg, const std::string& album, const std::string& name)
{
    // The widget's name is the user's: it may not leave the album's folder.
    const std::filesystem::path file = std::filesystem::path(name).filename();
    if (file.empty() || file != std::filesystem::path(name)) {
        throw std::runtime_error("SaveToGallery: not a file name: " + name);
    }
    engine::AtomicFile::Write(engine::DataFolder::Path() / "Gallery" / album / file,
        std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
}

} // namespace pva_app
