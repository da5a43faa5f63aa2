// The guild screen and its war screen on their sample art, over the loopback
// game server of the screen tests, the data as the server's pushes leave it:
//   guild/members/redraw/x1, x10, x100  a full guild (30 members, the
//                         stand-in's room) and ten and a hundred times it on
//                         the guild screen: one member's contribution changes
//                         in the details record and the list is drawn again,
//                         then the stage is drawn (still panels kept as
//                         pictures)
//   guild/members/floor/x1, x10, x100  a bare fill of the rows the list shows
//                         (each with a new record), then the stage is drawn
//   guild/reports/tick/x1, x10    the war's report list drawn again as each
//                         second of the war draws it, nothing new (21 and 210
//                         fights, each on a streak: 42 and 420 lines), and the
//                         stage drawn
//   guild/reports/arrive/x1, x10  one fight arrives and the oldest goes, and
//                         the stage is drawn
// The member redraw is printed against its floor (target 2x) and at ten and
// a hundred times against the sample's guild (target 1.5x), each ten-times
// report figure against its sample-length one (target 1.5x), by real time and
// by the median CPU time of a frame (counter `cpu_us`, what a loaded machine
// moves least), and the arrival by the median CPU time of the panel's own
// work without the frame (counter `panel_us`). The counter `rows` is the rows
// the list holds: those in its window.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/RatioReport.h"
#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/guild/GuildCommand.h"
#include "client/guild/GuildMediator.h"
#include "client/guild/GuildProxy.h"
#include "client/guild/GuildView.h"
#include "client/guild/net/GuildMessages.h"
#include "client/guild/view/GuildArt.h"
#include "client/guild/view/GuildBattleView.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"
#include "platform/loop/Services.h"
#include "platform/render/StageRenderer.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"

namespace {

using utils::Module;

constexpr int kMembers = 30;
constexpr std::size_t kReports = shareDataModule::GuildReportLists::MAX_ENTRIES;

std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

guild::GuildMember memberOf(int i) {
    guild::GuildMember m;
    m.guid = "g-" + std::to_string(i);
    m.name = "会员" + std::to_string(i);
    m.appr = 10003 + i % 4;
    m.level = 20 + i % 40;
    m.score = 9000 + i * 131;
    m.contribution = 300 + i;
    m.dayContribution = i % 7;
    m.post = i == 0 ? 1 : i < 3 ? 2 : 0;
    m.loginTime = i % 5 == 0 ? 0 : 3600 * i;
    m.canWorship = 1;
    return m;
}

// The screen tests' rig (a loop, a stage on the sample art, the store and a
// loopback game server) with the guild module open on a member's guild.
class Rig : public towntest::TownFixture {
public:
    testing_tables::Tables tables;
    std::unique_ptr<platform::StageRenderer> renderer;

    Rig() {
        SetUp();
        const auto config = std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config";
        for (const char* file : {"notice.xml", "family.xml"}) tables.setRaw(file, readText(config / file));
        runtime::ModuleCommandTable::setFactory("GuildCommand", [] {
            return std::unique_ptr<platform::Command>(
                std::make_unique<guild::GuildCommand>(*platform::Services::currentOrNull()));
        });
        openTown();
        settle(4352, towntest::player("远山客", 0, 1000, 1000, 100, 100, 40, "10", "100"));
        nettest::Body b;
        b.str("gd-9").str("青石会").i32(0).i32(3).i32(10).i32(100).i32(3).i32(1).i32(26).flag(false);
        settle(7050, b.bytes());
        frames(server);
        received.clear();
        Module::OpenModule("GuildModule");
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        renderer = std::make_unique<platform::StageRenderer>(*stage);
    }
    ~Rig() override {
        renderer.reset();
        if (Module::GetMediator("GuildModule")) Module::CloseModule("GuildModule");
        Module::RemoveProxy(guild::GuildProxy::NAME);
        runtime::ModuleCommandTable::setFactory("GuildCommand", {});
        com::LoadCache::releaseCache("GuildModule");
        TearDown();
    }
    void TestBody() override {}
    void settle(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    std::shared_ptr<guild::GuildMediator> mediator() {
        return std::dynamic_pointer_cast<guild::GuildMediator>(Module::GetMediator("GuildModule"));
    }
    void tapOnPart(const std::shared_ptr<platform::DisplayObject>& o) {
        if (o) tapOn(*o);
        loop.advance(0);
    }
    void draw(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            stage->tick();
            renderer->render();
        }
    }
};

double threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

double medianUs(std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2] / 1000.0;
}

