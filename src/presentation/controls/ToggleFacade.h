#pragma once

#include "presentation/facades/ControlFacade.h"

namespace engine {
class SceneObject;
} // namespace engine

namespace PVA::GUI {

// The older toggle control: a panel whose parts lie on it. While it is on it shows the kit's
// selected look over its background, under its parts: the selected overlay tint and outline.
class ToggleFacade final : public ControlFacade {
public:
    using ControlFacade::ControlFacade;

    // Called by the Selected attribute's facade when State.Selected changes.
    void ShowState(bool selected);
    bool ShowsSelected() const;
    void Dispose() override;

    // The name of the overlay object under the view.
    static constexpr const char* SelectedOverlayName = "SelectedState";

protected:
    void Initialize() override;

private:
    // The pooled view keeps the overlay once made; another toggle renting the view finds it.
    engine::SceneObject* Overlay(bool create) const;
};

} // namespace PVA::GUI
