#pragma once

#include "engine/reactive/Disposable.h"
#include "model/contracts/IWidget.h"
#include "model/values/GSize.h"

#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {

// One page of a layout: its top-level controls (the first is the main panel), its own
// properties, the desktop's record, and the state of an editing session, which keeps a deep
// clone of the widget to go back to. Always owned by a shared pointer.
class WidgetModel final : public IWidget {
public:
    class Factory;
    class CustomFactory;

    WidgetModel();
    WidgetModel(const WidgetModel&) = delete;
    WidgetModel& operator=(const WidgetModel&) = delete;

    // IEntityModel
    const std::string& Uid() const override { return uid_; }
    void SetUid(std::string uid) override { uid_ = std::move(uid); }
    bool IsDisposed() const override { return isDisposed_; }
    const std::shared_ptr<EntityDisposedCommand>& OnDisposed() const override { return onDisposed_; }
    void SetOnDisposed(std::shared_ptr<EntityDisposedCommand> command) override { onDisposed_ = std::move(command); }
    void SetParent(const std::shared_ptr<IEntityModel>& parent) override;
    // The child must be a control (anything else throws std::bad_cast).
    void AddChild(const std::shared_ptr<IEntityModel>& child) override;
    void RemoveChild(const std::shared_ptr<IEntityModel>& child) override;
    int GetChildrenCount() const override { return static_cast<int>(children_.size()); }
    std::shared_ptr<IEntityModel> FindChildByUID(const std::string& uid) override;
    std::shared_ptr<IEntityModel> GetParent() const override { return parent_.lock(); }
    std::vector<std::shared_ptr<IEntityModel>> GetChildren() const override;
    EntityType GetEntityType() const override { return EntityType::Widget; }
    // Children first, then the widget's own notification; once.
    void Dispose() override;

    // IWidget
    const std::string& Name() const override { return name_; }
    const std::string& Description() const override { return description_; }
    const std::shared_ptr<NetworkCore::WidgetInfo>& LegacyData() const override { return legacyData_; }
    const std::shared_ptr<PVA::GUI::WidgetFacade>& Facade() const override { return facade_; }
    void SetFacade(std::shared_ptr<PVA::GUI::WidgetFacade> facade) override { facade_ = std::move(facade); }
    const std::vector<std::shared_ptr<ControlModel>>& Children() const override { return children_; }
    void SetChildren(std::vector<std::shared_ptr<ControlModel>> children) override { children_ = std::move(children); }
    bool IsEdited() const override { return isEdited_; }
    void SetIsEdited(bool edited) override { isEdited_ = edited; }
    bool IsTemporary() const override { return isTemporary_; }
    void SetIsTemporary(bool temporary) override { isTemporary_ = temporary; }
    bool IsEditable() const override { return isEditable_; }
    void SetIsEditable(bool editable) override { isEditable_ = editable; }
    bool IsPreset() const override { return isPreset_; }
    void SetIsPreset(bool preset) override { isPreset_ = preset; }
    const std::string& UiVersion() const override;
    const std::shared_ptr<engine::ReactiveProperty<std::string>>& PinnedLayoutUid() const override { return pinnedLayoutUid_; }
    void SetPinnedLayoutUid(std::shared_ptr<engine::ReactiveProperty<std::string>> uid) override;
    const std::shared_ptr<engine::ReactiveCommand<>>& OnOrientationChanged() const override { return onOrientationChanged_; }
    void SetOnOrientationChanged(std::shared_ptr<engine::ReactiveCommand<>> command) override { onOrientationChanged_ = std::move(command); }
    float SortingOrder() const override { return sortingOrder_; }
    void SetSortingOrder(float order) override { sortingOrder_ = order; }
    const std::string& WidgetMetadataHash() const override { return widgetMetadataHash_; }
    const std::string& WidgetMetadataUid() const override { return widgetMetadataUid_; }
    // Announces WidgetNameChangedEvent; a preset carrier renames its preset control too.
    void SetName(std::string name) override;
    void SetDescription(std::string description) override;
    bool IsActive() const override;
    bool DisableGatewaysOnUnload() const override;
    // Each top-level control's non-cloneable descendants, then the top-level controls.
    std::vector<std::shared_ptr<ControlModel>> GetAllControls() const override;
    std::shared_ptr<ControlModel> GetMainPanel() const override;
    std::shared_ptr<ILayout> GetLayout() const override;
    bool HasControl(const std::string& controlUid) const override;
    bool HasControl(const std::shared_ptr<ControlModel>& control) const override;
    bool IsPinned() const override;
    void SetLegacyData(std::shared_ptr<NetworkCore::WidgetInfo> info) override { legacyData_ = std::move(info); }
    void SetWidgetMetadataHash(std::string hash) override { widgetMetadataHash_ = std::move(hash); }
    void SetMetadataUid(std::string uid) override { widgetMetadataUid_ = std::move(uid); }
    // A deep copy with the same uid. Its properties are not subscribed, and it has no editing
    // session of its own.
    std::shared_ptr<IWidget> Clone() const override;

