// The game socket's frame reader over a stream that arrives in pieces: the
// first byte of the input sets the piece size, the rest is the stream.
#include <algorithm>
#include <cstring>

#include "client/GameLogic/net/FrameReader.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Reveals the stream piece by piece and drains the reader after each piece until it needs more or
// finds the stream malformed. PieceInput keeps pos_ <= end_ <= total, and traps if the reader asks
// for more than has been revealed.
class PieceInput : public GameLogic::FrameInput {
public:
    std::size_t available() const override { return end_ - pos_; }
    void read(std::span<std::uint8_t> dest) override {
        if (dest.size() > available()) __builtin_trap();
        std::memcpy(dest.data(), data_ + pos_, dest.size());
        pos_ += dest.size();
    }
    void reveal(std::size_t n, std::size_t total) { end_ = std::min(end_ + n, total); }
    const std::uint8_t* data_ = nullptr;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // Pieces run from 1 to 64 bytes, never 0, which would stall the loop: a first byte of 200
    // gives 1 + 8 = 9.
    const std::size_t piece = 1 + data[0] % 64;
    PieceInput input;
    input.data_ = data + 1;
    const std::size_t total = size - 1;
    GameLogic::FrameReader reader(1 << 16);
    while (input.end_ < total || input.available() > 0) {
        input.reveal(piece, total);
        bool more = true;
        while (more) {
            GameLogic::FrameReader::Result r = reader.next(input);
            switch (r.step) {
            case GameLogic::FrameReader::Step::NeedMore: more = false; break;
            case GameLogic::FrameReader::Step::Malformed: return 0;
            case GameLogic::FrameReader::Step::Dropped: break;
            case GameLogic::FrameReader::Step::Frame:
                // An inflated body over the reader's own cap is a failure even when nothing
                // crashes.
                if (r.body && r.body->length() > reader.maxInflatedBody()) __builtin_trap();
                break;
            }
        }
        // An incomplete last frame leaves available() above 0 for good; without this break the
        // outer loop would never end.
        if (input.end_ >= total) break;
    }
    return 0;
}
