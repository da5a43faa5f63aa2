/*
 * Pays out sign-in, online-time and level prizes from the scenario's "libao" section and keeps,
 * per account, what has been claimed. A request is checked against that progress; if it is
 * allowed, the progress is updated first, the prize is credited to the bag and the role, and the
 * full state goes back. A refused claim gets the same state message with nothing changed. Session
 * time counts only from the account's all-data answer, which stamps the start. readClaim and
 * writeAward stand outside the class and handle the claim's number and the award's wire form.
 */
#include "tools/devserver/LibaoAnswers.h"
#include "tools/devserver/AnswerKit.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iostream>
#include <map>
#include <set>

#include "platform/core/Error.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/RoleAnswers.h"
#include "tools/devserver/RoleBagAnswers.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace devserver {

namespace {

constexpr int kSignIn = 4933, kOnline = 4727, kLevels = 5193;

std::int32_t intOf(const platform::JsonValue& o, const char* key, std::int32_t fallback = 0) {
    return sectionInt(o, key, fallback, "libao");
}

// A missing list counts as empty, while a value of another type throws. The empty list is static
// because the function returns a reference, which must outlive the call.
const platform::JsonValue& listOf(const platform::JsonValue& o, const char* key) {
    static const platform::JsonValue empty = platform::JsonValue::array();
    if (!o.is_object() || !o.contains(key)) return empty;
    if (!o[key].is_array()) throw platform::FormatError(std::string("scenario: libao ") + key + " is not a list");
    return o[key];
}

}  // namespace

// Accepts a body of exactly one number. A range error from the read is turned into a FormatError,
// so a body that is too short and one with bytes left over fail with the same type.
std::int32_t readClaim(const Bytes& body) {
    BodyReader r(body);
    std::int32_t v = 0;
    try {
        v = r.i32();
    } catch (const platform::RangeError& e) {
        throw platform::FormatError(std::string("a gift-pack claim: ") + e.what());
    }
    if (!r.done()) throw platform::FormatError("a gift-pack claim has bytes after its number");
    return v;
}

// Writes the entry count, then each entry. An item is its positive id, its record and its stack; a
// currency is a negative id and an amount, so the sign of the first number tells the two apart.
// For example {"id": -2, "amount": 120} becomes -2, 120. An entry without an id reads as 0 and is
// refused in both branches.
void writeAward(platform::ByteArray& out, const platform::JsonValue& award) {
    if (!award.is_array()) throw platform::FormatError("scenario: a libao award is not a list");
    out.writeInt(static_cast<std::int32_t>(award.size()));
    for (const auto& e : award) {
        if (e.is_object() && e.contains("item")) {
            const std::int32_t id = e["item"].is_object() ? intOf(e["item"], "id") : 0;
            if (id <= 0) throw platform::FormatError("scenario: a libao award item without its id");
            out.writeInt(id);
            recordbuilder::writeItem(out, e["item"]);
            out.writeInt(intOf(e, "stack", 1));
        } else {
            const std::int32_t id = intOf(e, "id");
            if (id >= 0) throw platform::FormatError("scenario: a libao award currency needs a negative id");
            out.writeInt(id);
            out.writeInt(intOf(e, "amount"));
        }
    }
}

namespace {

class LibaoAnswerSet : public AnswerSet {
public:
    explicit LibaoAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        // Without the section section_ stays an empty object: allData then sends nothing, but
        // requests are still answered from the defaults, such as 31 days.
        if (scenario.contains("libao")) section_ = scenario["libao"];
        // A scenario whose all-data answer scripts the gift-pack states keeps them.
        if (scenario.contains("game") && scenario["game"].contains("4111") && scenario["game"]["4111"].is_array())
            for (const auto& frame : scenario["game"]["4111"])
                if (frame.is_object() && frame.contains("cmd") && frame["cmd"].is_number_integer() &&
                    whole<std::int32_t>(frame["cmd"], "cmd") == kSignIn)
                    scripted_ = true;
        // A malformed section stops the start.
        signInBody(Progress{});
        // signInBody writes only day states, not prizes, so the sign-in prizes need this separate
        // check. Each is a single award entry and is wrapped in a list because writeAward takes
        // one.
        platform::ByteArray check;
        for (const auto& day : listOf(signIn(), "prizes")) writeAward(check, platform::JsonValue::array({day}));
        onlineBody(Progress{});
        // The level affects only a flag in the body, so building it for level 1 checks every level
        // prize.
        levelsBody(Progress{}, 1);
    }
    std::string name() const override { return "gift packs"; }
    std::vector<int> requests() const override { return {4938, 5060, 4728, 5191, 5194}; }

