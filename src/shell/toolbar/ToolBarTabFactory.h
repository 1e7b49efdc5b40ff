#pragma once

#include "shell/toolbar/ToolBarTabEditor_ViewModel.h"
#include "shell/toolbar/ToolBarTabPools.h"
#include "shell/toolbar/ToolBarTabView_ViewModel.h"
#include "toolkit/theme/ShellThemeEnums.h"
#include "toolkit/theme/ToolBarTabModels.h"

#include <memory>
#include <vector>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class ToolBarUiSettings;
class ToolBarView;
struct AttributeEditOptionTabViewModel;

// Rents tabs for models and makes the models of the widget tabs and of the settings' tab lists.
class ToolBarTabFactory {
public:
    using EditorModels = std::vector<std::shared_ptr<ToolBarTabEditor_ViewModel>>;
    using WidgetModels = std::vector<std::shared_ptr<ToolBarTabView_ViewModel>>;

    ToolBarTabFactory(ToolBarView& bar, ToolBarTabPools pools, const ToolBarUiSettings& settings)
        : _bar(bar), _pools(pools), _settings(settings)
    {
    }

    ToolBarTabView& RentTabView(std::shared_ptr<ToolBarTabView_ViewModel> model);
    ToolBarTabView& RentTabEditor(std::shared_ptr<ToolBarTabEditor_ViewModel> model);
    // The settings' editor tabs of the bar's state.
    EditorModels GatherViewModels_Editor(ToolBarStateType state) const;
    // Rents and appends one editor tab per model; the group's tabs in their order.
    std::vector<ToolBarTabView*> GatherViews_Editor(const EditorModels& models);
    // One tab per visible widget of the active layout, sorted, then the create-widget tab.
    WidgetModels GetActiveWidgetTollBarTabViewModels() const;

    static std::shared_ptr<ToolBarTabView_ViewModel> ToWidgetToolBarTabViewViewModel(const Core::Models::IWidget& widget);
    static std::shared_ptr<ToolBarTabEditor_ViewModel> ToEditorViewModel(const ToolBarTabEditorModel& tab);
    static std::shared_ptr<ToolBarTabEditor_ViewModel> ToEditorViewModel(const AttributeEditOptionTabViewModel& tab);
    static EditorModels ToEditorViewModels(const std::vector<AttributeEditOptionTabViewModel>& tabs);

private:
    ToolBarTabView& Rent(ToolBarTabPool& pool, std::shared_ptr<ToolBarViewModelBase> model);

    ToolBarView& _bar;
    ToolBarTabPools _pools;
    const ToolBarUiSettings& _settings;
};

} // namespace PVA::GUI
