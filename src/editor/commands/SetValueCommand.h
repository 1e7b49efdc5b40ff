#pragma once

#include "model/contracts/ICommand.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace PVA::Core::Commands {

// The shape of the edits that swap one value of a model node between two captured values: Do
// applies the current value, Undo the previous one, both through Apply.
template <class TContext, class TValue>
class SetValueCommand : public Models::ICommand {
public:
    std::shared_ptr<Models::ICustomEditableObject> Context() const override { return context_; }
    bool AffectedByGlobalUndo() const override { return false; }
    void Do() override { Apply(current_); }
    void Undo() override { Apply(previous_); }

protected:
    SetValueCommand(std::shared_ptr<TContext> context, TValue current, TValue previous)
        : context_(std::move(context)), current_(std::move(current)), previous_(std::move(previous))
    {
        if (!context_) {
            throw std::invalid_argument("an edit command needs the node it edits");
        }
    }

    virtual void Apply(const TValue& value) = 0;
    TContext& Target() const { return *context_; }
    const std::shared_ptr<TContext>& TargetPtr() const { return context_; }

private:
    std::shared_ptr<TContext> context_;
    TValue current_;
    TValue previous_;
};

} // namespace PVA::Core::Commands
