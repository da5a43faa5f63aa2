#pragma once
// MailView: the mail window over "mail_ui": the inbox and sent tabs, the mail
// rows (pooled; newest first), the open mail's sender, text and time, five
// attachment slots, the write, answer, collect, delete and delete-read
// buttons, and the player's coins and gold.
#include <memory>
#include <string>
#include <vector>

#include "client/basic/BasicView.h"
#include "client/mail/net/MailMessages.h"

namespace platform {
class TextField;
class Stage;
}  // namespace platform

namespace zek {
class TouchButton;
class ScrollView;
}  // namespace zek

namespace GameLogic {
class TabList;
}

namespace mail {

class MailTile;

class MailView : public basic::BasicView {
public:
    static constexpr int SLOT_COUNT = 5;
    static constexpr int RECEIVED_LABEL = 70100;
    static constexpr int SENT_LABEL = 70101;
    static constexpr int WARNING_DELETE_WITH_AWARD = 37;
    static constexpr double SORT_SECONDS = 0.4;
    static constexpr int FIGHTER_CARD_KIND = 2;
    static constexpr int NO_STACK_KIND = 9;

    MailView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~MailView() override;

    void initialize() override;
    // Selects the remembered tab and asks for its list.
    void show();
    void updateMailList();
    void updateMails(const MailList& sorted);
    // Selects the rows of that id; false when it is the current row already.
    bool selectMail(const MailTitleVO& vo);
    void updateMailDetailInfo(const std::shared_ptr<MailDetail>& p);
    void delMailAt(std::int32_t id);
    MailTile* getMailById(std::int32_t id) const;
    void clearContent();
    void sort();
    void updateBase();
    bool inBox() const { return tabIndex_ == 0; }
    MailTile* curMailTile() const { return current_; }
    const std::vector<std::unique_ptr<MailTile>>& mailTiles() const { return rows_; }
    const std::shared_ptr<MailDetail>& shownDetail() const { return detail_; }
    void releaseView();

    // Newest first, comparing the times as decimal texts.
    static void sortMails(MailList& mails);

private:
    void onTab();
    void placeRows(bool glide);
    void showSlots(bool visible);
    void onCollect();
    void onDelete();

    int tabIndex_ = 0;
    std::unique_ptr<GameLogic::TabList> tabs_;
    std::shared_ptr<platform::DisplayObjectContainer> area_, contents_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::vector<std::unique_ptr<MailTile>> rows_, pool_;
    MailTile* current_ = nullptr;
    std::shared_ptr<MailDetail> detail_;
    double firstX_ = 0, firstY_ = 0, pitch_ = 80;
    std::shared_ptr<zek::TouchButton> writeBtn_, replyBtn_, collectBtn_, delBtn_;
    std::shared_ptr<platform::DisplayObject> clearBtn_;
    std::shared_ptr<platform::TextField> nameTf_, contentTf_, labelTf_, coinTf_, goldTf_;
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> slots_;
    bool released_ = false;
};

}  // namespace mail
