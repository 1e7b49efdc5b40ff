#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::qt {

class SceneRenderer;

// Screenshots: what is on screen, that is the renderer's image brought up to date first.
// Empty bytes or false when nothing has been drawn or the file cannot be written (logged).
class ScreenCapture {
public:
    explicit ScreenCapture(SceneRenderer& renderer) : renderer_(renderer) {}

    QImage Capture();
    std::vector<std::uint8_t> CapturePng();
    std::vector<std::uint8_t> CaptureJpeg(int quality);
    bool SavePng(const std::string& path);
    bool SaveJpeg(const std::string& path, int quality);

private:
    SceneRenderer& renderer_;
};

} // namespace engine::qt
