/*
 * Shows the login days and reacts to taps on them. initialize builds one LiBaoLoginItem for each
 * day slot found in the art. fill joins the reward table with the server's day states by index and
 * gives each item its record. onTap reads that record back: a claimable day sends the request, and
 * a day still to come shows a preview of its prize. release takes the items down once, whether the
 * mediator or the destructor calls it first.
 */
#include "client/SevenLogin/SevenLoginView.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/SevenLogin/view/LiBaoLoginItem.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ItemCfg.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace SevenLogin {

namespace {

// 5238: claims the claimable day with the consecutive-day count (int32); the
// server answers with 5237.
class RequestSevenLoginPrize : public GameLogic::BinRequest {
public:
    explicit RequestSevenLoginPrize(std::int32_t contineyDay) : GameLogic::BinRequest(5238) {
        body_.writeInt(contineyDay);
    }
};

}  // namespace

SevenLoginView::SevenLoginView(std::shared_ptr<basic::BasicMediator> mediator,
                               std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions)
    : basic::BasicView(std::move(mediator), std::move(ui)), actions_(std::move(actions)) {}

SevenLoginView::~SevenLoginView() { release(); }

void SevenLoginView::initialize() {
    basic::BasicView::initialize();
    auto content = ui() ? ui()->getChild<platform::DisplayObjectContainer>("content_mc") : nullptr;
    if (!content) return;
    for (int i = 0; i < DAYS; ++i) {
        auto slot = content->getChild<platform::DisplayObjectContainer>("slot_" + std::to_string(i));
        // A missing slot leaves its entry in days_ null, which the other methods skip.
        if (!slot) continue;
        // Frames count from 1, so slot 0 shows frame 1.
        if (auto label = slot->getChild<platform::MovieClip>("daysMC")) label->gotoAndStop(i + 1);
        days_[static_cast<std::size_t>(i)] =
            std::make_unique<LiBaoLoginItem>(slot, actions_.makeGrade, [this, i] { onTap(i); });
    }
}

bool SevenLoginView::fill(const std::vector<utils::ConfigResManager::SevenDayAward>* rewards,
                          const std::vector<shareDataModule::SevenInfo>& days) {
    // Returns before any slot is touched, so the days keep what they showed.
    if (!rewards) return false;
    for (int i = 0; i < DAYS; ++i) {
        auto* day = days_[static_cast<std::size_t>(i)].get();
        if (!day) continue;
        if (static_cast<std::size_t>(i) >= rewards->size()) {
            // A day past the end of the reward table loses its record, and onTap then ignores it.
            day->setVo(std::nullopt);
            continue;
        }
        const auto& reward = (*rewards)[static_cast<std::size_t>(i)];
        utils::LoginDayPrize record;
        record.id = reward.awardId;
        record.value = reward.value;
        // A day the server's list lacks reads as still to come.
        record.daycnt = static_cast<std::size_t>(i) < days.size() ? days[static_cast<std::size_t>(i)].day : i + 1;
        // With three entries in days, index 3 gets day 4 and state 0, which onTap treats as still
        // to come.
        record.state = static_cast<std::size_t>(i) < days.size() ? days[static_cast<std::size_t>(i)].state : 0;
        day->setVo(record);
        // An item is created just to read the prize's name; if a text part or the item is missing,
        // the label stays as it is.
        if (auto text = day->ui()->getChild<platform::DisplayObjectContainer>("textMC"))
            if (auto tf = text->getChild<platform::TextField>("sevenText"))
                if (auto item = GameLogic::ItemFactory::CreateItemById(LiBaoLoginItem::prizeId(reward.awardId), 1))
                    tf->setText(item->Name());
        if (auto di = day->ui()->getChildByName("di_mc")) di->setVisible(true);
    }
    return true;
}

void SevenLoginView::onTap(int i) {
    auto* day = days_[static_cast<std::size_t>(i)].get();
    if (!day || !day->vo()) return;
    const auto& d = *day->vo();
    if (d.state == 1) {
        // Sends the consecutive-day count, not the index of the tapped day; without the function
        // it sends 0.
        RequestSevenLoginPrize request(actions_.contineyDay ? actions_.contineyDay() : 0);
        GameLogic::SocketConnection::sendBin(request);
        // Nothing changes on screen here; the days are filled again when the store announces new
        // award data.
        return;
    }
    // Only state 0 goes on to the preview, so any state other than 0 and 1 ignores the tap.
    if (d.state != 0 || !day->item()) return;
    const auto& cfg = *day->item();
    if (cfg.type == LiBaoLoginItem::CARD) {
        auto card = GameLogic::ItemFactory::CreateItemById(LiBaoLoginItem::prizeId(d.id), 1);
        // The card is given the level from the prize's configuration, so the preview carries that
        // level. An item that is no fighter card is sent on unchanged.
        if (auto fighterCard = std::dynamic_pointer_cast<GameLogic::FighterCard>(card);
            fighterCard && fighterCard->fighter)
            fighterCard->fighter->level = cfg.level;
        utils::Module::SendNotification(shareDataModule::ShareDataProxy::CONST_CLICK_BAGGRID,
                                        com::makeRecord({{"item", card}, {"fromType", FROM_TYPE_LIBAO}}));
        return;
    }
    // The warning takes the day count and the prize text: a name "Gold" with value 50 reads
    // "Goldx50".
    GameLogic::mathext::openWarning(
        COMING_DAY_WARNING,
        GameLogic::mathext::BoxParams{std::any(d.daycnt), std::any(cfg.name + "x" + std::to_string(d.value))});
}

void SevenLoginView::release() {
    // The mediator's onRemove and the destructor both come here; the flag makes the second call
    // return at once.
    if (released_) return;
    released_ = true;
    // The items are released before their slots are removed from the content below.
    for (auto& d : days_) {
        if (d) d->release();
        d.reset();
    }
    if (auto content = ui() ? ui()->getChild<platform::DisplayObjectContainer>("content_mc") : nullptr)
        content->removeChildren();
}

}  // namespace SevenLogin
