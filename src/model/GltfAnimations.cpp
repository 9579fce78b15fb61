/*
 * Turns glTF animations into engine clips, one clip per animation and one channel per animated
 * node property. For a channel the node, path and sampler are checked first, then its keyframes
 * are counted against a budget shared by the clips, and only then are times and values read,
 * matched in number and mirrored. `keyframes_` holds that running count and is not reset, so it
 * covers the object's whole life.
 */
#include "model/GltfAnimations.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "model/AxisMirror.h"
#include "model/ModelFault.h"

namespace fb {

namespace {
using Path = ModelAnimation::Path;
using Interpolation = ModelAnimation::Interpolation;

Path pathOf(const std::string& path, const std::string& what) {
  if (path == "translation") return Path::Translation;
  if (path == "rotation") return Path::Rotation;
  if (path == "scale") return Path::Scale;
  throw ModelFault(what + ": animates '" + path + "', not a translation, rotation or scale");
}

Interpolation interpolationOf(const std::string& name, const std::string& what) {
  if (name == "LINEAR") return Interpolation::Linear;
  if (name == "STEP") return Interpolation::Step;
  if (name == "CUBICSPLINE") return Interpolation::CubicSpline;
  throw ModelFault(what + ": interpolation '" + name + "' is not LINEAR, STEP or CUBICSPLINE");
}

// Tangents mirror as values do: the mirror is linear.
glm::vec4 mirrored(Path path, const glm::vec4& v) {
  // The vec4 holds a quaternion as x, y, z, w, while glm's constructor takes w first, hence the
  // reordering on the way in and out. A scale along the axes is the same on both sides of the
  // mirror and passes through.
  switch (path) {
    case Path::Translation:
      return {AxisMirror::point(glm::vec3(v)), 0.0f};
    case Path::Rotation: {
      const glm::quat q = AxisMirror::rotation(glm::quat(v.w, v.x, v.y, v.z));
      return {q.x, q.y, q.z, q.w};
    }
    case Path::Scale:
      break;
  }
  return v;
}
}  // namespace

std::vector<ModelAnimation> GltfAnimations::read() {
  std::vector<ModelAnimation> clips;
  for (const tinygltf::Animation& animation : gltf_.animations) clips.push_back(clip(animation));
  return clips;
}

ModelAnimation GltfAnimations::clip(const tinygltf::Animation& animation) {
  ModelAnimation out;
  out.name = animation.name;
  for (std::size_t i = 0; i < animation.channels.size(); ++i) {
    const tinygltf::AnimationChannel& c = animation.channels[i];
    // Skipped before `channel` is called, because `pathOf` would refuse the path as a fault.
    if (c.target_path == "weights") continue;
    const std::string what = "animation '" + animation.name + "' channel " + std::to_string(i);
    out.channels.push_back(channel(animation, c, what));
    // The times are sorted, so the last is the channel's latest; the clip lasts as long as its
    // longest channel. A channel without keyframes has no last time to ask for.
    if (!out.channels.back().times.empty()) {
      out.duration = std::max(out.duration, out.channels.back().times.back());
    }
  }
  return out;
}

void GltfAnimations::spend(const tinygltf::AnimationSampler& sampler, const std::string& what) {
  // Each count is at most the limit before it is added, so the sum cannot wrap.
  for (int accessor : {sampler.input, sampler.output}) {
    // Capping at one past the limit still trips the test below. A channel with 600 times and 600
    // values spends 1200, and a second channel on the same sampler spends 1200 again.
    keyframes_ += std::min(reader_.count(accessor, what), kMostKeyframes + 1);
    if (keyframes_ > kMostKeyframes) {
      throw ModelFault(what + ": the animations have more than the " +
                       std::to_string(kMostKeyframes) + " keyframes a model may have");
    }
  }
}

ModelAnimation::Channel GltfAnimations::channel(const tinygltf::Animation& animation,
                                                const tinygltf::AnimationChannel& c,
                                                const std::string& what) {
  ModelAnimation::Channel out;
  if (c.target_node < 0 || static_cast<std::size_t>(c.target_node) >= gltf_.nodes.size()) {
    throw ModelFault(what + ": node " + std::to_string(c.target_node) + " does not exist");
  }
  out.node = c.target_node;
  out.path = pathOf(c.target_path, what);
  if (c.sampler < 0 || static_cast<std::size_t>(c.sampler) >= animation.samplers.size()) {
    throw ModelFault(what + ": sampler " + std::to_string(c.sampler) + " does not exist");
  }
  const tinygltf::AnimationSampler& sampler =
      animation.samplers[static_cast<std::size_t>(c.sampler)];
  out.interpolation = interpolationOf(sampler.interpolation, what);
  spend(sampler, what);
  out.times = reader_.scalars(sampler.input, what + " times");
  // Equal neighbouring times pass; only a step backwards is refused.
  if (std::is_sorted_until(out.times.begin(), out.times.end()) != out.times.end()) {
    throw ModelFault(what + " times: they go back in time");
  }
  if (out.path == Path::Rotation) {
    out.values = reader_.vec4s(sampler.output, what + " values");
  } else {
    for (const glm::vec3& v : reader_.vec3s(sampler.output, what + " values")) {
      out.values.emplace_back(v, 0.0f);
    }
  }
  // A cubic spline stores an in-tangent, a value and an out-tangent for each time, so 4 times need
  // 12 values.
  const std::size_t perTime = out.interpolation == Interpolation::CubicSpline ? 3 : 1;
  if (out.values.size() != out.times.size() * perTime) {
    throw ModelFault(what + ": " + std::to_string(out.values.size()) + " values for " +
                     std::to_string(out.times.size()) + " keyframes");
  }
  for (glm::vec4& v : out.values) v = mirrored(out.path, v);
  return out;
}

}  // namespace fb
