#pragma once
// Writes a battle described in JSON as the exact bytes of the battle record
// (message 4387, also the stored first battle) and of the award (message 4391).
// Shared by the tests, the benchmarks, the replay tool and the local stand-in.
//
// A battle: {"events": [event...], "award": award}. Each event is one object
// with one key: "start", "change", "round", "score", "result", or "type" (a
// bare event type with no body). Every numeric field defaults to 0 and every
// flag to false; see resources/devserver/battles/README.md for the fields.
// A malformed description throws platform::FormatError naming the field.
#include "platform/bytes/ByteArray.h"
#include "platform/codec/Json.h"

namespace battlerecord {

platform::ByteArray buildRecord(const platform::JsonValue& battle);
// The award message body; an absent award gives two empty reward lists.
platform::ByteArray buildAward(const platform::JsonValue& award);

// Pieces, for tests that build bytes around a single record.
void writeFighter(platform::ByteArray& out, const platform::JsonValue& fighter);
void writeStart(platform::ByteArray& out, const platform::JsonValue& start);
void writeChange(platform::ByteArray& out, const platform::JsonValue& change);
void writeRound(platform::ByteArray& out, const platform::JsonValue& round);
void writeItem(platform::ByteArray& out, const platform::JsonValue& item);

}  // namespace battlerecord
