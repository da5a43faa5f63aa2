// The pet house on its sample art over a loopback game server: the opening
// (hidden until the contract state), the contract cells and their boxes and
// prices, the contract popup, understanding and its lock items, the skill
// lock popup, the batch feed, the handbook's tabs, compose and transform, and
// opening and closing twenty times.
// Screenshots: <build>/screenshots/pet_feed.png, pet_contract.png,
// pet_skill.png, pet_batch.png, pet_handbook.png, pet_compose.png,
// pet_transform.png, pet_target.png.
#include <gtest/gtest.h>

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/guide/GuideStep.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/ui/digit/DigitPanel.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/com/bmd/BmdClip.h"
#include "client/pet/PetCommand.h"
#include "client/pet/PetMediator.h"
#include "client/pet/PetProxy.h"
#include "client/pet/PetView.h"
#include "client/pet/view/PetBatchFeedPanel.h"
#include "client/pet/view/PetCardCellView.h"
#include "client/pet/view/PetFeedPanel.h"
#include "client/pet/view/PetFeedReelItem.h"
#include "client/pet/view/PetHandbookView.h"
#include "client/pet/view/PetSkillView.h"
#include "client/pet/view/PetTransPanel.h"
#include "client/pet/view/PetUpgradePanel.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/zek/components/TouchButton.h"
#include "platform/codec/Json.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/normalRaid/CampaignPopupFixture.h"
#include "tests/support/ports/FakeTutorial.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using GameLogic::GlobalTimeManager;
using nettest::Body;
using utils::Module;

constexpr double kWallStart = 1'800'000'000'000.0;

std::string pet(const std::string& guid, int id, int level, const std::string& cells = "[]", int locks = 0,
                int pos = -1) {
    return R"({"kind": "pet", "id": )" + std::to_string(id) + R"(, "pos": )" + std::to_string(pos) + R"(, "guid": ")" +
           guid + R"(", "level": )" + std::to_string(level) + R"(, "lockNum": )" + std::to_string(locks) +
           R"(, "cells": )" + cells + "}";
}

// Skill cells: {skill id, open, lock} in cell order.
std::string cells(std::initializer_list<std::array<int, 3>> list) {
    std::string s = "[";
    int pos = 0;
    for (const auto& c : list) {
        s += std::string(pos ? "," : "") + R"({"pos": )" + std::to_string(pos) + R"(, "skillid": )" +
             std::to_string(c[0]) + R"(, "open": )" + (c[1] ? "true" : "false") + R"(, "lock": )" +
             (c[2] ? "true" : "false") + "}";
        ++pos;
    }
    return s + "]";
}

struct Cell {
    int level = 1;
    bool open = false;
    std::int64_t cdLeft = 0;  // seconds from now (0: none)
    std::int64_t cdAbsolute = 0;
};

class PetHouseTest : public campaign_popups::PopupFixture {
protected:
    std::vector<std::pair<int, GameLogic::mathext::BoxParams>> boxParams;

    void SetUp() override {
        auto& c = GlobalTimeManager::deviceClock();
        savedClock_ = c;
        c.wallMs = [this] { return kWallStart + loop.getTimer(); };
        c.steadyMs = [this] { return loop.getTimer(); };
        PopupFixture::SetUp();
        const auto config = std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config";
        for (const char* file : {"petcard.xml", "notice.xml"})
            tables.setRaw(file, campaign_popups::readText(config / file));
        runtime::ModuleCommandTable::setFactory("PetCommand", [] {
            return std::unique_ptr<platform::Command>(
                std::make_unique<pet::PetCommand>(*platform::Services::currentOrNull()));
        });
        facade->registerObserver("MessageBoxOpen", &boxParams, [this](platform::Notification& n) {
            auto* r = n.bodyAs<com::RecordPtr>();
            if (!r || !*r) return;
            auto* p = (*r)->get<std::optional<GameLogic::mathext::BoxParams>>("params");
            auto* q = (*r)->get<GameLogic::mathext::BoxParams>("params");
            boxParams.emplace_back((*r)->value<int>("id"), p && *p ? **p : (q ? *q : GameLogic::mathext::BoxParams{}));
        });
        pushPlayer(5000, 300000);
    }
    void TearDown() override {
        PopupFixture::TearDown();
        GlobalTimeManager::deviceClock() = savedClock_;
    }
    std::int64_t now() const { return GlobalTimeManager::Instance().getCurServerTime(); }

