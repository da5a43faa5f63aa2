#pragma once
// Writes items, fighters, team slots and the player described in JSON as the
// exact bytes of the server's records (little-endian numbers, one-byte flags,
// texts as an int32 byte count and UTF-8 bytes). Shared by the tests and the
// local stand-in, whose scenario frames take them as field kinds ("item",
// "fighter", "teamSlot", "player"; resources/devserver/README.md).
//
// Every number defaults to 0, every flag to false, every text to "" and
// every list to empty, except where said. Keys are the records' field names:
//
//   item: {"kind": 1 or a name, "pos": -1, "id", "guid", "price",
//          "priceType", "stack": 1, "maxStack": 1, ...the kind's tail}
//     kinds by name: equip 1, material 2, formula 3, buff 4, script 5,
//     spar 7, fragment 8, gem 9, suipian 14, petChip 15, card 16, pet 17,
//     expCard 18, compose 19, lifeSoul 20; any other kind code above 0 has no
//     tail. Tails:
//     equip     "equipLevel", "equipPos", "strengthLevel", "strengthMoney",
//               "strength": {"attack", "defense" (reals), "hp"},
//               "randprops", "waitrandprops": [property],
//               "suit": {"name", "parts": [template ids],
//                        "steps": [{"count", "props": [property]}]} (absent:
//               no suit), "gems": [{"pos", "itemId", "isLock", "enchantType",
//               "enchantLevel"}], "godCast"
//     formula   "ingredients": [{"id", "icon", "color", "name", "count"}], "useLv"
//     buff      "buffId", "buffT", "buffIcon", "buffIp", "buffLevel",
//               "buffType", "buffTime", "buffMagic", "buffCm", "buffAt",
//               "buffAf", "buffAfn" (text), "effects": [{"t", "c" (real)}], "useLv"
//     script    "useLv"
//     spar      "chakela", "fragment"
//     fragment  "item": the nested item (its own kind, head and tail)
//     gem       "gemEnchantLevel", "enchantType"
//     card      "fighter" (a fighter), "needtype", "needmoney": written for
//               a card with a template id (an empty fighter when none is
//               given), as the reader takes them whenever bytes follow; a
//               card of "id" 0 carries none
//     pet       "level", "lockNum", "cells": [{"pos", "skillid", "open", "lock"}]
//     expCard   "exp", "cost"
//     lifeSoul  "level", "exp", "props": [property], "totalExp"
//   property: {"type", "value" (real), "count", "nextCount"}
//   fighter: {"guid", "id", "appr", "starlv", "level", "quality",
//             "upgradeExp", "hp", "maxHp", "charkra", "maxCharkra",
//             "minattack", "defense", "speed", "miss", "hit", "critical",
//             "rxClass", "crush", "hpGrow", "attackGrow", "totalExp"}
//   teamSlot: {"pos", "equips": [equipment item or null for an empty place]
//              or {gear place "0" to "7": equipment item} (all eight places
//              written, those not named empty; the client drops 4 and 5),
//              "fighter" (absent: none), "card" (the fighter's card, kind 16;
//              a card without template when the slot has a fighter and no
//              card is given), "pet" (a pet item, kind 17; absent: none),
//              "onboard", "onTeamBoard", "zhanli"}
//   awards: [{"id", "amount", "item"}], an award list as the client's reward
//           lists read it: the count, then each entry's id; a currency (id
//           below 0) its amount; an item (id above 0) its item record ("item",
//           else a material of that id, the amount its stack) and its count
//           (the amount)
//   player: the fields of the player record in their order, "name", "guid",
//           "appr", ..., "exp" and "maxExp" as numbers (sent as decimal
//           texts), ..., "teamDuplicateScore" (see RecordBuilder.cpp).
//
// A malformed description (a value of the wrong type, kind 0 or an unknown
// kind name, a card or pet slot entry of another kind) throws
// platform::FormatError naming the field.
#include "platform/bytes/ByteArray.h"
#include "platform/codec/Json.h"

namespace recordbuilder {

void writeItem(platform::ByteArray& out, const platform::JsonValue& item);
void writeFighter(platform::ByteArray& out, const platform::JsonValue& fighter);
void writeTeamSlot(platform::ByteArray& out, const platform::JsonValue& slot);
void writePlayer(platform::ByteArray& out, const platform::JsonValue& player);
void writeAwards(platform::ByteArray& out, const platform::JsonValue& awards);
// The description of a player record read from `in` (exp and maxExp as
// numbers), such that writePlayer writes the same bytes; a record that ends
// early or holds a text where a decimal belongs throws platform::FormatError.
platform::JsonValue readPlayer(platform::ByteArray& in);

// The kind code of an item description (a number above 0 or a kind name).
int kindOf(const platform::JsonValue& item);

}  // namespace recordbuilder
