// The pet house's messages byte for byte, and the replies read from short,
// long and empty bodies.
#include <gtest/gtest.h>

#include <limits>

#include "client/pet/net/PetRequests.h"
#include "client/pet/net/PetRoomMessages.h"
#include "platform/bytes/ByteArray.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A null data() becomes an empty body, so a request expected to carry {} matches whether it has no
// buffer or a buffer with nothing in it.
Bytes bodyOf(GameLogic::IClientBinProtocol& r) {
    auto* b = r.data();
    return b ? b->bytes() : Bytes{};
}

// Endianness is set before any reader sees the bytes, so {3, 0, 0, 0} reads as 3.
platform::ByteArray le(const Bytes& bytes) {
    platform::ByteArray b(bytes);
    b.setEndian(platform::Endian::Little);
    return b;
}

// Builds a contract state: a cell count, 13 bytes per cell (three ints and an open byte), then two
// ints and a flag byte. Nine cells give 4 + 9 * 13 + 9 = 130 bytes.
Bytes state(int cells, bool cut = false, int freshCount = 2) {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    b.writeInt(cells);
    for (int i = 0; i < cells; ++i) {
        b.writeInt(i);
        // Levels cycle through 1 to 4, so cell 2 gets level 3 and cell 4 is back at 1.
        b.writeInt(1 + i % 4);
        b.writeByte(i < 3 ? 1 : 0);
        b.writeInt(i == 1 ? 1800 : 0);
    }
    b.writeInt(3);
    b.writeInt(freshCount);
    b.writeByte(1);
    Bytes out = b.bytes();
    // Drops just the closing flag byte; every cell and both trailing ints stay whole.
    if (cut) out.pop_back();
    return out;
}

TEST(PetMessages, RequestsCarryTheirIdsAndBodies) {
    using namespace pet;
    struct Case {
        const char* name;
        std::unique_ptr<GameLogic::IClientBinProtocol> request;
        int id;
        Bytes body;
    };
    // Some classes serve several commands and take the id as an argument, so the id and the body
    // are checked for each row. Ints take four bytes, low byte first, bools take one, and strings
    // follow their int length with no terminator.
    Case cases[] = {
        {"state", std::make_unique<PetAllInfoReqProtocol>(), 5131, {}},
        {"raise", std::make_unique<PetAllInfoReqProtocol>(PetRoomIds::RequestLevelUpPetCard), 5124, {}},
        {"gold refresh", std::make_unique<NewReqFreshPetCardProtocol>(true, false), 5126, {1, 0}},
        {"direct with the item", std::make_unique<NewReqFreshPetCardProtocol>(false, true), 5126, {0, 1}},
        {"sign", std::make_unique<ReqBuyPetCardCellProtocol>(4), 5127, {4, 0, 0, 0}},
        {"open", std::make_unique<NewReqBuyPetCardCellProtocol>(PetRoomIds::ReqBuyPetCardCell, 2), 5123, {2, 0, 0, 0}},
        {"clear one",
         std::make_unique<NewReqBuyPetCardCellProtocol>(PetRoomIds::RequestLevelUpCell, 8),
         5128,
         {8, 0, 0, 0}},
        {"buy and learn",
         std::make_unique<RequestBuyLockSkillItemProtocol>("ab", true, 0),
         5083,
         {2, 0, 0, 0, 'a', 'b', 1, 0, 0, 0, 0}},
        {"lock",
         std::make_unique<ReqLockPetSkillProtocol>("ab", 3, false),
         5130,
         {2, 0, 0, 0, 'a', 'b', 3, 0, 0, 0, 0}},
        {"clear all", std::make_unique<PetClearCDRequest>(), 5182, {}},
        {"gold batch", std::make_unique<PetBatchFeedProtocal>(true), 5164, {1}},
        {"transform count", std::make_unique<RequestPetTransformTime>(), 5160, {}},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.request->cmdID(), c.id) << c.name;
        EXPECT_EQ(bodyOf(*c.request), c.body) << c.name;
    }
}

