/*
 * Maps tabs to channels and turns the send button's input into a warning, a GM command or a chat
 * line, without keeping state.
 */
#include "client/chat/ChatRules.h"

namespace chat {

int ChatRules::channelOfTab(int tab) {
    if (tab == 1) return PAGE_TO_CHANEL[2];
    // A tab of -1 or 4 falls back to entry 0, channel 1.
    if (tab < 0 || tab >= static_cast<int>(PAGE_TO_CHANEL.size())) return PAGE_TO_CHANEL[0];
    return PAGE_TO_CHANEL[static_cast<std::size_t>(tab)];
}

ChatRules::Send ChatRules::sendOf(int level, std::string_view text, std::string_view prompt, int tab,
                                  std::string_view partner) {
    Send s;
    if (level < MIN_LEVEL) {
        s.warning = WARNING_LOW_LEVEL;
        return s;
    }
    if (text.empty() || text == prompt) {
        s.warning = WARNING_EMPTY;
        return s;
    }
    s.message = std::string(text);
    // The "@" stays in the message.
    if (text.front() == '@') {
        s.kind = Send::Kind::Gm;
        return s;
    }
    s.kind = Send::Kind::Chat;
    s.channel = channelOfTab(tab == 1 ? 1 : 0);
    if (tab == 1) s.to = std::string(partner);
    return s;
}

}  // namespace chat
