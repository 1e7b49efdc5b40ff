/*
 * Turns the edited widget between its two orientations by storing the live placement of its
 * controls under the orientation being left and loading the placement stored for the new one.
 * MoveToOrientation runs the sequence: save, fill the panel's defaults, apply, spread overlapping
 * copies, refit, then report and deselect hidden controls. Saving has to come first, because
 * applying overwrites the live placement and visibility that it reads. The static steps take the
 * panel as an argument, so they also work without an instance of the strategy.
 */
#include "editor/orientation/EditorOrientationStrategy.h"

#include "editor/commands/SetAttributeValueCommand.h"
#include "editor/controllers/ControlsController.h"
#include "editor/controllers/EditorController.h"
#include "editor/controllers/GridController.h"
#include "editor/states/EditorControlPropertyAttributeEditState.h"
#include "editor/states/EditorStateController.h"
#include "foundation/app/OrientationTools.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/enums/ControlRole.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/values/AttributeValue.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/grid/GridHelper.h"

#include <optional>
#include <vector>

namespace PVA::Core::Services {

using Models::AttributeType;
using Models::PropertyType;
using States::ApplicationOrientation;

namespace {

// The {0} marker has to stay in the text: MoveToOrientation looks it up to insert the count, and
// std::string::replace throws std::out_of_range when find returns npos.
constexpr const char* HiddenControlsText = "You have {0} hidden controls";

// Null when the control has no General property or that property has no Hidden attribute, so
// callers test the result.
std::shared_ptr<Models::IAttribute> HiddenAttributeOf(const Models::ControlModel& control)
{
    const auto general = control.GetProperty(PropertyType::General);
    return general ? general->GetAttribute(AttributeType::Hidden) : nullptr;
}

// True only when both orientations are default; a control placed for just one of them counts as
// placed.
bool IsUnplaced(const Models::ControlModel& control)
{
    const auto& placement = *control.OrientationProperties();
    return placement.IsDataDefault(ApplicationOrientation::L) && placement.IsDataDefault(ApplicationOrientation::P);
}

// The first cell, row by row, where a control of `size` fits inside `parent` clear of `obstacles`.
std::optional<engine::Vector2> FirstFreeCell(const Models::ControlModel& parent, Models::GSize size, const GUI::GridHelper::Controls& obstacles)
{
    // Cells count from 1 and the far edge is inclusive: with an inner width of 4 and a size of 2,
    // x runs from 1 to 3, since 3 + 2 - 1 = 4. A control larger than the parent never enters the
    // loops and gets no cell.
    const auto inner = parent.InnerSize().Value();
    for (float y = 1; y + size.height - 1 <= inner.height; ++y) {
        for (float x = 1; x + size.width - 1 <= inner.width; ++x) {
            if (!GUI::GridHelper::IsGridCollideWithSiblings(size, {x, y}, obstacles)) {
                return engine::Vector2{x, y};
            }
        }
    }
    return std::nullopt;
}

} // namespace

EditorOrientationStrategy::EditorOrientationStrategy(Controllers::EditorController* editor, Controllers::EditorStateController& states,
                                                     Controllers::GridController& grid)
    : editor_(editor), states_(states), grid_(grid)
{
}

Models::GSize EditorOrientationStrategy::GetDefaultInnerSizeForOrientation()
{
    return Controllers::ControlsController::DefaultMainPanelInnerSize(GUI::OrientationTools::Current());
}

void EditorOrientationStrategy::MoveToOrientation(ApplicationOrientation newOrientation, ApplicationOrientation current)
{
    if (!editor_ || !editor_->CurrentLayoutModel()) {
        return;
    }
    const auto widget = editor_->CurrentWidgetModel();
    const auto panel = widget ? widget->GetMainPanel() : nullptr;
    if (!panel) {
        return;
    }
    // Records visible controls while they still hold the placement of the orientation being left;
    // after ApplyOrientation that data would be gone.
    SaveOrientation(panel, current);
    SetMainPanelDefaults(panel);
    ApplyOrientation(panel, newOrientation, editor_);
    SpreadPiledCopies(panel);
    Refit(panel, grid_);

    // Counted after the placements are applied and over all descendants, so nested controls add to
    // the number while the panel itself does not.
    int hidden = 0;
    for (const auto& control : panel->GetChildrenRecursive()) {
        hidden += control->IsVisible().Value() ? 0 : 1;
    }
    if (hidden > 0) {
        std::string text = HiddenControlsText;
        text.replace(text.find("{0}"), 3, std::to_string(hidden));
        Signals::CreateToastEvent::Invoke(Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralSuccess, text));
    }
    DeselectHiddenControl();
}

void EditorOrientationStrategy::SetGridPropertiesFromOrientationProperties(const ControlPtr& mainPanel, ApplicationOrientation orientation)
{
    if (!mainPanel) {
        return;
    }
    // A panel with no entry for either orientation gets no defaults here: it stays unplaced, so
    // the keepUnplaced pass below skips it and its live placement is kept.
    if (!IsUnplaced(*mainPanel)) {
        SetMainPanelDefaults(mainPanel);
    }
    // The null editor means that drawing a layout puts nothing on the undo stack and creates no
    // facades.
    ApplyOrientation(mainPanel, orientation, nullptr, true);
}

void EditorOrientationStrategy::SaveOrientation(const ControlPtr& mainPanel, ApplicationOrientation orientation)
{
    for (const auto& control : mainPanel->GetChildrenAndSelfRecursive()) {
        // A hidden control is skipped so that its stored entry stays as it was. One that is hidden
        // for lack of a placement would otherwise be recorded as placed in this orientation and
        // show up on the next return to it.
        if (control->IsVisible().Value()) {
            control->OrientationProperties()->CopyFrom(*control, orientation);
        }
    }
}

