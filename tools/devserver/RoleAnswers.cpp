#include "tools/devserver/RoleAnswers.h"

#include <algorithm>
#include <iostream>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace devserver {

namespace {

constexpr int kProperty = 4352;
constexpr int kLevelUp = 4382;

// Copies the bytes into a little-endian buffer, so reading a record from it leaves the caller's
// bytes alone; without an argument it starts empty, for writing.
platform::ByteArray le(const Bytes& bytes = {}) {
    platform::ByteArray b{Bytes(bytes)};
    b.setEndian(platform::Endian::Little);
    return b;
}

Bytes toBytes(platform::ByteArray& b) {
    b.setPosition(0);
    return b.bytes();
}

// The level-up message: level, experience and a full level's as texts, no new
// skill, no special skill, no opened feature, no next opening, then the vigour
// before, after and at most.
Bytes levelUp(const RoleAnswerSet::Values& v) {
    auto b = le();
    b.writeInt(v.level);
    b.writeString(std::to_string(v.exp));
    b.writeString(std::to_string(v.maxExp));
    for (int i = 0; i < 3; ++i) b.writeInt(0);  // skills, special skills, opened features
    b.writeInt(0);                              // the next opening's level
    b.writeInt(0);                              // and its features
    // Vigour before and after are the same number, as a level made here refills none.
    b.writeInt(v.vigour);
    b.writeInt(v.vigour);
    b.writeInt(v.maxVigour);
    return toBytes(b);
}

}  // namespace

// Without a level table levels_ stays empty: gainLevels then makes no level and each role keeps
// the maxExp it has.
RoleAnswerSet::RoleAnswerSet(DevServer& server) : server_(server) {
    const auto& scenario = server.scenario();
    if (!scenario.contains("roles") || !scenario["roles"].is_object()) return;
    const auto& roles = scenario["roles"];
    if (!roles.contains("levels")) return;
    if (!roles["levels"].is_array()) throw platform::FormatError("scenario: roles.levels is not a list of numbers");
    for (const auto& exp : roles["levels"]) {
        // gainLevels stops at a maxExp that is not above 0, so such an entry would end the
        // levelling there; it is refused at the start instead.
        if (!exp.is_number_integer() || whole<std::int64_t>(exp) <= 0)
            throw platform::FormatError("scenario: roles.levels holds a value that is not a positive whole number");
        levels_.push_back(whole<std::int64_t>(exp));
    }
}

bool RoleAnswerSet::answer(Request& r) {
    AccountScenario& accounts = server_.accounts();
    if (r.cmd == 4098) {
        // For an account with a role this set sends nothing, and false says the login was not
        // answered here.
        if (accounts.hasRole(r.account)) return false;
        // A new account on this server: the login is acknowledged as a first
        // login and the client is asked to create a role.
        std::cout << "devserver: " << printable(r.account) << " has no role yet" << std::endl;
        r.connection.send(
            buildFrame(4099, buildBody(platform::JsonValue::array({{{"bool", true}},
                                                                   {{"string", r.account}},
                                                                   {{"string", "dev-access-new"}},
                                                                   {{"string", server_.var("reconnectKey", r.account)}},
                                                                   {{"bool", true}}}),
                                       {})));
        r.connection.send(
            buildFrame(4108, buildBody(platform::JsonValue::array({{{"int32", 0}}, {{"string", r.account}}}), {})));
        return true;
    }
    // Asked before createRole, because afterwards an old role and a new one look alike. The server
    // is told only when this very request made the role, not when it was repeated or refused.
    const bool had = accounts.hasRole(r.account);
    for (const Bytes& frame : accounts.createRole(r.account, r.body)) r.connection.send(frame);
    // A new role starts its tutorial at the beginning and has seen no drama;
    // its data comes when the client asks for it (4111) after the first battle.
    if (!had && accounts.hasRole(r.account)) server_.roleCreated(r.account);
    return true;
}

