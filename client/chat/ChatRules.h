#pragma once
// The chat's rules apart from its screen: which channel a tab shows and sends
// on, and what the send button does with the input.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace chat {

struct ChatRules {
    // The tab strip's entries: world, private, guild, team.
    static constexpr std::array<int, 4> PAGE_TO_CHANEL = {1, 0, 6, 7};
    static constexpr int MIN_LEVEL = 10;
    static constexpr int MAX_INPUT_CHARS = 25;
    static constexpr int WARNING_LOW_LEVEL = 7637;
    static constexpr int WARNING_EMPTY = 36;
    static constexpr int WARNING_TOO_LONG = 50;
    static constexpr int PROMPT_TEXT = 87002;

    // The channel whose history a tab shows and on which it sends: tab 1
    // reads the guild entry (6), every other tab its own entry.
    static int channelOfTab(int tab);

    struct Send {
        enum class Kind { None, Gm, Chat };
        Kind kind = Kind::None;
        int warning = 0;  // the warning shown instead (Kind::None)
        std::int32_t channel = 0;
        std::string to;
        std::string message;
    };
    // What the send button does, in order: the level, then an empty or prompt
    // text, then "@" as the first character (a GM command), else a chat line
    // on the tab's channel (tab 1 to the partner field's name, tab 0 to none).
    static Send sendOf(int level, std::string_view text, std::string_view prompt, int tab, std::string_view partner);
};

}  // namespace chat
