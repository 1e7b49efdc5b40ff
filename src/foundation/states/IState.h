#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/states/StateEntityType.h"

#include <any>

namespace PVA::Core::States {

// One state of a state machine; the machine owns it. An empty std::any is an absent argument.
class IState : public engine::IDisposable {
public:
    virtual ::PVA::Core::States::StateEntityType StateEntityType() const = 0;
    // Once per frame while the state is current.
    virtual void OnUpdate() = 0;
    virtual void OnStateEnter(const std::any& args) = 0;
    virtual void OnStateExit() = 0;
};

} // namespace PVA::Core::States
