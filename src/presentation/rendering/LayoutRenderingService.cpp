/*
 * Swaps the layout on screen: the old facade tree is disposed, the layout builder makes a new one,
 * and LayoutActiveEvent tells the rest of the app. A render may carry the active widget over, in
 * which case its model and facade are taken out of the old tree before that is destroyed and put
 * into the new one after it is built. Unload and RenderUnloaded are a pair that drops and rebuilds
 * the facades while the widget models live on. The active layout is read through the active
 * facade, so the two cannot disagree.
 */
#include "presentation/rendering/LayoutRenderingService.h"

#include "model/events/LayoutEvents.h"
#include "presentation/events/LayoutFacadeEvents.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/logging/ILogger.h"
#include "foundation/states/StateManager.h"
#include "model/widgets/LayoutExtensions.h"
#include "model/contracts/IEntityModel.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "presentation/views/ComponentExtend.h"
#include "presentation/rendering/ILayoutBuilder.h"
#include "presentation/facades/LayoutFacade.h"
#include "presentation/facades/WidgetFacade.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <vector>

namespace PVA::GUI {

LayoutRenderingService::~LayoutRenderingService() = default;

void LayoutRenderingService::LogError(const std::string& message) const
{
    if (services_.logger) {
        services_.logger->LogError(message);
    } else {
        MerrowinLab::Utils::AppLogger::PrintError(message);
    }
}

std::optional<LayoutRenderingService::Orientation> LayoutRenderingService::CurrentOrientation() const
{
    // A bound function has the last word: when it answers none, the state manager is not asked.
    if (services_.currentOrientation) {
        return services_.currentOrientation();
    }
    try {
        return Core::StateManager::GetAppOrientation();
    } catch (const std::exception&) {
        // No container yet: the orientation is unknown.
        return std::nullopt;
    }
}

std::shared_ptr<Core::Models::ILayout> LayoutRenderingService::GetLayoutModel() const
{
    return activeLayoutFacade_ ? activeLayoutFacade_->Layout() : nullptr;
}

void LayoutRenderingService::Render(const std::shared_ptr<Core::Models::ILayout>& layout, engine::SceneObject* baseTransform)
{
    if (!layout) {
        return;
    }
    if (ComponentExtend::IsDisposed(baseTransform)) {
        LogError("Can't render layout on null(disposed) transform!");
        return;
    }
    MergeRenderLayout(layout, baseTransform);
    // Raised after the merge, so listeners get the facade now active. It is null when a new layout
    // came and no layout builder is bound.
    Core::Signals::LayoutActiveEvent::Invoke({activeLayoutFacade_});
}

void LayoutRenderingService::Render(const std::shared_ptr<Core::Models::ILayout>& layout)
{
    Render(layout, services_.layoutLayer ? services_.layoutLayer() : nullptr);
}

// Fills toSave with the active widget even when the answer is false, so a caller must go by the
// return value. newLayout must not be null.
bool LayoutRenderingService::IsNeedToSaveActiveWidget(const std::shared_ptr<Core::Models::ILayout>& newLayout,
                                                      std::shared_ptr<Core::Models::IWidget>& toSave) const
{
    const auto shown = GetLayoutModel();
    toSave = shown ? shown->GetActiveWidget() : nullptr;
    if (!toSave) {
        return false;
    }
    // An unknown orientation on either side means the widget is not kept; two unknown ones do not
    // count as equal.
    const auto recorded = services_.recordedOrientation ? services_.recordedOrientation() : std::nullopt;
    const auto current = CurrentOrientation();
    // Mended: a widget shown without its controls (the desktop's placeholder) is not kept; keeping
    // it threw away the content that had just come for it, and the app asked for it again forever.
    return recorded && current && *recorded == *current && toSave->IsPinned() && !toSave->Children().empty() &&
           toSave->Uid() == Core::LayoutExtensions::GetExistingWidgetUid(*newLayout) && toSave->Facade() &&
           !toSave->Facade()->IsDisposed();
}

void LayoutRenderingService::MergeRenderLayout(const std::shared_ptr<Core::Models::ILayout>& newLayout,
                                               engine::SceneObject* baseTransform)
{
    const auto old = activeLayoutFacade_;
    // Compared by object, not by content: an equal layout in a new object goes through the whole
    // rebuild.
    if (old && old->Layout() == newLayout) {
        return;
    }
    std::shared_ptr<Core::Models::IWidget> kept;
    // From here on a null `kept` is what says that no widget is carried over.
    if (!IsNeedToSaveActiveWidget(newLayout, kept)) {
        kept.reset();
    }
    std::shared_ptr<WidgetFacade> keptFacade;
    if (kept) {
        // Looked up before anything is moved, so the throw below leaves both layouts and the shown
        // facade as they were.
        const auto received = newLayout->FindChildByUID(kept->Uid());
        const auto receivedWidget = std::dynamic_pointer_cast<Core::Models::IWidget>(received);
        if (received && !receivedWidget) {
            throw std::logic_error("The kept widget's uid names a node that is not a widget: " + kept->Uid());
        }
        keptFacade = kept->Facade();
        // The kept widget must be out of the old facade and the old layout before
        // DisposeLayoutFacade runs, which would otherwise dispose its facade and model with the
        // rest.
        old->RemoveChild(*keptFacade);
        old->Layout()->RemoveWidget(kept);
        keptFacade->SetParent(nullptr);
        if (receivedWidget) {
            // The new layout's own version of the widget gives way to the kept one. It goes before
            // the build, so the builder does not draw it and the uid is not in the layout twice.
            newLayout->RemoveChild(receivedWidget);
            receivedWidget->Dispose();
        }
    }
    if (old) {
        DisposeLayoutFacade(*old);
    }
    activeLayoutFacade_ = services_.layoutBuilder ? services_.layoutBuilder->CreateLayout(newLayout, baseTransform) : nullptr;
    if (kept && activeLayoutFacade_) {
        newLayout->AddChild(kept);
        // Its old layout is gone: without its new one a tap on its controls names no layout.
        kept->SetParent(newLayout);
        // The builder ran before the kept widget joined the layout, so its existing facade is hung
        // in by hand, with the links set in both directions.
        activeLayoutFacade_->AddChild(keptFacade);
        keptFacade->SetParent(activeLayoutFacade_);
        if (keptFacade->IsDisposed()) {
            LogError("Test 925 activeWidget.Facade.IsDisposed " + std::string(keptFacade->IsDisposed() ? "True" : "False"));
        } else if (kept->IsDisposed()) {
            LogError("Test 925 activeWidget.IsDisposed " + std::string(kept->IsDisposed() ? "True" : "False"));
        }
    }
    // Sorted last, so that a kept widget added at the end takes its place among the others.
    newLayout->SortWidgets();
}

// Works with two child lists: the widget facades that LayoutFacade gives and the direct children
// of its EntityFacade base. The direct children are walked in a copy, so one that leaves its
// parent while being disposed does not upset the loop.
void LayoutRenderingService::DisposeLayoutFacade(LayoutFacade& facade)
{
    // The facades of the layout's widgets, found through the widget models.
    const auto widgetFacades = facade.Children();
    const auto listedByLayout = [&widgetFacades](const std::shared_ptr<EntityFacade>& child) {
        return std::find(widgetFacades.begin(), widgetFacades.end(), child) != widgetFacades.end();
    };
    // Widget by widget, the model and then its facade: the facade's walk finds that widget's
    // objects still in the cache, where a pass over all models first had pushed them out.
    for (const auto& child : std::vector(facade.EntityFacade::Children())) {
        if (listedByLayout(child) && child->Model()) {
            child->Model()->Dispose();
        }
        child->Dispose();
    }
    // A widget whose facade is not a child of this one loses its model all the same.
    for (const auto& widgetFacade : widgetFacades) {
        // A widget found in both lists can come by here after its model was already disposed, so
        // the model's Dispose has to bear a second call.
        if (const auto& model = widgetFacade->Model()) {
            model->Dispose();
        }
    }
    facade.Dispose();
}

// Leaves the active facade in place without its widgets, the state from which RenderUnloaded can
// draw again. Each widget facade leaves its parent before it is disposed.
void LayoutRenderingService::Unload()
{
    if (!activeLayoutFacade_) {
        return;
    }
    for (const auto& widgetFacade : activeLayoutFacade_->Children()) {
        widgetFacade->DetachFromParent();
        widgetFacade->Dispose();
    }
}

bool LayoutRenderingService::RenderUnloaded()
{
    // Direct children still present mean that something is drawn. These checks and the next ones
    // come before the old facade is disposed, so a refusal changes nothing.
    if (!activeLayoutFacade_ || !services_.layoutBuilder || !activeLayoutFacade_->EntityFacade::Children().empty()) {
        return false;
    }
    const auto layout = activeLayoutFacade_->Layout();
    engine::SceneObject* base = services_.layoutLayer ? services_.layoutLayer() : nullptr;
    if (!layout || layout->GetVisibleWidgets().empty() || ComponentExtend::IsDisposed(base)) {
        return false;
    }
    // The old facade alone: its widget models are the ones drawn again.
    activeLayoutFacade_->Dispose();
    activeLayoutFacade_ = services_.layoutBuilder->CreateLayout(layout, base);
    layout->SortWidgets();
    Core::Signals::LayoutActiveEvent::Invoke({activeLayoutFacade_});
    // False here means the builder gave no facade; the event has been raised all the same.
    return activeLayoutFacade_ != nullptr;
}

void LayoutRenderingService::Redraw()
{
    if (activeLayoutFacade_) {
        activeLayoutFacade_->ReDraw();
    }
}

void LayoutRenderingService::ReplaceActiveLayoutFacade(std::shared_ptr<LayoutFacade> facade)
{
    if (facade == activeLayoutFacade_) {
        return;
    }
    // Moved out first, so the service names no active layout while the old one is being disposed.
    if (const auto old = std::move(activeLayoutFacade_)) {
        DisposeLayoutFacade(*old);
    }
    activeLayoutFacade_ = std::move(facade);
}

} // namespace PVA::GUI
