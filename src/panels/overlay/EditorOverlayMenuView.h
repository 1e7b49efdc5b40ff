#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class TextAttributeManualEditView;

// The area of the editor between the action bar and the tool bar that holds the attribute panels.
class EditorOverlayMenuView final : public engine::Component {
public:
    static EditorOverlayMenuView& Build(engine::Scene& scene, engine::SceneObject& guiLayer, float actionBarHeight, float toolBarHeight);

    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    // Fills the space between the two bars.
    void UpdateLayout(float actionBarHeight, float toolBarHeight);
    void Show(bool show);
    bool IsShown() const;
    engine::SceneObject* ContentRect() const { return _contentRect.Get(); }
    TextAttributeManualEditView* GetTextAttributeManualEditView() const { return _textAttributeManualEditView.Get(); }

    engine::ObjectHandle _menuView;
    engine::ObjectHandle _contentRect;
    engine::Handle<TextAttributeManualEditView> _textAttributeManualEditView;
};

} // namespace PVA::GUI
