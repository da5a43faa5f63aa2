/*
 * Turns a chat record into one line of rich text and reacts to presses on the links in it.
 * updateData takes the markup and the list of link texts from lineOf, sets the first on the text
 * field and keeps the second in the row. A press comes back through onLink, which hands it on only
 * if its text is in that list. The list and the record are replaced together on each update, so a
 * row answers only for the line it shows now.
 */
#include "client/chat/view/ChatItem.h"

#include <algorithm>

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/records/SharedRecords.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextEvent.h"
#include "platform/text/TextField.h"

namespace chat {

using GameLogic::HtmlText;
using GameLogic::mathext;
using utils::ChatConst;

namespace {

constexpr std::string_view kPrivateColor = "#ff32cc";
constexpr std::string_view kLineColor = "#fce1e1";
constexpr std::string_view kNameColor = "#026dff";
constexpr std::string_view kOwnColor = "#ff0000";
constexpr std::string_view kRecruitLinkColor = "#9ACD32";
constexpr int kEquipKind = 1;
constexpr std::string_view kColon = "：";

// A text id without a table row gives an empty string, so the callers need no null check.
std::string textOf(int id) {
    auto row = utils::CommonUtils::GetUiTips(id);
    return row ? row->notice : std::string();
}

// Fills the first "|param1|", "|param2|" of a table text in one pass.
std::string filled(int id, const std::vector<utils::TextParam>& params) {
    return utils::CommonUtils::fillMarkers(textOf(id), params);
}

std::string qualityColorOf(const GameLogic::Item& item) {
    if (item.Type() == kEquipKind)
        return utils::CommonUtils::getEquipColor(utils::CommonUtils::setIconDi(nullptr, &item));
    const auto& table = GameLogic::ItemFactory::COLOR;
    // The grade is held inside the table: with 6 colours, grade 9 reads entry 5 and grade -1 reads
    // entry 0.
    const int grade = std::clamp(item.Color(), 0, static_cast<int>(table.size()) - 1);
    return std::string(table[static_cast<std::size_t>(grade)]);
}

// The fourth "|" field of a recruiting text ("" when it has fewer).
std::string sectionNameOf(std::string_view message) {
    // For "a|b|c|d|e" start moves to 2, 4 and 6, the next bar is at 7, and the result is "d".
    // Without that closing bar the rest of the text is taken.
    std::size_t start = 0;
    for (int field = 0; field < 3; ++field) {
        const std::size_t bar = message.find('|', start);
        if (bar == std::string_view::npos) return {};
        start = bar + 1;
    }
    const std::size_t end = message.find('|', start);
    return std::string(message.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

}  // namespace

std::string ChatItem::labelOf(int channel) {
    switch (channel) {
    case ChatConst::CHAT_IN_PERSONAL_TO:
    case ChatConst::CHAT_IN_PERSONAL_SEND: return textOf(2101);
    case ChatConst::CHAT_IN_WORLD:
    case ChatConst::CHAT_IN_ZUDUI: return textOf(2100);  // a recruiting line shows the world label
    case ChatConst::CHAT_IN_BANGPAI: return textOf(2102);
    default: return {};
    }
}

// The cases are tested in order: no sender first, then an attached item, then the channel. The
// first two return early, so their lines carry no time, label or channel colour.
ChatItem::Line ChatItem::lineOf(const utils::ChatData& d, std::string_view ownName) {
    Line line;
    if (d.from.empty()) {
        // An announcement or a notice of the server: its own markup, no links of the row.
        line.html = d.message;
        return line;
    }
    if (d.item) {
        const std::string item = qualityColorOf(*d.item);
        line.html = filled(SHOW_ITEM_TEXT,
                           {mathext::addColorToName(d.from, kNameColor).html,
                            mathext::addLinkToName(mathext::addColorToName(d.item->Name(), item), TYPE_SHOWITEM).html});
        line.links.emplace_back(TYPE_SHOWITEM);
        return line;
    }
    const std::string own(ownName);
    std::string color(kLineColor);
    std::string name;
    switch (d.type) {
    // Both private cases leave line.links empty, so the names in a private line cannot be pressed.
    case ChatConst::CHAT_IN_PERSONAL_TO:
        color = kPrivateColor;
        name = mathext::addColorToName(d.from, kNameColor).html + mathext::escapeHtml(textOf(NAME_PART_TEXT)) +
               mathext::addColorToName(own + std::string(kColon), kOwnColor).html;
        break;
    case ChatConst::CHAT_IN_PERSONAL_SEND:
        color = kPrivateColor;
        name = mathext::addColorToName(own + std::string(kColon), kOwnColor).html +
               mathext::escapeHtml(textOf(NAME_PART_TEXT)) +
               mathext::addColorToName(d.from + std::string(kColon), kNameColor).html;
        break;
    case ChatConst::CHAT_IN_WORLD:
    case ChatConst::CHAT_IN_BANGPAI:
    case ChatConst::CHAT_IN_ZUDUI:
        // The player's own name is drawn in its own colour and without a link, so only other
        // players' names can be pressed.
        if (d.from == own) {
            name = mathext::addColorToName(own + std::string(kColon), kOwnColor).html;
        } else {
            name =
                mathext::addLinkToName(mathext::addColorToName(d.from + std::string(kColon), kNameColor), TYPE_CHATNAME)
                    .html;
            line.links.emplace_back(TYPE_CHATNAME);
        }
        break;
    default: break;
    }
    std::string tail;
    // The join link is drawn on every recruiting line, but it enters line.links only with a guid.
    // Without one, onLink drops the press.
    if (d.type == ChatConst::CHAT_IN_ZUDUI) {
        tail = filled(RECRUIT_TEXT, {mathext::addColorToName(sectionNameOf(d.message), kOwnColor).html}) +
               mathext::addLinkToName(
                   mathext::addUnderlineToName(mathext::addColorToName(textOf(RECRUIT_LINK_TEXT), kRecruitLinkColor)),
                   TYPE_RECRUIT)
                   .html;
        // Only a recruiting line of a known leader joins a room.
        if (!d.guid.empty()) line.links.emplace_back(TYPE_RECRUIT);
    } else {
        tail = mathext::escapeHtml(d.message);
    }
    // A text of 19 characters keeps its last 8, while one of 11 or fewer shows no time. The size
    // test also keeps substr from throwing on a short text.
    const std::string time = d.time.size() > TIME_CUT ? d.time.substr(TIME_CUT) : std::string();
    // The name and tail already hold finished markup, so the joined text goes in as raw. The plain
    // parts, time and label, are escaped here one by one.
    const HtmlText body =
        HtmlText::raw(mathext::escapeHtml(time) + "【" + mathext::escapeHtml(labelOf(d.type)) + "】" + name + tail);
    line.html = mathext::addColorToName(body, color).html;
    return line;
}

ChatItem::ChatItem(std::shared_ptr<platform::DisplayObjectContainer> instance, int itemIndex, LinkHandler onLink)
    : instance_(std::move(instance)), itemIndex_(itemIndex), handler_(std::move(onLink)) {
    if (instance_) msg_ = std::dynamic_pointer_cast<platform::TextField>(instance_->getChildByName("msg"));
}

ChatItem::~ChatItem() { destroy(); }

void ChatItem::updateData(const std::shared_ptr<utils::ChatData>& d, std::string_view ownName) {
    // The old links go before anything is drawn, and also when the row has no instance or the
    // record is empty.
    data_ = d;
    links_.clear();
    if (!instance_) return;
    if (!d || (d->from.empty() && d->message.empty())) {
        for (const char* field : {"time", "pindao", "player", "msg"})
            if (auto tf = std::dynamic_pointer_cast<platform::TextField>(instance_->getChildByName(field)))
                tf->setText("");
        listen(false);
    } else {
        Line line = lineOf(*d, ownName);
        links_ = std::move(line.links);
        if (msg_) msg_->setHtmlText(line.html);
        listen(!d->from.empty());
    }
    // The height follows the text just set, so this must come last: 3 lines give 102.
    if (msg_) msg_->setHeight(getNumLine() * SINGLE_ITEM_HEIGHT);
}

// Counts at least one line, so an empty row or one without a text field still takes up space in
// the list.
int ChatItem::getNumLine() const { return msg_ ? std::max(1, msg_->numLines()) : 1; }

// The listening_ flag makes repeated calls harmless: a row drawn many times still has one listener
// and handles a press once.
void ChatItem::listen(bool on) {
    if (!msg_ || on == listening_) return;
    listening_ = on;
    if (on)
        msg_->addEventListener(platform::TextEvent::LINK, platform::ListenerKey(this),
                               [this](platform::Event& e) { onLink(e); });
    else
        msg_->removeEventListenersOf(this);
}

void ChatItem::onLink(platform::Event& e) {
    auto* link = dynamic_cast<platform::TextEvent*>(&e);
    if (!link || !data_ || !handler_) return;
    // A link text that came inside a server message or from an earlier line is not in links_ and
    // ends here.
    if (std::find(links_.begin(), links_.end(), link->text) == links_.end()) return;
    handler_(data_, *this, link->text);
}

// May run more than once, as the destructor calls it again. The listener holds a bare pointer to
// this row, and the text field is shared and can outlive it, so listening has to stop here.
void ChatItem::destroy() {
    listen(false);
    data_.reset();
    links_.clear();
    if (msg_) msg_->setText("");
}

}  // namespace chat
