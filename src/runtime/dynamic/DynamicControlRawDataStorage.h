#pragma once

#include <cstddef>
#include <deque>
#include <memory>

namespace PVA::Control::Dynamic {

class DynamicControlNetworkData;

// The first-in first-out queue of raw records waiting for the merge loop. Bounded: when full, a
// new record replaces the oldest queued record of the same cluster and targets in its place, or
// else the oldest record of all leaves; either is logged.
class DynamicControlRawDataStorage {
public:
    using RecordPtr = std::shared_ptr<DynamicControlNetworkData>;

    static constexpr std::size_t DefaultCapacity = 1000;

    explicit DynamicControlRawDataStorage(std::size_t capacity = DefaultCapacity);

    void AddDynamicDataToQue(RecordPtr record);
    // False on an empty queue. Otherwise takes one record out; true only when it has a cluster
    // key (a record without one is dropped, with a log line).
    bool TryGetDataFromRawQueue(RecordPtr& record);
    std::size_t Count() const { return rawNetQueue_.size(); }

private:
    std::size_t capacity_;
    std::deque<RecordPtr> rawNetQueue_;
};

} // namespace PVA::Control::Dynamic