    bool answer(Request& r) override {
        Progress& p = progress(r.account);
        switch (r.cmd) {
        case 4938:
            // A repeated sign-in, or one after the last day, skips the payment and only gets the
            // state again.
            if (!p.signedToday && p.signedDays < days()) {
                p.signedToday = true;
                ++p.signedDays;
                std::cout << "devserver: " << printable(r.account) << " signed in day " << p.signedDays << std::endl;
                // The count is raised first, so it now names the day to pay: from 4 signed days it
                // becomes 5, and day 5 is credited.
                creditDay(r, p.signedDays);
            }
            r.connection.send(buildFrame(kSignIn, signInBody(p)));
            return true;
        case 5060:
            // A make-up fills the next day in the row and leaves signedToday alone, so it neither
            // uses up nor replaces today's sign-in. It is bounded by both the make-ups left and
            // the length of the month.
            if (p.coverUsed < coverNum() && p.signedDays < days()) {
                ++p.coverUsed;
                ++p.signedDays;
                std::cout << "devserver: " << printable(r.account) << " made up day " << p.signedDays << std::endl;
                creditDay(r, p.signedDays);
            }
            r.connection.send(buildFrame(kSignIn, signInBody(p)));
            return true;
        case 4728: claimOnline(r, p, readClaim(r.body)); return true;
        case 5191: r.connection.send(buildFrame(kLevels, levelsBody(p, level(r.account)))); return true;
        case 5194: claimLevel(r, p, readClaim(r.body)); return true;
        default: return false;
        }
    }

    // The all-data answer carries the three states, unless the scenario scripts them itself.
    std::vector<Bytes> allData(const std::string& account) override {
        if (scripted_ || !section_.is_object() || section_.empty()) return {};
        Progress& p = progress(account);
        // Must come before onlineBody below, which reads it. Each all-data answer restarts the
        // session count, so the seconds go back to the section's own number.
        p.onlineSince = server_.loop().nowMs();  // the session's online time starts at its all-data answer
        return {buildFrame(kSignIn, signInBody(p)), buildFrame(kOnline, onlineBody(p)),
                buildFrame(kLevels, levelsBody(p, level(account)))};
    }

    void roleCreated(const std::string& account) override { progress_.erase(account); }

    // Per account: the days signed, today's sign-in, the make-ups used and
    // the prizes claimed, so that none is claimed twice across a restart.
    platform::JsonValue save() const override {
        // onlineSince is not saved. A restored account has -1 there and gains no session time
        // until allData stamps it.
        platform::JsonValue out = platform::JsonValue::object();
        for (const auto& [account, p] : progress_)
            out[account] = {{"signedDays", p.signedDays},
                            {"signedToday", p.signedToday},
                            {"coverUsed", p.coverUsed},
                            {"online", std::vector<std::int32_t>(p.online.begin(), p.online.end())},
                            {"levels", std::vector<std::int32_t>(p.levels.begin(), p.levels.end())}};
        return out;
    }
    // Reads into a local map that replaces progress_ only at the end, so a bad record leaves the
    // current progress whole.
    void restore(const platform::JsonValue& saved) override {
        if (!saved.is_object()) throw platform::FormatError("gift packs: not a record per account");
        std::map<std::string, Progress> progress;
        try {
            for (const auto& [account, e] : saved.items()) {
                Progress p;
                // The one required key: at() throws when it is missing, while the others fall back
                // to "nothing done yet".
                p.signedDays = whole<std::int32_t>(e.at("signedDays"), "signedDays");
                p.signedToday = e.value("signedToday", false);
                p.coverUsed = valueOr(e, "coverUsed", 0);
                for (const auto& id : e.value("online", platform::JsonValue::array()))
                    p.online.insert(whole<std::int32_t>(id));
                for (const auto& lv : e.value("levels", platform::JsonValue::array()))
                    p.levels.insert(whole<std::int32_t>(lv));
                progress[account] = std::move(p);
            }
        } catch (const platform::FormatError&) {
            // Passed on as it is; this handler has to stand before the general one, which would
            // otherwise wrap the message a second time. Other exceptions become FormatError there,
            // so a caller has one type to expect.
            throw;
        } catch (const std::exception& e) {
            throw platform::FormatError(std::string("gift packs: ") + e.what());
        }
        progress_ = std::move(progress);
    }

private:
    // signedDays counts sign-ins and make-ups together, so the signed days always form an unbroken
    // run from day 1. coverUsed only limits how many of them may be make-ups.
    struct Progress {
        int signedDays = -1;  // -1: the section's
        bool signedToday = false;
        int coverUsed = 0;
        // Keyed by prize id and by level, so two prizes with the same key count as one: claiming
        // the first also hides the second.
        std::set<std::int32_t> online, levels;  // claimed
        double onlineSince = -1;                // loop ms of the session's start (-1: none yet)
    };

