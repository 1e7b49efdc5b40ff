#include "shell/hints/ListableHintManager.h"

#include "engine/scene/SceneObject.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "plugins/hints/HintTextSource.h"
#include "shell/hints/ListableHintView.h"
#include "shell/hints/ListableHintViewBuilder.h"

namespace PVA::GUI {

ListableHintManager::ListableHintManager(engine::Scene& scene, engine::SceneObject& layer, Core::Services::HintTextSource& texts)
    : scene_(scene), layer_(&layer), texts_(texts)
{
    requests_ = Core::Signals::CreateListHintEvent::SubscribeToken([this](const auto& data) {
        lastSignalData_ = data;
        EnsureInstance();
        if (auto* view = view_.Get()) {
            view->Show(texts_.GetListableHint(data.Key), data.Panel.Get(), data.TriggerButton.Get());
        }
    });
    orientation_ = Core::Signals::AppOrientationStateChangedEvent::SubscribeToken([this](const auto&) {
        auto* view = view_.Get();
        if (view && view->Owner().ActiveSelf() && lastSignalData_) {
            view->Redraw(lastSignalData_->Panel.Get(), lastSignalData_->TriggerButton.Get());
        }
    });
}

void ListableHintManager::EnsureInstance()
{
    if (!view_ && layer_) {
        view_ = &ListableHintViewBuilder::Build(scene_, *layer_.Get());
    }
}

} // namespace PVA::GUI
