#pragma once
// The gift packs' answers of the stand-in, from the scenario's section
// "libao" (resources/devserver/features/libao.json):
//
//   "libao": {"signIn": {"month": 3, "days": 31, "signed": 4, "coverNum": 2},
//             "online": {"seconds": 590, "prizes": [{"id", "needTime" (s), "award"}]},
//             "levels": [{"level", "award"}]}
//
// award: a list of {"id": -3, "amount": 20} (a currency) or {"item": an item
// of tools/recordbuilder, "stack": 2}. Per account it keeps the days signed,
// whether today's day is signed, the make-up sign-ins left and the online and
// level prizes claimed, and answers
//   4938 sign-in     today's day is signed (gold prizes are credited): 4933
//   5060 make-up     one more day signed while make-ups are left: 4933
//   4728 online id   a prize whose time has passed is claimed: 4727 without it
// The online seconds are the section's plus those since the account's last
// all-data answer, on the stand-in's clock.
//   5191 levels      5193 (the static answer of town.json moved here)
//   5194 level       a prize the role's level reaches is claimed: 5193 without it
// and sends 4933, 4727 and 5193 after the all-data answer (4111), unless the
// scenario's all-data answer scripts them itself.
#include <cstdint>

#include "platform/codec/Json.h"
#include "tools/devserver/Wire.h"

namespace devserver {

// The int32 of a claim (4728, 5194); throws platform::FormatError for another body.
std::int32_t readClaim(const Bytes& body);
// The body of a reward list of the section (CommonAward's layout).
void writeAward(platform::ByteArray& out, const platform::JsonValue& award);

}  // namespace devserver
