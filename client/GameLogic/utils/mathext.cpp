/*
 * Implements stateless helpers for the client's screens. The box functions pack their arguments
 * into a record and send it as a notification, so they return without waiting for an answer, which
 * comes back through the callbacks in the record. Buying vigour joins several of these parts: it
 * prices the next purchase, opens a box, and sends the request only from the confirm callback. The
 * text helpers measure and cut in UTF-16 units although strings travel as UTF-8, and the markup
 * helpers use the HtmlText type to tell finished markup from text that still needs escaping.
 */
#include "client/GameLogic/utils/mathext.h"

#include <cmath>
#include <cstdio>
#include <random>

#include "client/Const.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/ClientProtocol.h"
#include "client/GameLogic/net/GameLogicMessageIds.h"
#include "client/GameLogic/utils/MathextServices.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/ports/PlayerPort.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "platform/bytes/ByteArray.h"
#include "platform/core/Ascii.h"
#include "platform/core/Log.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"
#include "platform/text/StyledText.h"
#include "platform/text/Utf8.h"

namespace GameLogic {

using utils::Module;
using utils::ModuleDefined;

namespace {

// A callback field: the function, or an empty std::any for null.
template <class F>
std::any orNull(F fn) {
    // An empty std::function wrapped in std::any would still count as a value, so it is turned
    // into an empty any. Otherwise the any holds exactly the type F, and the reader must cast to
    // that same std::function type.
    if (!fn) return {};
    return std::any(std::move(fn));
}

// Missing params and an empty list stay distinct: the first gives an empty any, the second an any
// that holds an empty vector.
std::any paramsOrNull(std::optional<mathext::BoxParams> params) {
    if (!params) return {};
    return std::any(std::move(*params));
}

}  // namespace

// ------------------------------------------------------------------ message boxes

void mathext::openMessageBox(int id, std::optional<BoxParams> params, bool hasCancel, OkCall okCall,
                             CancelCall cancelCall, std::string okName, std::string cancelName, double updateDelay,
                             UpdateCall updateCall, CheckCall checkCall) {
    // The strings and callbacks are moved into the record, which owns them from here on. Whatever
    // a callback captures must therefore stay valid until the box is answered, not just until this
    // call returns.
    auto body = com::makeRecord({{"id", id},
                                 {"params", paramsOrNull(std::move(params))},
                                 {"hasCancel", hasCancel},
                                 {"okCall", orNull(std::move(okCall))},
                                 {"cancelCall", orNull(std::move(cancelCall))},
                                 {"okName", std::move(okName)},
                                 {"cancelName", std::move(cancelName)},
                                 {"updateDelay", updateDelay},
                                 {"updateCall", orNull(std::move(updateCall))},
                                 {"checkCall", orNull(std::move(checkCall))}});
    Module::SendNotification(ModuleDefined::MessageBoxOpen, body);
}

void mathext::openMessageShopBox(int id, std::optional<BoxParams> params, bool hasCancel, ShopOkCall okCall,
                                 CancelCall cancelCall) {
    // The okCall key holds a ShopOkCall here but an OkCall in openMessageBox. A cast to the wrong
    // one fails, so the two bodies are not interchangeable.
    auto body = com::makeRecord({{"id", id},
                                 {"params", paramsOrNull(std::move(params))},
                                 {"hasCancel", hasCancel},
                                 {"okCall", orNull(std::move(okCall))},
                                 {"cancelCall", orNull(std::move(cancelCall))}});
    Module::SendNotification(ModuleDefined::MessageBoxShopOpen, body);
}

void mathext::closeMessageBox(int id) {
    Module::SendNotification(ModuleDefined::MessageBoxClose, com::makeRecord({{"id", id}}));
}

void mathext::openWarning(int id, std::optional<BoxParams> params) {
    Module::SendNotification(ModuleDefined::MessageBoxWarnOpen,
                             com::makeRecord({{"id", id}, {"params", paramsOrNull(std::move(params))}}));
}

void mathext::closeWarning(int id) {
    Module::SendNotification(ModuleDefined::MessageBoxWarnClose, com::makeRecord({{"id", id}}));
}

void mathext::openText(int id, int value) {
    Module::SendNotification(ModuleDefined::MessageBoxTextOpen, com::makeRecord({{"id", id}, {"value", value}}));
}

std::string mathext::paramText(const std::any& v) {
    // any_cast matches the exact type and converts nothing, so a float or a short falls through to
    // the empty text at the end.
    if (const auto* i = std::any_cast<int>(&v)) return std::to_string(*i);
    if (const auto* u = std::any_cast<unsigned>(&v)) return std::to_string(*u);
    if (const auto* l = std::any_cast<std::int64_t>(&v)) return std::to_string(*l);
    if (const auto* d = std::any_cast<double>(&v)) {
        // Whole doubles print without a fraction or exponent: 12.0 gives 12, and 0.5 goes on to
        // the general format. The 1e15 bound keeps the cast within int64 range; 1e15 itself prints
        // as 1e+15.
        if (std::isfinite(*d) && *d == std::trunc(*d) && std::fabs(*d) < 1e15)
            return std::to_string(static_cast<std::int64_t>(*d));
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.15g", *d);
        return buf;
    }
    if (const auto* s = std::any_cast<std::string>(&v)) return *s;
    // A null C string gives an empty text, as building a std::string from it would be undefined.
    if (const auto* c = std::any_cast<const char*>(&v)) return *c ? *c : "";
    if (const auto* sv = std::any_cast<std::string_view>(&v)) return std::string(*sv);
    if (const auto* h = std::any_cast<HtmlText>(&v)) return h->html;
    return {};
}

void mathext::writeStrToByteData(std::string_view str, platform::ByteArray& bData) {
    // The count is in UTF-8 bytes, not characters: a single Chinese character such as 战 is written
    // with length 3.
    bData.writeInt(static_cast<std::int32_t>(str.size()));
    bData.writeUTFBytes(str);
}

// ------------------------------------------------------------------ vigour

int mathext::vigourBasePrice(int n) {
    // Purchase 1 costs 20, purchases 2 to 6 cost 40, 7 to 20 cost 80, and later ones 200. Numbers
    // below 1 have no price and give 0.
    if (n < 1) return 0;
    if (n == 1) return 20;
    if (n <= 6) return 40;
    if (n <= 20) return 80;
    return 200;
}

// buyVigourTime is the number of purchases already made. With 6 made and a limit of 10, left is 4
// and the next purchase is number 7, base price 80; a discount factor of 0.5 makes the cost 40.
void mathext::buyVigour(int buyVigourTime, int vip) {
    static const VigourServices none;
    const VigourServices* found = platform::findService<VigourServices>();
    const VigourServices& s = found ? *found : none;
    std::optional<int> limit = s.maxBuyVigourTime ? s.maxBuyVigourTime(vip) : std::nullopt;
    // An absent service and a VIP level without a limit both end here: the error is traced and no
    // box opens.
    if (!limit) {
        client::Const::TRACE("ERROR: VIP level not match.");
        return;
    }
    const int left = *limit - buyVigourTime;
    // A count at or below zero both mean: no purchase left today.
    if (left <= 0) {
        openWarning(2303);
        return;
    }
    const int n = buyVigourTime + 1;
    // The player's discount of vigour (id 6); none without the player's port.
    auto* ports = platform::Ports::currentOrNull();
    const double discount =
        ports && ports->has<client::PlayerPort>() ? ports->need<client::PlayerPort>().payDiscount(6) : 1.0;
    // The discounted price is cut to whole gold, never rounded up.
    const int cost = static_cast<int>(std::trunc(vigourBasePrice(n) * discount));
    // The callback captures cost by value, so the price shown in the box is the one checked on
    // confirming. The gold is read only then, because it may have changed while the box was open.
    openMessageBox(103, BoxParams{cost, left}, true, [cost](int) {
        auto player = utils::CommonUtils::GetPlayer();
        // A missing player or base info counts as 0 gold, which leads to the charge prompt for any
        // positive cost. Gold equal to the cost is enough.
        const int gold = player && player->baseInfo ? player->baseInfo->gold : 0;
        if (gold < cost) {
            Module::SendNotification(ModuleDefined::ShareDataCommand, {}, "openChargeConfirm");
            return;
        }
        // The service is looked up again because the callback runs after buyVigour has returned.
        // If it can send, the return keeps the registry message below from sending a second
        // request.
        const VigourServices* svc = platform::lookupService<VigourServices>();
        if (svc && svc->sendBuyVigour) {
            svc->sendBuyVigour();
            return;
        }
        // The connection's mediator sends registry messages handed to it.
        auto message = std::make_shared<ClientProtocol>(GameLogicMessageIds::ToSrvBuyVigourMSGID);
        auto body = ClientProtocol::getEmpty();
        body->writeInt(0);
        message->setData(body);
        Module::SendNotification(ModuleDefined::SEND_PROTOCOL, message);
    });
}

// ------------------------------------------------------------------ web pages

namespace {
// Only the start of the address is compared, in any letter case. A leading space makes the test
// fail.
bool isWebAddress(const std::string& url) {
    return platform::startsWithNoCase(url, "http://") || platform::startsWithNoCase(url, "https://");
}
}  // namespace

void mathext::openPageByUrl(const std::string& url) {
    // An empty address is dropped silently; one with another scheme is dropped with a warning that
    // does not include the address.
    if (url.empty()) return;
    if (!isWebAddress(url)) {
        platform::logWarning("openPageByUrl: only http and https addresses are opened");
        return;
    }
    platform::callService(&WebPageServices::openUrl, url, std::string("_blank"));
}

void mathext::refreshPage() {
    // The client never runs inside a web page: there is nothing to reload, and
    // a script address is never handed to the opener.
}

// ------------------------------------------------------------------ markup

std::string mathext::escapeHtml(std::string_view text) { return platform::escapeHtml(text); }

// In each of these pairs the string_view overload escapes and then hands over to the HtmlText
// overload, which does not escape the name. Nesting the calls as HtmlText thus escapes a name
// once, whereas passing the html member back in as a plain string would escape it twice.
HtmlText mathext::addColorToName(std::string_view name, std::string_view color) {
    return addColorToName(HtmlText{escapeHtml(name)}, color);
}
HtmlText mathext::addColorToName(const HtmlText& name, std::string_view color) {
    // The colour is escaped even for ready markup, since it arrives as plain text in both
    // overloads.
    return HtmlText{utils::CommonUtils::fontColorMarkup(name.html, escapeHtml(color))};
}
HtmlText mathext::addBoldToName(std::string_view name) { return addBoldToName(HtmlText{escapeHtml(name)}); }
HtmlText mathext::addBoldToName(const HtmlText& name) { return HtmlText{"<b>" + name.html + "</b>"}; }
HtmlText mathext::addLinkToName(std::string_view name, std::string_view linkParam) {
    return addLinkToName(HtmlText{escapeHtml(name)}, linkParam);
}
HtmlText mathext::addLinkToName(const HtmlText& name, std::string_view linkParam) {
    // linkParam lands inside a quoted attribute, so it is escaped here for both overloads; a quote
    // in it would otherwise end the attribute early.
    return HtmlText{"<a href='event:" + escapeHtml(linkParam) + "'>" + name.html + "</a>"};
}
HtmlText mathext::addUnderlineToName(std::string_view name) { return addUnderlineToName(HtmlText{escapeHtml(name)}); }
HtmlText mathext::addUnderlineToName(const HtmlText& name) { return HtmlText{"<u>" + name.html + "</u>"}; }

std::string mathext::removeHtml(std::string_view html) { return platform::htmlToPlainText(html); }

std::string mathext::makeChatText(std::string_view str) {
    return "<rtf><text>" + escapeHtml(str) + "</text><sprites/></rtf>";
}

// ------------------------------------------------------------------ strings

namespace {
using platform::utf8::toUtf16;
std::string toUtf8(std::u16string_view s) { return platform::utf8::fromUtf16(s); }
}  // namespace

// Measures display width, not characters: units above 130 count 2, others 1, so Lv战 gives 4. A
// character outside the basic plane is two UTF-16 units and counts 4.
int mathext::getStrCharLength(std::string_view str) {
    int w = 0;
    for (char16_t u : toUtf16(str)) w += u > 130 ? 2 : 1;
    return w;
}

// Cuts a text wider than max + 1 and adds three dots. With the defaults, 9 Latin letters come back
// whole, while abcdefghij (width 10) becomes abcdef and the dots.
std::string mathext::getFixedStr(std::string_view str, int max, int showCount) {
    const std::u16string units = toUtf16(str);
    int w = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] > 130) {
            w += 2;
            // cut is the index of the last unit kept. Wide units can step from 5 to 7 and miss a
            // showCount of 6; the 7 branch then keeps the unit before. One Latin letter and five
            // wide ones reach 7 at index 3, so cut is 2 and three units remain. The 7 is a literal
            // and does not follow showCount.
            if (w == showCount)
                cut = i;
            else if (w == 7)
                cut = i == 0 ? 0 : i - 1;
        } else {
            w += 1;
            if (w == showCount) cut = i;
        }
    }
    if (w > max + 1) return toUtf8(std::u16string_view(units).substr(0, cut + 1)) + "...";
    return std::string(str);
}

