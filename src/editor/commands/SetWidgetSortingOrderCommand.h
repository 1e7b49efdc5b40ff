#pragma once

#include "editor/commands/SetAttributeValueCommand.h"
#include "model/contracts/ICommand.h"

#include <memory>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Commands {

// Moves a widget in its group's order: its sorting order and its General SortingOrder attribute
// together, so that an undo puts the widget back in its place as well as the attribute.
class SetWidgetSortingOrderCommand final : public Models::ICommand {
public:
    SetWidgetSortingOrderCommand(std::shared_ptr<Models::IWidget> widget, std::shared_ptr<Models::IAttribute> attribute, float order);

    std::shared_ptr<Models::ICustomEditableObject> Context() const override { return attributeCommand_.Context(); }
    bool AffectedByGlobalUndo() const override { return false; }
    void Do() override;
    void Undo() override;

private:
    std::shared_ptr<Models::IWidget> widget_;
    SetAttributeValueCommand attributeCommand_;
    float order_;
    float oldOrder_;
};

} // namespace PVA::Core::Commands
