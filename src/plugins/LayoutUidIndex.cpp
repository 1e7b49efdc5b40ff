/*
 * Indexes a layout by uid in two stages: the constructor takes in the widgets, and the first
 * Control call for a widget walks its tree. Both maps are filled with emplace, which keeps the
 * first entry for a uid, so duplicates resolve to the one met first.
 */
#include "plugins/LayoutUidIndex.h"

#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"

#include <vector>

namespace PVA::Network {

using Core::Models::ControlModel;

LayoutUidIndex::LayoutUidIndex(std::shared_ptr<Core::Models::ILayout> layout) : layout_(std::move(layout))
{
    // Without a layout the index stays empty and Widget gives null.
    if (!layout_) {
        return;
    }
    for (const auto& widget : layout_->Children()) {
        if (widget) {
            widgets_.emplace(widget->Uid(), widget);
        }
    }
}

std::shared_ptr<Core::Models::IWidget> LayoutUidIndex::Widget(const std::string& uid) const
{
    const auto found = widgets_.find(uid);
    return found == widgets_.end() ? nullptr : found->second;
}

std::shared_ptr<ControlModel> LayoutUidIndex::Control(const Core::Models::IWidget& widget, const std::string& uid)
{
    if (uid == widget.Uid()) {
        return nullptr;
    }
    // Keyed by the widget's address, not its uid, so two widgets sharing a uid keep separate
    // controls. The entry stays even when no control is found, so the walk is not repeated.
    auto [entry, added] = controls_.try_emplace(&widget);
    Controls& controls = entry->second;
    if (added) {
        // Depth first with a stack of our own: nesting as deep as the desktop sends.
        const auto& top = widget.Children();
        // Filled in reverse because the back is taken first: for children A, B the stack holds B,
        // A and A comes out first.
        std::vector<std::shared_ptr<ControlModel>> pending(top.rbegin(), top.rend());
        while (!pending.empty()) {
            auto control = std::move(pending.back());
            pending.pop_back();
            if (!control) {
                continue;
            }
            const auto& children = control->Children();
            // Must run before control is moved into the map, as children refers to a list reached
            // through it.
            pending.insert(pending.end(), children.rbegin(), children.rend());
            std::string key = control->Uid();
            controls.emplace(std::move(key), std::move(control));
        }
    }
    const auto found = controls.find(uid);
    return found == controls.end() ? nullptr : found->second;
}

} // namespace PVA::Network
