#pragma once
// The phone the pictures show, and the pictures: a composed scene drawn with the real fonts and
// written to build/screenshots/<folder>/<name>.png.
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidMetrics.h"

#ifdef PVA_WITH_QT
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"

#include <filesystem>
#endif

#include <string>

namespace pva_test {

// 1080 x 1920 pixels at density 2.625 (420 dpi).
inline void UsePhoneMetrics()
{
    PVA::Core::AndroidMetrics::SetDensity(2.625f);
    PVA::Core::AndroidMetrics::SetDensityDPI(420);
    PVA::Core::AndroidMetrics::SetXDPI(420);
    PVA::Core::AndroidMetrics::SetYDPI(420);
    PVA::Core::AndroidMetrics::SetScaledDensity(2.625f);
}

#ifdef PVA_WITH_QT
class ScenePictures {
public:
    // Made before the scene's labels are measured, so they are measured with the real fonts.
    ScenePictures(engine::Scene& scene, const std::string& folder)
        : scene_(scene), folder_(std::string(PVA_SOURCE_DIR) + "/build/screenshots/" + folder + "/"), renderer_(scene), text_(PVA_FONT_DIR)
    {
        text_.AttachTo(renderer_);
    }

    bool Save(const std::string& name)
    {
        // Without a desktop the app's own sign-in toast would cover what is shown.
        if (auto* toasts = scene_.FindObject("Toastr")) {
            toasts->SetActive(false);
        }
        scene_.ForceUpdateCanvases();
        renderer_.Render();
        std::filesystem::create_directories(folder_);
        return engine::qt::ScreenCapture(renderer_).SavePng(folder_ + name + ".png");
    }

private:
    engine::Scene& scene_;
    std::string folder_;
    engine::qt::SceneRenderer renderer_;
    engine::qt::QtTextBackend text_;
};
#endif

} // namespace pva_test
