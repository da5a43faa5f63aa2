/*
 * Turns a battle or an award described in JSON into the flat binary form that the battle record
 * reader takes. buildRecord() walks the events in order, writes a code for each and passes the
 * larger bodies to writeStart(), writeChange() or writeRound(), which work down to fighters,
 * actions and feedback items. The form holds no field names, so the order and type of the writes
 * are the format itself, and the reader has to change along with them. The small lookup helpers
 * turn absent keys into defaults, so a description need name only the fields that matter to it.
 */
#include "tools/battlerecord/BattleRecordBuilder.h"

#include <string>

#include "platform/core/Error.h"

namespace battlerecord {

namespace {

using platform::ByteArray;
using platform::JsonValue;

// Takes a boolean as 1 or 0, so flag() reads true and 1 alike. An absent key gives the default,
// but a text or list in its place throws, so a mistyped field is not quietly written as zero.
int num(const JsonValue& v, const char* key, int def = 0) {
    if (!v.is_object() || !v.contains(key)) return def;
    const auto& f = v.at(key);
    if (f.is_boolean()) return f.get<bool>() ? 1 : 0;
    if (!f.is_number()) throw platform::FormatError(std::string("battle field '") + key + "' is not a number");
    return f.get<int>();
}

bool flag(const JsonValue& v, const char* key) { return num(v, key) != 0; }

std::string text(const JsonValue& v, const char* key) {
    if (!v.is_object() || !v.contains(key)) return {};
    const auto& f = v.at(key);
    if (!f.is_string()) throw platform::FormatError(std::string("battle field '") + key + "' is not a text");
    return f.get<std::string>();
}

const JsonValue& list(const JsonValue& v, const char* key) {
    // The result is a reference, so the empty list for an absent key has to outlive the call.
    static const JsonValue empty = JsonValue::array();
    if (!v.is_object() || !v.contains(key)) return empty;
    const auto& f = v.at(key);
    if (!f.is_array()) throw platform::FormatError(std::string("battle field '") + key + "' is not a list");
    return f;
}

// The override changes the number alone, not the items written after it: "hitsCount": 3 beside a
// single hit writes 3 and then one hit, so a reader that believes the count runs on into the next
// fields.
void count(ByteArray& out, const JsonValue& v, const char* key) {
    // "<key>Count" overrides the count written, for records that lie about it.
    const std::string override = std::string(key) + "Count";
    out.writeInt(v.is_object() && v.contains(override) ? num(v, override.c_str())
                                                       : static_cast<int>(list(v, key).size()));
}

int kindCode(const JsonValue& item) {
    if (!item.contains("kind")) throw platform::FormatError("feedback item without 'kind'");
    const auto& k = item.at("kind");
    // A number goes out unchecked, so a description can use a code the table has no name for, such
    // as 13.
    if (k.is_number()) return k.get<int>();
    static const std::pair<const char*, int> names[] = {{"injured", 0},       {"avoid", 1},         {"hp", 2},
                                                        {"energy", 3},        {"buffAdd", 4},       {"buffRemove", 5},
                                                        {"passive", 6},       {"suckBuff", 7},      {"reflectBuff", 8},
                                                        {"relive", 9},        {"suckBlood", 10},    {"buffSuper", 11},
                                                        {"clearSkillCd", 12}, {"energyDamage", 14}, {"petPassive", 15}};
    const std::string name = k.is_string() ? k.get<std::string>() : std::string();
    for (const auto& [n, code] : names)
        if (name == n) return code;
    throw platform::FormatError("unknown feedback item kind '" + name + "'");
}

// Hits and the begin and end lists of a suite share this form: the side flag, then the kind code
// and its fields.
void writeSideItem(ByteArray& out, const JsonValue& sideItem) {
    out.writeBoolean(flag(sideItem, "red"));
    writeItem(out, sideItem);
}

void writeAction(ByteArray& out, const JsonValue& a) {
    out.writeInt(num(a, "skill"));
    out.writeInt(num(a, "action"));
    out.writeInt(num(a, "effect"));
    out.writeInt(num(a, "hitEffect"));
    out.writeBoolean(flag(a, "append"));
    out.writeBoolean(flag(a, "talent"));
    out.writeBoolean(flag(a, "pet"));
    count(out, a, "hits");
    for (const auto& hit : list(a, "hits")) {
        if (!hit.is_array()) throw platform::FormatError("a hit is a list of side items");
        // The inner count is the true size and has no override, unlike the outer one. Hits [[a,
        // b], [c]] write 2, then 2, a, b, then 1, c.
        out.writeInt(static_cast<int>(hit.size()));
        for (const auto& item : hit) writeSideItem(out, item);
    }
}

void writeCurrencies(ByteArray& out, const JsonValue& rewards) {
    out.writeInt(static_cast<int>(rewards.is_array() ? rewards.size() : 0));
    if (!rewards.is_array()) return;
    for (const auto& r : rewards) {
        const int id = num(r, "id");
        // An absent id reads as 0 and is refused as well. The count is already written by now, but
        // the exception also ends buildAward(), so no half-written award is returned.
        if (id >= 0) throw platform::FormatError("the builder writes currency rewards only (negative ids)");
        out.writeInt(id);
        out.writeInt(num(r, "amount"));
    }
}

}  // namespace

void writeItem(ByteArray& out, const JsonValue& i) {
    const int code = kindCode(i);
    out.writeInt(code);
    // The kind code alone tells which fields follow, so each case writes its full set, with zeros
    // for absent keys. The order differs by kind: effect comes third for injured, first for hp and
    // energy, and last for buffAdd.
    switch (code) {
    case 0:
        out.writeInt(num(i, "value"));
        out.writeInt(num(i, "actionId"));
        out.writeInt(num(i, "effect"));
        out.writeBoolean(flag(i, "crit"));
        out.writeBoolean(flag(i, "defense"));
        out.writeBoolean(flag(i, "last"));
        out.writeBoolean(flag(i, "pofang"));
        out.writeBoolean(flag(i, "fantan"));
        out.writeBoolean(flag(i, "xuanyun"));
        out.writeBoolean(flag(i, "xingyun"));
        break;
    case 2:
        out.writeInt(num(i, "effect"));
        out.writeInt(num(i, "change"));
        out.writeBoolean(flag(i, "last"));
        break;
    case 3:
        out.writeInt(num(i, "effect"));
        out.writeInt(num(i, "change"));
        out.writeBoolean(flag(i, "extra"));
        break;
    case 4:
        out.writeInt(num(i, "type"));
        out.writeInt(num(i, "rounds"));
        out.writeInt(num(i, "effect"));
        break;
    case 5:
        out.writeInt(num(i, "type"));
        out.writeInt(num(i, "effect"));
        break;
    case 6:
        out.writeInt(num(i, "skill"));
        out.writeInt(num(i, "action"));
        out.writeInt(num(i, "effect"));
        out.writeInt(num(i, "hitEffect"));
        out.writeBoolean(flag(i, "talent"));
        break;
    case 14:
        out.writeInt(num(i, "effect"));
        out.writeInt(num(i, "damage"));
        break;
    case 15:
        out.writeInt(num(i, "pet"));
        out.writeInt(num(i, "action"));
        out.writeInt(num(i, "magic"));
        out.writeInt(num(i, "hitMagic"));
        break;
    // Codes 1 and 7 to 12 carry no fields, and neither does a number without a case: avoid writes
    // just the integer 1.
    default: break;
    }
}

void writeFighter(ByteArray& out, const JsonValue& f) {
    out.writeInt(num(f, "id"));
    out.writeInt(num(f, "slot"));
    out.writeString(text(f, "name"));
    out.writeInt(num(f, "appr"));
    out.writeInt(num(f, "hp"));
    // Without hpMax the fighter starts at full health: hp 500 alone writes 500 twice.
    out.writeInt(num(f, "hpMax", num(f, "hp")));
    // A fighter's level defaults to 1, while a pet's or a player's defaults to 0.
    out.writeInt(num(f, "level", 1));
    // The keys stand in write order, so adding or moving one shifts the values after it in the
    // record.
    for (const char* k : {"speed", "energy", "minAttack", "maxAttack", "minFangyu", "maxFangyu", "baoji", "rengxing",
                          "mingzhong", "duobi", "poji", "fantan", "mianshang", "xuanyun"})
        out.writeInt(num(f, k));
    for (int i = 0; i < 16; ++i) out.writeInt(0);  // element attack and defence values
    out.writeInt(num(f, "xingyun"));
    count(out, f, "skills");
    for (const auto& s : list(f, "skills")) {
        out.writeInt(num(s, "id"));
        out.writeBoolean(flag(s, "zhuanjing"));
        out.writeBoolean(flag(s, "tianfu"));
    }
    // The presence of the key decides, not its value. When the flag is false, the pet's fields are
    // left out altogether rather than written as zeros.
    const bool pet = f.is_object() && f.contains("pet");
    out.writeBoolean(pet);
    if (pet) {
        const auto& p = f.at("pet");
        out.writeInt(num(p, "id"));
        out.writeString(text(p, "name"));
        out.writeInt(num(p, "level"));
        out.writeInt(num(p, "appr"));
        count(out, p, "skills");
        // A pet's skills are bare ids, where a fighter's are objects with two flags.
        for (const auto& s : list(p, "skills")) out.writeInt(s.get<int>());
    }
}

// Red fighters go before blue ones, both as full fighter entries. Players are a list of their own
// and are not derived from the fighters, so a description has to give both.
void writeStart(ByteArray& out, const JsonValue& s) {
    count(out, s, "red");
    for (const auto& f : list(s, "red")) writeFighter(out, f);
    count(out, s, "blue");
    for (const auto& f : list(s, "blue")) writeFighter(out, f);
    count(out, s, "players");
    for (const auto& p : list(s, "players")) {
        out.writeString(text(p, "guid"));
        out.writeBoolean(flag(p, "red"));
        out.writeString(text(p, "name"));
        out.writeInt(num(p, "appr"));
        out.writeInt(num(p, "level"));
        out.writeInt(0);  // player buffs
    }
    count(out, s, "effects");
    for (const auto& e : list(s, "effects")) out.writeInt(e.get<int>());
    out.writeInt(num(s, "bg"));
    out.writeBoolean(flag(s, "first"));
    out.writeInt(num(s, "battleType"));
    out.writeString(text(s, "battleId"));
}

// Here "red" and "blue" are numbers, while in a start event they are lists of fighters.
void writeChange(ByteArray& out, const JsonValue& c) {
    out.writeInt(num(c, "red"));
    out.writeInt(num(c, "redEnergy"));
    out.writeBoolean(flag(c, "redDeath"));
    out.writeInt(num(c, "blue"));
    out.writeInt(num(c, "blueEnergy"));
    out.writeBoolean(flag(c, "blueDeath"));
}

void writeRound(ByteArray& out, const JsonValue& r) {
    out.writeInt(num(r, "timeType"));
    count(out, r, "suites");
    for (const auto& s : list(r, "suites")) {
        out.writeBoolean(flag(s, "red"));
        count(out, s, "begin");
        for (const auto& fb : list(s, "begin")) writeSideItem(out, fb);
        const bool action = s.contains("action");
        out.writeBoolean(action);
        if (action) {
            writeAction(out, s.at("action"));
            // The counter flag is written only after an action, so a counter described in a suite
            // without an action does not reach the record.
            const bool counter = s.contains("counter");
            out.writeBoolean(counter);
            if (counter) writeAction(out, s.at("counter"));
        }
        count(out, s, "end");
        for (const auto& fb : list(s, "end")) writeSideItem(out, fb);
        count(out, s, "checks");
        for (const auto& c : list(s, "checks")) {
            out.writeBoolean(flag(c, "red"));
            out.writeInt(num(c, "hp"));
            out.writeInt(num(c, "energy"));
        }
    }
}

ByteArray buildRecord(const JsonValue& battle) {
    ByteArray out;
    const auto& events = list(battle, "events");
    count(out, battle, "events");
    for (const auto& e : events) {
        // The single key names the kind of event, so two events need two objects even when they
        // follow each other.
        if (!e.is_object() || e.size() != 1) throw platform::FormatError("an event is an object with one key");
        const auto it = e.begin();
        const std::string key = it.key();
        const JsonValue& body = it.value();
        if (key == "start") {
            out.writeInt(0);
            writeStart(out, body);
        } else if (key == "change") {
            out.writeInt(1);
            writeChange(out, body);
        } else if (key == "round") {
            out.writeInt(2);
            writeRound(out, body);
        } else if (key == "result") {
            out.writeInt(3);
            out.writeInt(num(body, "result"));
            out.writeInt(num(body, "type"));
        } else if (key == "score") {
            out.writeInt(6);
            out.writeInt(num(body, "red"));
            out.writeInt(num(body, "blue"));
        } else if (key == "type") {
            // Writes its number as the event code with no fields after it: {"type": 9} becomes the
            // integer 9 alone. This reaches codes that have no key here, such as 4 and 5.
            out.writeInt(body.get<int>());
        } else {
            throw platform::FormatError("unknown battle event '" + key + "'");
        }
    }
    // Writing leaves the position at the end; rewinding lets a reader that is handed the buffer
    // start at the event count.
    out.setPosition(0);
    return out;
}

ByteArray buildAward(const JsonValue& award) {
    ByteArray out;
    // An absent list is passed as null and written as a count of 0, so the fields after it keep
    // their order. One reward of id -1 and amount 50 with 3 stars gives 1, -1, 50, 0, 3, 0.
    writeCurrencies(out, award.is_object() && award.contains("award") ? award.at("award") : JsonValue());
    out.writeInt(num(award, "mode"));
    out.writeInt(num(award, "stars"));
    writeCurrencies(out, award.is_object() && award.contains("randAward") ? award.at("randAward") : JsonValue());
    out.setPosition(0);
    return out;
}

}  // namespace battlerecord
