#pragma once

#include <functional>
#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// The argument of the add-to-favourite dialog: the control to save as a favourite and what its
// buttons do with the entered name and description.
struct AddToFavouriteDialogData {
    std::function<void(const std::string& name, const std::string& description)> OnAcceptClick;
    std::function<void()> OnCancelClick;
    std::shared_ptr<Core::Models::ControlModel> Target;
};

} // namespace PVA::GUI
