#pragma once

#include "link/info/InfoText.h"

#include <memory>
#include <vector>

namespace NetworkCore {

// A node of the control-element tree. A node owns its children; a child knows its parent
// without owning it.
class AInfo {
public:
    AInfo(InfoText name, InfoText uid);
    // Takes the source's name and its children (shared); uid and parent stay unset.
    explicit AInfo(const AInfo& source);
    AInfo& operator=(const AInfo&) = delete;
    virtual ~AInfo();

    const InfoText& Name() const { return name_; }
    const InfoText& UId() const { return uid_; }
    AInfo* Parent() const { return parent_; }
    const std::vector<std::shared_ptr<AInfo>>& ChildElements() const { return childElements_; }

    // True only when the node had no parent yet.
    bool SetParent(AInfo* newParent);
    void RemoveParent(const AInfo* oldParent);
    // False when the child is listed already or has a parent.
    bool AddChildElement(const std::shared_ptr<AInfo>& child);
    bool RemoveChildElement(const std::shared_ptr<AInfo>& child);

    // Passes the call up the tree; the root does nothing.
    virtual void Save();

private:
    InfoText name_;
    InfoText uid_;
    AInfo* parent_ = nullptr;
    std::vector<std::shared_ptr<AInfo>> childElements_;
};

} // namespace NetworkCore
