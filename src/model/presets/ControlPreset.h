#pragma once

#include "foundation/app/ApplicationOrientation.h"
#include "model/presets/IControlModelPreset.h"

#include <memory>
#include <string>
#include <vector>

namespace PVA::Network {
class ControlMacrotypeStructureObject;
class NetworkEntityModel;
} // namespace PVA::Network

namespace PVA::Core::Models {

// A ready-made control with its child controls, built from the desktop's entity record, the
// preset widget's and preset layout's records, completed from the macrotype catalogue and
// filled with the preset widget's gateway values. Always owned by a shared pointer.
class ControlPreset final : public IControlModelPreset, public std::enable_shared_from_this<ControlPreset> {
public:
    // A top preset (the preset decoder's form): no parent, no structure entry.
    static std::shared_ptr<ControlPreset> Create(const PVA::Network::NetworkEntityModel& record,
                                                 std::shared_ptr<const NetworkCore::WidgetInfo> widgetInfo,
                                                 std::shared_ptr<const NetworkCore::LayoutInfo> layoutInfo);

    const std::string& PresetUid() const override { return presetUid_; }
    void SetPresetUid(std::string uid) override { presetUid_ = std::move(uid); }
    std::uint32_t PresetUiVersion() const override { return presetUiVersion_; }
    void SetPresetUiVersion(std::uint32_t version) override { presetUiVersion_ = version; }
    const std::optional<std::string>& Previev() const override { return previev_; }
    void SetPreviev(std::optional<std::string> preview) override { previev_ = std::move(preview); }
    const std::string& Name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
    const std::string& Description() const override { return description_; }
    void SetDescription(std::string description) override { description_ = std::move(description); }
    bool IsInstantiatable() const override { return isInstantiatable_; }
    void SetIsInstantiatable(bool value) { isInstantiatable_ = value; }
    bool IsEditable() const override { return isEditable_; }
    void SetIsEditable(bool value) { isEditable_ = value; }
    bool IsParent() const override { return isParent_; }
    void SetIsParent(bool value) { isParent_ = value; }
    bool IsCompound() const override { return isCompound_; }
    void SetIsCompound(bool compound) override { isCompound_ = compound; }
    bool IgnoreChildProperties() const { return ignoreChildProperties_; }
    void SetIgnoreChildProperties(bool value) { ignoreChildProperties_ = value; }
    PVA::Core::Models::ControlType ControlType() const override { return controlType_; }
    void SetControlType(PVA::Core::Models::ControlType type) { controlType_ = type; }
    PVA::Core::Models::ControlGroup ControlGroup() const override { return controlGroup_; }
    void SetControlGroup(PVA::Core::Models::ControlGroup group) { controlGroup_ = group; }
    GSize OuterSize() const override { return outerSize_; }
    void SetOuterSize(GSize size) override { outerSize_ = size; }
    engine::Vector2 Position() const override { return position_; }
    void SetPosition(engine::Vector2 position) override { position_ = position; }
    GSize InnerSize() const override { return innerSize_; }
    void SetInnerSize(GSize size) { innerSize_ = size; }
    const std::shared_ptr<ControlModelOrientationProperties>& OrientationProperties() const override { return orientationProperties_; }
    const std::shared_ptr<PropertyList>& Properties() const override { return properties_; }
    void SetProperties(std::shared_ptr<PropertyList> properties) { properties_ = std::move(properties); }
    const std::vector<std::shared_ptr<ControlPreset>>& Children() const { return children_; }
    void SetChildren(std::vector<std::shared_ptr<ControlPreset>> children) { children_ = std::move(children); }
    States::ApplicationOrientation Orientation() const { return orientation_; }
    void SetOrientation(States::ApplicationOrientation orientation) { orientation_ = orientation; }
    const std::shared_ptr<const NetworkCore::LayoutInfo>& LegacyLayoutData() const override { return legacyLayoutData_; }
    const std::shared_ptr<const NetworkCore::WidgetInfo>& LegacyWidgetData() const override { return legacyWidgetData_; }
    // The outermost preset of the tree (itself for a top preset); null once that one is gone.
    std::shared_ptr<ControlPreset> TopParent() const { return topParent_.lock(); }
    std::shared_ptr<ControlPreset> Parent() const { return parent_.lock(); }

    std::vector<std::shared_ptr<IControlModelPreset>> GetChildren() const override;
    int GetChildrenCount() const override { return static_cast<int>(children_.size()); }
    // The first child with a General Cloneable template attribute decides.
    bool HasCloneableChildren() const override;
    // Its own, else its top parent's, else (with an error line) the app's default.
    std::uint32_t GetPresetUiVersion() const override;
    std::string ToString() const override;
    void SyncOrientationPropertiesFromPropertyToPreset() override;
    // The child presets are new objects (still naming the source presets as parents); the
    // property records, placement data and desktop records are shared.
    std::shared_ptr<IControlModelPreset> Clone() const override;
    // This preset or the first descendant (depth first) whose uid is the gateway's control uid.
    std::shared_ptr<ControlPreset> GetControlForGateway(const std::string& gatewayControlUid);

private:
    ControlPreset() = default;
    static std::shared_ptr<ControlPreset> Build(const PVA::Network::NetworkEntityModel& record,
                                                const std::shared_ptr<const NetworkCore::WidgetInfo>& widgetInfo,
                                                const std::shared_ptr<const NetworkCore::LayoutInfo>& layoutInfo,
                                                const std::shared_ptr<ControlPreset>& parent,
                                                const std::shared_ptr<ControlPreset>& topParent,
                                                const PVA::Network::ControlMacrotypeStructureObject* structure);
    void InitializePropertiesFromGateways();
    std::shared_ptr<ControlPreset> CloneTree() const;

    std::string presetUid_;
    std::uint32_t presetUiVersion_ = 0;
    std::string name_;
    std::string description_;
    bool isParent_ = false;
    bool isCompound_ = false;
    bool ignoreChildProperties_ = false;
    std::shared_ptr<ControlModelOrientationProperties> orientationProperties_;
    std::shared_ptr<const NetworkCore::WidgetInfo> legacyWidgetData_;
    std::shared_ptr<const NetworkCore::LayoutInfo> legacyLayoutData_;
    std::weak_ptr<ControlPreset> topParent_;
    std::weak_ptr<ControlPreset> parent_;
    bool isInstantiatable_ = false;
    bool isEditable_ = false;
    std::optional<std::string> previev_;
    PVA::Core::Models::ControlType controlType_ = ControlType::None;
    PVA::Core::Models::ControlGroup controlGroup_ = ControlGroup::None;
    GSize outerSize_;
    GSize innerSize_;
    engine::Vector2 position_;
    std::shared_ptr<PropertyList> properties_;
    States::ApplicationOrientation orientation_ = States::ApplicationOrientation::L;
    std::vector<std::shared_ptr<ControlPreset>> children_;
};

} // namespace PVA::Core::Models
