#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Vector2.h"
#include "foundation/utils/Bounds.h"
#include "foundation/utils/Decimal.h"
#include "model/contracts/ICustomEditableObject.h"
#include "model/contracts/IDynamicControl.h"
#include "model/contracts/IEntityChangeObserver.h"
#include "model/contracts/IEntityModel.h"
#include "model/contracts/IEntityWithProperties.h"
#include "model/contracts/IScrollGrid.h"
#include "model/controls/ControlSequence.h"
#include "model/enums/AttributeType.h"
#include "model/enums/ControlGroup.h"
#include "model/enums/ControlRole.h"
#include "model/enums/ControlType.h"
#include "model/enums/PropertyType.h"
#include "model/values/GSize.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NetworkCore {
class LayoutInfo;
class WidgetInfo;
} // namespace NetworkCore

namespace PVA::Network {
class ControlMacrotype;
} // namespace PVA::Network

namespace PVA::Core::Models {

class ControlFilter;
class ControlModelOrientationProperties;
class DynamicControlData;
class IControlFacade;
class IProperty;
class IWidget;

// The model of one control on a widget's cell grid. Every control kind derives from it through
// ControlModelOf; controls are always owned by shared pointers (use ControlModel::Make).
class ControlModel : public IEntityModel,
                     public IScrollGrid,
                     public IEntityChangeObserver,
                     public IEntityWithProperties,
                     public ICustomEditableObject,
                     public IDynamicControl {
public:
    using Command = engine::ReactiveCommand<>;

    // Builds a control kind and ties its filter to it.
    template <class Kind, class... Args>
    static std::shared_ptr<Kind> Make(Args&&... args)
    {
        auto control = std::make_shared<Kind>(std::forward<Args>(args)...);
        control->BindOwnParts();
        return control;
    }

    ~ControlModel() override;

    // Identity and plain members.
    const std::string& Uid() const override { return uid_; }
    void SetUid(std::string uid) override { uid_ = std::move(uid); }
    std::string Name;
    std::string Description;
    std::string PresetUid;
    bool IsEditable = false;
    bool IsControlForPopup = false;
    bool IsCompound = false;
    bool IsCompoundAllowSelectingChild = false;
    bool IgnoreChildProperties = false;
    bool DynamicOrderChildByIdAscending = false;
    GSize PresetOuterSize;
    std::shared_ptr<NetworkCore::LayoutInfo> PresetLegacyLayoutData;
    std::shared_ptr<NetworkCore::WidgetInfo> PresetLegacyWidgetData;
    std::shared_ptr<PVA::Network::ControlMacrotype> CreatedFromMacrotype;

    ControlType GetControlType() const { return controlType_; }
    ControlGroup GetControlGroup() const { return controlGroup_; }
    void SetControlGroup(PVA::Core::Models::ControlGroup group) { controlGroup_ = group; }
    bool IsDeleted() const { return isDeleted_; }
    bool IsDisposed() const override { return isDisposed_; }
    bool IsPreset() const { return isPreset_; }
    void SetAsPreset(bool yes) { isPreset_ = yes; }
    bool IsCloneable() const { return isCloneable_; }
    PVA::Control::Dynamic::ControlRole ControlRole() const { return role_; }
    const std::shared_ptr<ControlModel>& MasterControl() const { return masterControl_; }
    const std::shared_ptr<DynamicControlData>& DynamicData() const override { return dynamicData_; }
    // Null clears it.
    void SetDynamicData(std::shared_ptr<DynamicControlData> data) { dynamicData_ = std::move(data); }
    const std::shared_ptr<IControlFacade>& Facade() const { return facade_; }
    void SetFacade(std::shared_ptr<IControlFacade> facade) { facade_ = std::move(facade); }
    void SetParentWidget(const std::shared_ptr<IWidget>& widget) { parentWidget_ = widget; }
    const std::shared_ptr<ControlFilter>& Filter() const { return filter_; }
    void SetFilter(std::shared_ptr<ControlFilter> filter) { filter_ = std::move(filter); }
    const std::shared_ptr<ControlModelOrientationProperties>& OrientationProperties() const { return orientation_; }
    std::shared_ptr<ControlModel> ParentControl() const { return parentControl_.lock(); }
    const std::vector<std::shared_ptr<ControlModel>>& Children() const { return children_; }
    // The UI version of the macrotype the control was made from; empty when there is none.
    std::string PresetUiVersion() const;
    bool DisableInnerSizeConstraints() const { return IsCompound; }
    // Some ancestor (not the control itself) is compound.
    bool IsCompoundChild() const;
    PVA::Core::Models::EntityLifetimeState EntityLifetimeState() const override { return lifetimeState_; }
    void SetEntityLifetimeState(PVA::Core::Models::EntityLifetimeState state) override { lifetimeState_ = state; }

    // Reactive members the view layer observes.
    const engine::IReadOnlyReactiveProperty<bool>& IsEnabled() const { return *isEnabled_; }
    engine::ReactiveProperty<bool>& IsScrollable() const override { return *isScrollable_; }
    PVA::Core::Models::Orientation ScrollOrientation() const override { return scrollOrientation_; }
    engine::ReactiveProperty<engine::Vector2>& Position() const { return *position_; }
    engine::ReactiveProperty<GSize>& OuterSize() const { return *outerSize_; }
    const engine::IReadOnlyReactiveProperty<GSize>& InnerSize() const { return *innerSize_; }
    const engine::IReadOnlyReactiveProperty<bool>& IsVisible() const { return *isVisible_; }
    engine::ReactiveProperty<int>& NestingLevel() const { return *nestingLevel_; }
    engine::ReactiveProperty<float>& CellSize() const { return *cellSize_; }
    const std::shared_ptr<Command>& OnDummyModEnabled() const;
    const std::shared_ptr<Command>& OnGridCellsChanged() const;
    const std::shared_ptr<Command>& OnControlDeleted() const;
    const std::shared_ptr<EntityDisposedCommand>& OnDisposed() const override;
    void SetOnDisposed(std::shared_ptr<EntityDisposedCommand> command) override { onDisposed_ = std::move(command); }
    const std::shared_ptr<PropertyChangedCommand>& OnPropertyChanged() const override { return onPropertyChanged_; }
    void SetOnPropertyChanged(std::shared_ptr<PropertyChangedCommand> command) override;

    // Overridable behaviour of the kinds.
    virtual bool IsHidden() const;
    virtual void AddChildModel(const std::shared_ptr<ControlModel>& child);
    // The overridable removal (a Default child marks the control dirty); RemoveChild leads here.
    virtual void RemoveChildModel(const std::shared_ptr<ControlModel>& child);
    virtual void ResizeInner(GSize newSize);
    virtual bool ResizeOuter(GSize newSize);
    EntityType GetEntityType() const override { return EntityType::Control; }
    void Dispose() override;
    void ResetChanges() override;
    void RevertChanges() override {}
    virtual bool CanBeDeleted() const { return true; }
    virtual bool CanBeMoved() const { return true; }
    virtual bool CanBeResized() const { return true; }
    virtual void OnParsingEnd() {}
    virtual bool CanTraverseActionUp() const { return true; }
    virtual bool IsHideOnDeleteInEditor() const { return true; }
    virtual bool CanBeParent() const { return canBeParent_; }
    // Whether presets and pasted controls may go into the control in the editor: one that can have
    // children and is not locked.
    virtual bool CanSpawnPresetsInside() const;
    virtual void SetCanBeParent(bool value) { canBeParent_ = value; }

    // Tree.
    // A control parent becomes ParentControl; a widget parent only sets the nesting level to 1.
    void SetParent(const std::shared_ptr<IEntityModel>& parent) override;
    void RefreshNestingLevel();
    void AddChild(const std::shared_ptr<IEntityModel>& child) override;
    void RemoveChild(const std::shared_ptr<IEntityModel>& child) override;
    int GetChildrenCount() const override { return static_cast<int>(children_.size()); }
    std::shared_ptr<IEntityModel> FindChildByUID(const std::string& uid) override;
    std::shared_ptr<IEntityModel> GetParent() const override;
    std::shared_ptr<IWidget> GetParentWidget() const;
    std::vector<std::shared_ptr<IEntityModel>> GetChildren() const override;
    // Direct children first, then each child's own descendants in turn.
    ControlSequence GetChildrenRecursive() const;
    // This control, then each child's subtree, depth first.
    ControlSequence GetChildrenAndSelfRecursive() const;
    // This control, then its parent control, up to the top.
    ControlSequence ParentTree() const;
    bool EqualOrHasChild(const std::shared_ptr<ControlModel>& control) const;
    bool IsPartOfPreset(const std::shared_ptr<ControlModel>& control) const;
    bool IsParentRelative(const std::shared_ptr<ControlModel>& parent) const;
    ControlSequence GetVisibleChildren() const;
    int GetVisibleChildrenCount() const;
    ControlSequence GetVisibleChildrenExcludingSlaves() const;

    // Properties.
    const std::vector<std::shared_ptr<IProperty>>& Properties() const override { return properties_; }
    void SetProperties(std::vector<std::shared_ptr<IProperty>> properties) override { properties_ = std::move(properties); }
    void AddProperty(const std::shared_ptr<IProperty>& prop) override;
    void AddProperty(const std::shared_ptr<IProperty>& subProp, const std::shared_ptr<IProperty>& parentProp) override;
    // Subscribes to every property's changes again (after a clone); earlier subscriptions stay.
    void SubscribePropertyChange();
    std::shared_ptr<IProperty> GetProperty(PropertyType type) const;
    std::shared_ptr<IProperty> GetPropertyEditable(PropertyType type) const;
    std::vector<std::shared_ptr<IProperty>> GetPropertiesEditableRecurcive() const;
    bool IsPropertyEnabled(PropertyType type) const;
    template <class T>
    T GetAttributeValue(PropertyType property, AttributeType attribute) const;
    bool GetAttributeValueBool(PropertyType property, AttributeType attribute, bool fallback) const;
    // Notifies the subscribers even when the value does not change.
    void SetEnabled(bool enabled);
    bool IsDisabledRecursive() const;

    // Grid geometry. Each change reaches the reactive subscribers first, then the bus, and marks
    // the control dirty last where it marks at all.
    void Move(engine::Vector2 newPos);
    void MoveForce(engine::Vector2 newPos);
    bool CanMove() const { return controlType_ != ControlType::MainPanel; }
    bool CanResizeOuter() const { return controlType_ != ControlType::MainPanel; }
    bool CanResizeInner() const { return true; }
    void SetVisibility(bool visible);
    // After the control's cells were recomputed; fails with ObjectDisposedException once disposed.
    void SetGridCells();
    // Truncated toward zero to 2 decimals; not marked dirty.
    void SetGridCellSize(MerrowinLab::Utils::Decimal newSize);
    void ChangeScrollOrientation(PVA::Core::Models::Orientation newOrientation);
    // From the centre of the first cell to the centre of the last one, in cells.
    MerrowinLab::Utils::Bounds GetBounds() const;
    // Overlapping or touching on every axis.
    bool IsGridIntersect(const MerrowinLab::Utils::Bounds& otherBound) const;
    bool IsGridContains(engine::Vector2 point) const;
    GSize GetGridOuterScreenSize() const;
    GSize GetGridInnerScreenSize() const;
    bool CanDrawGrid() const;
    virtual bool CanHaveChildren() const;

    // Lifecycle: announces on OnControlDeleted, marks deleted and disposes, once.
    void Delete();

    // Change tracking.
    bool InEditMode() const override { return trackChanges_; }
    bool IsDirty() const override;
    // Recorded only while tracking changes.
    void SetDirty(bool dirty) override;
    void BeginEdit() override;
    void TrackChanges() override;
    void EndEdit() override;
    void CancelEdit() override;
    std::shared_ptr<IEntityChangeObserver> GetOriginalState() const override { return nullptr; }

    // A deep copy of the control and its subtree with the same uid (see the cloning rules). The
    // source is never changed, also when copying fails part way.
    std::shared_ptr<ControlModel> Clone() const;
    // Fills a control fresh from the factory from baseModel; the children become copies of
    // baseModel's children (never the same objects, so neither side can dispose the other's).
    void CopyFromControl(const ControlModel& baseModel);
    bool CanClone() const { return isCloneable_; }

    // Roles in a dynamic cluster.
    void SetRole(PVA::Control::Dynamic::ControlRole role);
    void SetMasterControl(std::shared_ptr<ControlModel> master) { masterControl_ = std::move(master); }
    // Announced on every call (before the role changes); a slave ignores it.
    void SetCloneable(bool cloneable);
    void InitializeCloneableFromAttribute();
    bool HasCloneableChildren() const;
    void IterateCloneableSelfOrChildren(const std::function<void(const std::shared_ptr<ControlModel>&)>& action) const;
    bool CanCloneableHighlight() const;
    std::shared_ptr<ControlModel> GetSelfOrParentCloneable() const;
    std::shared_ptr<ControlModel> GetParentCloneable() const;
    void SetDummyMode();

    // The control factory (bound by the composition root to CustomFactory).
    class Factory;
    class CustomFactory;

    // Equality by object or uid.
    bool Equals(const ControlModel* other) const;
    // Also false for a control of another concrete class.
    bool EqualsObject(const IEntityModel* other) const;
    std::size_t GetHashCode() const;
    std::string ToString() const;

protected:
    ControlModel(std::string uid, ControlType controlType);
    // A member-wise copy; Clone replaces the parts a copy must not share.
    ControlModel(const ControlModel& other) = default;
    ControlModel& operator=(const ControlModel&) = delete;

    virtual std::shared_ptr<ControlModel> CloneSelf() const = 0;

private:
    // Subscriptions to the properties' changes; a copy of the control starts with none.
    class SubscriptionList {
    public:
        SubscriptionList() = default;
        SubscriptionList(const SubscriptionList&) {}
        SubscriptionList& operator=(const SubscriptionList&) = delete;
        std::vector<engine::Subscription> Items;
    };

    // A reactive member held in place. A copy of the control gets a new property with the same
    // value and no subscribers; Renew does the same for an existing control.
    template <class T>
    class OwnedReactive {
    public:
        explicit OwnedReactive(T initial) { property_.emplace(std::move(initial)); }
        OwnedReactive(const OwnedReactive& other) { property_.emplace(other->Value()); }
        OwnedReactive& operator=(const OwnedReactive&) = delete;

        // Whoever subscribed to the replaced property is no longer notified.
        void Renew(const OwnedReactive& source)
        {
            T value = source->Value(); // source may be this very member
            property_.emplace(std::move(value));
        }
        engine::ReactiveProperty<T>& operator*() const { return *property_; }
        engine::ReactiveProperty<T>* operator->() const { return &*property_; }

    private:
        mutable std::optional<engine::ReactiveProperty<T>> property_;
    };

    void BindOwnParts();
    // After the bus: the attributes of the direct children that follow this control's grid.
    void TellChildrenOfInnerSize();
    void Subscribe(const std::shared_ptr<IProperty>& prop);
    std::shared_ptr<ControlModel> Self() const;
    ControlSequence WalkVisibleChildren() const;

    bool isDirty_ = false;
    bool trackChanges_ = false;
    std::weak_ptr<IWidget> parentWidget_;
    PVA::Core::Models::ControlGroup controlGroup_ = ControlGroup::None;
    SubscriptionList disposables_;
    std::string uid_;
    bool isDeleted_ = false;
    bool isDisposed_ = false;
    bool isPreset_ = false;
    bool isCloneable_ = false;
    bool canBeParent_ = false;
    OwnedReactive<bool> isEnabled_;
    mutable std::shared_ptr<Command> onDummyModEnabled_;
    PVA::Control::Dynamic::ControlRole role_ = PVA::Control::Dynamic::ControlRole::None;
    std::shared_ptr<ControlModel> masterControl_;
    std::shared_ptr<DynamicControlData> dynamicData_;
    mutable std::shared_ptr<EntityDisposedCommand> onDisposed_;
    PVA::Core::Models::EntityLifetimeState lifetimeState_ = EntityLifetimeState::Default;
    OwnedReactive<int> nestingLevel_;
    ControlType controlType_;
    std::shared_ptr<IControlFacade> facade_;
    std::shared_ptr<ControlFilter> filter_;
    std::weak_ptr<ControlModel> parentControl_;
    std::vector<std::shared_ptr<ControlModel>> children_;
    mutable std::shared_ptr<Command> onGridCellsChanged_;
    OwnedReactive<bool> isScrollable_;
    PVA::Core::Models::Orientation scrollOrientation_ = Orientation::Vertical;
    OwnedReactive<engine::Vector2> position_;
    OwnedReactive<GSize> outerSize_;
    OwnedReactive<GSize> innerSize_;
    OwnedReactive<bool> isVisible_;
    std::shared_ptr<PropertyChangedCommand> onPropertyChanged_;
    mutable std::shared_ptr<Command> onControlDeleted_;
    OwnedReactive<float> cellSize_;
    std::vector<std::shared_ptr<IProperty>> properties_;
    std::shared_ptr<ControlModelOrientationProperties> orientation_;
};

// Base of every control kind: gives the kind a clone of its own class.
template <class Derived>
class ControlModelOf : public ControlModel {
protected:
    using ControlModel::ControlModel;
    ControlModelOf(const ControlModelOf&) = default;

    std::shared_ptr<ControlModel> CloneSelf() const override
    {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

// Equality of controls as a comparer: false when either is null, hashed by the uid's FNV-1a.
struct ControlModelComparer {
    bool Equals(const std::shared_ptr<ControlModel>& x, const std::shared_ptr<ControlModel>& y) const;
    std::int32_t GetHashCode(const std::shared_ptr<ControlModel>& control) const;
};

} // namespace PVA::Core::Models

#include "model/controls/ControlModel.inl"
