#pragma once

#include "link/info/ControlParamItem.h"
#include "link/session/ServerCallbackInfo.h"
#include "network/ServerMessageQueueLimits.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace PVA::Network {

// The desktop's messages waiting for the main thread, bounded in count and bytes. Control
// parameter pushes are split into one entry per (widget, control, parameter): a later push for a
// key still waiting replaces its value in place. A layout Set drops the pushes still waiting (it
// carries its own values) and starts new keys, so no value pushed after a layout is applied
// before it; each layout Set still waiting is never drawn, and keeps only its uid and type in
// its place, to be answered as not drawn (the desktop waits for an answer to every layout). Filled
// on a link thread, drained on the main thread; every member takes the lock.
class ServerMessageQueue {
public:
    using Limits = ServerMessageQueueLimits;
    // A layout Set replaced by a later one before it was taken: what its answer needs.
    struct ReplacedLayout {
        std::string Uid;
        Pavox::Network::Proto::TcpMessage::LayoutType Type = Pavox::Network::Proto::TcpMessage::LayoutApplication;
    };
    // A message, one parameter push, or a replaced layout (then Message is null).
    struct Entry {
        std::shared_ptr<const NetworkCore::ServerCallbackInfo> Message;
        std::optional<NetworkCore::ControlParamItem> Param;
        std::optional<ReplacedLayout> Replaced;
    };

    explicit ServerMessageQueue(Limits limits = {}) : limits_(limits) {}

    // False when the message would pass a bound: the queue is emptied and refuses every message
    // until Clear(), so memory stays bounded while the link is dropped. One entry always fits.
    bool Push(std::shared_ptr<const NetworkCore::ServerCallbackInfo> message);
    std::optional<Entry> Pop();
    // Empties the queue and accepts messages again; returns how many entries were dropped.
    std::size_t Clear();
    // Empties the queue when it holds more than `count` entries.
    void ClearIfLongerThan(std::size_t count);
    std::size_t Size() const;
    std::size_t Bytes() const;
    const Limits& Bounds() const { return limits_; }

private:
    // The latest value of one key; shared by its queue entry and, while it may still be replaced, the index.
    struct ParamSlot {
        std::string Key;
        NetworkCore::ControlParamItem Item;
        std::size_t Cost = 0;
    };
    struct Node {
        std::shared_ptr<const NetworkCore::ServerCallbackInfo> Message;
        std::shared_ptr<ParamSlot> Param;
        std::size_t Cost = 0;
        std::optional<ReplacedLayout> Replaced;
    };
    static constexpr std::size_t kCostPerEntry = 256;
    static std::size_t CostOf(const NetworkCore::ControlParamItem& item);
    static std::string KeyOf(const NetworkCore::ControlParamItem& item);
    // Adds one node within the bounds; false when it does not fit.
    bool Append(Node node);
    bool PushParams(const NetworkCore::ServerCallbackInfo_ControlParamInfo& message);
    // Before a layout Set is queued: the pushes waiting go, and each layout Set waiting is
    // replaced by its answer, when it has a uid the answer may carry.
    void ReplaceWaitingLayouts();
    void ClearLocked();

    const Limits limits_;
    mutable std::mutex mutex_;
    std::deque<Node> nodes_;
    std::unordered_map<std::string, std::shared_ptr<ParamSlot>> pendingParams_;
    std::size_t bytes_ = 0;
    bool overrun_ = false;
};

} // namespace PVA::Network
