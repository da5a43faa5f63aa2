#pragma once
// PlusProperty: one attribute bonus (attribute code and value, with the grade
// of a random equipment property). Namespace GameLogic: everything under
// client/GameLogic/ (items, players, fighters) shares it.
#include <cmath>
#include <limits>

namespace platform {
class ByteArray;
}

namespace GameLogic {

class PlusProperty {
public:
    // Binary form: int32 code, float32 value, int32 grade, int32 next grade.
    static constexpr int kBinarySize = 16;

    PlusProperty() = default;
    PlusProperty(int code, double value) { readByObject(code, value); }
    explicit PlusProperty(platform::ByteArray& bytes) { readByByte(bytes); }

    // Reads the binary form; the value is rounded to 1 decimal for speed (38)
    // and to 4 decimals for every other code.
    void readByByte(platform::ByteArray& bytes);
    // Takes code and value from a template row (no grades).
    void readByObject(int code, double value) {
        type = code;
        base = value;
    }
    bool hasBase() const { return !std::isnan(base); }
    PlusProperty clone() const { return *this; }

    int type = 0;
    double base = std::numeric_limits<double>::quiet_NaN();  // unset until given
    int count = 0;
    int nextCount = 0;
};

}  // namespace GameLogic
