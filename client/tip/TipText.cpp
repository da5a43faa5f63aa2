/*
 * Formats the low 24 bits of a colour number; 0xFF8500 gives "#FF8500".
 */
#include "client/tip/TipText.h"

#include <cstdio>

namespace tip {

std::string hexColor(std::uint32_t rgb) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return buf;
}

}  // namespace tip