// Parses the record out of the scripted 4111 answer on each call and never looks at values_. A
// missing, empty or unreadable body gives a value that is no object, so callers test is_object()
// before they use a key.
platform::JsonValue RoleAnswerSet::scripted(const std::string& account) const {
    const auto body = server_.scriptedBody(account, "4111", kProperty);
    if (!body || body->empty()) return {};
    auto in = le(*body);
    try {
        return recordbuilder::readPlayer(in);
    } catch (const std::exception& e) {
        // A scenario whose property push is no whole record keeps it as written.
        std::cout << "devserver: the scripted property push of " << printable(account) << " is no player record ("
                  << e.what() << "); its values are not kept" << std::endl;
        return {};
    }
}

// Level 1 is index 0. With levels 100, 200, 300, level 2 gives 200, while level 4 gives the
// caller's fallback.
std::int64_t RoleAnswerSet::maxExpOf(int level, std::int64_t otherwise) const {
    return level >= 1 && static_cast<std::size_t>(level) <= levels_.size()
               ? levels_[static_cast<std::size_t>(level - 1)]
               : otherwise;
}

// Creates the entry on first use, which is why the changing methods call it before they take
// values_[account]: the bare index would make an entry of zeros at level 1 and the scripted values
// would never be read. The reference outlives the adding of other accounts, since a std::map does
// not move its entries, but not roleCreated or restore.
const RoleAnswerSet::Values& RoleAnswerSet::values(const std::string& account) {
    auto it = values_.find(account);
    if (it != values_.end()) return it->second;
    Values v;
    if (const auto p = scripted(account); p.is_object()) {
        // The record's name for copper is silver; property writes it back under the same key.
        v.copper = whole<std::int64_t>(p["silver"], "silver");
        v.gold = whole<std::int64_t>(p["gold"], "gold");
        v.exp = whole<std::int64_t>(p["exp"], "exp");
        v.maxExp = whole<std::int64_t>(p["maxExp"], "maxExp");
        v.level = whole<std::int32_t>(p["level"], "level");
        v.vigour = whole<std::int32_t>(p["vigour"], "vigour");
        v.maxVigour = whole<std::int32_t>(p["maxVigour"], "maxVigour");
        // The record may lack the keys from here on; a missing one leaves its value at 0.
        if (p.contains("friendPt")) v.friendPt = whole<std::int64_t>(p["friendPt"], "friendPt");
        if (p.contains("soul")) v.soul = whole<std::int64_t>(p["soul"], "soul");
        if (p.contains("muyehuiji")) v.emblems = whole<std::int64_t>(p["muyehuiji"], "muyehuiji");
        if (p.contains("petChakela")) v.chakra = whole<std::int64_t>(p["petChakela"], "petChakela");
        if (p.contains("medal")) v.medals = whole<std::int64_t>(p["medal"], "medal");
        if (p.contains("teamDuplicateScore"))
            v.teamScore = whole<std::int64_t>(p["teamDuplicateScore"], "teamDuplicateScore");
    }
    // An account without a scripted record gets an entry too, with the defaults, so it can earn
    // and spend although pushValues sends it nothing.
    return values_.emplace(account, v).first->second;
}

// Does not refuse a cost the role cannot pay: 5 vigour less 8 leaves 0. A caller that wants a
// refusal has to look at values first.
void RoleAnswerSet::spendVigour(const std::string& account, int vigour) {
    values(account);
    Values& v = values_[account];
    v.vigour = std::max(0, v.vigour - vigour);
}

bool RoleAnswerSet::spend(const std::string& account, std::int64_t copper, std::int64_t gold) {
    values(account);
    Values& v = values_[account];
    // Both amounts are tested before either is taken: with 50 copper and no gold, a price of 10
    // copper and 1 gold takes nothing. Negative prices are refused because subtracting them would
    // pay the role.
    if (copper < 0 || gold < 0 || v.copper < copper || v.gold < gold) return false;
    v.copper -= copper;
    v.gold -= gold;
    return true;
}

