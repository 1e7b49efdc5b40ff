#pragma once

#include "engine/container/Hooks.h"
#include "engine/reactive/Disposable.h"
#include "runtime/events/ClipboardEvents.h"

#include <map>
#include <string>
#include <vector>

namespace PVA::Clipboard {

// The latest clipboard history the desktop sent, by item number. Each accepted list replaces it;
// the desktop clearing its clipboard empties it.
class ClipboardServiceBase : public engine::IInitializable, public engine::IDisposable {
public:
    ~ClipboardServiceBase() override { Dispose(); }

    void Initialize() override;
    void Dispose() override;

    // Each value once, placed by its lowest number, the highest number first.
    std::vector<std::string> Distinct() const;
    const std::map<int, std::string>& ClipboardDataList() const { return clipboardDataList_; }

protected:
    virtual bool IsDataInvalid(const Core::Signals::ReceiveClipboardEventSignalData& data) const = 0;
    virtual void AfterUpdate() = 0;

private:
    void UpdateMemory(const Core::Signals::ReceiveClipboardEventSignalData& data);

    std::map<int, std::string> clipboardDataList_;
    engine::Subscription received_;
    engine::Subscription cleared_;
};

} // namespace PVA::Clipboard
