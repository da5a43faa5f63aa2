#pragma once
// MailTile: one row of the mail list ("mail_tile"): the title, the send
// time, the envelope and background by read state, the kind icon, the
// attachment mark and the selection mark. A press sends "event_click_mail"
// with its record.
#include <memory>

#include "client/mail/vo/MailTitleVO.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace mail {

class MailTile {
public:
    static constexpr std::uint32_t SELECTED_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t UNSELECTED_COLOR = 0xAE7A4E;

    explicit MailTile(std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~MailTile();
    MailTile(const MailTile&) = delete;
    MailTile& operator=(const MailTile&) = delete;

    void setVo(const MailTitleVO& vo);
    const MailTitleVO& vo() const { return vo_; }
    void setSelected(bool on);
    bool selected() const { return selected_; }
    void setHasAward(bool on);
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    void removeParent();
    void destroy();

private:
    void draw();

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::shared_ptr<platform::TextField> name_, time_;
    std::shared_ptr<platform::MovieClip> box_, bg_, type_;
    std::shared_ptr<platform::DisplayObject> award_, sel_;
    std::shared_ptr<zek::TouchButton> button_;
    MailTitleVO vo_;
    bool selected_ = false;
};

}  // namespace mail
