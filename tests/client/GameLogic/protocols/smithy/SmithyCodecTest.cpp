// The forge's requests from their bytes on the wire, and its replies from
// byte fixtures: strings with their byte counts, lists, the rounding of the
// refine rolls and the bodies that must be refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "client/GameLogic/protocols/smithy/SmithyReplies.h"
#include "client/GameLogic/protocols/smithy/SmithyRequests.h"
#include "platform/core/Error.h"

namespace s = GameLogic::smithy;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Requests are built from plain arguments and their bodies compared with literal bytes, and
// replies go the other way, from bytes put together here into parsed fields. This helper copies a
// request's body and turns a missing one into an empty vector. The put functions append values low
// byte first, and wire() wraps the result in an array of the same byte order for a parser to move
// through. A parser that asks for more than the body holds has to throw a RangeError.
Bytes bodyOf(GameLogic::IClientBinProtocol& request) {
    platform::ByteArray* b = request.data();
    return b ? Bytes(b->data(), b->data() + b->length()) : Bytes{};
}

platform::ByteArray wire(const Bytes& bytes) {
    platform::ByteArray b(bytes);
    b.setEndian(platform::Endian::Little);
    return b;
}

void putInt(Bytes& out, std::int32_t v) {
    // The low byte goes first: 3400 is 0x0D48 and becomes 48 0D 00 00. Shifting the unsigned value
    // gives -1 its four FF bytes without relying on how a negative number shifts.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i))));
}
void putFloat(Bytes& out, float v) {
    std::uint32_t u;
    // Copies the bit pattern. A numeric conversion would write 12.5 as the integer 12.
    std::memcpy(&u, &v, 4);
    putInt(out, static_cast<std::int32_t>(u));
}
// A property takes sixteen bytes: type, value, grade and one more int. That last int is grade + 1,
// so a reader that mixed up the two would give a different count.
void putProp(Bytes& out, std::int32_t type, float value, std::int32_t grade) {
    putInt(out, type);
    putFloat(out, value);
    putInt(out, grade);
    putInt(out, grade + 1);
}

}  // namespace

TEST(SmithyRequests, WriteTheirBodies) {
    s::ReqStrengthEquipCntPtl strengthen("AB");
    EXPECT_EQ(strengthen.cmdID(), 4420);
    // The count 2 and the two letters, then five zero bytes for the arguments left at their
    // defaults, which are written and not dropped.
    EXPECT_EQ(bodyOf(strengthen), (Bytes{2, 0, 0, 0, 0x41, 0x42, 0, 0, 0, 0, 0}));

    // A text's count is its UTF-8 byte length: "锻" is three bytes.
    s::ReqCastEquipmentCntPtl cast("锻");
    EXPECT_EQ(bodyOf(cast), (Bytes{3, 0, 0, 0, 0xE9, 0x94, 0xBB}));

    s::ReqDecomposeCntPtl three({"a", "bc", ""});
    EXPECT_EQ(three.cmdID(), 4419);
    // The list count comes first, then each text with its own count. The empty third text still
    // takes its four count bytes, which keeps the list at three.
    EXPECT_EQ(bodyOf(three), (Bytes{3, 0, 0, 0, 1, 0, 0, 0, 'a', 2, 0, 0, 0, 'b', 'c', 0, 0, 0, 0}));
    s::ReqPreViewSplitItemInfoCntPtl none({});
    EXPECT_EQ(none.cmdID(), 4377);
    // An empty list is four zero bytes, not an empty body.
    EXPECT_EQ(bodyOf(none), (Bytes{0, 0, 0, 0}));

    s::ReqBaptizeItemCntPtl unlocked("A", {});
    EXPECT_EQ(bodyOf(unlocked), (Bytes{1, 0, 0, 0, 'A', 0, 0, 0, 0, 0}));
    s::RequestBatchBaptizeCntPtl batch("A", {84, 30});
    EXPECT_EQ(batch.cmdID(), 5133);
    // The list counts its items, not its bytes: 2, then 84 and 30 as four bytes each. One zero
    // byte closes the body, as it does for the empty list above.
    EXPECT_EQ(bodyOf(batch), (Bytes{1, 0, 0, 0, 'A', 2, 0, 0, 0, 84, 0, 0, 0, 30, 0, 0, 0, 0}));

    s::RequestBatchSelectCntPtl select("A", 3);
    EXPECT_EQ(bodyOf(select), (Bytes{1, 0, 0, 0, 'A', 3, 0, 0, 0}));
    s::ReqForgeEquipmentCntPtl forge(7);
    EXPECT_EQ(bodyOf(forge), (Bytes{7, 0, 0, 0}));

    // One-string requests: the id tells them apart.
    s::ReqSaveBaptizeItemCntPtl save("A");
    s::ReqOneKeyStrengthMoneyCntPtl cost("A");
    s::ReqOneKeyStrengthItemCntPtl oneKey("A");
    s::ReqEchantCntPtl enchant("A");
    for (auto [request, id] : std::vector<std::pair<GameLogic::IClientBinProtocol*, std::int32_t>>{
             {&save, 4415}, {&cost, 5222}, {&oneKey, 5218}, {&enchant, 5272}}) {
        EXPECT_EQ(request->cmdID(), id);
        EXPECT_EQ(bodyOf(*request), (Bytes{1, 0, 0, 0, 'A'})) << id;
    }
}

