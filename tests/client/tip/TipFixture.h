#pragma once
// The tip service over the sample tables and the tip art: a module fixture
// with the tip command registered, given a sender that records every request,
// and the boxes and warnings the actions raise.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/ZipManager.h"
#include "client/popup/RenamePanels.h"
#include "client/tip/TipCommand.h"
#include "client/tip/TipMediator.h"
#include "client/tip/TipProxy.h"
#include "client/tip/TipServices.h"
#include "client/tip/view/BaseTip.h"
#include "client/tip/view/TipGroupContainer.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"
#include "tests/client/GameLogic/Item/RecordFixtures.h"
#include "tests/client/basic/ModuleFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/ports/FakeItemScreens.h"
#include "tests/support/ports/FakeTutorial.h"

namespace tip_test {

using utils::Module;

inline platform::ByteArray readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::ByteArray(std::move(bytes));
}

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Sent {
    std::int32_t cmd = 0;
    std::vector<std::uint8_t> body;
};

// Little-endian body builder for expected request bytes.
inline std::vector<std::uint8_t> bytesOf(const std::function<void(platform::ByteArray&)>& write) {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    write(b);
    std::vector<std::uint8_t> out;
    b.setPosition(0);
    while (b.bytesAvailable() > 0) out.push_back(b.readUnsignedByte());
    return out;
}

class TipFixture : public module_test::ModuleFixture {
protected:
    popup::RenamePanels renamePanels;
    // Whether the fixture puts the tip art in the table itself (else the
    // service reads it from the sample resources as the client does).
    virtual bool preloadArt() const { return true; }
    void SetUp() override {
        module_test::ModuleFixture::SetUp();
        auto& symbols = platform::SymbolTable::current();
        symbols.load(readFile(std::filesystem::path(VELMORA_RESOURCE_DIR) / "QzMain.vmv"), "resource/QzMain");
        if (preloadArt())
            symbols.load(readFile(std::filesystem::path(VELMORA_RESOURCE_DIR) / "ui/dialog/tip/tip.vmv"),
                         "resource/ui/dialog/tip/tip");
        else
            com::LoadURL::setPackageDirectory(VELMORA_RESOURCE_DIR);  // the service loads it itself
        const auto config = std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config";
        for (const auto& entry : std::filesystem::directory_iterator(config))
            if (entry.path().extension() == ".xml")
                tables.setRaw(entry.path().filename().string(), readText(entry.path()));
        player->baseInfo = std::make_shared<GameLogic::PlayerBaseInfo>();
        player->baseInfo->level = 20;
        player->baseInfo->guid = "player-guid";
        platform::Services::current().ensure<utils::PlayerServices>().player = [this] { return player; };

        auto svc = std::make_shared<tip::TipServices>();
        services = svc;
        loop.services().provide(svc);
        screens.bagSlot = 0;
        screens.provide();
        platform::Ports::current().provide<client::ChangeNamePort>(renamePanels);
        tutorial.provide();

        for (auto name : {utils::ModuleDefined::MessageBoxOpen, utils::ModuleDefined::MessageBoxWarnOpen})
            facade->registerObserver(std::string(name), this, [this](platform::Notification& n) {
                auto r = std::any_cast<com::RecordPtr>(n.body());
                boxes.push_back({n.name(), r->value<int>("id"), r});
            });
        for (auto name : {tip::TipMediator::OPEN_DEVOURPANEL, std::string_view("MallProxy_BUYGOODS"),
                          tip::TipMediator::SKILL_TOOLTIPS, std::string_view("ModuleManager_OpenModule")})
            facade->registerObserver(std::string(name), this,
                                     [this](platform::Notification& n) { notices.push_back(n.name()); });
        Module::RegisterCommand(
            utils::ModuleDefined::TipCommand,
            [this] {
                // The tips' requests are recorded in place of the game socket.
                auto record = [this](GameLogic::IClientBinProtocol& request) {
                    Sent s{request.cmdID(), {}};
                    if (platform::ByteArray* body = request.data()) {
                        body->setPosition(0);
                        while (body->bytesAvailable() > 0) s.body.push_back(body->readUnsignedByte());
                    }
                    sent_.push_back(std::move(s));
                };
                return std::unique_ptr<platform::Command>(std::make_unique<tip::TipCommand>(loop.services(), record));
            },
            Module::CREATE);
        service = std::dynamic_pointer_cast<tip::TipMediator>(Module::RetrieveMediator(tip::TipMediator::NAME));
        ASSERT_TRUE(service);
    }
    void TearDown() override {
        Module::SendNotification(tip::TipProxy::CLOSE_ALL_TIPS);
        service.reset();
        Module::RemoveMediator(tip::TipMediator::NAME);
        module_test::ModuleFixture::TearDown();
    }

