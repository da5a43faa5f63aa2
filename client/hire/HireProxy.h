#pragma once
// HireProxy: the formation module's proxy; it holds the open body as its data
// and nothing else.
#include "client/basic/BasicProxy.h"
#include "client/com/utils/Record.h"

namespace hire {

class HireProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "HireProxy";
    explicit HireProxy(com::RecordPtr body = nullptr) : basic::BasicProxy(std::string(NAME), std::move(body)) {}
};

}  // namespace hire
