/*
 * Builds a temporary layout, widget and main panel around one preset on entry and tears them down
 * on exit. The models come from the callbacks in Services; the four create callbacks are called
 * without a test and have to be set, while the others may be empty. Selecting the control is put
 * off to the next frame, and leaving the state drops that pending step before anything is
 * disposed.
 */
#include "editor/preseteditor/PresetEditorEnableState.h"

#include "editor/preseteditor/PresetExceptions.h"
#include "engine/loop/Scheduler.h"
#include "link/info/LayoutInfo.h"
#include "link/info/WidgetInfo.h"
#include "link/session/IProtocol.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IControlFacade.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/events/ControlEvents.h"
#include "model/presets/IControlModelPreset.h"
#include "model/values/AttributeValue.h"

namespace PVA::Core::States {

using Models::AttributeType;
using Models::PropertyType;

PresetEditorEnableState::PresetEditorEnableState(Services services)
    : PresetEditorState(PresetEditorStateType::Enable), services_(std::move(services))
{
}

void PresetEditorEnableState::OnStateEnter(const std::any& args)
{
    // The argument has to hold exactly a PresetPtr, since the pointer form of any_cast gives null
    // for any other type. Nothing is built then, and a later exit finds empty members and sends
    // nothing.
    const auto* preset = std::any_cast<PresetPtr>(&args);
    if (!preset || !*preset) {
        return;
    }
    Build(*preset);
}

void PresetEditorEnableState::Build(const PresetPtr& preset)
{
    const auto& layoutRecord = preset->LegacyLayoutData();
    const auto& widgetRecord = preset->LegacyWidgetData();
    layout_ = services_.createLayout();
    layout_->SetUid(layoutRecord && layoutRecord->UId() ? *layoutRecord->UId() : std::string());
    presetWidget_ = services_.createWidget(layout_, widgetRecord && widgetRecord->UId() ? *widgetRecord->UId() : std::string());
    if (widgetRecord) {
        // The widget gets a record object of its own, separate from the one the preset holds.
        presetWidget_->SetLegacyData(std::make_shared<NetworkCore::WidgetInfo>(*widgetRecord));
        if (!widgetRecord->Metadata().empty()) {
            const auto& metadata = widgetRecord->Metadata().front();
            presetWidget_->SetWidgetMetadataHash(metadata.Hash().value_or(""));
            presetWidget_->SetMetadataUid(metadata.UId().value_or(""));
        }
    }
    const auto panel = services_.createMainPanel(presetWidget_);
    // Inner and outer size are both set to this value: a preset of 3 by 2 cells gets a panel of 4
    // by 3.
    const Models::GSize size = preset->OuterSize() + Models::GSize::One;
    panel->ResizeInner(size);
    panel->OuterSize().SetValue(size);

    presetControl_ = services_.createControl(preset, panel);
    if (!presetControl_) {
        // The layout and widget members are already set at this point, so OnStateExit can still
        // end the edit and dispose them after the throw.
        throw PresetExceptions("Can not create control model for preset widget - " + preset->PresetUid());
    }
    if (services_.initializeMainPanel) {
        services_.initializeMainPanel(panel);
    }
    // Looked up after initializeMainPanel, which gives the panel its properties; the color is left
    // alone when the property, the attribute or the configured color is absent.
    const auto background = panel->GetProperty(PropertyType::Background);
    if (const auto color = background ? background->GetAttribute(AttributeType::Color) : nullptr; color && services_.panelColor) {
        color->SetValue(std::make_shared<Models::AttributeValue>(Models::DynamicValue(*services_.panelColor)), true);
    }
    presetWidget_->SetIsPreset(true);
    presetWidget_->SetName(presetControl_->Name);
    presetWidget_->SetDescription(presetControl_->Description);
    presetControl_->PresetUid = preset->PresetUid();
    for (const auto& control : presetControl_->GetChildrenAndSelfRecursive()) {
        control->SetAsPreset(true);
    }
    if (services_.buildFacades) {
        layoutFacade_ = services_.buildFacades(layout_, presetWidget_);
    }
    presetWidget_->BeginEdit();
    // The control's facade exists one frame later; then it is selected in the editor.
    selectNextFrame_ = services_.scheduler.NextFrame([panel, control = presetControl_] {
        // The lambda holds the panel and the control by shared pointer, so both outlive the wait.
        // If the panel has no facade by then, nothing is selected.
        if (panel->Facade()) {
            panel->Facade()->SetViewActive(true);
            Signals::ControlEditorClickEvent::Invoke(Signals::ControlEditorClickEventSignalData(control));
        }
    });
}

void PresetEditorEnableState::OnStateExit()
{
    // Dropped first, so that leaving within the same frame does not select a control that is about
    // to be disposed.
    selectNextFrame_ = {};
    // Only a preset that was entered locked anything on the desktop; empty uids would unlock nothing.
    if (layout_ && presetWidget_) {
        // Sent before the disposal below, because it reads the uids and the version from the
        // models. A missing record or version is sent as an empty string.
        if (auto* protocol = services_.protocol ? services_.protocol() : nullptr) {
            const auto& record = presetWidget_->LegacyData();
            protocol->SendLayoutEventEditEnd(layout_->Uid(), presetWidget_->Uid(), record && record->Version() ? *record->Version() : std::string());
        }
    }
    // The facades go before the models they were built from.
    layoutFacade_.reset();
    for (const auto& entity : std::initializer_list<std::shared_ptr<Models::IEntityModel>>{layout_, presetWidget_, presetControl_}) {
        if (entity && !entity->IsDisposed()) {
            entity->Dispose();
        }
    }
    // With the members empty again, a second exit sends no end of edit and disposes nothing.
    layout_.reset();
    presetWidget_.reset();
    presetControl_.reset();
}

} // namespace PVA::Core::States
