/*
 * Builds a bus's VehicleTuning, starting from the defaults and a wheel base and track worked out
 * from its size. Plain numbers are read through one table of names, members and ranges; the gear
 * ratios and torque curve have readers of their own. The engine speeds are compared last, once the
 * numbers and the curve are settled, because each may be valid alone and still not fit the others.
 * Keys that match no setting are reported and ignored.
 */
#include "content/VehicleTuningReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "content/ContentReader.h"

namespace fb {

namespace {
// One row per plain number. The member pointer lets readField() serve them all, and both limits
// are themselves allowed.
struct Field {
  const char* name;
  float VehicleTuning::*value;
  float low;
  float high;
  const char* unit;
};

// The wheel base and track come last: their ranges depend on the bus's size.
constexpr std::array<Field, 23> kFields{{
    {"engineForce", &VehicleTuning::engineForce, 1000.0f, 200000.0f, "N"},
    {"topSpeed", &VehicleTuning::topSpeed, 10.0f, 150.0f, "km/h"},
    {"reverseTopSpeed", &VehicleTuning::reverseTopSpeed, 2.0f, 40.0f, "km/h"},
    {"brakeForce", &VehicleTuning::brakeForce, 1000.0f, 500000.0f, "N"},
    {"maxSteerAngle", &VehicleTuning::maxSteerAngle, 5.0f, 60.0f, "degrees"},
    {"steerTime", &VehicleTuning::steerTime, 0.05f, 3.0f, "s"},
    {"idleRpm", &VehicleTuning::idleRpm, 300.0f, 1500.0f, "rpm"},
    {"maxRpm", &VehicleTuning::maxRpm, 1000.0f, 8000.0f, "rpm"},
    {"finalDrive", &VehicleTuning::finalDrive, 1.0f, 20.0f, ""},
    {"shiftUpRpm", &VehicleTuning::shiftUpRpm, 500.0f, 8000.0f, "rpm"},
    {"shiftDownRpm", &VehicleTuning::shiftDownRpm, 300.0f, 8000.0f, "rpm"},
    {"shiftTime", &VehicleTuning::shiftTime, 0.0f, 2.0f, "s"},
    {"wheelRadius", &VehicleTuning::wheelRadius, 0.2f, 1.0f, "m"},
    {"suspensionRestLength", &VehicleTuning::suspensionRestLength, 0.05f, 1.0f, "m"},
    {"suspensionStiffness", &VehicleTuning::suspensionStiffness, 5.0f, 200.0f, "per kg"},
    {"suspensionDamping", &VehicleTuning::suspensionDamping, 0.1f, 50.0f, "per kg"},
    {"suspensionCompression", &VehicleTuning::suspensionCompression, 0.1f, 50.0f, "per kg"},
    {"maxTravel", &VehicleTuning::maxTravel, 0.05f, 1.0f, "m"},
    {"frictionSlip", &VehicleTuning::frictionSlip, 0.1f, 20.0f, ""},
    {"rollInfluence", &VehicleTuning::rollInfluence, 0.0f, 1.0f, ""},
    {"pitchInfluence", &VehicleTuning::pitchInfluence, 0.0f, 8.0f, ""},
    {"wheelBase", &VehicleTuning::wheelBase, 1.0f, 0.0f, "m"},
    {"track", &VehicleTuning::track, 0.5f, 0.0f, "m"},
}};

// A stream writes 0.05 as "0.05", where std::to_string would give "0.050000".
std::string text(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

std::string range(const Field& f) {
  std::string units = *f.unit ? std::string(" ") + f.unit : "";
  return text(f.low) + " to " + text(f.high) + units;
}

void readField(ContentReader& in, const nlohmann::json& block, const std::string& where, Field f,
               VehicleTuning& tuning) {
  // What the tuning already holds stands in for a bad value: the default, or for wheel base and
  // track the value taken from the bus's size.
  float fallback = tuning.*f.value;
  float value = in.number(block, f.name, where, fallback, false);
  // Asks whether the value is inside rather than outside, so a NaN is refused too.
  if (value >= f.low && value <= f.high) {
    tuning.*f.value = value;
    return;
  }
  in.error(where, f.name, "expected " + range(f) + "; using " + text(fallback));
}

// The error texts in readGearbox() spell out these limits as 8 and 12 and must change with them.
constexpr std::size_t kMostGears = 8;
constexpr std::size_t kMostTorquePoints = 12;

// Falling ratios, each a plausible gear's.
bool readRatios(const nlohmann::json& list, std::vector<float>& ratios) {
  if (!list.is_array() || list.empty() || list.size() > kMostGears) return false;
  // The list is emptied before it is checked, so a failure leaves it partly filled and the caller
  // must put the default back.
  ratios.clear();
  for (const nlohmann::json& r : list) {
    if (!r.is_number() || r.get<float>() < 0.2f || r.get<float>() > 20.0f) return false;
    // Equal ratios are refused as well: [3.5, 2, 2] fails at its third entry.
    if (!ratios.empty() && r.get<float>() >= ratios.back()) return false;
    ratios.push_back(r.get<float>());
  }
  return true;
}

// [rpm, share] pairs at rising engine speeds, shares from 0 to 1, some torque somewhere.
bool readCurve(const nlohmann::json& list, std::vector<TorquePoint>& curve) {
  if (!list.is_array() || list.size() < 2 || list.size() > kMostTorquePoints) return false;
  curve.clear();
  float peak = 0.0f;
  for (const nlohmann::json& p : list) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
    TorquePoint point{p[0].get<float>(), p[1].get<float>()};
    // A number too large for a float can turn infinite, which the comparison with 0 alone would
    // let through.
    if (!(std::isfinite(point.rpm) && point.rpm > 0.0f)) return false;
    if (!(point.share >= 0.0f && point.share <= 1.0f)) return false;
    if (!curve.empty() && point.rpm <= curve.back().rpm) return false;
    peak = std::max(peak, point.share);
    curve.push_back(point);
  }
  // A curve whose shares are all 0 would give no torque at any speed.
  return peak > 0.0f;
}

void readGearbox(ContentReader& in, const nlohmann::json& block, const std::string& where,
                 VehicleTuning& tuning) {
  // A fresh copy is needed because a failed read has already overwritten the lists in `tuning`.
  const VehicleTuning defaults;
  // A list that is left out is not an error; the tuning keeps the one it has.
  if (block.contains("gearRatios") && !readRatios(block["gearRatios"], tuning.gearRatios)) {
    in.error(where, "gearRatios",
             "expected 1 to 8 falling ratios from 0.2 to 20; using the default gearbox");
    tuning.gearRatios = defaults.gearRatios;
  }
  if (block.contains("torqueCurve") && !readCurve(block["torqueCurve"], tuning.torqueCurve)) {
    in.error(where, "torqueCurve",
             "expected 2 to 12 [rpm, share of the peak] points at rising rpm, shares 0 to 1; "
             "using the default curve");
    tuning.torqueCurve = defaults.torqueCurve;
  }
}

// Idle below shifting down below shifting up, within the governed speed and the curve: else the
// gearbox would hunt or never leave first gear.
void checkEngineSpeeds(ContentReader& in, const std::string& where, VehicleTuning& tuning) {
  // With a curve ending at 1800 rpm, shifting up at 2000 fails even under a maxRpm of 2200. The
  // last point is the highest speed, since readCurve() takes only rising ones. back() needs a
  // curve that is not empty.
  const bool ordered =
      tuning.idleRpm < tuning.shiftDownRpm && tuning.shiftDownRpm < tuning.shiftUpRpm &&
      tuning.shiftUpRpm <= tuning.maxRpm && tuning.shiftUpRpm <= tuning.torqueCurve.back().rpm;
  if (ordered) return;
  const VehicleTuning defaults;
  in.error(where, "shiftUpRpm",
           "expected idleRpm < shiftDownRpm < shiftUpRpm <= maxRpm and the torque curve's last "
           "rpm; using the default engine");
  // All five go back together, because a default mixed with the file's other speeds could be out
  // of order again. The gear ratios are not part of the comparison and stay.
  tuning.idleRpm = defaults.idleRpm;
  tuning.maxRpm = defaults.maxRpm;
  tuning.shiftUpRpm = defaults.shiftUpRpm;
  tuning.shiftDownRpm = defaults.shiftDownRpm;
  tuning.torqueCurve = defaults.torqueCurve;
}

void reportUnknown(ContentReader& in, const nlohmann::json& block, const std::string& where) {
  for (const auto& [key, value] : block.items()) {
    bool known = key == "gearRatios" || key == "torqueCurve";
    // The table is the list of known names, so a new row is accepted here at once; the two lists
    // outside it are named above.
    for (const Field& f : kFields) known = known || key == f.name;
    if (!known) in.error(where, key, "is not a vehicle setting; ignored");
  }
}
}  // namespace

float VehicleTuningReader::wheelBaseFor(const glm::vec3& size) {
  // A 12 m bus gets 7.2 m. The floor of 1 m is the lowest wheel base the table allows.
  return std::max(1.0f, 0.6f * size.z);
}

float VehicleTuningReader::trackFor(const glm::vec3& size) {
  // A bus 2.5 m wide gets 2.1 m. The floor of 0.5 m matches the table's lowest track.
  return std::max(0.5f, size.x - 0.4f);
}

VehicleTuning VehicleTuningReader::read(ContentReader& in, const nlohmann::json& bus,
                                        const std::string& where, const glm::vec3& size) {
  VehicleTuning tuning;
  // Set before the block is looked at, so a bus without one has them too and readField() finds
  // them as fallbacks.
  tuning.wheelBase = wheelBaseFor(size);
  tuning.track = trackFor(size);
  if (!bus.contains("vehicle")) return tuning;
  const nlohmann::json& block = bus["vehicle"];
  if (!block.is_object()) {
    in.error(where, "vehicle", "expected an object of vehicle settings; using the defaults");
    return tuning;
  }
  const std::string inBlock = where + ": vehicle";
  // Each row is copied, so its upper limit can be set for this bus while the table stays constant.
  for (Field f : kFields) {
    // The wheels must stand under the body.
    if (f.value == &VehicleTuning::wheelBase) f.high = size.z;
    if (f.value == &VehicleTuning::track) f.high = size.x;
    readField(in, block, inBlock, f, tuning);
  }
  readGearbox(in, block, inBlock, tuning);
  // Must follow readGearbox(), as it compares against the curve finally in use and may replace it.
  checkEngineSpeeds(in, inBlock, tuning);
  reportUnknown(in, block, inBlock);
  return tuning;
}

}  // namespace fb