    void pushPlayer(int gold, int coins) {
        push(server, 4352, towntest::player("驯兽师", 3, gold, coins, 50, 100, 40, "0", "100"));
        settle();
    }
    void pushTeam(const std::vector<std::string>& pets) {
        Body b;
        b.i32(static_cast<int>(pets.size()));
        for (std::size_t i = 0; i < pets.size(); ++i) {
            auto slot = platform::JsonValue::object();
            slot["pos"] = static_cast<int>(i);
            if (!pets[i].empty()) slot["pet"] = platform::JsonValue::parse(pets[i]);
            recordbuilder::writeTeamSlot(b.b, slot);
        }
        push(server, 4364, b.bytes());
        settle();
    }
    void pushBag(const std::vector<std::string>& items) {
        Body b;
        b.i32(40).i32(0).flag(false).i32(static_cast<int>(items.size()));
        int pos = 0;
        for (const auto& item : items) {
            auto j = platform::JsonValue::parse(item);
            if (j.value("pos", -1) < 0) j["pos"] = 20 + pos;
            ++pos;
            recordbuilder::writeItem(b.b, j);
        }
        push(server, 4401, b.bytes());
        settle();
    }
    void pushChange(const std::string& item) {
        Body b;
        b.i32(0);
        recordbuilder::writeItem(b.b, platform::JsonValue::parse(item));
        push(server, 4404, b.bytes());
        settle();
    }
    static std::string lockItems(int n) {
        return R"({"kind": 5, "id": 5057, "pos": 39, "guid": "lock-items", "stack": )" + std::to_string(n) +
               R"(, "maxStack": 99})";
    }
    void pushState(const std::vector<Cell>& list, int conType = 2, int freshCount = 0, bool isFirst = false) {
        Body b;
        b.i32(static_cast<int>(list.size()));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& c = list[i];
            b.i32(static_cast<int>(i)).i32(c.level).flag(c.open);
            b.i32(static_cast<int>(c.cdAbsolute ? c.cdAbsolute : (c.cdLeft ? now() + c.cdLeft : 0)));
        }
        b.i32(conType).i32(freshCount).flag(isFirst);
        push(server, 5132, b.bytes());
        settle();
    }
    static std::vector<Cell> opened(int n, int level = 1) {
        std::vector<Cell> out(9);
        for (int i = 0; i < 9; ++i) out[static_cast<std::size_t>(i)] = {level, i < n, 0, 0};
        return out;
    }
    std::shared_ptr<pet::PetMediator> mediator() {
        return std::dynamic_pointer_cast<pet::PetMediator>(Module::RetrieveMediator(pet::PetMediator::NAME));
    }
    std::shared_ptr<pet::PetProxy> proxy() {
        return std::dynamic_pointer_cast<pet::PetProxy>(Module::RetrieveProxy(pet::PetProxy::NAME));
    }
    std::shared_ptr<pet::PetView> openHouse() {
        auto m = open<pet::PetMediator>(
            "PetModule", "PetMediator",
            com::makeRecord(
                {{"layer", std::shared_ptr<platform::DisplayObjectContainer>(GameLogic::LayerManager::uiLayer())}}));
        return m ? m->panel() : nullptr;
    }
    // Opens and answers the state request.
    std::shared_ptr<pet::PetView> openWith(const std::vector<Cell>& list, int conType = 2, int fresh = 0) {
        auto v = openHouse();
        if (v) pushState(list, conType, fresh);
        return v;
    }
    std::vector<int> sentIds() {
        std::vector<int> ids;
        for (const auto& f : sent()) ids.push_back(f.cmd);
        return ids;
    }
    // The one frame of `cmd` sent since the last look, or nothing.
    std::optional<nettest::Bytes> sentBody(int cmd) {
        std::optional<nettest::Bytes> body;
        for (const auto& f : sent())
            if (f.cmd == cmd) body = f.body;
        return body;
    }
    void confirm(int box) {
        ASSERT_TRUE(boxOk.count(box)) << "box " << box;
        boxOk[box](box);
        settle();
    }
    GameLogic::mathext::BoxParams lastParams(int box) {
        for (auto it = boxParams.rbegin(); it != boxParams.rend(); ++it)
            if (it->first == box) return it->second;
        return {};
    }
    static std::string paramsText(const GameLogic::mathext::BoxParams& p) {
        std::string s;
        for (const auto& a : p) s += (s.empty() ? "" : ",") + GameLogic::mathext::paramText(a);
        return s;
    }
    static void press(zek::TouchButton* b, std::string_view type = platform::MouseEvent::CLICK) {
        ASSERT_TRUE(b);
        platform::MouseEvent e{std::string(type)};
        b->dispatchEvent(e);
    }
    static std::string textOf(const std::shared_ptr<platform::DisplayObjectContainer>& in, const std::string& path) {
        std::shared_ptr<platform::DisplayObjectContainer> at = in;
        std::string rest = path;
        for (auto slash = rest.find('/'); at && slash != std::string::npos; slash = rest.find('/')) {
            at = at->getChild<platform::DisplayObjectContainer>(rest.substr(0, slash));
            rest = rest.substr(slash + 1);
        }
        auto t = at ? at->getChild<platform::TextField>(rest) : nullptr;
        return t ? t->text() : std::string("<none>");
    }
    static bool shown(const std::shared_ptr<platform::DisplayObjectContainer>& in, const std::string& name) {
        auto o = in ? in->getChild<platform::DisplayObject>(name) : nullptr;
        return o && o->visible();
    }

private:
    GlobalTimeManager::DeviceClock savedClock_;
};

TEST_F(PetHouseTest, OpensHiddenAndShowsOnTheContractState) {
    pushTeam({pet("p-a", 6001, 3, cells({{101, 1, 0}})), "", pet("p-b", 6002, 2)});
    auto v = openHouse();
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->visible()) << "hidden until the state arrives";
    const auto ids = sentIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 5131), ids.end()) << "the state request";
    ASSERT_TRUE(v->_feedPanel) << "tab 0 is built at once";
    EXPECT_FALSE(v->_upgradePanel);
    EXPECT_FALSE(v->_transPanel);
    pushState(opened(3));
    EXPECT_TRUE(v->visible());
    EXPECT_EQ(textOf(v->ui(), "goldBox/goldTf"), "5000");
    EXPECT_EQ(textOf(v->ui(), "moneyBox/moneyTf"), "300000");

    // Worn numbering skips the empty slot; the empty slot's entry shows the way to the bag.
    auto p = proxy();
    const auto reel = p->reelPets();
    ASSERT_EQ(reel.size(), 3u);
    EXPECT_EQ(reel[0]->worn, 1);
    EXPECT_FALSE(reel[1]);
    EXPECT_EQ(reel[2]->worn, 2);
    const auto& entries = v->_feedPanel->petFeedItems();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries[1]->nopetMc()->visible());
    EXPECT_TRUE(entries[1]->goMallMc()->visible()) << "no pet in the bag either";
    EXPECT_EQ(textOf(entries[0]->ui(), "petInfoMc/petNameTf"), "通灵铁蟾+3");
    EXPECT_EQ(textOf(entries[0]->ui(), "petInfoMc/OneMc/chakelaTf"), "x30") << "领悟 of level 3";
    shot("pet_feed.png");

    // Reopening starts over: a new proxy with its indexes at their start.
    p->setCurReelIndex(2);
    p->curBagIndex = 4;
    v->onCloseViewHandler();
    settle();
    EXPECT_FALSE(Module::HasMediator("PetMediator"));
    EXPECT_FALSE(Module::HasProxy("PetProxy"));
    EXPECT_FALSE(store().petCurReelIndex) << "the tips no longer read a team slot";
    openWith(opened(3));
    EXPECT_EQ(proxy()->curReelIndex(), 0);
    EXPECT_EQ(proxy()->curBagIndex, -1);
}