TEST(PetMessages, GuidsCountBytesNotCharacters) {
    pet::PetLevelUpReqProtocol ten("pet-123456");
    const Bytes ascii = bodyOf(ten);
    // Four length bytes plus ten characters. The assertion ends the test on a mismatch, before
    // ascii[0] could index an empty body.
    ASSERT_EQ(ascii.size(), 14u);
    EXPECT_EQ(ascii[0], 10);
    pet::RequestPetTransform wide("宠物");  // two characters, six bytes
    const Bytes utf8 = bodyOf(wide);
    EXPECT_EQ(utf8[0], 6);
    EXPECT_EQ(utf8.size(), 10u);
    pet::RequestPetComposeProtocol compose("a", "bc");
    EXPECT_EQ(bodyOf(compose), (Bytes{1, 0, 0, 0, 'a', 2, 0, 0, 0, 'b', 'c'}));
}

TEST(PetMessages, ContractStateOfNineCells) {
    const Bytes bytes = state(9);
    EXPECT_EQ(bytes.size(), 130u);
    auto b = le(bytes);
    pet::ReciveContractInfo info(b);
    // Must stop the test on failure, since the lines below dereference contractVecCell.
    ASSERT_TRUE(info.contractVecCell);
    ASSERT_EQ(info.contractVecCell->size(), 9u);
    EXPECT_EQ((*info.contractVecCell)[1].cdTime, 1800);
    EXPECT_EQ((*info.contractVecCell)[2].level, 3);
    EXPECT_TRUE((*info.contractVecCell)[2].open);
    EXPECT_FALSE((*info.contractVecCell)[3].open);
    EXPECT_EQ(info.conType, 3);
    EXPECT_EQ(info.freshCount, 2);
    EXPECT_TRUE(info.isFirst);
}

// A refused body leaves no partial result: the cells are unset rather than an empty list, and the
// other fields are zero or false. The negative refresh counts prove it, as those bodies are full
// length with nine readable cells.
TEST(PetMessages, ShortOrEmptyStatesReadAsTheEmptyRecord) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    Bytes tooMany = state(2);
    // Overwrites the low byte of the count, turning 2 into 200. The cells would then need 2600
    // bytes, while the whole body has 39.
    tooMany[0] = 200;  // a count the body cannot hold
    const Case cases[] = {{"empty", {}},
                          {"cut before the flag", state(9, true)},
                          {"count past the body", tooMany},
                          {"negative count", {0xff, 0xff, 0xff, 0xff}},
                          {"negative refresh count", state(9, false, -1)},
                          {"refresh count at the int32 floor", state(9, false, std::numeric_limits<int>::min())}};
    for (const auto& c : cases) {
        auto b = le(c.bytes);
        pet::ReciveContractInfo info(b);
        EXPECT_FALSE(info.contractVecCell) << c.name;
        EXPECT_EQ(info.conType, 0) << c.name;
        EXPECT_EQ(info.freshCount, 0) << c.name;
        EXPECT_FALSE(info.isFirst) << c.name;
    }
}

TEST(PetMessages, TransformCount) {
    auto b = le({3, 0, 0, 0});
    EXPECT_EQ(pet::ReturnPetTransformTime(b).times, 3);
    // Two bytes cannot fill an int, so the count falls back to 0 instead of the partial value 3.
    auto s = le({3, 0});
    EXPECT_EQ(pet::ReturnPetTransformTime(s).times, 0);
    auto negative = le({0xff, 0xff, 0xff, 0xff});
    EXPECT_EQ(pet::ReturnPetTransformTime(negative).times, 0) << "a negative count is refused";
    // The largest positive int32 is still accepted, so only the sign leads to refusal here, not
    // the size.
    auto top = le({0xff, 0xff, 0xff, 0x7f});
    EXPECT_EQ(pet::ReturnPetTransformTime(top).times, std::numeric_limits<int>::max());
}

}  // namespace
