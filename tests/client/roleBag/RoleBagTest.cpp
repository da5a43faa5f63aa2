// The bag: its paging and row prices, its messages, and the module opened
// through its descriptor's command over the town against a loopback server
// (team-slot page of the open body, the state it lends the tips, the requests
// it sends for the screen and the move reply it passes on).
#include <gtest/gtest.h>

#include <algorithm>

#include "client/GameLogic/protocols/recruit/RecruitRequests.h"
#include "client/roleBag/RoleBagFeature.h"
#include "client/roleBag/RoleBagMediator.h"
#include "client/roleBag/RoleBagProxy.h"
#include "client/roleBag/RoleBagView.h"
#include "client/roleBag/net/RoleBagMessages.h"
#include "client/roleBag/view/BagPages.h"
#include "client/shareDataModule/state/ScreenRecords.h"
#include "tests/client/mainUI/TownFixture.h"

namespace {

using roleBag::BagPages;
using utils::Module;

// ---------------------------------------------------------------- paging

TEST(BagPagesTest, PagesOfTheAllFilterAndOfTheLists) {
    // The expected counts fit one page per 16 slots plus one more page, capped at 17. A bag of 40
    // gives 40 / 16 = 2 full pages, plus one, so 3. A bag of 272 would give 18 and is held at 17.
    struct Case {
        int bagSize, pages;
    } cases[] = {{0, 1}, {14, 1}, {16, 2}, {32, 3}, {40, 3}, {256, 17}, {272, 17}, {400, 17}};
    for (const auto& c : cases) EXPECT_EQ(BagPages::allPages(c.bagSize), c.pages) << c.bagSize;
    // Filtered lists round up instead of adding a page: 16 items fill one page exactly and the
    // 17th starts a second. Zero is the special case, raised to 1.
    EXPECT_EQ(BagPages::listPages(0), 1) << "an empty filter still shows one page";
    EXPECT_EQ(BagPages::listPages(16), 1);
    EXPECT_EQ(BagPages::listPages(17), 2);
}

TEST(BagPagesTest, RowPricesByPage) {
    // Prices are per row, and all rows of a page cost the same. Pages count from 1, so page 4
    // reads prices[3] = 15. The loop bound must stay equal to the number of entries here.
    const int prices[] = {10, 10, 10, 15, 25, 50, 50, 75, 75, 100, 130, 160, 200, 240, 280, 330, 380};
    for (int page = 1; page <= 17; ++page) EXPECT_EQ(BagPages::rowPrice(page), prices[page - 1]) << page;
}

// The target row ends at slot (page - 1) * 16 + (row + 1) * 4, with rows counted from 0, and the
// purchase covers everything from bagSize up to there. For bag 40, page 3, row 3 the end is 48, so
// 8 slots, 2 rows and 2 * 10 = 20. For bag 14, page 1, row 3 the end is 16, so 2 slots that still
// count and cost as one row.
TEST(BagPagesTest, ATapBuysEveryLockedRowUpToItsOwn) {
    struct Case {
        int bagSize, page, row, slots, rows, price;
    } cases[] = {
        {32, 3, 0, 4, 1, 10},                           // the next row to buy
        {32, 3, 3, 16, 4, 40},                          // the whole page
        {40, 3, 3, 8, 2, 20},                           // rows 2 and 3 of page 3
        {256, 17, 0, 4, 1, 380},                        // the last page, fully locked
        {48, 4, 0, 4, 1, 15},    {14, 1, 3, 2, 1, 10},  // a part row on page 1: a whole row, at page 2's price
        {40, 3, 1, 0, 0, 0},                            // an open row buys nothing
    };
    for (const auto& c : cases) {
        const auto p = BagPages::purchase(c.bagSize, c.page, c.row);
        EXPECT_EQ(p.slots, c.slots) << c.bagSize << " page " << c.page << " row " << c.row;
        EXPECT_EQ(p.rows, c.rows) << c.bagSize << " page " << c.page << " row " << c.row;
        EXPECT_EQ(p.price, c.price) << c.bagSize << " page " << c.page << " row " << c.row;
    }
}

// ---------------------------------------------------------------- messages

nettest::Bytes bodyOf(GameLogic::IClientBinProtocol& request) {
    // A request without a body returns null from data(), which becomes an empty array here. A test
    // that cares about the difference has to look at data() itself, as the arrange request does.
    auto* data = request.data();
    return data ? data->bytes() : nettest::Bytes{};
}

TEST(RoleBagMessagesTest, RequestsOnTheWire) {
    roleBag::ReqOpenGridCntPtl grid(8);
    EXPECT_EQ(grid.cmdID(), 4462);
    // The constructor takes only the slot count; the request itself puts a zero integer in front
    // of it.
    EXPECT_EQ(bodyOf(grid), nettest::Body().i32(0).i32(8).bytes());
    roleBag::ReqArrangePacketCntPtl sort;
    EXPECT_EQ(sort.cmdID(), 4465);
    EXPECT_EQ(sort.data(), nullptr);

    using namespace GameLogic::recruit;
    SetFighterToReelCntPtl card("卡-1", 2);
    EXPECT_EQ(card.cmdID(), 4371);
    EXPECT_EQ(bodyOf(card), nettest::Body().str("卡-1").i32(2).bytes());
    PetReelRequest pet(PetReelRequest::UNDOWN, "p-4", 1);
    EXPECT_EQ(pet.cmdID(), 5121);
    EXPECT_EQ(bodyOf(pet), nettest::Body().str("p-4").i32(1).bytes());
    SwapZhenweiCntPtl swap(0, 2);
    EXPECT_EQ(swap.cmdID(), 4368);
    EXPECT_EQ(bodyOf(swap), nettest::Body().i32(0).i32(2).bytes());
    SetReelOnBoardCntPtl board(SetReelOnBoardCntPtl::MODE_TEAM_DUNGEON, 3);
    // The mode travels as an integer ahead of the index, and MODE_TEAM_DUNGEON is written as 1.
    EXPECT_EQ(bodyOf(board), nettest::Body().i32(1).i32(3).bytes());
    ReqEquipJibanCntPtl bond(2, "c-3", true);
    EXPECT_EQ(bond.cmdID(), 5209);
    EXPECT_EQ(bodyOf(bond), nettest::Body().i32(2).str("c-3").flag(true).bytes());
    ReqJibanInfoCntPtl bonds;
    EXPECT_EQ(bonds.cmdID(), 5207);
}

TEST(RoleBagMessagesTest, TheMoveReplyReadsMultibyteGuidsAndRefusesAShortBody) {
    const auto whole = nettest::Body().str("剑-0").i32(0).i32(5).str("").i32(2).i32(6).bytes();
    platform::ByteArray bytes(whole);
    // The byte order belongs to the array, so each new array, including every shortened one below,
    // gets it set before parsing.
    bytes.setEndian(platform::Endian::Little);
    const auto m = roleBag::ToCntBagItemMove::parse(bytes);
    EXPECT_EQ(m.fGuid, "剑-0");
    EXPECT_EQ(m.fPos, 5);
    EXPECT_EQ(m.tGuid, "");
    EXPECT_EQ(m.tType, 2);
    EXPECT_EQ(m.tPos, 6);
    // The cuts cover an empty body, one ending inside the first string field, and one lacking just
    // the last byte of the final integer. That last cut shows that even the closing field is
    // checked against the end of the body.
    for (std::size_t cut : {std::size_t{0}, std::size_t{3}, whole.size() - 1}) {
        platform::ByteArray shortBody(nettest::Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
        shortBody.setEndian(platform::Endian::Little);
        EXPECT_THROW(roleBag::ToCntBagItemMove::parse(shortBody), platform::RangeError) << cut;
    }
}

// ---------------------------------------------------------------- the module

class RoleBagTest : public towntest::TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        openTown();
        // The traffic caused by opening the town is read first and then dropped, so that later
        // counts start from an empty record.
        frames(server);
        received.clear();
        // The address of moves serves as the observer's key, and TearDown must pass the same one
        // to remove it. The callback captures the fixture, so it must not stay registered after
        // the test ends.
        facade->registerObserver(std::string(roleBag::RoleBagProxy::ToCntBagItemMove_UPDATE), &moves,
                                 [this](platform::Notification& n) {
                                     if (auto* m = n.bodyAs<roleBag::ToCntBagItemMove>()) moves.push_back(*m);
                                 });
    }
    void TearDown() override {
        facade->removeObserver(std::string(roleBag::RoleBagProxy::ToCntBagItemMove_UPDATE), &moves);
        Module::RemoveMediator(roleBag::RoleBagMediator::NAME);
        Module::RemoveCommand("RoleBagCommand");
        // Closing the bag leaves its proxy registered, so it has to be removed by name here.
        Module::RemoveProxy("RoleBagProxy");
        TownFixture::TearDown();
    }
    // Opens the bag as the module manager does: the descriptor's command,
    // made for the run, created with the layer and the open body.
    std::shared_ptr<roleBag::RoleBagMediator> open(com::RecordPtr body = nullptr) {
        // A registered mediator means the bag is open. It then receives the new body directly, and
        // no second command is registered.
        if (auto m = mediator()) {
            m->openMediator(body);
            return m;
        }
        if (!body) body = com::makeRecord({});
        // std::any is read back by its exact type, so the layer is converted to the base container
        // pointer before it is stored. The entry is written into the caller's own record.
        body->set("layer",
                  std::any(std::shared_ptr<platform::DisplayObjectContainer>(GameLogic::LayerManager::uiLayer())));
        const auto& command = roleBag::feature().commands.at(0);
        auto* run = platform::Services::currentOrNull();
        EXPECT_TRUE(run);
        // The callback holds its own copy of the factory but only a raw pointer to the services,
        // which must therefore outlive the registered command.
        Module::RegisterCommand(
            command.command, [make = command.make, run] { return make(*run); }, Module::CREATE, body);
        // Opening is not finished when the command is registered; the loop needs a few turns. The
        // result may still be null, so callers assert it before use.
        for (int i = 0; i < 4; ++i) loop.advance(0);
        return mediator();
    }
    std::shared_ptr<roleBag::RoleBagMediator> mediator() {
        return std::dynamic_pointer_cast<roleBag::RoleBagMediator>(
            Module::RetrieveMediator(roleBag::RoleBagMediator::NAME));
    }
    std::shared_ptr<shareDataModule::ShareDataProxy> store() {
        return std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
            Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
    }
    std::vector<nettest::OutFrame> sent(int cmd) {
        std::vector<nettest::OutFrame> out;
        // The filter leaves the received traffic in place, so a test can ask for several command
        // numbers in turn after one exchange.
        for (const auto& f : frames(server))
            if (f.cmd == cmd) out.push_back(f);
        return out;
    }
    std::vector<roleBag::ToCntBagItemMove> moves;
};

