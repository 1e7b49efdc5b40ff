#pragma once

#include "engine/loop/CancellationSource.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/scene/Color.h"
#include "foundation/controllers/Singleton.h"
#include "shell/ActionBarStateData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PVA::Core {
struct LayoutActiveWidgetChangedEventData;
} // namespace PVA::Core

namespace PVA::Core::Models {
class ControlModel;
class IWidget;
} // namespace PVA::Core::Models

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
        // The undo stacks' change notice; none when there is no editor.
        engine::ReactiveCommand<>* StackUpdated = nullptr;
        // The active layout's passport hash: the stored image the app icon shows.
        std::function<std::string()> PassportHash;
        // The widget a rename applies to.
        std::function<std::shared_ptr<Core::Models::IWidget>()> CurrentWidget;
        // The current widget's icon; `done` gets nothing when the widget names no icon.
        std::function<void(engine::CancellationToken, std::function<void(const Core::SpriteData&)> done)> WidgetIcon;
        // The current widget's icon colour; none without a widget or a colour.
        std::function<std::optional<engine::Color>()> WidgetIconColor;
        // The preset editor is on: the widget editor's bar is drawn as the preset editor's.
        std::function<bool()> PresetEditorOn;
    };

    ActionBarController(ActionBarUiSettings& settings, ActionBarView& view, Sources sources);
    // Loads still running report nowhere.
    ~ActionBarController();
    ActionBarController(const ActionBarController&) = delete;
    ActionBarController& operator=(const ActionBarController&) = delete;

    // Current state WidgetView without data, then a redraw.
    void Initialize();
    void UpdateActionBar(ActionBarStateType state, const ActionBarStateData* data);
    void RedrawLayout();
    void SetTitleText(const std::string& text);
    // The widget icon, or its colour, changed: the icons load again and every component is recoloured.
    void UpdateWidgetIcon();
    // The widget icon's colour; the global icon colour without one (or for transparent black).
    engine::Color GetWidgetIconColor() const;
    void UpdateInputFieldText(const std::string& text);
    // A rename of the current widget: its title and the title input follow.
    void OnWidgetNameChanged();
    void OnActiveWidgetChanged(const Core::LayoutActiveWidgetChangedEventData& data);
    void OnStackUpdated();
    // The editor works on a control: the title names its kind (the widget's name for the main panel).
    void OnWorkingWithControl(const Core::Models::ControlModel& control);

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
    void ShowIcon(ActionBarComponentView& view, const Core::SpriteData& icon) const;
    void LoadDefaultIcon(ActionBarComponentView& view) const;
    // Search: the input emptied with the placeholder of the state it was opened from, placed right
    // of the search icon at the bar's left edge, and focused.
    void OpenSearch();
    // The widget editor's palette of the app icon's current sprite.
    void RefreshAppIconPalette();
    // Name editing: the title input renames the current widget on a user's edit, and only while
    // the bar is in EditWidgetName.
    void BindRename();
    void Rename(const std::string& name) const;
    void ForEachOfType(ActionBarComponentType type, const std::function<void(ActionBarComponentView&)>& action) const;
    // The title of a control's level: its kind's name, the widget's name for the main panel; none
    // when the catalogue does not know the kind.
    std::optional<std::string> ControlTitle(const Core::Models::ControlModel& control) const;

    ActionBarUiSettings& settings_;
    ActionBarView& view_;
    Sources sources_;
    ActionBarStateType state_ = ActionBarStateType::WidgetView;
    std::optional<ActionBarStateData> data_;
    // The icon loads of the last redraw; a new redraw cancels them.
    std::unique_ptr<engine::CancellationSource> iconLoads_;
    // Follows the active widget's pinned layout uid; replaced on every active-widget change.
    engine::Subscription pinnedWatcher_;
    // The control the editor works on, from entering its level until leaving it.
    std::weak_ptr<Core::Models::ControlModel> workingControl_;
    engine::CompositeDisposable subscriptions_;
};

} // namespace PVA::GUI
