#pragma once
// The stand-in's answers of the life souls, for roles with the life souls'
// function (36) open. The scenario's section "lifeSoul"
// (resources/devserver/features/lifeSoul.json) gives the rules:
//
//   "lifeSoul": {"size": 16, "total": 64,            // open slots and slots of a new bag
//                "hunters": [2000, ...],             // copper of a hunt by hunters 0-4
//                "summonGold": 20,                   // gold of a summon (hunter 3 afterwards)
//                "rowGold": [0, ..., 60],            // gold of bag rows 1-16
//                "cellLevels": [10, ..., 60],        // role level that opens cells 1-8
//                "upExp": [[10, 20, 40, 80], ...],   // experience to leave level r, qualities 1-4
//                "souls": {"6111": {"quality": 1, "attr": 30, "exp": 10, "price": 100}, ...},
//                "finds": [[6111, 90001, ...], ...], // what hunters 0-4 find, in turn
//                "accounts": {"yuan05": [6114, 6112]}} // the souls a role's bag starts with
//
// It keeps each role's soul bag, its 12-place temporary bag, the active
// hunter, the eight cells of each team slot and the open rows, in the state
// file too, and answers
//   5312, 5333 (sorted)  the bag 5313
//   5318                 the temporary bag 5314
//   5315, 5317           a hunt (copper, or gold for the summon) or hunts
//                        until the temporary bag is full or the copper
//                        short: 5316 and 5314, the role's values (4352);
//                        short: the warning 4 (copper) or 5 (gold), 5316 (2)
//   5319                 a soul (or all, -1; 90001 stays) into the bag:
//                        5320, 5313, 5314
//   5321                 a devour: its copper ((level + 1) x 300 x quality a
//                        material) taken, the materials' experience given:
//                        5322 with the soul, 5313, 5324 for a cell soul
//   5323                 the cells 5324
//   5325                 a soul put into a cell (one per attribute type; an
//                        occupied cell swaps) or taken out: 5326, 5324, 5313,
//                        and the team info 4364 with the position's team
//                        slot's fighting power 50 a soul level up or down
//   5327                 bag rows opened for their gold: 5328, 5313
//   5331                 handed over by the tips' answers: a sale of souls it
//                        keeps, for their price in copper: 5313 or 5314
// Refusals come as the result codes (1 nothing to do, 2 short of money, 3
// an attribute type already set). The one unasked reply, a cell opened
// (5330), is a timed push of the scenario ("game"."pushes").
#include <string>
#include <vector>

#include "tools/devserver/AnswerSet.h"

namespace devserver {

class DevServer;

// The bodies of the life souls' requests that carry more than one field, as
// the stand-in reads them; a short body or a count beyond what it holds
// throws (platform::FormatError or the reader's error).
struct SoulDevourAsk {  // 5321
    std::string main;
    std::vector<std::string> eaten;
    bool inBag = false;
    int slot = 0, cell = 0;
};
struct SoulPutAsk {  // 5325
    std::string guid;
    int slot = 0, cell = 0;
    bool equip = false;
};
struct SoulSaleAsk {  // 5331
    std::vector<std::string> guids;
    bool temporary = false;
};
SoulDevourAsk readSoulDevour(const Bytes& body);
SoulPutAsk readSoulPut(const Bytes& body);
SoulSaleAsk readSoulSale(const Bytes& body);

// The tips' answers hand a soul sale over: true when the server's life souls
// kept the sold soul and answered.
bool sellLifeSoul(DevServer& server, Request& request);

}  // namespace devserver
