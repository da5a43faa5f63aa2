/*
 * Maps progress t, running from 0 to 1, to an eased fraction that starts at 0 and ends at 1, and
 * finds such a curve by name. The curves are stateless functions; the in-out forms run the in
 * shape over the first half and the out shape over the second, meeting at 0.5. byName() normalises
 * the name, then splits it into family and direction to pick from a table.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace platform::ease {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;
}  // namespace

double linear(double t) { return t; }
double quadIn(double t) { return t * t; }
double quadOut(double t) { return t * (2 - t); }
double quadInOut(double t) { return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t; }
double cubicIn(double t) { return t * t * t; }
double cubicOut(double t) {
    const double u = t - 1;
    return u * u * u + 1;
}
double cubicInOut(double t) {
    if (t < 0.5) return 4 * t * t * t;
    const double u = 2 * t - 2;
    return 0.5 * u * u * u + 1;
}
// cos(pi/2) is not exactly 0 in floating point, so the end is returned as an exact 1.
double sineIn(double t) { return t >= 1 ? 1 : 1 - std::cos(t * kPi / 2); }
double sineOut(double t) { return std::sin(t * kPi / 2); }
double sineInOut(double t) { return t >= 1 ? 1 : -0.5 * (std::cos(kPi * t) - 1); }
// The max() keeps the root from becoming NaN when t lies slightly outside the range.
double circIn(double t) { return 1 - std::sqrt(std::max(0.0, 1 - t * t)); }
double circOut(double t) {
    const double u = t - 1;
    return std::sqrt(std::max(0.0, 1 - u * u));
}
double circInOut(double t) {
    if (t < 0.5) return 0.5 * (1 - std::sqrt(std::max(0.0, 1 - 4 * t * t)));
    const double u = 2 * t - 2;
    return 0.5 * (std::sqrt(std::max(0.0, 1 - u * u)) + 1);
}
// The power never reaches 0 (it is 2^-10 at t = 0), hence the explicit start value.
double expoIn(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double expoOut(double t) { return t >= 1 ? 1 : 1 - std::pow(2, -10 * t); }
double expoInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (t < 0.5) return 0.5 * std::pow(2, 10 * (2 * t - 1));
    return 0.5 * (2 - std::pow(2, -10 * (2 * t - 1)));
}
// Dips below 0 before rising: at t = 0.5 it gives about -0.088. Code that uses the result must
// accept values outside 0 to 1.
double backIn(double t) { return t * t * ((kBack + 1) * t - kBack); }
double backOut(double t) {
    const double u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
}
double backInOut(double t) {
    const double s = kBack * 1.525;
    double u = 2 * t;
    if (u < 1) return 0.5 * (u * u * ((s + 1) * u - s));
    u -= 2;
    return 0.5 * (u * u * ((s + 1) * u + s) + 2);
}
// Four parabolas with factor 7.5625 = 2.75 squared. Each later one is centred on its own low point
// and lifted so that it meets its neighbour at 1: the second starts 0.5/2.75 left of its centre,
// giving 0.25 + 0.75 = 1.
double bounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
double bounceIn(double t) { return 1 - bounceOut(1 - t); }
double bounceInOut(double t) { return t < 0.5 ? 0.5 * bounceIn(2 * t) : 0.5 * bounceOut(2 * t - 1) + 0.5; }
double elasticIn(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // p is the period of the oscillation; a shift of a quarter period puts the sine at -1 when u =
    // 0, so the negated product arrives at exactly the full value 1.
    const double p = 0.3, s = p / 4;
    const double u = t - 1;
    return -(std::pow(2, 10 * u) * std::sin((u - s) * (2 * kPi) / p));
}
double elasticOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double p = 0.3, s = p / 4;
    return std::pow(2, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}
double elasticInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double p = 0.45, s = p / 4;
    const double u = 2 * t - 1;
    if (u < 0) return -0.5 * (std::pow(2, 10 * u) * std::sin((u - s) * (2 * kPi) / p));
    return std::pow(2, -10 * u) * std::sin((u - s) * (2 * kPi) / p) * 0.5 + 1;
}

// Ignores ASCII case, dots, underscores and spaces. Returns nullptr for an unknown name and for a
// family without a direction, such as "quad", so test the result before calling it.
Ease byName(std::string_view name) {
    std::string n;
    for (char c : name) {
        if (c == '.' || c == '_' || c == ' ') continue;
        n.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    }
    // "Quad.easeOut" -> "quadeaseout"; accept both that and "quadout".
    struct Entry {
        const char* family;
        Ease in, out, inOut;
    };
    static const Entry entries[] = {
        {"quad", quadIn, quadOut, quadInOut},         {"cubic", cubicIn, cubicOut, cubicInOut},
        {"sine", sineIn, sineOut, sineInOut},         {"circ", circIn, circOut, circInOut},
        {"expo", expoIn, expoOut, expoInOut},         {"back", backIn, backOut, backInOut},
        {"bounce", bounceIn, bounceOut, bounceInOut}, {"elastic", elasticIn, elasticOut, elasticInOut},
    };
    if (n == "linear" || n == "lineareasenone" || n == "lineareasein" || n == "lineareaseout" ||
        n == "lineareaseinout" || n == "none")
        return linear;
    for (const auto& e : entries) {
        const std::string f = e.family;
        // No family name is a prefix of another, so at most one entry gets past this test.
        if (n.rfind(f, 0) != 0) continue;
        std::string rest = n.substr(f.size());
        // "Quad.easeInOut" leaves "easeinout" here and then "inout"; "quadInOut" arrives at
        // "inout" directly.
        if (rest.rfind("ease", 0) == 0) rest = rest.substr(4);
        if (rest == "in") return e.in;
        if (rest == "out") return e.out;
        if (rest == "inout") return e.inOut;
    }
    return nullptr;
}

}  // namespace platform::ease
