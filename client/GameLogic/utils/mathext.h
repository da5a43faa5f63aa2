#pragma once
// mathext: the static helpers that every screen calls.
//
//  * message-box entry points: each turns its arguments into a notification
//    body (a com::Record) and sends it; the message-box module shows the box,
//    looks its text up by message id and calls back through the body;
//  * the writer of client strings into message bodies, buying vigour and the
//    web-page openers;
//  * markup of names for rich text (untrusted text is escaped; markup the
//    client builds itself travels as HtmlText and passes through unchanged);
//  * small string, list, number and geometry helpers;
//  * drawing helpers (rectangles, bars, balloons, gray and mirrored copies,
//    glow and shadow, blur) - see the second half of this header.
//
// Message-box bodies. Every field is present; a "null" field holds an empty
// std::any. Field types:
//   id int; params BoxParams (std::vector<std::any>); hasCancel bool;
//   okCall OkCall; cancelCall CancelCall; okName, cancelName std::string;
//   updateDelay double (ms); updateCall UpdateCall; checkCall CheckCall;
//   value int (resource toast).
// Entries of params are int, double, std::string or (shop box) a record
// pointer; paramText() gives the text form that fills a "|paramN|" marker.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {
class ByteArray;
class BitmapData;
class Bitmap;
class BitmapFilter;
class ColorMatrixFilter;
class DisplayObject;
class DisplayObjectContainer;
class GlowFilter;
class MovieClip;
class Shape;
class Sprite;
class StyleSheet;
class TextField;
class Tween;
struct ColorTransform;
class TweenVars;
}  // namespace platform

namespace GameLogic {

// Markup the client built itself (safe to place into HTML text as it is).
struct HtmlText {
    std::string html;
    // Declares a text to be markup (text-table texts, literal markup).
    static HtmlText raw(std::string markup) { return HtmlText{std::move(markup)}; }
    bool operator==(const HtmlText&) const = default;
};

class mathext {
public:
    // ---------------------------------------------------------------- boxes
    using BoxParams = std::vector<std::any>;
    using OkCall = std::function<void(int boxId)>;
    using CancelCall = std::function<void()>;
    using UpdateCall = std::function<void()>;
    using CheckCall = std::function<void(bool checked, int row)>;
    // The shop box confirms with the list it builds (label, price text, stack, quantity).
    using ShopOkCall = std::function<void(const std::vector<std::any>&)>;

    static void openMessageBox(int id, std::optional<BoxParams> params = std::nullopt, bool hasCancel = true,
                               OkCall okCall = {}, CancelCall cancelCall = {}, std::string okName = {},
                               std::string cancelName = {}, double updateDelay = 0, UpdateCall updateCall = {},
                               CheckCall checkCall = {});
    static void openMessageShopBox(int id, std::optional<BoxParams> params = std::nullopt, bool hasCancel = true,
                                   ShopOkCall okCall = {}, CancelCall cancelCall = {});
    static void closeMessageBox(int id);
    static void openWarning(int id, std::optional<BoxParams> params = std::nullopt);
    static void closeWarning(int id);
    static void openText(int id, int value = 0);
    static void updateMessageBox() {}

    // The text form of one params entry (numbers in decimal / shortest form,
    // texts as they are, "" for anything else).
    static std::string paramText(const std::any& value);

    // Appends str as a client string: int32 byte count (in the buffer's byte
    // order) and the UTF-8 bytes.
    static void writeStrToByteData(std::string_view str, platform::ByteArray& bData);

    // ---------------------------------------------------------------- vigour
    // Buying vigour reads the run's VigourServices (MathextServices.h).
    // Price in gold of purchase number n (1-based) before the discount.
    static int vigourBasePrice(int n);
    static void buyVigour(int buyVigourTime, int vip);

    // ---------------------------------------------------------------- web pages
    // Only http and https addresses reach the run's WebPageServices; anything
    // else is dropped.
    static void openPageByUrl(const std::string& url);
    static void refreshPage();
    static void sendLoadingLog(std::string_view) {}
    static void playReportByUrl(int) {}

