#pragma once

#include "engine/reactive/Disposable.h"

namespace PVA::Core::Controllers {
class EditorStateController;
} // namespace PVA::Core::Controllers

namespace PVA::GUI {

class ActionBarStateController;
class ControlPropertyUiSettings;

// Titles the action bar with what the editor edits: a property's attributes or an attribute's
// options show the property's (or attribute's) caption behind the back arrow, again after a reload.
// Leaving those levels gives the bar back its widget editor look. A sheet that hands the bar back
// while those levels stay open (the plugin catalogue closing) gets their title again.
class ActionBarEditorStateFollower {
public:
    ActionBarEditorStateFollower(Core::Controllers::EditorStateController& editor, ActionBarStateController& bar,
                                 const ControlPropertyUiSettings* catalogue);

private:
    void Follow(int stateType);

    Core::Controllers::EditorStateController& _editor;
    ActionBarStateController& _bar;
    const ControlPropertyUiSettings* _catalogue; // none: no titles
    engine::Subscription _changes;
    engine::Subscription _reloads;
    engine::Subscription _barChanges;
};

} // namespace PVA::GUI
