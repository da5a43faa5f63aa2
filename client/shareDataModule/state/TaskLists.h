#pragma once
// The three task lists (main line, branch, daily): the whole lists (4423) and
// each task that is added (4425), removed (4427) or makes progress (4426).
// Every change is announced with PROTOCOL_UPDATETASK (no body).
//
// Two rules place a task: by kind when it is added (sequence 0 main, 1 branch,
// other daily) and by id when it is looked up (below 200 main, 200-499 branch,
// 500 and above daily). The server numbers its tasks so that both agree.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/shareDataModule/state/StateCommon.h"
#include "client/utils/records/SharedRecords.h"

namespace shareDataModule {

class ShareDataProxy;

using TaskList = std::vector<std::shared_ptr<utils::TaskVo>>;
using TaskListPtr = std::shared_ptr<TaskList>;

// 4423: three counted lists of task records (main, branch, daily).
struct ReturnTaskListSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4423;
    static ReturnTaskListSrvPtl parse(platform::ByteArray& bytes);
    TaskListPtr main, branch, daily;
};

// 4425: one task record.
struct AddTaskSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4425;
    static AddTaskSrvPtl parse(platform::ByteArray& bytes);
    std::shared_ptr<utils::TaskVo> task;
};

// 4427: int32 id, int32 why (not used).
struct DelTaskSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4427;
    static DelTaskSrvPtl parse(platform::ByteArray& bytes);
    std::int32_t id = 0;
    std::int32_t why = 0;
};

// 4426: int32 id, progress list, bool fightAfter (not used).
struct TaskUpdateSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4426;
    static TaskUpdateSrvPtl parse(platform::ByteArray& bytes);
    std::int32_t id = 0;
    utils::TaskState state;
    bool fightAfter = false;
};

class TaskLists {
public:
    static void commit(ShareDataProxy& s, ReturnTaskListSrvPtl msg, const Notify& notify);
    static void commit(ShareDataProxy& s, const AddTaskSrvPtl& msg, const Notify& notify);
    static void commit(ShareDataProxy& s, const DelTaskSrvPtl& msg, const Notify& notify);
    static void commit(ShareDataProxy& s, const TaskUpdateSrvPtl& msg, const Notify& notify);

    // The store's list for a task kind (sequence) and for a task id.
    static TaskListPtr& listByKind(ShareDataProxy& s, int sequence);
    static TaskListPtr& listById(ShareDataProxy& s, int id);
};

}  // namespace shareDataModule
