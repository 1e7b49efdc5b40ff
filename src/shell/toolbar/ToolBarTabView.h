#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"
#include "engine/scene/SvgIcon.h"
#include "model/values/GSize.h"
#include "shell/toolbar/ToolBarViewModelBase.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
class SvgImage;
} // namespace engine

namespace PVA::GUI {

class Button;
class HintTrigger;
class UiLabel;
class UiLabelWrapMask;
class UiRipplePressedVfx;

// One tab of the tool bar. Views are thin: every setter acts on one child part and leaves the
// view alone when that part is missing.
class ToolBarTabView final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override;
    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override;
    void OnDisable() override { OnDisabled.Invoke(*this); }

    engine::Handle<engine::Image> Background;
    engine::Handle<Button> TabButton;
    engine::Handle<engine::Image> IconBackgroundPanel;
    engine::Handle<engine::Image> WidgetIcon;
    engine::Handle<engine::SvgImage> WidgetSvgIcon;
    engine::Handle<engine::Image> AppIcon;
    engine::Handle<UiLabel> Label;
    engine::Handle<UiLabelWrapMask> LabelWrapMask;
    engine::Handle<engine::Image> Outline;
    engine::Handle<UiRipplePressedVfx> Ripple;
    // Explains the tab to a held finger; off while the tab has no hint key.
    engine::Handle<HintTrigger> Hint;

    engine::Signal<ToolBarTabView&> OnClick;
    engine::Signal<ToolBarTabView&> OnDisabled;

    // The model is shared with the bar that built it; a returned tab keeps its last one.
    void SetModel(std::shared_ptr<ToolBarViewModelBase> model) { _model = std::move(model); }
    const std::shared_ptr<ToolBarViewModelBase>& Model() const { return _model; }

    void SetHorizontalLabelMargin(float margin);
    void SetIconPanelSize(Core::Models::GSize size);
    void SetWidgetIconSize(Core::Models::GSize size);
    void SetAppIconSize(Core::Models::GSize size);
    void SetLabelFontSize(std::int32_t size);
    void SetLabelFont(const std::string& font);
    void SetLabelText(const std::string& text);
    // The width the label takes for the whole text in its present font.
    float LabelWidthFor(const std::string& text);
    void SetLabelFontLetterSpacing(float spacing);
    void SetWidgetIconSprite(std::shared_ptr<const engine::Sprite> sprite);
    void SetWidgetSvgIconSprite(std::shared_ptr<const engine::SvgIcon> icon);
    void SetAppIconSprite(std::shared_ptr<const engine::Sprite> sprite);
    void SetWidgetIconColor(engine::Color colour);
    void SetAppIconColor(engine::Color colour);
    void SetLabelColor(engine::Color colour);
    void SetOutlineColor(engine::Color colour);
    void SetOverlayColor(engine::Color) {}
    // Empty: a held finger shows nothing.
    void SetHintKey(const std::string& key);
    void SetOutlineHeight(float height);
    void UpdateLabelWrapping();
    void UpdateInteractableState();
    void ClearTab();
    // Drops the group's listener; the button keeps raising OnClick.
    void RemoveAllListeners() { OnClick.Clear(); }

private:
    std::shared_ptr<ToolBarViewModelBase> _model;
    engine::Subscription _click;
};

} // namespace PVA::GUI
