// The grids that grow with the player's data, each refilled at the sample's
// length and at ten and a hundred times it: the real screen on its sample art, over the
// loopback game server of the screen tests, the data in the shared store as
// the server's pushes leave it. One refill is the page turn a player makes
// (pages 1 and 2 in turn: the grid emptied, the page's slots filled from the
// list the screen holds, icons and marks included):
//   grids/workshop/x1..x100 the gem workshop's grid of 16 (40, 400 and 4000 gems
//                           and swords in the bag)
//   grids/forge/x1..x100    the forge's grid of 16 on its bag tab (the same bags)
//   grids/souls/x1..x100    the life souls' bag page (32, 320 and 3200 souls)
//   grids/pets/x1..x100     the pet house's transform grid of 16 (32, 320, 3200 pets)
//   grids/festival/x1..x100 the festival shop's nine cells (18, 180, 1800 goods in
//                           its category of the catalogue)
//   grids/tasks/x1..x100    the task screen's branch and daily lists in turn
//                           (6, 60, 600 tasks each), scrolled a row down after each refill
//   grids/events/x1..x100   the events screen's reward rows of the accumulated
//                           recharge (6, 60, 600 goals), refilled and scrolled a row
//                           down after each refill
// A grid's cost must not grow with its length: each ten- and hundred-times
// figure is printed against its sample-length floor (target 1.5x); the
// counter `bag` of the bag's grids is the items the store's bag holds. At a
// hundred times the bag's, souls', pets' and catalogue's pushes pass a frame's
// 32 KB and go deflated, as the stand-in sends them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RatioReport.h"
#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/OpActivity/OpActivityCommand.h"
#include "client/OpActivity/OpActivityMediator.h"
#include "client/OpActivity/OpActivityView.h"
#include "client/festivalShop/FestivalShopCommand.h"
#include "client/festivalShop/FestivalShopMediator.h"
#include "client/festivalShop/FestivalShopView.h"
#include "client/goldFang/GoldFangCommand.h"
#include "client/goldFang/GoldFangMediator.h"
#include "client/goldFang/GoldFangView.h"
#include "client/lifeSoul/LifeSoulCommand.h"
#include "client/lifeSoul/LifeSoulMediator.h"
#include "client/lifeSoul/LifeSoulView.h"
#include "client/mission/MissionFeature.h"
#include "client/mission/MissionMediator.h"
#include "client/mission/MissionView.h"
#include "client/pet/PetCommand.h"
#include "client/pet/PetMediator.h"
#include "client/pet/PetView.h"
#include "client/pet/view/PetTransPanel.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/smithy/SmithyCommand.h"
#include "client/smithy/SmithyMediator.h"
#include "client/smithy/SmithyView.h"
#include "client/zek/components/ScrollView.h"
#include "platform/codec/Json.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/normalRaid/CampaignPopupFixture.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using nettest::Body;

// The screen tests' rig (a loop, a stage on the sample art, the store and a
// loopback game server), run here outside a test.
class Rig : public campaign_popups::PopupFixture {
public:
    Rig() {
        SetUp();
        const auto config = std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config";
        for (const char* file : {"notice.xml", "baoshifumo.xml", "xilian.xml", "qianghua.xml", "vip.xml", "tuijian.xml",
                                 "zhuzao.xml", "minghun.xml", "petcard.xml"})
            tables.setRaw(file, campaign_popups::readText(config / file));
        shareDataModule::VipState::useDocument(tables.doc("vip.xml"));
        auto& services = loop.services();
        runtime::ModuleCommandTable::setFactory("GoldFangCommand", [] {
            return std::unique_ptr<platform::Command>(std::make_unique<goldFang::GoldFangCommand>());
        });
        runtime::ModuleCommandTable::setFactory("SmithyCommand", [&services] {
            return std::unique_ptr<platform::Command>(std::make_unique<smithy::SmithyCommand>(services));
        });
        runtime::ModuleCommandTable::setFactory("LifeSoulCommand", [&services] {
            return std::unique_ptr<platform::Command>(std::make_unique<lifeSoul::LifeSoulCommand>(services));
        });
        runtime::ModuleCommandTable::setFactory("FestivalShopCommand", [&services] {
            return std::unique_ptr<platform::Command>(std::make_unique<festivalShop::FestivalShopCommand>(services));
        });
        runtime::ModuleCommandTable::setFactory("PetCommand", [&services] {
            return std::unique_ptr<platform::Command>(std::make_unique<pet::PetCommand>(services));
        });
        runtime::ModuleCommandTable::setFactory("OpActivityCommand", [] {
            return std::unique_ptr<platform::Command>(std::make_unique<OpActivity::OpActivityCommand>());
        });
        const auto& tasks = mission::feature().commands.at(0);
        runtime::ModuleCommandTable::setFactory(tasks.command,
                                                [make = tasks.make, &services] { return make(services); });
        push(server, 4352, towntest::player("远山客", 3, 5000, 300000, 50, 100, 40, "0", "100"));
        settle();
    }
    ~Rig() override {
        shareDataModule::VipState::useDocument(nullptr);
        TearDown();
    }
    void TestBody() override {}