TEST_F(PetHouseTest, CellsShowTheirStatesAndTheEnableChain) {
    pushTeam({pet("p-a", 6001, 3, cells({{101, 1, 0}}))});
    auto cellsNow = opened(3);
    cellsNow[1].cdLeft = 3725;
    cellsNow[2].cdAbsolute = now() - 5;  // ended on the client, not yet reset by the server
    auto v = openWith(cellsNow);
    ASSERT_TRUE(v);
    auto& feed = *v->_feedPanel;
    ASSERT_EQ(feed.cells().size(), 9u);
    std::vector<bool> enabled;
    for (const auto& c : feed.cells()) enabled.push_back(c.enable);
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, true, false, false, false, false, false}));
    EXPECT_TRUE(shown(feed.cellArt(4), "lock"));
    EXPECT_FALSE(shown(feed.cellArt(0), "lock"));
    EXPECT_TRUE(shown(feed.cellArt(1), "timeLeave"));
    EXPECT_EQ(textOf(feed.cellArt(1), "timeLeave/timetext"), "01:02:05");
    EXPECT_EQ(feed.getEmptyContractNum(), 1) << "only cell 1 has no end time";
    EXPECT_TRUE(feed.button("clearCDBtn")->enabled());
    EXPECT_TRUE(feed.button("batchFeedBtn")->enabled());
    EXPECT_FALSE(feed.button("buy")->enabled()) << "raising needs all nine open";

    // The countdown runs on the clock; the clear-all button goes off with the last cooldown.
    loop.advance(1000);
    EXPECT_EQ(textOf(feed.cellArt(1), "timeLeave/timetext"), "01:02:04");
    loop.advance(3725 * 1000.0);
    EXPECT_FALSE(shown(feed.cellArt(1), "timeLeave"));
    EXPECT_FALSE(feed.button("clearCDBtn")->enabled());

    // A player's tap on the next closed cell asks its price; one past the chain does nothing.
    boxes.clear();
    {
        const auto r = feed.cellArt(3)->getBounds(stage.get());
        stage->pointerMove(r.x + r.width / 2, r.y + r.height / 2);
        stage->pointerDown(r.x + r.width / 2, r.y + r.height / 2);
        loop.advance(100);
        stage->pointerUp(r.x + r.width / 2, r.y + r.height / 2);
        loop.advance(300);
        settle();
    }
    EXPECT_EQ(boxes, (std::vector<int>{2701})) << "a tap on the cell";
    boxes.clear();
    feed.pressCell(5);
    EXPECT_TRUE(boxes.empty());
    feed.pressCell(3);
    ASSERT_EQ(boxes, (std::vector<int>{2701}));
    EXPECT_EQ(paramsText(lastParams(2701)), "60,1") << "开启 of cell 4";
    sent();
    confirm(2701);
    auto body = sentBody(5123);
    ASSERT_TRUE(body);
    EXPECT_EQ(*body, (nettest::Bytes{3, 0, 0, 0}));

    // The state changes the level frame and keeps the buttons working.
    auto next = opened(4);
    next[0].level = 2;
    pushState(next);
    EXPECT_TRUE(feed.cells()[4].enable);

    // An empty or short state leaves the cells as they were.
    push(server, 5132, {});
    settle();
    EXPECT_EQ(feed.cells().size(), 9u);
    EXPECT_TRUE(feed.cells()[3].open);
}

TEST_F(PetHouseTest, ThePricesOfRaisingAndClearing) {
    pushTeam({pet("p-a", 6001, 3, cells({{101, 1, 0}}))});
    auto list = opened(9, 1);
    list[0].level = 2;
    list[1].level = 2;
    auto v = openWith(list);
    ASSERT_TRUE(v);
    auto& feed = *v->_feedPanel;
    EXPECT_TRUE(feed.button("buy")->enabled());
    feed.pressRaise();
    EXPECT_EQ(paramsText(lastParams(2703)), "150,3") << "cell 3 to level 2: 消耗2级 50 × 3";
    sent();
    confirm(2703);
    EXPECT_TRUE(sentBody(5124));

    pushState(opened(9, 4));
    warnings.clear();
    feed.pressRaise();
    EXPECT_EQ(warnings, (std::vector<int>{1506}));

    auto cooling = opened(9, 1);
    cooling[0].cdLeft = 3600;
    cooling[1].cdLeft = 1;
    pushState(cooling);
    feed.pressClearAll();
    EXPECT_EQ(paramsText(lastParams(2717)), "60") << "(2 + 1) × 20";
    feed.pressCell(0);
    EXPECT_EQ(paramsText(lastParams(200)), "5金币,1") << "one started hour × 冷却消耗 5";
    cooling[0].cdLeft = 3601;
    pushState(cooling);
    feed.pressCell(0);
    EXPECT_EQ(paramsText(lastParams(200)), "10金币,1");

    // Too little gold: box 3000 instead of the request.
    pushPlayer(5, 300000);
    boxes.clear();
    sent();
    confirm(200);
    EXPECT_EQ(boxes, (std::vector<int>{3000}));
    EXPECT_FALSE(sentBody(5128));
}

