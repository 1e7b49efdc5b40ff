#pragma once

#include "engine/loop/CancellationSource.h"
#include "foundation/controllers/Singleton.h"
#include "shell/ActionBarStateData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PVA::GUI {

class ActionBarComponentView;
class ActionBarUiSettings;
class ActionBarView;
class BarIconLoader;

// Redraws the action bar for its state: which components show, where, how big, in which colour,
// and the title. Main thread only.
class ActionBarController : public Core::Controllers::Singleton<ActionBarController> {
public:
    // What the bar reads of the current widget and the undo stacks (bound at composition).
    struct Sources {
        std::function<std::string()> WidgetName;
        std::function<bool()> WidgetPinned;
        std::function<bool()> CanUndo;
        std::function<bool()> CanRedo;
        // Where the icons come from; none leaves every icon as it is.
        BarIconLoader* Icons = nullptr;
    };

    ActionBarController(const ActionBarUiSettings& settings, ActionBarView& view, Sources sources);

    // Current state WidgetView without data, then a redraw.
    void Initialize();
    void UpdateActionBar(ActionBarStateType state, const ActionBarStateData* data);
    void RedrawLayout();
    void SetTitleText(const std::string& text);
    void UpdateInputFieldText(const std::string& text);
    // A rename of the current widget: its title and the title input follow.
    void OnWidgetNameChanged();

    ActionBarStateType CurrentState() const { return state_; }
    std::string GetTitleText() const;
    ActionBarView& View() const { return view_; }

private:
    std::vector<ActionBarComponentView*> ApplyVisibility() const;
    void LoadIcons();
    void ApplyColours(const std::vector<ActionBarComponentView*>& views) const;
    void Place(const std::vector<ActionBarComponentView*>& visible) const;
    void ApplyLabels(const std::vector<ActionBarComponentView*>& visible) const;
    void ApplyUndoRedo(const std::vector<ActionBarComponentView*>& views) const;
    // The app and widget icons open icon editing in the widget editor.
    void HookTaps();
    void ForEachOfType(ActionBarComponentType type, const std::function<void(ActionBarComponentView&)>& action) const;

    const ActionBarUiSettings& settings_;
    ActionBarView& view_;
    Sources sources_;
    ActionBarStateType state_ = ActionBarStateType::WidgetView;
    std::optional<ActionBarStateData> data_;
    // The icon loads of the last redraw; a new redraw cancels them.
    std::unique_ptr<engine::CancellationSource> iconLoads_;
};

} // namespace PVA::GUI
