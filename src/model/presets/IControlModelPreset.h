/*
 * Describes, as a purely abstract interface, a template from which controls are made: identity and
 * texts, geometry, capability flags, the legacy network records and nested presets.
 * ControlPresetsProvider keeps such presets behind shared pointers and answers lookups with
 * clones, so setters called on a looked-up preset act on the clone. State belongs to the
 * implementations; nothing is stored here.
 */
#pragma once

#include "engine/scene/Vector2.h"
#include "model/enums/ControlGroup.h"
#include "model/enums/ControlType.h"
#include "model/presets/ControlPresetProperty.h"
#include "model/values/GSize.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NetworkCore {
// Named without their headers, which shared pointers allow; code that reads the records must
// include the full definitions.
class LayoutInfo;
class WidgetInfo;
} // namespace NetworkCore

namespace PVA::Core::Models {

class ControlModelOrientationProperties;

// A control template the user drops onto a widget.
class IControlModelPreset {
public:
    using PropertyList = std::vector<ControlPresetProperty>;

    virtual ~IControlModelPreset() = default;
    virtual const std::string& PresetUid() const = 0;
    virtual void SetPresetUid(std::string uid) = 0;
    virtual std::uint32_t PresetUiVersion() const = 0;
    virtual void SetPresetUiVersion(std::uint32_t version) = 0;
    // An optional without a value is not the same as one holding empty text, so check it before
    // reading the string.
    virtual const std::optional<std::string>& Previev() const = 0;
    virtual void SetPreviev(std::optional<std::string> preview) = 0;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual const std::string& Description() const = 0;
    virtual void SetDescription(std::string description) = 0;
    virtual bool IsInstantiatable() const = 0;
    virtual bool IsEditable() const = 0;
    virtual bool IsParent() const = 0;
    virtual bool IsCompound() const = 0;
    virtual void SetIsCompound(bool compound) = 0;
    // The full qualification is needed because, inside the class, this method's name hides the
    // enum of the same name.
    virtual PVA::Core::Models::ControlType ControlType() const = 0;
    virtual PVA::Core::Models::ControlGroup ControlGroup() const = 0;
    virtual GSize OuterSize() const = 0;
    virtual void SetOuterSize(GSize size) = 0;
    virtual engine::Vector2 Position() const = 0;
    virtual void SetPosition(engine::Vector2 position) = 0;
    virtual GSize InnerSize() const = 0;
    virtual const std::shared_ptr<ControlModelOrientationProperties>& OrientationProperties() const = 0;
    // Null when neither the record nor the macrotype gives any.
    virtual const std::shared_ptr<PropertyList>& Properties() const = 0;
    virtual const std::shared_ptr<const NetworkCore::LayoutInfo>& LegacyLayoutData() const = 0;
    virtual const std::shared_ptr<const NetworkCore::WidgetInfo>& LegacyWidgetData() const = 0;
    // The vector is returned by value, so reordering or erasing its entries leaves the preset's
    // own list alone.
    virtual std::vector<std::shared_ptr<IControlModelPreset>> GetChildren() const = 0;
    virtual int GetChildrenCount() const = 0;
    virtual bool HasCloneableChildren() const = 0;
    virtual std::uint32_t GetPresetUiVersion() const = 0;
    virtual std::string ToString() const = 0;
    virtual void SyncOrientationPropertiesFromPropertyToPreset() = 0;
    virtual std::shared_ptr<IControlModelPreset> Clone() const = 0;
};

} // namespace PVA::Core::Models
