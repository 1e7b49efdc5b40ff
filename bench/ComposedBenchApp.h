#pragma once

// The composed app of the tests' fixture for a benchmark, on its manual clock and a fake device,
// started and stopped by hand around the measured loop.
#include "app/installers/ComposedAppTest.h"
#include "engine/device/FakeDevice.h"
#include "foundation/android/AndroidBridge.h"

class ComposedBenchApp : public pva_test::ComposedAppTest {
public:
    void TestBody() override {}
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

protected:
    void StartComposed()
    {
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
        SetUp();
        Compose();
    }
    void StopComposed()
    {
        TearDown();
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
    }

private:
    engine::FakeDevice device_;
};
