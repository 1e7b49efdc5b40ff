#pragma once

#include "foundation/controllers/Singleton.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// What the model asks of the editor singleton.
class EditorController : public Singleton<EditorController> {
public:
    virtual ~EditorController() = default;

    // The editor's deletion: tells the desktop (unless the control is a dynamic slave), drops
    // the facade, removes the control from its parent and deletes the model.
    virtual void DeleteControl(const std::shared_ptr<Models::ControlModel>& control) = 0;
    // Builds the facades of the control and its descendants under its parent's facade, begins
    // the control's edit and marks it dirty.
    virtual void CreateControlFacade(const std::shared_ptr<Models::ControlModel>& control) = 0;

    // The session, from entering Editor mode to leaving it.
    virtual void Activate(const std::shared_ptr<Models::IWidget>& widget, bool active) = 0;
    virtual void LoadWidget(const std::shared_ptr<Models::IWidget>& widget) = 0;
    // Ends the widget's edit (the changes stay), drops the editor's layout facade and both undo stacks.
    virtual void UnloadDefaultLayout() = 0;
    // The models behind the session's layout and widget facades; none when there are none.
    virtual std::shared_ptr<Models::ILayout> CurrentLayoutModel() const = 0;
    virtual std::shared_ptr<Models::IWidget> CurrentWidgetModel() const = 0;
};

} // namespace PVA::Core::Controllers
