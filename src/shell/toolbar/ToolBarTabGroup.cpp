/*
 * Keeps the bar's tabs in order and turns a click on one into selection reports for the others
 * too. Hook ties each tab's click to OnTabClicked when it enters the list. Tabs are held by
 * handle, so one destroyed elsewhere drops out of Tabs().
 */
#include "shell/toolbar/ToolBarTabGroup.h"

#include "shell/toolbar/ToolBarTabView.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

using CommandType = Network::ActionCommandParser::CommandType;

bool IsBackOrReset(const ToolBarTabView& tab)
{
    const auto& model = tab.Model();
    const auto type = model ? model->ActionCommand().CommandType : CommandType::None;
    return type == CommandType::UiNavigateBack || type == CommandType::UiResetValue;
}

} // namespace

ToolBarTabGroup::Entry ToolBarTabGroup::Hook(ToolBarTabView& tab)
{
    // Drops every earlier listener, so a reused tab reports once; others must subscribe after the
    // tab is added.
    tab.OnClick.Clear();
    return {engine::Handle<ToolBarTabView>(&tab), tab.OnClick.Subscribe([this](ToolBarTabView& clicked) { OnTabClicked(clicked); })};
}

void ToolBarTabGroup::AddTab(ToolBarTabView& tab) { _tabs.push_back(Hook(tab)); }

void ToolBarTabGroup::InsertTab(ToolBarTabView& tab, std::size_t index)
{
    // An index past the end appends: 9 in a list of three becomes 3.
    _tabs.insert(_tabs.begin() + static_cast<std::ptrdiff_t>(std::min(index, _tabs.size())), Hook(tab));
}

void ToolBarTabGroup::RemoveTab(ToolBarTabView& tab)
{
    tab.ClearTab();
    std::erase_if(_tabs, [&tab](const Entry& e) { return e.tab.Is(&tab); });
}

void ToolBarTabGroup::ClearTabs()
{
    for (auto* tab : Tabs()) {
        tab->ClearTab();
    }
    _tabs.clear();
}

std::vector<ToolBarTabView*> ToolBarTabGroup::Tabs() const
{
    std::vector<ToolBarTabView*> tabs;
    tabs.reserve(_tabs.size());
    for (const auto& entry : _tabs) {
        if (auto* tab = entry.tab.Get()) {
            tabs.push_back(tab);
        }
    }
    return tabs;
}

void ToolBarTabGroup::OnTabClicked(ToolBarTabView& clicked)
{
    if (AllowMultiSelection) {
        OnTabSelected.Invoke(clicked, true);
        return;
    }
    // A copy: a report may rebuild the bar.
    const auto tabs = Tabs();
    // Taken before any report, since a listener may change the clicked tab's model.
    const bool backOrReset = IsBackOrReset(clicked);
    std::vector<engine::Handle<ToolBarTabView>> handles(tabs.begin(), tabs.end());
    for (const auto& handle : handles) {
        ToolBarTabView* tab = handle.Get();
        if (!tab) {
            continue;
        }
        if (tab == &clicked) {
            OnTabSelected.Invoke(*tab, true);
            continue;
        }
        if ((tab->Model() && tab->Model()->IsDisabled()) || backOrReset) {
            continue;
        }
        // Reports follow tab order: a click on B among A, B, C gives A false, B true, C false.
        // Back and reset leave the others' selection alone.
        OnTabSelected.Invoke(*tab, false);
    }
}

} // namespace PVA::GUI
