#pragma once

#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {

// What the paste command asks of the control copy-and-paste service.
class IControlTransferService {
public:
    using ControlPtr = std::shared_ptr<Models::ControlModel>;

    // What a paste placed, in clipboard order, and its error text (empty on success). A paste
    // that fails part-way reports the trees it placed before failing, so they can be taken out.
    struct PasteResult {
        std::vector<ControlPtr> Pasted;
        std::string Error;
    };

    virtual ~IControlTransferService() = default;
    // Pastes every clipboard entry into the target with fresh uids.
    virtual PasteResult PasteControl(const ControlPtr& pasteTarget) = 0;
    // Takes a pasted tree out with the plugin links cloned for it.
    virtual void UnPasteControl(const ControlPtr& pasted) = 0;
    // Puts back a tree that UnPasteControl took out, with its uids and its cloned plugin links.
    virtual void RestorePastedControl(const ControlPtr& pasteTarget, const ControlPtr& pasted) = 0;
};

} // namespace PVA::Core::Services
