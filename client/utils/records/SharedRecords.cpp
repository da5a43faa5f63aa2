/*
 * Fills the shared records from a byte buffer, taking fields in the order the sender wrote them.
 * The readers keep no position of their own: the buffer's cursor carries over from one read to the
 * next, so reordering or skipping a line shifts the values after it. A task nests the others: its
 * own fields, then its sub-states, then its reward list.
 */
#include "client/utils/records/SharedRecords.h"

#include "client/GameLogic/Item/RecordCount.h"
#include "platform/bytes/ByteArray.h"

namespace utils {

void TaskSubState::paresBinary(platform::ByteArray& bytes) {
    key = bytes.readInt();
    type = bytes.readInt();
    progress = bytes.readInt();
    fullProgress = bytes.readInt();
}

void TaskState::paresBinary(platform::ByteArray& bytes) {
    // 16 is the size of one entry: four int32 reads in TaskSubState.
    const std::size_t n = GameLogic::readCount(bytes, 16, GameLogic::heldBytes<TaskSubState>());
    states.clear();
    states.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        TaskSubState s;
        s.paresBinary(bytes);
        states.push_back(s);
    }
}

void TaskVo::paresBinary(platform::ByteArray& bytes) {
    id = bytes.readInt();
    sequence = bytes.readInt();
    name = bytes.readString();
    level = bytes.readInt();
    description = bytes.readString();
    tracing = bytes.readString();
    suffix = bytes.readBoolean();
    states.paresBinary(bytes);
    // A fresh list for each read, so amounts from an earlier read cannot mix in.
    taskAward = std::make_shared<CommonAward>();
    taskAward->parserBinary(bytes);
}

void SkillInfo::parserByte(platform::ByteArray& bytes) {
    skillid = bytes.readInt();
    special = bytes.readInt();
    level = bytes.readInt();
}

void SkillEquipment::parserByte(platform::ByteArray& bytes) {
    state = bytes.readInt();
    skillid = bytes.readInt();
    level = bytes.readInt();
}

void LoginDayPrize::readByByte(platform::ByteArray& bytes) {
    daycnt = bytes.readInt();
    state = bytes.readInt();
}

void PersonVO::paresBinary(platform::ByteArray& bytes) {
    guid = bytes.readString();
    name = bytes.readString();
    appr = bytes.readInt();
    fightScore = bytes.readInt();
    level = bytes.readInt();
    vigourGived = bytes.readBoolean();
    online = bytes.readBoolean();
    applyedType = bytes.readInt();
}

}  // namespace utils