void EditorOrientationStrategy::SetMainPanelDefaults(const ControlPtr& mainPanel)
{
    // Only an orientation without a size is filled, so a grid already stored is kept. The live
    // data is copied first and the orientation's default inner size then replaces the copied one.
    auto& placement = *mainPanel->OrientationProperties();
    for (const auto orientation : {ApplicationOrientation::P, ApplicationOrientation::L}) {
        if (placement.IsSizeDataDefault(orientation)) {
            placement.CopyFrom(*mainPanel, orientation);
            placement.SetInnerSize(Controllers::ControlsController::DefaultMainPanelInnerSize(orientation), orientation);
        }
    }
}

void EditorOrientationStrategy::ApplyOrientation(const ControlPtr& mainPanel, ApplicationOrientation orientation, Controllers::EditorController* editor,
                                                 bool keepUnplaced)
{
    // Visible controls first, hidden ones after, each group depth first.
    std::vector<ControlPtr> order;
    // The groups are formed before any placement is applied, since the loop below changes the
    // visibility they are sorted by.
    std::vector<ControlPtr> hidden;
    for (const auto& control : mainPanel->GetChildrenAndSelfRecursive()) {
        (control->IsVisible().Value() ? order : hidden).push_back(control);
    }
    order.insert(order.end(), hidden.begin(), hidden.end());

    for (const auto& control : order) {
        auto& placement = *control->OrientationProperties();
        // Skipping here leaves the control's visibility alone as well, not just its position.
        if (keepUnplaced && IsUnplaced(*control)) {
            continue;
        }
        if (control == mainPanel) {
            for (const auto each : {ApplicationOrientation::L, ApplicationOrientation::P}) {
                if (placement.IsSizeDataDefault(each)) {
                    placement.SetInnerSize(Controllers::ControlsController::DefaultMainPanelInnerSize(each), each);
                }
            }
        }
        // Taken before the placement is applied, to tell a control that is shown again from one
        // that was visible all along.
        const bool wasVisible = control->IsVisible().Value();
        if (placement.IsDataDefault(orientation)) {
            control->SetVisibility(false);
        } else {
            placement.SynchronizeOrientationPropertiesFromPropertyToControl(*control, orientation);
        }
        if (!editor) {
            continue;
        }
        const bool visible = control->IsVisible().Value();
        // Only direct children of the panel write the attribute; deeper controls change visibility
        // alone. Hidden is the inverse of visibility: a child without an entry for the new
        // orientation ends with visible false and Hidden true.
        if (control->ParentControl() == mainPanel) {
            if (const auto attribute = HiddenAttributeOf(*control)) {
                Signals::ExecuteCommandEvent::Invoke({std::make_shared<Commands::SetAttributeValueCommand>(
                    attribute, std::make_shared<Models::AttributeValue>(Models::DynamicValue(!visible)), false)});
            }
        }
        if (!wasVisible && visible && !control->Facade()) {
            editor->CreateControlFacade(control);
        }
    }
}

void EditorOrientationStrategy::SpreadPiledCopies(const ControlPtr& mainPanel)
{
    // Children that are not copies count as settled from the start, and each copy joins them once
    // handled, so two copies cannot take the same cell. With a 1x1 master at (1, 1) and two 1x1
    // copies on top of it in an otherwise empty parent 3 cells wide, the first copy moves to (2,
    // 1) and the second to (3, 1).
    for (const auto& parent : mainPanel->GetChildrenAndSelfRecursive()) {
        GUI::GridHelper::Controls settled;
        std::vector<ControlPtr> copies;
        for (const auto& child : parent->GetVisibleChildren()) {
            (child->ControlRole() == Control::Dynamic::ControlRole::Slave ? copies : settled).push_back(child);
        }
        for (const auto& copy : copies) {
            const auto size = copy->OuterSize().Value();
            if (GUI::GridHelper::IsGridCollideWithSiblings(size, copy->Position().Value(), settled)) {
                // When the parent has no free cell the copy stays where it is, overlapping, and
                // still becomes an obstacle for the copies after it.
                if (const auto cell = FirstFreeCell(*parent, size, settled)) {
                    copy->Move(*cell);
                }
            }
            settled.push_back(copy);
        }
    }
}

void EditorOrientationStrategy::Refit(const ControlPtr& mainPanel, Controllers::GridController& grid)
{
    // Cells are recomputed before the redraw so that the facade draws the new grid. Without a
    // facade the cells are still updated and only the redraw is left out.
    grid.SetGridModelCellsRecursive(mainPanel, true);
    if (const auto facade = GUI::ControlFacade::Of(*mainPanel)) {
        facade->ReDraw();
    } else {
        MerrowinLab::Utils::AppLogger::PrintError("Main panel facade is missing");
    }
}

void EditorOrientationStrategy::DeselectHiddenControl() const
{
    auto* state = states_.CurrentState();
    if (!state) {
        return;
    }
    // The control comes from the state's arguments in the properties state and from the owner of
    // the edited attribute in the attribute state. In other states, or without an attribute, it
    // stays null and the selection is kept.
    ControlPtr edited;
    if (state->StateType() == States::EditorStateType::ControlProperties) {
        edited = States::EditorState::ArgAs<Models::ControlModel>(state->Args());
    } else if (const auto* attributeEdit = dynamic_cast<const States::EditorControlPropertyAttributeEditState*>(state)) {
        edited = attributeEdit->Attribute() ? attributeEdit->Attribute()->Control() : nullptr;
    }
    if (edited && !edited->IsVisible().Value()) {
        states_.ResetToDefaultStateInAppMode();
    }
}

} // namespace PVA::Core::Services
