#pragma once

#include "foundation/states/IState.h"

namespace PVA::Core::States {

// A state that tells which kind of its machine it is (a member of the machine's state enumeration).
template <class TStateType>
class TypedState : public IState {
public:
    using StateTypeEnum = TStateType;

    TStateType StateType() const { return stateType_; }

protected:
    explicit TypedState(TStateType stateType) : stateType_(stateType) {}

private:
    TStateType stateType_;
};

} // namespace PVA::Core::States
