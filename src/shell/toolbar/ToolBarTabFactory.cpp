/*
 * Turns widgets, settings entries and edit options into tab models, and rents pooled tabs to show
 * them. Making a model touches no tab; Rent is the one place where a pooled tab is put under the
 * scroll content, switched on and given its hint and model. The pool chosen here has to agree with
 * the one the tab is later returned to.
 */
#include "shell/toolbar/ToolBarTabFactory.h"

#include "engine/scene/SceneObject.h"
#include "foundation/states/StateManager.h"
#include "editor/states/PresetEditorStateType.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "presentation/rendering/LayoutUtils.h"
#include "shell/toolbar/ToolBarView.h"
#include "toolkit/ControlPropertySettingsRecords.h"
#include "toolkit/theme/ToolBarUiSettings.h"

#include <array>

namespace PVA::GUI {

using Parser = Network::ActionCommandParser;

namespace {

// Ties a command type and its value to a hint. OpenUiMenu with "PresetsMenu" gives
// "ToolBar_AddControl", while the same command with a value not listed gives no hint.
struct TabHint {
    Parser::CommandType command;
    const char* value;  // null: any value but none (the back tabs that return to a level carry none)
    const char* key;
};

// The hint file's key a finger held on a tab shows, by the tab's command; other tabs explain nothing.
constexpr std::array TabHints{
    TabHint{Parser::CommandType::OpenUiMenu, "PresetsMenu", "ToolBar_AddControl"},
    TabHint{Parser::CommandType::OpenUiMenu, "HiddenControlsMenu", "ToolBar_HiddenControls"},
    TabHint{Parser::CommandType::OpenPresetsMenuPanel, "", "ToolBar_Presets"},
    TabHint{Parser::CommandType::EditControlProperty, nullptr, "ToolBar_Properties"},
    TabHint{Parser::CommandType::EditControlInnerSize, nullptr, "ToolBar_Properties"},
    TabHint{Parser::CommandType::ToolbarAppIconPickerAction, "Color", "IconPicker_Colour"},
    TabHint{Parser::CommandType::ToolbarAppIconPickerAction, "Reset", "IconPicker_Reset"},
};

std::string HintKeyOf(const Parser::ActionCommand& command)
{
    // Authored tabs may name their command without its type.
    const auto type = command.CommandType != Parser::CommandType::None ? command.CommandType : Parser::ParseCommandName(command.Name);
    // The first matching row wins, so a row with a null value would hide later rows of the same
    // command.
    for (const auto& hint : TabHints) {
        if (hint.command == type && (hint.value ? command.Value == hint.value : !command.Value.empty())) {
            return hint.key;
        }
    }
    return {};
}

} // namespace

ToolBarTabView& ToolBarTabFactory::Rent(ToolBarTabPool& pool, std::shared_ptr<ToolBarViewModelBase> model)
{
    auto& tab = pool.Rent();
    // A rented tab may still sit under another parent, for example after serving outside the
    // scroll content.
    if (engine::SceneObject* content = _bar.ScrollContent.Get(); content && tab.Owner().Parent() != content) {
        tab.Owner().SetParent(content, false);
    }
    tab.Owner().SetActive(true);
    // Set on every rent, even to an empty key, because a pooled tab may carry the hint of its
    // earlier use. The model is read here before the next line moves it away, and it must not be
    // null.
    tab.SetHintKey(HintKeyOf(model->ActionCommand()));
    tab.SetModel(std::move(model));
    return tab;
}

ToolBarTabView& ToolBarTabFactory::RentTabView(std::shared_ptr<ToolBarTabView_ViewModel> model)
{
    // ReturnTab picks the pool by the same flag. Changing IsPinned while the tab is in use would
    // send it back to the other pool.
    auto& pool = model->IsPinned ? _pools.Pinned : _pools.Normal;
    return Rent(pool, std::move(model));
}

// Editor tabs share the pool of the pinned widget tabs, and ReturnTab relies on that.
ToolBarTabView& ToolBarTabFactory::RentTabEditor(std::shared_ptr<ToolBarTabEditor_ViewModel> model) { return Rent(_pools.Pinned, std::move(model)); }

ToolBarTabFactory::EditorModels ToolBarTabFactory::GatherViewModels_Editor(ToolBarStateType state) const
{
    // Without a container there is no state to ask, and the settings are read as outside the
    // preset editor.
    const bool presetEditor = Core::StateManager::Container() && Core::StateManager::GetPresetEditorState() == Core::States::PresetEditorStateType::Enable;
    EditorModels models;
    for (const auto& tab : _settings.GetEditorTabViewModels(state, presetEditor)) {
        models.push_back(ToEditorViewModel(tab));
    }
    return models;
}

std::vector<ToolBarTabView*> ToolBarTabFactory::GatherViews_Editor(const EditorModels& models)
{
    for (const auto& model : models) {
        _bar.AddTab(RentTabEditor(model));
    }
    // Holds all live tabs of the bar, also those added before this call, so the order is set for
    // them too and the result can be longer than the models.
    auto tabs = _bar.Tabs();
    const engine::SceneObject* content = _bar.ScrollContent.Get();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // The anchored back tab lies outside the scroll content and keeps its place.
        if (tabs[i]->Owner().Parent() == content) {
            // Pooled tabs may lie under the content in any order, so their place is set from the
            // group's.
            tabs[i]->Owner().SetSiblingIndex(static_cast<int>(i));
        }
    }
    return tabs;
}

