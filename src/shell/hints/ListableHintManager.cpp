/*
 * Turns list hint requests into calls on a single card view, which it builds on the first request
 * that finds a layer. The last request is kept, so that a change of orientation can place an open
 * card again against the same panel and button.
 */
#include "shell/hints/ListableHintManager.h"

#include "engine/scene/SceneObject.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "plugins/hints/ListableHintDataDistributor.h"
#include "shell/hints/ListableHintView.h"
#include "shell/hints/ListableHintViewBuilder.h"

namespace PVA::GUI {

ListableHintManager::ListableHintManager(engine::Scene& scene, Layer layer, Core::Services::ListableHintDataDistributor& hints)
    : scene_(scene), layer_(std::move(layer)), hints_(hints)
{
    requests_ = Core::Signals::CreateListHintEvent::SubscribeToken([this](const auto& data) {
        lastSignalData_ = data;
        EnsureInstance();
        if (auto* view = view_.Get()) {
            view->Show(hints_.GetHint(data.Key), data.Panel.Get(), data.TriggerButton.Get());
        }
    });
    orientation_ = Core::Signals::AppOrientationStateChangedEvent::SubscribeToken([this](const auto&) {
        auto* view = view_.Get();
        // An inactive card needs no redraw, since Show places it afresh.
        if (view && view->Owner().ActiveSelf() && lastSignalData_) {
            view->Redraw(lastSignalData_->Panel.Get(), lastSignalData_->TriggerButton.Get());
        }
    });
}

void ListableHintManager::EnsureInstance()
{
    // Without a layer view_ stays empty, and the next request tries to build the card again.
    if (view_) {
        return;
    }
    if (auto* layer = layer_ ? layer_() : nullptr) {
        view_ = &ListableHintViewBuilder::Build(scene_, *layer);
    }
}

} // namespace PVA::GUI
