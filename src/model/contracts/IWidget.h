/*
 * Defines what the model can ask of one page: its identity, its controls, its state flags and the
 * view object tied to it. A control reaches its page through a weak link of its own or of an
 * ancestor. ControlFilter then searches the page by uid for a target panel it has lost, and
 * ControlModel reads the page's General property to learn whether the page disables its controls.
 */
#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "model/contracts/ICustomEditableObject.h"
#include "model/contracts/IEntityChangeObserver.h"
#include "model/contracts/IEntityModel.h"
#include "model/contracts/IEntityWithProperties.h"

#include <memory>
#include <string>
#include <vector>

namespace NetworkCore {
// A declaration by name is enough here, since the interface only passes shared pointers to this
// type. Code that creates or reads such an object needs its full header.
class WidgetInfo;
} // namespace NetworkCore

namespace PVA::GUI {
class WidgetFacade;
} // namespace PVA::GUI

namespace PVA::Core::Models {

class ControlModel;
class ILayout;

// One page of a layout: a grid of controls under a main panel, with properties of its own.
// The typed control list is Children(); GetChildren() is the node form of IEntityModel.
class IWidget : public IEntityModel,
                public IEntityChangeObserver,
                public ICustomEditableObject,
                public IEntityWithProperties {
public:
    virtual const std::string& Name() const = 0;
    virtual const std::string& Description() const = 0;
    virtual const std::shared_ptr<NetworkCore::WidgetInfo>& LegacyData() const = 0;
    virtual const std::shared_ptr<PVA::GUI::WidgetFacade>& Facade() const = 0;
    virtual void SetFacade(std::shared_ptr<PVA::GUI::WidgetFacade> facade) = 0;
    // Returned by reference, so take a copy before a walk that may add or remove controls, as
    // ControlModel does with its own children when it calls listeners.
    virtual const std::vector<std::shared_ptr<ControlModel>>& Children() const = 0;
    virtual void SetChildren(std::vector<std::shared_ptr<ControlModel>> children) = 0;
    virtual bool IsEdited() const = 0;
    virtual void SetIsEdited(bool edited) = 0;
    virtual bool IsTemporary() const = 0;
    virtual void SetIsTemporary(bool temporary) = 0;
    virtual bool IsEditable() const = 0;
    virtual void SetIsEditable(bool editable) = 0;
    virtual bool IsPreset() const = 0;
    virtual void SetIsPreset(bool preset) = 0;
    virtual const std::string& UiVersion() const = 0;
    virtual const std::shared_ptr<engine::ReactiveProperty<std::string>>& PinnedLayoutUid() const = 0;
    virtual void SetPinnedLayoutUid(std::shared_ptr<engine::ReactiveProperty<std::string>> uid) = 0;
    // The command can be replaced through SetOnOrientationChanged, so a caller that stores a copy
    // of this pointer keeps the command that was current at that time.
    virtual const std::shared_ptr<engine::ReactiveCommand<>>& OnOrientationChanged() const = 0;
    virtual void SetOnOrientationChanged(std::shared_ptr<engine::ReactiveCommand<>> command) = 0;
    virtual float SortingOrder() const = 0;
    virtual void SetSortingOrder(float order) = 0;
    virtual const std::string& WidgetMetadataHash() const = 0;
    virtual const std::string& WidgetMetadataUid() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual void SetDescription(std::string description) = 0;
    virtual bool IsActive() const = 0;
    virtual bool DisableGatewaysOnUnload() const = 0;
    virtual std::vector<std::shared_ptr<ControlModel>> GetAllControls() const = 0;
    virtual std::shared_ptr<ControlModel> GetMainPanel() const = 0;
    virtual std::shared_ptr<ILayout> GetLayout() const = 0;
    virtual bool HasControl(const std::string& controlUid) const = 0;
    // A bare nullptr fits both overloads and does not compile; pass a typed shared pointer or a
    // string.
    virtual bool HasControl(const std::shared_ptr<ControlModel>& control) const = 0;
    virtual bool IsPinned() const = 0;
    virtual void SetLegacyData(std::shared_ptr<NetworkCore::WidgetInfo> info) = 0;
    virtual void SetWidgetMetadataHash(std::string hash) = 0;
    virtual void SetMetadataUid(std::string uid) = 0;
    // A copied ControlFilter still links to the controls of the source, so the filters of a clone
    // need UpdateProps with the clone's own controls.
    virtual std::shared_ptr<IWidget> Clone() const = 0;
};

} // namespace PVA::Core::Models
