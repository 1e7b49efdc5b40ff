#pragma once

#include "panels/choice/ChoicePanelView.h"
#include "panels/framework/ICheckForVirtualKeyboard.h"
#include "panels/framework/IPanelForAttribute.h"

#include <memory>

namespace PVA::GUI {

// The choice panels and the theme each draws with.

// Left, right, top or bottom, as four radios.
class AnchorPanelView final : public ChoicePanelView {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.AnchorEditor";
    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);

protected:
    Look GetLook() const override;
};

// Minus (-1) or plus (+1), drawn with the anchor panel's theme.
class SignPanelView final : public ChoicePanelView {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.Sign";
    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);

protected:
    Look GetLook() const override;
};

// Checked or unchecked; the captions come from the attribute's value texts.
class SelectedPanelView final : public ChoicePanelView, public IPanelForAttribute {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.SelectedEditor";
    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);
    const std::shared_ptr<Core::Models::IAttribute>& Attribute() const override { return attribute_; }
    void SetAttribute(std::shared_ptr<Core::Models::IAttribute> attribute) { attribute_ = std::move(attribute); }

protected:
    Look GetLook() const override;

private:
    std::shared_ptr<Core::Models::IAttribute> attribute_;
};

// True or false of Enabled, Hidden or Locked as two tabs with the value texts' icons and captions.
class EnabledPanelView final : public ChoicePanelView, public IPanelForAttribute {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.EnabledEditor";
    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);
    const std::shared_ptr<Core::Models::IAttribute>& Attribute() const override { return attribute_; }
    void SetAttribute(std::shared_ptr<Core::Models::IAttribute> attribute) { attribute_ = std::move(attribute); }
    // "LockedPanel" for the General property's Locked switch, "EnabledPanel" otherwise: the tour
    // the info icon opens.
    const std::string& HintKey() const;
    void SetHintTriggerKey(std::string key);

protected:
    Look GetLook() const override;

private:
    std::shared_ptr<Core::Models::IAttribute> attribute_;
};

// Horizontal or vertical.
class OrientationPanelView final : public ChoicePanelView {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.Orientation";
    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);

protected:
    Look GetLook() const override;
};

// What a text does when it does not fit: one icon tile per option.
class WrappingEditorPanelView final : public ChoicePanelView {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.TextWrapping";
    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);

protected:
    Look GetLook() const override;
};

} // namespace PVA::GUI