TEST_F(PetHouseTest, TheContractPopupRefreshesAndSigns) {
    pushTeam({pet("p-a", 6001, 3, cells({{101, 1, 0}}))});
    auto list = opened(3);
    list[1].level = 2;
    auto v = openWith(list, 2, 0);
    ASSERT_TRUE(v);
    auto& feed = *v->_feedPanel;
    feed.pressCell(1);
    auto popup = feed.freshView();
    ASSERT_TRUE(popup);
    EXPECT_EQ(textOf(popup->ui(), "chakra3/charck"), "60") << "查克拉2 of type 3";
    EXPECT_TRUE(shown(popup->ui(), "select_2"));
    EXPECT_FALSE(shown(popup->ui(), "select_3"));
    EXPECT_EQ(textOf(popup->ui(), "refresh/text"), "刷新 10金币");
    shot("pet_contract.png");
    for (auto [count, price] : {std::pair{3, "16"}, std::pair{5, "20"}, std::pair{9, "20"}}) {
        pushState(list, 2, count);
        EXPECT_EQ(textOf(popup->ui(), "refresh/text"), std::string("刷新 ") + price + "金币") << count;
    }
    // The first gold refresh asks, the answered one does not ask again.
    warnings.clear();
    boxes.clear();
    popup->pressRefresh(false);
    EXPECT_EQ(boxes, (std::vector<int>{2705}));
    sent();
    confirm(2705);
    EXPECT_EQ(sentBody(5126), (nettest::Bytes{1, 0}));
    pushState(list, 4, 1);
    EXPECT_EQ(warnings, (std::vector<int>{2613})) << "a better type";
    boxes.clear();
    popup->pressRefresh(false);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(sentBody(5126), (nettest::Bytes{1, 0}));
    // At the top type nothing is sent.
    pushState(list, 5, 2);
    warnings.clear();
    popup->pressDirect();
    EXPECT_EQ(warnings, (std::vector<int>{2611}));
    // Signing releases the popup at once and the panel lets it go.
    sent();
    popup->pressSure();
    EXPECT_EQ(sentBody(5127), (nettest::Bytes{1, 0, 0, 0}));
    EXPECT_TRUE(popup->released());
    EXPECT_FALSE(feed.freshView());
    pushState(list);  // a later state does not reach the released popup

    // A free cell without a pet on the slot: box 3002.
    pushTeam({""});
    boxes.clear();
    feed.pressCell(0);
    EXPECT_EQ(boxes, (std::vector<int>{3002}));
}

TEST_F(PetHouseTest, UnderstandingAndLockingCountLockItems) {
    // Two locked skills, every open cell learned, no lock items: box 3104 (2, 2, 20).
    pushTeam({pet("p-a", 6001, 3, cells({{101, 1, 1}, {501, 1, 1}, {502, 1, 0}, {503, 1, 0}}), 2)});
    auto v = openWith(opened(3));
    ASSERT_TRUE(v);
    auto& feed = *v->_feedPanel;
    const auto& entry = feed.petFeedItems().front();
    EXPECT_TRUE(shown(entry->ui()->getChild<platform::DisplayObjectContainer>("petInfoMc"), "TwoMc"));
    EXPECT_EQ(textOf(entry->ui(), "petInfoMc/TwoMc/openLock"), "x2");
    boxes.clear();
    press(entry->understandBtn().get(), zek::TouchButton::RELEASE);
    settle();
    EXPECT_EQ(boxes, (std::vector<int>{3104}));
    EXPECT_EQ(paramsText(lastParams(3104)), "2,2,20");
    sent();
    confirm(3104);
    auto buy = sentBody(5083);
    ASSERT_TRUE(buy);
    EXPECT_EQ(*buy, (nettest::Bytes{3, 0, 0, 0, 'p', '-', 'a', 1, 0, 0, 0, 0}));

    // Lock popup: with 4 skills and 2 locked the lock button shows; missing items cost 10 each.
    pushBag({lockItems(1)});
    {
        const auto r = feed._ui->getChild<platform::DisplayObject>("skill_3")->getBounds(stage.get());
        for (auto* h =
                 static_cast<const platform::DisplayObject*>(stage->hitTarget(r.x + r.width / 2, r.y + r.height / 2));
             h; h = h->parent())
            std::cout << "HIT " << h->name() << "\n";
        stage->pointerDown(r.x + r.width / 2, r.y + r.height / 2);
        stage->pointerUp(r.x + r.width / 2, r.y + r.height / 2);
        settle();
    }
    ASSERT_TRUE(feed.skillView()) << "a tap on the slot";
    feed.skillView()->release();
    feed.pressSkill(2);
    auto popup = feed.skillView();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(shown(popup->ui(), "lockBtn"));
    EXPECT_FALSE(shown(popup->ui(), "cancleLock"));
    shot("pet_skill.png");
    boxes.clear();
    popup->pressLock();
    EXPECT_EQ(boxes, (std::vector<int>{3103}));
    EXPECT_EQ(paramsText(lastParams(3103)), "3,2,20") << "2 + 1 locks, 1 item held: 2 missing, 20 gold";
    sent();
    confirm(3103);
    auto lockBuy = sentBody(5083);
    ASSERT_TRUE(lockBuy);
    EXPECT_EQ(lockBuy->at(7), 0) << "getSkill false";
    EXPECT_EQ(lockBuy->at(8), 2) << "skill cell 2";
    EXPECT_FALSE(feed.skillView()) << "the popup went and the panel let it go";

    // A locked skill shows only the unlock button; enough items lock at once.
    feed.pressSkill(0);
    ASSERT_TRUE(feed.skillView());
    EXPECT_TRUE(shown(feed.skillView()->ui(), "cancleLock"));
    EXPECT_FALSE(shown(feed.skillView()->ui(), "lockBtn"));
    feed.skillView()->release();
    pushBag({lockItems(3)});
    feed.pressSkill(3);
    sent();
    feed.skillView()->pressLock();
    EXPECT_TRUE(sentBody(5130));

    // The last unlocked skill cannot be locked; an open empty cell allows no lock at all.
    pushTeam({pet("p-a", 6001, 3, cells({{101, 1, 1}, {501, 1, 1}, {502, 1, 0}}), 2)});
    feed.pressSkill(2);
    EXPECT_FALSE(shown(feed.skillView()->ui(), "lockBtn"));
    feed.skillView()->release();
    pushTeam({pet("p-a", 6001, 3, cells({{101, 1, 0}, {501, 1, 0}, {0, 1, 0}}), 0)});
    feed.pressSkill(0);
    EXPECT_FALSE(shown(feed.skillView()->ui(), "lockBtn"));
    feed.skillView()->release();

    // A pet with an open empty cell learns at once.
    sent();
    press(entry->understandBtn().get(), zek::TouchButton::RELEASE);
    settle();
    EXPECT_TRUE(sentBody(5129));
}

