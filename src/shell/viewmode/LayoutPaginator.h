#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/events/catalogue/AppEvents.h"

#include <functional>
#include <vector>

namespace engine {
class GestureHost;
} // namespace engine

namespace PVA::GUI {

class IGuiScreenHelper;
class LayoutPaginatorView;

// Turns a horizontal swipe over the layout into a request for the next or previous visible widget
// (wrapping round), and keeps the paginator's dots on the active widget. Main thread only.
class LayoutPaginator : public engine::IDisposable {
public:
    // What the view's pull handle is set up with; without a screen helper it is left as built.
    struct PullHandle {
        const IGuiScreenHelper* ScreenHelper = nullptr;
        engine::GestureHost* Gestures = nullptr;
        // What a pull or a click of the handle asks for.
        std::function<void()> SelectSystemLayout;
    };

    LayoutPaginator(LayoutPaginatorView& view, PullHandle pullHandle);
    ~LayoutPaginator() override;

    // Listens to swipes and shows the handle and the dots while a layout is drawn; off hides
    // them and stops listening.
    void Enable(bool on);
    void Dispose() override;
    void OnGlobalSwipeEvent(const Core::Signals::GlobalInputEventSignalData& data);

private:
    void UpdateDots();

    LayoutPaginatorView& _view;
    engine::Subscription _swipes;
    engine::Subscription _widgetChanges;
    engine::Subscription _layoutsDrawn;
    // The pull handle's swipe and click.
    std::vector<engine::Subscription> _pullHandle;
};

} // namespace PVA::GUI
