#include "client/cardUpgrade/CardUpgradeView.h"

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/skill/CardGetNaviPanel.h"
#include "client/NoviceGuid/guide/GuideManager.h"
#include "client/basic/BasicMediator.h"
#include "client/cardUpgrade/CardUpgradeProxy.h"
#include "client/cardUpgrade/view/CardAdvancedPanel.h"
#include "client/cardUpgrade/view/CardResolvePanel.h"
#include "client/cardUpgrade/view/CardUpgradePanel.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/loop/Services.h"
#include "platform/text/TextField.h"

namespace cardUpgrade {

namespace {

template <class T>
std::shared_ptr<T> childOf(const std::shared_ptr<platform::DisplayObjectContainer>& c, const char* name) {
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(name)) : nullptr;
}

}  // namespace

CardUpgradeView::CardUpgradeView(std::shared_ptr<basic::BasicMediator> mediator,
                                 std::shared_ptr<platform::DisplayObjectContainer> ui, CardUpgradeProxy& proxy)
    : basic::BasicView(std::move(mediator), std::move(ui)), proxy_(proxy) {
    if (auto m = this->mediator()) keep_ = m->proxy();
}

CardUpgradeView::~CardUpgradeView() { releaseView(); }

void CardUpgradeView::advance() {
    if (auto* g = run().lookup<guide::GuideManager>()) g->nextStep();
}

void CardUpgradeView::initialize() {
    basic::BasicView::initialize();
    auto art = ui();
    if (!art) return;
    auto& run = this->run();
    upgradePanel = std::make_unique<CardUpgradePanel>(
        childOf<platform::DisplayObjectContainer>(art, "upgrade"), run, proxy_, [this] { advance(); },
        [&run] {
            auto* g = run.lookup<guide::GuideManager>();
            return g && g->isSetUp();
        });
    upgradePanel->setVisible(true);
    advancePanel = std::make_unique<CardAdvancedPanel>(childOf<platform::DisplayObjectContainer>(art, "advance"),
                                                       proxy_, [this] { advance(); });
    advancePanel->setVisible(false);
    auto m = mediator();
    resolvePanel = std::make_unique<CardResolvePanel>(childOf<platform::DisplayObjectContainer>(art, "resolve"), run,
                                                      proxy_, m ? m->layer : nullptr);
    resolvePanel->setVisible(false);
    if (auto tabs = childOf<platform::DisplayObjectContainer>(art, "tablist")) {
        tabList = std::make_unique<GameLogic::TabList>(tabs);
        tabList->init();
        tabList->setCurrIndex(0);
    }
    if (auto tips = childOf<platform::DisplayObjectContainer>(art, "tipsMc")) {
        art->removeChild(*tips);
        cardTipsPanel = std::make_unique<GameLogic::CardGetNaviPanel>(tips, run);
    }
    if (tabList) tabList->addEventListener(GameLogic::TabList::CHANGE_TAB, [this](platform::Event&) { changeTab(); });
}

int CardUpgradeView::currentTab() const { return tabList ? tabList->currIndex() : 0; }

void CardUpgradeView::selectTab(int tab) {
    // The tab bar announces the change itself ("change_tab"), which runs the tab change.
    if (tabList && tab != tabList->currIndex()) tabList->setCurrIndex(tab);
}

void CardUpgradeView::changeTab() {
    proxy_.curCard.reset();
    const int tab = currentTab();
    if (tab == 0) {
        advancePanel->setVisible(false);
        upgradePanel->setItem();
        upgradePanel->updateCardList();
        upgradePanel->setVisible(true);
        resolvePanel->setVisible(false);
    } else if (tab == 1 || tab == 2) {
        advancePanel->setVisible(true);
        advancePanel->setItem(nullptr, tab);
        upgradePanel->setVisible(false);
        upgradePanel->stopFrame();
        resolvePanel->setVisible(false);
    } else {
        resolvePanel->setVisible(true);
        resolvePanel->updateData(resolvePreselect_);
        advancePanel->setVisible(false);
        upgradePanel->setVisible(false);
        upgradePanel->stopFrame();
        resolvePreselect_ = 0;
    }
    advance();
}

void CardUpgradeView::showPanel(int page, int itemId) {
    resolvePreselect_ = itemId;
    if (page != currentTab()) selectTab(page);
    updateBase();
}

void CardUpgradeView::updateBase() {
    auto player = utils::CommonUtils::GetPlayer();
    if (!player || !player->baseInfo) return;
    // The fields sit in the art's currency boxes ("coinBox", "goldBox") or on the screen itself.
    auto field = [this](const char* box, const char* name) {
        auto tf = childOf<platform::TextField>(ui(), name);
        return tf ? tf : childOf<platform::TextField>(childOf<platform::DisplayObjectContainer>(ui(), box), name);
    };
    if (auto tf = field("coinBox", "coinTf")) tf->setText(utils::CommonUtils::changeNumber(player->baseInfo->silver));
    if (auto tf = field("goldBox", "goldTf")) tf->setText(utils::CommonUtils::changeNumber(player->baseInfo->gold));
}

void CardUpgradeView::openTips(const utils::CardMatLinkCfg& row) {
    if (!cardTipsPanel || !ui()) return;
    cardTipsPanel->updateData(row);
    if (auto* parent = ui()->parent()) cardTipsPanel->setParent(*parent);
    advance();
}

void CardUpgradeView::guideProcess(const guide::GuideStep& data) {
    auto* g = run().lookup<guide::GuideManager>();
    if (!g || !parent()) return;
    std::shared_ptr<platform::DisplayObject> target;
    bool card = false;
    if (data.subSeq == "（升级）主卡位") {
        target = upgradePanel->targetMc;
        card = true;
    } else if (data.subSeq == "（升级）一键换卡") {
        target = upgradePanel->quickBtn ? upgradePanel->quickBtn->skin : nullptr;
    } else if (data.subSeq == "（升级）升级按钮") {
        target = upgradePanel->upgradeBtn ? upgradePanel->upgradeBtn->skin : nullptr;
    } else if (data.subSeq == "（进阶）主卡位") {
        target = advancePanel->targetMc;
        card = true;
    } else if (data.subSeq == "（进阶）选项1") {
        if (advancePanel->metalItems().size() > 1) target = advancePanel->metalItems()[1]->ui();
    } else if (data.subSeq == "（进阶）tips关闭按钮") {
        target = cardTipsPanel && cardTipsPanel->closeBtn() ? cardTipsPanel->closeBtn()->skin : nullptr;
    } else if (data.subSeq == "（进阶）进阶按钮") {
        if (advancePanel->advancedBtn && advancePanel->advancedBtn->enabled()) target = advancePanel->advancedBtn->skin;
    } else if (data.subSeq == "关闭按钮") {
        target = closeBtn();
    }
    if (!target) return;
    auto r = target->getBounds(this);
    if (card) {
        r.x += 50;
        r.width = 290;
        r.height = 460;
    }
    g->showScreenMask(r, 0.5, 0, parent(), guide::GuideManager::DEFAULT_MASK, std::nullopt, 0, data.tips);
}

void CardUpgradeView::releaseView() {
    if (released_) return;
    released_ = true;
    if (tabList) tabList->destroy();
    if (upgradePanel) upgradePanel->release();
    if (advancePanel) advancePanel->release();
    if (resolvePanel) resolvePanel->release();
    if (cardTipsPanel) cardTipsPanel->release();
}

}  // namespace cardUpgrade
