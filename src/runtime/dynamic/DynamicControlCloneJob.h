#pragma once

#include "engine/loop/Clock.h"
#include "engine/reactive/Disposable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class CancellationSource;
class Scheduler;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {
class ControlFacadeFactory;
class GridHelper;
} // namespace PVA::GUI

namespace PVA::Control::Dynamic {

class IScrollPanelRefresher;

// Makes the slave copies of a cloneable master under its parent, once per frame until done: it
// waits for the parent's facade, then makes the copies (with their facades), at most
// CopiesPerFrame in one frame so a long list does not stall a frame. A job that stops after
// making copies deletes them.
class DynamicControlCloneJob : public std::enable_shared_from_this<DynamicControlCloneJob> {
public:
    using ControlPtr = std::shared_ptr<PVA::Core::Models::ControlModel>;
    using Completed = std::function<void(const std::vector<ControlPtr>&)>;
    using Cancelled = std::function<void(const std::string&)>;
    using Disposed = std::function<void()>;

    struct Settings {
        std::string ChildSuffix;   // the uid suffix of a copy of the cloneable master
        std::string TargetSuffix;  // the uid suffix of the copies inside it
        engine::Duration ParentFacadeWait = std::chrono::seconds(5);
        int CopiesPerFrame = 40;
        // Grows a scrolling parent for the copies before they are made; none leaves it as it is.
        const PVA::GUI::GridHelper* Grid = nullptr;
        // Lays the master's parent out again once its copies are made or dropped; none leaves
        // it as it is.
        IScrollPanelRefresher* Refresher = nullptr;
    };

    static constexpr const char* CancelReasonDisposed = "Disposed";
    static constexpr const char* CancelReasonToken = "Token Requested Cancel";
    static constexpr const char* CancelReasonParentFacade = "To long to wait parent facade";

    // Without a facade factory no facades are made and none is waited for.
    DynamicControlCloneJob(engine::Scheduler& scheduler, PVA::GUI::ControlFacadeFactory* facades, Settings settings, ControlPtr master,
                           int cloneCount, std::shared_ptr<engine::CancellationSource> token, Completed onComplete,
                           Cancelled onCancelled, Disposed onDisposed);

    // Runs its first step in the next frame.
    void Start();
    bool IsRunning() const { return !frames_.IsDisposed(); }

    // A slave copy of base (and of its subtree) under parent; null when the copy fails.
    static ControlPtr CloneDynamicModel(const ControlPtr& base, const Settings& settings);

private:
    void Step();
    void ExpandParent() const;
    void Finish();
    bool Gone() const;
    void DeleteSlaves();

    engine::Scheduler& scheduler_;
    PVA::GUI::ControlFacadeFactory* facades_;
    Settings settings_;
    ControlPtr master_;
    ControlPtr parent_;
    int cloneCount_;
    std::shared_ptr<engine::CancellationSource> token_;
    Completed onComplete_;
    Cancelled onCancelled_;
    Disposed onDisposed_;
    engine::Duration started_{};
    bool firstStep_ = true;
    bool expanded_ = false;
    int made_ = 0;
    std::vector<ControlPtr> slaves_;
    engine::Subscription frames_;
};

} // namespace PVA::Control::Dynamic
