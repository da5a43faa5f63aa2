/*
 * Builds the tab panels from named children of the art and switches between them. Control runs
 * through the tab bar: selectTab sets its index, its change event runs changeTab, and that drops
 * the shared target card, shows one panel and hides the other two. The panels and the view share
 * state through the proxy, above all curCard. Steps of a running tutorial arrive in guideProcess,
 * which either plays a talk or masks the screen around what guideTarget returns, and advance moves
 * the tutorial on. initialize must have run with art before a tab change or a guide step, since
 * both use the panels unchecked.
 */
#include "client/cardUpgrade/CardUpgradeView.h"

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/guide/GuideDramaPanel.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/skill/CardGetNaviPanel.h"
#include "client/basic/BasicMediator.h"
#include "client/basic/Module.h"
#include "client/cardUpgrade/CardUpgradeMediator.h"
#include "client/cardUpgrade/CardUpgradeProxy.h"
#include "client/cardUpgrade/view/CardAdvancedPanel.h"
#include "client/cardUpgrade/view/CardBagPanel.h"
#include "client/cardUpgrade/view/CardResolvePanel.h"
#include "client/cardUpgrade/view/CardUpgradePanel.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace cardUpgrade {

namespace {

using D = utils::ModuleDefined;

// A null container, a missing child and a child of another type all give null, so lookups can be
// nested.
template <class T>
std::shared_ptr<T> childOf(const std::shared_ptr<platform::DisplayObjectContainer>& c, const char* name) {
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(name)) : nullptr;
}

}  // namespace

CardUpgradeView::CardUpgradeView(std::shared_ptr<basic::BasicMediator> mediator,
                                 std::shared_ptr<platform::DisplayObjectContainer> ui, CardUpgradeProxy& proxy)
    : basic::BasicView(std::move(mediator), std::move(ui)), proxy_(proxy) {
    // The parameter of the same name was moved into the base class above, so the mediator has to
    // be asked of the base.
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
            // The manager is looked up on each call, not stored, so the panel sees the tutorial's
            // state at that moment.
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
        // Taken out of the art, so the popup stays off the screen until openTips gives it a
        // parent.
        art->removeChild(*tips);
        cardTipsPanel = std::make_unique<GameLogic::CardGetNaviPanel>(tips, run);
    }
    // Registered last: the index set above must not run changeTab, which would clear the current
    // card and move a running tutorial on.
    if (tabList) tabList->addEventListener(GameLogic::TabList::CHANGE_TAB, [this](platform::Event&) { changeTab(); });
}

int CardUpgradeView::currentTab() const { return tabList ? tabList->currIndex() : 0; }

void CardUpgradeView::selectTab(int tab) {
    // The tab bar announces the change itself ("change_tab"), which runs the tab change.
    if (tabList && tab != tabList->currIndex()) tabList->setCurrIndex(tab);
}

void CardUpgradeView::changeTab() {
    // Comes first, because the target of one tab must not carry over to the next; the panel shown
    // then starts empty.
    proxy_.curCard.reset();
    const int tab = currentTab();
    if (tab == 0) {
        advancePanel->setVisible(false);
        upgradePanel->setItem();
        upgradePanel->updateCardList();
        upgradePanel->setVisible(true);
        resolvePanel->setVisible(false);
    } else if (tab == 1 || tab == 2) {
        // Advance and deflation share one panel, and the tab number passed to setItem picks
        // between the two.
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
        // The preselected id serves one opening of the resolve tab; a later visit by hand starts
        // with 0.
        resolvePreselect_ = 0;
    }
    advance();
}

void CardUpgradeView::showPanel(int page, int itemId) {
    // Stored before the tab changes, since changeTab reads it while selectTab is still running.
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
    // Attached beside the view's art, not inside it, so it goes to the same parent as the screen
    // itself.
    if (auto* parent = ui()->parent()) cardTipsPanel->setParent(*parent);
    advance();
}

