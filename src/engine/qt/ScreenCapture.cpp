/*
 * Takes screenshots from the renderer's image and passes them to the codec as bytes or files. The
 * public calls go through Capture, which renders pending changes first, so a null image is logged
 * there once and the others just return empty or false.
 */
#include "engine/qt/ScreenCapture.h"

#include "engine/log/PlatformLog.h"
#include "engine/qt/ImageCodec.h"
#include "engine/qt/SceneRenderer.h"

namespace engine::qt {

QImage ScreenCapture::Capture()
{
    renderer_.Render();
    if (renderer_.Image().isNull()) {
        PlatformLog::Write(LogLevel::Warning, "Screen capture: nothing has been drawn yet");
    }
    // QImage shares its pixels until one side writes, so the result keeps this frame while later
    // frames are drawn.
    return renderer_.Image();
}

std::vector<std::uint8_t> ScreenCapture::CapturePng()
{
    const QImage image = Capture();
    return image.isNull() ? std::vector<std::uint8_t>{} : ImageCodec::EncodePng(image);
}

std::vector<std::uint8_t> ScreenCapture::CaptureJpeg(int quality)
{
    const QImage image = Capture();
    return image.isNull() ? std::vector<std::uint8_t>{} : ImageCodec::EncodeJpeg(image, quality);
}

bool ScreenCapture::SavePng(const std::string& path)
{
    const QImage image = Capture();
    return !image.isNull() && ImageCodec::SavePng(image, path);
}

bool ScreenCapture::SaveJpeg(const std::string& path, int quality)
{
    const QImage image = Capture();
    return !image.isNull() && ImageCodec::SaveJpeg(image, path, quality);
}

} // namespace engine::qt
