#pragma once

#include "engine/reactive/Disposable.h"

#include <functional>

namespace PVA::Core::Controllers {
class AppModeStateController;
class EditorStateController;
} // namespace PVA::Core::Controllers

namespace PVA::GUI {

class ToolBarStateController;

// Points the tool bar at what the editor works on after every editor state switch: a control's
// properties, a property's attributes, an attribute's edit options, the presets menu, the
// selection of children; a disconnected editor empties the bar until it reconnects. View mode
// shows the widget tabs, and turns widget paging on, once it has settled; leaving it turns paging
// off; leaving the editor gives the bar its full width. A reloaded attribute edit shows its options
// again with the edit mode the user had picked.
class ToolBarEditorStateFollower {
public:
    // View mode settles this long after it is entered.
    static constexpr int ViewActivationDelayMs = 100;

    // `paging` switches widget paging on and off; without it there is none.
    ToolBarEditorStateFollower(Core::Controllers::EditorStateController& editor, Core::Controllers::AppModeStateController& appMode,
                               ToolBarStateController& toolBar, std::function<void(bool)> paging = {});

private:
    void Follow(int stateType);
    void FollowMode(int mode);
    void FollowReload(int stateType);

    Core::Controllers::EditorStateController& _editor;
    ToolBarStateController& _toolBar;
    int _previous = 0;
    std::function<void(bool)> _paging;
    engine::Subscription _changes;
    engine::Subscription _reloads;
    engine::Subscription _modes;
    engine::Subscription _viewActivation;
    bool _editorMode = false;
};

} // namespace PVA::GUI