    template <class M>
    std::shared_ptr<M> openModule(std::string_view module, std::string_view mediator, com::RecordPtr body) {
        return open<M>(module, mediator, std::move(body));
    }
    void settleNow() { settle(); }
    // The items the store's bag holds: what the grid pages through.
    double bagItems() {
        auto& s = store();
        return s.bagMap ? static_cast<double>(s.bagMap->size()) : 0;
    }
    static void tap(const std::shared_ptr<platform::DisplayObject>& target) { click(target); }

    com::RecordPtr onLayer(int tab) {
        return com::makeRecord(
            {{"layer", std::shared_ptr<platform::DisplayObjectContainer>(GameLogic::LayerManager::uiLayer())},
             {"type", tab}});
    }
    void pushBag(const std::vector<platform::JsonValue>& items) {
        Body b;
        b.i32(static_cast<int>(items.size())).i32(0).flag(false).i32(static_cast<int>(items.size()));
        for (const auto& item : items) recordbuilder::writeItem(b.b, item);
        push(server, 4401, b.bytes());
        settle();
    }
    // Gems and swords in turn.
    void pushGemsAndSwords(int n) {
        std::vector<platform::JsonValue> items;
        for (int pos = 0; pos < n; ++pos) {
            auto item = platform::JsonValue::object();
            item["pos"] = pos;
            item["guid"] = "g-" + std::to_string(pos);
            if (pos % 2 == 0) {
                item["kind"] = "gem";
                item["id"] = pos % 4 == 0 ? 8001 : 8011;
                item["stack"] = 1;
                item["maxStack"] = 1;
            } else {
                item["kind"] = "equip";
                item["id"] = 2001;
                item["equipLevel"] = 10;
                item["equipPos"] = 0;
            }
            items.push_back(item);
        }
        pushBag(items);
    }
    void pushSouls(int n) {
        Body b;
        b.i32(n).i32(n);
        const int ids[] = {6111, 6112, 6113, 6114};
        for (int i = 0; i < n; ++i)
            recordbuilder::writeItem(b.b, platform::JsonValue::object({{"kind", "lifeSoul"},
                                                                       {"id", ids[i % 4]},
                                                                       {"guid", "s-" + std::to_string(i)},
                                                                       {"level", i % 5},
                                                                       {"exp", 0},
                                                                       {"totalExp", 10}}));
        b.i32(n * 4);
        push(server, 5313, b.bytes());
        settle();
    }
    void pushPets(int n) {
        std::vector<platform::JsonValue> items;
        for (int i = 0; i < n; ++i)
            items.push_back(platform::JsonValue::object({{"kind", "pet"},
                                                         {"id", 6001 + i % 4},
                                                         {"pos", i},
                                                         {"guid", "p-" + std::to_string(i)},
                                                         {"level", 1 + i % 11},
                                                         {"lockNum", 0},
                                                         {"cells", platform::JsonValue::array()}}));
        pushBag(items);
    }
    // The shop's catalogue with n goods in its third category, the festival's.
    void pushCatalogue(int n) {
        Body b;
        b.i32(3).str("道具").i32(0).str("VIP礼包").i32(0).str("限时").i32(n);
        for (int i = 0; i < n; ++i) {
            b.i32(i + 1).i32(20 + i % 7).i32(100).i32(0).i32(i % 2 ? -3 : -2);
            recordbuilder::writeItem(
                b.b, platform::JsonValue::object({{"kind", "material"}, {"id", 7101 + i % 3}, {"stack", 1}}));
            b.i32(0).i32(0).i32(i % 3 ? -1 : 0).i32(5);
        }
        b.flag(false).i32(0).i32(0);
        push(server, 4503, b.bytes());
        settle();
    }
    // 4423: no main-line task, `n` branch and `n` daily tasks half of them finished.
    void pushTasks(int n) {
        Body b;
        b.i32(0);
        for (int sequence = 1; sequence <= 2; ++sequence) {
            b.i32(n);
            for (int i = 0; i < n; ++i) {
                const std::string name = "巡山" + std::to_string(i);
                b.i32(sequence * 1000 + i).i32(sequence).str(name).i32(1).str("");
                b.str(name + "|16|0|0").flag(false).i32(1).i32(1).i32(1).i32(i % 2 ? 3 : 0).i32(3);
                b.i32(2).i32(-2).i32(300).i32(-3).i32(5);
            }
        }
        push(server, 4423, b.bytes());
        settle();
    }
    // 5158: the accumulated recharge open.
    void pushOpenEvents() {
        push(server, 5158, Body().i32(1).i32(6009).flag(true).bytes());
        settle();
    }
    // 6009's record with `n` goals of one step each, two reached, read as the client reads it.
    static opActivity::ReturnOpActivityInfoSrvPtl recharge(int n) {
        Body b;
        b.i32(6009).i32(1798400000).i32(1798900000).str("活动期间累计充值，即可领取对应奖励。").str("累计充值");
        b.i32(300).i32(n);
        for (int id = 1; id <= n; ++id) {
            const int total = 100 * id;
            b.i32(id).i32(total).str("|param1|月|param2|日起累计充值" + std::to_string(total)).i32(1);
            b.i32(total).i32(2).i32(-3).i32(20 * id).i32(-2).i32(5000).i32(total <= 300 ? 1 : 0);
        }
        platform::ByteArray in{b.bytes()};
        in.setEndian(platform::Endian::Little);
        return opActivity::ReturnOpActivityInfoSrvPtl::parse(in);
    }
    // The pet house's state: nine contract cells, three open.
    void pushPetState() {
        Body b;
        b.i32(9);
        for (int i = 0; i < 9; ++i) b.i32(i).i32(1).flag(i < 3).i32(0);
        b.i32(2).i32(0).flag(false);
        push(server, 5132, b.bytes());
        settle();
    }
};

