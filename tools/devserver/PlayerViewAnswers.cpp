// The stand-in's answer to "show me that player" (4438, the other player's
// guid): the profile and team 4439 of a player of the scenario's section
// "playerView" (resources/devserver/features/playerView.json), or an empty
// 4439 for a guid it does not know (the client shows an empty popup).
//
//   "playerView": {"players": [{"guid": "g-..", "name": "..", "vip": 3, "rp": 5200, "appr": 1002,
//                               "level": 36, "arenaRank": 12, "win": 40, "fail": 9, "guild": "..",
//                               "teamSlots": [teamSlot, ...],
//                               "bonds": [{"pos": 0, "limitLv": 20, "card": card item}, ...]}]}
//
// teamSlot and card are records of tools/recordbuilder; a bond without a
// "card" is an open slot that holds none.
#include <iostream>
#include <map>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Printable.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace devserver {

namespace {

constexpr int kCheckPerson = 4438;
constexpr int kPersonProperty = 4439;

std::string textOf(const platform::JsonValue& v, const char* key) {
    if (!v.contains(key)) return {};
    if (!v[key].is_string()) throw platform::FormatError(std::string("scenario: playerView.") + key + " is not a text");
    return v[key].get<std::string>();
}

int numberOf(const platform::JsonValue& v, const char* key) {
    if (!v.contains(key)) return 0;
    if (!v[key].is_number_integer())
        throw platform::FormatError(std::string("scenario: playerView.") + key + " is not a number");
    return whole<std::int32_t>(v[key]);
}

const platform::JsonValue& listOf(const platform::JsonValue& v, const char* key) {
    static const platform::JsonValue empty = platform::JsonValue::array();
    if (!v.contains(key)) return empty;
    if (!v[key].is_array()) throw platform::FormatError(std::string("scenario: playerView.") + key + " is not a list");
    return v[key];
}

// The body of 4439 for one described player.
Bytes profile(const platform::JsonValue& p) {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    b.writeString(textOf(p, "name"));
    for (const char* key : {"vip", "rp", "appr", "level", "arenaRank", "win", "fail"}) b.writeInt(numberOf(p, key));
    b.writeString(textOf(p, "guild"));
    const auto& slots = listOf(p, "teamSlots");
    b.writeInt(static_cast<std::int32_t>(slots.size()));
    for (const auto& slot : slots) recordbuilder::writeTeamSlot(b, slot);
    const auto& bonds = listOf(p, "bonds");
    b.writeInt(static_cast<std::int32_t>(bonds.size()));
    for (const auto& bond : bonds) {
        b.writeInt(numberOf(bond, "pos"));
        b.writeInt(numberOf(bond, "limitLv"));
        const bool has = bond.contains("card") && bond["card"].is_object();
        b.writeByte(has ? 1 : 0);
        if (has) recordbuilder::writeItem(b, bond["card"]);
    }
    return b.bytes();
}

class PlayerViewAnswerSet : public AnswerSet {
public:
    explicit PlayerViewAnswerSet(DevServer& server) {
        const auto& scenario = server.scenario();
        if (!scenario.contains("playerView")) return;
        for (const auto& p : listOf(scenario["playerView"], "players")) {
            if (!p.is_object()) throw platform::FormatError("scenario: playerView.players holds a non-record");
            const std::string guid = textOf(p, "guid");
            if (guid.empty()) throw platform::FormatError("scenario: a playerView player without a guid");
            // Written once here, so a malformed description stops the start, not a request.
            profiles_[guid] = profile(p);
        }
    }
    std::string name() const override { return "playerView"; }
    std::vector<int> requests() const override { return {kCheckPerson}; }

    bool answer(Request& r) override {
        BodyReader in(r.body);
        const std::string guid = in.str();
        if (!in.done()) throw platform::FormatError("request 4438 has bytes after its guid");
        auto it = profiles_.find(guid);
        if (it == profiles_.end()) {
            std::cout << "devserver: no player " << printable(guid) << " to show; an empty profile" << std::endl;
            r.connection.send(buildFrame(kPersonProperty, Bytes()));
            return true;
        }
        std::cout << "devserver: showing player " << printable(guid) << std::endl;
        r.connection.send(buildFrame(kPersonProperty, it->second));
        return true;
    }

private:
    std::map<std::string, Bytes> profiles_;
};

}  // namespace

std::unique_ptr<AnswerSet> makePlayerViewAnswers(DevServer& server) {
    return std::make_unique<PlayerViewAnswerSet>(server);
}

}  // namespace devserver
