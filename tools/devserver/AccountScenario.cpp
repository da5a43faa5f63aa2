/*
 * Answers the account web API from memory: registration, login, the shop page, orders and payment
 * reports, and also the creation of a role for an account. http checks a request step by step and
 * changes accounts_ or orders_ when it is accepted. An order starts unpaid, gets a place in the
 * payment sequence from GoToPay, and is listed by uncredited until credited marks it. roleNames_
 * repeats the role names held in accounts_ so that a taken name is found quickly, and the two must
 * change together. The save and restore methods carry accounts and orders over as JSON.
 */
#include "tools/devserver/AccountScenario.h"

#include <algorithm>
#include <iostream>

#include "platform/codec/Crypto.h"
#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/Printable.h"

namespace devserver {
namespace {

constexpr std::string_view kPrefix = "/Vd_Api/VdApi/";

// Widens each byte with a zero high byte, which is UTF-16LE for ASCII text alone: "A" becomes 41
// 00. The key seeds are hashed in this form.
Bytes utf16le(const std::string& ascii) {
    Bytes out;
    for (unsigned char c : ascii) {
        out.push_back(c);
        out.push_back(0);
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Strict %XX decoding ('+' stays '+'); nothing for a broken escape.
std::optional<std::string> percentDecode(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // Both digits must lie inside the text. For "%41" at i = 0 the size is 3 and the test
        // passes, while "%4" has size 2 and is refused.
        if (i + 2 >= s.size()) return std::nullopt;
        const int hi = hexValue(s[i + 1]), lo = hexValue(s[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "%41" gives 4 * 16 + 1 = 65, the letter A. Adding 2 here and 1 in the loop steps over
        // the whole escape.
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Splits at '&' and then at the first '=', and decodes afterwards, so an escaped '&' or '=' stays
// part of its name or value. An empty text is a valid empty list, "a=" has an empty value, and
// "a=1&" fails because the piece after the '&' has no '='.
std::optional<Pairs> parsePairs(std::string_view q) {
    Pairs out;
    if (q.empty()) return out;
    while (true) {
        const std::size_t amp = q.find('&');
        const std::string_view pair = q.substr(0, amp);
        const std::size_t eq = pair.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        auto name = percentDecode(pair.substr(0, eq));
        auto value = percentDecode(pair.substr(eq + 1));
        if (!name || !value) return std::nullopt;
        out.emplace_back(*name, *value);
        if (amp == std::string_view::npos) break;
        q.remove_prefix(amp + 1);
    }
    return out;
}

// The names must match in number and in order, so a missing, extra, repeated or swapped parameter
// fails.
bool namesAre(const Pairs& pairs, std::initializer_list<const char*> names) {
    if (pairs.size() != names.size()) return false;
    std::size_t i = 0;
    for (const char* n : names)
        if (pairs[i++].first != n) return false;
    return true;
}

// The first pair of that name wins. A missing name gives the same empty text as an empty value, so
// callers that need the difference check the names first.
std::string valueOf(const Pairs& pairs, const std::string& name) {
    for (const auto& [n, v] : pairs)
        if (n == name) return v;
    return {};
}

// Applies to account names and passwords alike: 6 to 20 characters, with no upper-case letters.
bool validAccountText(const std::string& s) {
    if (s.size() < 6 || s.size() > 20) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
    return true;
}

}  // namespace

AccountScenario::AccountScenario(AccountApiKeys keys, const platform::JsonValue& scenario) : keys_(std::move(keys)) {
    if (!scenario.is_object() || !scenario.contains("accounts")) return;
    for (const auto& a : scenario["accounts"]) {
        // An account without a platform counts as platform "1", and one without a role still has
        // to create it.
        Account account = withPassword(a.value("password", ""), a.value("platform", "1"));
        account.role = a.value("role", "");
        if (!account.role.empty()) roleNames_.insert(account.role);
        accounts_[a.value("account", "")] = account;
    }
}

std::string AccountScenario::status(const std::string& code, const platform::JsonValue& extra) const {
    // The code is set after the extra fields are copied, so a StatusCode among them would be
    // replaced. Anything but an object in extra counts as no extra fields.
    platform::JsonValue out = extra.is_object() ? extra : platform::JsonValue::object();
    out["StatusCode"] = code;
    return platform::Json::dump(out);
}

// The reason goes to the console alone; the client gets just the status code.
std::string AccountScenario::refuse(const std::string& call, const std::string& code, const std::string& why) const {
    std::cout << "devserver: account API " << printable(call) << " refused (" << printable(code)
              << "): " << printable(why) << std::endl;
    return status(code);
}

// SHA-256 of one seed gives the 32-byte AES key and MD5 of the other gives the 16-byte IV.
// Failures are left to the caller, which answers them with code 1001.
std::string AccountScenario::decryptData(const std::string& data) const {
    const Bytes key = platform::Crypto::sha256(utf16le(keys_.keySeed));
    const Bytes iv = platform::Crypto::md5(utf16le(keys_.ivSeed));
    const Bytes plain = platform::Crypto::aesCbcDecrypt(key, iv, platform::Crypto::base64Decode(data));
    return std::string(plain.begin(), plain.end());
}

std::optional<HttpReply> AccountScenario::http(const std::string& method, const std::string& target,
                                               const std::string& body) {
    const std::size_t q = target.find('?');
    const std::string path = target.substr(0, q);
    // No value means that the path belongs to another part of the server, so the caller can go on
    // looking. An unknown call under the prefix is different: it gets a 404 at the end of this
    // method.
    if (path.rfind(kPrefix, 0) != 0) return std::nullopt;
    const std::string call = path.substr(kPrefix.size());
    HttpReply reply;
    auto query = parsePairs(q == std::string::npos ? std::string_view() : std::string_view(target).substr(q + 1));
    if (!query) {
        reply.body = refuse(call, "1001", "a query that does not decode");
        return reply;
    }
    // The account text of "Data": Account, Password, PlatformID.
    auto account = [&](platform::JsonValue& text) -> std::string {
        // Returns the reason for a refusal, or an empty string once text holds exactly the three
        // expected fields. Errors of decryption and of JSON parsing both end up in the same
        // reason.
        try {
            text = platform::Json::parse(decryptData(valueOf(*query, "Data")));
        } catch (const std::exception& e) {
            return std::string("Data does not decrypt: ") + e.what();
        }
        if (!text.is_object() || text.size() != 3 || !text.contains("Account") || !text.contains("Password") ||
            !text.contains("PlatformID"))
            return "Data is not an account text";
        return {};
    };
    platform::JsonValue text;
    std::string why;
    if (call == "Login" || call == "CreateMember" || call == "PayLogin") {
        const bool order = call == "Login"          ? namesAre(*query, {"GameID", "ServerNo", "Data", "IP"})
                           : call == "CreateMember" ? namesAre(*query, {"GameID", "Data"})
                                                    : namesAre(*query, {"GameID", "ServerNo", "Data", "APKID"});
        // The checks run from the outside in: method and parameter names, then the encrypted text,
        // then the game id, then the account. The first that fails decides the code.
        if (method != "GET" || !order) {
            reply.body = refuse(call, "1001", "parameters missing or out of order");
            return reply;
        }
        // Login must carry the IP parameter, as the name check above demands, but its value has to
        // be empty.
        if (call == "Login" && !valueOf(*query, "IP").empty()) {
            reply.body = refuse(call, "1001", "IP is not empty");
            return reply;
        }
        if (!(why = account(text)).empty()) {
            reply.body = refuse(call, "1001", why);
            return reply;
        }
        if (valueOf(*query, "GameID") != "3") {
            reply.body = refuse(call, "1002", "unknown game id");
            return reply;
        }
        const std::string name = text["Account"].get<std::string>();
        const std::string password = text["Password"].get<std::string>();
        const std::string platformId = text["PlatformID"].get<std::string>();
        auto it = accounts_.find(name);
        if (call == "CreateMember") {
            if (it != accounts_.end()) {
                // A social account that exists already logs in this way.
                if (platformId != "2")
                    reply.body = refuse(call, "1003", "account already registered");
                else if (!it->second.password.empty())
                    reply.body = status("1003", {{"Account", name}, {"Password", it->second.password}});
                else if (passwordIs(it->second, password))
                    reply.body = status("1003", {{"Account", name}, {"Password", password}});
                else
                    reply.body = refuse(call, "1003", "social account registered with another password");
                return reply;
            }
            // The text rules do not apply to platform "2", whose names and passwords are stored as
            // they come. On other platforms "abc" fails for its length and "Abcdef" for its
            // capital.
            if (platformId != "2" && (!validAccountText(name) || !validAccountText(password))) {
                reply.body = refuse(call, "1004", "account or password invalid");
                return reply;
            }
            // The new account has no role yet, so hasRole gives false for it until createRole has
            // run.
            accounts_[name] = withPassword(password, platformId);
            std::cout << "devserver: account API CreateMember registered " << printable(name) << std::endl;
            reply.body = status("0000", {{"Account", name}, {"Password", password}});
            return reply;
        }
        if (it == accounts_.end()) {
            // The two calls number the same failures differently: an unknown account is 1004 for
            // Login and 1003 for PayLogin, and a wrong password is 1003 and 1002.
            reply.body = refuse(call, call == "Login" ? "1004" : "1003", "unknown account \"" + name + "\"");
            return reply;
        }
        if (!passwordIs(it->second, password)) {
            reply.body = refuse(call, call == "Login" ? "1003" : "1002", "wrong password");
            return reply;
        }
        if (call == "PayLogin") {
            reply.type = "text/html";
            reply.body = "<html><body>web shop of " + name + "</body></html>";
            return reply;
        }
        std::cout << "devserver: account API Login of " << printable(name) << " on "
                  << printable(valueOf(*query, "ServerNo")) << std::endl;
        reply.body = status("0000", {{"Account", name}, {"Password", password}});
        return reply;
    }
    if (call == "CreateOrder") {
        // Although this is a POST, its parameters are read from the query and the body is ignored.
        if (method != "POST" ||
            !namesAre(*query, {"Account", "PlatformID", "Product", "GameID", "ServerNo", "IP", "Key", "APKID"})) {
            reply.body = refuse(call, "1001", "parameters missing or out of order");
            return reply;
        }
        const std::string name = valueOf(*query, "Account");
        // The Key covers the decoded values in this fixed order between the two seeds. IP is a
        // required parameter but is not part of the sum, so its value does not affect the Key.
        const std::string joined = keys_.keySeed + name + valueOf(*query, "PlatformID") + valueOf(*query, "Product") +
                                   valueOf(*query, "GameID") + valueOf(*query, "ServerNo") + valueOf(*query, "APKID") +
                                   keys_.ivSeed;
        std::string expected = platform::Crypto::md5Hex(joined);
        // The comparison below is by case, so the digest is brought to the upper-case form in
        // which the Key is expected. The cast to unsigned char is needed because toupper is
        // undefined for negative values.
        for (char& c : expected) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (valueOf(*query, "Key") != expected || valueOf(*query, "APKID") != keys_.apkId) {
            reply.body = refuse(call, "1001", "wrong Key or package code");
            return reply;
        }
        if (!accounts_.contains(name)) {
            reply.body = refuse(call, "1003", "unknown account");
            return reply;
        }
        // With nextOrder_ at 7 the order becomes "VO7" and the counter moves to 8. saveOrders
        // keeps the counter, so numbering can go on after a restore.
        const std::string order = "VO" + std::to_string(nextOrder_++);
        // A paid value of 0 marks an order that has not been reported yet.
        orders_[order] = Order{name, valueOf(*query, "Product"), 0, {}, false};
        std::cout << "devserver: account API CreateOrder " << printable(order) << " for "
                  << printable(valueOf(*query, "Product")) << std::endl;
        reply.body = status("0000", {{"OrderNo", order}});
        return reply;
    }
    if (call == "GoToPay") {
        // Here the fields come from the body and the query must be empty. The four fields may
        // stand in any order, since they are counted and looked up by name, not compared with a
        // fixed list.
        auto form = parsePairs(body);
        if (method != "POST" || !query->empty() || !form || form->size() != 4 || valueOf(*form, "PayType") != "1" ||
            valueOf(*form, "OrderNo").empty()) {
            reply.body = refuse(call, "1001", "form fields missing");
            return reply;
        }
        const std::string order = valueOf(*form, "OrderNo");
        const auto known = orders_.find(order);
        if (known == orders_.end()) {
            reply.body = refuse(call, "1002", "unknown order");
            return reply;
        }
        // A second report is refused, so an order keeps the place and the contents of its first
        // one.
        if (known->second.paid != 0) {
            reply.body = refuse(call, "1003", "order already reported");
            return reply;
        }
        // This is a place in the sequence, not a plain flag: the first reported order gets 1 and
        // the next 2. paid() sorts by it.
        known->second.paid = ++paidCount_;
        known->second.contents = valueOf(*form, "Contents");
        std::cout << "devserver: account API GoToPay for order " << printable(order) << std::endl;
        reply.body = status("0000");
        return reply;
    }
    reply.status = 404;
    reply.type = "text/plain";
    std::cout << "devserver: account API has no call " << printable(call) << std::endl;
    return reply;
}

// The 16 random bytes become a salt of 32 hex digits, and the hash is taken over that text
// followed by the password. passwordIs has to join them in the same order, or restored accounts
// could no longer log in.
AccountScenario::Account AccountScenario::withPassword(const std::string& password, const std::string& platform) {
    Account a;
    a.password = password;
    a.salt = platform::Crypto::toHex(platform::Crypto::randomBytes(16));
    a.hash = platform::Crypto::sha256Hex(a.salt + password);
    a.platform = platform;
    return a;
}

bool AccountScenario::passwordIs(const Account& a, const std::string& password) {
    // An account that still holds its password text is compared directly. One that came from
    // restore has just the salt and the hash, so the given password is hashed the same way and the
    // digests are compared.
    if (!a.password.empty() || a.hash.empty()) return a.password == password;
    return platform::Crypto::sha256Hex(a.salt + password) == a.hash;
}

// The password text is left out of the saved record, which is why a restored account is checked by
// its hash.
platform::JsonValue AccountScenario::save() const {
    platform::JsonValue out = platform::JsonValue::object();
    for (const auto& [name, a] : accounts_)
        out[name] = {
            {"salt", a.salt}, {"hash", a.hash}, {"platform", a.platform}, {"role", a.role}, {"figure", a.figure}};
    return out;
}

void AccountScenario::restore(const platform::JsonValue& saved) {
    if (!saved.is_object()) throw platform::FormatError("accounts: not a record per account");
    // The work is done on a copy, so an exception halfway leaves the current accounts untouched. A
    // saved entry replaces the account of the same name, and accounts that were not saved stay.
    std::map<std::string, Account> accounts = accounts_;
    for (const auto& [name, entry] : saved.items()) {
        if (!entry.is_object()) throw platform::FormatError("account " + name + ": not a record");
        Account a;
        a.salt = entry.at("salt").get<std::string>();
        a.hash = entry.at("hash").get<std::string>();
        a.platform = entry.at("platform").get<std::string>();
        a.role = entry.at("role").get<std::string>();
        // A state file of an earlier stand-in has no figure: its roles are scripted.
        a.figure = entry.contains("figure") ? whole<std::int32_t>(entry.at("figure"), "figure") : 0;
        // 0 stands for no recorded figure, and 1 and 2 are the values that createRole sets.
        if (a.figure < 0 || a.figure > 2)
            throw platform::FormatError("account " + name + ": a figure of " + std::to_string(a.figure));
        if (a.hash.empty()) throw platform::FormatError("account " + name + ": no password hash");
        accounts[name] = std::move(a);
    }
    accounts_ = std::move(accounts);
    // Replaced accounts may have brought other roles, so the set is built anew. A leftover name
    // would make createRole refuse it as taken.
    roleNames_.clear();
    for (const auto& [name, a] : accounts_)
        if (!a.role.empty()) roleNames_.insert(a.role);
}

std::vector<std::pair<std::string, std::string>> AccountScenario::paid() const {
    // The map runs in the order of the number texts, not of payment. If VO2 was reported first and
    // VO1 second, the places 1 and 2 put VO2 ahead. The pointers stay valid because orders_ does
    // not change during the call.
    std::vector<std::pair<int, const std::pair<const std::string, Order>*>> byPlace;
    for (const auto& entry : orders_)
        if (entry.second.paid != 0) byPlace.emplace_back(entry.second.paid, &entry);
    std::sort(byPlace.begin(), byPlace.end());
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [place, entry] : byPlace) out.emplace_back(entry->first, entry->second.contents);
    return out;
}

// Keeps the payment order of paid(). The lookup by at() cannot fail, since those numbers come from
// orders_ itself.
std::vector<std::string> AccountScenario::uncredited(const std::string& account) const {
    std::vector<std::string> out;
    for (const auto& [order, contents] : paid()) {
        const Order& o = orders_.at(order);
        if (o.account == account && !o.credited) out.push_back(order);
    }
    return out;
}

// An unknown order number is ignored, and marking an order twice changes nothing.
void AccountScenario::credited(const std::string& order) {
    if (auto it = orders_.find(order); it != orders_.end()) it->second.credited = true;
}

// The payment counter is not written, because restoreOrders can work it out from the saved places.
platform::JsonValue AccountScenario::saveOrders() const {
    platform::JsonValue list = platform::JsonValue::array();
    for (const auto& [number, o] : orders_)
        list.push_back({{"order", number},
                        {"account", o.account},
                        {"product", o.product},
                        {"paid", o.paid},
                        {"contents", o.contents},
                        {"credited", o.credited}});
    return {{"next", nextOrder_}, {"list", std::move(list)}};
}

void AccountScenario::restoreOrders(const platform::JsonValue& saved) {
    if (!saved.is_object()) throw platform::FormatError("orders: not an object");
    // Everything is read into locals and assigned after the last check, so a bad entry leaves the
    // current orders and counters as they were.
    std::map<std::string, Order> orders;
    int paidCount = 0;
    const int next = valueOr(saved, "next", 1);
    if (saved.contains("list")) {
        if (!saved["list"].is_array()) throw platform::FormatError("orders: the list is not a list");
        for (const auto& entry : saved["list"]) {
            if (!entry.is_object()) throw platform::FormatError("orders: an order is not a record");
            const std::string number = entry.at("order").get<std::string>();
            Order o{entry.at("account").get<std::string>(), entry.value("product", std::string()), 0, {}, false};
            o.paid = valueOr(entry, "paid", 0);
            o.contents = entry.value("contents", std::string());
            o.credited = entry.value("credited", false);
            if (number.empty() || o.paid < 0) throw platform::FormatError("orders: an order without its number");
            // The counter resumes from the highest place found: saved places 0, 2 and 5 give 5,
            // and the next report gets 6.
            paidCount = std::max(paidCount, o.paid);
            orders[number] = std::move(o);
        }
    }
    if (next < 1) throw platform::FormatError("orders: the next number is not positive");
    orders_ = std::move(orders);
    paidCount_ = paidCount;
    nextOrder_ = next;
}

bool AccountScenario::hasRole(const std::string& account) const {
    auto it = accounts_.find(account);
    // Accounts the scenario does not know (the configured test account) play
    // with the scripted role.
    return it == accounts_.end() || !it->second.role.empty();
}

// An unknown account and one without a role both give an empty text. hasRole tells them apart, as
// it is true for the unknown one.
std::string AccountScenario::roleOf(const std::string& account) const {
    const auto it = accounts_.find(account);
    return it == accounts_.end() ? std::string() : it->second.role;
}

// Gives 0 for an unknown account as well as for one whose role was not made through createRole.
int AccountScenario::figureOf(const std::string& account) const {
    const auto it = accounts_.find(account);
    return it == accounts_.end() ? 0 : it->second.figure;
}

std::vector<Bytes> AccountScenario::createRole(const std::string& account, const Bytes& body) {
    BodyReader r(body);
    // The three reads must follow the order of the fields in the body, since each takes the bytes
    // after the one before.
    const std::int32_t sex = r.i32();
    const std::int32_t fighter = r.i32();
    const std::string name = r.str();
    std::vector<Bytes> out;
    // Builds the refusal, a 4108 frame that carries the reason and the account: 1 for a bad
    // request, 3 for a name already in use.
    auto chooseSex = [&](int why) {
        platform::JsonValue fields = platform::JsonValue::array({{{"int32", why}}, {{"string", account}}});
        return buildFrame(4108, buildBody(fields, {}));
    };
    // The fighter has to agree with the sex: 0 goes with 40001 and 1 with 40002.
    if ((sex != 0 && sex != 1) || fighter != 40001 + sex || name.empty()) {
        std::cout << "devserver: role creation refused: bad request" << std::endl;
        out.push_back(chooseSex(1));
        return out;
    }
    // Role names are unique over all accounts, and the match is exact, so names that differ in
    // case count as different.
    if (roleNames_.contains(name)) {
        std::cout << "devserver: role creation refused: the name is taken" << std::endl;
        out.push_back(chooseSex(3));
        return out;
    }
    // The name enters the set and the account together. Leaving out the set would let a second
    // account take the same name until the next restore rebuilds it.
    roleNames_.insert(name);
    accounts_[account].role = name;
    // Fighter 40001 gives figure 1 and 40002 gives 2, which keeps the value in the range that
    // restore accepts.
    accounts_[account].figure = fighter - 40000;
    std::cout << "devserver: role created for " << printable(account) << std::endl;
    platform::JsonValue fields =
        platform::JsonValue::array({{{"int32", fighter - 40000}}, {{"string", name}}, {{"string", account}}});
    out.push_back(buildFrame(4931, buildBody(fields, {})));
    return out;
}

}  // namespace devserver
