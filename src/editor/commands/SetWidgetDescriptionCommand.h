/*
 * Passes a captured description to the widget, the new text on Do and the old one on Undo.
 */
#pragma once

#include "editor/commands/SetValueCommand.h"
#include "model/contracts/IWidget.h"

#include <string>

namespace PVA::Core::Commands {

// Changes the widget's description text between two captured texts.
class SetWidgetDescriptionCommand final : public SetValueCommand<Models::IWidget, std::string> {
public:
    // The base constructor throws std::invalid_argument for a null widget, so Apply can
    // dereference it untested.
    SetWidgetDescriptionCommand(std::shared_ptr<Models::IWidget> widget, std::string current, std::string previous)
        : SetValueCommand(std::move(widget), std::move(current), std::move(previous))
    {
    }

private:
    void Apply(const std::string& description) override { Target().SetDescription(description); }
};

} // namespace PVA::Core::Commands