TEST_F(PetHouseTest, SkillSlotsDrawTheBonusDigits) {
    pushTeam({pet("p-a", 6001, 3, cells({{503, 1, 0}, {502, 1, 0}, {504, 1, 0}, {0, 0, 0}}))});
    auto v = openWith(opened(3));
    ASSERT_TRUE(v);
    auto& feed = *v->_feedPanel;
    auto slot = feed._ui->getChild<platform::DisplayObjectContainer>("skill_1");
    ASSERT_TRUE(slot);
    auto icon = slot->getChild<platform::DisplayObjectContainer>("skillIcon");
    ASSERT_TRUE(icon);
    auto digits = icon->getChild<platform::DisplayObjectContainer>("digits");
    ASSERT_TRUE(digits) << "skill 503: +5%";
    EXPECT_EQ(digits->numChildren(), 3);
    EXPECT_TRUE(shown(feed._ui->getChild<platform::DisplayObjectContainer>("skill_4"), "bigLock"));
    EXPECT_TRUE(shown(feed._ui->getChild<platform::DisplayObjectContainer>("skill_5"), "bigLock")) << "past the list";
}

TEST_F(PetHouseTest, BatchFeedPopupIsKeptAndReleasedWithTheHouse) {
    pushTeam({pet("p-a", 6001, 3, cells({{101, 1, 0}}))});
    auto v = openWith(opened(3));
    ASSERT_TRUE(v);
    v->_feedPanel->pressBatchFeed();
    settle();
    auto popup = mediator()->batchFeed();
    ASSERT_TRUE(popup);
    EXPECT_EQ(textOf(popup->ui(), "goldTf"), "x300");
    EXPECT_EQ(textOf(popup->ui(), "l1Tf"), "第3级");
    shot("pet_batch.png");
    sent();
    popup->feed(true);
    EXPECT_EQ(sentBody(5164), (nettest::Bytes{1}));
    EXPECT_FALSE(popup->visible()) << "hidden, not released";
    pushState(opened(1));
    v->_feedPanel->pressBatchFeed();
    settle();
    EXPECT_EQ(mediator()->batchFeed(), popup) << "the same popup";
    EXPECT_EQ(textOf(popup->ui(), "goldTf"), "x100");
    // Without a pet on the slot both buttons do nothing.
    pushTeam({""});
    sent();
    popup->feed(false);
    EXPECT_FALSE(sentBody(5164));
    v->onCloseViewHandler();
    settle();
    EXPECT_FALSE(popup->ui() && popup->ui()->parent()) << "closing the house takes the popup away";
}

TEST_F(PetHouseTest, TheHandbookHasFourTabs) {
    auto v = openWith(opened(3));
    ASSERT_TRUE(v);
    v->_feedPanel->pressHandbook();
    auto book = v->_feedPanel->handbook();
    ASSERT_TRUE(book);
    EXPECT_EQ(book->tab(), 0);
    EXPECT_TRUE(shown(book->ui(), "title_0"));
    EXPECT_FALSE(shown(book->ui(), "title_2"));
    ASSERT_EQ(book->labels().size(), 4u) << "four species";
    EXPECT_TRUE(book->labels()[0]->select());
    EXPECT_EQ(textOf(book->ui(), "pet/activeskill/nametf"), "铁壁");
    EXPECT_EQ(textOf(book->ui(), "pet/passiveskill/nametf"), "坚韧");
    shot("pet_handbook.png");
    book->showTab(2);
    ASSERT_EQ(book->labels().size(), 6u) << "ids from 500";
    EXPECT_EQ(book->labels()[0]->skillVo()->petskillId, 501);
    EXPECT_EQ(book->labels()[5]->skillVo()->petskillId, 506);
    EXPECT_EQ(textOf(book->ui(), "skilllabel/typeTf"), "辅助技能") << "type 3";
    book->showTab(3);
    ASSERT_EQ(book->labels().size(), 4u);
    EXPECT_EQ(book->labels()[0]->skillVo()->petskillId, 101);
    book->showSkill(book->labels()[3]->skillVo(), book->labels()[3].get());
    EXPECT_EQ(textOf(book->ui(), "skilllabel/timeTf"), "   ") << "skill 104 has no trigger text";
    book->showTab(1);
    EXPECT_EQ(book->labels().size(), 9u);
    EXPECT_FALSE(book->labels()[0]->petVo() || book->labels()[0]->skillVo());
    book->onCloseViewHandler();
    EXPECT_FALSE(v->_feedPanel->handbook());
}

