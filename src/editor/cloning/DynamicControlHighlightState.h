#pragma once

#include "editor/cloning/ControlState.h"
#include "engine/reactive/Disposable.h"
#include "model/events/ControlEvents.h"

#include <map>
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

namespace PVA::Core::Controllers {
class GridController;
} // namespace PVA::Core::Controllers

namespace PVA::Control::Dynamic {
class IClipboardControlsSorter;
} // namespace PVA::Control::Dynamic

namespace PVA::Core::Services {
class ControlsCloneController;
} // namespace PVA::Core::Services

namespace PVA::Core::States {

// While cloneable controls are highlighted in the editor, each one's parent is filled with dummy
// slaves of it (twice its visible area). Dummies go while the master is dragged or resized and come
// back two frames after. When a highlighted master's size or its parent's inner size or scroll
// direction changes, the parent is laid out again two frames later. Only in Editor mode. Main
// thread only.
class DynamicControlHighlightState final : public ControlState {
public:
    using ControlPtr = std::shared_ptr<Models::ControlModel>;
    using Args = Signals::DynamicControlHighlightEventSignalData;

    // Without a sorter the dummies are not laid out again after a size or direction change.
    DynamicControlHighlightState(Services::ControlsCloneController& cloner, Controllers::GridController& grid, engine::Scheduler& scheduler,
                                 Control::Dynamic::IClipboardControlsSorter* sorter);
    ~DynamicControlHighlightState() override;

    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    void OnControlHighlighted(const Args& args);

    int GetDummyControlCount(const ControlPtr& master) const;
    // It has dummies of its own.
    bool IsControlHighlightedSelf(const ControlPtr& control) const;
    // A visible child of it has dummies.
    bool IsControlHighlightedDependency(const ControlPtr& control) const;
    std::size_t DummyCount(const std::string& masterUid) const;

private:
    struct Master {
        std::vector<ControlPtr> dummies;
        engine::Subscription deleteHook;
        std::shared_ptr<engine::CancellationSource> job;
    };

    void RemoveDummies(Master& master) const;
    void EndHook(Master& master) const;
    void OnMasterControlDeleted(const std::string& uid);
    // The dummies go at the start of a move or resize and come back two frames after its end.
    void OnEditStart(const ControlPtr& control, bool resize);
    void OnGridPropChanged(const Signals::ControlGridPropertyChangedEventSignalData& data);
    void Clear();

    Services::ControlsCloneController& cloner_;
    Controllers::GridController& grid_;
    engine::Scheduler& scheduler_;
    Control::Dynamic::IClipboardControlsSorter* sorter_;
    // Shared so that a late job completion can tell whether the state still exists.
    std::shared_ptr<std::map<std::string, Master>> masters_ = std::make_shared<std::map<std::string, Master>>();
    std::vector<engine::Subscription> subscriptions_;
    engine::Subscription editEnd_;
    std::vector<engine::Subscription> rehighlights_;
    // One pending re-layout per parent uid: a burst of changes lays it out once.
    std::map<std::string, engine::Subscription> relayouts_;
};

} // namespace PVA::Core::States