    // ---------------------------------------------------------------- markup
    // Escapes & < > " ' (the one helper for server text entering HTML).
    static std::string escapeHtml(std::string_view text);
    static HtmlText addColorToName(std::string_view name, std::string_view color);
    static HtmlText addColorToName(const HtmlText& name, std::string_view color);
    static HtmlText addBoldToName(std::string_view name);
    static HtmlText addBoldToName(const HtmlText& name);
    static HtmlText addLinkToName(std::string_view name, std::string_view linkParam);
    static HtmlText addLinkToName(const HtmlText& name, std::string_view linkParam);
    static HtmlText addUnderlineToName(std::string_view name);
    static HtmlText addUnderlineToName(const HtmlText& name);
    static std::string removeHtml(std::string_view html);
    // <rtf><text>escaped str</text><sprites/></rtf>
    static std::string makeChatText(std::string_view str);

    // ---------------------------------------------------------------- strings and lists
    static int getStrCharLength(std::string_view str);
    static std::string getFixedStr(std::string_view str, int max = 8, int showCount = 6);
    // Replaces the first occurrence of pattern (all with `global`).
    static std::string replaceStr2ByStr1(std::string str1, std::string_view pattern, std::string_view replacement,
                                         bool global = false);
    static int getIdxFrom2Str(std::string_view str1, std::string_view str2);
    template <class Map>
    static int getLenOfObject(const Map* obj) {
        if (!obj) return 0;
        int n = 0;
        for (const auto& kv : *obj)
            if (!(kv.first == typename Map::key_type{})) ++n;
        return n;
    }
    template <class T>
    static std::vector<T> merge(const std::vector<T>* arr1, const std::vector<T>* arr2) {
        std::vector<T> out;
        if (!arr1 || !arr2) return out;
        out.reserve(arr1->size() + arr2->size());
        out.insert(out.end(), arr1->begin(), arr1->end());
        out.insert(out.end(), arr2->begin(), arr2->end());
        return out;
    }
    static std::vector<std::string> makeStrList(int max);
    static std::string getChineseById(int id);
    static std::vector<int> splitInt(int num);

    // ---------------------------------------------------------------- numbers and directions
    static inline const std::map<std::string, int> FIGHTER_LEVLE_MAP = {{"A", 1}, {"B", 2}, {"C", 3}, {"S", 4}};
    // Uniform in [min, max]; the run's RandomServices may replace the source
    // of randomness (tests).
    static unsigned getRandom(unsigned min, unsigned max);
    static std::int32_t BKDRHash(std::string_view str);
    static int getDirByTwoPoints(const platform::Point& p1, const platform::Point& p2);
    static platform::Point getNextPos(const platform::Point& p, int dir);
    static bool ptInRectange(const platform::Point& pt, const platform::Rectangle& rect) { return rect.contains(pt); }
    static bool InsidePolygon(const std::vector<platform::Point>& polygon, const platform::Point& pt);
    static int getZhuanshuLv(int jinjieLv, const std::vector<int>& thresholds);
    static int getMaicharterId(int type, int sex);
    static int getEffecOffsetY(int effectID, int bodyHeight);
    static int getPosTypeByEffId(int effectID);
    static bool isNeedNumberToPercetn(int type);
    static double getPercentAttrAt(int, double value) { return value; }

