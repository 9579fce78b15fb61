/*
 * Turns a recorded run into bytes and back. The layout is magic, header fields, frame count, tape
 * length, tape, then a 32-bit FNV-1a sum of all that precedes it. Writing and parsing must walk
 * the same fields in the same order and widths, so a change to one side needs the same change in
 * the other and a new format version. Saving and loading wrap this pair with file access.
 */
#include "replay/ReplayFile.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "replay/ReplayTape.h"

namespace fb {

namespace {
constexpr char kMagic[4] = {'F', 'B', 'R', 'P'};
// A longer tape than a day of driving is not a run this game made.
constexpr std::uint32_t kMostFrames = 24u * 3600u * 240u;

std::uint32_t fnv32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

class Out {
 public:
  // The type of the argument decides the width on disk, so changing a header field's type changes
  // the layout.
  template <class T>
  void put(T value) {
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    for (std::uint8_t b : raw) bytes.push_back(b);
  }
  std::vector<std::uint8_t> bytes;
};

class In {
 public:
  In(const std::vector<std::uint8_t>& bytes, std::size_t end) : bytes_(bytes), end_(end) {}
  template <class T>
  bool get(T& value) {
    // The position never passes the end, so this subtraction cannot wrap; a short read leaves both
    // the value and the position untouched.
    if (end_ - at_ < sizeof(T)) return false;
    std::memcpy(&value, bytes_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return true;
  }
  std::size_t at() const { return at_; }
  std::size_t left() const { return end_ - at_; }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t end_;
  std::size_t at_ = 0;
};

// Success is judged by `error` still being empty, so it must come in empty.
bool readHeader(In& in, ReplayHeader& h, std::string& error) {
  std::uint8_t limited = 0;
  bool whole = in.get(h.seed) && in.get(h.mode) && in.get(h.level) && in.get(h.bus) &&
               in.get(h.coins) && in.get(h.ads) && in.get(limited) && in.get(h.dt) &&
               in.get(h.content);
  if (!whole) error = "it is cut short";
  // The flag takes a whole byte, of which only 0 and 1 are accepted.
  if (whole && limited > 1) error = "it holds a run no game makes";
  h.limited = limited != 0;
  return error.empty();
}
}  // namespace

std::vector<std::uint8_t> ReplayFile::bytes() const {
  // Values are copied in the machine's own byte order, so a big-endian build would write another
  // format.
  static_assert(std::endian::native == std::endian::little, "replays are little-endian");
  Out out;
  for (char c : kMagic) out.put(c);
  out.put(header.version);
  out.put(header.seed);
  out.put(header.mode);
  out.put(header.level);
  out.put(header.bus);
  out.put(header.coins);
  out.put(header.ads);
  out.put(static_cast<std::uint8_t>(header.limited));
  out.put(header.dt);
  out.put(header.content);
  out.put(frames);
  out.put(static_cast<std::uint32_t>(tape.size()));
  for (std::uint8_t b : tape) out.bytes.push_back(b);
  // The sum covers every byte put so far, so it has to be the last thing written.
  out.put(fnv32(out.bytes.data(), out.bytes.size()));
  return out.bytes;
}

std::optional<ReplayFile> ReplayFile::parse(const std::vector<std::uint8_t>& bytes,
                                            std::string& error) {
  // The 4 is the version's size: with at least 8 bytes present, the reads of magic and version
  // below cannot run short.
  if (bytes.size() < sizeof(kMagic) + 4 || std::memcmp(bytes.data(), kMagic, 4) != 0) {
    error = "it is not a replay";
    return std::nullopt;
  }
  In in(bytes, bytes.size());
  std::uint32_t magic = 0;
  ReplayFile file;
  in.get(magic);
  in.get(file.header.version);
  // Checked before any other field, because another format may lay out the rest differently.
  if (file.header.version != ReplayHeader::kVersion) {
    error = "it was made by replay format " + std::to_string(file.header.version) +
            ", and this build plays format " + std::to_string(ReplayHeader::kVersion);
    return std::nullopt;
  }
  std::uint32_t length = 0;
  if (!readHeader(in, file.header, error)) return std::nullopt;
  // The length is widened before the 4 bytes of the sum are added, so that a length near the
  // 32-bit limit does not wrap to a small number where sizes are 64-bit.
  if (!in.get(file.frames) || !in.get(length) || in.left() < std::size_t{length} + 4) {
    error = "it is cut short";
    return std::nullopt;
  }
  const std::size_t sumAt = in.at() + length;
  std::uint32_t sum = 0;
  std::memcpy(&sum, bytes.data() + sumAt, sizeof(sum));
  // The sum must also end the file: extra bytes after it are refused like a wrong sum.
  if (sumAt + 4 != bytes.size() || sum != fnv32(bytes.data(), sumAt)) {
    error = "it is damaged (its checksum does not match)";
    return std::nullopt;
  }
  // The test on `dt` is written as a negated range so that a NaN, which fails every comparison, is
  // refused too.
  if (file.frames > kMostFrames || !(file.header.dt > 0.0 && file.header.dt <= 1.0)) {
    error = "it holds a run no game makes";
    return std::nullopt;
  }
  file.tape.assign(bytes.begin() + static_cast<long>(in.at()),
                   bytes.begin() + static_cast<long>(sumAt));
  // Reads the whole tape once to prove it. The loop may go one frame past the stated count, so a
  // tape of 5 frames in a file claiming 3 stops at 4 and is refused.
  ReplayTapeReader reader(file.tape);
  ReplayStep step;
  std::uint32_t frames = 0;
  while (frames <= file.frames && reader.next(step)) ++frames;
  if (!reader.error().empty() || frames != file.frames) {
    error = reader.error().empty() ? "its tape does not hold its frames" : reader.error();
    return std::nullopt;
  }
  return file;
}

bool ReplayFile::save(const std::filesystem::path& path, std::string& error) const {
  std::error_code ec;
  // The result is not looked at here: when the folder is not there, opening the file below fails
  // and reports it.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path part = path.string() + ".part";
  const std::vector<std::uint8_t> all = bytes();
  {
    // The inner block closes the stream before the rename, and the flush brings out write errors
    // while they can still be reported.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(all.data()), static_cast<std::streamsize>(all.size()));
    out.flush();
    if (!out) {
      std::filesystem::remove(part, ec);
      error = "cannot write " + path.string();
      return false;
    }
  }
  std::filesystem::rename(part, path, ec);
  if (ec) {
    // The rename's failure has already been tested, so its error code can be reused for the
    // clean-up.
    std::filesystem::remove(part, ec);
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

std::optional<ReplayFile> ReplayFile::load(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "it cannot be read";
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  return parse(bytes, error);
}

}  // namespace fb