TEST_F(RoleBagTest, TheOpenBodyChoosesTheTeamSlotPageAndTheTipsSeeItWhileTheBagIsOpen) {
    auto m = open(com::makeRecord({{"zhenweiIndex", 2}}));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->bagProxy().curZhenweiIdx(), 2);
    ASSERT_TRUE(store()->roleBag);
    EXPECT_EQ(store()->roleBag->curZhenweiIdx, 2);
    // This entry gives the close something to clear; without it the later checks for an empty set
    // would pass trivially.
    store()->roleBag->soldTypes.insert(2);  // the tips confirmed a sale

    m->openMediator(com::makeRecord({{"zhenweiIndex", 1}}));
    EXPECT_EQ(m->bagProxy().curZhenweiIdx(), 1) << "an opening while open sets the page anew";

    // Holding the proxy across the close keeps its address from being reused, which makes the
    // pointer comparison after reopening meaningful.
    auto proxy = std::dynamic_pointer_cast<roleBag::RoleBagProxy>(Module::RetrieveProxy("RoleBagProxy"));
    ASSERT_TRUE(proxy);
    m->closeMediator();
    EXPECT_FALSE(mediator());
    EXPECT_FALSE(store()->roleBag) << "the tips see no bag once it closed";
    EXPECT_TRUE(proxy->record()->soldTypes.empty());

    auto again = open();
    ASSERT_TRUE(again);
    EXPECT_EQ(&again->bagProxy(), proxy.get()) << "the proxy outlives the screen";
    EXPECT_EQ(again->bagProxy().curZhenweiIdx(), 0) << "an opening without an index shows team slot 1";
    EXPECT_TRUE(store()->roleBag->soldTypes.empty());
}

