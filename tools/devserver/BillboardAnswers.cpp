// The stand-in's leaderboards: the board request 4876 (int32 kind) is
// answered with 4875 from the scenario's section "billboard"
// (resources/devserver/features/billboard.json), one board per kind:
//
//   "billboard": {"boards": {"2": {"rows": [{"name", "appr", "value", "lv",
//                 "guid", "computer"}], "myvalue": 5200, "myrank": 12}}}
//
// A kind the section does not list gets an empty board. The role's own value
// on the power board (kind 2) is its fighting power, the sum of its team
// slots' power as the formation's answers keep them (the client adds up the
// same slots for the role bar and the arena); its own place on the arena
// board (kind 3) is its ladder place; on the level board (4) and the wealth
// board (6) its value is its level and its copper. Where the value is the
// role's own, so is its place: after every row of as much or more.
#include <algorithm>
#include <iostream>
#include <limits>
#include <optional>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/ArenaAnswers.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/HireAnswers.h"
#include "tools/devserver/RoleAnswers.h"

namespace devserver {

namespace {

constexpr std::int32_t kPowerBoard = 2, kArenaBoard = 3, kLevelBoard = 4, kWealthBoard = 6;

std::int32_t intOf(const platform::JsonValue& o, const char* key) {
    if (!o.is_object() || !o.contains(key)) return 0;
    if (!o[key].is_number_integer())
        throw platform::FormatError(std::string("scenario: billboard ") + key + " is not a whole number");
    return whole<std::int32_t>(o[key]);
}

class BillboardAnswerSet : public AnswerSet {
public:
    explicit BillboardAnswerSet(DevServer& server) : server_(server) {
        const auto& scenario = server.scenario();
        if (scenario.contains("billboard") && scenario["billboard"].contains("boards"))
            boards_ = scenario["billboard"]["boards"];
        if (!boards_.is_object()) boards_ = platform::JsonValue::object();
        for (auto it = boards_.begin(); it != boards_.end(); ++it) (void)body(std::stoi(it.key()));
    }
    std::string name() const override { return "billboard"; }
    std::vector<int> requests() const override { return {4876}; }
    bool answer(Request& r) override {
        const std::int32_t kind = readOneInt(r.body);
        r.connection.send(buildFrame(4875, body(kind, mine(r.account, kind))));
        std::cout << "devserver: board " << kind << " sent" << std::endl;
        return true;
    }

private:
    // The role's own value and place where another set keeps them: the power
    // board's value is the role's fighting power as its team slots give it
    // (what the role bar and the arena show), the arena board's place the
    // ladder's.
    struct Own {
        std::optional<std::int64_t> value;
        std::optional<std::int32_t> rank;
    };
    Own mine(const std::string& account, std::int32_t kind) {
        Own own;
        if (kind == kPowerBoard)
            if (auto* hire = server_.answers<HireAnswerSet>()) own.value = hire->totalPower(account);
        if (kind == kArenaBoard)
            if (auto* arena = server_.answers<ArenaPlaces>()) own.rank = arena->arenaPlace(account);
        if (kind == kLevelBoard || kind == kWealthBoard)
            if (auto* roles = server_.answers<RoleAnswerSet>()) {
                const auto& v = roles->values(account);
                own.value = kind == kLevelBoard ? std::int64_t{v.level} : v.copper;
            }
        return own;
    }

    Bytes body(std::int32_t kind, const Own& own = {}) const {
        const std::string key = std::to_string(kind);
        const platform::JsonValue board = boards_.contains(key) ? boards_[key] : platform::JsonValue::object();
        const platform::JsonValue rows =
            board.contains("rows") && board["rows"].is_array() ? board["rows"] : platform::JsonValue::array();
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        b.writeInt(static_cast<std::int32_t>(rows.size()));
        std::int32_t pos = 0;
        for (const auto& row : rows) {
            b.writeInt(++pos);
            b.writeString(row.value("name", std::string()));
            b.writeInt(intOf(row, "appr"));
            b.writeInt(intOf(row, "value"));
            b.writeInt(intOf(row, "lv"));
            b.writeString(row.value("guid", std::string()));
            b.writeBoolean(row.value("computer", false));
        }
        b.writeInt(kind);
        b.writeInt(own.value ? static_cast<std::int32_t>(
                                   std::clamp<std::int64_t>(*own.value, 0, std::numeric_limits<std::int32_t>::max()))
                             : intOf(board, "myvalue"));
        // The role's own place on a board by value: after every listed row
        // of as much or more (a tie goes to who was there first).
        std::int32_t rank = intOf(board, "myrank");
        if (own.rank) {
            rank = *own.rank;
        } else if (own.value) {
            rank = 1;
            for (const auto& row : rows)
                if (intOf(row, "value") >= *own.value) ++rank;
        }
        b.writeInt(rank);
        return b.bytes();
    }
    DevServer& server_;
    platform::JsonValue boards_;
};

}  // namespace

std::unique_ptr<AnswerSet> makeBillboardAnswers(DevServer& server) {
    return std::make_unique<BillboardAnswerSet>(server);
}

}  // namespace devserver
