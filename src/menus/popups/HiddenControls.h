#pragma once

#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Controllers {
class EditorController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// The edited widget's hidden controls, as the two popups that list them see them.
class HiddenControls {
public:
    using ControlPtr = std::shared_ptr<Core::Models::ControlModel>;

    // The main panel's descendants hidden themselves or through a parent, in order; none without
    // an editor, a widget or a main panel.
    static std::vector<ControlPtr> Of(const Core::Controllers::EditorController* editor);
    // The edited widget's control with that uid; none when there is no such control.
    static ControlPtr Find(const Core::Controllers::EditorController* editor, const std::string& uid);
    // Switches the control's Hidden attribute off, straight on the attribute as a user's own
    // switch would (no undo step). None, or a control without the attribute, changes nothing.
    static void ShowAgain(const ControlPtr& control);
};

} // namespace PVA::GUI
