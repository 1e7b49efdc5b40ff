#pragma once

// The composed app of the tests' fixture for a benchmark: drawn with the Qt renderer and the
// DejaVu fonts at the phone's density, on its manual clock.
#include "app/installers/ComposedAppTest.h"
#include "engine/device/FakeDevice.h"
#include "engine/qt/QtPlatform.h"
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/text/QtTextBackend.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/android/AndroidMetrics.h"

#include <memory>

class QtComposedBenchApp : public pva_test::ComposedAppTest {
public:
    void TestBody() override {}

protected:
    // Composes the app, its labels measured with the real fonts from the start.
    void StartComposed()
    {
        static auto* platform = new engine::qt::QtPlatform(engine::qt::QtPlatform::Display::Offscreen);
        (void)platform;
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
        PVA::Core::AndroidMetrics::SetDensity(2.625f);
        PVA::Core::AndroidMetrics::SetScaledDensity(2.625f);
        renderer_ = std::make_unique<engine::qt::SceneRenderer>(scene_);
        text_ = std::make_unique<engine::qt::QtTextBackend>(PVA_FONT_DIR);
        text_->AttachTo(*renderer_);
        SetUp();
        Compose();
        Frame();
    }
    void StopComposed()
    {
        TearDown();
        PVA::Core::AndroidMetrics::Reset();
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
    }

private:
    engine::FakeDevice device_;
    std::unique_ptr<engine::qt::SceneRenderer> renderer_;
    std::unique_ptr<engine::qt::QtTextBackend> text_;
};
