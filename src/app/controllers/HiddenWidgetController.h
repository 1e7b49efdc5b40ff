#pragma once

#include "engine/container/Hooks.h"
#include "engine/reactive/Disposable.h"
#include "model/layouts/WidgetVisibility.h"

namespace PVA::Core::Signals {
struct ActionCommandEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Core::Controllers {

// Whether widgets marked hidden are shown, switched by the DisplayHiddenWidgets command. Starts
// false in every run.
class HiddenWidgetController : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr const char* NoWidgetError =
        "No widget found to send the event to after DisplayHiddenWidgets disable. Please check if there are any widgets in the layout.";

    // The switch itself is the model's, which filters the layout's widgets by it.
    static bool DisplayHiddenWidgets() { return Models::WidgetVisibility::DisplayHiddenWidgets(); }
    static void SetDisplayHiddenWidgets(bool display) { Models::WidgetVisibility::SetDisplayHiddenWidgets(display); }

    void Initialize() override;
    void Dispose() override;

private:
    void OnActionCommandSignal(const Signals::ActionCommandEventSignalData& data);
    // Hidden widgets went away: the first pinned visible widget is fetched again, or without one
    // the whole layout.
    static void RequestFirstPinnedWidget();

    engine::Subscription commands_;
};

} // namespace PVA::Core::Controllers
