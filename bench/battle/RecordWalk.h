/*
 * Consumes a whole record through one shared buffer position. record() sets the byte order, reads
 * the event count and picks a layout by each event's type; start() and round() go down to
 * fighters, players, actions and items. Nothing here seeks, so a field too many or too few shifts
 * the reads after it, and these layouts must change together with the reader's.
 */
#pragma once
// The floor of the battle record reading: every field of the record read in
// the record's order with the byte buffer (int32 values, one-byte flags,
// strings), each count checked as the reader checks it, nothing kept (the
// values are summed).
#include <cstdint>

#include "client/GameLogic/Item/RecordCount.h"
#include "platform/bytes/ByteArray.h"

namespace bench_battle {

struct RecordWalk {
    platform::ByteArray& b;
    std::int64_t sum = 0;
    void ints(int n) {
        for (int i = 0; i < n; ++i) sum += b.readInt();
    }
    void bools(int n) {
        for (int i = 0; i < n; ++i) sum += b.readBoolean();
    }
    void str() { sum += static_cast<std::int64_t>(b.readString().size()); }
    // min is the fewest bytes one element can take, an empty string or list costing its 4-byte
    // length. It must follow a change of the element's fields.
    std::size_t count(std::size_t min) { return GameLogic::readCount(b, min); }

    void fighter() {
        ints(2);
        str();
        ints(18 + 16 + 1);  // appr .. xuanyun, the element values, xingyun
        // The count is read once, in the loop's initialiser; in the condition it would consume
        // bytes on each pass.
        for (std::size_t i = 0, n = count(6); i < n; ++i) {
            ints(1);
            bools(2);
        }
        if (b.readBoolean()) {
            ints(1);
            str();
            ints(2);
            for (std::size_t i = 0, n = count(4); i < n; ++i) ints(1);
        }
    }
    void player() {
        str();
        bools(1);
        str();
        ints(2);
        for (std::size_t i = 0, n = count(54); i < n; ++i) {
            ints(9);
            bools(1);
            ints(2);
            str();
            bools(1);
            for (std::size_t j = 0, m = count(8); j < m; ++j) ints(2);
        }
    }
    void start() {
        // 157 is the shortest fighter: 37 ints (148), an empty string (4), an empty list (4) and a
        // flag (1).
        for (int side = 0; side < 2; ++side)
            for (std::size_t i = 0, n = count(157); i < n; ++i) fighter();
        for (std::size_t i = 0, n = count(21); i < n; ++i) player();
        for (std::size_t i = 0, n = count(4); i < n; ++i) ints(1);
        ints(1);
        bools(1);
        ints(1);
        str();
    }
    void item() {
        // The type sets the length: type 2 takes 4 + 8 + 1 = 13 bytes in all, a type without a
        // case just its own 4.
        switch (b.readInt()) {
        case 0:
            ints(3);
            bools(7);
            break;
        case 2:
            ints(2);
            bools(1);
            break;
        case 3:
            ints(2);
            bools(1);
            break;
        case 4: ints(3); break;
        case 5: ints(2); break;
        case 6:
            ints(4);
            bools(1);
            break;
        case 14: ints(2); break;
        case 15: ints(4); break;
        default: break;
        }
    }
    void action() {
        ints(4);
        bools(3);
        for (std::size_t h = 0, hits = count(4); h < hits; ++h)
            for (std::size_t i = 0, n = count(5); i < n; ++i) {
                bools(1);
                item();
            }
    }
    void round() {
        ints(1);
        for (std::size_t s = 0, suites = count(14); s < suites; ++s) {
            bools(1);
            for (std::size_t i = 0, n = count(5); i < n; ++i) {
                bools(1);
                item();
            }
            if (b.readBoolean()) {
                action();
                // The flag for a second action is present only when there was a first.
                if (b.readBoolean()) action();
            }
            for (std::size_t i = 0, n = count(5); i < n; ++i) {
                bools(1);
                item();
            }
            for (std::size_t i = 0, n = count(9); i < n; ++i) {
                bools(1);
                ints(2);
            }
        }
    }
    void record() {
        // Must come before the first count, which is already a multi-byte value.
        b.setEndian(platform::Endian::Little);
        for (std::size_t e = 0, events = count(4); e < events; ++e) {
            switch (b.readInt()) {
            case 0: start(); break;
            case 1:
                ints(2);
                bools(1);
                ints(2);
                bools(1);
                break;
            case 2: round(); break;
            case 3: ints(2); break;
            case 6: ints(2); break;
            default: break;
            }
        }
    }
};

}  // namespace bench_battle
