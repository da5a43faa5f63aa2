// The pet house's replies: the contract state (5132) and the transform count
// (5161), read from one body as the router reads them, under a message budget.
#include <exception>
#include <memory>

#include "client/pet/net/PetRoomMessages.h"
#include "platform/bytes/DecodeBudget.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (int kind = 0; kind < 2; ++kind) {
        platform::ByteArray body(fuzz::bytes(data, size));
        body.setEndian(platform::Endian::Little);
        try {
            platform::DecodeBudget budget(1 << 20);
            platform::DecodeBudget::Scope scope(budget);
            if (kind == 0) {
                pet::ReciveContractInfo info(body);
                if (info.contractVecCell && info.contractVecCell->size() * 13 > size) __builtin_trap();
            } else {
                pet::ReturnPetTransformTime times(body);
            }
        } catch (const std::exception&) {}
    }
    return 0;
}