std::string mathext::replaceStr2ByStr1(std::string str1, std::string_view pattern, std::string_view replacement,
                                       bool global) {
    // An empty pattern matches at every position, so the global loop would never end.
    if (pattern.empty()) return str1;
    std::size_t pos = 0;
    while ((pos = str1.find(pattern, pos)) != std::string::npos) {
        str1.replace(pos, pattern.size(), replacement);
        // Searching resumes after the inserted text, so a replacement that contains the pattern is
        // not replaced again: a to aa turns aba into aabaa.
        pos += replacement.size();
        if (!global) break;
    }
    return str1;
}

// Gives the first UTF-16 index at which str1 departs from str2. abc against abd or against ab
// gives 2; -1 means str1 is equal to str2 or a prefix of it, so swapping the arguments can change
// the result.
int mathext::getIdxFrom2Str(std::string_view str1, std::string_view str2) {
    const std::u16string a = toUtf16(str1), b = toUtf16(str2);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (i >= b.size() || a[i] != b[i]) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> mathext::makeStrList(int max) {
    std::vector<std::string> out;
    for (int i = 1; i <= max; ++i) out.push_back("Lv" + std::to_string(i));
    return out;
}

std::string mathext::getChineseById(int id) {
    switch (id) {
    case 31001: return "加载战斗动作...";
    case 31002: return "加载战斗技能...";
    case 31005: return "加载战斗特效...";
    case 31006: return "加载战斗背景...";
    default: return "加载战斗资源 ...";
    }
}

// Looks for a run of consecutive integers that adds up to num. Values of 2 and below are settled
// up front, with 0 and negatives also giving {1, 1}; a num without such a run, such as 4, gives
// {0}.
std::vector<int> mathext::splitInt(int num) {
    if (num == 1) return {1};
    if (num <= 2) return {1, 1};
    int lo = 0, hi = 0;
    for (int i = 1; i <= num / 2; ++i) {
        int sum = i;
        const int top = static_cast<int>(std::floor(num / 2.0 + 1));
        for (int j = i + 1; j <= top; ++j) {
            sum += j;
            if (sum >= num) {
                // A later start overwrites an earlier match, so the shortest run wins: 9 is first
                // found as 2+3+4 and ends as 4+5.
                if (sum == num) {
                    lo = i;
                    hi = j;
                }
                break;
            }
        }
    }
    if (lo == 0 && hi == 0) return {0};
    std::vector<int> out;
    if (hi - lo < 10) {
        for (int v = lo; v <= hi; ++v) out.push_back(v);
        return out;
    }
    // Runs of more than ten numbers shrink to 11 entries: the sum of the front part, then the last
    // ten. For 136 the run is 1 to 16, giving 21 followed by 7 to 16, and the total is kept.
    int head = 0;
    for (int v = lo; v <= hi - 10; ++v) head += v;
    out.push_back(head);
    for (int v = hi - 9; v <= hi; ++v) out.push_back(v);
    return out;
}

// ------------------------------------------------------------------ numbers

namespace {
double engineRandom() {
    // Static, so the engine is seeded once and later calls continue its sequence.
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}
}  // namespace

unsigned mathext::getRandom(unsigned min, unsigned max) {
    const auto* random = platform::lookupService<RandomServices>();
    double r = random && random->source ? random->source() : engineRandom();
    // The source must return values from 0 up to but not including 1, and min must not exceed max.
    // For 3 to 5, r = 0.99 gives floor(2.97) + 3 = 5. The span is computed in double because max -
    // min + 1 would wrap to 0 for the full unsigned range.
    return static_cast<unsigned>(std::floor(r * (static_cast<double>(max) - min + 1))) + min;
}

std::int32_t mathext::BKDRHash(std::string_view str) {
    // Unsigned arithmetic wraps without undefined behaviour, and the mask clears the top bit so
    // the result is never negative. It runs over UTF-16 units, not bytes: ab gives 97 * 131 + 98 =
    // 12805, and an empty text gives 0.
    std::uint32_t h = 0;
    for (char16_t u : toUtf16(str)) h = h * 131u + u;
    return static_cast<std::int32_t>(h & 0x7FFFFFFFu);
}

int mathext::getDirByTwoPoints(const platform::Point& p1, const platform::Point& p2) {
    // Directions run clockwise from 0, towards smaller y. The tests are exact, so an offset of
    // (100, 1) already counts as diagonal 3. Equal points fall through to 7.
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    if (dx == 0 && dy < 0) return 0;
    if (dx > 0 && dy < 0) return 1;
    if (dx > 0 && dy == 0) return 2;
    if (dx > 0 && dy > 0) return 3;
    if (dx == 0 && dy > 0) return 4;
    if (dx < 0 && dy > 0) return 5;
    if (dx < 0 && dy == 0) return 6;
    return 7;
}

platform::Point mathext::getNextPos(const platform::Point& p, int dir) {
    // The tables follow the numbering of getDirByTwoPoints: direction 3 adds 1 to both x and y. A
    // direction outside 0 to 7 leaves the point where it is.
    static constexpr int kDx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr int kDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    if (dir < 0 || dir > 7) return p;
    return {p.x + kDx[dir], p.y + kDy[dir]};
}

bool mathext::InsidePolygon(const std::vector<platform::Point>& polygon, const platform::Point& pt) {
    // Without this, both sums would stay 0 and an empty polygon would contain every point.
    if (polygon.empty()) return false;
    double s = 0, t = 0;
    const double px = pt.x, py = pt.y;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const double xi = polygon[i].x, yi = polygon[i].y, xj = polygon[j].x, yj = polygon[j].y;
        // s gathers twice the signed polygon area and t twice the areas of the triangles from pt
        // to each edge. In a convex polygon they agree just when pt is inside or on the border.
        // For a square of side 2, its centre gives 4 and 4; a point 1 outside the middle of a side
        // gives 6 against 4. The corners must be in order, either way round.
        s += xi * yj - xj * yi;
        t += std::fabs(px * yi - px * yj - xi * py + xi * yj + xj * py - xj * yi);
    }
    return std::fabs(t / 2 - std::fabs(s) / 2) < 1e-7;
}

