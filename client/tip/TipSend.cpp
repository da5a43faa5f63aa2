#include "client/tip/TipSend.h"

#include <string>

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "platform/bytes/ByteArray.h"
#include "platform/core/Log.h"
#include "platform/loop/Services.h"

namespace tip {

void TipRun::send(GameLogic::IClientBinProtocol& request) const {
    auto* s = run_->find<TipServices>();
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

const TipServices* TipRun::services() const { return run_->lookup<TipServices>(); }

GameLogic::NormalRaidManager* TipRun::campaign() const { return run_->lookup<GameLogic::NormalRaidManager>(); }

}  // namespace tip
