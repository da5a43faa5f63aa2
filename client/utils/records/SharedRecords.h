#pragma once
// Small records that several features share: tasks with their progress,
// learned skills and skill slots, sign-in days, chat lines and person entries.
#include <memory>
#include <string>
#include <vector>

#include "client/utils/records/CommonAward.h"

namespace platform {
class ByteArray;
}
namespace GameLogic {
class Item;
}

namespace utils {

struct TaskSubState {
    void paresBinary(platform::ByteArray& bytes);
    bool complete() const { return progress >= fullProgress; }
    int key = 0;
    int type = 0;
    int progress = 0;
    int fullProgress = 0;
};

struct TaskState {
    // int32 count, then that many entries.
    void paresBinary(platform::ByteArray& bytes);
    std::vector<TaskSubState> states;
};

class TaskVo {
public:
    void paresBinary(platform::ByteArray& bytes);
    // 0 main line, 1 branch line, anything else a daily task.
    bool isMain() const { return sequence == 0; }
    bool isBranch() const { return sequence == 1; }
    bool isDaily() const { return sequence != 0 && sequence != 1; }

    int id = 0;
    int sequence = 0;
    std::string name;
    int level = 0;
    std::string description;
    std::string tracing;
    bool suffix = false;
    TaskState states;
    std::shared_ptr<CommonAward> taskAward;
};

class SkillInfo {
public:
    SkillInfo() = default;
    explicit SkillInfo(platform::ByteArray& bytes) { parserByte(bytes); }
    void parserByte(platform::ByteArray& bytes);
    int skillid = 0;
    int special = 0;
    int level = 0;
};

class SkillEquipment {
public:
    SkillEquipment() = default;
    explicit SkillEquipment(platform::ByteArray& bytes) { parserByte(bytes); }
    void parserByte(platform::ByteArray& bytes);
    int state = 0;  // 0 locked; 1 and 2 open (2: open and waiting for a skill)
    int skillid = 0;
    int level = 0;
};

class LoginDayPrize {
public:
    LoginDayPrize() = default;
    explicit LoginDayPrize(platform::ByteArray& bytes) { readByByte(bytes); }
    void readByByte(platform::ByteArray& bytes);
    int daycnt = 0;
    int state = 0;  // 0 not reached, 1 ready to claim, 2 claimed
    std::string id;
    int value = 0;
    unsigned level = 0;
};

struct ChatConst {
    static constexpr int CHAT_IN_PERSONAL_TO = 0;
    static constexpr int CHAT_IN_WORLD = 1;
    static constexpr int CHAT_IN_PERSONAL_SEND = 5;
    static constexpr int CHAT_IN_BANGPAI = 6;
    static constexpr int CHAT_IN_ZUDUI = 7;
};

struct ChatData {
    int type = 0;
    std::string guid;
    std::string from;
    int sex = 0;
    int appr = 0;
    int level = 0;
    bool online = false;
    std::string message;
    std::string time;
    std::string owner;
    std::shared_ptr<GameLogic::Item> item;
};

class PersonVO {
public:
    void paresBinary(platform::ByteArray& bytes);
    // Any value other than 0 counts as applied or already a friend.
    bool applied() const { return applyedType != 0; }

    std::string guid;
    std::string name;
    int appr = 0;
    int fightScore = 0;
    int level = 0;
    bool vigourGived = false;
    bool online = false;
    int applyedType = 0;
};

}  // namespace utils
