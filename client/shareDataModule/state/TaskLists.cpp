/*
 * Decodes the task messages and applies them to the main, branch and daily lists held by
 * ShareDataProxy. A static parse turns the bytes into a message, and the matching commit overload
 * changes the store before it calls notify, so listeners find the new state. TaskLists keeps no
 * data of its own: listByKind and listById return references to the store's own pointers, so an
 * assignment through them changes the store. Reads must stay in wire order, since each one moves
 * the stream on.
 */
#include "client/shareDataModule/state/TaskLists.h"

#include <algorithm>

#include "client/shareDataModule/ShareDataProxy.h"

namespace shareDataModule {

namespace {

// A count of 0 gives an empty list, not a null pointer; the whole-list commit relies on this when
// it dereferences maintasks unchecked.
TaskListPtr readList(platform::ByteArray& bytes) {
    auto list = std::make_shared<TaskList>();
    const std::int32_t n = readCountOf<TaskList>(bytes, 8);
    for (std::int32_t i = 0; i < n; ++i) {
        auto task = std::make_shared<utils::TaskVo>();
        task->paresBinary(bytes);
        list->push_back(std::move(task));
    }
    return list;
}

}  // namespace

ReturnTaskListSrvPtl ReturnTaskListSrvPtl::parse(platform::ByteArray& bytes) {
    ReturnTaskListSrvPtl m;
    m.main = readList(bytes);
    m.branch = readList(bytes);
    m.daily = readList(bytes);
    return m;
}

AddTaskSrvPtl AddTaskSrvPtl::parse(platform::ByteArray& bytes) {
    AddTaskSrvPtl m;
    m.task = std::make_shared<utils::TaskVo>();
    m.task->paresBinary(bytes);
    return m;
}

DelTaskSrvPtl DelTaskSrvPtl::parse(platform::ByteArray& bytes) {
    DelTaskSrvPtl m;
    m.id = bytes.readInt();
    m.why = bytes.readInt();
    return m;
}

TaskUpdateSrvPtl TaskUpdateSrvPtl::parse(platform::ByteArray& bytes) {
    TaskUpdateSrvPtl m;
    m.id = bytes.readInt();
    m.state.paresBinary(bytes);
    m.fightAfter = bytes.readBoolean();
    return m;
}

TaskListPtr& TaskLists::listByKind(ShareDataProxy& s, int sequence) {
    if (sequence == 0) return s.maintasks;
    if (sequence == 1) return s.branchtasks;
    return s.daytasks;
}

TaskListPtr& TaskLists::listById(ShareDataProxy& s, int id) {
    if (id < 200) return s.maintasks;
    if (id < 500) return s.branchtasks;
    return s.daytasks;
}

void TaskLists::commit(ShareDataProxy& s, ReturnTaskListSrvPtl msg, const Notify& notify) {
    s.maintasks = std::move(msg.main);
    s.branchtasks = std::move(msg.branch);
    s.daytasks = std::move(msg.daily);
    if (s.maintasks->empty()) return;
    if (!s.maintasks->front()->states.states.empty()) notify(ShareDataProxy::PROTOCOL_UPDATETASK, {});
}

void TaskLists::commit(ShareDataProxy& s, const AddTaskSrvPtl& msg, const Notify& notify) {
    TaskListPtr& list = listByKind(s, msg.task->sequence);
    // The list is still null if no whole-list message came before. As list is a reference, the new
    // one lands in the store.
    if (!list) list = std::make_shared<TaskList>();
    list->push_back(msg.task);
    notify(ShareDataProxy::PROTOCOL_UPDATETASK, {});
}

void TaskLists::commit(ShareDataProxy& s, const DelTaskSrvPtl& msg, const Notify& notify) {
    if (TaskListPtr& list = listById(s, msg.id)) {
        // An id that is not in the list changes nothing, but the notification still goes out.
        auto it = std::find_if(list->begin(), list->end(), [&](const auto& t) { return t && t->id == msg.id; });
        if (it != list->end()) list->erase(it);
    }
    notify(ShareDataProxy::PROTOCOL_UPDATETASK, {});
}

void TaskLists::commit(ShareDataProxy& s, const TaskUpdateSrvPtl& msg, const Notify& notify) {
    if (msg.state.states.empty()) return;
    TaskListPtr& list = listById(s, msg.id);
    if (list) {
        auto it = std::find_if(list->begin(), list->end(), [&](const auto& t) { return t && t->id == msg.id; });
        if (it != list->end() && !(*it)->states.states.empty()) {
            auto& first = (*it)->states.states.front();
            // Just the first progress entry is taken over. With list [a, b, c] and c finished, the
            // rotate below gives [c, a, b], so the others keep their order.
            first.progress = msg.state.states.front().progress;
            // A finished branch or daily task moves to the front of its list.
            if (first.progress >= first.fullProgress && list != s.maintasks) std::rotate(list->begin(), it, it + 1);
        }
    }
    notify(ShareDataProxy::PROTOCOL_UPDATETASK, {});
}

}  // namespace shareDataModule
