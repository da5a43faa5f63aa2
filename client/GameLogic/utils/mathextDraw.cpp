// The drawing helpers of mathext.
#include <algorithm>
#include <cmath>

#include "client/Const.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/system/DisplayUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Filters.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/StyleSheet.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace GameLogic {

// The first three rows are the same, so red, green and blue all get one weighted brightness, while
// the last row passes alpha through. The weights add up to 1, so white stays white; a pure red of
// 255 becomes about 78 in the three channels.
std::array<double, 20> mathext::grayMatrix() {
    return {0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0, 0, 0, 0, 1, 0};
}

void mathext::drawRectangle(platform::Sprite& container, double x, double y, double width, double height,
                            std::uint32_t color, double alpha) {
    auto& g = container.graphics();
    // Clearing first makes repeated calls replace the rectangle instead of stacking a new one on
    // it. Whatever else was drawn on this graphics object is lost as well.
    g.clear();
    g.beginFill(color, alpha);
    g.drawRect(x, y, width, height);
    g.endFill();
}

std::shared_ptr<platform::Shape> mathext::makeMaskBG(double x, double y, double w, double h, std::uint32_t color,
                                                     double alpha) {
    auto s = std::make_shared<platform::Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<platform::Shape> mathext::makeSplitLine(double width, double height, std::uint32_t color) {
    auto s = std::make_shared<platform::Shape>();
    s->graphics().lineStyle(1, color);
    // The line is inset by 10 at both ends and sits at half height: a width of 100 and height of
    // 20 draw from (10, 10) to (90, 10). At a width of 20 it has no length.
    s->graphics().moveTo(10, height / 2);
    s->graphics().lineTo(width - 10, height / 2);
    return s;
}

std::shared_ptr<platform::Shape> mathext::makebackgroundDec(double width, double height, std::uint32_t linecolor,
                                                            std::uint32_t fillColor, double alpha, int type) {
    auto s = std::make_shared<platform::Shape>();
    auto& g = s->graphics();
    // A line colour of 0 means no outline, so a black outline cannot be asked for with that value.
    if (linecolor != 0) g.lineStyle(1, linecolor);
    // Takes the tip first and then the two base corners, and returns to the tip so that the
    // outline closes as well as the fill.
    auto triangle = [&](double ax, double ay, double b1x, double b1y, double b2x, double b2y) {
        g.beginFill(fillColor, alpha);
        g.moveTo(ax, ay);
        g.lineTo(b1x, b1y);
        g.lineTo(b2x, b2y);
        g.lineTo(ax, ay);
        g.endFill();
    };
    // Types 1 and 2 are bubbles with an arrow at the top or bottom, and both take height + 10 in
    // total. For a width of 100 the tip is at x 50 and the base runs from 40 to 60. Other types
    // draw a plain rectangle without an arrow.
    if (type == 1) {
        triangle(width / 2, 0, width / 2 - 10, 10, width / 2 + 10, 10);
        g.beginFill(fillColor, alpha);
        g.drawRoundRect(0, 10, width, height, 10);
        g.endFill();
    } else if (type == 2) {
        g.beginFill(fillColor, alpha);
        g.drawRoundRect(0, 0, width, height, 10);
        g.endFill();
        triangle(width / 2, height + 10, width / 2 - 10, height, width / 2 + 10, height);
    } else {
        g.beginFill(fillColor, alpha);
        g.drawRect(0, 0, width, height);
        g.endFill();
    }
    // Both blur values are 0, so the shadow is a hard-edged copy shifted by 2 at 45 degrees.
    s->setFilters({std::make_shared<platform::DropShadowFilter>(2, 45, 0, 0.7, 0, 0)});
    return s;
}

std::shared_ptr<platform::Sprite> mathext::makeBar(const std::shared_ptr<platform::Bitmap>& background,
                                                   const std::shared_ptr<platform::Bitmap>& left,
                                                   const std::shared_ptr<platform::Bitmap>& right,
                                                   const std::shared_ptr<platform::Bitmap>& middle, double scale,
                                                   double deltaX, double deltaY) {
    auto bar = std::make_shared<platform::Sprite>();
    if (background) bar->addChild(background);
    // A scale of 0, or a missing part, gives a bar with just the background. The end pieces are
    // then neither moved nor attached.
    if (scale == 0 || !left || !right || !middle) return bar;
    // A delta of zero or less leaves the left piece where the caller put it, and the rest of the
    // bar follows from that position.
    if (deltaX > 0) left->setX(deltaX);
    if (deltaY > 0) left->setY(deltaY);
    bar->addChild(left);
    // The scale is the length of the middle in whole steps of one unit; the fraction is dropped,
    // so 3.7 gives three pieces. With left at x 5 and 4 wide, they go to 9, 10 and 11 and the
    // right piece to 12.
    const int n = static_cast<int>(std::trunc(scale));
    for (int i = 0; i < n; ++i) {
        // A display object can have just one parent, so every step needs its own Bitmap. The
        // pieces share the pixel data of middle, which itself is not added to the bar.
        auto piece = std::make_shared<platform::Bitmap>(middle->bitmapData(), platform::PixelSnapping::Auto,
                                                        middle->smoothing());
        piece->setPosition(left->x() + left->width() + i, left->y());
        bar->addChild(piece);
    }
    right->setPosition(left->x() + left->width() + n, left->y());
    bar->addChild(right);
    return bar;
}

std::shared_ptr<platform::Sprite> mathext::makeBarEx(const std::shared_ptr<platform::Bitmap>& left,
                                                     const std::shared_ptr<platform::Bitmap>& middle,
                                                     const std::shared_ptr<platform::Bitmap>& right, double width,
                                                     double distancey) {
    auto bar = std::make_shared<platform::Sprite>();
    if (!left || !middle || !right) return bar;
    left->setX(0);
    // The stretch has to come before the right piece is placed, because that position reads the
    // width of middle back. The caller's own bitmaps are changed here, not copies.
    middle->setWidth(width);
    middle->setX(left->width());
    // The right piece is centred on the end of the middle. With left 4 wide, a middle of 50 and a
    // right piece of 10, it starts at 50 + 4 - 5 = 49.
    right->setPosition(middle->width() + left->width() - right->width() / 2, distancey);
    bar->addChild(left);
    bar->addChild(middle);
    bar->addChild(right);
    return bar;
}

std::shared_ptr<platform::Bitmap> mathext::makeTextBitmap(std::string_view text, std::string_view font,
                                                          std::int64_t color, double size, bool isUnderLine, bool,
                                                          bool isBold) {
    platform::TextField field;
    // A colour of -1 selects the tip style sheet, and font, size, bold and underline are then
    // ignored. The 64-bit parameter keeps -1 apart from every 32-bit colour value.
    if (color == -1) {
        field.setStyleSheet(TipStyle());
        field.setHtmlText("<span class=\"tipStyle\">" + std::string(text) + "</span>");
    } else {
        platform::TextFormat f;
        f.align = platform::TextAlign::Center;
        f.bold = isBold;
        f.font = std::string(font);
        f.color = static_cast<std::uint32_t>(color);
        f.size = size;
        f.underline = isUnderLine;
        field.setHtmlText(text);
        field.setTextFormat(f);
    }
    // The extra 15 and 5 leave room around the measured text for the glow, which would otherwise
    // be cut at the bitmap's edge.
    const double w = field.textWidth() + 15, h = field.textHeight() + 5;
    field.setSize(w, h);
    field.setFilters({makeGlowFilter()});
    // The size is truncated and kept within 1 to 8191, so a bitmap has at least one pixel each way
    // and very long text is cut off. A text width of 40.6 gives 55.6 and so 55 pixels.
    const int iw = std::clamp(static_cast<int>(w), 1, 8191), ih = std::clamp(static_cast<int>(h), 1, 8191);
    auto data = platform::BitmapData::create(iw, ih, true, 0);
    data->draw(field);
    return std::make_shared<platform::Bitmap>(data, platform::PixelSnapping::Auto, true);
}

std::shared_ptr<platform::StyleSheet> mathext::TipStyle(std::string_view size, std::string_view font,
                                                        std::string_view color, std::string_view align,
                                                        std::string_view fontWeight) {
    auto sheet = std::make_shared<platform::StyleSheet>();
    // The selector must match the class name in the span that makeTextBitmap builds, or the text
    // loses this style. The leading is fixed; the other values come from the caller.
    sheet->setStyle(".tipStyle", {{"fontFamily", std::string(font)},
                                  {"fontSize", std::string(size)},
                                  {"color", std::string(color)},
                                  {"leading", "5"},
                                  {"textAlign", std::string(align)},
                                  {"fontWeight", std::string(fontWeight)}});
    return sheet;
}

std::shared_ptr<platform::GlowFilter> mathext::makeGlowFilter(std::uint32_t color, double blurx, double blury,
                                                              double strength) {
    return std::make_shared<platform::GlowFilter>(color, 1, blurx, blury, strength, 1, false, false);
}

std::shared_ptr<platform::ColorMatrixFilter> mathext::makeGrayFilter() {
    return std::make_shared<platform::ColorMatrixFilter>(grayMatrix());
}

std::shared_ptr<platform::Bitmap> mathext::GetGrayPicture(const std::shared_ptr<platform::BitmapData>& data) {
    auto bmp = std::make_shared<platform::Bitmap>(data);
    // The grey is a filter on the new Bitmap, so the shared pixel data keeps its colours. Use
    // changeGray where the pixels themselves must be grey.
    bmp->setFilters({makeGrayFilter()});
    return bmp;
}

std::shared_ptr<platform::BitmapData> mathext::changeGray(const platform::BitmapData* data) {
    // Null or already disposed data gives null, so callers must check the result. Otherwise the
    // grey pixels go to a new bitmap of the same size and the source is left alone.
    if (!data || data->disposed()) return nullptr;
    auto out = platform::BitmapData::create(data->width(), data->height(), true, 0);
    out->applyFilter(*data, data->rect(), {0, 0}, *makeGrayFilter());
    return out;
}

void mathext::copyBitmapChangeGray(platform::Bitmap* bitmap, platform::DisplayObject* container) {
    if (!bitmap) return;
    auto capture = BmpAlphaChannelData::getBitmapData(container);
    // Without a snapshot the target bitmap keeps the picture it had.
    if (!capture) return;
    bitmap->setBitmapData(changeGray(capture.get()));
    // The snapshot can be disposed here because changeGray has written its result to separate
    // pixel data.
    capture->dispose();
}

std::shared_ptr<platform::BitmapData> mathext::convertBitmap(const platform::BitmapData* data) {
    if (!data) {
        client::Const::TRACE("图片翻转失败。。。。");
        return nullptr;
    }
    auto out = platform::BitmapData::create(data->width(), data->height(), true, 0);
    // Negating x alone would put the picture left of the bitmap, so it is shifted back by the
    // width. In a picture 10 wide, the column at 0 lands at 9.
    out->draw(*data, platform::Matrix(-1, 0, 0, 1, data->width(), 0));
    return out;
}

std::shared_ptr<platform::BitmapData> mathext::convertBitmapByY(const platform::BitmapData& data) {
    // The same mirroring as in convertBitmap, but top to bottom: y becomes height - y, which keeps
    // the result within the bitmap.
    const platform::Matrix maxtriy(1, 0, 0, -1, 0, data.height());
    auto out = platform::BitmapData::create(data.width(), data.height(), true, 0);
    out->draw(data, maxtriy);
    return out;
}

std::vector<std::shared_ptr<platform::BitmapData>> mathext::getConvertTextures(
    const std::vector<std::shared_ptr<platform::BitmapData>>& list) {
    std::vector<std::shared_ptr<platform::BitmapData>> out;
    out.reserve(list.size());
    // A null entry stays null in the result, so positions in the two lists match.
    for (const auto& d : list) out.push_back(convertBitmap(d.get()));
    return out;
}

platform::MovieClip& mathext::getConvertMC(platform::MovieClip& clip) {
    // Sets the scale instead of negating it, so a second call does not turn the clip back, and an
    // earlier horizontal scale is replaced. The same clip is returned, not a copy.
    clip.setScaleX(-1);
    return clip;
}

std::shared_ptr<platform::BitmapData> mathext::switchMcToBmpdata(platform::DisplayObject* object) {
    // A null object still yields a usable bitmap, a blank one of 32 by 32, so the result is not
    // null in that case.
    if (!object) return platform::BitmapData::create(32, 32, true, 0);
    const int w = std::clamp(static_cast<int>(object->width()), 1, 8191);
    const int h = std::clamp(static_cast<int>(object->height()), 1, 8191);
    auto out = platform::BitmapData::create(w, h, true, 0);
    out->draw(*object);
    return out;
}

std::shared_ptr<platform::Bitmap> mathext::changeTextFieldToShadowText(platform::TextField& field, double distance,
                                                                       double angle, double blueXY, double alpha,
                                                                       std::uint32_t color, double strength,
                                                                       int quality, bool inner, bool knockout,
                                                                       bool hideObject, bool isRemoveSource) {
    // This margin gives the shadow room around the text. With distance 4 and blur 4 it is 8, so
    // text of 100 by 20 gets a bitmap of 124 by 36 and is drawn at (8, 8).
    const double r = distance + blueXY;
    const int w = std::clamp(static_cast<int>(field.textWidth() + 3 * r), 1, 8191);
    const int h = std::clamp(static_cast<int>(field.textHeight() + 2 * r), 1, 8191);
    auto text = platform::BitmapData::create(w, h, true, 0);
    text->draw(field, platform::Matrix::translation(r, r));
    auto shadowed = platform::BitmapData::create(w, h, true, 0);
    platform::DropShadowFilter f(distance, angle, color, alpha, blueXY, blueXY, strength, quality, inner, knockout,
                                 hideObject);
    shadowed->applyFilter(*text, text->rect(), {0, 0}, f);
    std::shared_ptr<platform::Bitmap> result;
    // A field without a parent gives null, as there is nowhere to put the result. Otherwise the
    // bitmap is moved back by the margin so that the letters stay in place: a field at (50, 30)
    // with margin 8 gives (42, 22).
    if (auto* parent = field.parent()) {
        result = std::make_shared<platform::Bitmap>(shadowed, platform::PixelSnapping::Auto, true);
        result->setPosition(field.x() - r, field.y() - r);
        parent->addChild(result);
        if (isRemoveSource) parent->removeChild(field);
    }
    return result;
}

void mathext::checkColor(platform::ColorTransform& ct, const std::map<std::string, ColorRecord>& colors,
                         const std::string& name) {
    auto it = colors.find(name);
    // An unknown name leaves the transform as the caller passed it.
    if (it == colors.end()) return;
    const ColorRecord& c = it->second;
    ct = platform::ColorTransform(c.rm, c.gm, c.bm, c.am, c.ro, c.go, c.bo, c.ao);
}

std::shared_ptr<platform::Tween> mathext::PlayTween(int type, const std::shared_ptr<platform::DisplayObject>& target,
                                                    double duration, const platform::TweenVars* vars) {
    // The settings are copied because they are moved into the tween below; the caller's own set
    // stays whole and can be used again. Null means default settings.
    platform::TweenVars v = vars ? *vars : platform::TweenVars();
    switch (type) {
    case 0: return platform::Tween::to(target, duration, std::move(v));
    case 1: return platform::Tween::from(target, duration, std::move(v));
    // Stopping the target's tweens creates no new one, so the result is null, as it is for type 2
    // and other unlisted types.
    case 3: platform::Tween::killTweensOf(target.get()); return nullptr;
    default: return nullptr;
    }
}

namespace {
std::uint32_t channel(std::uint32_t p, int shift) { return (p >> shift) & 0xFF; }
// Limits the value first and then drops the fraction: 270 gives 255, -3 gives 0 and 12.9 gives 12.
// Without the limit a large value would spill into the neighbouring channel when packed.
std::uint32_t clamp255(double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 255.0)); }
}  // namespace

