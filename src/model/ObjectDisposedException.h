#pragma once

#include <stdexcept>
#include <string>

namespace PVA::Core::Models {

// Raised when a disposed model node is disposed or used again; names the node.
class ObjectDisposedException : public std::logic_error {
public:
    explicit ObjectDisposedException(std::string objectName)
        : std::logic_error("Cannot access a disposed object. Object name: '" + objectName + "'."),
          objectName_(std::move(objectName))
    {
    }
    const std::string& ObjectName() const { return objectName_; }

private:
    std::string objectName_;
};

} // namespace PVA::Core::Models
