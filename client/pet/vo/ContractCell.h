#pragma once
// One contract cell (a feeding bowl) as the server sends it, 13 bytes:
// int32 pos, int32 level (1 to 4), bool open, int32 cdTime (the server second
// at which its cooldown ends, 0 for none). `enable` is the client's own flag:
// whether the cell can be pressed (cell 1 always, cell n when cell n - 1 is
// open).
#include <cstddef>
#include <cstdint>

namespace pet {

struct ContractCell {
    static constexpr std::size_t kBinarySize = 13;
    std::int32_t pos = 0;
    std::int32_t level = 0;
    bool open = false;
    std::int32_t cdTime = 0;
    bool enable = true;
};

}  // namespace pet