ToolBarTabFactory::WidgetModels ToolBarTabFactory::GetActiveWidgetTollBarTabViewModels() const
{
    WidgetModels models;
    if (const auto layout = LayoutUtils::GetActiveLayout()) {
        // Sorts the layout itself, before its widgets are read below.
        layout->SortWidgets();
    }
    for (const auto& widget : LayoutUtils::GetActiveLayoutWidgets()) {
        if (widget) {
            models.push_back(ToWidgetToolBarTabViewViewModel(*widget));
        }
    }
    const auto create = _settings.GetToolBarViewCreateWidgetViewModel();
    // Added without a condition, so the list holds at least this tab even when the layout has no
    // widgets.
    models.push_back(std::make_shared<ToolBarTabView_ViewModel>(create.WidgetUid, create.Text, create.IsPinned, create.Action));
    return models;
}

std::shared_ptr<ToolBarTabView_ViewModel> ToolBarTabFactory::ToWidgetToolBarTabViewViewModel(const Core::Models::IWidget& widget)
{
    const auto& pinnedUid = widget.PinnedLayoutUid();
    // A uid that is present but empty counts as not pinned.
    const bool pinned = pinnedUid && !pinnedUid->Value().empty();
    // The widget's uid goes into the command as well, so a click on the tab focuses this very
    // widget.
    return std::make_shared<ToolBarTabView_ViewModel>(widget.Uid(), widget.Name(), pinned,
                                                      Parser::CreateLocalCommandFromType(Parser::CommandType::SetFocusToWidget, widget.Uid()));
}

std::shared_ptr<ToolBarTabEditor_ViewModel> ToolBarTabFactory::ToEditorViewModel(const ToolBarTabEditorModel& tab)
{
    // The settings name the icon by key only, so the loaded icon stays null; edit options below do
    // the reverse.
    return std::make_shared<ToolBarTabEditor_ViewModel>(nullptr, tab.TabIcon.Key, tab.TabText, tab.Action, tab.State);
}

std::shared_ptr<ToolBarTabEditor_ViewModel> ToolBarTabFactory::ToEditorViewModel(const AttributeEditOptionTabViewModel& tab)
{
    return std::make_shared<ToolBarTabEditor_ViewModel>(tab.Icon, std::string(), tab.UiText, tab.UiActionCommand,
                                                        InteractableComponentStateType::Enabled);
}

ToolBarTabFactory::EditorModels ToolBarTabFactory::ToEditorViewModels(const std::vector<AttributeEditOptionTabViewModel>& tabs)
{
    EditorModels models;
    models.reserve(tabs.size());
    for (const auto& tab : tabs) {
        models.push_back(ToEditorViewModel(tab));
    }
    return models;
}

} // namespace PVA::GUI
