/*
 * Codes each frame as its difference from the one before. Writer and reader both keep the last
 * controls, signals and frame length, start from the same defaults and must update them alike, or
 * every later frame would decode wrongly. After a record's first byte come the changed controls,
 * the signals, the length and the clicks, in that order on both sides. Clicks are not carried
 * over, so a frame with clicks always gets a record of its own.
 */
#include "replay/ReplayTape.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {
// A record's first byte: with the top bit, a run of (low bits + 1) frames that changed nothing;
// else which controls changed, then whether the lamps and horn did, whether clicks follow and
// whether the frame's length changed.
constexpr std::uint8_t kRepeat = 0x80;
// Seven low bits hold the run less one, so one byte covers 1 to 128 frames.
constexpr std::uint32_t kLongestRun = 0x80;
constexpr std::uint8_t kSignals = 0x10;
constexpr std::uint8_t kClicks = 0x20;
constexpr std::uint8_t kLength = 0x40;

// Gives small differences of either sign small codes, which then take fewer bytes: 0, -1, 1, -2, 2
// become 0, 1, 2, 3, 4.
std::uint32_t zigzag(int value) {
  return value < 0 ? (static_cast<std::uint32_t>(-value) << 1) - 1
                   : static_cast<std::uint32_t>(value) << 1;
}

int unzigzag(std::uint32_t value) {
  // Odd codes are the negative ones: 3 gives -(4 >> 1), which is -2.
  return (value & 1) ? -static_cast<int>((value + 1) >> 1) : static_cast<int>(value >> 1);
}

// Bit 0 is the headlights, bits 1 and 2 the indicator, bit 3 the horn. Headlights and horn on with
// indicator value 2 pack to 1 + 4 + 8 = 13. An indicator value above 3 would spill into the horn's
// bit.
std::uint8_t packSignals(const BusSignals& s) {
  return static_cast<std::uint8_t>((s.headlights ? 1 : 0) | (static_cast<int>(s.indicator) << 1) |
                                   (s.horn ? 8 : 0));
}

BusSignals unpackSignals(std::uint8_t b) {
  return BusSignals{(b & 1) != 0, static_cast<Indicator>((b >> 1) & 3), (b & 8) != 0};
}

// The lowest level of each control: the brakes never go below nothing.
constexpr ReplayTape::Levels kLowest = {-ReplayTape::kSteps, -ReplayTape::kSteps, 0, 0};
}  // namespace

ReplayTape::Levels ReplayTape::levels(const DriveInput& input) {
  const DriveInput in = input.clamped();
  const std::array<float, 4> values = {in.throttle, in.steer, in.brake, in.handbrake};
  Levels out{};
  // Rounds to the nearest level, halves away from zero: 0.5 is 63.5 steps and becomes 64, which
  // drives as 64/127.
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<int>(std::lround(values[i] * static_cast<float>(kSteps)));
  return out;
}

DriveInput ReplayTape::input(const Levels& levels) {
  const auto f = [](int level) { return static_cast<float>(level) / static_cast<float>(kSteps); };
  return DriveInput{f(levels[0]), f(levels[1]), f(levels[2]), f(levels[3])};
}

void ReplayTapeWriter::add(const ReplayStep& step) {
  ++frames_;
  const ReplayTape::Levels now = ReplayTape::levels(step.input);
  std::uint8_t head = 0;
  for (std::size_t i = 0; i < now.size(); ++i) {
    // Bits 0 to 3 stand for the controls in the order of the levels, just below the signals' bit.
    if (now[i] != last_[i]) head |= static_cast<std::uint8_t>(1u << i);
  }
  if (!(step.signals == lastSignals_)) head |= kSignals;
  // Clamped before the comparison, so the remembered length is the one the tape holds.
  const int steps = std::clamp(step.steps, 1, ReplayTape::kMostSteps);
  if (steps != lastSteps_) head |= kLength;
  const std::size_t clicks = std::min(step.clicks.size(), ReplayTape::kMostClicks);
  if (clicks > 0) head |= kClicks;
  // Nothing changed and nothing was clicked, so the frame is only counted; a full run is written
  // at once because its byte can hold no more.
  if (head == 0) {
    if (++repeats_ == kLongestRun) flushRepeats();
    return;
  }
  // The waiting run came before this frame, so it must go onto the tape first.
  flushRepeats();
  bytes_.push_back(head);
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (now[i] != last_[i]) varint(zigzag(now[i] - last_[i]));
  }
  if (head & kSignals) bytes_.push_back(packSignals(step.signals));
  if (head & kLength) varint(static_cast<std::uint32_t>(steps));
  if (clicks > 0) {
    varint(static_cast<std::uint32_t>(clicks));
    for (std::size_t c = 0; c < clicks; ++c) {
      const std::string& name = step.clicks[c];
      const std::size_t length = std::min(name.size(), ReplayTape::kLongestName);
      varint(static_cast<std::uint32_t>(length));
      bytes_.insert(bytes_.end(), name.begin(), name.begin() + static_cast<long>(length));
    }
  }
  last_ = now;
  lastSignals_ = step.signals;
  lastSteps_ = steps;
}

