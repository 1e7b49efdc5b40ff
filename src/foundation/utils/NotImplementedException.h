#pragma once

#include <stdexcept>
#include <string>

namespace MerrowinLab {

// Asked for something that is not there to give (an unregistered service, for one).
class NotImplementedException : public std::logic_error {
public:
    NotImplementedException() : std::logic_error("The method or operation is not implemented.") {}
    explicit NotImplementedException(const std::string& message) : std::logic_error(message) {}
};

} // namespace MerrowinLab
