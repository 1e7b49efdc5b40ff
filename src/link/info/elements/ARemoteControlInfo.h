#pragma once

#include "link/info/elements/AInfo.h"
#include "link/info/elements/PositionInfo.h"
#include "link/info/elements/SizeInfo.h"

namespace NetworkCore {

// A tree node with a place and a size.
class ARemoteControlInfo : public AInfo {
public:
    ARemoteControlInfo(InfoText name, InfoText uid, PositionInfo position, SizeInfo size)
        : AInfo(std::move(name), std::move(uid)), position_(position), size_(size)
    {
    }
    ARemoteControlInfo(const AInfo& node, PositionInfo position, SizeInfo size)
        : AInfo(node), position_(position), size_(size)
    {
    }
    // The source's name, children, position and size.
    explicit ARemoteControlInfo(const ARemoteControlInfo& source)
        : AInfo(source), position_(source.position_), size_(source.size_)
    {
    }

    const PositionInfo& Position() const { return position_; }
    const SizeInfo& Size() const { return size_; }

private:
    PositionInfo position_;
    SizeInfo size_;
};

} // namespace NetworkCore
