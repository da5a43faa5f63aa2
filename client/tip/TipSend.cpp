#include "client/tip/TipSend.h"

#include <string>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Log.h"
#include "platform/loop/Services.h"

namespace tip {

void sendRequest(GameLogic::IClientBinProtocol& request) {
    auto* s = platform::findService<TipServices>();
    if (!s || !s->send) {
        platform::logWarning("item tip: request " + std::to_string(request.cmdID()) +
                             " is not sent: no game socket is wired to the tips");
        return;
    }
    platform::ByteArray empty;
    empty.setEndian(platform::Endian::Little);
    platform::ByteArray* body = request.data();
    s->send(request.cmdID(), body ? *body : empty);
}

const TipServices* services() { return platform::lookupService<TipServices>(); }

}  // namespace tip