bool RoleAnswerSet::spendPoints(const std::string& account, std::int64_t friendPt, std::int64_t soul) {
    values(account);
    Values& v = values_[account];
    // One test covers both kinds of points, as in spend, so a price is never half paid.
    if (friendPt < 0 || soul < 0 || v.friendPt < friendPt || v.soul < soul) return false;
    v.friendPt -= friendPt;
    v.soul -= soul;
    return true;
}

bool RoleAnswerSet::spendEmblems(const std::string& account, std::int64_t emblems) {
    values(account);
    Values& v = values_[account];
    // An exact amount is enough: 5 emblems pay a price of 5 and leave 0.
    if (emblems < 0 || v.emblems < emblems) return false;
    v.emblems -= emblems;
    return true;
}

bool RoleAnswerSet::spendMedals(const std::string& account, std::int64_t medals) {
    values(account);
    Values& v = values_[account];
    if (medals < 0 || v.medals < medals) return false;
    v.medals -= medals;
    return true;
}

bool RoleAnswerSet::spendTeamScore(const std::string& account, std::int64_t score) {
    values(account);
    Values& v = values_[account];
    // The score is part of the property record, so a later property push shows the client what is
    // left.
    if (score < 0 || v.teamScore < score) return false;
    v.teamScore -= score;
    return true;
}

void RoleAnswerSet::addCopper(const std::string& account, std::int64_t copper) {
    values(account);
    Values& v = values_[account];
    // A negative amount takes copper away and stops at 0, where spend would refuse it.
    v.copper = std::max<std::int64_t>(0, v.copper + copper);
}

bool RoleAnswerSet::addChakra(const std::string& account, std::int64_t delta) {
    values(account);
    Values& v = values_[account];
    // Unlike addCopper, a loss that is too large is refused whole: 30 chakra with a delta of -40
    // stay 30.
    if (v.chakra + delta < 0) return false;
    v.chakra += delta;
    return true;
}

void RoleAnswerSet::addGold(const std::string& account, std::int64_t gold) {
    values(account);
    Values& v = values_[account];
    v.gold = std::max<std::int64_t>(0, v.gold + gold);
}

void RoleAnswerSet::pushValues(Connection& connection, const std::string& account) {
    // Levels come first, so that the property push already holds the new level and the experience
    // left over. A role without a record still gets its levels, only unsent.
    const bool levelled = gainLevels(account);
    if (!scripted(account).is_object()) return;  // no record to push
    connection.send(buildFrame(kProperty, property(account)));
    // One message is sent however many levels were made; it names the last one.
    if (levelled) connection.send(buildFrame(kLevelUp, levelUp(values(account))));
}

// VIP is not among the kept values, so playing does not change it; it is read from the script each
// time.
int RoleAnswerSet::vipLevel(const std::string& account) const {
    const auto p = scripted(account);
    return p.is_object() && p.contains("vip") && p["vip"].is_number_integer() ? whole<std::int32_t>(p["vip"], "vip")
                                                                              : 0;
}

Bytes RoleAnswerSet::property(const std::string& account) {
    const Values& v = values(account);
    platform::JsonValue p = scripted(account);
    // Both callers have already turned away a role without a record, so this is only a fallback
    // that lets the keys below be set.
    if (!p.is_object()) p = platform::JsonValue::object();
    p["silver"] = v.copper;
    p["gold"] = v.gold;
    p["exp"] = v.exp;
    p["maxExp"] = v.maxExp;
    p["level"] = v.level;
    p["vigour"] = v.vigour;
    p["maxVigour"] = v.maxVigour;
    p["friendPt"] = v.friendPt;
    p["soul"] = v.soul;
    p["muyehuiji"] = v.emblems;
    // A created role wears the figure it was made with: its head and its sex.
    if (const int figure = server_.accounts().figureOf(account); figure > 0) {
        // Figure 1 gives sex 0 and figure 2 gives sex 1. With a figure of 0 or less the scripted
        // look stays.
        p["appr"] = figure;
        p["sex"] = figure - 1;
    }
    p["petChakela"] = v.chakra;
    p["medal"] = v.medals;
    p["teamDuplicateScore"] = v.teamScore;
    auto out = le();
    recordbuilder::writePlayer(out, p);
    return toBytes(out);
}

