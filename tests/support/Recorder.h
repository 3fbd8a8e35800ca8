#pragma once

#include <vector>

#include "engine/assets/Asset.h"

namespace Korvane {

/// Keeps every `Record` that is broadcast while it lives.
template <class Record>
class Recorder : public Asset {
public:
    Recorder() {
        Bus::Instance().Subscribe<Record>(this, [this](const Record& record) {
            records.push_back(record);
            return true;
        });
    }

    int Count() const { return static_cast<int>(records.size()); }

    std::vector<Record> records;
};

/// Broadcasts from a test. Returns how many handlers acted.
template <class Record>
int Send(Record record) {
    return Bus::Instance().Broadcast(nullptr, std::move(record));
}

}  // namespace Korvane
