#pragma once

#include "editor/states/EditorStateType.h"
#include "foundation/states/TypedState.h"

#include <any>
#include <memory>
#include <stdexcept>
#include <string>

namespace PVA::Core::States {

// Base of the states of the editor machine. Args is what a state keeps of its argument, so that a
// tap on its subject can be told from a tap elsewhere; states without a subject keep it empty.
class EditorState : public TypedState<EditorStateType> {
public:
    static constexpr const char* WrongTypeError = "{0} should be of type {1}";

    ::PVA::Core::States::StateEntityType StateEntityType() const override
    {
        return ::PVA::Core::States::StateEntityType::Editor;
    }
    const std::any& Args() const { return args_; }
    void OnUpdate() override {}
    void OnStateExit() override {}
    void Dispose() override {}
    // Enters again with the kept argument.
    virtual void ReloadState() { OnStateEnter(args_); }

    // The argument as a T, or none when it holds something else.
    template <class T>
    static std::shared_ptr<T> ArgAs(const std::any& args)
    {
        const auto* held = std::any_cast<std::shared_ptr<T>>(&args);
        return held ? *held : nullptr;
    }
    // The argument as a T; without one an error naming "args", with another kind "args should be
    // of type {typeName}".
    template <class T>
    static std::shared_ptr<T> RequireArg(const std::any& args, const std::string& typeName)
    {
        if (!args.has_value()) {
            throw std::invalid_argument("args");
        }
        auto value = ArgAs<T>(args);
        if (!value) {
            throw std::invalid_argument(WrongType("args", typeName));
        }
        return value;
    }
    // "{0} should be of type {1}" filled in.
    static std::string WrongType(const std::string& name, const std::string& type) { return name + " should be of type " + type; }

protected:
    using TypedState::TypedState;
    void SetArgs(std::any args) { args_ = std::move(args); }

private:
    std::any args_;
};

} // namespace PVA::Core::States