TEST_F(PetHouseTest, ComposeFindsTheMaterialInTheBag) {
    pushTeam({pet("p-a", 6003, 3, cells({{103, 1, 0}}))});
    pushBag({pet("b-1", 6003, 3, cells({{504, 1, 0}})), pet("b-2", 6003, 3), pet("b-3", 6004, 5), pet("b-4", 6003, 4)});
    auto v = openWith(opened(3));
    ASSERT_TRUE(v);
    click(v->tabs()->tabArray[1]);
    settle();
    ASSERT_TRUE(v->_upgradePanel);
    auto& up = *v->_upgradePanel;
    auto& bag = up.bag();
    ASSERT_EQ(bag.pets().size(), 5u);
    EXPECT_EQ(bag.pets()[0]->Guid(), "p-a") << "the team pet first";
    EXPECT_EQ(bag.pets()[1]->Guid(), "b-3") << "then level 5, 4, 3";

    // A tap (under 20 points) places the team pet; its material is the first fitting bag pet.
    bag.press(0, {10, 10});
    bag.releaseAt({25, 20}, {0, 0});
    settle();
    ASSERT_TRUE(up.mainPet());
    EXPECT_EQ(up.mainPet()->Guid(), "p-a");
    ASSERT_TRUE(up.materialPet());
    EXPECT_EQ(up.materialPet()->Guid(), "b-1");
    EXPECT_EQ(proxy()->curReelComposeIndex, 0);
    EXPECT_EQ(up.costText(), "x3000");
    // The material has a learned skill: box 2750 first.
    boxes.clear();
    up.pressCompose();
    EXPECT_EQ(boxes, (std::vector<int>{2750}));
    sent();
    confirm(2750);
    auto body = sentBody(5122);
    ASSERT_TRUE(body);
    EXPECT_EQ(*body, (nettest::Bytes{3, 0, 0, 0, 'p', '-', 'a', 3, 0, 0, 0, 'b', '-', '1'}));
    shot("pet_compose.png");

    // A drag of 20 points or more released outside the drop area changes nothing.
    bag.press(3, {10, 10});
    bag.releaseAt({40, 10}, {5, 5});
    settle();
    EXPECT_EQ(up.mainPet()->Guid(), "p-a");

    // A bag pet whose only twin is itself: the material slot shows it greyed and the press warns 220.
    bag.press(1, {10, 10});
    bag.releaseAt({10, 10}, {0, 0});
    settle();
    EXPECT_EQ(up.mainPet()->Guid(), "b-3");
    EXPECT_FALSE(up.hasSubCard());
    warnings.clear();
    sent();
    up.pressCompose();
    EXPECT_EQ(warnings, (std::vector<int>{220}));
    EXPECT_FALSE(sentBody(5122));

    // The pushed pet is the result; the slots empty.
    pushChange(pet("p-x", 6003, 4, "[]", 0, 21));
    EXPECT_FALSE(up.mainPet());
    EXPECT_FALSE(up.hasSubCard());
}

// The drag out of the compose panel's placed pets, by the pointer: a short
// move or a release over the drop area keeps them; past 20 points a picture
// of the main pet follows, and let go outside the area the slots empty.
TEST_F(PetHouseTest, DraggingThePlacedPetsOutOfTheDropAreaEmptiesTheSlots) {
    pushTeam({pet("p-a", 6003, 3)});
    pushBag({pet("b-1", 6003, 3)});
    auto v = openWith(opened(3));
    ASSERT_TRUE(v);
    click(v->tabs()->tabArray[1]);
    settle();
    auto& up = *v->_upgradePanel;
    up.bag().press(0, {10, 10});
    up.bag().releaseAt({12, 12}, {0, 0});
    settle();
    ASSERT_TRUE(up.mainPet());
    ASSERT_TRUE(up.hasSubCard());
    const auto area = up.ui->getChild<platform::DisplayObject>("dragArea")->getBounds(stage.get());
    const double cx = area.x + area.width / 2, cy = area.y + area.height / 2;

    // Moved 10 points and let go inside: nothing follows, nothing changes.
    stage->pointerDown(cx, cy);
    stage->pointerMove(cx + 10, cy);
    EXPECT_EQ(stage->getChildByName("followSquare"), nullptr) << "under 20 points no picture";
    stage->pointerUp(cx + 10, cy);
    settle();
    EXPECT_TRUE(up.mainPet());
    // Dragged far but let go inside again: the picture followed, the slots stay.
    stage->pointerDown(cx, cy);
    stage->pointerMove(cx + 40, cy);
    EXPECT_NE(stage->getChildByName("followSquare"), nullptr) << "the main pet's picture follows";
    stage->pointerMove(cx, cy + 5);
    stage->pointerUp(cx, cy + 5);
    settle();
    EXPECT_TRUE(up.mainPet());
    EXPECT_TRUE(up.hasSubCard());
    EXPECT_EQ(stage->getChildByName("followSquare"), nullptr);
    // Let go outside: all three slots empty and the compose press warns 220.
    stage->pointerDown(cx, cy);
    stage->pointerMove(cx + 40, cy);
    stage->pointerMove(area.x + area.width + 60, area.y - 40);
    stage->pointerUp(area.x + area.width + 60, area.y - 40);
    settle();
    EXPECT_FALSE(up.mainPet());
    EXPECT_FALSE(up.materialPet());
    EXPECT_FALSE(up.hasSubCard());
    warnings.clear();
    up.pressCompose();
    EXPECT_EQ(warnings, (std::vector<int>{220}));
}

