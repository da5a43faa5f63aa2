#pragma once
// The role's answer set: the role road of the game login (an account without
// a role on this server is asked to create one: 4098 -> 4099, 4108; 4109
// creates it, see AccountScenario.h) and the role's values.
//
// The values (copper, gold, experience, level, vigour) of each role start as
// its scripted property push (4352, in the all-data answer 4111) gives them
// and change as it plays: a fight answered with a battle brings its award
// (experience -1, copper -2, gold -3, vigour -8), the card-draw hall and its
// shop take gold, friendship points and soul points (DrawAnswers.cpp) and the campaign takes a
// stage's vigour cost (CampaignAnswers.cpp). After a change the role gets the
// property push with its values, and a level-up (4382) when its experience
// reached the level's: the scenario's level table,
//
//   "roles": {"levels": [100, 200, ...]}  // experience to leave level 1, 2, ...
//
// (a level past its end keeps the scripted maxExp, and no level-up comes).
// Every 4352 the scenario scripts for the role carries its values. The state
// file keeps them in the section "roles".
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/devserver/AnswerSet.h"

namespace devserver {

class DevServer;

class RoleAnswerSet : public AnswerSet {
public:
    struct Values {
        std::int64_t copper = 0;
        std::int64_t gold = 0;
        std::int64_t exp = 0;
        std::int64_t maxExp = 0;
        int level = 1;
        int vigour = 0;
        int maxVigour = 0;
        std::int64_t friendPt = 0;   // friendship points
        std::int64_t soul = 0;       // soul points
        std::int64_t emblems = 0;    // arena emblems ("muyehuiji")
        std::int64_t chakra = 0;     // pet chakra ("petChakela")
        std::int64_t medals = 0;     // expedition medals ("medal")
        std::int64_t teamScore = 0;  // the team dungeon score ("teamDuplicateScore")
    };

    explicit RoleAnswerSet(DevServer& server);

    std::string name() const override { return "roles"; }
    std::vector<int> requests() const override { return {4098, 4109}; }
    bool answer(Request& request) override;
    std::optional<Bytes> rewrite(const std::string& account, int cmd, const Bytes& body) override;
    void fought(Request& request, const BattleAnswer& battle) override;
    void roleCreated(const std::string& account) override;
    platform::JsonValue save() const override;
    void restore(const platform::JsonValue& saved) override;

    // The role's values (those of its scripted record until it has played).
    const Values& values(const std::string& account);
    // Takes `vigour` from the role (never below 0); pushed with the next change.
    void spendVigour(const std::string& account, int vigour);
    // Takes copper and gold from the role when it has both amounts (false,
    // changing nothing, when it has not); pushed with pushValues.
    bool spend(const std::string& account, std::int64_t copper, std::int64_t gold);
    // Takes friendship points and soul points from the role when it has both
    // amounts (false, changing nothing, when it has not); pushed with pushValues.
    bool spendPoints(const std::string& account, std::int64_t friendPt, std::int64_t soul);
    // Takes arena emblems from the role when it has them (false, changing
    // nothing, when it has not); pushed with pushValues.
    bool spendEmblems(const std::string& account, std::int64_t emblems);
    // Takes expedition medals from the role when it has them (false, changing
    // nothing, when it has not); pushed with pushValues.
    bool spendMedals(const std::string& account, std::int64_t medals);
    // Takes team dungeon score from the role when it has it (false, changing
    // nothing, when it has less).
    bool spendTeamScore(const std::string& account, std::int64_t score);
    // Gives the role copper (a sale); pushed with pushValues.
    void addCopper(const std::string& account, std::int64_t copper);
    // Changes the role's pet chakra by `delta`; false (and no change) when it
    // would fall below 0.
    bool addChakra(const std::string& account, std::int64_t delta);
    // Gives the role gold bought for real money (never below 0).
    void addGold(const std::string& account, std::int64_t gold);
    // Adds `amount` of the currency (-1 experience, -2 copper, -3 gold, -8
    // vigour, -11 souls, -15 emblems, -16 friendship points, -18 medals; never below 0;
    // other ids are not kept) to the role; pushed with pushValues.
    void earn(const std::string& account, int currency, std::int64_t amount);
    // earn for each currency entry {"id", "amount"} of an award list (entries
    // with an "item" are left to the bag).
    void earnAll(const std::string& account, const platform::JsonValue& awards);
    // Sends the role its property push with its values (when the scenario
    // scripts its record), after the levels its experience has reached, and
    // then the level-up push 4382 when it gained one.
    void pushValues(Connection& connection, const std::string& account);
    // The VIP level of the role's scripted record (0 without one).
    int vipLevel(const std::string& account) const;
    // The scripted record of the role, as its property push describes it
    // (recordbuilder's "player" keys); empty when the scenario scripts none.
    platform::JsonValue scripted(const std::string& account) const;

private:
    Bytes property(const std::string& account);
    std::int64_t maxExpOf(int level, std::int64_t otherwise) const;
    // Makes the levels the role's experience reached; whether it made one.
    bool gainLevels(const std::string& account);

    DevServer& server_;
    std::vector<std::int64_t> levels_;
    std::map<std::string, Values> values_;
};

}  // namespace devserver
