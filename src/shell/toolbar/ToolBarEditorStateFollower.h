#pragma once

#include "engine/reactive/Disposable.h"

namespace PVA::Core::Controllers {
class EditorStateController;
} // namespace PVA::Core::Controllers

namespace PVA::GUI {

class ToolBarStateController;

// Points the tool bar at what the editor works on after every editor state switch: a control's
// properties, a property's attributes, an attribute's edit options, the presets menu, the
// selection of children; a disconnected editor empties the bar until it reconnects.
class ToolBarEditorStateFollower {
public:
    ToolBarEditorStateFollower(Core::Controllers::EditorStateController& editor, ToolBarStateController& toolBar);

private:
    void Follow(int stateType);

    Core::Controllers::EditorStateController& _editor;
    ToolBarStateController& _toolBar;
    int _previous = 0;
    engine::Subscription _changes;
};

} // namespace PVA::GUI
