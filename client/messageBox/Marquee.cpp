/*
 * Passes each bulletin to a bar that the first push creates, with a callback through which the bar
 * can ask for the battle state.
 */
#include "client/messageBox/Marquee.h"

#include "client/messageBox/view/BullitenBar.h"
#include "client/ports/BattleFlowPort.h"

namespace messageBox {

Marquee::Marquee(platform::SymbolTable& art) : art_(art) {}

Marquee::~Marquee() = default;

void Marquee::push(const std::string& text) {
    if (!bar_) bar_ = std::make_shared<BullitenBar>(art_, [] { return client::battleFighting(); });
    bar_->pushMsg(text);
}

}  // namespace messageBox