    // ---------------------------------------------------------------- drawing
    // The gray colour matrix (rows of 0.3086, 0.6094, 0.082).
    static std::array<double, 20> grayMatrix();
    static void drawRectangle(platform::Sprite& container, double x, double y, double width, double height,
                              std::uint32_t color = 0, double alpha = 0.3);
    static std::shared_ptr<platform::Shape> makeMaskBG(double x, double y, double w, double h, std::uint32_t color = 0,
                                                       double alpha = 1);
    static std::shared_ptr<platform::Shape> makeSplitLine(double width, double height, std::uint32_t color);
    static std::shared_ptr<platform::Shape> makebackgroundDec(double width, double height, std::uint32_t linecolor,
                                                              std::uint32_t fillColor, double alpha = 0.8,
                                                              int type = 0);
    static std::shared_ptr<platform::Sprite> makeBar(const std::shared_ptr<platform::Bitmap>& background,
                                                     const std::shared_ptr<platform::Bitmap>& left,
                                                     const std::shared_ptr<platform::Bitmap>& right,
                                                     const std::shared_ptr<platform::Bitmap>& middle, double scale = 1,
                                                     double deltaX = 0, double deltaY = 0);
    static std::shared_ptr<platform::Sprite> makeBarEx(const std::shared_ptr<platform::Bitmap>& left,
                                                       const std::shared_ptr<platform::Bitmap>& middle,
                                                       const std::shared_ptr<platform::Bitmap>& right, double width,
                                                       double distancey = 0);
    static std::shared_ptr<platform::Bitmap> makeTextBitmap(std::string_view text, std::string_view font = "SimSun",
                                                            std::int64_t color = 0xFFFF32, double size = 12,
                                                            bool isUnderLine = false, bool isBtnMode = false,
                                                            bool isBold = false);
    // A style sheet with the one class ".tipStyle".
    static std::shared_ptr<platform::StyleSheet> TipStyle(std::string_view size = "12",
                                                          std::string_view font = "SimSun",
                                                          std::string_view color = "#FFFFFF",
                                                          std::string_view align = "left",
                                                          std::string_view fontWeight = "normal");
    static std::shared_ptr<platform::GlowFilter> makeGlowFilter(std::uint32_t color = 0, double blurx = 2,
                                                                double blury = 2, double strength = 2);
    static std::shared_ptr<platform::ColorMatrixFilter> makeGrayFilter();
    static std::shared_ptr<platform::Bitmap> GetGrayPicture(const std::shared_ptr<platform::BitmapData>& data);
    // Gray copy: R = G = B = trunc(0.3086 R + 0.6094 G + 0.082 B); nullptr for nullptr.
    static std::shared_ptr<platform::BitmapData> changeGray(const platform::BitmapData* data);
    static void copyBitmapChangeGray(platform::Bitmap* bitmap, platform::DisplayObject* container);
    static std::shared_ptr<platform::BitmapData> convertBitmap(const platform::BitmapData* data);
    static std::shared_ptr<platform::BitmapData> convertBitmapByY(const platform::BitmapData& data);
    static std::vector<std::shared_ptr<platform::BitmapData>> getConvertTextures(
        const std::vector<std::shared_ptr<platform::BitmapData>>& list);
    static platform::MovieClip& getConvertMC(platform::MovieClip& clip);
    static std::shared_ptr<platform::BitmapData> switchMcToBmpdata(platform::DisplayObject* object);
    static std::shared_ptr<platform::Bitmap> changeTextFieldToShadowText(
        platform::TextField& field, double distance = 4, double angle = 45, double blueXY = 4, double alpha = 1,
        std::uint32_t color = 0, double strength = 1, int quality = 1, bool inner = false, bool knockout = false,
        bool hideObject = false, bool isRemoveSource = true);
    struct ColorRecord {
        double rm = 1, gm = 1, bm = 1, am = 1, ro = 0, go = 0, bo = 0, ao = 0;
    };
    static void checkColor(platform::ColorTransform& ct, const std::map<std::string, ColorRecord>& colors,
                           const std::string& name);
    // type 0: to, 1: from, 3: kill the target's tweens; others nothing.
    static std::shared_ptr<platform::Tween> PlayTween(int type, const std::shared_ptr<platform::DisplayObject>& target,
                                                      double duration, const platform::TweenVars* vars = nullptr);
    static std::shared_ptr<platform::BitmapData> blurImageAmeliorate(const platform::BitmapData& data);
    static std::shared_ptr<platform::BitmapData> blurImage(const platform::BitmapData& data, int blurX, int blurY);
};

}  // namespace GameLogic
