#pragma once

#include "engine/scene/SceneHarness.h"
#include "engine/scene/gestures/GestureHost.h"

#include <memory>
#include <string>
#include <vector>

namespace gesture_test {

inline const char* StateName(engine::GestureState s)
{
    switch (s) {
    case engine::GestureState::Possible: return "Possible";
    case engine::GestureState::Began: return "Began";
    case engine::GestureState::Executing: return "Executing";
    case engine::GestureState::Ended: return "Ended";
    case engine::GestureState::Cancelled: return "Cancelled";
    case engine::GestureState::Failed: return "Failed";
    }
    return "?";
}

using Log = std::vector<std::string>;

// A headless scene with a gesture host at 100 dpi, so 1 unit is 100 pixels, and a log of every
// state report as "<name>:<state>" (repeated Executing reports are logged once in a row).
class GestureFixture {
public:
    GestureFixture() { harness.Step(); }

    template <class T>
    std::shared_ptr<T> Add(const std::string& name)
    {
        auto g = std::make_shared<T>();
        host.AddGesture(g);
        subscriptions.push_back(g->StateUpdated([this, name](engine::GestureRecognizer& r) {
            std::string entry = name + ":" + StateName(r.State());
            if (log.empty() || log.back() != entry || r.State() != engine::GestureState::Executing) {
                log.push_back(entry);
            }
        }));
        return g;
    }

    // Frames of 1/60 s.
    void Wait(double seconds) { harness.Step(static_cast<int>(seconds * 60 + 0.5)); }
    engine::Scene& Scene() { return harness.GetScene(); }

    engine::SceneHarness harness;
    engine::GestureHost host{harness.GetScene(), 100};
    Log log;
    std::vector<engine::Subscription> subscriptions;
};

} // namespace gesture_test
