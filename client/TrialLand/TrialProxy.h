#pragma once
// TrialProxy: the trial land's data for the run, from its first opening on:
// the rows of shilianzhidi.xml (read once), the last trial state (5259) of the
// mountain, the forest and the dragon hole, the box being played and the last
// round's result (5263). It hears the trial replies also while the screen is
// closed (through a trial battle) and announces each by its name.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/TrialLand/net/TrialMessages.h"
#include "client/basic/BasicProxy.h"

namespace platform {
class XmlDocument;
}

namespace TrialLand {

// One row of shilianzhidi.xml.
struct TrialConfigInfo {
    std::int32_t type = 0;
    std::int32_t difficulty = 0;
    std::int32_t openLevel = 0;
    std::vector<std::int32_t> monster;
    std::vector<std::string> award;  // item ids, in the order of the reward slots
};

struct TrialTable {
    std::vector<TrialConfigInfo> mountain;  // rows 妙木山
    std::vector<TrialConfigInfo> forest;    // rows 湿骨林
};

// The rows of the table's document (none of a missing one).
TrialTable readTrialTable(const platform::XmlDocument* doc);

class TrialProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "TrialProxy";
    static constexpr std::string_view TABLE = "shilianzhidi.xml";

    static constexpr std::string_view RECIVETRAIL = "recivetrail";
    static constexpr std::string_view GUESSS_STATE = "guess_state";
    static constexpr std::string_view GUESS_RESULTR = "guess_result";
    static constexpr std::string_view CHANGE_GUESSRESULT = "change_guessresult";
    static constexpr std::string_view UPDATE_DRGONHOLE = "update_drgonhole";
    // Sent by the panels.
    static constexpr std::string_view OPEN_DIFFICULTY_PANEL = "OPEN_DIFFICULTY_PANEL";
    static constexpr std::string_view OPEN_DIFFICULTY_PANEL_1 = "OPEN_DIFFICULTY_PANEL_1";
    static constexpr std::string_view CLOASE_DRAGONPANL = "CLOASE_DRAGONPANL";
    static constexpr std::string_view OPEN_GUESS_PANEL = "OPEN_GUESS_PANEL";
    static constexpr std::string_view UPDATE_GUESSPANEL = "UPDATE_GUESSPANEL";

    TrialProxy() : basic::BasicProxy(std::string(NAME)) {}
    ~TrialProxy() override;
    void onRegister() override;
    void onRemove() override;

    TrialWood boneMountainInfo;
    TrialWood boneLinInfo;
    TrialDragonHole dragonInfo;
    std::map<std::int32_t, Trial> trialHasMap;
    TrialTable table;
    bool tableRead = false;

    DragonBox curOpenBox;
    std::int32_t gResultType = 0, gResult = 0, gWin = 0, gCycle = 0, gcost = 0, guessvalue = 0;
    std::int32_t totalValue = 0, winTimes = 0;
    bool revert = false;
    std::int32_t guessState = 0, guessFeel = 0;

    // The reward item ids of a stage type: its place's first row of that type.
    const std::vector<std::string>* getMontainerAward(std::int32_t type) const;
    const std::vector<std::string>* getBoneAward(std::int32_t type) const;
    // A new game: its rounds, total and wins start at 0.
    void startGame();

    void onTrialPark(ReciveTrialPark& msg);
    void onGuess(TrialGuess& msg);
    void onGuessResult(TrialGuessResult& msg);
    void onChangeGuess(ChangeGuessResult& msg);
    void onUpdateDragon(UpdateDrgonHole& msg);

private:
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace TrialLand
