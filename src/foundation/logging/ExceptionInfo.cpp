#include "foundation/logging/ExceptionInfo.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace PVA::Core::Services {

std::string ExceptionInfo::FullTypeName(const std::exception& exception)
{
    const char* mangled = typeid(exception).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

std::string ExceptionInfo::ShortTypeName(const std::exception& exception)
{
    const std::string full = FullTypeName(exception);
    // Only namespaces before the first template argument count.
    const auto templateStart = full.find('<');
    const auto separator = full.rfind("::", templateStart == std::string::npos ? std::string::npos : templateStart);
    return separator == std::string::npos ? full : full.substr(separator + 2);
}

std::string ExceptionInfo::StackTrace(const std::exception&)
{
    return {};
}

} // namespace PVA::Core::Services