    const platform::JsonValue& signIn() const {
        static const platform::JsonValue empty = platform::JsonValue::object();
        return section_.is_object() && section_.contains("signIn") ? section_["signIn"] : empty;
    }
    int days() const { return intOf(signIn(), "days", 31); }
    int coverNum() const { return intOf(signIn(), "coverNum"); }

    // Creates the entry on first use and replaces the -1 by the section's "signed". The reference
    // stays valid while other accounts are added, which answer relies on as it holds it through
    // the crediting.
    Progress& progress(const std::string& account) {
        auto& p = progress_[account];
        if (p.signedDays < 0) p.signedDays = intOf(signIn(), "signed");
        return p;
    }
    int level(const std::string& account) {
        auto* roles = server_.answers<RoleAnswerSet>();
        return roles ? roles->values(account).level : 1;
    }

    // 4933: month, coverNum, the days (signed: 2, today's: 1 until signed, later: 0), tdcheck.
    Bytes signInBody(const Progress& p) const {
        auto b = answerBody();
        b.writeInt(intOf(signIn(), "month", 1));
        b.writeInt(coverNum() - p.coverUsed);
        const int n = days();
        b.writeInt(n);
        // The constructor passes a bare Progress that never went through progress(), so the -1 has
        // to be resolved here as well.
        const int signedDays = p.signedDays < 0 ? intOf(signIn(), "signed") : p.signedDays;
        for (int d = 1; d <= n; ++d) {
            b.writeInt(d);
            // With 4 days signed and today open, days 1 to 4 give 2, day 5 gives 1 and the rest 0.
            // After the sign-in 5 days are signed, days 1 to 5 give 2 and day 6 gives 0, since
            // signedToday holds it back.
            b.writeInt(d <= signedDays ? 2 : (d == signedDays + 1 && !p.signedToday ? 1 : 0));
        }
        b.writeBoolean(p.signedToday);
        return b.bytes();
    }

    const platform::JsonValue& onlineSection() const {
        static const platform::JsonValue empty = platform::JsonValue::object();
        return section_.is_object() && section_.contains("online") ? section_["online"] : empty;
    }

    // The section's online seconds and those of the session so far, so that
    // every answer counts on from the one before.
    std::int32_t onlineSeconds(const Progress& p) const {
        const std::int32_t base = intOf(onlineSection(), "seconds");
        if (p.onlineSince < 0) return base;
        // A clock reading before the start counts as no time, so the result never falls below the
        // base.
        const double session = std::max(0.0, (server_.loop().nowMs() - p.onlineSince) / 1000.0);
        // Whole seconds only: with a base of 100, a start at 5000 ms and now at 12900 ms, 7.9
        // becomes 7 and the result is 107. The sum is made and capped as a double, so the cast
        // cannot overflow.
        return static_cast<std::int32_t>(std::min<double>(base + std::floor(session), INT32_MAX));
    }

    // 4727: the online seconds and the prizes not claimed (canget once their time has passed).
    Bytes onlineBody(const Progress& p) const {
        // Read once, so the seconds sent and the flags of the prizes agree.
        const std::int32_t seconds = onlineSeconds(p);
        auto b = answerBody();
        b.writeInt(seconds);
        const auto& prizes = listOf(onlineSection(), "prizes");
        // The count goes out before the entries, so the prizes are walked twice. Both loops must
        // skip the same ones, or the reader would lose its place in the body.
        std::int32_t n = 0;
        for (const auto& prize : prizes)
            if (!p.online.count(intOf(prize, "id"))) ++n;
        b.writeInt(n);
        for (const auto& prize : prizes) {
            const std::int32_t id = intOf(prize, "id");
            if (p.online.count(id)) continue;
            b.writeInt(id);
            b.writeString("在线礼包");
            const std::int32_t need = intOf(prize, "needTime");
            b.writeInt(need);
            // The boundary counts as reached: a needTime of 60 is false at 59 seconds and true at
            // 60. claimOnline applies the same rule.
            b.writeBoolean(need <= seconds);
            writeAward(b, prize.contains("award") ? prize["award"] : platform::JsonValue::array());
        }
        return b.bytes();
    }

    // 5193: the level prizes not claimed, canget when the role's level reaches them.
    Bytes levelsBody(const Progress& p, int roleLevel) const {
        const auto& levels = listOf(section_, "levels");
        auto b = answerBody();
        std::int32_t n = 0;
        for (const auto& l : levels)
            if (!p.levels.count(intOf(l, "level"))) ++n;
        b.writeInt(n);
        for (const auto& l : levels) {
            const std::int32_t lv = intOf(l, "level");
            if (p.levels.count(lv)) continue;
            b.writeInt(lv);
            // claimLevel refuses on the exact opposite of this test, so a prize flagged true here
            // can be claimed.
            b.writeBoolean(roleLevel >= lv);
            writeAward(b, l.contains("award") ? l["award"] : platform::JsonValue::array());
        }
        return b.bytes();
    }

