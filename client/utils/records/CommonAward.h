#pragma once
// CommonAward: a reward list as the server sends it: currencies by negative
// id with an amount, and items as full item records followed by their stack.
#include <memory>
#include <vector>

namespace platform {
class ByteArray;
}
namespace GameLogic {
class Item;
}

namespace utils {

class CommonAward {
public:
    struct Currency {
        int id = 0;
        int value = 0;
    };

    // Reads one reward list; a null buffer reads nothing.
    void parserBinary(platform::ByteArray* bytes);
    void parserBinary(platform::ByteArray& bytes) { parserBinary(&bytes); }
    // The currency step: the named total, the entry, and the currency's item
    // when the template table has a row for it.
    void createById(int id, int amount);
    // A new list for display: the entries whose id is the first entry's id
    // first (the last of them at the very front), then currencies, then items.
    std::vector<std::shared_ptr<GameLogic::Item>> itemList() const;
    void destroy();

    std::vector<std::shared_ptr<GameLogic::Item>> itemAwards;
    std::vector<std::shared_ptr<GameLogic::Item>> currencyAwards;
    std::vector<Currency> awards;
    int exp = 0;        // -1
    int silver = 0;     // -2
    int gold = 0;       // -3
    int es = 0;         // -4
    int gift = 0;       // -5
    int rp = 0;         // -6
    int pcc = 0;        // -7
    int vg = 0;         // -8
    int cs = 0;         // -9
    int soul = 0;       // -11
    int muyehuiji = 0;  // -15

private:
    int firstId_ = 0;
};

}  // namespace utils