    // Opens the tip of an item through the service.
    std::shared_ptr<tip::BaseTip> open(const GameLogic::ItemPtr& item, int fromType = -1, int fromPos = -1) {
        Module::SendNotification(tip::TipProxy::TIP_PROPS_DETAIL,
                                 com::makeRecord({{"item", item}, {"fromType", fromType}, {"fromPos", fromPos}}));
        return service->currentTip();
    }

    // Presses a button of a tip by its action word.
    static void press(const tip::BaseTip& tip, std::string_view word) {
        for (const auto& b : tip.buttons())
            if (b.word == word) {
                platform::MouseEvent click{std::string(platform::MouseEvent::CLICK)};
                b.button->dispatchEvent(click);
                return;
            }
        ADD_FAILURE() << "no button " << word;
    }

    // An item read from its record bytes.
    static GameLogic::ItemPtr fromBytes(const std::function<void(platform::ByteArray&)>& write) {
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        write(b);
        b.setPosition(0);
        return GameLogic::ItemFactory::CreateItemByBinary(b);
    }
    static GameLogic::ItemPtr plain(int kind, int itemId, int price, int pos = 3, int stack = 4,
                                    const std::string& guid = "g-1") {
        return fromBytes([&](platform::ByteArray& b) {
            fixtures::Head h;
            h.kind = kind;
            h.itemId = itemId;
            h.price = price;
            h.priceType = -2;
            h.pos = pos;
            h.stack = stack;
            h.guid = guid;
            fixtures::head(b, h);
            if (kind == 5) b.writeInt(1);  // script: use level
            if (kind == 3) {
                b.writeInt(0);  // formula: no ingredients
                b.writeInt(1);
            }
            if (kind == 9 || kind == 18) {  // gem: enchant level and kind; exp card: exp and cost
                b.writeInt(0);
                b.writeInt(0);
            }
            if (kind == 17) {  // pet: level, locks, no skill cells
                b.writeInt(1);
                b.writeInt(0);
                b.writeInt(0);
            }
            if (kind == 4) {  // buff: eleven numbers, a name, no effects, the use level
                for (int i = 0; i < 11; ++i) b.writeInt(0);
                b.writeString("");
                b.writeInt(0);
                b.writeInt(1);
            }
            if (kind == 8) {  // equipment fragment: a nested record of the material it holds
                fixtures::Head inner;
                inner.kind = 2;
                inner.itemId = 7101;
                fixtures::head(b, inner);
            }
            if (kind == 20) {  // life soul: level, exp, no extras, total exp
                for (int i = 0; i < 4; ++i) b.writeInt(0);
            }
        });
    }

    // The texts of every line of a group, markup removed.
    static std::vector<std::string> texts(const tip::BaseTip& tip, std::string_view group) {
        std::vector<std::string> out;
        auto* g = tip.findGroup(group);
        if (!g) return out;
        for (const auto& line : g->lines()) {
            std::string all;
            auto* c = line->asContainer();
            if (!c) continue;
            for (const auto& child : c->children())
                if (auto tf = std::dynamic_pointer_cast<platform::TextField>(child)) all += tf->text();
            out.push_back(all);
        }
        return out;
    }
    static std::string joined(const tip::BaseTip& tip, std::string_view group) {
        std::string all;
        for (const auto& t : texts(tip, group)) all += t + "\n";
        return all;
    }

    const std::vector<Sent>& requests() const { return sent_; }
    void clearRequests() { sent_.clear(); }

    struct Box {
        std::string kind;
        int id = 0;
        com::RecordPtr body;
    };
    // Presses OK on the last confirm box.
    void okLastBox() {
        ASSERT_FALSE(boxes.empty());
        auto ok = boxes.back().body->value<GameLogic::mathext::OkCall>("okCall");
        ASSERT_TRUE(ok);
        ok(boxes.back().id);
    }

    testing_tables::Tables tables;
    std::shared_ptr<GameLogic::Player> player = std::make_shared<GameLogic::Player>();
    std::shared_ptr<tip::TipServices> services;
    std::shared_ptr<tip::TipMediator> service;
    // The tutorial (tips stay shut while it runs).
    ports_test::FakeTutorial tutorial;
    // The screens around the tips: the bag's slot (0: the bag's data is
    // there), its confirmed sale kinds, the life-soul state.
    ports_test::FakeItemScreens screens;
    std::optional<int>& bagSlot = screens.bagSlot;
    std::set<int>& confirmed = screens.confirmed;
    std::optional<client::LifeSoulState>& soul = screens.soul;
    std::vector<Box> boxes;
    std::vector<std::string> notices;

private:
    std::vector<Sent> sent_;
};

}  // namespace tip_test
