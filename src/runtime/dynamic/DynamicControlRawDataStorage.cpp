#include "runtime/dynamic/DynamicControlRawDataStorage.h"

#include "foundation/logging/AppLogger.h"
#include "runtime/dynamic/DynamicControlNetworkData.h"

#include <algorithm>

namespace PVA::Control::Dynamic {

using MerrowinLab::Utils::AppLogger;

DynamicControlRawDataStorage::DynamicControlRawDataStorage(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

void DynamicControlRawDataStorage::AddDynamicDataToQue(RecordPtr record)
{
    if (!record) {
        return;
    }
    if (rawNetQueue_.size() >= capacity_) {
        const auto same = std::find_if(rawNetQueue_.begin(), rawNetQueue_.end(), [&](const RecordPtr& queued) {
            return queued->ClusterKey == record->ClusterKey && queued->DynamicControlUids == record->DynamicControlUids;
        });
        if (same != rawNetQueue_.end()) {
            AppLogger::PrintWarning("Dynamic data queue full: the waiting list of cluster \"" + record->ClusterKey +
                                    "\" is replaced by a newer one.");
            *same = std::move(record);
            return;
        }
        AppLogger::PrintWarning("Dynamic data queue full: the oldest list, of cluster \"" + rawNetQueue_.front()->ClusterKey +
                                "\", is dropped.");
        rawNetQueue_.pop_front();
    }
    rawNetQueue_.push_back(std::move(record));
}

bool DynamicControlRawDataStorage::TryGetDataFromRawQueue(RecordPtr& record)
{
    if (rawNetQueue_.empty()) {
        return false;
    }
    record = std::move(rawNetQueue_.front());
    rawNetQueue_.pop_front();
    if (record->ClusterKey.empty()) {
        AppLogger::PrintWarning("Dynamic data for a control outside any cloneable control is dropped.");
        record.reset();
        return false;
    }
    return true;
}

} // namespace PVA::Control::Dynamic
