#pragma once
// The local stand-in for the servers the client talks to, on loopback:
//   * the server list (request 20481 -> reply 20482),
//   * the game server (login 4098/4112 -> 4099 after checking the token,
//     then whatever the scenario scripts per request id, e.g. 4111 -> the
//     player's pushes),
//   * a small HTTP server for the account web API, the log API and the
//     update files, as the scenario lists them.
// What it answers comes from a scenario file (JSON) and from its answer sets,
// one per feature (see AnswerSet.h). Bad input from a peer gets an error line
// and a clean close of that connection, never a crash.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec/Json.h"
#include "platform/loop/EventLoop.h"
#include "tools/devserver/AccountScenario.h"
#include "tools/devserver/AnswerSet.h"
#include "tools/devserver/FightTables.h"
#include "tools/devserver/StandInState.h"
#include "tools/devserver/Wire.h"

namespace devserver {

struct Config {
    int gamePort = 0;
    int listPort = 0;
    int httpPort = 0;
    std::string tokenSalt;
    std::string scenarioDir;  // files the HTTP server may hand out
    // The published hot update: plain file names under updateRoot are served
    // at updatePath (e.g. "/version/velmora/v272/update.dat"). Empty: none.
    std::string updatePath;
    std::string updateRoot;
    // The update statement served for "update.dat.sig" in place of the file,
    // signed when the stand-in started (empty: the file's, as published).
    std::string updateStatement;
    platform::JsonValue scenario;  // see resources/devserver/README.md
    // Whether the scenario's timed pushes are sent (devserver.timedPushes):
    // demonstrations of the boxes and pushes for the runs that ask for them.
    bool timedPushes = false;
    AccountApiKeys accountKeys;  // the account web API's seeds and package code
    // In lockstep, the Unix second the clock starts at instead of the
    // scenario's "clock"."start" (devserver.clockStart; 0: the scenario's).
    double clockStart = 0;
    // The vigour a campaign fight costs instead of the scenario's
    // "campaign"."vigourCost" (devserver.vigourCost; below 0: the scenario's).
    int vigourCost = -1;
    // Whether the world boss's event opens when the stand-in starts instead of
    // at the scenario's hour, so that it can be played at any time
    // (devserver.worldBossOpen).
    bool worldBossOpen = false;
    // The file the accounts, roles and progress are kept in between runs
    // (see StandInState.h); empty: they live until the stand-in stops.
    std::string statePath;
    // The configuration tables the fights are built from (see FightTables.h):
    // the resource folder's table archive or a folder of tables; empty: none.
    std::string tablesPath;
};

class DevServer {
public:
    static constexpr std::size_t MAX_HTTP_HEAD = 16 * 1024;
    static constexpr std::size_t MAX_HTTP_BODY = 1 << 20;

    DevServer(platform::EventLoop& loop, Config config);
    int gamePort() const { return game_->port(); }
    int listPort() const { return list_->port(); }
    int httpPort() const { return http_->port(); }
    AccountScenario& accounts() { return *accounts_; }
    // What the connections have done so far, and whether any of them has
    // bytes waiting to be written (see Lockstep.h).
    const Traffic& traffic() const { return *traffic_; }
    bool writing() const;
    // A control line of a test (see main.cpp): "silence" makes every game
    // connection with an accepted login fall silent (Connection::silence), as
    // a network that went away; connections made afterwards are answered.
    // Unknown lines are reported and ignored.
    void control(const std::string& line);

