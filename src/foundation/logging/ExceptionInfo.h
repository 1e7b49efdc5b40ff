#pragma once

#include <exception>
#include <string>

namespace PVA::Core::Services {

// What the log shows of an exception object.
class ExceptionInfo {
public:
    // The dynamic type's full name, e.g. "std::runtime_error".
    static std::string FullTypeName(const std::exception& exception);
    // The name without its namespaces, e.g. "runtime_error".
    static std::string ShortTypeName(const std::exception& exception);
    // C++ exceptions carry no stack trace; the text is empty.
    static std::string StackTrace(const std::exception& exception);
};

} // namespace PVA::Core::Services