std::optional<Bytes> RoleAnswerSet::rewrite(const std::string& account, int cmd, const Bytes& body) {
    // Other messages, empty bodies and roles without a readable record get no replacement. Where
    // there is one, it is built from the record in the scripted 4111 answer, not from the body
    // passed in.
    if (cmd != kProperty || body.empty() || !scripted(account).is_object()) return std::nullopt;
    return property(account);
}

void RoleAnswerSet::earn(const std::string& account, int currency, std::int64_t amount) {
    values(account);
    Values& v = values_[account];
    // The amount may be negative; the total then stops at 0.
    const auto add = [amount](std::int64_t& into) { into = std::max<std::int64_t>(0, into + amount); };
    switch (currency) {
    // Only the total grows here. The levels it reaches are made by the next pushValues.
    case -1: add(v.exp); break;
    case -2: add(v.copper); break;
    case -3: add(v.gold); break;
    // Vigour is an int, so the sum is made and held at 0 or more in 64 bits before it is narrowed.
    // maxVigour is no limit here: 90 of 100 plus 20 gives 110.
    case -8: v.vigour = static_cast<int>(std::max<std::int64_t>(0, v.vigour + amount)); break;
    case -11: add(v.soul); break;
    case -15: add(v.emblems); break;
    case -16: add(v.friendPt); break;
    case -18: add(v.medals); break;
    default: break;  // the other currencies are not kept
    }
}

void RoleAnswerSet::earnAll(const std::string& account, const platform::JsonValue& awards) {
    if (!awards.is_array()) return;
    for (const auto& entry : awards) {
        if (!entry.is_object() || !entry.contains("id") || !entry.contains("amount") || entry.contains("item"))
            continue;
        // An entry with a fractional or textual id or amount is passed over without a throw, so
        // the rest of the list is still earned.
        if (!entry["id"].is_number_integer() || !entry["amount"].is_number_integer()) continue;
        earn(account, whole<std::int32_t>(entry["id"], "id"), whole<std::int64_t>(entry["amount"], "amount"));
    }
}

bool RoleAnswerSet::gainLevels(const std::string& account) {
    values(account);
    Values& v = values_[account];
    // Each full level's experience makes a level, as far as the table goes.
    bool levelled = false;
    // With levels 100, 200, 300, a role at level 1 with 350 of 100 experience goes to level 2 with
    // 250 left, then to level 3 with 50 of 300. The loop ends when the level equals the table's
    // length, and experience then piles up unspent. The first step uses the maxExp already in the
    // entry; later ones take it from the table.
    while (v.maxExp > 0 && v.exp >= v.maxExp && static_cast<std::size_t>(v.level) < levels_.size()) {
        v.exp -= v.maxExp;
        ++v.level;
        v.maxExp = maxExpOf(v.level, v.maxExp);
        levelled = true;
    }
    return levelled;
}

// Both award lists are added before the single push at the end, so the client gets one property
// push with the sum and at most one level-up.
void RoleAnswerSet::fought(Request& r, const BattleAnswer& battle) {
    for (const char* list : {"award", "randAward"})
        if (battle.award.is_object() && battle.award.contains(list)) earnAll(r.account, battle.award[list]);
    const Values& v = values(r.account);
    // The vigour the fight cost was taken before it (spendVigour).
    std::cout << "devserver: " << printable(r.account) << " now level " << v.level << ", experience " << v.exp << "/"
              << v.maxExp << ", copper " << v.copper << ", gold " << v.gold << ", vigour " << v.vigour << std::endl;
    pushValues(r.connection, r.account);
}

// Dropping the entry makes the next use read the scripted values again, so nothing credited to the
// account before its role was made carries over.
void RoleAnswerSet::roleCreated(const std::string& account) { values_.erase(account); }