TEST_F(PetHouseTest, TransformPricesAndTheAutomaticRun) {
    pushTeam({pet("p-a", 6001, 3, cells({{0, 1, 0}})), pet("p-g", 6002, 7)});
    auto v = openWith(opened(3));
    ASSERT_TRUE(v);
    click(v->tabs()->tabArray[2]);
    settle();
    ASSERT_TRUE(v->_transPanel);
    auto& t = *v->_transPanel;
    sent();
    t.tapCell(0);
    settle();
    EXPECT_TRUE(sentBody(5160)) << "choosing asks the count";
    Body count;
    count.i32(3);
    push(server, 5161, count.bytes());
    settle();
    EXPECT_EQ(t.coinText(), "x1150");
    EXPECT_EQ(t.goldText(), "x0");
    t.tapCell(1);
    push(server, 5161, Body().i32(0).bytes());
    settle();
    EXPECT_EQ(t.coinText(), "x0") << "level 7 is priced in gold";
    EXPECT_EQ(t.goldText(), "x30");

    // The manual press is locked for 300 ms.
    t.tapCell(0);
    push(server, 5161, Body().i32(0).bytes());
    settle();
    EXPECT_EQ(t.coinText(), "x1000");
    sent();
    t.pressTransform();
    t.pressTransform();
    int transforms = 0;
    for (int id : sentIds()) transforms += id == 5159;
    EXPECT_EQ(transforms, 1);
    loop.advance(300);

    // Automatic: no target warns 2700; the chooser sets the first species, the own species warns 2710.
    t.tapTab(true);
    warnings.clear();
    t.pressAutoTransform();
    EXPECT_EQ(warnings, (std::vector<int>{2700}));
    t.tapTarget();
    ASSERT_TRUE(t.chooser());
    shot("pet_target.png");
    t.chooser()->confirm();
    settle();
    ASSERT_TRUE(t.target());
    EXPECT_EQ(t.target()->petSeq, 6001);
    warnings.clear();
    t.pressAutoTransform();
    EXPECT_EQ(warnings, (std::vector<int>{2710}));
    t.tapTarget();
    t.chooser()->choose(3);
    t.chooser()->confirm();
    settle();
    EXPECT_EQ(t.target()->petSeq, 6004);

    // The run goes on with each pushed pet and ends on the target species.
    sent();
    t.pressAutoTransform();
    EXPECT_TRUE(t.running());
    EXPECT_TRUE(sentBody(5159));
    pushTeam({pet("p-a1", 6002, 3), pet("p-g", 6002, 7)});
    EXPECT_TRUE(t.running());
    EXPECT_EQ(t.needCoin(), 1050) << "the second step costs one transform more";
    EXPECT_TRUE(sentBody(5159));
    shot("pet_transform.png");
    pushTeam({pet("p-a2", 6004, 3), pet("p-g", 6002, 7)});
    EXPECT_FALSE(t.running()) << "the target species";
    EXPECT_FALSE(sentBody(5159));

    // A refusal ends a run; so does a shortfall of coins.
    t.tapTarget();
    t.chooser()->choose(1);
    t.chooser()->confirm();
    settle();
    t.pressAutoTransform();
    EXPECT_TRUE(t.running());
    GameLogic::mathext::openWarning(5);
    settle();
    EXPECT_FALSE(t.running());
    pushPlayer(5000, 1000);
    t.pressAutoTransform();
    sent();
    pushTeam({pet("p-a3", 6003, 3), pet("p-g", 6002, 7)});
    EXPECT_FALSE(t.running()) << "1050 coins needed, 1000 held";
    EXPECT_FALSE(sentBody(5159));

    // Hiding clears the choice and keeps the mode.
    click(v->tabs()->tabArray[0]);
    click(v->tabs()->tabArray[2]);
    EXPECT_FALSE(t.chosen());
    EXPECT_FALSE(t.target());
    EXPECT_TRUE(t.automatic());
}

// The transform tab as a player drags: a pet let go over the drop area is
// chosen, let go anywhere else it is not, and a press without a move is a
// tap; the fog rests on its "stop" frame, and a result plays the small effect
// once and the fog through back to its rest.
TEST_F(PetHouseTest, TransformChoosesADraggedPetAndPlaysItsEffectsOnAResult) {
    pushTeam({pet("p-a", 6001, 3), pet("p-g", 6002, 7)});
    auto v = openWith(opened(3));
    ASSERT_TRUE(v);
    click(v->tabs()->tabArray[2]);
    settle();
    ASSERT_TRUE(v->_transPanel);
    auto& t = *v->_transPanel;
    auto fog = t.fog();
    auto effect = t.smallEffect();
    ASSERT_TRUE(fog && effect);
    int rest = 0;
    for (const auto& l : fog->currentLabels())
        if (l.name == "stop") rest = l.frame;
    ASSERT_GT(rest, 1) << "the art names the fog's rest";
    EXPECT_EQ(fog->currentFrame(), rest);
    EXPECT_FALSE(fog->mouseEnabled());
    EXPECT_EQ(fog->parent(), t._ui.get()) << "over the panel";
    EXPECT_EQ(effect->currentIndex(), 0);
    EXPECT_FALSE(effect->isPlaying());

    const auto cell = [&](int i) {
        return t._ui->getChild<platform::DisplayObject>("slot_" + std::to_string(i))->getBounds(stage.get());
    };
    const auto area = t._ui->getChild<platform::DisplayObject>("dragArea")->getBounds(stage.get());
    const auto dragTo = [&](int from, double x, double y) {
        const auto c = cell(from);
        stage->pointerDown(c.x + c.width / 2, c.y + c.height / 2);
        stage->pointerMove(c.x + c.width / 2 + 25, c.y + c.height / 2);
        stage->pointerMove(x, y);
        stage->pointerUp(x, y);
        settle();
    };
    sent();
    dragTo(1, 20, 20);
    EXPECT_FALSE(t.chosen()) << "let go beside the drop area";
    EXPECT_FALSE(sentBody(5160));
    EXPECT_EQ(stage->getChildByName("followSquare"), nullptr) << "the dragged picture goes";
    dragTo(1, area.x + area.width / 2, area.y + area.height / 2);
    ASSERT_TRUE(t.chosen());
    EXPECT_EQ(t.chosen()->Guid(), "p-g");
    EXPECT_TRUE(sentBody(5160)) << "choosing asks the count";
    // A press and release on a cell without a move is a tap.
    const auto c0 = cell(0);
    stage->pointerDown(c0.x + c0.width / 2, c0.y + c0.height / 2);
    stage->pointerUp(c0.x + c0.width / 2, c0.y + c0.height / 2);
    settle();
    ASSERT_TRUE(t.chosen());
    EXPECT_EQ(t.chosen()->Guid(), "p-a");

    // The result: the small effect plays once and rests; the fog plays round to its rest.
    pushTeam({pet("p-a1", 6002, 3), pet("p-g", 6002, 7)});
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_TRUE(fog->isPlaying());
    for (int i = 0; i < 60; ++i) loop.advance(1000.0 / 30);
    EXPECT_EQ(effect->currentIndex(), 0) << "back on its first frame";
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(fog->currentFrame(), rest);
    EXPECT_FALSE(fog->isPlaying());
}

