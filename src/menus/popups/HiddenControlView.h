#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

namespace PVA::GUI {

class Button;
class EntityFacade;

// One cell of the hidden controls popup: a preview of a hidden control and the button that shows
// the control again.
class HiddenControlView final : public engine::Component {
public:
    // A copy of the authored parts only: a fresh cell has no preview nor listener.
    std::unique_ptr<engine::Component> Clone() const override;
    void RemapReferences(const engine::CloneMap& map) override;

    void Initialize(std::shared_ptr<EntityFacade> facade);
    // Ends the button subscription and destroys the cell's object.
    void Dispose();
    const std::shared_ptr<EntityFacade>& ControlFacade() const { return facade_; }

    std::function<void(HiddenControlView&)> OnControlSelected;
    engine::Handle<Button> ShowButton;
    engine::ObjectHandle ControlBase;

private:
    engine::Subscription disposable_;
    std::shared_ptr<EntityFacade> facade_;
};

} // namespace PVA::GUI
