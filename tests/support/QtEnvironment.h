#pragma once

#include "engine/qt/QtPlatform.h"

#include <gtest/gtest.h>

#include <memory>

namespace pva_test {

// The process's one offscreen Qt application, for the whole run. Include from one file of an
// executable only: that file registers it.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { platform = std::make_unique<engine::qt::QtPlatform>(engine::qt::QtPlatform::Display::Offscreen); }
    void TearDown() override { platform.reset(); }
    static inline std::unique_ptr<engine::qt::QtPlatform> platform;
};
[[maybe_unused]] inline ::testing::Environment* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace pva_test
