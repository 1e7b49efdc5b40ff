#include "link/info/elements/AInfo.h"

#include <algorithm>
#include <utility>

namespace NetworkCore {

AInfo::AInfo(InfoText name, InfoText uid) : name_(std::move(name)), uid_(std::move(uid)) {}

AInfo::AInfo(const AInfo& source) : name_(source.name_), childElements_(source.childElements_) {}

AInfo::~AInfo()
{
    for (const auto& child : childElements_) {
        child->RemoveParent(this);
    }
}

bool AInfo::SetParent(AInfo* newParent)
{
    if (parent_) {
        return false;
    }
    parent_ = newParent;
    return true;
}

void AInfo::RemoveParent(const AInfo* oldParent)
{
    if (parent_ == oldParent) {
        parent_ = nullptr;
    }
}

bool AInfo::AddChildElement(const std::shared_ptr<AInfo>& child)
{
    if (!child || child->parent_ || std::find(childElements_.begin(), childElements_.end(), child) != childElements_.end()) {
        return false;
    }
    child->parent_ = this;
    childElements_.push_back(child);
    return true;
}

bool AInfo::RemoveChildElement(const std::shared_ptr<AInfo>& child)
{
    const auto it = std::find(childElements_.begin(), childElements_.end(), child);
    if (it == childElements_.end()) {
        return false;
    }
    child->RemoveParent(this);
    childElements_.erase(it);
    return true;
}

void AInfo::Save()
{
    if (parent_) {
        parent_->Save();
    }
}

} // namespace NetworkCore
