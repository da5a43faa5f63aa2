// The life souls' requests as the server reads them, and their replies read
// from the server's bytes: bag, temporary bag, cells with nested souls, the
// level-up with and without its soul; cut or swollen bodies throw and leave
// nothing half-read.
#include <gtest/gtest.h>

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/protocols/lifeSoul/LifeSoulReplies.h"
#include "client/GameLogic/protocols/lifeSoul/LifeSoulRequests.h"
#include "platform/codec/Json.h"
#include "platform/core/Error.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

namespace ls = GameLogic::lifeSoul;

// Gives a test its own little-endian copy of a request's body, placed at the first byte. A request
// without data yields an empty buffer, so the first read on it fails instead of passing quietly.
platform::ByteArray bytesOf(GameLogic::IClientBinProtocol& request) {
    platform::ByteArray out;
    out.setEndian(platform::Endian::Little);
    if (auto* d = request.data()) out.writeBytes(d->bytes());
    // Writing leaves the position behind the last byte, so the buffer is rewound before a case
    // reads its first field.
    out.setPosition(0);
    return out;
}

// A body in the protocol's byte order.
struct Body {
    // Each writer returns the body itself, so a reply is spelled as one chain in the order of its
    // fields. Nothing checks that order: a count has to be followed by that many souls by the
    // caller's own care.
    platform::ByteArray b;
    Body() { b.setEndian(platform::Endian::Little); }
    Body& i32(int v) {
        b.writeInt(v);
        return *this;
    }
    Body& flag(bool v) {
        b.writeByte(v ? 1 : 0);
        return *this;
    }
    // Builds the item's JSON by joining text, so a guid goes in unescaped and has to be free of
    // quotes and backslashes. With the defaults it writes soul 6111 at level 0 with a totalExp of
    // 10.
    Body& soul(const std::string& guid, int level = 0, int exp = 0, int totalExp = 10, int id = 6111) {
        recordbuilder::writeItem(
            b, platform::JsonValue::parse(R"({"kind": "lifeSoul", "id": )" + std::to_string(id) + R"(, "guid": ")" +
                                          guid + R"(", "level": )" + std::to_string(level) + R"(, "exp": )" +
                                          std::to_string(exp) + R"(, "totalExp": )" + std::to_string(totalExp) + "}"));
        return *this;
    }
    // Hands out a separate array, so reading moves no position in the builder. The byte order is
    // set again because the copy is made from the bare bytes.
    platform::ByteArray read() const {
        platform::ByteArray r(b.bytes());
        r.setEndian(platform::Endian::Little);
        return r;
    }
};

// Casts to a reference, so an item of another kind throws std::bad_cast and fails the test rather
// than giving a null. The pointer must hold an item.
const GameLogic::LifeSoulItem& soulOf(const GameLogic::ItemPtr& item) {
    return dynamic_cast<const GameLogic::LifeSoulItem&>(*item);
}

