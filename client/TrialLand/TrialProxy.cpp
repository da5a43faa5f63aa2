/*
 * Keeps the trial land's data between screens and turns server replies into notifications.
 * Registration reads the reward table once and then starts listening; each reply is stored in the
 * public fields first and announced afterwards, so a listener finds the new values in the proxy.
 * Listening is switched by one flagged function, which registration, removal and the destructor
 * share.
 */
#include "client/TrialLand/TrialProxy.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/TrialLand/TrialFeature.h"
#include "client/basic/Module.h"
#include "client/utils/ConfigResManager.h"
#include "platform/core/Log.h"
#include "platform/xml/Xml.h"

namespace TrialLand {

using GameLogic::SocketConnection;
using utils::Module;

namespace {

// The reward ids are split at '|' and empty pieces are dropped: "101||205|" gives {"101", "205"}.
// The monster list gets three entries, one per column in column order, whatever the columns hold.
TrialConfigInfo readRow(platform::XmlNode n) {
    namespace xml = platform::xml;
    TrialConfigInfo row;
    row.type = xml::leadingInt(xml::childTextOr(n, "类型"));
    row.difficulty = xml::leadingInt(xml::childTextOr(n, "难度"));
    row.openLevel = xml::leadingInt(xml::childTextOr(n, "openlevel"));
    for (const char* m : {"monster1", "monster2", "monster3"})
        row.monster.push_back(xml::leadingInt(xml::childTextOr(n, m)));
    std::string_view ids = xml::childTextOr(n, "奖励显示");
    while (!ids.empty()) {
        const std::size_t bar = ids.find('|');
        std::string_view id = ids.substr(0, bar);
        if (!id.empty()) row.award.emplace_back(id);
        // The last id has no bar after it. Without this break npos + 1 would wrap to 0, nothing
        // would be cut off and the loop would never end.
        if (bar == std::string_view::npos) break;
        ids.remove_prefix(bar + 1);
    }
    return row;
}

// The pointer leads into the table itself, so it holds only while the rows stay unchanged. Null
// means no row of that type, which differs from a row with an empty reward list.
const std::vector<std::string>* awardOf(const std::vector<TrialConfigInfo>& rows, std::int32_t type) {
    for (const auto& r : rows)
        if (r.type == type) return &r.award;
    return nullptr;
}

}  // namespace

// Rows keep the document's order, which decides the winner when a type occurs twice. Children with
// other names are passed over.
TrialTable readTrialTable(const platform::XmlDocument* doc) {
    TrialTable t;
    if (!doc || doc->empty()) return t;
    platform::xml::forEachChild(doc->root(), "妙木山", [&](platform::XmlNode n) { t.mountain.push_back(readRow(n)); });
    platform::xml::forEachChild(doc->root(), "湿骨林", [&](platform::XmlNode n) { t.forest.push_back(readRow(n)); });
    return t;
}

// Covers a proxy destroyed without onRemove: the listeners hold a bare `this`.
TrialProxy::~TrialProxy() { listen(false); }

// The flag makes repeated calls harmless, so no listener is added twice. The two branches mirror
// each other: a new reply needs a line in both, and a reader in feature().
void TrialProxy::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    using P = TrialProxy;
    const auto& f = feature();
    if (on) {
        SocketConnection::addCmdListener<ReciveTrialPark>(f, {this, &P::onTrialPark});
        SocketConnection::addCmdListener<TrialGuess>(f, {this, &P::onGuess});
        SocketConnection::addCmdListener<TrialGuessResult>(f, {this, &P::onGuessResult});
        SocketConnection::addCmdListener<ChangeGuessResult>(f, {this, &P::onChangeGuess});
        SocketConnection::addCmdListener<UpdateDrgonHole>(f, {this, &P::onUpdateDragon});
    } else if (SocketConnection::hasSocket()) {
        SocketConnection::removeCmdListener(this, &P::onTrialPark);
        SocketConnection::removeCmdListener(this, &P::onGuess);
        SocketConnection::removeCmdListener(this, &P::onGuessResult);
        SocketConnection::removeCmdListener(this, &P::onChangeGuess);
        SocketConnection::removeCmdListener(this, &P::onUpdateDragon);
    }
}

void TrialProxy::onRegister() {
    basic::BasicProxy::onRegister();
    if (!tableRead) {
        // Set before the attempt, so a missing or broken table is not read again at a later
        // registration. The table then stays empty and the rest works on.
        tableRead = true;
        try {
            auto doc = utils::ConfigResManager::instance().document(std::string(TABLE));
            if (!doc)
                platform::logWarning(
                    "trial land: the configuration archive has no shilianzhidi.xml; stages show no rewards");
            table = readTrialTable(doc.get());
        } catch (const std::exception& e) {
            platform::logWarning(std::string("trial land: shilianzhidi.xml is not readable (") + e.what() +
                                 "); stages show no rewards");
        }
    }
    listen(true);
}

void TrialProxy::onRemove() {
    listen(false);
    basic::BasicProxy::onRemove();
}

const std::vector<std::string>* TrialProxy::getMontainerAward(std::int32_t type) const {
    return awardOf(table.mountain, type);
}

const std::vector<std::string>* TrialProxy::getBoneAward(std::int32_t type) const {
    return awardOf(table.forest, type);
}

// Clears only the counters. The hub compares gCycle with the allowed rounds, so a count left from
// the last game would end the new one early. The other result fields keep their values until the
// next reply.
void TrialProxy::startGame() {
    gCycle = 0;
    totalValue = 0;
    winTimes = 0;
}

void TrialProxy::onTrialPark(ReciveTrialPark& msg) {
    if (msg.unknownKind != 0)
        platform::logWarning("trial land: the trial state holds an unknown place kind " +
                             std::to_string(msg.unknownKind) + ", read as its kind alone");
    // The map holds just the places of this reply. The three separate fields are not cleared: a
    // place the reply leaves out keeps its earlier data there.
    trialHasMap.clear();
    for (auto& t : msg.trials) {
        if (t.type == 1) boneMountainInfo = t.trialWood;
        if (t.type == 2) boneLinInfo = t.trailWetBone;
        if (t.type == 3) dragonInfo = t.trailDragonHold;
        // The move comes last because the lines above still copy from `t`. If a type occurs twice,
        // the later entry wins.
        trialHasMap[t.type] = std::move(t);
    }
    Module::SendNotification(RECIVETRAIL);
}

void TrialProxy::onGuess(TrialGuess& msg) {
    guessState = msg.state;
    guessFeel = msg.feel;
    // Unlike the other replies, this one travels with its notification.
    Module::SendNotification(GUESSS_STATE, msg);
}

void TrialProxy::onGuessResult(TrialGuessResult& msg) {
    gResultType = msg.type;
    gResult = msg.result;
    gWin = msg.win;
    gCycle = msg.cycle;
    guessvalue = msg.value;
    totalValue = msg.totalValue;
    winTimes = msg.winTimes;
    revert = msg.revert;
    gcost = msg.cost;
    // Sent after all fields are set: the hub reads `revert` from the proxy to choose what to show.
    Module::SendNotification(GUESS_RESULTR);
}

// A changed guess touches only guessFeel; guessState stays as onGuess left it.
void TrialProxy::onChangeGuess(ChangeGuessResult& msg) {
    guessFeel = msg.feel;
    Module::SendNotification(CHANGE_GUESSRESULT);
}

void TrialProxy::onUpdateDragon(UpdateDrgonHole& msg) {
    dragonInfo = std::move(msg.hole);
    Module::SendNotification(UPDATE_DRGONHOLE);
}

}  // namespace TrialLand