    // IEntityChangeObserver
    PVA::Core::Models::EntityLifetimeState EntityLifetimeState() const override { return lifetimeState_; }
    void SetEntityLifetimeState(PVA::Core::Models::EntityLifetimeState state) override { lifetimeState_ = state; }
    std::shared_ptr<IEntityChangeObserver> GetOriginalState() const override { return originalState_; }
    // The widget's own mark or any control's.
    bool IsDirty() const override;
    // Only while tracking: the widget's mark and every control's.
    void SetDirty(bool dirty) override;
    void TrackChanges() override;
    void ResetChanges() override;
    // Puts the widget back from the session's clone, once per session; errors are logged.
    void RevertChanges() override;

    // ICustomEditableObject
    void BeginEdit() override;
    void EndEdit() override;
    void CancelEdit() override;
    bool InEditMode() const override { return trackChanges_; }

    // IEntityWithProperties
    const std::vector<std::shared_ptr<IProperty>>& Properties() const override { return properties_; }
    void SetProperties(std::vector<std::shared_ptr<IProperty>> properties) override { properties_ = std::move(properties); }
    const std::shared_ptr<PropertyChangedCommand>& OnPropertyChanged() const override { return onPropertyChanged_; }
    void SetOnPropertyChanged(std::shared_ptr<PropertyChangedCommand> command) override { onPropertyChanged_ = std::move(command); }
    void AddProperty(const std::shared_ptr<IProperty>& prop) override;
    // The parent property is not used: the sub-property becomes one of the widget's own.
    void AddProperty(const std::shared_ptr<IProperty>& subProp, const std::shared_ptr<IProperty>& parentProp) override;

    std::string ToString() const;

private:
    struct CloneTag {};
    explicit WidgetModel(CloneTag);

    void OnPinnedChanged(const std::string& pinnedUid);
    void FixClonedControlFilters();
    std::shared_ptr<WidgetModel> Self() const;

    std::string uid_;
    std::string name_;
    std::string description_;
    std::shared_ptr<engine::ReactiveProperty<std::string>> pinnedLayoutUid_;
    bool isDisposed_ = false;
    std::shared_ptr<EntityDisposedCommand> onDisposed_;
    PVA::Core::Models::EntityLifetimeState lifetimeState_ = EntityLifetimeState::Default;
    std::weak_ptr<IEntityModel> parent_;
    std::vector<std::shared_ptr<ControlModel>> children_;
    std::shared_ptr<NetworkCore::WidgetInfo> legacyData_;
    std::shared_ptr<PVA::GUI::WidgetFacade> facade_;
    bool isEdited_ = false;
    bool isTemporary_ = false;
    bool isEditable_ = true;
    bool isPreset_ = false;
    float sortingOrder_ = 0.0f;
    std::string widgetMetadataHash_;
    std::string widgetMetadataUid_;
    std::shared_ptr<engine::ReactiveCommand<>> onOrientationChanged_;
    bool isDirty_ = false;
    bool trackChanges_ = false;
    std::weak_ptr<ILayout> parentLayout_;
    std::shared_ptr<WidgetModel> originalState_;
    std::vector<engine::Subscription> disposables_;
    engine::Subscription pinnedWatch_;
    std::vector<std::shared_ptr<IProperty>> properties_;
    std::shared_ptr<PropertyChangedCommand> onPropertyChanged_;
};

// The container's widget factory, taking the canvas size (not used).
class WidgetModel::Factory {
public:
    virtual ~Factory() = default;
    virtual std::shared_ptr<WidgetModel> Create(GSize canvasSize) = 0;
};

} // namespace PVA::Core::Models