// The guild screen with `times` full guilds of members, as the details record
// gives them, each row filled once and drawn.
struct Members {
    Rig rig;
    std::shared_ptr<guild::GuildView> view;
    std::shared_ptr<guild::ReturnGuildInfoSrvPtl> details = std::make_shared<guild::ReturnGuildInfoSrvPtl>();
    std::vector<guild::GuildMember>& members = details->members;
    std::size_t shown = 0;
    std::int64_t now = 0;

    explicit Members(int times) {
        auto m = rig.mediator();
        view = m ? m->panel() : nullptr;
        if (!view) return;
        for (int i = 0; i < kMembers * times; ++i) members.push_back(memberOf(i));
        details->memberCount = details->maxMemberCount = static_cast<std::int32_t>(members.size());
        view->updateMembersData(details);
        now = GameLogic::GlobalTimeManager::Instance().getCurServerTime();
        // The rows the list shows: those within its mask.
        auto area = guild::art::box(view->ui().get(), "member_area");
        auto mask = area ? area->getChildByName("maskArea") : nullptr;
        const double height = mask ? mask->height() : 4 * guild::GuildView::ROW_HEIGHT;
        shown = std::min(view->tiles().size(),
                         static_cast<std::size_t>(std::ceil(height / guild::GuildView::ROW_HEIGHT)) + 1);
        rig.draw(8);  // the still panels become pictures
    }
};

void BM_MembersRedraw(benchmark::State& state) {
    Members m(static_cast<int>(state.range(0)));
    if (!m.view) return state.SkipWithError("the guild screen did not open");
    int turn = 0;
    std::vector<double> cpu;
    for (auto _ : state) {
        const double start = threadCpuNs();
        m.members[7].dayContribution = ++turn % 2 ? 40 : 7;  // one member gives today
        m.view->updateTiles(m.members);
        m.rig.draw();
        cpu.push_back(threadCpuNs() - start);
    }
    if (!cpu.empty()) state.counters["cpu_us"] = medianUs(cpu);
    state.counters["rows"] = static_cast<double>(m.view->shownRows());
}

void BM_MembersFloor(benchmark::State& state) {
    Members m(static_cast<int>(state.range(0)));
    if (!m.view) return state.SkipWithError("the guild screen did not open");
    int turn = 0;
    std::vector<double> cpu;
    for (auto _ : state) {
        const double start = threadCpuNs();
        ++turn;
        for (std::size_t i = 0; i < m.shown; ++i) {
            auto vo = m.members[i];
            vo.dayContribution = turn % 2 ? 50 : 5;
            m.view->tiles()[i]->setVo(vo, false, m.now);
        }
        m.rig.draw();
        cpu.push_back(threadCpuNs() - start);
    }
    if (!cpu.empty()) state.counters["cpu_us"] = medianUs(cpu);
}

std::shared_ptr<shareDataModule::GuildFightReportUnit> fight(int n) {
    auto u = std::make_shared<shareDataModule::GuildFightReportUnit>();
    u->type = 3;
    u->winGuildGuid = "gd-" + std::to_string(n % 5);
    u->winguildName = "会" + std::to_string(n % 5);
    u->winName = "甲" + std::to_string(n);
    u->winGuid = "g-w" + std::to_string(n);
    u->loseGuildGuid = "gd-" + std::to_string(5 + n % 5);
    u->loseGuildName = "帮" + std::to_string(n % 5);
    u->loseName = "乙" + std::to_string(n);
    u->loseGuid = "g-l" + std::to_string(n);
    u->winCount = 2 + n % 3;  // on a streak: a streak line
    u->money = 40;
    u->repution = 60;
    u->score = 30;
    u->seqId = 9000 + n;
    return u;
}

