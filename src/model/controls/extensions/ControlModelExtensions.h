#pragma once

#include "engine/scene/Color.h"
#include "model/controls/ControlModel.h"
#include "foundation/app/ApplicationOrientation.h"
#include "model/values/GSize.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PVA::Core::Models {

using AttributeSequence = LazySequence<std::shared_ptr<IAttribute>>;

// Queries and small operations over a control and its subtree. A cluster chain is the control's
// master when it has one, else the control, followed by its ancestors. "Contains" is an ordinal
// substring search. Lazy sequences walk once.
class ControlModelExtensions {
public:
    using ControlPtr = std::shared_ptr<ControlModel>;
    using ControlAction = std::function<void(const ControlPtr&)>;
    using ControlPredicate = std::function<bool(const ControlPtr&)>;

    static std::optional<std::string> GetDynamicClusterKey(const ControlPtr& control);
    static ControlPtr GetDynamicClusterMasterControl(const ControlPtr& control);
    // The id of the data item the control shows, or the empty text.
    static std::string GetDynamicControlNetworkId(const ControlPtr& control);
    static ControlPtr GetMasterControl(const ControlPtr& controlModel);
    static bool IsDynamicSelfOrChildOfDynamic(const ControlPtr& controlModel);
    static bool IsDynamicParent(const ControlPtr& controlModel);
    static ControlSequence GetSlaves(ControlPtr controlModel);
    static bool IsDynamicDataInitialized(const ControlPtr& controlModel);
    static void ClearDynamicData(const ControlPtr& controlModel);
    static std::string FindDynamicHashInSelfAndChildren(const ControlPtr& controlModel);
    // Applies the dynamic data's values without marking the model dirty; missing targets are skipped.
    static void TryApplyDynamicAttributeData(const ControlPtr& target);

    static bool IsFilterControl(const ControlPtr& model);
    static ControlPtr TryGetFilterControl(const ControlPtr& controlModel);

    static ControlPtr GetCompoundBaseControl(const ControlPtr& controlModel);
    static ControlPtr GetThisOrAnyBaseControl(const ControlPtr& control, const ControlPredicate& filter);
    static bool IsParentCompoundAllowSelectingChild(const ControlPtr& controlModel);

    // Every descendant except cloneable controls and their subtrees, a child before its children.
    static void GetAllControlsRecursive(const ControlPtr& parent, std::vector<ControlPtr>& result);
    // Every descendant, cloneable ones included, a child before its children.
    static ControlSequence GetAllAllControlsRecursive(ControlPtr parent);
    static void IterateAllControlsRecursive(const ControlPtr& parent, const ControlAction& action);
    static AttributeSequence GetAllAttributesRecursive(ControlPtr controlModel);

    static bool HasChildren(const ControlPtr& controlModel);
    static bool ContainsControlWithUid(const ControlPtr& controlModel, const std::string& targetControlUid);
    // Among the parent's children of the same type; -1 (with an error line) without a parent control.
    static int GetIndexOfControl(const ControlPtr& control);
    static std::vector<ControlPtr> GetSlaveChildrenByMasterUid(const ControlPtr& controlModel, const std::string& uid,
                                                              bool includeMaster);
    static ControlPtr SearchInChildrenByMasterUid(const ControlPtr& controlModel, const std::string& uid,
                                                  bool includeMaster);
    static ControlPtr SearchInSelfOrChildrenByMasterUid(const ControlPtr& controlModel, const std::string& uid);

    static void SynchronizeOrientationPropertiesFromPropertyToControl(const ControlPtr& controlModel,
                                                                      States::ApplicationOrientation orientation);
    static void SynchronizeOrientationPropertiesFromControlToProperty(const ControlPtr& controlModel,
                                                                      States::ApplicationOrientation orientation);
    static void EnableBorderCircles(const ControlPtr& control);
    static void DisableBorderCircles(const ControlPtr& control);

    static bool IsLocked(const ControlPtr& controlModel);
    static bool IsUnlocked(const ControlPtr& controlModel) { return !IsLocked(controlModel); }
    static std::optional<engine::Color> GetBackgroundColor(const ControlPtr& controlModel);
    static GSize GetMinOutherSize(const ControlPtr& controlModel);
};

} // namespace PVA::Core::Models