    void claimOnline(Request& r, Progress& p, std::int32_t id) {
        for (const auto& prize : listOf(onlineSection(), "prizes")) {
            if (intOf(prize, "id") != id || p.online.count(id)) continue;
            // Too early ends the search with nothing recorded, so the same claim can succeed
            // later.
            if (intOf(prize, "needTime") > onlineSeconds(p)) break;
            // Recorded before the state is built below, which therefore no longer lists the prize.
            p.online.insert(id);
            std::cout << "devserver: " << printable(r.account) << " claimed online prize " << id << std::endl;
            credit(r, prize);
            break;
        }
        r.connection.send(buildFrame(kOnline, onlineBody(p)));
    }

    void claimLevel(Request& r, Progress& p, std::int32_t lv) {
        // Read once, so the check and the flags in the reply use the same level.
        const int roleLevel = level(r.account);
        for (const auto& l : listOf(section_, "levels")) {
            if (intOf(l, "level") != lv || p.levels.count(lv) || roleLevel < lv) continue;
            p.levels.insert(lv);
            std::cout << "devserver: " << printable(r.account) << " claimed level prize " << lv << std::endl;
            credit(r, l);
            break;
        }
        r.connection.send(buildFrame(kLevels, levelsBody(p, roleLevel)));
    }

    // The prize of sign-in day `day` (from 1), as the month's row of the
    // sign-in table gives it ("signIn"."prizes", one award entry a day, with
    // "vip": the VIP level from which it is paid twice).
    void creditDay(Request& r, int day) {
        const auto& prizes = listOf(signIn(), "prizes");
        // The caller has already counted the day, so a day beyond the list stays signed and simply
        // pays nothing.
        if (day < 1 || static_cast<std::size_t>(day) > prizes.size()) {
            std::cout << "devserver: sign-in day " << day << " has no prize in the scenario" << std::endl;
            return;
        }
        // A copy, because the doubling below changes the entry and must not reach the scenario's
        // own prize, which other accounts share.
        platform::JsonValue entry = prizes[static_cast<std::size_t>(day - 1)];
        const std::int32_t vip = intOf(entry, "vip");
        auto* roles = server_.answers<RoleAnswerSet>();
        // A vip of 0 or none means the prize is never doubled, whatever the role's VIP level.
        if (vip > 0 && roles && roles->vipLevel(r.account) >= vip) {
            const char* key = entry.contains("item") ? "stack" : "amount";
            // A stack of 3 becomes 6, and an item without a stack counts as 1 and becomes 2. The
            // value is widened before the multiplication, so doubling cannot overflow 32 bits.
            entry[key] = static_cast<std::int64_t>(intOf(entry, key, 1)) * 2;
        }
        credit(r, platform::JsonValue{{"award", platform::JsonValue::array({entry})}});
        std::cout << "devserver: " << printable(r.account) << " got the prize of sign-in day " << day << std::endl;
    }

    // A prize's currencies go to the role (its property push) and its items
    // into the bag.
    void credit(Request& r, const platform::JsonValue& prize) {
        // A prize without an award list is still a valid claim; it just pays nothing.
        if (!prize.contains("award") || !prize["award"].is_array()) return;
        std::vector<platform::JsonValue> items;
        for (const auto& e : prize["award"])
            if (e.is_object() && e.contains("item") && e["item"].is_object()) {
                platform::JsonValue item = e["item"];
                // The award keeps the stack beside the item, but giveToBag receives only the
                // items, so the number is copied into each one.
                item["stack"] = intOf(e, "stack", 1);
                items.push_back(std::move(item));
            }
        if (!items.empty()) giveToBag(server_, r.connection, r.account, items);
        auto* roles = server_.answers<RoleAnswerSet>();
        // Without the role's answer set the items above are still given, but no currency is paid.
        if (!roles) return;
        roles->earnAll(r.account, prize["award"]);
        // Sent after earnAll, so that the push can carry the new amounts.
        roles->pushValues(r.connection, r.account);
    }

    DevServer& server_;
    platform::JsonValue section_ = platform::JsonValue::object();
    // Silences only allData; the requests are answered from the section either way.
    bool scripted_ = false;
    std::map<std::string, Progress> progress_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeLibaoAnswers(DevServer& server) { return std::make_unique<LibaoAnswerSet>(server); }

}  // namespace devserver