std::shared_ptr<platform::BitmapData> mathext::blurImageAmeliorate(const platform::BitmapData& data) {
    const int w = data.width(), h = data.height();
    auto out = platform::BitmapData::create(w, h, true, 0);
    static constexpr int kW[3][3] = {{1, 2, 1}, {4, 1, 4}, {1, 2, 1}};
    // The loops leave out the outer ring so that all nine neighbours exist. That ring stays
    // transparent in the result, and an image less than 3 wide or high comes back blank.
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            long r = 0, g = 0, b = 0;
            std::uint32_t last = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    last = data.getPixel32(x + dx, y + dy);
                    const int k = kW[dy + 1][dx + 1];
                    r += k * static_cast<long>(channel(last, 16));
                    g += k * static_cast<long>(channel(last, 8));
                    b += k * static_cast<long>(channel(last, 0));
                }
            const std::uint32_t a = last & 0xFF000000u;
            // The weights add up to 17 and the sum is divided by 16, so flat 100 becomes 106 and
            // flat 255 would become 270, which the clamp holds at 255.
            out->setPixel32(x, y, a | (clamp255(r / 16) << 16) | (clamp255(g / 16) << 8) | clamp255(b / 16));
        }
    }
    return out;
}

std::shared_ptr<platform::BitmapData> mathext::blurImage(const platform::BitmapData& data, int blurX, int blurY) {
    const int w = data.width(), h = data.height();
    auto out = platform::BitmapData::create(w, h, true, 0);
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            double sum[4] = {0, 0, 0, 0};
            int n = 0;
            // Points outside the image are neither added nor counted, so near the border the
            // average covers fewer samples instead of being darkened. The sums are kept in the
            // order alpha, red, green, blue.
            auto take = [&](int px, int py) {
                if (px < 0 || py < 0 || px >= w || py >= h) return;
                const std::uint32_t p = data.getPixel32(px, py);
                sum[0] += channel(p, 24);
                sum[1] += channel(p, 16);
                sum[2] += channel(p, 8);
                sum[3] += channel(p, 0);
                ++n;
            };
            // Samples form a cross, not a box: one run along the row and one along the column. The
            // centre is in both and counts twice, so a blur of 1 by 1 averages six samples.
            for (int dx = -blurX; dx <= blurX; ++dx) take(x + dx, y);
            for (int dy = -blurY; dy <= blurY; ++dy) take(x, y + dy);
            // This happens when both blur values are negative and neither run has a step. The
            // pixel then stays transparent and the division by zero is avoided.
            if (n == 0) continue;
            std::uint32_t c[4];
            for (int i = 0; i < 4; ++i) c[i] = clamp255(std::trunc(sum[i] / n));
            out->setPixel32(x, y, (c[0] << 24) | (c[1] << 16) | (c[2] << 8) | c[3]);
        }
    }
    return out;
}

}  // namespace GameLogic