// The war screen's report panel over the world's list of `length` fights.
void reports(benchmark::State& state, bool arrive) {
    Rig rig;
    auto m = rig.mediator();
    auto panel = m ? m->panel() : nullptr;
    if (!panel) return state.SkipWithError("the guild screen did not open");
    rig.tapOnPart(
        guild::art::box(guild::art::box(panel->ui().get(), "btn_area").get(), "content")->getChildByName("battleBtn"));
    if (!m->warView()) return state.SkipWithError("the war screen did not open");
    const int now = static_cast<int>(GameLogic::GlobalTimeManager::Instance().getCurServerTime());
    nettest::Body war;
    war.i32(2).i32(now + 600).i32(now + 600).i32(now + 600).flag(false).i32(1).i32(0).flag(true);
    war.str("gd-9").str("青石会").i32(9).i32(30).i32(900).i32(0).i32(0).i32(46).i32(5).i32(3).i32(2);
    rig.settle(5250, war.bytes());
    auto* report = m->warView()->reportPanel();
    if (!report || !report->visible()) return state.SkipWithError("the report panel is not shown");
    auto& list = shareDataModule::GuildReportLists::run().worldReportVec;
    const std::size_t length = kReports * static_cast<std::size_t>(state.range(0));
    int next = 0;
    list.clear();
    while (list.size() < length) list.push_back({nullptr, fight(next++)});
    report->selectTab(2);
    report->tick();  // the first draw makes the rows: what follows is the steady cost
    rig.draw(8);
    std::vector<double> cpu, own;
    for (auto _ : state) {
        if (arrive) {
            list.erase(list.begin());
            list.push_back({nullptr, fight(next++)});
        }
        const double start = threadCpuNs();
        report->tick();
        const double drawn = threadCpuNs();
        rig.draw();
        cpu.push_back(threadCpuNs() - start);
        own.push_back(drawn - start);
    }
    // The median CPU times of the panel's second with its frame, and of the
    // panel's second alone: what a loaded machine moves least.
    if (!cpu.empty()) {
        state.counters["cpu_us"] = medianUs(cpu);
        state.counters["panel_us"] = medianUs(own);
    }
    state.counters["rows"] = static_cast<double>(report->lines().size());
    list.clear();
}

void BM_ReportsTick(benchmark::State& state) { reports(state, false); }
void BM_ReportsArrive(benchmark::State& state) { reports(state, true); }

}  // namespace

BENCHMARK(BM_MembersFloor)->Name("guild/members/floor/x")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MembersRedraw)->Name("guild/members/redraw/x")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReportsTick)->Name("guild/reports/tick/x")->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReportsArrive)->Name("guild/reports/arrive/x")->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return bench::runAgainstFloor(
        argc, argv,
        {{"guild/members/redraw/x/1", "guild/members/floor/x/1",
          "guild/members/redraw against a bare fill of the shown rows", "2x"},
         {"guild/members/redraw/x/10", "guild/members/redraw/x/1", "member redraw at ten times the sample's guild",
          "1.5x"},
         {"guild/members/redraw/x/100", "guild/members/redraw/x/1",
          "member redraw at a hundred times the sample's guild", "1.5x"},
         {"guild/members/redraw/x/10", "guild/members/redraw/x/1",
          "member redraw at ten times the sample's guild, median CPU", "1.5x", "cpu_us"},
         {"guild/members/redraw/x/100", "guild/members/redraw/x/1",
          "member redraw at a hundred times the sample's guild, median CPU", "1.5x", "cpu_us"},
         {"guild/reports/tick/x/10", "guild/reports/tick/x/1", "war report redraw at ten times the sample's length",
          "1.5x"},
         {"guild/reports/arrive/x/10", "guild/reports/arrive/x/1",
          "war report arrival at ten times the sample's length", "1.5x"},
         {"guild/reports/tick/x/10", "guild/reports/tick/x/1",
          "war report redraw at ten times the sample's length, median CPU", "1.5x", "cpu_us"},
         {"guild/reports/arrive/x/10", "guild/reports/arrive/x/1",
          "war report arrival at ten times the sample's length, median CPU", "1.5x", "cpu_us"},
         {"guild/reports/arrive/x/10", "guild/reports/arrive/x/1",
          "war report arrival at ten times the sample's length, the panel's median CPU", "1.5x", "panel_us"}});
}
