/*
 * Builds server records for tests by appending fields to a ByteArray that the caller passes in, so
 * several records can lie end to end in one buffer. The structs carry default values, so a test
 * sets just the fields it cares about. An equipment record is a head followed by a tail, and its
 * property lists share one property writer. The writers leave the position where the last write
 * ended, so a test has to rewind before it reads.
 */
#pragma once
// Byte fixtures of the server's records, written the way the server writes
// them (little-endian int32, one-byte flags, int32-counted UTF-8 strings).
#include <string>
#include <vector>

#include "platform/bytes/ByteArray.h"

namespace fixtures {

struct Head {
    int kind = 2;
    int pos = 3;
    int itemId = 1001;
    std::string guid = "g-1";
    int price = 10;
    int priceType = 2;
    int stack = 4;
    int maxStack = 99;
};

// The order of the writes is the format. With withKind false the record starts at pos and is four
// bytes shorter.
inline void head(platform::ByteArray& b, const Head& h, bool withKind = true) {
    if (withKind) b.writeInt(h.kind);
    b.writeInt(h.pos);
    b.writeInt(h.itemId);
    b.writeString(h.guid);
    b.writeInt(h.price);
    b.writeInt(h.priceType);
    b.writeInt(h.stack);
    b.writeInt(h.maxStack);
}

inline void plusProperty(platform::ByteArray& b, int code, double value, int grade = 0, int next = 0) {
    b.writeInt(code);
    b.writeFloat(value);
    b.writeInt(grade);
    b.writeInt(next);
}

struct Gem {
    int pos = 0;
    int itemId = 0;
    bool lock = false;
    int enchantType = 0;
    int enchantLevel = 0;
};

struct Equip {
    int equipLevel = 30;
    int slot = 2;
    int strengthLevel = 5;
    int strengthMoney = 1200;
    double attack = 0.1, def = 2.5;
    int hp = 40;
    std::vector<std::pair<int, double>> rand;
    std::vector<std::pair<int, double>> wait;
    bool suit = false;
    std::vector<Gem> gems;
    int godCast = 2;
};

// The tail of an equipment record (after the head).
inline void equipTail(platform::ByteArray& b, const Equip& e) {
    b.writeInt(e.equipLevel);
    b.writeInt(e.slot);
    b.writeInt(e.strengthLevel);
    b.writeInt(e.strengthMoney);
    b.writeFloat(e.attack);
    b.writeFloat(e.def);
    b.writeInt(e.hp);
    b.writeInt(static_cast<int>(e.rand.size()));
    // The rand entries get grade 2 and next 3 while the wait entries keep zeros, so a reader that
    // swaps the two lists gives wrong grades.
    for (auto [c, v] : e.rand) plusProperty(b, c, v, 2, 3);
    b.writeInt(static_cast<int>(e.wait.size()));
    for (auto [c, v] : e.wait) plusProperty(b, c, v);
    b.writeBoolean(e.suit);
    // The suit block is present just when the flag is true. Its counts are literals: another id
    // after 502 means raising the 2 before 501, or the bytes that follow are read out of step.
    if (e.suit) {
        b.writeString("风之套");
        b.writeInt(2);
        b.writeInt(501);
        b.writeInt(502);
        b.writeInt(1);  // one step
        b.writeInt(2);  // worn pieces
        b.writeInt(1);
        plusProperty(b, 34, 50);
    }
    b.writeInt(static_cast<int>(e.gems.size()));
    for (const Gem& g : e.gems) {
        b.writeInt(g.pos);
        b.writeInt(g.itemId);
        b.writeBoolean(g.lock);
        b.writeInt(g.enchantType);
        b.writeInt(g.enchantLevel);
    }
    b.writeInt(e.godCast);
}

// Head is taken by value, so kind can be forced to 1 here without changing the caller's copy,
// whose default is 2.
inline void equipment(platform::ByteArray& b, Head h, const Equip& e) {
    h.kind = 1;
    head(b, h);
    equipTail(b, e);
}

// A fighter record: guid, 21 int32 fields from the template id on.
inline void fighter(platform::ByteArray& b, int id, int level = 10, int defense = 0, int critical = 0) {
    b.writeString("f-" + std::to_string(id));
    b.writeInt(id);
    b.writeInt(300);  // appr
    b.writeInt(3);    // starlv
    b.writeInt(level);
    b.writeInt(2);                                    // quality
    // Writes 100 to 105, so minattack, the last of the six, is 105. Neighbouring constants differ,
    // which makes a reader that is off by one field fail.
    for (int i = 0; i < 6; ++i) b.writeInt(100 + i);  // upgradeExp .. minattack
    b.writeInt(defense);
    b.writeInt(88);  // speed
    b.writeInt(5);   // miss
    b.writeInt(6);   // hit
    b.writeInt(critical);
    b.writeInt(7);   // rxClass
    b.writeInt(8);   // crush
    b.writeInt(9);   // hpGrow
    b.writeInt(10);  // attackGrow
    b.writeInt(11);  // totalExp
}

inline platform::ByteArray rewind(platform::ByteArray b) {
    b.setPosition(0);
    return b;
}

}  // namespace fixtures