std::shared_ptr<platform::DisplayObject> CardUpgradeView::guideTarget(const std::string& subSeq) const {
    auto skin = [](const std::shared_ptr<zek::TouchButton>& b) {
        return b ? b->skin : std::shared_ptr<platform::DisplayObject>();
    };
    const CardBagPanel* picker = nullptr;
    if (auto m = std::dynamic_pointer_cast<CardUpgradeMediator>(mediator())) picker = m->cardBagPanel();
    if (subSeq == "（升级）主卡位") return upgradePanel->targetMc;
    if (subSeq == "（背包）选项1")
        return picker && !picker->itemMcs().empty() ? picker->itemMcs().front()->ui() : nullptr;
    if (subSeq == "（背包）确定按钮") return picker ? skin(picker->okBtn()) : nullptr;
    if (subSeq == "（升级）一键换卡") return skin(upgradePanel->quickBtn);
    if (subSeq == "（升级）升级按钮") return skin(upgradePanel->upgradeBtn);
    if (subSeq == "（升级）进阶页签") return tabList && tabList->tabArray.size() > 1 ? tabList->tabArray[1] : nullptr;
    if (subSeq == "（进阶）主卡位") return advancePanel->targetMc;
    if (subSeq == "（进阶）选项1")
        return advancePanel->metalItems().size() > 1 ? advancePanel->metalItems()[1]->ui() : nullptr;
    if (subSeq == "（进阶）tips关闭按钮") return cardTipsPanel ? skin(cardTipsPanel->closeBtn()) : nullptr;
    // A disabled button gives null, and guideProcess then shows no mask, so the player is not
    // pointed at a button that can't be pressed.
    if (subSeq == "（进阶）进阶按钮")
        return advancePanel->advancedBtn && advancePanel->advancedBtn->enabled() ? advancePanel->advancedBtn->skin
                                                                                 : nullptr;
    if (subSeq == "关闭按钮") return closeBtn();
    return nullptr;
}

void CardUpgradeView::guideProcess(const guide::GuideStep& data) {
    auto* g = run().lookup<guide::GuideManager>();
    if (!g || !parent()) return;
    if (data.subSeq == "剧情") {
        showDrama(data);
        return;
    }
    auto target = guideTarget(data.subSeq);
    if (!target) return;
    auto r = target->getBounds(this);
    // The two card slots use a fixed size in place of the measured one: bounds starting at x = 100
    // give a rectangle from 150 to 440.
    if (data.subSeq == "（升级）主卡位" || data.subSeq == "（进阶）主卡位") {
        r.x += 50;
        r.width = 290;
        r.height = 460;
    }
    g->showScreenMask(r, 0.5, 0, parent(), guide::GuideManager::DEFAULT_MASK, std::nullopt, 0, data.tips);
}

void CardUpgradeView::showDrama(const guide::GuideStep& data) {
    auto* g = run().lookup<guide::GuideManager>();
    auto& drama = g->drama();
    std::function<void()> action;
    // The workshop's last lesson hands the player back to the town.
    if (data.sequence == 400)
        action = [] {
            utils::Module::OpenModule(D::MainUIModule);
            utils::Module::CloseModule(D::CardUpgradeModule);
        };
    auto layer = GameLogic::LayerManager::guideLayer();
    drama.setTalkTxt(data.tips, std::move(action), layer.get());
    if (auto mc = drama.mc(); mc && mc->parent())
        g->showScreenMask(mc->getBounds(mc->parent()), 0.5, 0, mc->parent(), guide::GuideManager::DEFAULT_MASK,
                          std::nullopt, -1);
    drama.doAnimate();
}

void CardUpgradeView::onCloseViewHandler() {
    // The guide manager outlives the screen; closing may release the view.
    auto* g = run().lookup<guide::GuideManager>();
    basic::BasicView::onCloseViewHandler();
    // From here on no member may be used, since the view may already be gone; g and the static
    // module calls do not need it.
    if (!g || !g->isSetUp()) return;
    g->nextStep();
    utils::Module::OpenModule(D::MainUIModule);
}

void CardUpgradeView::releaseView() {
    // The destructor calls this too, so the flag keeps the panels from being released twice. A
    // screen that found no art has null panels, hence the tests below.
    if (released_) return;
    released_ = true;
    if (tabList) tabList->destroy();
    if (upgradePanel) upgradePanel->release();
    if (advancePanel) advancePanel->release();
    if (resolvePanel) resolvePanel->release();
    if (cardTipsPanel) cardTipsPanel->release();
}

}  // namespace cardUpgrade
