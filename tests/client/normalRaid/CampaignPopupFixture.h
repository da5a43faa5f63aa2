#pragma once
// A headless client for the campaign's popups: the module manager on the
// real layers, the packed art, the sample item table, a loopback game server
// and the shared data store, with helpers to open a module by name, read what
// was sent and take a screenshot (<build>/screenshots/<name>.png).
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/GameLogic/layers/LayerManager.h"
#include "client/com/file/LoadURL.h"
#include "client/runtime/moduleManager/ModuleManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/movie/SymbolTable.h"
#include "platform/render/StageRenderer.h"
#include "platform/tween/Tween.h"
#include "tests/client/NetManager/NetFixture.h"
#include "tests/client/basic/ModuleFixture.h"
#include "tests/client/utils/TestTables.h"

namespace campaign_popups {

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A reward list of a server body: currencies {id < 0, amount} and material
// items {template id, stack}.
struct Reward {
    int id;
    int amount;
};

inline void writeRewards(nettest::Body& b, const std::vector<Reward>& rewards) {
    b.i32(static_cast<int>(rewards.size()));
    for (const Reward& r : rewards) {
        b.i32(r.id);
        if (r.id < 0) {
            b.i32(r.amount);
            continue;
        }
        // A material item record: kind, position, template, guid, price, sale kind, stack, stack limit.
        b.i32(2).i32(-1).i32(r.id).str("g" + std::to_string(r.id)).i32(0).i32(0).i32(r.amount).i32(99);
        b.i32(r.amount);
    }
}

class PopupFixture : public nettest::NetFixture {
protected:
    nettest::LoopbackPeer server;
    platform::TweenManager tweens{loop};
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1136, 640);
    testing_tables::Tables tables;

    void SetUp() override {
        NetFixture::SetUp();
        tables.setRaw("item.xml", readText(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/item.xml"));
        module_test::startOnTheSampleArt(loop, *stage, facade);
        connectTo(server);
        sent();
    }
    void TearDown() override {
        utils::Module::CloseAllModules();
        runtime::ModuleManagerMediator::openMediators().clear();
        GameLogic::LayerManager::destroy();
        NetFixture::TearDown();
    }
    std::vector<nettest::OutFrame> sent() {
        auto out = frames(server);
        received.clear();
        return out;
    }
    void settle() {
        for (int i = 0; i < 4; ++i) loop.advance(0);
    }
    // Opens a module by name and waits until its mediator is registered.
    template <class M>
    std::shared_ptr<M> open(std::string_view module, std::string_view mediator, com::RecordPtr body) {
        utils::Module::OpenModule(module, body);
        EXPECT_TRUE(nettest::pump(loop, [&] {
            loop.advance(100);
            return utils::Module::HasMediator(mediator);
        }));
        settle();
        return std::dynamic_pointer_cast<M>(utils::Module::GetMediator(module));
    }
    std::string shot(const std::string& name) {
        const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        platform::StageRenderer renderer(*stage);
        renderer.render();
        renderer.writePng((dir / name).string());
        return (dir / name).string();
    }
    static void click(const std::shared_ptr<platform::DisplayObject>& target) {
        platform::MouseEvent e{std::string(platform::MouseEvent::CLICK)};
        target->dispatchEvent(e);
    }
};

}  // namespace campaign_popups
