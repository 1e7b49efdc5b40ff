#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Handle.h"
#include "model/contracts/AttributeChangeCommandData.h"
#include "model/enums/AttributeType.h"

#include <memory>
#include <string>

namespace engine {
class InputField;
class SceneObject;
} // namespace engine

namespace PVA::Core::Services {
class ILogger;
} // namespace PVA::Core::Services

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
class IEntityModel;
class IProperty;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// Draws one attribute of a control onto one object of the control's view, and draws it again
// when the attribute changes, or when an editor click or command may have changed which state of
// a stateful control is shown. Owned by the property facade; main thread only.
class AttributeFacade {
public:
    AttributeFacade(std::shared_ptr<Core::Models::IAttribute> attribute, std::shared_ptr<Core::Models::IProperty> property,
                    engine::SceneObject* attributeObject);
    AttributeFacade(const AttributeFacade&) = delete;
    AttributeFacade& operator=(const AttributeFacade&) = delete;
    virtual ~AttributeFacade();

    // Ends every subscription; the facade draws nothing more.
    virtual void Dispose();
    virtual void OnAttributeChanged(const Core::Models::AttributeChangeCommandData& record);
    virtual void Draw() = 0;

    const std::shared_ptr<Core::Models::IAttribute>& Attribute() const { return attribute_; }
    const std::shared_ptr<Core::Models::IProperty>& Property() const { return property_; }
    // The control of the property; null without one.
    std::shared_ptr<Core::Models::ControlModel> Control() const;
    bool IsDisposed() const { return disposed_; }

protected:
    // Null once the object is gone.
    engine::SceneObject* Target() const { return attributeObject_.Get(); }
    // The first input field in the control's view, inactive ones included; null without one.
    engine::InputField* ControlInputField() const;
    // The attribute's value as text; empty without one.
    std::string ValueText() const;
    // The property above this one when this is a sub-property, else null.
    std::shared_ptr<Core::Models::IProperty> ParentProperty() const;
    // Redraws on every change of the parent property, whatever attribute changed.
    void InstallParentPropertyHook();
    // The attribute of `kind` to draw: this one, or that of the state shown (State1 while the
    // state's Selected reads true, else State0) unless the editor has this property selected.
    std::shared_ptr<Core::Models::IAttribute> StateAwareAttribute(Core::Models::AttributeType kind) const;

private:
    void OnControlEditorAction();
    void OnActionCommand(int commandType);

    std::shared_ptr<Core::Models::IAttribute> attribute_;
    std::shared_ptr<Core::Models::IProperty> property_;
    std::weak_ptr<Core::Models::IEntityModel> grandParentModel_;
    engine::ObjectHandle attributeObject_;
    engine::CompositeDisposable disposables_;
    engine::Subscription editorClick_;
    engine::Subscription actionCommand_;
    bool disposed_ = false;
};

} // namespace PVA::GUI