TEST(SmithyReplies, ReadTheBatchRolls) {
    Bytes b;
    putInt(b, 3);
    putInt(b, 2);
    putProp(b, 38, 3.14159f, 1);
    putProp(b, 84, 0.051234f, 4);
    putInt(b, 0);  // a roll without properties is four bytes
    putInt(b, 1);
    putProp(b, 30, 120.0f, 2);
    auto bytes = wire(b);
    const auto info = s::ReturnBatchBaptizeInfo::parse(bytes);
    ASSERT_EQ(info.props.size(), 3u);
    ASSERT_EQ(info.props[0].props.size(), 2u);
    // Values are rounded on reading, with different precision for these two: 3.14159 keeps one
    // decimal and gives 3.1, 0.051234 keeps four and gives 0.0512.
    EXPECT_DOUBLE_EQ(info.props[0].props[0].base, 3.1);
    EXPECT_DOUBLE_EQ(info.props[0].props[1].base, 0.0512);
    EXPECT_EQ(info.props[0].props[1].count, 4);
    EXPECT_TRUE(info.props[1].props.empty());
    EXPECT_EQ(info.props[2].props[0].type, 30);
    // The roll without properties sits in the middle, so taking more or less than its four bytes
    // would misplace the third roll and leave this count off zero.
    EXPECT_EQ(bytes.bytesAvailable(), 0u);

    Bytes empty;
    putInt(empty, 0);
    auto e = wire(empty);
    EXPECT_TRUE(s::ReturnBatchBaptizeInfo::parse(e).props.empty());
}

TEST(SmithyReplies, RefuseCountsTheBodyCannotHold) {
    std::vector<Bytes> bad;
    Bytes manyRolls;
    // A roll takes at least its four count bytes, so a million of them need four million bytes,
    // and none follow.
    putInt(manyRolls, 1'000'000);
    bad.push_back(manyRolls);
    Bytes negative;
    putInt(negative, -1);
    bad.push_back(negative);
    Bytes shortRoll;  // one roll announcing two properties, holding one
    putInt(shortRoll, 1);
    putInt(shortRoll, 2);
    // The body ends after 24 bytes: two counts and one property of sixteen. Two properties would
    // need 40.
    putProp(shortRoll, 30, 1.0f, 1);
    bad.push_back(shortRoll);
    bad.push_back(Bytes{1, 0});  // a count cut short
    for (const Bytes& body : bad) {
        auto bytes = wire(body);
        EXPECT_THROW((void)s::ReturnBatchBaptizeInfo::parse(bytes), platform::RangeError) << body.size();
    }
    // Holds the level only, so the read fails at the money behind it.
    auto shortCost = wire(Bytes{1, 0, 0, 0});
    EXPECT_THROW((void)s::ReturnOneKeyStrengthNeedMoneySrvPtl::parse(shortCost), platform::RangeError);
}

TEST(SmithyReplies, ReadTheSaveAndTheSmallReplies) {
    for (auto [body, saved] :
         std::vector<std::pair<Bytes, bool>>{{{1}, true}, {{0}, false}, {{}, false}, {{7}, true}}) {
        auto a = wire(body);
        EXPECT_EQ(s::ReturnSaveBaptizeItemRstSrvPtl::parse(a).saved, saved);
    }
    Bytes cost;
    putInt(cost, 12);
    putInt(cost, 3400);
    auto c = wire(cost);
    const auto need = s::ReturnOneKeyStrengthNeedMoneySrvPtl::parse(c);
    EXPECT_EQ(need.level, 12);
    EXPECT_EQ(need.money, 3400);

    Bytes preview;
    putInt(preview, 5);
    putInt(preview, 900);
    putInt(preview, 80);
    putFloat(preview, 12.5f);
    putFloat(preview, 8.0f);
    putInt(preview, 140);
    auto p = wire(preview);
    const auto next = s::ReturnStrengthPreviewInfoSrvPtl::parse(p);
    EXPECT_EQ(next.money, 900);
    ASSERT_EQ(next.propetys.props.size(), 3u);
    // The body holds no property types, only values, so 34 and 30 are supplied by the parser
    // according to position.
    EXPECT_EQ(next.propetys.props[0].type, 34);
    EXPECT_EQ(next.propetys.props[2].type, 30);

    Bytes result;
    putInt(result, 1);
    auto r = wire(result);
    EXPECT_EQ(s::ReturnStrengthEquipmentRstSrvPtl::parse(r).result, 1);
}
