#pragma once

#include "engine/reactive/Disposable.h"

namespace PVA::Core::Controllers {
class AppModeStateController;
class EditorStateController;
} // namespace PVA::Core::Controllers

namespace PVA::GUI {

class ToolBarStateController;

// Points the tool bar at what the editor works on after every editor state switch: a control's
// properties, a property's attributes, an attribute's edit options, the presets menu, the
// selection of children; a disconnected editor empties the bar until it reconnects. View mode
// shows the widget tabs once it has settled; leaving the editor gives the bar its full width.
class ToolBarEditorStateFollower {
public:
    // View mode settles this long after it is entered.
    static constexpr int ViewActivationDelayMs = 100;

    ToolBarEditorStateFollower(Core::Controllers::EditorStateController& editor, Core::Controllers::AppModeStateController& appMode,
                               ToolBarStateController& toolBar);

private:
    void Follow(int stateType);
    void FollowMode(int mode);

    Core::Controllers::EditorStateController& _editor;
    ToolBarStateController& _toolBar;
    int _previous = 0;
    engine::Subscription _changes;
    engine::Subscription _modes;
    engine::Subscription _viewActivation;
    bool _editorMode = false;
};

} // namespace PVA::GUI
