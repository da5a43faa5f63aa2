// The stand-in's state file read back by a whole stand-in: every answer set's
// section (the bag, the formation, the friends, the gift packs, the fighter
// levels, the mails, the orders, the guilds' raids, the tower's replays ...) over a small scenario that gives each set
// something to keep. What does not read back is put aside; nothing crashes.
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/codec/Json.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/devserver/DevServer.h"

namespace {

const char* kScenario = R"({
  "game": {"4111": [{"cmd": 4364, "fields": [{"int32": 1},
             {"teamSlot": {"pos": 1, "fighter": {"guid": "f-1", "id": 1001, "level": 12}, "zhanli": 700}}]}]},
  "roleBag": {"size": 8, "items": [{"kind": "material", "pos": 0, "id": 7101, "guid": "m-0", "stack": 5}]},
  "friends": {"applications": [{"guid": "g-21", "name": "岸边客"}]},
  "libao": {"levels": [{"level": 10, "award": [{"id": -2, "amount": 5000}]}]},
  "social": {"mails": [{"title": "约战", "name": "谷口", "content": "明日再战"}]},
  "partnerDetail": {"soulsPerLevel": [10], "levels": 20},
  "arena": {"player": {"place": 12}},
  "welfare": {"firstRecharge": {"state": 1}, "sevenDays": {"states": [2, 1, 0]}, "ramen": {"state": 1},
              "tasks": [{"id": 3, "sequence": 0, "name": "护送", "tracing": "护送|1|1", "progress": 1}]},
  "teamRaid": {"resets": 3, "resetPrice": 50, "dungeons": [{"id": 1, "status": 1, "sections": [{"id": 101, "status": 1}]}]},
  "worldBoss": {"bosses": [{"id": 1, "name": "岩脊巨蟒", "hp": 1000}], "rivals": [{"name": "溪边人", "damage": 30}]},
  "guildRaid": {"chapters": [{"id": 1, "points": [101, 102], "hp": 1000, "count": 2}]},
  "tower": {"top": 10}
})";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dir = std::filesystem::temp_directory_path() / ("velmora-fuzz-state-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "state.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    devserver::Config config;
    config.tokenSalt = "salt";
    config.statePath = file.string();
    config.scenario = platform::Json::parse(kScenario);
    try {
        devserver::DevServer server(loop, std::move(config));
    } catch (const std::exception&) {
        // A listener that cannot open is the machine's, not the input's.
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