// Each long enough that pages 1 and 2 are full at the sample length.
constexpr int kBag = 40, kSouls = 32, kPets = 32, kGoods = 18, kTasks = 6, kGoals = 6;

// The page turns of a screen that pages the bag (the workshop, the forge).
template <class Mediator>
void bagGrid(benchmark::State& state, const char* module, const char* mediator) {
    Rig rig;
    rig.pushGemsAndSwords(kBag * static_cast<int>(state.range(0)));
    auto m = rig.openModule<Mediator>(module, mediator, rig.onLayer(0));
    auto v = m ? m->screen() : nullptr;
    if (!v) {
        state.SkipWithError("the screen did not open");
        return;
    }
    Rig::tap(v->bagTablist()->tabArray[3]);
    int page = 1;
    for (auto _ : state) {
        page = 3 - page;
        v->showPage(page);
    }
    state.counters["bag"] = rig.bagItems();
}

void BM_Workshop(benchmark::State& state) {
    bagGrid<goldFang::GoldFangMediator>(state, "GoldFangModule", "GoldFangMediator");
}

void BM_Forge(benchmark::State& state) { bagGrid<smithy::SmithyMediator>(state, "SmithyModule", "SmithyMediator"); }

void BM_Souls(benchmark::State& state) {
    Rig rig;
    auto m = rig.openModule<lifeSoul::LifeSoulMediator>("LifeSoulModule", "LifeSoulMediator", rig.onLayer(0));
    auto v = m ? m->screen() : nullptr;
    if (!v) {
        state.SkipWithError("the life souls did not open");
        return;
    }
    rig.pushSouls(kSouls * static_cast<int>(state.range(0)));
    int page = 1;
    for (auto _ : state) {
        page = 3 - page;
        v->updateFilePage(page);
    }
}

