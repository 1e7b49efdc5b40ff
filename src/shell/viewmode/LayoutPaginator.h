#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/events/catalogue/AppEvents.h"

namespace PVA::GUI {

class LayoutPaginatorView;

// Turns a horizontal swipe over the layout into a request for the next or previous visible widget
// (wrapping round), and keeps the paginator's dots on the active widget. Main thread only.
class LayoutPaginator : public engine::IDisposable {
public:
    explicit LayoutPaginator(LayoutPaginatorView& view);
    ~LayoutPaginator() override;

    // Shows the dots and listens to swipes; off hides them and stops listening.
    void Enable(bool on);
    void Dispose() override;
    void OnGlobalSwipeEvent(const Core::Signals::GlobalInputEventSignalData& data);

private:
    void UpdateDots();

    LayoutPaginatorView& _view;
    engine::Subscription _swipes;
    engine::Subscription _widgetChanges;
};

} // namespace PVA::GUI
