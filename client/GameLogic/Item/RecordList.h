#pragma once
// A counted list of server records, read with its count checked first
// (RecordCount.h): against the bytes left, by the record's smallest encoding,
// and against the message's memory budget, before anything is allocated.
#include <cstddef>
#include <vector>

#include "client/GameLogic/Item/RecordCount.h"

namespace GameLogic {

// A record names its smallest encoding (`MIN_BYTES`) and reads itself: made by
// `Record::read(bytes)` or filled by `record.parse(bytes)`. A short or hostile
// list throws platform::RangeError.
template <class Record>
std::vector<Record> readList(platform::ByteArray& bytes) {
    const std::size_t n = readCount(bytes, Record::MIN_BYTES, heldBytes<Record>());
    std::vector<Record> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if constexpr (requires { Record::read(bytes); })
            out.push_back(Record::read(bytes));
        else
            out.emplace_back().parse(bytes);
    }
    return out;
}

}  // namespace GameLogic
