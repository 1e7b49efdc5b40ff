/*
 * Gives Android tests a fake device and a hand-driven frame loop by installing them in the global
 * bridge and scheduler for one test at a time.
 */
#pragma once

#include "engine/device/FakeDevice.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/android/AndroidMetrics.h"

#include <gtest/gtest.h>

#include <chrono>

// A fake device behind the bridge and a current scheduler on a manual clock.
class AndroidFixture : public ::testing::Test {
protected:
    // One frame at about 60 per second, so 60 frames make one second.
    static constexpr auto kFrame = std::chrono::microseconds(16667);

    void SetUp() override
    {
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
        PVA::Core::AndroidMetrics::Reset();
    }
    void TearDown() override
    {
        // The globals point at members of this fixture, so they are cleared before those are
        // destroyed; cached metrics would otherwise leak into the next test.
        PVA::Core::AndroidMetrics::Reset();
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(kFrame);
            scheduler_.RunFrame();
        }
    }

    engine::FakeDevice device_;
    engine::ManualClock clock_;
    engine::Scheduler scheduler_{clock_};
};