void BM_Pets(benchmark::State& state) {
    Rig rig;
    rig.pushPets(kPets * static_cast<int>(state.range(0)));
    auto m = rig.openModule<pet::PetMediator>("PetModule", "PetMediator", rig.onLayer(0));
    auto v = m ? m->panel() : nullptr;
    if (!v) {
        state.SkipWithError("the pet house did not open");
        return;
    }
    rig.pushPetState();
    Rig::tap(v->tabs()->tabArray[2]);
    rig.settleNow();
    if (!v->_transPanel) {
        state.SkipWithError("the transform tab did not open");
        return;
    }
    int page = 1;
    for (auto _ : state) {
        page = 3 - page;
        v->_transPanel->updateBag(page);
    }
    state.counters["bag"] = rig.bagItems();
}

void BM_Festival(benchmark::State& state) {
    Rig rig;
    auto m = rig.openModule<festivalShop::FestivalShopMediator>("FestivalShopModule", "FestivalShopMediator",
                                                                rig.onLayer(0));
    auto v = m ? m->screen() : nullptr;
    if (!v || !v->flipPage()) {
        state.SkipWithError("the festival shop did not open");
        return;
    }
    rig.pushCatalogue(kGoods * static_cast<int>(state.range(0)));
    int page = 1;
    for (auto _ : state) {
        page = 3 - page;
        v->flipPage()->setCurrPage(page);
    }
}

// A refill of the task list (the other tab's list) and a scroll of one row.
void BM_Tasks(benchmark::State& state) {
    Rig rig;
    rig.pushTasks(kTasks * static_cast<int>(state.range(0)));
    auto m = rig.openModule<mission::MissionMediator>("MissionModule", "MissionMediator", nullptr);
    auto v = m ? m->screen() : nullptr;
    if (!v || !v->listScroll()) {
        state.SkipWithError("the task screen did not open with its list");
        return;
    }
    int tab = 1;
    for (auto _ : state) {
        tab = 3 - tab;
        v->selectTab(tab);
        v->listScroll()->setPosition(v->listScroll()->position() - mission::MissionView::ROW_PITCH);
    }
}

// A refill of the events screen's reward rows (the tab's content again) and a scroll of one row.
void BM_Events(benchmark::State& state) {
    Rig rig;
    auto m = rig.openModule<OpActivity::OpActivityMediator>("OpActivityModule", "OpActivityMediator", nullptr);
    auto v = m ? m->screen() : nullptr;
    rig.pushOpenEvents();
    if (!v || !v->rowScroll() || v->selectedIncome() != 6009) {
        state.SkipWithError("the events screen did not open with its rows");
        return;
    }
    const auto record = Rig::recharge(kGoals * static_cast<int>(state.range(0)));
    for (auto _ : state) {
        v->showActivityInfo(record);
        v->rowScroll()->setPosition(v->rowScroll()->position() - v->rowHeight());
    }
}

}  // namespace

BENCHMARK(BM_Workshop)->Name("grids/workshop/x")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Forge)->Name("grids/forge/x")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Souls)->Name("grids/souls/x")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pets)->Name("grids/pets/x")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Festival)->Name("grids/festival/x")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tasks)->Name("grids/tasks/x")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Events)->Name("grids/events/x")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    std::vector<bench::RatioLine> lines;
    for (const char* grid : {"workshop", "forge", "souls", "pets", "festival", "tasks", "events"}) {
        const std::string base = std::string("grids/") + grid + "/x/";
        lines.push_back({base + "10", base + "1", std::string(grid) + " at ten times the sample's length", "1.5x"});
        lines.push_back(
            {base + "100", base + "1", std::string(grid) + " at a hundred times the sample's length", "1.5x"});
    }
    return bench::runAgainstFloor(argc, argv, lines);
}
