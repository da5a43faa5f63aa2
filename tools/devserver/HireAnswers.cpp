// The stand-in's answers of the formation screen: it keeps each role's team
// slots, started from the scripted role information (4364) of the all-data
// answer, and answers
//   4368 swap       the two panels' fighters, cards, gear and pets change
//                   places (each keeps its position and flags)
//   4370 sortie     the slot at that position sorties in the mode (0 climbing
//                   tower, 1 team dungeon), the others no longer do
// with the new role information 4364; a later all-data answer carries it too.
#include "tools/devserver/HireAnswers.h"

#include <iostream>

#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"

namespace devserver {

namespace {

constexpr int kRoleInfo = 4364;

}  // namespace

// Keeps the fields of the scripted 4364 frame as the start that each account's slots are copied
// from. The loop does not stop at a match, so with several such frames the last one counts. When
// there is none, answer declines its requests, and teamSlot, teamSlotAt and totalPower return
// nothing.
HireAnswerSet::HireAnswerSet(DevServer& server) {
    const auto& scenario = server.scenario();
    if (!scenario.contains("game") || !scenario["game"].contains("4111")) return;
    for (const auto& frame : scenario["game"]["4111"])
        if (frame.is_object() && valueOr(frame, "cmd", 0) == kRoleInfo && frame.contains("fields"))
            start_ = frame["fields"];
}

// Changes the stored slots in place through the reference from slotsOf, then sends the whole list,
// so the reply and later lookups read the same data. The body holds two numbers: two panel indexes
// from 0 for the swap, the mode and then a position for the sortie.
bool HireAnswerSet::answer(Request& r) {
    if (!start_.is_array() || start_.empty()) return false;
    auto& fields = slotsOf(r.account);
    BodyReader in(r.body);
    const int a = in.i32(), b = in.i32();
    const int count = static_cast<int>(fields.size()) - 1;  // the first field is the count
    if (r.cmd == 4368) {
        // Refused before anything is changed. With five fields count is 4, so panels 0 to 3 pass
        // and 4 throws.
        if (a < 0 || b < 0 || a >= count || b >= count)
            throw platform::FormatError("a swap of panels " + std::to_string(a) + " and " + std::to_string(b));
        auto& x = fields[static_cast<std::size_t>(a) + 1]["teamSlot"];
        auto& y = fields[static_cast<std::size_t>(b) + 1]["teamSlot"];
        for (const char* key : {"fighter", "card", "equips", "pet", "zhanli"}) {
            // The copy must be taken before x is overwritten. A key the first panel lacks is kept
            // as null, which further down erases it from the second, so a missing pet moves as a
            // missing pet.
            platform::JsonValue keep = x.contains(key) ? x[key] : platform::JsonValue();
            if (y.contains(key))
                x[key] = y[key];
            else
                x.erase(key);
            if (!keep.is_null())
                y[key] = keep;
            else
                y.erase(key);
        }
        std::cout << "devserver: formation swapped " << a << " and " << b << std::endl;
    } else {
        const char* flag = a == 0 ? "onboard" : "onTeamBoard";
        for (std::size_t i = 1; i < fields.size(); ++i) {
            auto& slot = fields[i]["teamSlot"];
            // Matches the slot's own pos, not its index as the swap does. Each slot is written, so
            // the old holder loses the flag in the same pass; the other mode's flag stays as it
            // was.
            slot[flag] = valueOr(slot, "pos", 0) == b;
        }
        std::cout << "devserver: formation sortie " << a << " at " << b << std::endl;
    }
    r.connection.send(buildFrame(kRoleInfo, body(fields)));
    return true;
}

std::optional<Bytes> HireAnswerSet::rewrite(const std::string& account, int cmd, const Bytes&) {
    if (cmd != kRoleInfo) return std::nullopt;
    auto it = slots_.find(account);
    if (it == slots_.end()) return std::nullopt;
    return body(it->second);
}

platform::JsonValue HireAnswerSet::save() const {
    if (slots_.empty()) return nullptr;
    platform::JsonValue out = platform::JsonValue::object();
    for (const auto& [account, fields] : slots_) out[account] = fields;
    return out;
}

// Fills a local map and moves it in at the end, so a throw on one account leaves the present slots
// untouched.
void HireAnswerSet::restore(const platform::JsonValue& saved) {
    if (!saved.is_object()) throw platform::FormatError("formation: not a record per account");
    std::map<std::string, platform::JsonValue> slots;
    for (const auto& [account, fields] : saved.items()) {
        // The count, then one team slot per field; a body that does not build is no formation.
        if (!fields.is_array() || fields.empty() || !fields[0].is_object())
            throw platform::FormatError("formation of an account: not the fields of its team slots");
        for (std::size_t i = 1; i < fields.size(); ++i)
            if (!fields[i].is_object() || !fields[i].contains("teamSlot") || !fields[i]["teamSlot"].is_object())
                throw platform::FormatError("formation of an account: a field that is no team slot");
        body(fields);
        slots[account] = fields;
    }
    slots_ = std::move(slots);
}

// The pointer leads into the stored fields, so a change made through it shows in the next 4364 and
// in save. It must not be kept past roleCreated or restore, which destroy those fields.
platform::JsonValue* HireAnswerSet::teamSlot(const std::string& account, int pos) {
    if (!start_.is_array() || start_.empty()) return nullptr;
    auto& fields = slotsOf(account);
    for (std::size_t i = 1; i < fields.size(); ++i) {
        auto& slot = fields[i]["teamSlot"];
        if (valueOr(slot, "pos", 0) == pos) return &slot;
    }
    return nullptr;
}

platform::JsonValue* HireAnswerSet::teamSlotAt(const std::string& account, int index) {
    if (!start_.is_array() || start_.empty() || index < 0) return nullptr;
    auto& fields = slotsOf(account);
    // Index 0 gives fields[1]; with five fields index 3 is the last and 4 gives null.
    const auto at = static_cast<std::size_t>(index) + 1;  // the first field is the count
    return at < fields.size() ? &fields[at]["teamSlot"] : nullptr;
}

std::optional<std::int64_t> HireAnswerSet::totalPower(const std::string& account) {
    if (!start_.is_array() || start_.empty()) return std::nullopt;
    const auto& fields = slotsOf(account);
    std::int64_t sum = 0;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const auto& slot = fields[i]["teamSlot"];
        if (slot.contains("zhanli") && slot["zhanli"].is_number_integer())
            sum += whole<std::int64_t>(slot["zhanli"], "zhanli");
    }
    return sum;
}

void HireAnswerSet::sendRoleInfo(Request& r) {
    if (!start_.is_array() || start_.empty()) return;
    r.connection.send(buildFrame(kRoleInfo, body(slotsOf(r.account))));
}

// The first use for an account stores its own copy of start_, so one role's changes do not reach
// another's. The reference stays valid when other accounts are added, since a std::map does not
// move its entries.
platform::JsonValue& HireAnswerSet::slotsOf(const std::string& account) {
    auto it = slots_.find(account);
    if (it == slots_.end()) it = slots_.emplace(account, start_).first;
    return it->second;
}

// restore builds through here too, so saved slots are tested by the same builder that later makes
// the reply.
Bytes HireAnswerSet::body(const platform::JsonValue& fields) {
    return buildBody(fields, [](std::string_view) { return std::string(); });
}

std::unique_ptr<AnswerSet> makeHireAnswers(DevServer& server) { return std::make_unique<HireAnswerSet>(server); }

}  // namespace devserver
