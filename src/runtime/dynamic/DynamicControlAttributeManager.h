#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "model/enums/GridPropType.h"
#include "model/values/DynamicValue.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Core::States {
enum class AppModeType : std::int32_t;
} // namespace PVA::Core::States

namespace PVA::Network {
class IAttributeValueCommands;
} // namespace PVA::Network

namespace PVA::Control::Dynamic {

// In the editor, repeats an edit of a cluster's master (or of a control inside it) on the
// matching controls of its copies, as ordinary undoable edits, and a master's child's moves and
// resizes on the copies of that child.
class DynamicControlAttributeManager : public Core::Controllers::Singleton<DynamicControlAttributeManager> {
public:
    using Singleton<DynamicControlAttributeManager>::Instance;
    using ControlPtr = std::shared_ptr<PVA::Core::Models::ControlModel>;

    // The app's mode when it is known; nothing is repeated in view mode.
    using ModeReader = std::function<std::optional<PVA::Core::States::AppModeType>()>;

    DynamicControlAttributeManager(PVA::Network::IAttributeValueCommands& commands, ModeReader mode);

    // Called by the attribute panels when the user sets a value.
    void OnAttributeEdited(const std::shared_ptr<PVA::Core::Models::IAttribute>& attribute, const PVA::Core::Models::DynamicValue& value);
    void OnControlGridChanged(const ControlPtr& control, PVA::Core::Models::GridPropType propType);
    // The counterparts of the control in its cluster's copies (itself not included).
    static std::vector<ControlPtr> GetSlaves(const ControlPtr& control);

private:
    bool InViewMode() const;

    PVA::Network::IAttributeValueCommands& commands_;
    ModeReader mode_;
    engine::Subscription onGridChanged_;
};

} // namespace PVA::Control::Dynamic
