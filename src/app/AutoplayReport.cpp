/*
 * Formats what an autoplay run has to tell as single lines of `key=value` figures. Each line ends
 * in `std::endl`, which flushes, so whoever reads the output through a pipe gets it at once, and
 * lines already written survive a later crash.
 */
#include "app/AutoplayReport.h"

#include <unistd.h>

#include <fstream>
#include <ostream>

#include "engine/Log.h"
#include "script/Dump.h"
#include "sdk/java/LinuxMemory.h"

namespace fb {

namespace {
// Has to stay equal to `AutoplayDrive::kOpenWorldMode`, or the open world would be printed as a
// level won or lost.
constexpr int kOpenWorldMode = 3;

std::string where(int mode, int level) {
  return "mode=" + std::to_string(mode) + " level=" + std::to_string(level);
}

// Resident pages of this process, in KiB; 0 when /proc cannot tell.
long residentKib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  // The first two fields of statm are total and resident size, both in pages.
  if (!(statm >> pages >> resident)) return 0;
  // With 4096-byte pages, 25000 pages are 25000 * 4 = 100000 KiB.
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
}  // namespace

void AutoplayReport::result(int mode, int level, const AutoplayResult& r) {
  std::string counts = " time=" + Dump::number(r.time) + " crashes=" + std::to_string(r.crashes) +
                       " coins=" + std::to_string(r.coins);
  if (mode == kOpenWorldMode) {
    out_ << "result open-world" << counts << std::endl;
    return;
  }
  const char* end = r.won ? "won " : r.driven ? "driven " : "lost ";
  // Only a lost level prints its reason, though a driven one may carry one.
  bool why = !r.won && !r.driven;
  out_ << "result " << end << where(mode, level) << counts << (why ? " reason=" + r.reason : "")
       << " stars=" << r.stars << std::endl;
}

void AutoplayReport::load(int mode, int level, double ms) {
  out_ << "load " << where(mode, level) << " ms=" << Dump::number(ms) << std::endl;
}

void AutoplayReport::memory(double time) {
  out_ << "memory t=" << Dump::number(time) << memoryFigures() << std::endl;
}

void AutoplayReport::round(int round) {
  out_ << "round " << round << memoryFigures() << std::endl;
}

void AutoplayReport::after(int mode, int level) {
  out_ << "after " << where(mode, level) << memoryFigures() << std::endl;
}

void AutoplayReport::summary(int won, int lost, double wall, double simulated) {
  // Speed is game time over wall time: 1200 s played in 60 s gives 20. A wall time of 0 prints 0
  // instead of dividing by it.
  out_ << "autoplay won=" << won << " lost=" << lost << " wall=" << Dump::number(wall)
       << " simulated=" << Dump::number(simulated)
       << " speed=" << Dump::number(wall > 0.0 ? simulated / wall : 0.0) << std::endl;
}

std::string AutoplayReport::memoryFigures() {
  // A log of its own, so that nothing `LinuxMemory` writes lands in the game's log.
  Log quiet;
  LinuxMemory memory(quiet);
  return " rss=" + std::to_string(residentKib()) +
         "kB heap=" + std::to_string((memory.heapTotal() - memory.heapFree()) / 1024) + "kB";
}

void AutoplayReport::refuse(const std::string& why) {
  out_ << "error: " << why << std::endl;
}

void AutoplayReport::print(const LogLine& line) {
  if (line.level == LogLine::Level::Error) out_ << "error: " << line.text << std::endl;
}

}  // namespace fb
