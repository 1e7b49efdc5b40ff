/*
 * Gives each test its own scene harness and fake device, installs them as the current scheduler
 * and Android device, and clears both pointers before those objects are destroyed.
 */
#pragma once

#include "engine/device/FakeDevice.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneHarness.h"
#include "foundation/android/AndroidBridge.h"

#include <gtest/gtest.h>

// A headless scene with the fake device behind the bridge.
class PowerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Scheduler::SetCurrent(&harness_.GetScheduler());
        PVA::Core::AndroidBridge::SetDevice(&device_);
    }
    void TearDown() override
    {
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
    }

    // Assumes 60 frames a second; the 0.5 rounds to the nearest frame, so 14.8 s is 888 frames.
    void Seconds(double seconds) { harness_.Step(static_cast<int>(seconds * 60.0 + 0.5)); }
    double Now() const { return std::chrono::duration<double>(harness_.GetScheduler().Time()).count(); }

    engine::Scene& scene() { return harness_.GetScene(); }

    engine::FakeDevice device_;
    mutable engine::SceneHarness harness_;
};
