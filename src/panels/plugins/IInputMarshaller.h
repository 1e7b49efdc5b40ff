#pragma once

#include "engine/reactive/Disposable.h"

#include <functional>
#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// How the plugin selector's value row is typed into: a plain value, or one element of an array.
class IInputMarshaller : public engine::IDisposable {
public:
    using Callback = std::function<void()>;
    virtual void SetLabelTextWithoutNotify(const std::string& validatedValue) = 0;
    // Called with the whole value once the user has finished typing it.
    virtual void SubscribeToInputValueChanged(std::function<void(const std::string&)> passFinalValue) = 0;
    virtual void SubscribeToResetButtonClick(Callback callback) = 0;
    virtual void ClearSubscribersResetButton() = 0;
    virtual void SubscribeToPlayStopClick(Callback callback) = 0;
    virtual void SetLabelText(const std::string& text) = 0;
    virtual bool IsResetButtonNull() const = 0;
    virtual void FixInitialValue(const std::shared_ptr<Core::Models::ControlModel>& control) = 0;
};

} // namespace PVA::GUI
