#pragma once
// Easing functions: progress t in [0, 1] to eased progress (0 at 0, 1 at 1;
// back and elastic overshoot in between).
#include <string_view>

namespace platform {

using Ease = double (*)(double t);

namespace ease {
double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double circIn(double t);
double circOut(double t);
double circInOut(double t);
double expoIn(double t);
double expoOut(double t);
double expoInOut(double t);
// Overshoot s = 1.70158 (about 10 %).
double backIn(double t);
double backOut(double t);
double backInOut(double t);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);
// Amplitude 1, period 0.3 (0.45 for in-out).
double elasticIn(double t);
double elasticOut(double t);
double elasticInOut(double t);

// The ease used when a tween names none.
inline constexpr Ease kDefault = quadOut;

// Looks an ease up by name: "Quad.easeOut", "quadOut", "Linear.easeNone",
// "linear", "Back.easeInOut" ... (case-insensitive); nullptr when unknown.
Ease byName(std::string_view name);
}  // namespace ease

}  // namespace platform
