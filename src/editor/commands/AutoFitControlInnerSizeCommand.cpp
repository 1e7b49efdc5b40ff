/*
 * Works out how many rows make the grid cells square for a given shape and applies that through
 * the live grid controller. Do measures the control afresh and records the size it replaces; Undo
 * hands that size back through the same controller call.
 */
#include "editor/commands/AutoFitControlInnerSizeCommand.h"

#include "editor/commands/EditorCollaborators.h"
#include "model/controls/ControlModel.h"
#include "presentation/grid/ScreenHelper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace PVA::Core::Commands {

AutoFitControlInnerSizeCommand::AutoFitControlInnerSizeCommand(std::shared_ptr<Models::ControlModel> control) : control_(std::move(control))
{
    if (!control_) {
        throw std::invalid_argument("an edit command needs the node it edits");
    }
    current_ = previous_ = control_->InnerSize().Value();
}

std::shared_ptr<Models::ICustomEditableObject> AutoFitControlInnerSizeCommand::Context() const { return control_; }

Models::GSize AutoFitControlInnerSizeCommand::FittedInnerSize(const Models::ControlModel& control)
{
    const auto inner = control.InnerSize().Value();
    Models::GSize shape = control.OuterSize().Value();
    // A main panel without a live screen helper gets a zero shape, which the guard below turns
    // into the unchanged inner size.
    if (control.GetControlType() == Models::ControlType::MainPanel) {
        const auto* screen = GUI::ScreenHelper::Instance();
        shape = screen ? screen->ScreenSize() : Models::GSize{};
    }
    // No shape to follow: the cells stay as they are.
    if (shape.width <= 0 || shape.height <= 0 || inner.width <= 0) {
        return inner;
    }
    // An inner width of 12 on a 400 by 200 shape gives 12 * 200 / 400 = 6 rows. A very flat shape
    // that would round to 0 still gets 1.
    return {inner.width, std::max(1.0f, std::round(inner.width * shape.height / shape.width))};
}

void AutoFitControlInnerSizeCommand::Do()
{
    previous_ = control_->InnerSize().Value();
    current_ = FittedInnerSize(*control_);
    EditorGrid().TryChangeGridInnerSize(control_, current_, Models::GSizeProp::Both, false);
}

void AutoFitControlInnerSizeCommand::Undo()
{
    EditorGrid().TryChangeGridInnerSize(control_, previous_, Models::GSizeProp::Both, false);
    current_ = previous_;
}

} // namespace PVA::Core::Commands
