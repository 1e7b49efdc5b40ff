#pragma once

#include "engine/reactive/Disposable.h"

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::GUI {

class PopupHintUiSettings;
class PopupHintView;
struct ShowHintEventData;

// Shows the popup hint of each ShowHintEvent for as long as a toast of its text would stay, then
// fades it out; a new hint takes over the panel at once with its own time. Main thread only.
class PopupHintController {
public:
    PopupHintController(PopupHintView& view, const PopupHintUiSettings* settings, engine::Scheduler& scheduler);

    void OnShowHint(const ShowHintEventData& data);
    bool IsShowing() const;
    PopupHintView& View() const { return view_; }

private:
    void OnHintTimeout();

    PopupHintView& view_;
    const PopupHintUiSettings* settings_;
    engine::Scheduler& scheduler_;
    engine::Subscription hintTimer_;
    engine::Subscription hints_;
};

} // namespace PVA::GUI
