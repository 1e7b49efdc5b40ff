/*
 * Keeps saved widgets, pushed control values and deleted uids, and applies them to layouts. Keep
 * and KeepValues store what arrives, Delete moves a widget from the saved list to the deleted one,
 * and MergeInto works on the given layout without changing the store. The same Merge serves twice:
 * for a later save onto an earlier one, and for the stored widget onto the layout's. The public
 * methods lock the mutex; the private helpers do not and rely on their caller holding it.
 */
#include "SavedWidgets.h"

#include "StubEditing.h"

#include <algorithm>

namespace pvwstub {

namespace {

using Message = Pavox::Network::Proto::TcpMessage;

// What the app sends for a gateway to delete: its uid and widget, nothing of its two ends.
bool IsDeletion(const Message::GatewayParamInfo& gateway)
{
    return gateway.controluid().empty() && gateway.iparamname().empty() && gateway.oparamname().empty();
}

} // namespace

void SavedWidgets::Keep(const Message::LayoutInfo& saved)
{
    std::lock_guard lock(mutex_);
    for (auto widget : saved.widgets()) {
        // Uids are given before anything is stored, since Merge matches gateways by uid. The first
        // one becomes "9a7e91", the next "9a7e92".
        for (auto& gateway : *widget.mutable_gatewayparams()) {
            if (gateway.gatewayuid().empty()) {
                gateway.set_gatewayuid("9a7e9" + std::to_string(nextGateway_++));
            }
        }
        // A widget is identified by layout and uid together, so the same widget uid in two layouts
        // is kept twice.
        const auto same = std::find_if(saved_.begin(), saved_.end(),
            [&](const Saved& kept) { return kept.LayoutUid == saved.uid() && kept.Widget.uid() == widget.uid(); });
        if (same == saved_.end()) {
            // A first save is stored as it came, deletion records included; they take effect when
            // it is merged into a layout.
            saved_.push_back({saved.uid(), std::move(widget)});
        } else {
            Merge(widget, same->Widget);
        }
    }
}

void SavedWidgets::MergeValues(const Values& values, Values& into)
{
    for (const auto& param : values) {
        // Control and parameter are enough as a key here, because both lists belong to one widget.
        const auto same = std::find_if(into.begin(), into.end(), [&](const auto& kept) {
            return kept.controluid() == param.controluid() && kept.controlparamuid() == param.controlparamuid();
        });
        if (same != into.end()) {
            *same = param;
        } else {
            *into.Add() = param;
        }
    }
}

void SavedWidgets::KeepValues(const Values& pushed)
{
    std::lock_guard lock(mutex_);
    for (const auto& param : pushed) {
        // Pushed values of all layouts share one map, so the key also needs the layout and the
        // widget.
        std::array<std::string, 4> key{param.layoutuid(), param.widgetuid(), param.controluid(), param.controlparamuid()};
        if (const auto kept = pushed_.find(key); kept != pushed_.end()) {
            kept->second = param;
        } else if (pushed_.size() < MaxPushedValues) {
            pushed_.emplace(std::move(key), param);
        }
    }
}

void SavedWidgets::Merge(const Message::WidgetInfo& saved, Message::WidgetInfo& stored)
{
    // Works on copies, because stored is overwritten as a whole further down. With gateways A and
    // B stored, a save holding a new B, a deletion of A and a new C leaves the new B and C.
    auto gateways = stored.gatewayparams();
    for (const auto& gateway : saved.gatewayparams()) {
        const auto same = std::find_if(gateways.begin(), gateways.end(), [&](const auto& kept) { return kept.gatewayuid() == gateway.gatewayuid(); });
        if (IsDeletion(gateway)) {
            if (same != gateways.end()) {
                gateways.erase(same);
            }
        } else if (same != gateways.end()) {
            *same = gateway;
        } else {
            *gateways.Add() = gateway;
        }
    }
    auto params = stored.controlparams();
    MergeValues(saved.controlparams(), params);
    // Every field other than gateways and control values is taken from the save; the two merged
    // lists are then put back.
    stored = saved;
    *stored.mutable_gatewayparams() = std::move(gateways);
    *stored.mutable_controlparams() = std::move(params);
}

void SavedWidgets::Delete(const std::string& widgetUid)
{
    std::lock_guard lock(mutex_);
    // Remembered even if the widget was never saved, so that a layout's own copy is taken out too.
    deleted_.push_back(widgetUid);
    saved_.erase(std::remove_if(saved_.begin(), saved_.end(), [&](const Saved& saved) { return saved.Widget.uid() == widgetUid; }), saved_.end());
}

void SavedWidgets::MergeInto(Message::LayoutInfo& layout) const
{
    std::lock_guard lock(mutex_);
    auto* kept = layout.mutable_widgets();
    // Removal comes before the saved widgets are added, so a widget saved again after its deletion
    // still appears, built from the save alone.
    kept->erase(std::remove_if(kept->begin(), kept->end(),
                               [&](const auto& widget) { return std::find(deleted_.begin(), deleted_.end(), widget.uid()) != deleted_.end(); }),
                kept->end());
    for (const auto& saved : saved_) {
        if (saved.LayoutUid != layout.uid()) {
            continue;
        }
        auto* widgets = layout.mutable_widgets();
        const auto same = std::find_if(widgets->begin(), widgets->end(), [&](const auto& widget) { return widget.uid() == saved.Widget.uid(); });
        if (same != widgets->end()) {
            Merge(saved.Widget, *same);
        } else {
            // A widget made in the app: its gateways are only those it sent, and its maker may
            // view and modify it (without a right to view it the app hides it).
            Message::WidgetInfo added;
            // Merging into an empty widget drops the deletion records, which have nothing to
            // remove here, instead of sending them out as gateways.
            Merge(saved.Widget, added);
            if (added.permissions().empty()) {
                added.add_permissions(StubEditing::ViewWidget);
                added.add_permissions(StubEditing::ModifyWidget);
            }
            *widgets->Add() = std::move(added);
        }
    }
    // Only the values the layout carries are replaced: a push for a control it lacks is no value of it.
    for (auto& widget : *layout.mutable_widgets()) {
        // Runs last, so a pushed value wins over both the layout's own and the saved one.
        for (auto& param : *widget.mutable_controlparams()) {
            if (const auto kept = pushed_.find({layout.uid(), widget.uid(), param.controluid(), param.controlparamuid()}); kept != pushed_.end()) {
                param = kept->second;
            }
        }
    }
}

std::size_t SavedWidgets::Count() const
{
    std::lock_guard lock(mutex_);
    return saved_.size();
}

} // namespace pvwstub
