#pragma once

namespace PVA::GUI {

// A facade that wants a call at the end of each of its draws.
class IDrawEndCallbackReceiver {
public:
    virtual ~IDrawEndCallbackReceiver() = default;
    virtual void OnDrawEndCallback() = 0;
};

} // namespace PVA::GUI