    // What the answer sets use (see AnswerSet.h).
    platform::EventLoop& loop() { return loop_; }
    const Config& config() const { return config_; }
    const platform::JsonValue& scenario() const { return config_.scenario; }
    // The configuration tables (read when first asked for).
    const FightTables& tables();
    // The registered answer set of type T, or null.
    template <class T>
    T* answers() const {
        for (const auto& set : sets_)
            if (auto* found = dynamic_cast<T*>(set.get())) return found;
        return nullptr;
    }
    // Sends the frames a scenario entry lists; false when there is no entry.
    // `account` names the role whose ${roleName} the frames may hold, and
    // whose answer sets may rewrite a frame (AnswerSet::rewrite).
    bool reply(Connection& c, const platform::JsonValue* section, const std::string& key,
               const std::string& account = {});
    // The value of a ${name} marker; ${roleName} is the role of `account`
    // (the scenario's "defaultRole" for an account it does not list),
    // ${reconnectKey} the key its last accepted login was given.
    std::string var(std::string_view name, const std::string& account = {}) const;
    // A role was created for the account: every answer set hears of it.
    void roleCreated(const std::string& account);
    // The battle a fight is answered with, before its record is built: every
    // answer set may put its sides into it (AnswerSet::cast).
    void cast(const Request& request, platform::JsonValue& battle);
    // A fight was answered with a battle: every answer set hears of it.
    void fought(Request& request, const BattleAnswer& battle);
    // The body of the first frame of id `cmd` that the game section's entry
    // `key` sends to `account` (its role's frame of that id, see roleFrames),
    // none when it sends none.
    std::optional<Bytes> scriptedBody(const std::string& account, const std::string& key, int cmd) const;
    // Runs `handle` (what arrived on a connection, or what a timer of an
    // answer set changes), then saves what it changed, and only then lets the
    // connections write what it sent. When the save fails, what it sent is
    // dropped and the stand-in goes back to what the file holds (so an answer
    // set that keeps a timer guards it with a LifeGuard).
    void savedBeforeAnswered(const std::function<void()>& handle);

private:
    enum class Service { Game, List };
    void onFramed(Service service, Connection& c);
    void onGameRequest(Connection& c, int cmd, const Bytes& body);
    void onListRequest(Connection& c, int cmd, const Bytes& body);
    bool loginAccepted(int cmd, const Bytes& body, std::string& account);
    // The frame of the scenario's "roleFrames" that the account's role gets
    // instead of `frame` (one of the same command id), or `frame` itself.
    const platform::JsonValue& roleFrame(const std::string& account, const platform::JsonValue& frame) const;
    void onHttp(Connection& c);
    // The account web API (AccountRoad.cpp); whether it answered.
    bool answerAccountApi(Connection& c, const std::string& method, const std::string& target, const Bytes& body);
    // The all-data request 4111: the scripted frames, then what each answer
    // set adds.
    void answerAllData(Connection& c, const std::string& account);
    // Makes the answer sets afresh from the scenario.
    void makeAnswerSets();
    // Answers a request for a file of the published update; false when the
    // path is not below the update path.
    bool serveUpdateFile(Connection& c, const std::string& path);
    void httpAnswer(Connection& c, int status, const std::string& type, const Bytes& body);
    void refuse(Connection& c, const std::string& why);
    // A fresh reconnect key for `account` ("dev-reconnect-<n>"): a later
    // reconnect (4112) naming it logs in as that account.
    std::string issueReconnectKey(const std::string& account);
    // The state file: read at the start (what cannot be read back is put
    // aside and the stand-in starts on the scenario alone), written after
    // every request that changed what it holds.
    void restoreState();
    void restoreFrom(const platform::JsonValue& doc);
    // The accounts and the answer sets as the scenario alone makes them.
    void startAfresh();
    // Whether the state file holds what the stand-in knows now.
    bool persist();

    platform::EventLoop& loop_;
    Config config_;
    double started_;
    std::unique_ptr<Listener> game_, list_, http_;
    std::vector<std::shared_ptr<Connection>> connections_;
    std::shared_ptr<Traffic> traffic_ = std::make_shared<Traffic>();
    // Keeps the connection and counts what it does.
    void adopt(const std::shared_ptr<Connection>& c);
    std::unique_ptr<AccountScenario> accounts_;
    std::vector<std::unique_ptr<AnswerSet>> sets_;
    std::vector<std::string> logReports_;  // step texts reported to the log API
    int reconnectKeys_ = 0;
    std::map<std::string, std::string> keyOfAccount_, accountOfKey_;
    std::unique_ptr<StandInState> state_;
    std::unique_ptr<FightTables> tables_;
};

}  // namespace devserver
