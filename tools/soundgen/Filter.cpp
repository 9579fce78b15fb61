/*
 * Computes the coefficients of a two-pole filter from a frequency and a sharpness, then applies
 * them sample by sample. The three kinds share their feedback terms and differ only in the weights
 * on the input. A filter holds no history between runs, so one can serve several sounds.
 */
#include "Filter.h"

#include <cmath>
#include <numbers>

namespace soundgen {

namespace {
struct Angle {
  double cosine;
  double alpha;
};

// Needs `q` above zero and a frequency between zero and half the rate.
Angle angle(int rate, double frequency, double q) {
  const double w0 = 2.0 * std::numbers::pi * frequency / rate;
  return {std::cos(w0), std::sin(w0) / (2.0 * q)};
}
}  // namespace

Filter::Filter(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Filter Filter::lowPass(int rate, double cutoff, double q) {
  const Angle a = angle(rate, cutoff, q);
  const double k = 1.0 - a.cosine;
  return Filter(k / 2, k, k / 2, 1 + a.alpha, -2 * a.cosine, 1 - a.alpha);
}

Filter Filter::highPass(int rate, double cutoff, double q) {
  const Angle a = angle(rate, cutoff, q);
  const double k = 1.0 + a.cosine;
  return Filter(k / 2, -k, k / 2, 1 + a.alpha, -2 * a.cosine, 1 - a.alpha);
}

Filter Filter::bandPass(int rate, double centre, double q) {
  const Angle a = angle(rate, centre, q);
  return Filter(a.alpha, 0, -a.alpha, 1 + a.alpha, -2 * a.cosine, 1 - a.alpha);
}

void Filter::run(Sound& sound) {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double x = sound[i];
    const double y = b0_ * x + b1_ * x1 + b2_ * x2 - a1_ * y1 - a2_ * y2;
    // The older values shift first, or x1 and y1 would be lost.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    sound[i] = static_cast<float>(y);
  }
}

}  // namespace soundgen
