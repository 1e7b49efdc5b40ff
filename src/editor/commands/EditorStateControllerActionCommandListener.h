#pragma once

#include "editor/states/EditorStateType.h"
#include "engine/reactive/Disposable.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
class IProperty;
} // namespace PVA::Core::Models

namespace PVA::Core::Signals {
struct ActionCommandEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Core::Controllers {

// Answers the app commands with which the bars and menus open a property, an attribute, a
// control's inner grid, the presets menu, a control's parent or its children, by switching the
// editor machine. Listens for its whole life; main thread only.
class EditorStateControllerActionCommandListener {
public:
    using ControlPtr = std::shared_ptr<Models::ControlModel>;
    using PropertyPtr = std::shared_ptr<Models::IProperty>;
    struct Collaborators {
        std::function<std::any()> lastArgs;
        std::function<void(std::any)> setLastArgs;
        std::function<void(States::EditorStateType, const std::any&)> setStateType;
        // A property edited through its one attribute's editor directly.
        std::function<bool(const Models::IProperty&)> hasOneNestedUiElement;
        // The controls selected in the multiple selection, in selection order.
        std::function<std::vector<ControlPtr>()> selectedInSelectMode;
    };

    explicit EditorStateControllerActionCommandListener(Collaborators collaborators);

    std::any LastArgs() const { return collaborators_.lastArgs(); }
    void SetLastArgs(std::any args) { collaborators_.setLastArgs(std::move(args)); }

private:
    void OnCommand(const Signals::ActionCommandEventSignalData& data);
    void EditProperty(const std::string& value);
    void EditAttribute(const std::string& value);
    void EditInnerSize(const std::string& value);
    void SelectParent();
    void SelectChildren();
    void OpenAttributes(const PropertyPtr& property);

    Collaborators collaborators_;
    engine::Subscription commands_;
};

} // namespace PVA::Core::Controllers
