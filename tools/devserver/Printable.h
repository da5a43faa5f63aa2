#pragma once
// Text from a client, made safe to print on the stand-in's console: control
// characters (and the backslash that introduces the escapes) become \xNN, so
// a client cannot move the cursor, clear the screen or forge log lines.
#include <string>
#include <string_view>

namespace devserver {

std::string printable(std::string_view text);

}  // namespace devserver
