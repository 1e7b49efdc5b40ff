/*
 * Turns a mangled type name into readable text, or returns it unchanged when the demangler rejects
 * it.
 */
#include "engine/container/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine::detail {

std::string Demangle(const char* mangled)
{
    int status = 0;
    // The demangler allocates its result with malloc, so it has to be released with free rather
    // than delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

} // namespace engine::detail
