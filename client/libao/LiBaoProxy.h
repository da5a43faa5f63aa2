#pragma once
// LiBaoProxy: the gift packs' module proxy; the window's state is the shared
// data store's.
#include <string_view>

#include "client/basic/BasicProxy.h"

namespace libao {

class LiBaoProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "LiBaoProxy";
    LiBaoProxy();
};

}  // namespace libao