TEST_F(RoleBagTest, TheScreensRequestsBecomeMessages) {
    ASSERT_TRUE(open());
    // Drops whatever opening the bag itself sent, leaving only the three requests below to be
    // counted.
    received.clear();
    Module::SendNotification(
        shareDataModule::ShareDataProxy::ToCntBagItemMove_ToSrvMove,
        com::makeRecord(
            {{"guid", std::string("剑-0")}, {"type", 0}, {"pos", 21}, {"toType", 2}, {"toReel", 1}, {"toPos", 6}}));
    Module::SendNotification(roleBag::RoleBagProxy::ToSrcOpenGrid, 8);
    Module::SendNotification(roleBag::RoleBagProxy::ReqArrangePacket);
    loop.advance(0);
    const auto move = sent(4412);
    ASSERT_EQ(move.size(), 1u);
    // The record is looked up by key, while the wire has a fixed order, so the distinct values 21,
    // 2, 1 and 6 would expose swapped fields.
    EXPECT_EQ(move[0].body, nettest::Body().str("剑-0").i32(0).i32(21).i32(2).i32(1).i32(6).bytes())
        << "guid, type, pos, toType, toReel, toPos";
    const auto grid = sent(4462);
    ASSERT_EQ(grid.size(), 1u);
    EXPECT_EQ(grid[0].body, nettest::Body().i32(0).i32(8).bytes());
    EXPECT_EQ(sent(4465).size(), 1u);
}

TEST_F(RoleBagTest, EveryMoveReplyReachesTheScreenOnceAfterReopenings) {
    // Four openings share one surviving proxy. If each left a reply handler behind, the single
    // push below would be recorded more than once.
    for (int i = 0; i < 3; ++i) {
        auto m = open();
        ASSERT_TRUE(m);
        m->closeMediator();
    }
    ASSERT_TRUE(open());
    pushNow(4406, nettest::Body().str("e-0").i32(0).i32(0).str("w-5").i32(0).i32(5).bytes());
    for (int i = 0; i < 4; ++i) loop.advance(0);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].fGuid, "e-0");
    EXPECT_EQ(moves[0].tGuid, "w-5");
    EXPECT_EQ(moves[0].tPos, 5);

    // A short reply is dropped.
    pushNow(4406, nettest::Body().str("e-0").i32(0).bytes());
    for (int i = 0; i < 4; ++i) loop.advance(0);
    // parse throws on a truncated body, so this also shows that the error does not escape the loop
    // and that no half-read move is announced.
    EXPECT_EQ(moves.size(), 1u);
}

}  // namespace
