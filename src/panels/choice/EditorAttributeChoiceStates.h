#pragma once

#include "panels/states/EditorAttributePanelState.h"

#include <string>

namespace PVA::GUI {

class ChoicePanelView;

// A state over a choice panel: shows the attribute's value as its name, writes the tapped one to
// every selected control and lights the value read back.
class EditorAttributeChoicePanelState : public EditorAttributePanelState {
public:
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    void OnResetAccepted() override;
    ChoicePanelView* Panel() const { return rentedPanel_; }

protected:
    enum class ValueKind { Name, Boolean, Integer };
    EditorAttributeChoicePanelState(EditorPanelStateData data, EditorPanelServices services, AttributeEditorPanelType type, ValueKind kind);

    // The value's name as the panel's tiles carry it.
    virtual std::string ReadValue() const;
    // Runs after a write (hints, the tool bar).
    virtual void AfterChange() {}
    // Runs after the panel was enabled.
    virtual void AfterEnable(ChoicePanelView& /*panel*/) {}
    void ShowSetAttributeHint() const;
    void UpdateToolBarTab() const;

private:
    void OnValueChanged(const std::string& value);

    AttributeEditorPanelType type_;
    ValueKind kind_;
    ChoicePanelView* rentedPanel_ = nullptr;
};

class EditorAttributePanelAnchorState final : public EditorAttributeChoicePanelState {
public:
    EditorAttributePanelAnchorState(EditorPanelStateData data, EditorPanelServices services)
        : EditorAttributeChoicePanelState(std::move(data), std::move(services), AttributeEditorPanelType::AnchorEditor, ValueKind::Name)
    {
    }
};

class EditorAttributeSignPanelState final : public EditorAttributeChoicePanelState {
public:
    EditorAttributeSignPanelState(EditorPanelStateData data, EditorPanelServices services)
        : EditorAttributeChoicePanelState(std::move(data), std::move(services), AttributeEditorPanelType::Sign, ValueKind::Integer)
    {
    }
};

class EditorAttributePanelSelectedState final : public EditorAttributeChoicePanelState {
public:
    EditorAttributePanelSelectedState(EditorPanelStateData data, EditorPanelServices services)
        : EditorAttributeChoicePanelState(std::move(data), std::move(services), AttributeEditorPanelType::SelectedEditor, ValueKind::Boolean)
    {
    }

protected:
    void AfterChange() override { UpdateToolBarTab(); }
    void AfterEnable(ChoicePanelView& panel) override;
};

class EditorAttributePanelEnabledState final : public EditorAttributeChoicePanelState {
public:
    EditorAttributePanelEnabledState(EditorPanelStateData data, EditorPanelServices services)
        : EditorAttributeChoicePanelState(std::move(data), std::move(services), AttributeEditorPanelType::EnabledEditor, ValueKind::Boolean)
    {
    }

protected:
    void AfterChange() override;
    void AfterEnable(ChoicePanelView& panel) override;
};

class EditorAttributePanelOrientationState final : public EditorAttributeChoicePanelState {
public:
    EditorAttributePanelOrientationState(EditorPanelStateData data, EditorPanelServices services)
        : EditorAttributeChoicePanelState(std::move(data), std::move(services), AttributeEditorPanelType::Orientation, ValueKind::Name)
    {
    }

protected:
    // An empty or unknown name reads as the catalogue's default, else Vertical.
    std::string ReadValue() const override;
    void AfterChange() override { UpdateToolBarTab(); }
};

class EditorAttributePanelTextWrappingState final : public EditorAttributeChoicePanelState {
public:
    EditorAttributePanelTextWrappingState(EditorPanelStateData data, EditorPanelServices services)
        : EditorAttributeChoicePanelState(std::move(data), std::move(services), AttributeEditorPanelType::TextWrapping, ValueKind::Name)
    {
    }

protected:
    // An empty or unknown name reads as Truncate.
    std::string ReadValue() const override;
    void AfterChange() override { ShowSetAttributeHint(); }
};

} // namespace PVA::GUI
