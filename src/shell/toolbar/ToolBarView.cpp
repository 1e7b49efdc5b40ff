/*
 * Stands between the bar's users and its tab group: tab calls go down to the group, and selection
 * reports come up through Bind to the subscribed callbacks. Without a group the tab calls do
 * nothing and the tab list is empty.
 */
#include "shell/toolbar/ToolBarView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "shell/toolbar/ToolBarTabGroup.h"
#include "shell/toolbar/ToolBarTabView.h"

namespace PVA::GUI {

// Needs TabGroup to be set already; otherwise it subscribes to nothing, and later callbacks are
// never called through it. Callbacks may be added before or after, since the list is read at each
// report.
void ToolBarView::Bind()
{
    if (ToolBarTabGroup* group = TabGroup.Get()) {
        _reports = group->OnTabSelected.Subscribe([this](ToolBarTabView& tab, bool selected) {
            // A copy: a listener may subscribe another.
            const auto listeners = _tabSelected;
            for (const auto& listener : listeners) {
                listener(tab, selected);
            }
        });
    }
}

void ToolBarView::AddTab(ToolBarTabView& tab)
{
    if (ToolBarTabGroup* group = TabGroup.Get()) {
        group->AddTab(tab);
    }
}

void ToolBarView::InsertTab(ToolBarTabView& tab, std::size_t index)
{
    if (ToolBarTabGroup* group = TabGroup.Get()) {
        group->InsertTab(tab, index);
    }
}

void ToolBarView::RemoveTab(ToolBarTabView& tab)
{
    if (ToolBarTabGroup* group = TabGroup.Get()) {
        group->RemoveTab(tab);
    }
}

void ToolBarView::ClearTabs()
{
    if (ToolBarTabGroup* group = TabGroup.Get()) {
        group->ClearTabs();
    }
}

void ToolBarView::SetHeight(float height) { BackgroundRect().SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height); }

void ToolBarView::SetBackgroundColor(engine::Color colour)
{
    if (engine::Image* image = Background.Get()) {
        image->SetColor(colour);
    }
}

// This is the rect of the view's own object, so height and size work even when the Background
// handle is empty.
engine::RectTransform& ToolBarView::BackgroundRect() const { return Owner().Transform(); }

// Returned by value, so callers may add or remove tabs while walking the result.
std::vector<ToolBarTabView*> ToolBarView::Tabs() const
{
    const ToolBarTabGroup* group = TabGroup.Get();
    return group ? group->Tabs() : std::vector<ToolBarTabView*>{};
}

Core::Models::GSize ToolBarView::Size() const
{
    const auto rect = BackgroundRect().GetRect();
    return {rect.width, rect.height};
}

} // namespace PVA::GUI
