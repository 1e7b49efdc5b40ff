#pragma once

#include "runtime/dynamic/DynamicTestKit.h"

#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "foundation/logging/ILogger.h"
#include "foundation/view/IApplicationController.h"
#include "model/controls/DynamicControlData.h"
#include "runtime/dynamic/ClusterDataUpdater.h"
#include "runtime/dynamic/DynamicClusterGridLayout.h"
#include "runtime/dynamic/DynamicClusterLifeCycleHandler.h"
#include "runtime/dynamic/DynamicControlCloner.h"
#include "runtime/dynamic/DynamicControlCluster.h"
#include "runtime/dynamic/DynamicControlDataProvider.h"
#include "runtime/dynamic/DynamicControlDataStore.h"
#include "runtime/dynamic/DynamicClusterDataRemoveSystem.h"
#include "runtime/dynamic/DynamicControlDeleteSystem.h"
#include "runtime/dynamic/DynamicControlManager.h"
#include "runtime/dynamic/DynamicControlRawDataReceiver.h"
#include "runtime/dynamic/DynamicControlRawDataStorage.h"
#include "runtime/dynamic/IClipboardControlsSorter.h"
#include "runtime/dynamic/IScrollPanelRefresher.h"
#include "runtime/dynamic/RawDataMerger.h"
#include "runtime/dynamic/UpdateDynamicControlEvent.h"

#include <string>
#include <vector>

namespace DynamicTest {

using namespace PVA::Control::Dynamic;

struct RecordingLogger final : PVA::Core::Services::ILogger {
    void Log(const PVA::Core::Services::LogMessage&) override {}
    void LogException(const std::exception&) override {}
    // A message without text is recorded as an empty string, so the count of errors stays right.
    void LogError(const PVA::Core::Services::LogMessage& message) override { errors.push_back(message.Text().value_or("")); }
    void LogWarning(const PVA::Core::Services::LogMessage& message) override { warnings.push_back(message.Text().value_or("")); }
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// Deletes a control as the view layer does: out of its parent, then disposed.
struct Deleter final : PVA::Core::Controllers::IApplicationController {
    void DeleteControl(const std::shared_ptr<ControlModel>& control) override
    {
        deleted.push_back(control->Uid());
        // A control without a parent is still recorded and disposed; just the unlinking is
        // skipped.
        if (const auto parent = control->ParentControl()) {
            parent->RemoveChildModel(control);
        }
        control->Dispose();
    }
    std::vector<std::string> deleted;
};

struct NoClipboard final : IClipboardControlsSorter {
    void SortClipboardControls(const std::shared_ptr<ControlModel>&, const std::shared_ptr<ControlModel>&,
                               const std::shared_ptr<DynamicControlCluster>&) override
    {
    }
};

// The parents refreshed, in order; "none" for a refresh without one.
struct RecordingRefresher final : IScrollPanelRefresher {
    void RefreshScrollPanel(const std::shared_ptr<ControlModel>& parent) override { refreshed.push_back(parent ? parent->Uid() : "none"); }
    std::vector<std::string> refreshed;
};

// The dynamic controls composed on a manual clock, without views.
struct DynamicRuntime {
    // Clears clusters left by an earlier test, since keys such as cell recur from test to test.
    // Two runtimes alive at once would empty each other's store and replace each other's
    // scheduler.
    DynamicRuntime()
    {
        DynamicControlDataProvider::Store().RemoveAll();
        engine::Scheduler::SetCurrent(&scheduler);
    }
    // The scheduler is a member and dies with this object, so the global pointer to it has to be
    // reset first.
    ~DynamicRuntime()
    {
        engine::Scheduler::SetCurrent(nullptr);
        DynamicControlDataProvider::Store().RemoveAll();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the frame runs, so the frame sees the new time: after n
            // calls, n x 16 ms have passed.
            clock.Advance(std::chrono::milliseconds(16));
            scheduler.RunFrame();
        }
    }
    // Queues the value without running a frame; a test calls Frames afterwards to see its effect
    // on the controls.
    void Push(const std::shared_ptr<ControlModel>& target, const std::string& value)
    {
        receiver.AddToRawDataQueue(target, TextPush(target->Uid(), value));
    }
    std::shared_ptr<DynamicControlCluster> Cluster(const std::string& key) const { return DynamicControlDataProvider::Store().TryGetCluster(key); }

    // Declaration order is construction order here: the scheduler needs the clock, and the
    // services further down are built from the ones above them. Moving a member above something it
    // uses would hand it an object that does not exist yet.
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    RecordingLogger logger;
    // No member below is given this object, yet deletions made by the services are recorded in it.
    Deleter deleter;
    NoClipboard clipboard;
    DynamicClusterLifeCycleHandler lifeCycle;
    DynamicClusterGridLayout layout;
    RecordingRefresher refresher;
    DynamicControlRawDataStorage storage;
    DynamicControlRawDataReceiver receiver{storage, {}};
    // The callback lets the delete system end a cluster through lifeCycle without being given that
    // object directly.
    DynamicControlDeleteSystem deleteSystem{logger, [this](DynamicControlCluster& c) { lifeCycle.DisposeAndRemoveCluster(c); }, clipboard};
    // The suffixes match those of the clone job tests. The scheduler makes the copies appear as
    // frames run, not during the push.
    DynamicControlCloner cloner{lifeCycle, layout, {&scheduler, nullptr, {.ChildSuffix = "_dynchild", .TargetSuffix = "_dyntarget", .Refresher = &refresher}}};
    ClusterDataUpdater updater{deleteSystem, cloner};
    // Ties the two halves together: it is built from the storage that the receiver fills and the
    // updater that changes the clusters.
    RawDataMerger merger{scheduler, updater, storage};
    DynamicClusterDataRemoveSystem removeSystem{deleteSystem, logger};
    DynamicControlManager manager{storage, receiver, removeSystem, lifeCycle};
};

// The item ids of the master's parent's children, in child order; "-" for a child without one.
inline std::vector<std::string> ChildIds(const std::shared_ptr<ControlModel>& parent)
{
    std::vector<std::string> ids;
    for (const auto& child : parent->Children()) {
        // The master is among the children, so its own item id is listed too; a cleared master
        // shows as a dash.
        ids.push_back(child->DynamicData() ? child->DynamicData()->Id() : "-");
    }
    return ids;
}

} // namespace DynamicTest
