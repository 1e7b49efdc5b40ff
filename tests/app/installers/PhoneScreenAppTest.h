#pragma once

// A first start of the composed app on a phone's screen (1080 x 1920 at density 2.625), drawn
// with the Qt renderer; pictures go to build/screenshots/.
#ifdef PVA_WITH_QT

#include "app/installers/FirstStartAppTest.h"
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/ScreenCapture.h"
#include "engine/qt/text/QtTextBackend.h"
#include "foundation/android/AndroidMetrics.h"

#include <array>
#include <filesystem>
#include <string>

namespace pva_test {

class PhoneScreenAppTest : public FirstStartAppTest {
protected:
    static constexpr float Density = 2.625f;

    void SetUp() override
    {
        device_.metrics.density = Density;
        device_.metrics.scaledDensity = Density;
        device_.metrics.densityDpi = 420;
        // The metrics are read once per process: this test's density replaces what an earlier one read.
        previous_ = {PVA::Core::AndroidMetrics::Density(), PVA::Core::AndroidMetrics::ScaledDensity()};
        PVA::Core::AndroidMetrics::SetDensity(Density);
        PVA::Core::AndroidMetrics::SetScaledDensity(Density);
        FirstStartAppTest::SetUp();
    }
    void TearDown() override
    {
        FirstStartAppTest::TearDown();
        PVA::Core::AndroidMetrics::SetDensity(previous_[0]);
        PVA::Core::AndroidMetrics::SetScaledDensity(previous_[1]);
    }
    // The scene drawn as it stands, saved under that file name.
    bool SavePicture(const std::string& name)
    {
        scene_.ForceUpdateCanvases();
        renderer_.Render();
        std::filesystem::create_directories(std::string(PVA_SOURCE_DIR) + "/build/screenshots");
        engine::qt::ScreenCapture capture(renderer_);
        return capture.SavePng(std::string(PVA_SOURCE_DIR) + "/build/screenshots/" + name);
    }

    std::array<float, 2> previous_{1, 1};
    engine::qt::SceneRenderer renderer_{scene_};
    engine::qt::QtTextBackend text_{PVA_FONT_DIR};
    bool textAttached_ = (text_.AttachTo(renderer_), true);
};

} // namespace pva_test

#endif
