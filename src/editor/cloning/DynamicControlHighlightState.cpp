/*
 * Keeps a map from master uid to its dummies, its deletion hook and its running clone job. A
 * highlight request adds an entry and starts a job, whose completion looks the entry up again and
 * stores the dummies there; turning it off cancels the job and disposes them. Moves, resizes and
 * grid property changes arrive through subscriptions made on entry. Leaving the state or
 * destroying it ends all of this through the same cleanup.
 */
#include "editor/cloning/DynamicControlHighlightState.h"

#include "editor/cloning/ControlsCloneController.h"
#include "editor/controllers/GridController.h"
#include "editor/states/GridDraggingState.h"
#include "editor/states/GridResizeState.h"
#include "engine/loop/CancellationSource.h"
#include "engine/loop/Scheduler.h"
#include "foundation/app/AppModeType.h"
#include "foundation/states/StateManager.h"
#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlModel.h"
#include "model/enums/GridPropType.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/grid/GridHelper.h"
#include "runtime/dynamic/IClipboardControlsSorter.h"

#include <algorithm>
#include <cmath>

namespace PVA::Core::States {

namespace {

// A control of a preset, a popup preview or a hidden control is never highlighted.
bool CanHighlight(const Models::ControlModel& control)
{
    if (control.IsControlForPopup) {
        return false;
    }
    // One preset or hidden control in this chain is enough to refuse the highlight.
    for (const auto& each : control.ParentTree()) {
        if (each->IsPreset() || !each->IsVisible().Value()) {
            return false;
        }
    }
    return true;
}

// Takes the dummy out of its parent's model first, then removes its facade, and disposes the model
// last, while both can still be reached through it. A dummy that is already disposed, for example
// along with its parent, is left alone.
void DisposeDummy(const std::shared_ptr<Models::ControlModel>& dummy)
{
    if (dummy->IsDisposed()) {
        return;
    }
    if (const auto parent = dummy->ParentControl()) {
        parent->RemoveChildModel(dummy);
    }
    if (const auto facade = GUI::ControlFacade::Of(*dummy)) {
        facade->DetachFromParent();
        facade->Dispose();
    }
    dummy->Dispose();
}

} // namespace

DynamicControlHighlightState::DynamicControlHighlightState(Services::ControlsCloneController& cloner, Controllers::GridController& grid,
                                                           engine::Scheduler& scheduler, Control::Dynamic::IClipboardControlsSorter* sorter)
    : ControlState(ControlStateType::DynamicControlHighlight), cloner_(cloner), grid_(grid), scheduler_(scheduler), sorter_(sorter)
{
}

DynamicControlHighlightState::~DynamicControlHighlightState() { Clear(); }

void DynamicControlHighlightState::OnStateEnter(const std::any& args)
{
    // The pointer form of the cast gives null for empty or foreign arguments instead of throwing,
    // so the state can also be entered without a first master.
    if (const auto* request = std::any_cast<Args>(&args)) {
        OnControlHighlighted(*request);
    }
    subscriptions_.push_back(GridDraggingState::SubscribeToStartMoving([this](const ControlPtr& control) { OnEditStart(control, false); }));
    subscriptions_.push_back(GridResizeState::SubscribeToStartResize([this](const ControlPtr& control) { OnEditStart(control, true); }));
    subscriptions_.push_back(Signals::ControlGridPropertyChangedEvent::SubscribeToken(
        [this](const Signals::ControlGridPropertyChangedEvent::SignalData& data) { OnGridPropChanged(data); }));
}

void DynamicControlHighlightState::OnStateExit() { Clear(); }

// Subscriptions go first, so that taking the dummies out cannot call back into this state. It runs
// on exit and again from the destructor, where it finds nothing left. The map object itself
// survives, emptied, and a completion that arrives afterwards finds no entry for its uid.
void DynamicControlHighlightState::Clear()
{
    subscriptions_.clear();
    editEnd_ = {};
    rehighlights_.clear();
    relayouts_.clear();
    for (auto& [uid, master] : *masters_) {
        RemoveDummies(master);
        EndHook(master);
    }
    masters_->clear();
}

void DynamicControlHighlightState::OnControlHighlighted(const Args& args)
{
    const auto& control = args.Control;
    if (!control) {
        return;
    }
    const std::string uid = control->Uid();
    // Off always removes: a control hidden with an ancestor must lose its dummies too.
    if (!args.IsCloneable) {
        // Erasing the entry also tells a completion still under way that its copies are no longer
        // wanted.
        if (const auto found = masters_->find(uid); found != masters_->end()) {
            RemoveDummies(found->second);
            EndHook(found->second);
            masters_->erase(found);
            grid_.RefreshScrollPanel(control->ParentControl());
        }
        return;
    }
    // Dummies are an editor aid: in View mode the desktop's items fill the list.
    if (!CanHighlight(*control) || StateManager::AppModeStateType() != AppModeType::Editor) {
        return;
    }
    auto& master = (*masters_)[uid];
    // A live hook marks a master that is already highlighted, so a repeated request neither starts
    // a second job nor doubles the dummies. An entry emptied by its master's deletion has no hook
    // and can be set up again.
    if (!master.deleteHook.IsDisposed()) {
        return;
    }
    master.deleteHook = control->OnControlDeleted()->Subscribe([this, uid] { OnMasterControlDeleted(uid); });
    if (master.job) {
        master.job->Cancel();
    }
    master.job = std::make_shared<engine::CancellationSource>();
    const int count = GetDummyControlCount(control);
    if (const auto parent = control->ParentControl()) {
        grid_.ExpandPanelForDynamicCloneJob(parent, count);
    }
    // The completion holds the map weakly and does not capture the state, because it may run after
    // the state is gone. The grid controller is captured by reference and has to outlive the job.
    const std::weak_ptr<std::map<std::string, Master>> masters = masters_;
    cloner_
        .CloneDynamicControlJob(
            control, count, master.job,
            [masters, uid, &grid = grid_, parent = std::weak_ptr(control->ParentControl())](const std::vector<ControlPtr>& slaves) {
                const auto live = masters.lock();
                // Without a map the iterator is only a placeholder; the test below checks the map
                // first, so the placeholder is never compared.
                const auto found = live ? live->find(uid) : decltype(live->end()){};
                if (!live || found == live->end()) {
                    // These copies have no entry to own them, so they are disposed here or would
                    // stay in the parent.
                    for (const auto& slave : slaves) {
                        DisposeDummy(slave);
                    }
                    return;
                }
                for (const auto& slave : slaves) {
                    slave->SetDummyMode();
                    found->second.dummies.push_back(slave);
                }
                // The copies start on the master's cell: a list lines them up.
                grid.RefreshScrollPanel(parent.lock());
            },
            {}, {})
        ->Start();
}

// Counts how many whole masters fit across and down, and doubles the product. An inner size of 400
// by 300 and a master of 100 by 80 give 4 across and 3 down, so 24 dummies. A master larger than
// the area in either direction gives 0, as does one without a parent.
int DynamicControlHighlightState::GetDummyControlCount(const ControlPtr& master) const
{
    const auto parent = master ? master->ParentControl() : nullptr;
    if (!parent) {
        return 0;
    }
    const Models::GSize inner = GUI::GridHelper::GetGridInnerSizeIfScrollDisabled(parent);
    const Models::GSize outer = master->OuterSize().Value();
    // A master without a size fits nowhere; dividing by it would not end.
    if (outer.width <= 0 || outer.height <= 0) {
        return 0;
    }
    return 2 * static_cast<int>(std::floor(inner.width / outer.width)) * static_cast<int>(std::floor(inner.height / outer.height));
}

// A master whose copies are still being made has an entry but no dummies yet, and does not count.
bool DynamicControlHighlightState::IsControlHighlightedSelf(const ControlPtr& control) const
{
    const auto found = control ? masters_->find(control->Uid()) : masters_->end();
    return found != masters_->end() && !found->second.dummies.empty();
}

bool DynamicControlHighlightState::IsControlHighlightedDependency(const ControlPtr& control) const
{
    if (!control) {
        return false;
    }
    const auto& children = control->Children();
    return std::any_of(children.begin(), children.end(),
                       [this](const ControlPtr& child) { return child && child->IsVisible().Value() && IsControlHighlightedSelf(child); });
}

std::size_t DynamicControlHighlightState::DummyCount(const std::string& masterUid) const
{
    const auto found = masters_->find(masterUid);
    return found == masters_->end() ? 0 : found->second.dummies.size();
}

// Leaves the map entry in place; whether it is erased is up to the caller.
void DynamicControlHighlightState::RemoveDummies(Master& master) const
{
    for (const auto& dummy : master.dummies) {
        DisposeDummy(dummy);
    }
    master.dummies.clear();
}

// Dropping the hook is what lets a later request highlight the same master anew. Cancelling the
// job keeps it from going on for a master that is no longer highlighted.
void DynamicControlHighlightState::EndHook(Master& master) const
{
    master.deleteHook = {};
    if (master.job) {
        master.job->Cancel();
        master.job.reset();
    }
}

// The entry stays in the map, emptied. The uid is read before the hook is dropped, since it refers
// to the copy held by the hook's own callback.
void DynamicControlHighlightState::OnMasterControlDeleted(const std::string& uid)
{
    if (const auto found = masters_->find(uid); found != masters_->end()) {
        RemoveDummies(found->second);
        EndHook(found->second);
    }
}

void DynamicControlHighlightState::OnEditStart(const ControlPtr& control, bool resize)
{
    if (!IsControlHighlightedSelf(control)) {
        return;
    }
    Signals::DynamicControlHighlightEvent::Invoke({control, false, false});
    const auto onEnd = [this, control](const ControlPtr&) {
        // Ended from inside its own notification: the subscription goes after the call.
        scheduler_.Post([this] { editEnd_ = {}; });
        rehighlights_.push_back(scheduler_.NextFrame([this, control] {
            rehighlights_.push_back(scheduler_.NextFrame([control] { Signals::DynamicControlHighlightEvent::Invoke({control, true, false}); }));
        }));
    };
    editEnd_ = resize ? GridResizeState::SubscribeToEndResize(onEnd) : GridDraggingState::SubscribeToEndMoving(onEnd);
}

void DynamicControlHighlightState::OnGridPropChanged(const Signals::ControlGridPropertyChangedEventSignalData& data)
{
    using Models::GridPropType;
    if (!sorter_ || (data.PropType != GridPropType::InnerSize && data.PropType != GridPropType::OuterSize &&
                     data.PropType != GridPropType::ScrollOrientation)) {
        return;
    }
    // The dummies are the master's siblings: a master that changed lays its parent out again, a
    // parent that changed lays out itself.
    ControlPtr panel;
    // The order matters for a control that is both a highlighted master and the parent of one: its
    // own content is laid out, not its parent's. A change in frame 5 and another in frame 6 for
    // the same panel replace one pending layout, which then runs in frame 8.
    if (IsControlHighlightedDependency(data.Control)) {
        panel = data.Control;
    } else if (IsControlHighlightedSelf(data.Control)) {
        panel = data.Control->ParentControl();
    }
    if (!panel) {
        return;
    }
    // Two frames on, so that the copies have taken the master's new size first.
    relayouts_[panel->Uid()] = scheduler_.AfterFrames(2, [this, panel] {
        // The callback keeps the panel's memory alive but not its use: it can be disposed during
        // the two frames of waiting.
        if (panel->IsDisposed()) {
            return;
        }
        sorter_->SortClipboardControls(panel, nullptr, nullptr);
        if (const auto facade = GUI::ControlFacade::Of(*panel)) {
            facade->ReDraw();
        }
    });
}

} // namespace PVA::Core::States
