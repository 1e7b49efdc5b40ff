#pragma once

// The phone the pictures show (1080 x 1920 pixels at density 2.625), and the Qt-drawn
// picture of a scene saved under build/screenshots/<folder>/.
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/PhoneMetrics.h"

#ifdef PVA_WITH_QT
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"
#endif

#include <filesystem>
#include <memory>
#include <string>

namespace pva_test {

// The sign-in toast of a first start would cover what a picture shows.
inline void HideToasts(engine::Scene& scene)
{
    if (auto* toasts = scene.FindObject("Toastr")) {
        toasts->SetActive(false);
    }
}

class PhonePicture {
public:
    // Sets the phone's metrics, undone by the destructor; made before the scene's labels are
    // measured, so they are measured with the real fonts.
    explicit PhonePicture(engine::Scene& scene) : scene_(scene)
    {
#ifdef PVA_WITH_QT
        renderer_ = std::make_unique<engine::qt::SceneRenderer>(scene_);
        text_ = std::make_unique<engine::qt::QtTextBackend>(PVA_FONT_DIR);
        text_->AttachTo(*renderer_);
#endif
    }
    PhonePicture(const PhonePicture&) = delete;
    PhonePicture& operator=(const PhonePicture&) = delete;

#ifdef PVA_WITH_QT
    // False when the picture could not be written; the toasts are left out of it.
    bool Save(const std::string& folder, const std::string& name)
    {
        HideToasts(scene_);
        scene_.ForceUpdateCanvases();
        renderer_->Render();
        const std::string path = std::string(PVA_SOURCE_DIR) + "/build/screenshots/" + folder + "/";
        std::filesystem::create_directories(path);
        return engine::qt::ScreenCapture(*renderer_).SavePng(path + name + ".png");
    }
    // What the last Save drew.
    const QImage& Image() const { return renderer_->Image(); }
#endif

private:
    PhoneMetrics metrics_;
    engine::Scene& scene_;
#ifdef PVA_WITH_QT
    std::unique_ptr<engine::qt::SceneRenderer> renderer_;
    std::unique_ptr<engine::qt::QtTextBackend> text_;
#endif
};

} // namespace pva_test
