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

int TraceText::number(std::string_view part) {
    int v = 0;
    const auto* end = part.data() + part.size();
    const auto r = std::from_chars(part.data(), end, v);
    return r.ec == std::errc() && r.ptr == end ? v : 0;
}

TraceText TraceText::split(std::string_view tracing) {
    TraceText t;
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const auto bar = tracing.find('|', start);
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

void campaign(GotoModules& m, int chapter, int section, bool sweep = false) {
    auto body = com::makeRecord({{"chapterId", chapter}, {"sectionId", section}, {"raidType", 0}});
    if (sweep) body->set("isSweep", 1);
    m.open(D::NormalRaidModule, std::move(body));
}

// Type 19: the campaign on a chapter, with the current chapter as its section.
void chapterOfStory(int value1, GotoModules& m) {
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

int RunModules::chapterId() const {
    auto s = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        utils::Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
    return s ? s->chapterId : 0;
}

std::shared_ptr<GameLogic::Fighter> RunModules::reelFighter() const {
    auto p = utils::CommonUtils::GetPlayer();
    return p ? p->reelFighter : nullptr;
}

void closeFuben(GotoModules& m) {
    if (!m.isOpen(D::NormalRaidModule)) return;
    m.close(D::NormalRaidModule);
    m.defaultScene();
}

void missionGoto(int type, int value1, int value2, GotoModules& m) {
    switch (type) {
    case 1:
        if (!m.isOpen(D::NormalRaidModule)) m.close(D::MainUIModule);
        campaign(m, value1, 0);
        break;
    case 2: m.open(D::RoleBagModule); break;
    case 3:
        if (m.isOpen(D::MainUIModule)) {
            m.open(D::ArenaModule);
        } else {
            if (m.hasMediator(D::NormalRaidModule)) m.close(D::NormalRaidModule);
            m.open(D::MainUIModule, com::makeRecord({{"open", std::string(D::ArenaModule)}}));
        }
        break;
    case 4:
    case 13:
        closeFuben(m);
        m.open(D::HireModule);
        break;
    case 5:
        closeFuben(m);
        m.open(D::SmithyModule, com::makeRecord({{"item", std::shared_ptr<GameLogic::Item>()}, {"type", value1 - 1}}));
        break;
    case 7:
        m.close(D::MainUIModule);
        campaign(m, value1, value2, true);
        break;
    case 8:
        closeFuben(m);
        m.open(D::MallModule);
        break;
    case 9: m.open(D::PartnerDetailModule, com::makeRecord({{"fighter", m.reelFighter()}, {"pageType", 1}})); break;
    case 10:
        closeFuben(m);
        m.open(D::CardExchangeModule);
        break;
    case 11:
        closeFuben(m);
        m.open(D::ActivityModule);
        m.open(D::TrainingRoomModule);
        break;
    case 12:
        closeFuben(m);
        m.open(D::FriendModule, com::makeRecord({{"page", 1}}));
        break;
    case 14:
        m.close(D::MainUIModule);
        closeFuben(m);
        m.open(D::AsgardModule);
        break;
    case 15:
        closeFuben(m);
        m.open(D::RandomShopModule);
        break;
    case 16:
        m.close(D::MainUIModule);
        closeFuben(m);
        m.open(D::MineModule);
        break;
    case 17:
        m.close(D::MainUIModule);
        closeFuben(m);
        m.open(D::LostTowerModule);
        break;
    case 18:
        // The pet room is the pet house. It opens over the town, as its
        // building opens it, so that closing it lands in the town: from the
        // campaign the town comes up first and opens the house on top.
        if (m.isOpen(D::MainUIModule)) {
            m.open(D::PetModule);
        } else {
            closeFuben(m);
            m.open(D::MainUIModule, com::makeRecord({{"open", std::string(D::PetModule)}}));
        }
        break;
    case 19: chapterOfStory(value1, m); break;
    case 20:
        closeFuben(m);
        m.open(D::WorldBossModule);
        break;
    case 21: m.open(D::ClawCardModule); break;
    case 22:
        closeFuben(m);
        m.open(D::FortuneCatModule);
        break;
    case 23:
        closeFuben(m);
        m.open(D::LaMianGuanModule);
        break;
    case 24:
        closeFuben(m);
        m.open(D::FriendModule, com::makeRecord({{"page", 0}}));
        break;
    case 25:
    case 26:
        closeFuben(m);
        m.open(D::CardUpgradeModule, com::makeRecord({{"page", type - 25}}));
        break;
    default: break;  // 6 and any other type: nothing
    }
}

}  // namespace mission
