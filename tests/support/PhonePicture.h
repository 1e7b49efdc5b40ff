#pragma once

// The phone the pictures show (1080 x 1920 pixels at density 2.625), and the Qt-drawn
// picture of a scene saved under build/screenshots/<folder>/, its pixels read in scene
// coordinates.
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Vector2.h"
#include "support/PhoneMetrics.h"

#ifdef PVA_WITH_QT
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"

#include <QColor>
#include <QImage>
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
    // Draws the scene as it stands, the toasts left out unless `toasts`.
    const QImage& Render(bool toasts = false)
    {
        if (!toasts) {
            HideToasts(scene_);
        }
        scene_.ForceUpdateCanvases();
        renderer_->Render();
        return renderer_->Image();
    }
    // Draws the scene and writes it; false when it could not be written. An empty folder is
    // build/screenshots/ itself.
    bool Save(const std::string& folder, const std::string& name, bool toasts = false)
    {
        Render(toasts);
        const std::string path = std::string(PVA_SOURCE_DIR) + "/build/screenshots/" + (folder.empty() ? folder : folder + "/");
        std::filesystem::create_directories(path);
        return engine::qt::ScreenCapture(*renderer_).SavePng(path + name + ".png");
    }
    // The last picture drawn, its rows from the top.
    const QImage& Image() const { return renderer_->Image(); }
    // The last drawing's pixel at a point of the scene (y counted up from the bottom).
    QColor At(engine::Vector2 point) const
    {
        const QImage& image = renderer_->Image();
        return image.pixelColor(static_cast<int>(point.x), image.height() - 1 - static_cast<int>(point.y));
    }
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
