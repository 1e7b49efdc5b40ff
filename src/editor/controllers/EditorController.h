#pragma once

#include "foundation/controllers/Singleton.h"
#include "model/contracts/IEditorController.h"

#include <memory>

namespace PVA::Core::Models {
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// The editor singleton, as the model, the app commands and the edit commands reach it.
class EditorController : public Singleton<EditorController>, public Models::IEditorController {
public:
    using Singleton<EditorController>::Instance;
    using Singleton<EditorController>::ResetInstance;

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
