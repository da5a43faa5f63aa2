// The message boxes' "|paramN|" markers filled from a request's values: the
// text of a table row with its markers, and the values as texts or numbers.
// The input is the row's text, then "\0" and each value ("\0" between them; a
// value starting with "#" is taken as a number).
#include <any>
#include <charconv>
#include <exception>
#include <string>

#include "client/GameLogic/utils/mathext.h"
#include "client/messageBox/MessageBoxText.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(fuzz::text(data, size));
    const std::size_t cut = input.find('\0');
    const std::string notice = input.substr(0, cut);
    GameLogic::mathext::BoxParams values;
    for (std::size_t at = cut; at != std::string::npos && at < input.size();) {
        const std::size_t next = input.find('\0', at + 1);
        const std::string value = input.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
        int number = 0;
        if (!value.empty() && value[0] == '#' &&
            std::from_chars(value.data() + 1, value.data() + value.size(), number).ec == std::errc())
            values.emplace_back(number);
        else
            values.emplace_back(value);
        at = next;
    }
    try {
        const std::string filled = messageBox::MessageBoxText::fill(notice, std::any(values));
        (void)filled;
    } catch (const std::exception&) {}
    return 0;
}
