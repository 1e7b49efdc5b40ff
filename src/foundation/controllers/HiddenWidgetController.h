#pragma once

#include "engine/container/Hooks.h"
#include "engine/reactive/Disposable.h"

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

    ~HiddenWidgetController() override;

    static bool DisplayHiddenWidgets() { return displayHiddenWidgets_; }
    static void SetDisplayHiddenWidgets(bool display) { displayHiddenWidgets_ = display; }

    void Initialize() override;
    void Dispose() override;

private:
    void OnActionCommandSignal(const Signals::ActionCommandEventSignalData& data);
    // Hidden widgets went away: the first pinned visible widget is fetched again.
    static void RequestFirstPinnedWidget();

    static inline bool displayHiddenWidgets_ = false;
};

} // namespace PVA::Core::Controllers
