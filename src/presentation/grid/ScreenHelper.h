#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Vector2.h"
#include "foundation/controllers/Singleton.h"
#include "model/contracts/IScreenHelper.h"
#include "foundation/app/ApplicationOrientation.h"
#include "model/values/GSize.h"
#include "presentation/grid/ScreenGeometrySettings.h"

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

// The app's one authority on screen geometry. GUI units are the coordinates of the main canvas's
// root rectangle: origin at its centre, x right, y up. Screen positions are pixels from the
// bottom-left. The last one made is the instance. Main thread only.
class ScreenHelper : public PVA::Core::Controllers::Singleton<ScreenHelper>, public Core::Models::IScreenHelper {
public:
    using PVA::Core::Controllers::Singleton<ScreenHelper>::Instance;
    using PVA::Core::Controllers::Singleton<ScreenHelper>::ResetInstance;

    static constexpr float CustomOffset = 10;

    ScreenHelper() = default;
    // `screenRect` is the canvas's root object; `poolBase` keeps the idle control views.
    explicit ScreenHelper(engine::SceneObject& screenRect, ScreenGeometrySettings settings = {},
                          engine::SceneObject* poolBase = nullptr);
    ~ScreenHelper() override = default;

    engine::SceneObject* ScreenRect() const { return screenRect_.Get(); }
    engine::SceneObject* ControlFacadePoolBase() const { return poolBase_.Get(); }
    // The zoomed editor layer the editor-scale measures use; none measures in the screen rect.
    void SetEditorView(engine::SceneObject* editorView);
    engine::SceneObject* EditorView() const { return editorView_.Get(); }
    ScreenGeometrySettings& Settings() { return settings_; }
    const ScreenGeometrySettings& Settings() const { return settings_; }

    Core::Models::GSize ScreenSize() const;
    Core::Models::GSize UICanvasSize() const { return ScreenSize(); }
    Core::Models::GSize ScreenToGuiAspect() const;
    // P when the screen's pixel height is at least its width; P without an instance.
    static Core::States::ApplicationOrientation CanvasOrientation();

    // The screen less 10 units each way and less the action and tool bars.
    Core::Models::GSize GetVirtualScreenSize() const override;
    engine::Vector2 ScreenPosToGui(engine::Vector2 screenPos) const;
    const std::string& GuiTagName() const { return settings_.guiTagName; }
    // Whether the first touch (the point (0, 0) without one) is over the layer tagged GuiTagName.
    bool IsInputInGui() const;
    // The pinch centre: between the first two touches, on the one touch, or at the input position.
    engine::Vector2 GetPointBetweenFingers_Gui() const;
    engine::Vector2 GetRectSize(const engine::RectTransform& rect) const;
    engine::Vector2 GetRectCenter(const engine::RectTransform& rect) const;
    engine::Vector2 GetRectCenterEditorScale(const engine::RectTransform& rect) const;
    static float PhysicalSizeInInches_ToPixels(float inches);
    static float PhysicalSizeInMm_ToPixels(float mm);
    Core::Models::GSize GetEntitySizeBasedOnRealDeviceSize(Core::Models::GSize containerSize) const;
    Core::Models::GSize GetAspectModForOppositeOrientation() const;
    // The anchored position that brings the rectangle back inside the screen; nothing moves.
    engine::Vector2 GelOffscreenOffsetForRect(engine::RectTransform& rect) const;
    void NormalizeGuiContent(engine::RectTransform& rect, engine::Vector2 customOffset) const;
    void NormalizeGuiContent_IncludeUiPanels(engine::RectTransform& rect, float xOffset) const;

private:
    engine::Vector2 ScreenPixels() const;
    // Size and bottom-left corner of the rectangle in `space`'s local coordinates.
    static void Measure(const engine::RectTransform& rect, const engine::SceneObject* space, engine::Vector2& size,
                        engine::Vector2& corner);
    // The horizontal rule of every keep-inside operation, then the vertical one when asked.
    engine::Vector2 KeptInside(engine::RectTransform& rect, engine::Vector2 half, bool bottomToo) const;

    engine::ObjectHandle screenRect_;
    engine::ObjectHandle poolBase_;
    engine::ObjectHandle editorView_;
    ScreenGeometrySettings settings_;
};

} // namespace PVA::GUI
