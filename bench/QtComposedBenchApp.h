#pragma once

// The composed app of the tests' fixture for a benchmark: drawn with the Qt renderer and the
// DejaVu fonts at the phone's density, on its manual clock.
#include "ComposedBenchApp.h"
#include "engine/qt/QtPlatform.h"
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/text/QtTextBackend.h"
#include "foundation/android/AndroidMetrics.h"

#include <memory>

class QtComposedBenchApp : public ComposedBenchApp {
protected:
    // Composes the app, its labels measured with the real fonts from the start.
    void StartComposed()
    {
        static auto* platform = new engine::qt::QtPlatform(engine::qt::QtPlatform::Display::Offscreen);
        (void)platform;
        PVA::Core::AndroidMetrics::SetDensity(2.625f);
        PVA::Core::AndroidMetrics::SetScaledDensity(2.625f);
        renderer_ = std::make_unique<engine::qt::SceneRenderer>(scene_);
        text_ = std::make_unique<engine::qt::QtTextBackend>(PVA_FONT_DIR);
        text_->AttachTo(*renderer_);
        ComposedBenchApp::StartComposed();
        Frame();
    }
    void StopComposed()
    {
        ComposedBenchApp::StopComposed();
        PVA::Core::AndroidMetrics::Reset();
    }

private:
    std::unique_ptr<engine::qt::SceneRenderer> renderer_;
    std::unique_ptr<engine::qt::QtTextBackend> text_;
};
