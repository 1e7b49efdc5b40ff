#pragma once

#include "engine/reactive/Disposable.h"
#include "presentation/facades/ControlFacade.h"

#include <memory>

namespace PVA::Core::Models {
class ToggleSwitchModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// The on/off switch control: its two states are drawn by its State0 and State1 attribute
// facades; the facade moves the view's knob to the state shown, again after every tap.
class ToggleSwitchFacade final : public ControlFacade {
public:
    using ControlFacade::ControlFacade;

    // None when the model is of another kind.
    std::shared_ptr<Core::Models::ToggleSwitchModel> ToggleSwitchModel() const;
    // Whether State.Selected reads true.
    bool IsOn() const;
    // Places the view, then sizes its switch to the control's height in its cells.
    void Draw(Core::Models::GridPropType prop) override;
    void Dispose() override;

protected:
    void Initialize() override;

private:
    void ShowState() const;

    engine::Subscription actionSubscription_;
};

} // namespace PVA::GUI