int mathext::getZhuanshuLv(int jinjieLv, const std::vector<int>& thresholds) {
    // Scans from the top, so thresholds should ascend. With {10, 20, 30}, 25 gives 2. A value
    // below the first threshold gives 1, as does an empty list.
    for (std::size_t i = thresholds.size(); i-- > 0;)
        if (jinjieLv >= thresholds[i]) return static_cast<int>(i) + 1;
    return 1;
}

int mathext::getMaicharterId(int type, int sex) {
    if (type < 0 || type > 2) return 0;
    // Yields 1 to 6, with sex 0 taking the odd numbers: type 1 gives 3 for sex 0 and 4 otherwise.
    // An unknown type gives 0.
    return type * 2 + (sex == 0 ? 1 : 2);
}

int mathext::getEffecOffsetY(int effectID, int bodyHeight) {
    // The sign of the id is ignored. The ranges pair with those of getPosTypeByEffId: types 2 and
    // 3 are raised by the full height, 1 by half, 0 not at all. Ids of 0 or above 40000 differ: no
    // offset here, yet type 2 there.
    const int id = std::abs(effectID);
    if ((id >= 1 && id <= 10000) || (id >= 30001 && id <= 40000)) return -bodyHeight;
    // Integer division drops the fraction towards zero, so a height of 101 gives -50.
    if (id >= 10001 && id <= 20000) return -bodyHeight / 2;
    return 0;
}

int mathext::getPosTypeByEffId(int effectID) {
    const int id = std::abs(effectID);
    if (id >= 1 && id <= 10000) return 2;
    if (id > 10000 && id <= 20000) return 1;
    if (id > 20000 && id <= 30000) return 0;
    if (id > 30000 && id <= 40000) return 3;
    return 2;
}

bool mathext::isNeedNumberToPercetn(int type) { return utils::CommonUtils::isNeedNumberToPercetn(type); }

}  // namespace GameLogic
