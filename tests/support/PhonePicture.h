#pragma once

// The phone the pictures show (1080 x 1920 pixels at density 2.625), and the Qt-drawn
// picture of a scene saved under build/screenshots/<folder>/.
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidMetrics.h"

#ifdef PVA_WITH_QT
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"
#endif

#include <filesystem>
#include <memory>
#include <string>

namespace pva_test {

class PhonePicture {
public:
    // Sets the phone's metrics, undone by the destructor; made before the scene's labels are
    // measured, so they are measured with the real fonts.
    explicit PhonePicture(engine::Scene& scene) : scene_(scene)
    {
        PVA::Core::AndroidMetrics::SetDensity(2.625f);
        PVA::Core::AndroidMetrics::SetScaledDensity(2.625f);
        // Text sizes follow the screen's dpi, the other sizes the density: both say the same phone.
        PVA::Core::AndroidMetrics::SetDensityDPI(420);
        PVA::Core::AndroidMetrics::SetXDPI(420);
        PVA::Core::AndroidMetrics::SetYDPI(420);
#ifdef PVA_WITH_QT
        renderer_ = std::make_unique<engine::qt::SceneRenderer>(scene_);
        text_ = std::make_unique<engine::qt::QtTextBackend>(PVA_FONT_DIR);
        text_->AttachTo(*renderer_);
#endif
    }
    ~PhonePicture() { PVA::Core::AndroidMetrics::Reset(); }
    PhonePicture(const PhonePicture&) = delete;
    PhonePicture& operator=(const PhonePicture&) = delete;

#ifdef PVA_WITH_QT
    // False when the picture could not be written; the toasts are left out of it.
    bool Save(const std::string& folder, const std::string& name)
    {
        if (auto* toasts = scene_.FindObject("Toastr")) {
            toasts->SetActive(false);
        }
        scene_.ForceUpdateCanvases();
        renderer_->Render();
        const std::string path = std::string(PVA_SOURCE_DIR) + "/build/screenshots/" + folder + "/";
        std::filesystem::create_directories(path);
        return engine::qt::ScreenCapture(*renderer_).SavePng(path + name + ".png");
    }
#endif

private:
    engine::Scene& scene_;
#ifdef PVA_WITH_QT
    std::unique_ptr<engine::qt::SceneRenderer> renderer_;
    std::unique_ptr<engine::qt::QtTextBackend> text_;
#endif
};

} // namespace pva_test
