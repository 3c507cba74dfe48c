/*
 * Draws pseudo-random integers from a Mersenne Twister, reseeded from the clock or with a fixed
 * seed.
 */
#include <cstdlib>
#include <random>

#include "ui/fatal.h"
#include "ui/services.h"

namespace ui {
namespace {

class MtRandom final : public Random {
 public:
  void reseed() override {
    const auto now = static_cast<std::uint64_t>(services().clock->nowMs());
    // The counter makes two reseeds within one millisecond still differ.
    generator_.seed(static_cast<std::uint32_t>(now + counter_++));
  }
  void reseed(std::uint32_t seed) override { generator_.seed(seed); }
  int between(int a, int b) override {
    if (b < a) fatal("随机数的范围不对：" + std::to_string(a) + " … " + std::to_string(b));
    const auto r = static_cast<std::int32_t>(generator_());
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(r));
    // 64-bit arithmetic keeps a full int range from overflowing; between(1, 6) gives span 6, so
    // the result is 1 + magnitude % 6, which is in 1..6.
    const std::int64_t span = static_cast<std::int64_t>(b) - a + 1;
    return static_cast<int>(a + magnitude % span);
  }

 private:
  std::mt19937 generator_;
  std::uint32_t counter_ = 0;
};

}  // namespace

std::unique_ptr<Random> makeRandom() { return std::make_unique<MtRandom>(); }

}  // namespace ui
