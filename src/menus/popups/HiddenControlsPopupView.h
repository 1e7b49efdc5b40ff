#pragma once

#include "engine/scene/Handle.h"
#include "menus/popups/PopupView.h"

namespace PVA::GUI {

class HiddenControlView;

// The hidden controls window: the grid the cells go into (its cell height sets the preview
// scale) and the cell template.
class HiddenControlsPopupView final : public PopupView {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<HiddenControlsPopupView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::ObjectHandle ControlsBase;
    engine::Handle<HiddenControlView> HiddenControlTemplate;
};

} // namespace PVA::GUI
