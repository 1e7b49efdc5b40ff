/*
 * Passes a captured title to the widget, the new one on Do and the old one on Undo.
 */
#pragma once

#include "editor/commands/SetValueCommand.h"
#include "model/contracts/IWidget.h"

#include <string>

namespace PVA::Core::Commands {

// Changes the widget's title between two captured texts.
class SetWidgetNameCommand final : public SetValueCommand<Models::IWidget, std::string> {
public:
    // A null widget makes the base constructor throw, so no command exists without its target.
    SetWidgetNameCommand(std::shared_ptr<Models::IWidget> widget, std::string current, std::string previous)
        : SetValueCommand(std::move(widget), std::move(current), std::move(previous))
    {
    }

private:
    void Apply(const std::string& name) override { Target().SetName(name); }
};

} // namespace PVA::Core::Commands
