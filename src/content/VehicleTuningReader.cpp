#include "content/VehicleTuningReader.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "content/ContentReader.h"

namespace fb {

namespace {
struct Field {
  const char* name;
  float VehicleTuning::*value;
  float low;
  float high;
  const char* unit;
};

// The wheel base and track come last: their ranges depend on the bus's size.
constexpr std::array<Field, 15> kFields{{
    {"engineForce", &VehicleTuning::engineForce, 1000.0f, 200000.0f, "N"},
    {"topSpeed", &VehicleTuning::topSpeed, 10.0f, 150.0f, "km/h"},
    {"reverseTopSpeed", &VehicleTuning::reverseTopSpeed, 2.0f, 40.0f, "km/h"},
    {"brakeForce", &VehicleTuning::brakeForce, 1000.0f, 500000.0f, "N"},
    {"maxSteerAngle", &VehicleTuning::maxSteerAngle, 5.0f, 60.0f, "degrees"},
    {"wheelRadius", &VehicleTuning::wheelRadius, 0.2f, 1.0f, "m"},
    {"suspensionRestLength", &VehicleTuning::suspensionRestLength, 0.05f, 1.0f, "m"},
    {"suspensionStiffness", &VehicleTuning::suspensionStiffness, 5.0f, 200.0f, "per kg"},
    {"suspensionDamping", &VehicleTuning::suspensionDamping, 0.1f, 50.0f, "per kg"},
    {"suspensionCompression", &VehicleTuning::suspensionCompression, 0.1f, 50.0f, "per kg"},
    {"maxTravel", &VehicleTuning::maxTravel, 0.05f, 1.0f, "m"},
    {"frictionSlip", &VehicleTuning::frictionSlip, 0.1f, 20.0f, ""},
    {"rollInfluence", &VehicleTuning::rollInfluence, 0.0f, 1.0f, ""},
    {"wheelBase", &VehicleTuning::wheelBase, 1.0f, 0.0f, "m"},
    {"track", &VehicleTuning::track, 0.5f, 0.0f, "m"},
}};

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
  float fallback = tuning.*f.value;
  float value = in.number(block, f.name, where, fallback, false);
  if (value >= f.low && value <= f.high) {
    tuning.*f.value = value;
    return;
  }
  in.error(where, f.name, "expected " + range(f) + "; using " + text(fallback));
}

void reportUnknown(ContentReader& in, const nlohmann::json& block, const std::string& where) {
  for (const auto& [key, value] : block.items()) {
    bool known = false;
    for (const Field& f : kFields) known = known || key == f.name;
    if (!known) in.error(where, key, "is not a vehicle setting; ignored");
  }
}
}  // namespace

float VehicleTuningReader::wheelBaseFor(const glm::vec3& size) {
  return std::max(1.0f, 0.6f * size.z);
}

float VehicleTuningReader::trackFor(const glm::vec3& size) {
  return std::max(0.5f, size.x - 0.4f);
}

VehicleTuning VehicleTuningReader::read(ContentReader& in, const nlohmann::json& bus,
                                        const std::string& where, const glm::vec3& size) {
  VehicleTuning tuning;
  tuning.wheelBase = wheelBaseFor(size);
  tuning.track = trackFor(size);
  if (!bus.contains("vehicle")) return tuning;
  const nlohmann::json& block = bus["vehicle"];
  if (!block.is_object()) {
    in.error(where, "vehicle", "expected an object of vehicle settings; using the defaults");
    return tuning;
  }
  const std::string inBlock = where + ": vehicle";
  for (Field f : kFields) {
    // The wheels must stand under the body.
    if (f.value == &VehicleTuning::wheelBase) f.high = size.z;
    if (f.value == &VehicleTuning::track) f.high = size.x;
    readField(in, block, inBlock, f, tuning);
  }
  reportUnknown(in, block, inBlock);
  return tuning;
}

}  // namespace fb
