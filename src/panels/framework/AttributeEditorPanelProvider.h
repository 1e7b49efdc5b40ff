#pragma once

#include "foundation/controllers/Singleton.h"
#include "panels/framework/PanelTemplates.h"
#include "toolkit/theme/PanelsThemeEnums.h"

#include <map>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class DynamicUiPanel;
class PanelsUiSettings;

// Makes each panel type once, from the theme's template, and keeps it for the rest of the run.
class AttributeEditorPanelProvider : public Core::Controllers::Singleton<AttributeEditorPanelProvider> {
public:
    AttributeEditorPanelProvider(engine::Scene& scene, const PanelsUiSettings& theme, PanelTemplates templates);
    // The kept panels let go of the controls they made (the scene outlives the provider).
    ~AttributeEditorPanelProvider();

    // The panel of the type under panelBase (not yet shown); none for a type without a template,
    // and then nothing is kept.
    DynamicUiPanel* RentPanel(AttributeEditorPanelType type, engine::SceneObject& panelBase);
    // Hides the panel; it stays kept where it is.
    void ReturnPanel(DynamicUiPanel* panel);
    void ResetPanelPositions();

private:
    engine::Scene& scene_;
    const PanelsUiSettings& theme_;
    PanelTemplates templates_;
    std::map<AttributeEditorPanelType, DynamicUiPanel*> cachedPanels_;
};

} // namespace PVA::GUI
