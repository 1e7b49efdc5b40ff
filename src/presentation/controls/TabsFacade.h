#pragma once

#include "engine/reactive/Disposable.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/facades/IDrawEndCallbackReceiver.h"

#include <memory>

namespace PVA::GUI {

// The facade of a Tabs control: a press or an editor click on one of its buttons shows that
// button's panel and outlines that button, AddChildren adds a tab, and a new anchor in the editor
// re-aligns the buttons.
class TabsFacade : public ControlFacade, public IDrawEndCallbackReceiver {
public:
    using ControlFacade::ControlFacade;

    void TrySelectPanelFromPressButton(const std::shared_ptr<Core::Models::ControlModel>& button);
    void OnDrawEndCallback() override;
    void Dispose() override;

protected:
    void Initialize() override;

private:
    engine::Subscription actionSubscription_;
    engine::Subscription editorClickSubscription_;
    engine::Subscription commandSubscription_;
    engine::Subscription propertySubscription_;
    engine::Subscription bordersNextFrame_;
};

} // namespace PVA::GUI