// Writes the field names of Values, not the record's keys (emblems, not muyehuiji); restore reads
// the same names, so the two must change together. Accounts whose values were never asked for have
// no entry and are left out.
platform::JsonValue RoleAnswerSet::save() const {
    platform::JsonValue out = platform::JsonValue::object();
    for (const auto& [account, v] : values_)
        out[account] = {{"copper", v.copper},       {"gold", v.gold},         {"exp", v.exp},
                        {"maxExp", v.maxExp},       {"level", v.level},       {"vigour", v.vigour},
                        {"maxVigour", v.maxVigour}, {"friendPt", v.friendPt}, {"soul", v.soul},
                        {"emblems", v.emblems},     {"chakra", v.chakra},     {"medals", v.medals},
                        {"teamScore", v.teamScore}};
    return out;
}

void RoleAnswerSet::restore(const platform::JsonValue& saved) {
    if (!saved.is_object()) throw platform::FormatError("roles: not a record per account");
    // Everything is read into a local map first, so a throw halfway leaves the current values as
    // they were.
    std::map<std::string, Values> values;
    for (const auto& [account, e] : saved.items()) {
        if (!e.is_object()) throw platform::FormatError("roles of " + printable(account) + ": not a record");
        Values v;
        // These seven are required: at() throws when one is missing.
        v.copper = whole<std::int64_t>(e.at("copper"), "copper");
        v.gold = whole<std::int64_t>(e.at("gold"), "gold");
        v.exp = whole<std::int64_t>(e.at("exp"), "exp");
        v.maxExp = whole<std::int64_t>(e.at("maxExp"), "maxExp");
        v.level = whole<std::int32_t>(e.at("level"), "level");
        v.vigour = whole<std::int32_t>(e.at("vigour"), "vigour");
        v.maxVigour = whole<std::int32_t>(e.at("maxVigour"), "maxVigour");
        // Files written before the points were kept have none: the scripted ones stand.
        const auto p = scripted(account);
        // These two have the same key in the state file and in the record, so one loop serves
        // both; the values below have a different name in each.
        for (auto [key, into] : {std::pair{"friendPt", &v.friendPt}, std::pair{"soul", &v.soul}}) {
            if (e.contains(key))
                *into = whole<std::int64_t>(e.at(key));
            else if (p.is_object() && p.contains(key))
                *into = whole<std::int64_t>(p[key]);
        }
        // A saved 0 counts as saved and is not replaced by the scripted number; only a missing key
        // falls back.
        if (e.contains("emblems"))
            v.emblems = whole<std::int64_t>(e.at("emblems"), "emblems");
        else if (p.is_object() && p.contains("muyehuiji"))
            v.emblems = whole<std::int64_t>(p["muyehuiji"], "muyehuiji");
        if (e.contains("chakra"))
            v.chakra = whole<std::int64_t>(e.at("chakra"), "chakra");
        else if (p.is_object() && p.contains("petChakela"))
            v.chakra = whole<std::int64_t>(p["petChakela"], "petChakela");
        if (e.contains("medals"))
            v.medals = whole<std::int64_t>(e.at("medals"), "medals");
        else if (p.is_object() && p.contains("medal"))
            v.medals = whole<std::int64_t>(p["medal"], "medal");
        if (e.contains("teamScore"))
            v.teamScore = whole<std::int64_t>(e.at("teamScore"), "teamScore");
        else if (p.is_object() && p.contains("teamDuplicateScore"))
            v.teamScore = whole<std::int64_t>(p["teamDuplicateScore"], "teamDuplicateScore");
        values[account] = v;
    }
    // Replaces all entries, so an account the file does not name starts from its script again at
    // its next use.
    values_ = std::move(values);
}

std::unique_ptr<AnswerSet> makeRoleAnswers(DevServer& server) { return std::make_unique<RoleAnswerSet>(server); }

}  // namespace devserver
