#pragma once
// The player's own records: PlayerBaseInfo (the player-property message),
// ReelInfo (one team slot) with its FighterEquipment entries, and Player,
// which gathers them with the main fighter.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class ByteArray;
}

namespace GameLogic {

class EquipItem;
class Fighter;
class FighterCard;
class PetItem;

class PlayerBaseInfo {
public:
    // Reads the whole record at the buffer's position, then cleans the name.
    void paresBinary(platform::ByteArray& bytes);
    // A merged server appends ".s" and its number to role names: "ab.s12" -> "ab".
    static std::string cleanName(std::string_view name);

    std::string name;
    std::string guid;
    int appr = 0;
    int apprLevel = 0;
    int sex = 0;
    int vip = 0;
    int gold = 0;
    int silver = 0;
    int gift = 0;
    int reputation = 0;
    int contribution = 0;
    int vigour = 0;
    int maxVigour = 0;
    int buyVigourTime = 0;
    int level = 0;
    double exp = 0;
    double maxExp = 0;
    int areanrank = 0;
    int jingjie = 0;
    int gears = 0;
    int soul = 0;
    int energy = 0;
    int oneHourPeaceToken = 0;
    int twelveHourPeaceToken = 0;
    int moneytime = 0;
    bool isMining = false;
    bool isAsgard = false;
    int freedrawcardnum = 0;
    bool autoclimbtower = false;
    int muyehuiji = 0;
    int friendPt = 0;
    int petChakela = 0;
    int medal = 0;
    int monsh = 0;
    int teamDuplicateScore = 0;
};

class FighterEquipment {
public:
    void parseBinary(platform::ByteArray& bytes);
    void destroy();
    bool isEmpty = true;
    std::shared_ptr<EquipItem> item;
};

class ReelInfo {
public:
    explicit ReelInfo(int formationIndex = 0) : zhenwei(formationIndex) {}

    void paresBinary(platform::ByteArray& bytes);
    // The first kept equipment whose position is `pos`, or nullptr.
    std::shared_ptr<EquipItem> getEqItemByPos(int pos) const;
    void destroy();

    int zhenwei = 0;  // formation index given by the creator
    int pos = 0;
    std::shared_ptr<std::vector<FighterEquipment>> equips;
    bool hasFighter = false;
    std::shared_ptr<Fighter> fighter;
    std::shared_ptr<FighterCard> cardItem;
    bool hasPet = false;
    std::shared_ptr<PetItem> petCard;
    bool onboard = false;
    bool onTeamBoard = false;
    int zhanli = 0;
};

class Player {
public:
    // The sum of the slots' fight power; 0 without slots.
    int getTotalZhanli() const;
    void destroy();

    std::shared_ptr<PlayerBaseInfo> baseInfo;
    std::shared_ptr<std::vector<std::shared_ptr<ReelInfo>>> reelInfoVec;
    std::shared_ptr<Fighter> reelFighter;
};

}  // namespace GameLogic
