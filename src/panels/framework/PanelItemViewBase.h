#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"
#include "model/enums/InteractableComponentStateType.h"

namespace PVA::GUI {

class Button;

// One tappable item of a panel: its button's click is reported as OnItemClicked(self).
class PanelItemViewBase : public engine::Component {
public:
    void Start() override;
    // Stores the state; subclasses recolour.
    virtual void UpdateState(InteractableComponentStateType state) { State = state; }
    void RemoveAllListeners() { OnItemClicked.Clear(); }

    InteractableComponentStateType State = InteractableComponentStateType::Enabled;
    engine::Signal<PanelItemViewBase&> OnItemClicked;
    engine::Handle<Button> _button;

private:
    engine::Subscription click_;
};

} // namespace PVA::GUI
