/*
 * Files each pushed message by kind under one lock: parameter messages are split and merged by
 * key, a layout Set first clears what it makes stale, and other messages are appended whole. Nodes
 * keep the order, while pendingParams_ finds the waiting entry of a key; both point to one
 * ParamSlot, so an update through the index reaches the queue. bytes_ has to match the summed cost
 * of the nodes, so adding, merging and removing each adjust it. The private helpers expect the
 * caller to hold the lock, which a std::mutex cannot take twice.
 */
#include "network/ServerMessageQueue.h"

#include "network/DesktopInputLimits.h"

#include <algorithm>

namespace PVA::Network {

using NetworkCore::ECallbackActionType;
using NetworkCore::EServerCallbackInfoType;

std::size_t ServerMessageQueue::CostOf(const NetworkCore::ControlParamItem& item)
{
    // With a 2-byte widget uid, a 3-byte control uid, a 3-byte value and no other texts, the cost
    // is 256 + 8 = 264.
    std::size_t cost = kCostPerEntry;
    for (const auto* text : {&item.LayoutUId(), &item.WidgetUId(), &item.ControlUId(), &item.ControlType(), &item.ControlParamUId(),
             &item.ControlParamName(), &item.ControlParamValue(), &item.ControlParamType()}) {
        cost += text->value_or("").size();
    }
    return cost;
}

// Widget "ab" with control "c" and parameter "d" gives "2:1:abcd", while "a" with "bc" and "d"
// gives "1:2:abcd". An absent id counts as an empty one.
std::string ServerMessageQueue::KeyOf(const NetworkCore::ControlParamItem& item)
{
    // Lengths first, so no choice of texts makes two keys equal.
    const std::string& widget = item.WidgetUId().value_or("");
    const std::string& control = item.ControlUId().value_or("");
    const std::string& param = item.ControlParamUId().value_or("");
    return std::to_string(widget.size()) + ":" + std::to_string(control.size()) + ":" + widget + control + param;
}

bool ServerMessageQueue::Push(std::shared_ptr<const NetworkCore::ServerCallbackInfo> message)
{
    // Null is accepted as nothing to queue, even after an overrun.
    if (!message) {
        return true;
    }
    std::lock_guard lock(mutex_);
    if (overrun_) {
        return false;
    }
    const bool set = message->ActionType() == ECallbackActionType::ECallbackActionType_Set;
    bool fits = true;
    switch (message->ServerCallbackInfoType()) {
    case EServerCallbackInfoType::EServerCallbackInfoType_ControlParamInfo:
        fits = PushParams(static_cast<const NetworkCore::ServerCallbackInfo_ControlParamInfo&>(*message));
        break;
    case EServerCallbackInfoType::EServerCallbackInfoType_WidgetLayoutInfo:
        if (set) {
            ReplaceWaitingLayouts();
        }
        [[fallthrough]];
    default: {
        // The cost is taken first because the next line moves the message away.
        const std::size_t cost = kCostPerEntry + message->FrameBytes();
        fits = Append(Node{std::move(message), nullptr, cost});
        break;
    }
    }
    // A parameter message may have been queued in part before it failed; clearing drops that part
    // too.
    if (!fits) {
        ClearLocked();
        overrun_ = true;
    }
    return fits;
}

void ServerMessageQueue::ReplaceWaitingLayouts()
{
    std::erase_if(nodes_, [this](Node& node) {
        // A layout already reduced to its answer has a null Message, so it counts as neither kind
        // and keeps its place.
        const bool layout = node.Message && node.Message->ServerCallbackInfoType() == EServerCallbackInfoType::EServerCallbackInfoType_WidgetLayoutInfo;
        if (!node.Param && !layout) {
            return false;
        }
        bytes_ -= node.Param ? node.Param->Cost : node.Cost;
        if (!layout || node.Message->ActionType() != ECallbackActionType::ECallbackActionType_Set) {
            return true;
        }
        const auto& record = static_cast<const NetworkCore::ServerCallbackInfo_WidgetLayoutInfo&>(*node.Message).WidgetLayoutInfo();
        const NetworkCore::InfoText uid = record ? record->LayoutConfig.UId() : NetworkCore::InfoText();
        // Without a uid, or with one too long to send back, a layout gets no answer.
        if (!uid || DesktopInputLimits::CheckId("the layout uid", uid)) {
            return true;
        }
        node.Replaced = ReplacedLayout{*uid, record->LayoutConfig.LayoutType()};
        // Released only after the uid and type were taken from it; from here the node costs just
        // the fixed amount.
        node.Message.reset();
        node.Cost = kCostPerEntry;
        bytes_ += node.Cost;
        return false;
    });
    // The slots have left the queue. A key kept here would let a later push update a value that no
    // entry delivers.
    pendingParams_.clear();
}

bool ServerMessageQueue::PushParams(const NetworkCore::ServerCallbackInfo_ControlParamInfo& message)
{
    if (!message.ControlParamInfo()) {
        return true;
    }
    for (const auto& item : message.ControlParamInfo()->ControlParams) {
        std::string key = KeyOf(item);
        const std::size_t cost = CostOf(item);
        if (const auto found = pendingParams_.find(key); found != pendingParams_.end()) {
            ParamSlot& slot = *found->second;
            // The old cost goes out before the new one comes in: 1000 bytes waiting, with a slot
            // growing from 300 to 400, gives 1100.
            if (bytes_ - slot.Cost + cost > limits_.MaxBytes) {
                return false;
            }
            bytes_ = bytes_ - slot.Cost + cost;
            slot.Item = item;
            slot.Cost = cost;
            continue;
        }
        auto slot = std::make_shared<ParamSlot>(ParamSlot{key, item, cost});
        if (!Append(Node{nullptr, slot, cost})) {
            return false;
        }
        // Indexed only once queued, so a repeat of the key later in the same message merges into
        // this slot.
        pendingParams_.emplace(std::move(key), std::move(slot));
    }
    return true;
}

bool ServerMessageQueue::Append(Node node)
{
    // An empty queue takes a node of any size. Otherwise both bounds are inclusive: a node that
    // lands exactly on MaxEntries or MaxBytes still fits.
    if (!nodes_.empty() && (nodes_.size() + 1 > limits_.MaxEntries || bytes_ + node.Cost > limits_.MaxBytes)) {
        return false;
    }
    bytes_ += node.Cost;
    nodes_.push_back(std::move(node));
    return true;
}

std::optional<ServerMessageQueue::Entry> ServerMessageQueue::Pop()
{
    std::lock_guard lock(mutex_);
    if (nodes_.empty()) {
        return std::nullopt;
    }
    Node node = std::move(nodes_.front());
    nodes_.pop_front();
    // A merged push changes the slot's cost and not the node's, so for parameters the slot holds
    // the amount counted in bytes_.
    bytes_ -= node.Param ? node.Param->Cost : node.Cost;
    if (!node.Param) {
        return Entry{std::move(node.Message), std::nullopt, std::move(node.Replaced)};
    }
    // Taken out: a push for the key from now on waits behind it in a new entry.
    if (const auto found = pendingParams_.find(node.Param->Key); found != pendingParams_.end() && found->second == node.Param) {
        pendingParams_.erase(found);
    }
    return Entry{nullptr, std::move(node.Param->Item), std::nullopt};
}

// Leaves overrun_ alone, so Push can empty the queue and go on refusing; only Clear lifts the
// refusal.
void ServerMessageQueue::ClearLocked()
{
    nodes_.clear();
    pendingParams_.clear();
    bytes_ = 0;
}

std::size_t ServerMessageQueue::Clear()
{
    std::lock_guard lock(mutex_);
    // Gives 0 after an overrun, since Push has emptied the queue by then.
    const std::size_t dropped = nodes_.size();
    ClearLocked();
    overrun_ = false;
    return dropped;
}

void ServerMessageQueue::ClearIfLongerThan(std::size_t count)
{
    std::lock_guard lock(mutex_);
    if (nodes_.size() > count) {
        ClearLocked();
    }
}

std::size_t ServerMessageQueue::Size() const
{
    std::lock_guard lock(mutex_);
    return nodes_.size();
}

std::size_t ServerMessageQueue::Bytes() const
{
    std::lock_guard lock(mutex_);
    return bytes_;
}

} // namespace PVA::Network
