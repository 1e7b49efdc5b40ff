#pragma once

#include "engine/reactive/Disposable.h"
#include "model/enums/AttributeType.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/facades/IDrawEndCallbackReceiver.h"

#include <memory>
#include <string>

namespace PVA::Core::Models {
class ToggleBarModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// The facade of a toggle bar: a press or an editor click shows the button as the selected one,
// framed among the others (the editor also stores it), AddChildren adds a button while there are
// fewer than 12, and each draw re-aligns the bar and taps its selected button again for the desktop.
class ToggleBarFacade : public ControlFacade, public IDrawEndCallbackReceiver {
public:
    static constexpr std::size_t MaxButtons = 12;

    using ControlFacade::ControlFacade;

    void TryVisualySelectPanelFromPressButton(const std::shared_ptr<Core::Models::ControlModel>& button);
    // Numbers the buttons when no action is stored, then adds values for buttons without one; the
    // bar's editor runs it before it lists the values.
    static void FixActions(Core::Models::ToggleBarModel& bar);
    // Raises a Tap of the selected button, not from the user; none for a preset.
    void SimulateInitialPressOnSelectedControl();
    void OnDrawEndCallback() override;
    void Dispose() override;

protected:
    void OnBeforeBaseConstructor() override;
    void Initialize() override;

private:
    void OnPropertyChanged(Core::Models::AttributeType type);
    // Frames the button last shown as the selected one, and only that one.
    void MarkChosenButton();

    engine::Subscription actionSubscription_;
    engine::Subscription editorClickSubscription_;
    engine::Subscription commandSubscription_;
    engine::Subscription propertyDisposable_;
    engine::Subscription propertyDisposable2_;
    engine::Subscription markNextFrame_;
    std::string chosen_; // the uid of the button last shown as the selected one
};

} // namespace PVA::GUI