// The feature guide's steps on the pet house: which part each step masks, and
// when a step shows nothing or skips itself.
TEST_F(PetHouseTest, GuideStepsMaskTheirPartsOrSkip) {
    ports_test::FakeTutorial tutorial;
    tutorial.provide();
    int skips = 0;
    facade->registerObserver("FunctionControlerMediator_skipSystemGuide", &skips,
                             [&skips](platform::Notification&) { ++skips; });
    const auto step = [](const char* subSeq, int sequence = 10, const char* tips = "") {
        guide::GuideStep s;
        s.subSeq = subSeq;
        s.sequence = sequence;
        s.tips = tips;
        return s;
    };
    const auto windowOf = [&](const std::shared_ptr<platform::DisplayObject>& o, pet::PetView& v) {
        return o->getBounds(v.parent());
    };

    // Team slot 0 without a pet: the equip step frames its no-pet button; the
    // bowl waits; the second story step is left out.
    pushTeam({"", pet("p-b", 6002, 2)});
    auto v = openWith(opened(3));
    ASSERT_TRUE(v);
    auto* first = v->_feedPanel->petFeedItems().front().get();
    v->guideProcess(step("装备宠物"));
    ASSERT_EQ(tutorial.windows.size(), 1u);
    EXPECT_EQ(tutorial.windows.back(), windowOf(first->nopetMc(), *v));
    EXPECT_EQ(tutorial.pointers.back(), 0) << "with the frame";
    v->guideProcess(step("食盆"));
    v->guideProcess(step("剧情", 30, "先装备一只通灵兽"));
    EXPECT_EQ(tutorial.windows.size(), 1u);
    EXPECT_TRUE(tutorial.dialogues.empty());
    EXPECT_EQ(skips, 0);
    v->onCloseViewHandler();
    settle();

    // A pet on slot 0: the equip step skips itself, the bowl frames the first
    // contract cell, the learn button its own; the confirm step waits for the popup.
    pushTeam({pet("p-a", 6001, 3, cells({{101, 1, 0}}))});
    v = openWith(opened(3));
    ASSERT_TRUE(v);
    first = v->_feedPanel->petFeedItems().front().get();
    tutorial.windows.clear();
    tutorial.pointers.clear();
    v->guideProcess(step("装备宠物"));
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(tutorial.windows.empty());
    v->guideProcess(step("食盆"));
    ASSERT_EQ(tutorial.windows.size(), 1u);
    EXPECT_EQ(tutorial.windows.back(), windowOf(v->_feedPanel->cellArt(0), *v));
    v->guideProcess(step("领悟按钮"));
    ASSERT_EQ(tutorial.windows.size(), 2u);
    EXPECT_EQ(tutorial.windows.back(), windowOf(first->understandArt(), *v));
    v->guideProcess(step("喂食确定"));
    EXPECT_EQ(tutorial.windows.size(), 2u) << "no contract popup open";
    v->_feedPanel->pressCell(0);
    ASSERT_TRUE(v->_feedPanel->freshView());
    v->guideProcess(step("喂食确定"));
    ASSERT_EQ(tutorial.windows.size(), 3u);
    EXPECT_EQ(tutorial.windows.back(), windowOf(v->_feedPanel->freshView()->sureArt(), *v));
    // The story step: its dialogue under a mask without a frame.
    v->guideProcess(step("剧情", 10, "喂食能让通灵兽成长"));
    EXPECT_EQ(tutorial.dialogues, std::vector<std::string>{"喂食能让通灵兽成长"});
    EXPECT_EQ(tutorial.pointers.back(), -1);
    v->guideProcess(step("未知"));
    EXPECT_EQ(tutorial.windows.size(), 3u) << "any other step does nothing";
}

TEST_F(PetHouseTest, OpeningAndClosingTwentyTimesGivesBackWhatItMade) {
    pushTeam({pet("p-a", 6001, 3, cells({{101, 1, 0}}))});
    auto* layer = GameLogic::LayerManager::uiLayer().get();
    const int before = layer->numChildren();
    for (int i = 0; i < 20; ++i) {
        auto v = openWith(opened(3));
        ASSERT_TRUE(v);
        v->_feedPanel->pressCell(0);
        v->_feedPanel->pressHandbook();
        v->_feedPanel->pressBatchFeed();
        click(v->tabs()->tabArray[1]);
        click(v->tabs()->tabArray[2]);
        settle();
        v->onCloseViewHandler();
        settle();
        EXPECT_FALSE(Module::HasMediator("PetMediator"));
    }
    EXPECT_EQ(layer->numChildren(), before);
}

}  // namespace
