#include "tools/devserver/DevServer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/codec/Crypto.h"
#include "platform/core/Error.h"
#include "platform/loop/RunClock.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/Printable.h"
#include "tools/devserver/Pushes.h"
#include "tools/devserver/Requests.h"

namespace devserver {
namespace {

// Changes only the ASCII letters A to Z, whatever the locale is; other bytes pass through as they
// are. This is enough for comparing HTTP header names.
std::string lower(std::string s) {
    for (char& ch : s)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return s;
}

// Decodes %XX and '+' of a query value.
std::string urlDecode(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // An escape needs two characters after the percent sign and both must parse as hex;
        // otherwise the percent sign is kept as plain text. So "a%20b+c" becomes "a b c", while
        // "%zz" and a trailing "%2" stay as written.
        if (s[i] == '%' && i + 2 < s.size()) {
            const std::string hex(s.substr(i + 1, 2));
            char* end = nullptr;
            const long v = std::strtol(hex.c_str(), &end, 16);
            if (hex.size() == 2 && end && *end == 0) {
                out += static_cast<char>(v);
                i += 2;
                continue;
            }
        }
        out += s[i] == '+' ? ' ' : s[i];
    }
    return out;
}

// The text is split at '&' and '=' before anything is decoded, so an escaped separator stays part
// of its value: "res=3&name=a%26b" gives res "3" and name "a&b". A key without '=' gets an empty
// value, and a repeated key keeps its last one.
std::map<std::string, std::string> parseQuery(std::string_view q) {
    std::map<std::string, std::string> out;
    while (!q.empty()) {
        const std::size_t amp = q.find('&');
        std::string_view pair = q.substr(0, amp);
        const std::size_t eq = pair.find('=');
        out[urlDecode(pair.substr(0, eq))] = eq == std::string_view::npos ? "" : urlDecode(pair.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        q.remove_prefix(amp + 1);
    }
    return out;
}

}  // namespace

DevServer::DevServer(platform::EventLoop& loop, Config config)
    : loop_(loop),
      config_(std::move(config)),
      started_(loop.nowMs()),
      accounts_(std::make_unique<AccountScenario>(config_.accountKeys, config_.scenario)) {
    // In lockstep the stand-in's clock starts at the scenario's instant.
    if (config_.scenario.contains("clock") && config_.scenario["clock"].is_object() &&
        config_.scenario["clock"].contains("start") && config_.scenario["clock"]["start"].is_number())
        platform::RunClock::current().setStart(number(config_.scenario["clock"]["start"], "start") * 1000);
    // Set after the scenario's instant, so a positive start in the configuration wins over it.
    // Both are given in seconds and the clock takes milliseconds, hence the factor 1000.
    if (config_.clockStart > 0) platform::RunClock::current().setStart(config_.clockStart * 1000);
    // The sets have to exist before the state is restored, because restoreFrom walks them and
    // hands each one its section.
    makeAnswerSets();
    restoreState();
    auto accept = [this](Service service) {
        // The service is captured by value because the handler outlives this call. The connection
        // is adopted before it is started, so that it is already in connections_, and can be held,
        // when its first input is handled.
        return [this, service](std::shared_ptr<Connection> c) {
            adopt(c);
            c->start([this, service](Connection& conn) { onFramed(service, conn); });
        };
    };
    // The listeners come last: by now the clock, the answer sets and the restored state are in
    // place for the first request.
    game_ = std::make_unique<Listener>(loop, config_.gamePort, accept(Service::Game));
    list_ = std::make_unique<Listener>(loop, config_.listPort, accept(Service::List));
    http_ = std::make_unique<Listener>(loop, config_.httpPort, [this](std::shared_ptr<Connection> c) {
        adopt(c);
        c->start([this](Connection& conn) { savedBeforeAnswered([&] { onHttp(conn); }); });
    });
}

// Builds each set anew from the scenario and drops the earlier objects with what they had
// gathered. The order of the makers matters, since onGameRequest asks the sets in this order and
// stops at the first one that answers.
void DevServer::makeAnswerSets() {
    sets_.clear();
    for (AnswerSetMaker make : answerSetMakers()) sets_.push_back(make(*this));
}

// The tables are read on the first call and kept, so a run that never needs them does not load
// them. The reference stays good for the life of the server.
const FightTables& DevServer::tables() {
    if (!tables_) tables_ = std::make_unique<FightTables>(config_.tablesPath);
    return *tables_;
}

void DevServer::roleCreated(const std::string& account) {
    for (const auto& set : sets_) set->roleCreated(account);
}

// Runs while a battle request is being worked out, from Request::battle. Each set may change the
// battle's JSON in place, and a later set sees what the earlier ones changed.
void DevServer::cast(const Request& request, platform::JsonValue& battle) {
    for (const auto& set : sets_) set->cast(request, battle);
}

void DevServer::fought(Request& request, const BattleAnswer& battle) {
    for (const auto& set : sets_) set->fought(request, battle);
}

// Looks in the list under `key` for the first frame whose command is `cmd` and builds its body
// without sending it. The role's own replacement is applied before the command is compared. No
// section, no list or no matching frame gives an empty optional, while a matching frame without
// "fields" gives a body built from an empty list.
std::optional<Bytes> DevServer::scriptedBody(const std::string& account, const std::string& key, int cmd) const {
    const auto& scenario = config_.scenario;
    if (!scenario.contains("game") || !scenario["game"].is_object() || !scenario["game"].contains(key)) return {};
    const auto& frames = scenario["game"][key];
    if (!frames.is_array()) return {};
    auto vars = [this, &account](std::string_view n) { return var(n, account); };
    for (const auto& scripted : frames) {
        const auto& f = roleFrame(account, scripted);
        if (!f.is_object() || !f.contains("cmd") || !f["cmd"].is_number_integer() ||
            whole<std::int32_t>(f["cmd"], "cmd") != cmd)
            continue;
        return buildBody(f.contains("fields") ? f["fields"] : platform::JsonValue::array(), vars);
    }
    return {};
}

// The result is kept at two levels: an unset battle_ means not worked out yet, a set one that
// holds nothing means the request has no battle. Thus the sets' cast runs for the first caller
// only, and later callers in the same request get the same battle. The pointer refers into this
// Request and must not outlive it.
const BattleAnswer* Request::battle() {
    if (!battle_)
        battle_ = answerBattleRequest(server_.scenario(), server_.config().scenarioDir, cmd, body,
                                      [this](platform::JsonValue& battle) { server_.cast(*this, battle); });
    return *battle_ ? &**battle_ : nullptr;
}

// Without a state path state_ stays null, which persist takes as nothing to save. A file that
// loads but does not fit is put aside and does not stop the start.
void DevServer::restoreState() {
    if (config_.statePath.empty()) return;
    state_ = std::make_unique<StandInState>(config_.statePath);
    const auto doc = state_->load();
    if (!doc) {
        std::cout << "devserver: no saved state in " << state_->file().string() << "; starting from the scenario"
                  << std::endl;
        return;
    }
    try {
        restoreFrom(*doc);
        std::cout << "devserver: state read from " << state_->file().string() << std::endl;
    } catch (const std::exception& e) {
        // Nothing half read stays: every part starts again from the scenario.
        startAfresh();
        state_->putAside(std::string("does not hold a stand-in's state: ") + e.what());
    }
}

// Restores the accounts and orders first, then each set by its name. A section the file lacks is
// passed on as an empty object, so a set without saved data still has its restore called. A throw
// part way leaves the earlier parts already changed, so callers must follow it with startAfresh,
// as both do.
void DevServer::restoreFrom(const platform::JsonValue& doc) {
    const auto section = [&doc](const char* name) {
        return doc.contains(name) ? doc[name] : platform::JsonValue::object();
    };
    accounts_->restore(section("accounts"));
    accounts_->restoreOrders(section("orders"));
    for (const auto& set : sets_) {
        try {
            set->restore(section(set->name().c_str()));
        } catch (const std::exception& e) {
            // Named once: a set's own message may already start with its name.
            const std::string why = e.what(), name = set->name();
            throw platform::FormatError(why.rfind(name + ":", 0) == 0 ? why : name + ": " + why);
        }
    }
}

// Replaces the account and answer set objects rather than clearing them, so a pointer or reference
// taken from them earlier is no longer valid after this call.
void DevServer::startAfresh() {
    accounts_ = std::make_unique<AccountScenario>(config_.accountKeys, config_.scenario);
    makeAnswerSets();
}

bool DevServer::persist() {
    if (!state_) return true;
    // The names written here are the ones restoreFrom looks up. If a set's name changes, its old
    // section is no longer found and the set gets an empty object on the next restore. A set that
    // saves null gets no section at all.
    platform::JsonValue doc = {{"accounts", accounts_->save()}, {"orders", accounts_->saveOrders()}};
    for (const auto& set : sets_)
        if (auto saved = set->save(); !saved.is_null()) doc[set->name()] = std::move(saved);
    return state_->save(doc);
}

void DevServer::savedBeforeAnswered(const std::function<void()>& handle) {
    // Every connection holds what it is sent (an answer, or a push to another
    // player) until the state file has what the request changed: a stand-in
    // killed at any moment has kept everything it answered.
    const auto held = connections_;
    // The loop works on a copy of the list: it keeps the connections alive and makes sure that
    // exactly those held here are released at the end, even if the list changes while the request
    // is handled.
    for (const auto& c : held) c->hold();
    handle();
    if (!persist()) {
        // What could not be saved is neither answered nor kept: the stand-in
        // goes back to what the file holds, so that the player's next try
        // meets the state he was last told of.
        for (const auto& c : held) c->dropHeld();
        // The order counts: the held answers are dropped first, then the memory is rebuilt from
        // the scenario, then the last written document is laid over it. If that throws, a second
        // fresh start removes whatever had been restored by then.
        startAfresh();
        try {
            restoreFrom(state_->written());
        } catch (const std::exception& e) {
            startAfresh();
            std::cout << "devserver: the saved state could not be taken back (" << e.what()
                      << "); starting from the scenario" << std::endl;
        }
    }
    // Reached on both paths. After a failed save there is nothing left to send for the request,
    // but the connections still have to be released to carry later answers.
    for (const auto& c : held) c->release();
}

// Closed connections are swept out here, when a new one arrives, so the list may hold closed ones
// in the meantime. Code that walks it has to check open() where that matters, as control does.
void DevServer::adopt(const std::shared_ptr<Connection>& c) {
    connections_.erase(
        std::remove_if(connections_.begin(), connections_.end(), [](const auto& x) { return !x->open(); }),
        connections_.end());
    connections_.push_back(c);
    c->countInto(traffic_);
    ++traffic_->events;
}

bool DevServer::writing() const {
    return std::any_of(connections_.begin(), connections_.end(), [](const auto& c) { return c->writing(); });
}

// Supplies the values of the variables named in scripted bodies. An unknown name gives an empty
// string rather than an error. The ports are read from the listeners, so those names can only be
// asked for once the constructor has made them.
std::string DevServer::var(std::string_view name, const std::string& account) const {
    if (name == "roleName") {
        const std::string role = accounts_->roleOf(account);
        return !role.empty() ? role : config_.scenario.value("defaultRole", std::string());
    }
    if (name == "account") return account;
    if (name == "reconnectKey") {
        const auto it = keyOfAccount_.find(account);
        return it == keyOfAccount_.end() ? std::string() : it->second;
    }
    if (name == "gamePort") return std::to_string(game_->port());
    if (name == "listPort") return std::to_string(list_->port());
    if (name == "httpPort") return std::to_string(http_->port());
    if (name == "host") return "127.0.0.1";
    // Whole seconds of the run clock, rounded down: 12999 ms gives 12. The uptime below uses the
    // event loop's time instead and stays in milliseconds.
    if (name == "now")
        return std::to_string(static_cast<long long>(std::floor(platform::RunClock::current().wallMs() / 1000)));
    if (name == "uptimeMs") return std::to_string(static_cast<long long>(loop_.nowMs() - started_));
    return "";
}

void DevServer::control(const std::string& line) {
    if (line != "silence") {
        std::cout << "devserver: unknown control line \"" << printable(line) << "\"; ignored" << std::endl;
        return;
    }
    int n = 0;
    // Connections without a login and those already silenced are passed over, so a second
    // "silence" in a row reports 0.
    for (const auto& c : connections_)
        if (c->open() && loggedIn(*c) && !c->silenced()) {
            c->silence();
            ++n;
        }
    std::cout << "devserver: " << n << " game connection(s) silenced" << std::endl;
}

// The two maps are kept as inverses of each other, with one valid key per account. The account's
// former key is removed before the new one is entered, so after a second login the first key no
// longer leads to the account. The keys are not part of the saved document.
std::string DevServer::issueReconnectKey(const std::string& account) {
    const std::string key = "dev-reconnect-" + std::to_string(++reconnectKeys_);
    if (const auto old = keyOfAccount_.find(account); old != keyOfAccount_.end()) accountOfKey_.erase(old->second);
    keyOfAccount_[account] = key;
    accountOfKey_[key] = account;
    return key;
}

void DevServer::refuse(Connection& c, const std::string& why) {
    std::cerr << "devserver: " << c.peer() << ": " << why << "; connection closed\n";
    c.close();
}

// ------------------------------------------------------------------ framed services

void DevServer::onFramed(Service service, Connection& c) {
    Bytes& in = c.input();
    std::size_t p = 0;
    while (c.open() && in.size() - p >= 4) {
        // The header is two little-endian 16-bit numbers, the command and the total length with
        // the header included. The bytes 0F 10 0C 00 mean command 4111 and length 12, so 8 bytes
        // of body follow.
        const int cmd = in[p] | (in[p + 1] << 8);
        const int total = in[p + 2] | (in[p + 3] << 8);
        // A length of 0 would leave the position where it is and the loop would not advance, so
        // anything shorter than the header ends the connection.
        if (total < 4) {
            refuse(c, "frame length " + std::to_string(total) + " below the header");
            return;
        }
        // The frame has not arrived in full. Its bytes stay in the input, and reading goes on from
        // its header when more data comes.
        if (in.size() - p < static_cast<std::size_t>(total)) break;
        const Bytes body(in.begin() + static_cast<long>(p) + 4, in.begin() + static_cast<long>(p) + total);
        p += static_cast<std::size_t>(total);
        // Each request is saved before it is answered, on its own.
        bool refused = false;
        // The exception is caught inside the handler, so that savedBeforeAnswered still reaches
        // its save and its release when a request fails.
        savedBeforeAnswered([&] {
            try {
                if (service == Service::Game)
                    onGameRequest(c, cmd, body);
                else
                    onListRequest(c, cmd, body);
            } catch (const std::exception& e) {
                refuse(c, "request " + std::to_string(cmd) + ": " + e.what());
                refused = true;
            }
        });
        if (refused) return;
    }
    // The handled frames are removed in one go after the loop. Until then `p` marks how far the
    // input has been read.
    if (c.open()) in.erase(in.begin(), in.begin() + static_cast<long>(p));
}

// Returns false only when the scenario has no entry for the key; an empty list counts as answered
// and sends nothing. A frame without a command throws, and onFramed then closes the connection.
bool DevServer::reply(Connection& c, const platform::JsonValue* section, const std::string& key,
                      const std::string& account) {
    if (!section || !section->is_object() || !section->contains(key)) return false;
    const auto& frames = (*section)[key];
    if (!frames.is_array()) throw platform::FormatError("scenario entry " + key + " is not a list of frames");
    auto vars = [this, &account](std::string_view n) { return var(n, account); };
    for (const auto& scripted : frames) {
        const auto& f = roleFrame(account, scripted);
        // A "close" entry ends the list: the frames before it are still written, those after it
        // are not sent.
        if (f.contains("close") && f["close"].get<bool>()) {
            c.closeAfterWrite();
            return true;
        }
        const int cmd = whole<std::int32_t>(f.at("cmd"), "cmd");
        const bool compress = f.contains("compress") && f["compress"].get<bool>();
        Bytes body = buildBody(f.contains("fields") ? f["fields"] : platform::JsonValue::array(), vars);
        // Each set may replace the scripted body with one that matches what it keeps for the role,
        // and the next set is given the replaced body. Frames without an account, such as those of
        // the server list, are sent as scripted.
        if (!account.empty())
            for (const auto& set : sets_)
                if (auto kept = set->rewrite(account, cmd, body)) body = std::move(*kept);
        c.send(buildFrame(cmd, body, compress));
    }
    return true;
}

// Swaps a scripted frame for the role's own one, found in "roleFrames" by account and then by the
// command written as text, such as "4352". A replacement is not looked up again. The result is a
// reference to the scenario or to the frame passed in, so that frame must outlive its use.
const platform::JsonValue& DevServer::roleFrame(const std::string& account, const platform::JsonValue& frame) const {
    if (account.empty() || !frame.is_object() || !frame.contains("cmd") || !frame["cmd"].is_number_integer())
        return frame;
    const auto& scenario = config_.scenario;
    if (!scenario.contains("roleFrames") || !scenario["roleFrames"].is_object()) return frame;
    const auto& roles = scenario["roleFrames"];
    if (!roles.contains(account) || !roles[account].is_object()) return frame;
    const std::string cmd = std::to_string(whole<std::int32_t>(frame["cmd"], "cmd"));
    return roles[account].contains(cmd) ? roles[account][cmd] : frame;
}

bool DevServer::loginAccepted(int cmd, const Bytes& body, std::string& account) {
    // The fields have to be read in the order they are sent, so the two that are not used are read
    // as well to get to the token.
    BodyReader r(body);
    const std::string server = r.str();
    const std::string platformCode = r.str();
    const std::int32_t time = r.i32();
    const std::string code = r.str();
    r.str();  // channel
    r.str();  // imei
    const std::string token = r.str();
    // A reconnect names the key of the last login instead of the account.
    const auto keyed = cmd == 4112 ? accountOfKey_.find(code) : accountOfKey_.end();
    account = keyed != accountOfKey_.end() ? keyed->second : code;
    // The parts are joined with '&', but the salt follows the code directly. On a reconnect the
    // code in the digest is the key as sent, not the account it stands for. With an empty salt no
    // login is accepted.
    const std::string expected = platform::Crypto::md5Hex(server + "&" + platformCode + "&" + std::to_string(time) +
                                                          "&" + code + config_.tokenSalt);
    const bool ok = !config_.tokenSalt.empty() && token == expected;
    std::cout << "devserver: " << (cmd == 4112 ? "reconnect" : "login") << " on " << printable(server) << ": "
              << (ok ? "accepted" : "refused (token)") << std::endl;
    return ok;
}

void DevServer::onGameRequest(Connection& c, int cmd, const Bytes& body) {
    // Every request is logged, so that tests can check what the client sent.
    std::cout << "devserver: received " << cmd << " (" << body.size() << " bytes)" << std::endl;
    const platform::JsonValue* game = config_.scenario.contains("game") ? &config_.scenario["game"] : nullptr;
    if (cmd == 4098 || cmd == 4112) {
        std::string account;
        if (!loginAccepted(cmd, body, account)) {
            // A scenario without "loginRefused" still gets an answer, 4099 with false and 1. The
            // connection stays open but not logged in, so the client can try again on it.
            if (!reply(c, game, "loginRefused"))
                c.send(buildFrame(4099, buildBody(platform::Json::parse(R"([{"bool":false},{"int32":1}])"), {})));
            return;
        }
        // The timed pushes (boxes, a level-up) are a role's: an account still
        // without one (on the role screen, then in its first battle and story)
        // gets none, as no server tells a role that is not there about its vigour.
        if (config_.timedPushes && accounts_->hasRole(account))
            schedulePushes(loop_, config_.scenario, c.shared_from_this(),
                           [this](std::string_view n) { return var(n); });
        c.state = std::make_shared<std::string>(account);
        // The key is issued before the login is answered, because the scripted answer may name it
        // through "reconnectKey".
        issueReconnectKey(account);
    } else if (!loggedIn(c)) {
        std::cout << "devserver: game request " << cmd << " before a login; ignored" << std::endl;
        return;
    }
    // The state is stored without its type, so this cast must name the same type the login above
    // put in.
    const std::string account = *std::static_pointer_cast<std::string>(c.state);
    Request request(*this, c, account, cmd, body);
    for (const auto& set : sets_) {
        const auto ids = set->requests();
        // A set with an empty list of requests is asked about every command. One that returns
        // false leaves the request to the next set and at last to the scenario, as the card
        // workshop does without its section.
        if (!ids.empty() && std::find(ids.begin(), ids.end(), cmd) == ids.end()) continue;
        if (set->answer(request)) return;
    }
    if (cmd == 4111) {
        answerAllData(c, account);
        return;
    }
    if (!reply(c, game, std::to_string(cmd), account))
        std::cout << "devserver: game request " << cmd << " (" << body.size() << " bytes) has no scripted answer"
                  << std::endl;
}

void DevServer::answerAllData(Connection& c, const std::string& account) {
    // The all-data pushes, then what the answer sets add to them (the
    // completed dramas, the guide information ...).
    const platform::JsonValue* game = config_.scenario.contains("game") ? &config_.scenario["game"] : nullptr;
    // The result is ignored on purpose: the sets' frames follow even when the scenario has no
    // "4111" entry.
    reply(c, game, "4111", account);
    for (const auto& set : sets_)
        for (const Bytes& frame : set->allData(account)) c.send(frame);
}

void DevServer::onListRequest(Connection& c, int cmd, const Bytes& body) {
    if (cmd == 20481) {
        // The strings are read and dropped; the answer depends on the command number alone.
        BodyReader r(body);
        for (int i = 0; i < 4; ++i) r.str();  // channel, game id, version, key
    }
    const platform::JsonValue* list =
        config_.scenario.contains("serverList") ? &config_.scenario["serverList"] : nullptr;
    if (!reply(c, list, std::to_string(cmd)))
        std::cout << "devserver: server-list request " << cmd << " has no scripted answer" << std::endl;
}

// ------------------------------------------------------------------ HTTP

void DevServer::httpAnswer(Connection& c, int status, const std::string& type, const Bytes& body) {
    const char* reason = status == 200 ? "OK" : status == 404 ? "Not Found" : "Bad Request";
    // The length counts the body's bytes only. Each connection carries one answer, announced by
    // "Connection: close" and carried out by closing once the bytes are written.
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: " + type +
                       "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    Bytes out(head.begin(), head.end());
    out.insert(out.end(), body.begin(), body.end());
    c.send(out);
    c.closeAfterWrite();
}

void DevServer::onHttp(Connection& c) {
    Bytes& in = c.input();
    // Nothing is taken out of the input while a request is incomplete, so each arrival parses it
    // again from the first byte.
    const std::string text(in.begin(), in.end());
    const std::size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
        if (in.size() > MAX_HTTP_HEAD) refuse(c, "HTTP header too long");
        return;
    }
    std::istringstream head(text.substr(0, headEnd));
    std::string method, target, version;
    head >> method >> target >> version;
    if (method.empty() || target.empty() || target[0] != '/' || version.rfind("HTTP/1.", 0) != 0) {
        httpAnswer(c, 400, "text/plain", {});
        return;
    }
    std::size_t length = 0;
    std::string line;
    // Reads away the rest of the request line, so that the loop starts at the first header.
    std::getline(head, line);
    while (std::getline(head, line)) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        if (lower(line.substr(0, colon)) == "content-length") {
            // Lines are split at the newline alone, so the value can still carry its leading space
            // and a trailing carriage return, as in " 12\r". The parser is given it in that form.
            const ContentLength parsed = parseContentLength(std::string_view(line).substr(colon + 1), MAX_HTTP_BODY);
            switch (parsed.kind) {
            case ContentLength::Kind::Ok: length = parsed.value; break;
            case ContentLength::Kind::TooLarge: refuse(c, "HTTP body too large"); return;
            case ContentLength::Kind::Negative: refuse(c, "negative HTTP Content-Length"); return;
            case ContentLength::Kind::Malformed: httpAnswer(c, 400, "text/plain", {}); return;
            }
        }
    }
    // The 4 is the blank line that ends the head. With the head ending at 60 and a length of 10,
    // the request is complete at 74 bytes.
    if (in.size() < headEnd + 4 + length) return;  // wait for the body

    // Asked before the other paths, with the query still in the target and just the announced
    // number of body bytes.
    if (answerAccountApi(
            c, method, target,
            Bytes(in.begin() + static_cast<long>(headEnd + 4), in.begin() + static_cast<long>(headEnd + 4 + length))))
        return;
    const std::size_t q = target.find('?');
    const std::string path = target.substr(0, q);
    const auto query = parseQuery(q == std::string::npos ? std::string_view() : std::string_view(target).substr(q + 1));
    if (path == "/api/reslog.php") {
        // The report names the device or the account: only the step is logged.
        const auto it = query.find("res");
        logReports_.push_back(it == query.end() ? "" : it->second);
        std::cout << "devserver: log report step " << logReports_.back() << std::endl;
        httpAnswer(c, 200, "text/plain", Bytes{'o', 'k'});
        return;
    }
    if (path == "/devserver/log") {  // for tests: the steps reported so far
        const std::string body = platform::Json::dump(platform::JsonValue(logReports_));
        httpAnswer(c, 200, "application/json", Bytes(body.begin(), body.end()));
        return;
    }
    if (serveUpdateFile(c, path)) return;
    // The conditional makes a copy of the section, or a null value without one, and the reference
    // keeps that copy alive to the end of the function.
    const auto& http = config_.scenario.contains("http") ? config_.scenario["http"] : platform::JsonValue();
    if (http.is_object() && http.contains(path)) {
        const auto& entry = http[path];
        const int status = valueOr(entry, "status", 200);
        // "json" is taken before "file" when an entry has both; an entry with neither ends in the
        // 404 below.
        if (entry.contains("json")) {
            const std::string body = platform::Json::dump(entry["json"]);
            httpAnswer(c, status, "application/json", Bytes(body.begin(), body.end()));
            return;
        }
        if (entry.contains("file")) {
            const std::filesystem::path rel(entry["file"].get<std::string>());
            // The path is normalised before the check, so inner steps are folded first: "a/../b"
            // becomes "b" and passes, while "a/../../b" becomes "../b" and gets a 404.
            if (rel.is_absolute() || rel.lexically_normal().string().rfind("..", 0) == 0) {
                httpAnswer(c, 404, "text/plain", {});
                return;
            }
            std::ifstream f(std::filesystem::path(config_.scenarioDir) / rel, std::ios::binary);
            if (!f) {
                httpAnswer(c, 404, "text/plain", {});
                return;
            }
            const Bytes body((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            httpAnswer(c, status, "application/octet-stream", body);
            return;
        }
    }
    httpAnswer(c, 404, "text/plain", {});
}

// False means the path is not an update path and onHttp goes on looking. Under the update path the
// request is always answered here, with a 404 if need be, and never reaches the scenario's "http"
// section.
bool DevServer::serveUpdateFile(Connection& c, const std::string& path) {
    if (config_.updatePath.empty() || config_.updateRoot.empty() || path.rfind(config_.updatePath, 0) != 0)
        return false;
    // Only plain file names of the update folder: update.dat, resource<v>.zip(.sig).
    const std::string name = path.substr(config_.updatePath.size());
    const bool plain = !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
    // A statement held in the configuration comes before a file of the same name in the update
    // folder.
    if (name == "update.dat.sig" && !config_.updateStatement.empty()) {
        std::cout << "devserver: update file update.dat.sig (signed at the start)" << std::endl;
        httpAnswer(c, 200, "application/octet-stream",
                   Bytes(config_.updateStatement.begin(), config_.updateStatement.end()));
        return true;
    }
    std::ifstream f;
    // For a name that is not plain the stream is never opened, so it gets the same 404 as a file
    // that does not exist.
    if (plain) f.open(std::filesystem::path(config_.updateRoot) / name, std::ios::binary);
    if (!f.is_open()) {
        httpAnswer(c, 404, "text/plain", {});
        return true;
    }
    const Bytes body((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::cout << "devserver: update file " << printable(name) << " (" << body.size() << " bytes)" << std::endl;
    httpAnswer(c, 200, "application/octet-stream", body);
    return true;
}

}  // namespace devserver
