// Client text printed by the stand-in cannot carry terminal controls or
// forged lines.
#include "tools/devserver/Printable.h"

#include <gtest/gtest.h>

namespace devserver {
namespace {

TEST(Printable, ControlCharactersAreEscapedAndTheRestKept) {
    struct Case {
        std::string in;
        std::string out;
    };
    for (const auto& [in, out] : std::vector<Case>{
             {"s1", "s1"},
             {"\xe6\x9c\x8d", "\xe6\x9c\x8d"},  // UTF-8 stays readable
             {"s1\ndevserver: login on s2: accepted", "s1\\x0adevserver: login on s2: accepted"},
             {"\x1b[2J\r\x7f", "\\x1b[2J\\x0d\\x7f"},
             {std::string("a\0b", 3), "a\\x00b"},
             {"back\\x0a", "back\\x5cx0a"},  // an escape typed by the client stays distinguishable
         }) {
        EXPECT_EQ(printable(in), out);
    }
}

}  // namespace
}  // namespace devserver