TEST(LifeSoulMessages, RequestsWriteTheirFieldsInOrder) {
    struct Case {
        const char* what;
        // A factory rather than a finished request, so the table can hold differing request types
        // and each one is built when its turn comes.
        std::function<std::unique_ptr<GameLogic::IClientBinProtocol>()> make;
        int cmd;
        std::function<void(platform::ByteArray&)> check;
    };
    const std::vector<Case> cases = {
        {"bag", [] { return std::make_unique<ls::ReqLifeSoulPackageCntPtl>(); }, 5312, nullptr},
        {"hunt", [] { return std::make_unique<ls::ReqCollectLifeSoulCntPtl>(false); }, 5315,
         [](auto& b) { EXPECT_EQ(b.readByte(), 0); }},
        {"summon", [] { return std::make_unique<ls::ReqCollectLifeSoulCntPtl>(true); }, 5315,
         [](auto& b) { EXPECT_EQ(b.readByte(), 1); }},
        {"one-key hunt", [] { return std::make_unique<ls::ReqAkeyCollectLifeSoulCntPtl>(); }, 5317, nullptr},
        {"temporary bag", [] { return std::make_unique<ls::ReqLifeSoulTempPkgCntPtl>(); }, 5318, nullptr},
        {"pick up all", [] { return std::make_unique<ls::ReqGetLifeSoulCntPtl>(-1); }, 5319,
         [](auto& b) { EXPECT_EQ(b.readInt(), -1); }},
        {"cells", [] { return std::make_unique<ls::ReqLifeCellInfoCntPtl>(); }, 5323, nullptr},
        {"put", [] { return std::make_unique<ls::ReqPutLifeSoulToCellCntPtl>("s-1", 2, 7, true); }, 5325,
         [](auto& b) {
             // The two numbers differ, 2 and 7, so writing them in swapped order would fail here.
             EXPECT_EQ(b.readString(), "s-1");
             EXPECT_EQ(b.readInt(), 2);
             EXPECT_EQ(b.readInt(), 7);
             EXPECT_EQ(b.readByte(), 1);
         }},
        {"open rows", [] { return std::make_unique<ls::ReqOpenLifeSoulPkgCntPtl>(8); }, 5327,
         [](auto& b) { EXPECT_EQ(b.readInt(), 8); }},
        {"sell", [] { return std::make_unique<ls::RequestSellLifeSoul>(std::vector<std::string>{"a"}, true); }, 5331,
         [](auto& b) {
             // The list goes out as its count and then its guids, with the flag after the last
             // one.
             EXPECT_EQ(b.readInt(), 1);
             EXPECT_EQ(b.readString(), "a");
             EXPECT_EQ(b.readByte(), 1);
         }},
        {"sort", [] { return std::make_unique<ls::ReqLifeSoulPkgSortCntPtl>(); }, 5333, nullptr},
    };
    for (const auto& c : cases) {
        auto request = c.make();
        EXPECT_EQ(request->cmdID(), c.cmd) << c.what;
        // A case without a check claims that data() is null, which is not the same as a body of
        // zero bytes; there is nothing to read, so the loop moves on.
        if (!c.check) {
            EXPECT_EQ(request->data(), nullptr) << c.what << " goes out as a header alone";
            continue;
        }
        auto body = bytesOf(*request);
        c.check(body);
        // The check has read all the fields it knows. A field added at the end of a request would
        // leave bytes over and show up here.
        EXPECT_EQ(body.bytesAvailable(), 0u) << c.what;
    }
}

TEST(LifeSoulMessages, TheDevourRequestNamesWhereTheMainSoulLies) {
    struct Case {
        bool inBag;
        int slot, cell;
        std::vector<std::string> materials;
    } cases[] = {{true, 0, 0, {"m1", "m2"}}, {false, 2, 5, {"m1"}}, {true, 0, 0, {}}};
    // The third case has no materials: the count 0 is followed at once by the flag, the slot and
    // the cell.
    for (const auto& c : cases) {
        ls::ReqLevelUpLifeSoulCntPtl request("main", c.materials, c.inBag, c.slot, c.cell);
        auto b = bytesOf(request);
        EXPECT_EQ(request.cmdID(), 5321);
        EXPECT_EQ(b.readString(), "main");
        // Stops the test on a wrong count, since the loop below would then read guids from bytes
        // that belong to other fields.
        ASSERT_EQ(b.readInt(), static_cast<int>(c.materials.size()));
        for (const auto& m : c.materials) EXPECT_EQ(b.readString(), m);
        EXPECT_EQ(b.readByte(), c.inBag ? 1 : 0);
        EXPECT_EQ(b.readInt(), c.slot);
        EXPECT_EQ(b.readInt(), c.cell);
        EXPECT_EQ(b.bytesAvailable(), 0u);
    }
}

TEST(LifeSoulMessages, TheBagsCarryTheirSoulsAndSizes) {
    // The layout is open size, soul count, the souls, then the total. Sizes 24 and 64 differ from
    // the count 2, so a mix-up between the three numbers shows.
    auto bag = Body().i32(24).i32(2).soul("a", 3, 7, 90).soul("b").i32(64).read();
    ls::ReturnLifeSoulPackage package(bag);
    EXPECT_EQ(package.size, 24);
    EXPECT_EQ(package.total, 64);
    ASSERT_EQ(package.itemVec.size(), 2u);
    EXPECT_EQ(package.itemVec[0]->Guid(), "a");
    EXPECT_EQ(soulOf(package.itemVec[0]).level, 3);
    EXPECT_EQ(soulOf(package.itemVec[0]).exp, 7);
    EXPECT_EQ(soulOf(package.itemVec[0]).totalExp, 90);

    // With a count of 0 the total follows directly and still has to be read.
    auto empty = Body().i32(16).i32(0).i32(64).read();
    ls::ReturnLifeSoulPackage none(empty);
    EXPECT_TRUE(none.itemVec.empty());
    EXPECT_EQ(none.size, 16);
    EXPECT_EQ(none.total, 64);

    // The temporary bag ends in colletType where the bag has its total; here it is 3.
    auto temp = Body().i32(12).i32(1).soul("t").i32(3).read();
    ls::ReturnLifeSoulTempPkg found(temp);
    EXPECT_EQ(found.tempSize, 12);
    ASSERT_EQ(found.idVec.size(), 1u);
    EXPECT_EQ(found.colletType, 3);
}