std::vector<std::uint8_t> ReplayTapeWriter::finish() {
  // Frames may still be added afterwards; they simply start a new run.
  flushRepeats();
  return bytes_;
}

void ReplayTapeWriter::flushRepeats() {
  if (repeats_ == 0) return;
  bytes_.push_back(static_cast<std::uint8_t>(kRepeat | (repeats_ - 1)));
  repeats_ = 0;
}

// Writes seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes
// 0xAC, 0x02.
void ReplayTapeWriter::varint(std::uint32_t value) {
  while (value >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(value));
}

bool ReplayTapeReader::next(ReplayStep& step) {
  // A repeated frame has no record to refill the clicks, so the old ones must go here.
  step.clicks.clear();
  if (repeats_ > 0) {
    --repeats_;
  } else if (at_ == bytes_.size() || !record(step)) {
    return false;
  }
  step.input = ReplayTape::input(last_);
  step.signals = lastSignals_;
  step.steps = lastSteps_;
  return true;
}

bool ReplayTapeReader::record(ReplayStep& step) {
  const std::uint8_t head = bytes_[at_++];
  if (head & kRepeat) {
    // The byte 0x82 stands for 3 frames: this call delivers the first, and the 2 kept here deliver
    // the others without reading further.
    repeats_ = head & (kRepeat - 1);
    return true;
  }
  for (std::size_t i = 0; i < last_.size(); ++i) {
    std::uint32_t delta = 0;
    if (!(head & (1u << i))) continue;
    if (!varint(delta)) return false;
    const long level = static_cast<long>(last_[i]) + unzigzag(delta);
    // Checked before it is stored, so the remembered levels stay in range.
    if (level < kLowest[i] || level > ReplayTape::kSteps) return fail("a control out of range");
    last_[i] = static_cast<int>(level);
  }
  if (head & kSignals) {
    if (at_ == bytes_.size()) return fail("it ends inside a frame");
    const std::uint8_t b = bytes_[at_++];
    // Only four bits are in use; a higher one means the byte was not written by `packSignals`.
    if (b > 0x0f) return fail("unknown lamps");
    lastSignals_ = unpackSignals(b);
  }
  if (head & kLength) {
    std::uint32_t steps = 0;
    if (!varint(steps)) return false;
    if (steps < 1 || steps > ReplayTape::kMostSteps) return fail("a frame's length out of range");
    lastSteps_ = static_cast<int>(steps);
  }
  std::uint32_t clicks = 0;
  if ((head & kClicks) && !varint(clicks)) return false;
  if (clicks > ReplayTape::kMostClicks) return fail("too many clicks in a frame");
  for (std::uint32_t c = 0; c < clicks; ++c) {
    std::uint32_t length = 0;
    if (!varint(length)) return false;
    // The length is held against the bytes left before the name is copied, so the copy cannot
    // leave the tape.
    if (length > ReplayTape::kLongestName || length > bytes_.size() - at_)
      return fail("a clicked name runs past the end");
    const auto from = bytes_.begin() + static_cast<long>(at_);
    step.clicks.emplace_back(from, from + length);
    at_ += length;
  }
  return true;
}

bool ReplayTapeReader::varint(std::uint32_t& value) {
  value = 0;
  // Five groups of seven bits are enough for 32 bits, so a fifth byte that still announces another
  // is refused.
  for (int shift = 0; shift < 35; shift += 7) {
    if (at_ == bytes_.size()) return fail("it ends inside a frame");
    const std::uint8_t b = bytes_[at_++];
    value |= static_cast<std::uint32_t>(b & 0x7f) << shift;
    if (!(b & 0x80)) return true;
  }
  return fail("a number too long");
}

bool ReplayTapeReader::fail(const std::string& why) {
  error_ = why;
  // Jumping to the end makes every later `next` return false, while the reason stays readable.
  at_ = bytes_.size();
  return false;
}

}  // namespace fb
