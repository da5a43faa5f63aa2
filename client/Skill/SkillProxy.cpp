/*
 * Keeps the index of the shown team slot, mirrors it into the shared data while it is lent, and
 * turns the server's level-up answer into a module notification. The server listener lives from
 * onRegister to onRemove.
 */
#include "client/Skill/SkillProxy.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/skill/SkillMessages.h"
#include "client/Skill/SkillFeature.h"
#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataProxy.h"

namespace Skill {

namespace {

std::shared_ptr<shareDataModule::ShareDataProxy> sharedData() {
    return std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        utils::Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
}

}  // namespace

SkillProxy::SkillProxy() : basic::BasicProxy(std::string(NAME)) {}

void SkillProxy::onRegister() {
    basic::BasicProxy::onRegister();
    GameLogic::SocketConnection::addCmdListener<GameLogic::skill::ReturnUpdateLevelUpSkillSrvPtl>(
        feature(), {this, &SkillProxy::onLevelUp});
}

void SkillProxy::onRemove() {
    GameLogic::SocketConnection::removeCmdListener(this, &SkillProxy::onLevelUp);
    lend(false);
    basic::BasicProxy::onRemove();
}

// The proxy's own copy changes at any time; an index of 2 set before the loan is published later
// by lend(true).
void SkillProxy::setCurZhenwei(std::int32_t index) {
    curZhenwei_ = index;
    if (lent_)
        if (auto s = sharedData()) s->skillCurZhenwei = index;
}

void SkillProxy::lend(bool open) {
    // Set before the shared data is looked up, so a loan made without it takes effect at the next
    // setCurZhenwei that finds it.
    lent_ = open;
    auto s = sharedData();
    if (!s) return;
    if (open)
        s->skillCurZhenwei = curZhenwei_;
    else
        s->skillCurZhenwei.reset();
}

void SkillProxy::onLevelUp(GameLogic::skill::ReturnUpdateLevelUpSkillSrvPtl& message) {
    utils::Module::SendNotification(SKILL_UPDATE_LEVELUP, message.info);
}

}  // namespace Skill