TEST(LifeSoulMessages, TheLevelUpCarriesItsSoulOnlyOnSuccess) {
    auto ok = Body().i32(0).soul("main", 2, 15).read();
    ls::ReturnLevelUpLifeSoulRes up(ok);
    EXPECT_EQ(up.upResult, 0);
    ASSERT_TRUE(up.item);
    EXPECT_EQ(soulOf(up.item).level, 2);

    // Only the code is in this body. A reader that went on to an item after code 3 would run out
    // of bytes and throw.
    auto refused = Body().i32(3).read();
    ls::ReturnLevelUpLifeSoulRes no(refused);
    EXPECT_EQ(no.upResult, 3);
    EXPECT_FALSE(no.item) << "a refusal ends after its code";
}

TEST(LifeSoulMessages, CellsNestTheirSoulsOnlyWhereACellHoldsOne) {
    Body b;
    b.i32(2);
    // Three units follow the count 3, each with its position, an open flag and a has flag. Only
    // unit 0 has both flags set and carries a soul; unit 1 is open and empty, unit 2 closed.
    // Reading a soul for unit 1 would swallow the position of unit 2.
    b.i32(3).i32(0).flag(true).flag(true).soul("c0").i32(1).flag(true).flag(false).i32(2).flag(false).flag(false);
    b.i32(1).i32(0).flag(true).flag(true).soul("d0", 4);
    auto body = b.read();
    ls::ReturnLifeCellInfo info(body);
    ASSERT_EQ(info.lifeCellVec.size(), 2u);
    const auto& first = info.lifeCellVec[0].lifeCellUnitVec;
    ASSERT_EQ(first.size(), 3u);
    EXPECT_TRUE(first[0].has);
    EXPECT_EQ(first[0].item->Guid(), "c0");
    EXPECT_TRUE(first[1].open);
    EXPECT_FALSE(first[1].has);
    EXPECT_FALSE(first[1].item) << "the next unit follows at once";
    EXPECT_EQ(first[2].pos, 2);
    EXPECT_FALSE(first[2].open);
    ASSERT_EQ(info.lifeCellVec[1].lifeCellUnitVec.size(), 1u);
    EXPECT_EQ(soulOf(info.lifeCellVec[1].lifeCellUnitVec[0].item).level, 4);
}

TEST(LifeSoulMessages, CutAndSwollenBodiesThrow) {
    const std::vector<std::pair<const char*, platform::ByteArray>> bodies = {
        {"bag count past the bytes", Body().i32(16).i32(1000000).read()},
        {"bag cut in its soul",
         [] {
             auto full = Body().i32(16).i32(1).soul("a").i32(64).b.bytes();
             // The last four bytes are the total, so dropping six removes it and also cuts two
             // bytes from the soul.
             full.resize(full.size() - 6);
             platform::ByteArray r(full);
             r.setEndian(platform::Endian::Little);
             return r;
         }()},
        {"temporary bag without its hunter", Body().i32(12).i32(0).read()},
        {"cells count past the bytes", Body().i32(3).i32(70000).read()},
        {"negative count", Body().i32(-1).read()},
    };
    for (const auto& [what, body] : bodies) {
        // Reading moves the position and the table is const, so each case reads a copy.
        auto b = body;
        // The words in a case's name choose the reply type that reads it: "cells" anywhere or a
        // leading "negative" means the cells, a leading "temporary" the temporary bag, and the
        // rest the bag. Renaming a case can send it to another reader.
        if (std::string(what).find("cells") != std::string::npos || std::string(what).find("negative") == 0) {
            // The braces matter. With parentheses this statement would declare a new variable b
            // and never read the body.
            EXPECT_THROW(ls::ReturnLifeCellInfo{b}, platform::RangeError) << what;
        } else if (std::string(what).find("temporary") == 0) {
            EXPECT_THROW(ls::ReturnLifeSoulTempPkg{b}, platform::RangeError) << what;
        } else {
            EXPECT_THROW(ls::ReturnLifeSoulPackage{b}, platform::RangeError) << what;
        }
    }
    // Without any bytes not even the result code can be read, so this throws before the question
    // of an item arises.
    auto empty = Body().read();
    EXPECT_THROW(ls::ReturnLevelUpLifeSoulRes{empty}, platform::RangeError);
}

}  // namespace
