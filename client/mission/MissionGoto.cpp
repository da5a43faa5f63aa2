/*
 * Reads a task's trace text into numbers and turns a go-to type into the closing and opening of
 * modules. missionGoto looks the type up in DESTINATIONS and either runs the row's own steps or
 * the common sequence: leave, build the open record, open. The table keeps no state and reaches
 * the framework through the GotoModules it is given. RunModules is the one that forwards to
 * utils::Module, the scene manager, the player and the shared data store.
 */
#include "client/mission/MissionGoto.h"

#include <charconv>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"

namespace mission {

using D = utils::ModuleDefined;

// The whole text has to be a number that fits an int: "12" gives 12 and "-3" gives -3, while "",
// "12a", "+5", " 5" and an overflowing number all give 0. A caller therefore can't tell a written
// 0 from a bad part.
int TraceText::number(std::string_view part) {
    int v = 0;
    const auto* end = part.data() + part.size();
    const auto r = std::from_chars(part.data(), end, v);
    return r.ec == std::errc() && r.ptr == end ? v : 0;
}

// Cuts at most four pieces. "Go|7|3|2" gives the title "Go" and the numbers 7, 3 and 2; with
// "Go|7" the loop stops after the second piece and both values stay 0. Text after a fourth bar is
// dropped.
TraceText TraceText::split(std::string_view tracing) {
    TraceText t;
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const auto bar = tracing.find('|', start);
        // After a trailing bar, start equals the size, where substr still returns an empty view
        // instead of throwing. With no further bar the length is npos, which takes the rest of the
        // text.
        const std::string_view piece = start > tracing.size()
                                           ? std::string_view{}
                                           : tracing.substr(start, bar == std::string_view::npos ? bar : bar - start);
        if (i == 0)
            t.title = std::string(piece);
        else
            t.parts[static_cast<std::size_t>(i - 1)] = std::string(piece);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    t.type = number(t.parts[0]);
    t.value1 = number(t.parts[1]);
    t.value2 = number(t.parts[2]);
    return t;
}

namespace {

// The isSweep key is set only for a sweep; otherwise the record lacks it altogether rather than
// holding 0.
void campaign(GotoModules& m, int chapter, int section, bool sweep = false) {
    auto body = com::makeRecord({{"chapterId", chapter}, {"sectionId", section}, {"raidType", 0}});
    if (sweep) body->set("isSweep", 1);
    m.open(D::NormalRaidModule, std::move(body));
}

// Type 19: the campaign on a chapter, with the current chapter as its section.
void chapterOfStory(int value1, GotoModules& m) {
    // An open campaign stays as it is: it isn't moved to the chapter, and the town isn't closed.
    if (m.isOpen(D::NormalRaidModule)) return;
    m.close(D::MainUIModule);
    campaign(m, value1, m.chapterId());
}

}  // namespace

bool RunModules::isOpen(std::string_view module) const { return utils::Module::IsOpenModule(module); }
bool RunModules::hasMediator(std::string_view module) const { return utils::Module::GetMediator(module) != nullptr; }
void RunModules::open(std::string_view module, com::RecordPtr body) {
    utils::Module::OpenModule(module, std::move(body));
}
void RunModules::close(std::string_view module) { utils::Module::CloseModule(module); }
void RunModules::defaultScene() { GameLogic::SceneManager::setCurScene(GameLogic::SceneType::DEFAULT_SCENE); }

// Gives 0 when the shared data store isn't registered, so a caller gets a usable number either
// way.
int RunModules::chapterId() const {
    auto s = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        utils::Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
    return s ? s->chapterId : 0;
}

// Null without a player, and the row that uses it passes that null on in its record.
std::shared_ptr<GameLogic::Fighter> RunModules::reelFighter() const {
    auto p = utils::CommonUtils::GetPlayer();
    return p ? p->reelFighter : nullptr;
}

// The scene is reset only if the campaign was really open. A go-to from another screen leaves the
// current scene alone.
void closeFuben(GotoModules& m) {
    if (!m.isOpen(D::NormalRaidModule)) return;
    m.close(D::NormalRaidModule);
    m.defaultScene();
}

namespace {

// What a go-to leaves before it opens its screen.
enum class Leave { Nothing, Campaign, TownAndCampaign };

// One row of the go-to table: the screen a type opens, what it leaves first
// and the open record it makes (none without `body`); a row with `go` does
// its own steps instead.
struct Destination {
    // Compared with the requested type; the scan stops at the first match, so a second row with
    // the same type would never run.
    int type;
    Leave leave;
    std::string_view module;
    com::RecordPtr (*body)(int type, int value1, GotoModules& m);
    void (*go)(int value1, int value2, GotoModules& m);
};

com::RecordPtr page(int p) { return com::makeRecord({{"page", p}}); }

// Rows with `go` leave `module` empty and `leave` at Nothing, because missionGoto returns before
// it reads either. Whatever such a row has to close, its own steps must close.
const Destination DESTINATIONS[] = {
    {1,
     Leave::Nothing,
     {},
     nullptr,
     [](int value1, int, GotoModules& m) {
         // The town is closed only when the campaign isn't open yet. The campaign is asked to open
         // in both cases, on chapter value1 with section 0.
         if (!m.isOpen(D::NormalRaidModule)) m.close(D::MainUIModule);
         campaign(m, value1, 0);
     }},
    {2, Leave::Nothing, D::RoleBagModule, nullptr, nullptr},
    {3,
     Leave::Nothing,
     {},
     nullptr,
     [](int, int, GotoModules& m) {
         // Over the town the arena opens directly. From elsewhere the town is opened with the
         // arena's name in its "open" field, and the arena isn't opened here.
         if (m.isOpen(D::MainUIModule)) {
             m.open(D::ArenaModule);
         } else {
             // Asks for a mediator, not for an open module, and leaves the scene as it is, unlike
             // closeFuben.
             if (m.hasMediator(D::NormalRaidModule)) m.close(D::NormalRaidModule);
             m.open(D::MainUIModule, com::makeRecord({{"open", std::string(D::ArenaModule)}}));
         }
     }},
    {4, Leave::Campaign, D::HireModule, nullptr, nullptr},
    {5, Leave::Campaign, D::SmithyModule,
     [](int, int value1, GotoModules&) {
         // value1 counts from one and the record's type from zero: 1 becomes 0 and 3 becomes 2.
         // The item is a typed null pointer, so the key is present but names no item.
         return com::makeRecord({{"item", std::shared_ptr<GameLogic::Item>()}, {"type", value1 - 1}});
     },
     nullptr},
    {7,
     Leave::Nothing,
     {},
     nullptr,
     [](int value1, int value2, GotoModules& m) {
         // The one row that uses value2, as the section, and that asks for a sweep.
         m.close(D::MainUIModule);
         campaign(m, value1, value2, true);
     }},
    {8, Leave::Campaign, D::MallModule, nullptr, nullptr},
    {9, Leave::Nothing, D::PartnerDetailModule,
     [](int, int, GotoModules& m) {
         return com::makeRecord({{"fighter", m.reelFighter()}, {"pageType", 1}});
     },
     nullptr},
    {10, Leave::Campaign, D::CardExchangeModule, nullptr, nullptr},
    {11,
     Leave::Nothing,
     {},
     nullptr,
     [](int, int, GotoModules& m) {
         // Two screens open in turn, the activity screen first and the training room after it,
         // which the common sequence with its single module can't do.
         closeFuben(m);
         m.open(D::ActivityModule);
         m.open(D::TrainingRoomModule);
     }},
    {12, Leave::Campaign, D::FriendModule, [](int, int, GotoModules&) { return page(1); }, nullptr},
    {13, Leave::Campaign, D::HireModule, nullptr, nullptr},
    {14, Leave::TownAndCampaign, D::AsgardModule, nullptr, nullptr},
    {15, Leave::Campaign, D::RandomShopModule, nullptr, nullptr},
    {16, Leave::TownAndCampaign, D::MineModule, nullptr, nullptr},
    {17, Leave::TownAndCampaign, D::LostTowerModule, nullptr, nullptr},
    // The pet room is the pet house. It opens over the town, as its building
    // opens it, so that closing it lands in the town: from the campaign the
    // town comes up first and opens the house on top.
    {18,
     Leave::Nothing,
     {},
     nullptr,
     [](int, int, GotoModules& m) {
         if (m.isOpen(D::MainUIModule)) {
             m.open(D::PetModule);
         } else {
             closeFuben(m);
             m.open(D::MainUIModule, com::makeRecord({{"open", std::string(D::PetModule)}}));
         }
     }},
    {19, Leave::Nothing, {}, nullptr, [](int value1, int, GotoModules& m) { chapterOfStory(value1, m); }},
    {20, Leave::Campaign, D::WorldBossModule, nullptr, nullptr},
    {21, Leave::Nothing, D::ClawCardModule, nullptr, nullptr},
    {22, Leave::Campaign, D::FortuneCatModule, nullptr, nullptr},
    {23, Leave::Campaign, D::LaMianGuanModule, nullptr, nullptr},
    {24, Leave::Campaign, D::FriendModule, [](int, int, GotoModules&) { return page(0); }, nullptr},
    {25, Leave::Campaign, D::CardUpgradeModule, [](int type, int, GotoModules&) { return page(type - 25); }, nullptr},
    {26, Leave::Campaign, D::CardUpgradeModule, [](int type, int, GotoModules&) { return page(type - 25); }, nullptr},
};

}  // namespace

// Type 16 closes the town, closes the campaign if it is open, then opens the mine with a null
// record. Type 26 keeps the town, closes an open campaign and opens the card upgrade with page 26
// - 25 = 1.
void missionGoto(int type, int value1, int value2, GotoModules& m) {
    // 6 and any type without a row: nothing.
    for (const Destination& d : DESTINATIONS) {
        if (d.type != type) continue;
        if (d.go) {
            d.go(value1, value2, m);
            return;
        }
        if (d.leave == Leave::TownAndCampaign) m.close(D::MainUIModule);
        if (d.leave != Leave::Nothing) closeFuben(m);
        // The record is built after the closing steps, so a `body` that asks the modules something
        // sees the state they leave.
        m.open(d.module, d.body ? d.body(type, value1, m) : nullptr);
        return;
    }
}

}  // namespace mission
