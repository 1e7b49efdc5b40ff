#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/SvgIcon.h"
#include "toolkit/gui/UiPointerEvents.h"

#include <memory>

namespace engine {
class SvgImage;
} // namespace engine

namespace PVA::GUI {

class UiRipplePressedVfx_FullMask;

// A button drawn as a vector icon; it has no automatic style, UpdateState takes the theme's icon
// colour of the state.
class UiSvgButton : public UiPointerEvents {
public:
    UiSvgButton() = default;
    UiSvgButton(const UiSvgButton&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UiSvgButton>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::SvgImage* Icon() const { return _icon.Get(); }
    void SetIcon(std::shared_ptr<const engine::SvgIcon> sprite);
    void SetState(InteractableComponentStateType state);
    void UpdateState();

    engine::Handle<engine::SvgImage> _icon;
    engine::Handle<UiRipplePressedVfx_FullMask> _ripple;

protected:
    void PassDownToRipples(engine::PointerEventData& data) override;
    void PassUpToRipples(engine::PointerEventData& data) override;
};

} // namespace PVA::GUI
