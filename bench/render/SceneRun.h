#pragma once
// What the real screens of bench_render run on: a loop on a manual clock,
// installed while the scene lives, with its tweens; and the loading of a
// screen's packed movie from the sample resources.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/basic/Module.h"
#include "platform/bytes/ByteArray.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/SymbolTable.h"
#include "platform/tween/Tween.h"

namespace bench {

struct SceneRun {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    std::unique_ptr<platform::EventLoop::Scope> scope = std::make_unique<platform::EventLoop::Scope>(loop);
    platform::TweenManager tweens{loop};
};

// Reads `<resources>/<folder>/<name>.vmv` into the symbol table for a screen
// on `stage` (whose size the screens' layout reads).
inline std::shared_ptr<platform::Movie> loadScreenMovie(platform::Stage& stage, const std::string& resources,
                                                        const std::string& folder, const std::string& name) {
    const std::string path = resources + "/" + folder + "/" + name + ".vmv";
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    utils::Module::setStageWidth(stage.stageWidth());
    utils::Module::setStageHeight(stage.stageHeight());
    return platform::SymbolTable::current().load(platform::ByteArray(std::move(bytes)),
                                                 "resource/" + folder + "/" + name);
}

}  // namespace bench
