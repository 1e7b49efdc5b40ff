#pragma once

#include "app/widgets/IScreenshotPlatform.h"

namespace engine::qt {
class SceneRenderer;
}

namespace pva_app {

// Screenshots from the Qt renderer; the gallery is the "Gallery" folder of the app's data folder.
class QtScreenshotPlatform final : public PVA::Core::IScreenshotPlatform {
public:
    explicit QtScreenshotPlatform(engine::qt::SceneRenderer& renderer) : renderer_(renderer) {}

    std::vector<std::uint8_t> CaptureScreenJpeg() override;
    void SaveToGallery(const std::vector<std::uint8_t>& jpeg, const std::string& album, const std::string& name) override;

private:
    engine::qt::SceneRenderer& renderer_;
};

} // namespace pva_app
