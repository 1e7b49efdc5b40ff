#pragma once

namespace PVA::Core::Models {

// A compound control that tidies itself before its layout is encoded for the desktop.
template <class T>
class IPrepareForSave {
public:
    virtual ~IPrepareForSave() = default;
    virtual void PrepareForSaveInPVW() = 0;
};

} // namespace PVA::Core::Models
