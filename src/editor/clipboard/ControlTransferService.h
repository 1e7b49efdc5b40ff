#pragma once

#include "editor/clipboard/ControlClipboardMasterData.h"
#include "editor/commands/IControlTransferService.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace PVA::Core::Controllers {
class GridController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Services {

// The editor's clipboard of controls. It holds prepared copies (new uids, plugin links cloned as
// temporary), never the user's controls; every paste copies them again with new uids and links,
// so one copy can be pasted any number of times. Main thread only.
class ControlTransferService final : public IControlTransferService {
public:
    using ControlList = std::vector<ControlPtr>;
    struct Services {
        Controllers::GridController& grid;
        // Unlinks the plugin links cloned for the given controls (a whole pasted tree).
        std::function<void(const ControlList&)> removeClonedLinks;
    };

    explicit ControlTransferService(Services services);

    // A copy replaces the whole clipboard.
    void CopyControl(const ControlPtr& target);
    void CopyControls(const ControlList& targets);
    bool HaveControlsToPaste() const { return !clipboard_.empty(); }
    void ClearClipboard();
    const std::vector<ControlClipboardMasterData>& Clipboard() const { return clipboard_; }

    PasteResult PasteControl(const ControlPtr& pasteTarget) override;
    // Unlinks the tree's cloned links and takes it out of its parent; the model is kept for a redo.
    void UnPasteControl(const ControlPtr& pasted) override;
    void RestorePastedControl(const ControlPtr& pasteTarget, const ControlPtr& pasted) override;

    // A deep copy of the target with new uids and no facade or parent, its links cloned.
    ControlClipboardMasterData CreateControlToPaste(const ControlPtr& target, bool temporary) const;
    // Whether the target has a free place for the control; a scrolling target grows when full.
    bool IsPasteRequirementsValid(const ControlPtr& parentTarget, const ControlPtr& control) const;

private:
    void Place(const ControlPtr& pasteTarget, const ControlPtr& control, bool keepPosition) const;
    static void CloneLinks(const ControlClipboardMasterData& entry, bool temporary);

    Services services_;
    std::vector<ControlClipboardMasterData> clipboard_;
    // What each paste placed, by its root, so a redo puts the same tree back with its links.
    std::map<ControlPtr, ControlClipboardMasterData> pasted_;
};

} // namespace PVA::Core::Services
