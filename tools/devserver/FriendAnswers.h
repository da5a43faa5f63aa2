#pragma once
// The stand-in's friends: what the client's friends requests carry, read with
// every count checked (a short or padded body throws platform::FormatError).
#include <string>

#include "tools/devserver/Wire.h"

namespace devserver {

// 6915, 6917, 6921, 6923, 6925, 6935 and 5190: one string (a name or a guid).
std::string readFriendText(int cmd, const Bytes& body);
// 6919, 6963, 6961, 5188, 5192, 6960 and 5183: an empty body.
void readFriendEmpty(int cmd, const Bytes& body);

}  // namespace devserver
