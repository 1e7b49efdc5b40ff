#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/loop/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector2.h"
#include "model/enums/InteractableComponentStateType.h"

#include <chrono>
#include <functional>
#include <memory>

namespace engine {
class RectTransform;
class SvgImage;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
class IControlModelPreset;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class EntityFacade;
class UiIcon;
class UiLabel;

// One item of the presets panel's list: a live scaled-down preview of a preset (or of one of the
// widget's hidden controls), its name above, its size in cells below and a menu icon. It tells a tap (make the control), a pull of more than
// 150 pixels toward the grid (drag the control out), a scroll (handed to the list) and a menu
// request apart. Items live in the panel's pool and are filled again for each load.
class PresetMenuItemView final : public engine::Component,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerUpHandler,
                                 public engine::IDragHandler,
                                 public engine::IBeginDragHandler,
                                 public engine::IEndDragHandler {
public:
    using Preset = std::shared_ptr<Core::Models::IControlModelPreset>;
    using PresetCallback = std::function<void(const Preset&)>;
    using PresetMenuCallback = std::function<void(const Preset&, engine::Vector2)>;
    using Control = std::shared_ptr<Core::Models::ControlModel>;
    using HiddenControlCallback = std::function<void(PresetMenuItemView&)>;
    using HiddenControlMenuCallback = std::function<void(const Control&, engine::Vector2)>;

    // A press held longer than this does nothing.
    static constexpr float PressSeconds = 0.3f;
    // So long after an assignment the preview stops catching touches, once its drawing is done.
    static constexpr std::chrono::milliseconds TouchOffDelay{300};
    // A pull longer than this, in pixels, drags the preset out of the list.
    static constexpr float DragOutDistance = 150.0f;

    // Copies the authored parts only: a fresh item shows nothing and has no listener.
    std::unique_ptr<engine::Component> Clone() const override;
    void RemapReferences(const engine::CloneMap& map) override;
    void Update() override;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    void AssignPreset(Preset preset, std::shared_ptr<EntityFacade> facade);
    // `copy` is the preview's own copy of the hidden control.
    void AssignHiddenControl(Control copy, std::shared_ptr<EntityFacade> facade);
    // Disposes the preview and its own control; the item is empty again.
    void Clear();

    void SubscribeForPresetClick(PresetCallback callback) { _onPresetClick = std::move(callback); }
    void SubscribeForPresetDrag(PresetCallback callback) { _onPresetDraged = std::move(callback); }
    void SubscribeForPresetOpenMenu(PresetMenuCallback callback);
    // A tap on a hidden control's item, or its pull out of the list.
    void SubscribeForHiddenControlClick(HiddenControlCallback callback) { _onHiddenControlClick = std::move(callback); }
    void SubscribeForHiddenControlOpenMenu(HiddenControlMenuCallback callback);
    bool HasHiddenControl(const Control& control) const { return _hiddenModel && _hiddenModel == control; }
    // A finger went down on the item and has not lifted: its pull is the item's, pulled out or not.
    bool IsHeld() const { return _held; }
    // Enabled when the user may edit or delete the preset's widget, otherwise disabled.
    void UpdateContextMenuState();
    float GetHeaderTextPreferredWidth() const;

    engine::RectTransform& RectTransform() const;
    const std::shared_ptr<EntityFacade>& FakeFacade() const { return _facade; }
    const Preset& PresetModel() const { return _presetModel; }
    const Control& HiddenControl() const { return _hiddenModel; }

    // The footer's "{0}x{1}" of an outer size in cells.
    static std::string FooterText(float width, float height);

    engine::ObjectHandle _presetContent;
    engine::Handle<UiIcon> _menu;
    // The menu icon's drawing, coloured by the icon's state.
    engine::Handle<engine::SvgImage> _menuGlyph;
    engine::Handle<UiLabel> _headerLabel;
    engine::Handle<UiLabel> _footerLabel;

private:
    // True once the pull passed the drag-out distance.
    bool DraggedOut() const;
    void EndPress();
    void SetMenuState(InteractableComponentStateType state);
    // The menu icon runs the action with the centre of its rectangle.
    void OnMenuClick(std::function<void(engine::Vector2)> action);
    // The preview under the content area and the item sized around it.
    void PlacePreview(float extraWidth, bool stretch);
    void Tapped();
    // The preview's graphics let presses through to the item, after the delay.
    void ScheduleTouchOff();
    // A radio group's copy shows its buttons at half their size, so the group fits its preview.
    void HalveRadioGroupSize() const;

    std::shared_ptr<EntityFacade> _facade;
    Control _hiddenModel;
    Preset _presetModel;
    HiddenControlCallback _onHiddenControlClick;
    PresetCallback _onPresetDraged;
    PresetCallback _onPresetClick;
    bool _down = false;
    bool _held = false;
    bool _dragged = false;
    // When the finger came down: a press is timed from it, not by frames, so a long frame that
    // ended with the fall does not make a quick tap a long press.
    engine::Duration _downAt{};
    engine::Vector2 _initialInputPos{};
    engine::Subscription touchOff_;
};

} // namespace PVA::GUI
