/*
 * Turns editor controls into detached copies and places copies of those copies into a target, with
 * undo and redo. CreateControlToPaste serves both halves: copying runs it on the user's control,
 * pasting runs it again on the clipboard entry. Place does the insertion for paste and redo alike.
 * PasteControl files each placed tree in pasted_ by its root, and RestorePastedControl looks it up
 * there to clone the links again. UnPasteControl leaves that record alone, so undo and redo can
 * alternate.
 */
#include "editor/clipboard/ControlTransferService.h"

#include "editor/controllers/EditorController.h"
#include "editor/controllers/GridController.h"
#include "foundation/view/IApplicationController.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/enums/EntityLifetimeState.h"
#include "model/services/LegacyNetworkHelper.h"
#include "plugins/GatewayCloner.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/grid/GridHelper.h"

namespace PVA::Core::Services {

namespace {

constexpr const char* PasteError = "Could not paste control!";

// An answer of -1 in either coordinate is taken as no place, so (-1, 4) is refused while (0, 0) is
// valid.
bool IsInvalid(engine::Vector2 position) { return position.x == -1 || position.y == -1; }

void DropFacades(const Models::ControlModel& root)
{
    // Only the root's facade is detached and disposed here; the loop below then clears the facade
    // pointer of the root and its descendants, so a later Place can build new views.
    if (const auto facade = GUI::ControlFacade::Of(root)) {
        facade->DetachFromParent();
        facade->Dispose();
    }
    for (const auto& control : root.GetChildrenAndSelfRecursive()) {
        control->SetFacade(nullptr);
    }
}

} // namespace

ControlTransferService::ControlTransferService(Services services) : services_(std::move(services)) {}

void ControlTransferService::CopyControl(const ControlPtr& target)
{
    CopyControls({target});
}

void ControlTransferService::CopyControls(const ControlList& targets)
{
    if (!clipboard_.empty()) {
        ClearClipboard();
    }
    for (const auto& target : targets) {
        if (target) {
            clipboard_.push_back(CreateControlToPaste(target, true));
        }
    }
}

void ControlTransferService::ClearClipboard()
{
    auto* application = Controllers::IApplicationController::Instance();
    for (const auto& entry : clipboard_) {
        if (application) {
            application->DeleteControl(entry.Control);
        }
    }
    clipboard_.clear();
}

// target must not be null. A failed clone returns an entry with a null Control and an empty
// DataList, which PasteControl reports as an error.
ControlClipboardMasterData ControlTransferService::CreateControlToPaste(const ControlPtr& target, bool temporary) const
{
    ControlClipboardMasterData entry;
    entry.Target = target;
    entry.Control = target->Clone();
    if (!entry.Control) {
        return entry;
    }
    entry.Control->SetFacade(nullptr);
    entry.Control->SetParent(nullptr);
    entry.Control->SetUid(LegacyNetworkHelper::GetUId());
    entry.DataList.push_back({target, entry.Control, ControlEditContextMode::Copy});
    for (const auto& copy : entry.Control->GetChildrenRecursive()) {
        // The copy still has its source's uid here: that finds the control it was copied from.
        const auto source = std::dynamic_pointer_cast<Models::ControlModel>(target->FindChildByUID(copy->Uid()));
        // source is null when the search fails or finds another type; the record is kept, and
        // CloneLinks skips it.
        entry.DataList.push_back({source, copy, ControlEditContextMode::Copy});
        copy->SetUid(LegacyNetworkHelper::GetUId());
        copy->SetFacade(nullptr);
    }
    CloneLinks(entry, temporary);
    return entry;
}

void ControlTransferService::CloneLinks(const ControlClipboardMasterData& entry, bool temporary)
{
    std::vector<PVA::Services::GatewayCloner::Pasted> pairs;
    for (const auto& data : entry.DataList) {
        if (data.Target && data.Result) {
            pairs.emplace_back(data.Target, data.Result);
        }
    }
    PVA::Services::GatewayCloner().CloneAllGatewaysFromJob(pairs, temporary);
}

bool ControlTransferService::IsPasteRequirementsValid(const ControlPtr& parentTarget, const ControlPtr& control) const
{
    return !IsInvalid(services_.grid.GetGridHelper().GetParentGridFreeSpace_OrExpandScroll(control->OuterSize().Value(), parentTarget));
}

IControlTransferService::PasteResult ControlTransferService::PasteControl(const ControlPtr& pasteTarget)
{
    PasteResult result;
    if (!pasteTarget) {
        result.Error = PasteError;
        return result;
    }
    // An entry that fails ends the paste; entries placed before it stay in the target and in
    // result.Pasted beside the error.
    for (const auto& entry : clipboard_) {
        // Tested before cloning, so no links are cloned for a control that has no place.
        if (!entry.Control || !IsPasteRequirementsValid(pasteTarget, entry.Control)) {
            result.Error = PasteError;
            return result;
        }
        auto pasted = CreateControlToPaste(entry.Control, false);
        if (!pasted.Control) {
            result.Error = PasteError;
            return result;
        }
        pasted.Control->SetEntityLifetimeState(Models::EntityLifetimeState::New);
        // The copy takes a free cell in this orientation only: the source's kept places would lay
        // it over the source once the phone turns. Like a new control it keeps none; a turn or a
        // save writes the place it takes here into this orientation's slot.
        if (const auto& placement = pasted.Control->OrientationProperties()) {
            placement->SetToDefault(States::ApplicationOrientation::L);
            placement->SetToDefault(States::ApplicationOrientation::P);
        }
        Place(pasteTarget, pasted.Control, false);
        result.Pasted.push_back(pasted.Control);
        // The key is a copy of the pointer, and the move happens only in the assignment, after the
        // key has been read.
        pasted_[pasted.Control] = std::move(pasted);
    }
    return result;
}

void ControlTransferService::Place(const ControlPtr& pasteTarget, const ControlPtr& control, bool keepPosition) const
{
    auto& helper = services_.grid.GetGridHelper();
    const auto size = control->OuterSize().Value();
    const auto position = control->Position().Value();
    // A redo keeps the old position if the grid validates it unchanged: (2, 3) answered with (2,
    // 4) counts as refused, and a free place is sought instead.
    if (!keepPosition || helper.ValidateGridPosition(control, pasteTarget, position) != position) {
        control->Move(helper.GetParentGridFreeSpace_OrExpandScroll(size, pasteTarget));
    }
    control->SetParent(pasteTarget);
    const auto widget = pasteTarget->GetParentWidget();
    // The whole subtree gets the target's widget, since that may differ from the widget the
    // control was copied from.
    for (const auto& each : control->GetChildrenAndSelfRecursive()) {
        each->SetParentWidget(widget);
    }
    pasteTarget->AddChild(control);
    services_.grid.RefreshGridModelCellsRecursive(control);
    // Views are built only if the target has one; otherwise the change stays in the model.
    if (pasteTarget->Facade()) {
        if (auto* editor = Controllers::EditorController::Instance()) {
            editor->CreateControlFacade(control);
        }
        if (const auto facade = GUI::ControlFacade::Of(*pasteTarget)) {
            facade->ReDraw();
        }
    }
}

void ControlTransferService::UnPasteControl(const ControlPtr& pasted)
{
    if (!pasted) {
        return;
    }
    ControlList tree;
    for (const auto& control : pasted->GetChildrenAndSelfRecursive()) {
        tree.push_back(control);
    }
    // Calling an empty std::function throws, so an unset one is skipped and the links are then
    // left as they are.
    if (services_.removeClonedLinks) {
        services_.removeClonedLinks(tree);
    }
    DropFacades(*pasted);
    if (const auto parent = pasted->ParentControl()) {
        parent->RemoveChild(pasted);
    }
}

void ControlTransferService::RestorePastedControl(const ControlPtr& pasteTarget, const ControlPtr& pasted)
{
    if (!pasteTarget || !pasted) {
        return;
    }
    Place(pasteTarget, pasted, true);
    // UnPasteControl had the cloned links removed, so they are made again from the record of the
    // first paste; a control without a record is placed without this step.
    if (const auto found = pasted_.find(pasted); found != pasted_.end()) {
        CloneLinks(found->second, false);
    }
}

} // namespace PVA::Core::Services
