#pragma once
// The sides of the fights the stand-in answers: the role's own team against
// the fighters of the tables (see FightTables.h) or of the scenario.
#include <string>
#include <vector>

#include "platform/codec/Json.h"
#include "tools/devserver/BattleAnswers.h"

namespace devserver {

class DevServer;

// The role's team: the fighters of its formation's team slots, in slot
// order, as battle fighters numbered 1, 2, ... ("name" is the stand-in's own
// key of the scenario; the first fighter without a name carries the role's),
// each with the figure of its own appearance, the look its card shows. Empty
// without a formation. A figure of the record that is no whole number within
// int is refused with a platform::FormatError.
platform::JsonValue roleTeam(DevServer& server, const std::string& account);

// The fighters of the tables with these ids (0 skipped), as battle fighters
// numbered 11, 12, ...; a fighter of 武将 at `level` (see
// FightTables::fighter). An id the tables do not know is reported and left out.
platform::JsonValue tableFighters(DevServer& server, const std::vector<int>& ids, int level = 0);

// The sides of a fight of the role's team against `blue` (numbered 11, 12,
// ... where a fighter has no id), with the role and `foe` as the players the
// head-up display names.
FightSides roleAgainst(DevServer& server, const std::string& account, platform::JsonValue blue, const std::string& foe,
                       int foeLevel, int foeAppr = 0);

}  // namespace devserver
