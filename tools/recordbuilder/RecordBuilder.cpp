/*
 * Turns JSON descriptions of items, awards, fighters, team slots and players into the game's
 * binary records, and reads a player record back into JSON. The writers fetch fields through small
 * typed accessors that give a default for an absent field and throw FormatError for a wrong one.
 * Items pass from writeItem through writeItemAt, which writes the common head, to writeTail, which
 * adds what the kind needs and may come back for a nested item. Bytes go straight to the output as
 * they are made, so after an exception it holds the start of a broken record. The order of the
 * write calls is the wire format.
 */
#include "tools/recordbuilder/RecordBuilder.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "platform/core/Error.h"

namespace recordbuilder {

namespace {

using platform::ByteArray;
using platform::JsonValue;

// Fragments nest items; deeper nesting than this is no record of the game.
constexpr int kMaxDepth = 8;
// The gear places of a team slot: 0 to 7.
constexpr int kGearPlaces = 8;

// Callers start the text with the quoted field name, giving messages like "record field 'hp' is
// not a number". Being noreturn, it lets the accessors end in a call to it without a return value.
[[noreturn]] void fail(const std::string& what) { throw platform::FormatError("record field " + what); }

// A null value counts as absent. A value that is no object has no fields at all, so the accessors
// would quietly return defaults for it; that is why the writers call object() first.
bool has(const JsonValue& v, const char* key) { return v.is_object() && v.contains(key) && !v.at(key).is_null(); }

// Takes booleans as 1 or 0, and floats only when they are whole: 3.0 gives 3, while 2.5 fails. An
// absent or null field gives def.
std::int32_t num(const JsonValue& v, const char* key, std::int32_t def = 0) {
    if (!has(v, key)) return def;
    const auto& f = v.at(key);
    if (f.is_boolean()) return f.get<bool>() ? 1 : 0;
    if (f.is_number_integer()) {
        const auto n = f.get<std::int64_t>();
        if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
            fail(std::string("'") + key + "' is beyond 32 bits");
        return static_cast<std::int32_t>(n);
    }
    if (f.is_number_unsigned()) fail(std::string("'") + key + "' is beyond 32 bits");
    if (f.is_number_float()) {
        const double d = f.get<double>();
        // The range must be checked before the cast below, because converting an out-of-range
        // double to an integer is undefined.
        if (!std::isfinite(d) || d < std::numeric_limits<std::int32_t>::min() ||
            d > std::numeric_limits<std::int32_t>::max() || d != std::floor(d))
            fail(std::string("'") + key + "' is not a whole 32-bit number");
        return static_cast<std::int32_t>(d);
    }
    fail(std::string("'") + key + "' is not a number");
}

// Unlike num, this refuses booleans. The value is returned as a double but must lie in float32
// range, so 1e39 fails; digits beyond float32 precision are not an error.
double real(const JsonValue& v, const char* key) {
    if (!has(v, key)) return 0;
    const auto& f = v.at(key);
    if (!f.is_number()) fail(std::string("'") + key + "' is not a number");
    const double d = f.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        fail(std::string("'") + key + "' does not fit a float32");
    return d;
}

// Accepts a boolean or a number, where any nonzero number such as 2 is true. A text fails in num.
bool flag(const JsonValue& v, const char* key) {
    if (!has(v, key)) return false;
    const auto& f = v.at(key);
    if (f.is_boolean()) return f.get<bool>();
    return num(v, key) != 0;
}

// Numbers are not converted: a guid given as 12 instead of "12" fails. An absent field gives the
// empty text.
std::string text(const JsonValue& v, const char* key) {
    if (!has(v, key)) return {};
    const auto& f = v.at(key);
    if (!f.is_string()) fail(std::string("'") + key + "' is not a text");
    return f.get<std::string>();
}

// The result refers into v, so v must outlive it. The static empty array lets an absent field
// return a reference too, and callers then write a count of 0.
const JsonValue& list(const JsonValue& v, const char* key) {
    static const JsonValue empty = JsonValue::array();
    if (!has(v, key)) return empty;
    const auto& f = v.at(key);
    if (!f.is_array()) fail(std::string("'") + key + "' is not a list");
    return f;
}

// Hands v back so that the check can stand inside an expression. The text in what goes into the
// message as it is, so callers add any quotes.
const JsonValue& object(const JsonValue& v, const char* what) {
    if (!v.is_object()) fail(std::string(what) + " is not an object");
    return v;
}

// Lists in these records are an int32 count followed by the elements, so this must come before the
// first element.
void writeCount(ByteArray& out, const JsonValue& items) { out.writeInt(static_cast<std::int32_t>(items.size())); }

// An attribute entry: code, value, grade, next grade (16 bytes).
void writeProperty(ByteArray& out, const JsonValue& p) {
    object(p, "a property");
    out.writeInt(num(p, "type"));
    out.writeFloat(real(p, "value"));
    out.writeInt(num(p, "count"));
    out.writeInt(num(p, "nextCount"));
}

// Two properties take 4 + 2 * 16 = 36 bytes; an absent list takes just the 4 bytes of its count.
void writeProperties(ByteArray& out, const JsonValue& v, const char* key) {
    const auto& props = list(v, key);
    writeCount(out, props);
    for (const auto& p : props) writeProperty(out, p);
}

void writeEquipTail(ByteArray& out, const JsonValue& e) {
    out.writeInt(num(e, "equipLevel"));
    out.writeInt(num(e, "equipPos"));
    out.writeInt(num(e, "strengthLevel"));
    out.writeInt(num(e, "strengthMoney"));
    // The strength values have no presence flag on the wire, so they are always written. This
    // empty object stands in for an absent "strength" and yields zeros; it must live as long as
    // the reference s.
    const JsonValue none = JsonValue::object();
    const JsonValue& s = has(e, "strength") ? object(e.at("strength"), "'strength'") : none;
    out.writeFloat(real(s, "attack"));
    out.writeFloat(real(s, "defense"));
    out.writeInt(num(s, "hp"));
    writeProperties(out, e, "randprops");
    writeProperties(out, e, "waitrandprops");
    // The flag tells whether the suit's bytes follow. Without a suit the gem list comes directly
    // after it.
    out.writeBoolean(has(e, "suit"));
    if (has(e, "suit")) {
        const auto& suit = object(e.at("suit"), "'suit'");
        out.writeString(text(suit, "name"));
        const auto& parts = list(suit, "parts");
        writeCount(out, parts);
        for (const auto& id : parts) {
            // The parts are bare numbers, but num looks fields up by key. Wrapping each one gives
            // it the same checks, and a null part becomes 0.
            const JsonValue holder = {{"id", id}};
            out.writeInt(num(holder, "id"));
        }
        const auto& steps = list(suit, "steps");
        writeCount(out, steps);
        for (const auto& step : steps) {
            object(step, "a suit step");
            out.writeInt(num(step, "count"));
            writeProperties(out, step, "props");
        }
    }
    const auto& gems = list(e, "gems");
    writeCount(out, gems);
    for (const auto& g : gems) {
        object(g, "a gem socket");
        out.writeInt(num(g, "pos"));
        out.writeInt(num(g, "itemId"));
        out.writeBoolean(flag(g, "isLock"));
        out.writeInt(num(g, "enchantType"));
        out.writeInt(num(g, "enchantLevel"));
    }
    out.writeInt(num(e, "godCast"));
}

// Declared ahead because writeTail and writeItemAt call each other for an item inside a fragment.
void writeItemAt(ByteArray& out, const JsonValue& item, int depth);

// Writes the fields that follow the common head for this kind. No length or end mark is written,
// so the kind in the head is the only clue to the tail's layout, and a field added to a case
// changes the format.
void writeTail(ByteArray& out, int kind, const JsonValue& i, int depth) {
    switch (kind) {
    case 1: writeEquipTail(out, i); break;
    case 3: {
        const auto& ingredients = list(i, "ingredients");
        writeCount(out, ingredients);
        for (const auto& e : ingredients) {
            object(e, "an ingredient");
            out.writeInt(num(e, "id"));
            out.writeInt(num(e, "icon"));
            out.writeInt(num(e, "color"));
            out.writeString(text(e, "name"));
            out.writeInt(num(e, "count"));
        }
        out.writeInt(num(i, "useLv"));
        break;
    }
    case 4: {
        // The order of this list is the order on the wire.
        for (const char* key : {"buffId", "buffT", "buffIcon", "buffIp", "buffLevel", "buffType", "buffTime",
                                "buffMagic", "buffCm", "buffAt", "buffAf"})
            out.writeInt(num(i, key));
        out.writeString(text(i, "buffAfn"));
        const auto& effects = list(i, "effects");
        writeCount(out, effects);
        for (const auto& e : effects) {
            object(e, "a buff effect");
            out.writeInt(num(e, "t"));
            out.writeFloat(real(e, "c"));
        }
        out.writeInt(num(i, "useLv"));
        break;
    }
    case 5: out.writeInt(num(i, "useLv")); break;
    case 7:
        out.writeInt(num(i, "chakela"));
        out.writeInt(num(i, "fragment"));
        break;
    case 8:
        // The nested item has no presence flag, so it cannot be left out or defaulted.
        if (!has(i, "item")) fail("'item' of an equipment fragment is missing");
        writeItemAt(out, i.at("item"), depth + 1);
        break;
    case 9:
        out.writeInt(num(i, "gemEnchantLevel"));
        out.writeInt(num(i, "enchantType"));
        break;
    case 16:
        // The reader takes a card's fighter whenever the card has a template
        // id and bytes follow, so such a card always carries one (an empty
        // fighter unless given); a card of template id 0 carries none.
        if (num(i, "id") != 0) {
            writeFighter(out, has(i, "fighter") ? i.at("fighter") : JsonValue::object());
            out.writeInt(num(i, "needtype"));
            out.writeInt(num(i, "needmoney"));
        } else if (has(i, "fighter")) {
            // Such a fighter could not be written, so it is reported rather than silently dropped.
            fail("'fighter' of a card needs the card's template 'id'");
        }
        break;
    case 17: {
        out.writeInt(num(i, "level"));
        out.writeInt(num(i, "lockNum"));
        const auto& cells = list(i, "cells");
        writeCount(out, cells);
        for (const auto& c : cells) {
            object(c, "a pet skill cell");
            out.writeInt(num(c, "pos"));
            out.writeInt(num(c, "skillid"));
            out.writeBoolean(flag(c, "open"));
            out.writeBoolean(flag(c, "lock"));
        }
        break;
    }
    case 18:
        out.writeInt(num(i, "exp"));
        out.writeInt(num(i, "cost"));
        break;
    case 20:
        out.writeInt(num(i, "level"));
        out.writeInt(num(i, "exp"));
        writeProperties(out, i, "props");
        out.writeInt(num(i, "totalExp"));
        break;
    // This covers named kinds such as 2 and 14 and also positive numbers without a name, which
    // kindOf lets through.
    default: break;  // kinds without a tail
    }
}

void writeItemAt(ByteArray& out, const JsonValue& item, int depth) {
    // The outermost item has depth 0, so eight levels of fragments below it pass and a ninth
    // fails. This also bounds the recursion.
    if (depth > kMaxDepth) fail("items nest deeper than " + std::to_string(kMaxDepth));
    object(item, "an item");
    const int kind = kindOf(item);
    out.writeInt(kind);
    // The defaults describe a single item without a place: {"kind": "material", "id": 5} is
    // written as 2, -1, 5, an empty guid, 0, 0, 1, 1 and no tail.
    out.writeInt(num(item, "pos", -1));
    out.writeInt(num(item, "id"));
    out.writeString(text(item, "guid"));
    out.writeInt(num(item, "price"));
    out.writeInt(num(item, "priceType"));
    out.writeInt(num(item, "stack", 1));
    out.writeInt(num(item, "maxStack", 1));
    writeTail(out, kind, item, depth);
}

// An item of a slot's place that must be of one kind: a description without
// "kind" takes it.
JsonValue ofKind(const JsonValue& item, int kind, const char* what) {
    object(item, what);
    JsonValue copy = item;
    // Works on the copy, since the caller's description is const. Only a missing key is filled in;
    // an explicit null stays and is refused by kindOf.
    if (!copy.contains("kind")) copy["kind"] = kind;
    // Comparing codes rather than texts makes "equip" and 1 equal.
    if (kindOf(copy) != kind) fail(std::string(what) + " is not of kind " + std::to_string(kind));
    return copy;
}

// A number as the player record's decimal text ("3400", "1.5").
std::string decimal(const JsonValue& v, const char* key) {
    // A text is passed on unchecked, and whole numbers go through 64 bits, so 5000000000 is fine
    // here although num would refuse it.
    if (!has(v, key)) return "0";
    const auto& f = v.at(key);
    if (f.is_string()) return f.get<std::string>();
    if (f.is_number_integer()) return std::to_string(f.get<std::int64_t>());
    const double d = real(v, key);
    std::ostringstream s;
    // 17 significant digits are enough to restore any double exactly. 1.5 still prints as "1.5",
    // but 0.1 prints as "0.10000000000000001".
    s.precision(17);
    s << d;
    return s.str();
}

}  // namespace

// Gives the numeric code for a kind written as a name or as a number. Names must match the table
// exactly, including case, while any positive number is accepted.
int kindOf(const JsonValue& item) {
    if (!item.is_object() || !item.contains("kind")) fail("'kind' of an item is missing");
    const auto& k = item.at("kind");
    if (k.is_string()) {
        static const std::pair<const char*, int> names[] = {
            {"equip", 1}, {"material", 2}, {"formula", 3},  {"buff", 4},     {"script", 5},
            {"spar", 7},  {"fragment", 8}, {"gem", 9},      {"suipian", 14}, {"petChip", 15},
            {"card", 16}, {"pet", 17},     {"expCard", 18}, {"compose", 19}, {"lifeSoul", 20}};
        const std::string name = k.get<std::string>();
        for (const auto& [n, code] : names)
            if (name == n) return code;
        fail("'kind' \"" + name + "\" is no item kind");
    }
    const int code = num(item, "kind");
    // Kind 0 is the reader's mark of a kind not read yet: no record has it.
    if (code <= 0) fail("'kind' " + std::to_string(code) + " is no item kind");
    return code;
}

void writeItem(ByteArray& out, const JsonValue& item) { writeItemAt(out, item, 0); }

// Null counts as an empty list and writes only a count of 0; any other value that is not a list
// fails.
void writeAwards(ByteArray& out, const JsonValue& awards) {
    if (!awards.is_null() && !awards.is_array()) fail("awards: a list expected");
    out.writeInt(static_cast<std::int32_t>(awards.is_array() ? awards.size() : 0));
    if (!awards.is_array()) return;
    for (const auto& a : awards) {
        object(a, "an award");
        const std::int32_t id = num(a, "id"), amount = num(a, "amount");
        out.writeInt(id);
        // The item stands between id and amount, and only for a positive id. An award with id 0 or
        // less is just its two numbers.
        if (id > 0) {
            if (has(a, "item")) {
                writeItem(out, a.at("item"));
            } else {
                // Without an item, a material is made up from the award: id 7 with amount 3 writes
                // 7, then a material of id 7 with stack 3 and maxStack 999, then 3 again.
                writeItem(out, JsonValue{{"kind", "material"}, {"id", id}, {"stack", amount}, {"maxStack", 999}});
            }
        }
        out.writeInt(amount);
    }
}

// A guid and 21 int32 fields in list order. Absent fields become 0, so an empty object is a valid
// fighter, which the card tail relies on.
void writeFighter(ByteArray& out, const JsonValue& f) {
    object(f, "a fighter");
    out.writeString(text(f, "guid"));
    for (const char* key : {"id",    "appr",     "starlv",     "level",     "quality", "upgradeExp", "hp",
                            "maxHp", "charkra",  "maxCharkra", "minattack", "defense", "speed",      "miss",
                            "hit",   "critical", "rxClass",    "crush",     "hpGrow",  "attackGrow", "totalExp"})
        out.writeInt(num(f, key));
}

void writeTeamSlot(ByteArray& out, const JsonValue& s) {
    object(s, "a team slot");
    out.writeInt(num(s, "pos"));
    // By gear place ({"0": item, "6": item}): the record's eight places in
    // order, those not named empty (the reader drops places 4 and 5).
    JsonValue byPlace = JsonValue::array();
    // An object names gear by place and always yields eight entries. A list is written at its own
    // length, without padding to eight.
    if (has(s, "equips") && s.at("equips").is_object()) {
        for (int place = 0; place < kGearPlaces; ++place) {
            const std::string key = std::to_string(place);
            byPlace.push_back(s.at("equips").contains(key) ? s.at("equips").at(key) : JsonValue());
        }
        // The loop above looks up only "0" to "7", so any other key, such as "8" or "01", would be
        // lost without this check.
        for (const auto& [key, item] : s.at("equips").items())
            if (key.size() != 1 || key[0] < '0' || key[0] >= '0' + kGearPlaces)
                fail("'equips' names no gear place \"" + key + "\"");
    }
    // byPlace is empty only when "equips" was no object. list() then takes the array, gives an
    // empty one for an absent field, or fails.
    const auto& equips = byPlace.empty() ? list(s, "equips") : byPlace;
    writeCount(out, equips);
    for (const auto& e : equips) {
        // This flag is true for an empty place, the opposite of the fighter and pet flags below,
        // where true means that data follows.
        out.writeBoolean(e.is_null());
        if (!e.is_null()) writeItem(out, ofKind(e, 1, "a worn equipment"));
    }
    const bool fighter = has(s, "fighter");
    out.writeBoolean(fighter);
    if (fighter) {
        writeFighter(out, s.at("fighter"));
        // The fighter's flag covers the card too, so a card must follow each fighter. An absent
        // card becomes an empty item of kind 16 with id 0, whose tail is empty; "card" is not
        // looked at when there is no fighter.
        writeItem(out, ofKind(has(s, "card") ? s.at("card") : JsonValue::object(), 16, "the slot's 'card'"));
    }
    const bool pet = has(s, "pet");
    out.writeBoolean(pet);
    if (pet) writeItem(out, ofKind(s.at("pet"), 17, "the slot's 'pet'"));
    out.writeBoolean(flag(s, "onboard"));
    out.writeBoolean(flag(s, "onTeamBoard"));
    out.writeInt(num(s, "zhanli"));
}

namespace {

// The player record's fields after its two texts, in wire order: 'i' an
// int32, 's' a decimal text, 'b' a one-byte flag.
constexpr std::pair<const char*, char> kPlayerFields[] = {{"appr", 'i'},
                                                          {"apprLevel", 'i'},
                                                          {"sex", 'i'},
                                                          {"vip", 'i'},
                                                          {"gold", 'i'},
                                                          {"silver", 'i'},
                                                          {"gift", 'i'},
                                                          {"reputation", 'i'},
                                                          {"contribution", 'i'},
                                                          {"vigour", 'i'},
                                                          {"maxVigour", 'i'},
                                                          {"buyVigourTime", 'i'},
                                                          {"level", 'i'},
                                                          {"exp", 's'},
                                                          {"maxExp", 's'},
                                                          {"areanrank", 'i'},
                                                          {"jingjie", 'i'},
                                                          {"gears", 'i'},
                                                          {"soul", 'i'},
                                                          {"energy", 'i'},
                                                          {"oneHourPeaceToken", 'i'},
                                                          {"twelveHourPeaceToken", 'i'},
                                                          {"moneytime", 'i'},
                                                          {"isMining", 'b'},
                                                          {"isAsgard", 'b'},
                                                          {"freedrawcardnum", 'i'},
                                                          {"autoclimbtower", 'b'},
                                                          {"muyehuiji", 'i'},
                                                          {"friendPt", 'i'},
                                                          {"petChakela", 'i'},
                                                          {"medal", 'i'},
                                                          {"monsh", 'i'},
                                                          {"teamDuplicateScore", 'i'}};

}  // namespace

// Each field is written even if the description lacks it, as 0, "0" or false, because the record
// has no marks for absent fields. readPlayer walks the same table, so a change there alters both
// directions together.
void writePlayer(ByteArray& out, const JsonValue& p) {
    object(p, "a player");
    out.writeString(text(p, "name"));
    out.writeString(text(p, "guid"));
    for (const auto& [key, kind] : kPlayerFields) {
        if (kind == 'i') out.writeInt(num(p, key));
        if (kind == 's') out.writeString(decimal(p, key));
        if (kind == 'b') out.writeBoolean(flag(p, key));
    }
}

// Reads from the current position of in and leaves whatever follows the record unread. The decimal
// texts come back as whole numbers and the flags as booleans, forms that writePlayer accepts
// again.
JsonValue readPlayer(ByteArray& in) {
    // Called before each read, so a record cut short fails with the name of the field where it
    // ends.
    auto need = [&in](std::size_t n, const char* key) {
        if (in.bytesAvailable() < n) fail(std::string("the player record ends before '") + key + "'");
    };
    auto str = [&](const char* key) {
        need(4, key);
        const std::int32_t n = in.readInt();
        // A text is an int32 byte length and then its bytes. The sign must be tested before the
        // cast below, which would turn -1 into a huge size.
        if (n < 0) fail(std::string("'") + key + "' has a negative length");
        need(static_cast<std::size_t>(n), key);
        return in.readUTFBytes(static_cast<std::uint32_t>(n));
    };
    JsonValue p = JsonValue::object();
    p["name"] = str("name");
    p["guid"] = str("guid");
    for (const auto& [key, kind] : kPlayerFields) {
        if (kind == 'i') {
            need(4, key);
            p[key] = in.readInt();
        }
        if (kind == 's') {
            const std::string d = str(key);
            char* end = nullptr;
            const long long v = std::strtoll(d.c_str(), &end, 10);
            // The whole text must be used up by the number: "3400" gives 3400, but "1.5" stops at
            // the dot and fails, and so does an empty text.
            if (d.empty() || !end || *end != 0) fail(std::string("'") + key + "' is not a decimal text");
            p[key] = v;
        }
        if (kind == 'b') {
            need(1, key);
            p[key] = in.readBoolean();
        }
    }
    return p;
}

}  // namespace recordbuilder
