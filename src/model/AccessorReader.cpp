/*
 * Turns an accessor index into checked, typed values copied out of the glTF buffers. The typed
 * readers go through `locate`, which follows the index to its accessor, buffer view and buffer,
 * throws a `ModelFault` at the first thing that does not hold, and hands back a start pointer,
 * stride and count. The readers then copy element by element with no further range checks, so the
 * bounds rest on `locate` and `view`. `bytes` needs no accessor and starts at `view`.
 */
#include "model/AccessorReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/ModelFault.h"

namespace fb {

namespace {
std::string typeName(int type) {
  switch (type) {
    case TINYGLTF_TYPE_SCALAR:
      return "SCALAR";
    case TINYGLTF_TYPE_VEC2:
      return "VEC2";
    case TINYGLTF_TYPE_VEC3:
      return "VEC3";
    case TINYGLTF_TYPE_VEC4:
      return "VEC4";
    case TINYGLTF_TYPE_MAT2:
      return "MAT2";
    case TINYGLTF_TYPE_MAT3:
      return "MAT3";
    case TINYGLTF_TYPE_MAT4:
      return "MAT4";
    default:
      return "type " + std::to_string(type);
  }
}

std::string componentName(int componentType) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return "byte";
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return "unsigned byte";
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return "short";
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return "unsigned short";
    case TINYGLTF_COMPONENT_TYPE_INT:
      return "int";
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return "unsigned int";
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return "float";
    case TINYGLTF_COMPONENT_TYPE_DOUBLE:
      return "double";
    default:
      return "component type " + std::to_string(componentType);
  }
}

// Right only for the component types the readers accept: `locate` calls it after matching the
// accessor's type against the caller's list, so a signed or double type never gets the default of
// 4.
std::size_t componentSize(int componentType) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return 1;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return 2;
    default:
      return 4;  // the only others read: unsigned int and float
  }
}

// The cast works because tinygltf numbers the vector types by their length. Its matrix codes do
// not follow that, so a reader for matrices would need its own case here.
std::size_t componentsIn(int type) {
  return type == TINYGLTF_TYPE_SCALAR ? 1 : static_cast<std::size_t>(type);  // VEC2..VEC4 are 2..4
}

// Within [0, limit]: `offset` then `length` bytes, without the sum overflowing.
bool fits(std::size_t offset, std::size_t length, std::size_t limit) {
  // The first test guards the subtraction from wrapping below zero. With offset 8, length 4 and
  // limit 10, 4 is more than the 2 bytes left, so it does not fit.
  return offset <= limit && length <= limit - offset;
}
}  // namespace

// A negative index, which tinygltf uses for a missing reference, is refused before the cast would
// turn it into a huge one.
const tinygltf::Accessor& AccessorReader::accessor(int index, const std::string& what) const {
  if (index < 0 || static_cast<std::size_t>(index) >= gltf_.accessors.size()) {
    throw ModelFault(what + ": accessor " + std::to_string(index) + " does not exist");
  }
  return gltf_.accessors[static_cast<std::size_t>(index)];
}

const tinygltf::BufferView& AccessorReader::view(int index, const std::string& what) const {
  if (index < 0 || static_cast<std::size_t>(index) >= gltf_.bufferViews.size()) {
    throw ModelFault(what + ": buffer view " + std::to_string(index) + " does not exist");
  }
  // The view's own numbers come from the file too, so its buffer index and byte range are checked
  // before anyone adds its offset to a pointer.
  const tinygltf::BufferView& v = gltf_.bufferViews[static_cast<std::size_t>(index)];
  if (v.buffer < 0 || static_cast<std::size_t>(v.buffer) >= gltf_.buffers.size()) {
    throw ModelFault(what + ": buffer " + std::to_string(v.buffer) + " does not exist");
  }
  const std::size_t size = gltf_.buffers[static_cast<std::size_t>(v.buffer)].data.size();
  if (!fits(v.byteOffset, v.byteLength, size)) {
    throw ModelFault(what + ": buffer view " + std::to_string(index) + " runs past its buffer (" +
                     std::to_string(v.byteOffset) + " + " + std::to_string(v.byteLength) +
                     " bytes of " + std::to_string(size) + ")");
  }
  return v;
}

// This is the number the file claims, not yet compared with the bytes present, so callers cap it
// before adding it up.
std::size_t AccessorReader::count(int index, const std::string& what) const {
  return accessor(index, what).count;
}

// The order of the checks matters: the type and component type must be known good before the
// element size is computed, and the view before its stride and length are used. The result points
// into the buffer of `gltf_` and owns nothing, so it is good only while that model stays
// unchanged.
AccessorReader::Elements AccessorReader::locate(int index, int type,
                                                std::initializer_list<int> componentTypes,
                                                const std::string& what) const {
  const tinygltf::Accessor& a = accessor(index, what);
  const std::string named = what + ": accessor " + std::to_string(index);
  if (a.sparse.isSparse) throw ModelFault(named + " is sparse, which is not read");
  if (a.type != type) {
    throw ModelFault(named + " holds " + typeName(a.type) + ", expected " + typeName(type));
  }
  if (std::find(componentTypes.begin(), componentTypes.end(), a.componentType) ==
      componentTypes.end()) {
    std::string expected;
    for (int c : componentTypes) expected += (expected.empty() ? "" : " or ") + componentName(c);
    throw ModelFault(named + " holds " + componentName(a.componentType) + ", expected " + expected);
  }
  if (a.bufferView < 0) throw ModelFault(named + " has no buffer view");
  const tinygltf::BufferView& v = view(a.bufferView, what);
  const std::size_t element = componentSize(a.componentType) * componentsIn(type);
  // A stride of 0 means the elements are packed with no gap. Otherwise they are interleaved with
  // other data and the stride is the distance between their starts.
  const std::size_t stride = v.byteStride == 0 ? element : v.byteStride;
  if (stride < element) {
    throw ModelFault(named + ": its buffer view's stride of " + std::to_string(stride) +
                     " bytes is shorter than an element");
  }
  // Limited before the count is multiplied by the stride below and before a reader sizes its
  // vector by it.
  if (a.count > kMostElements) {
    throw ModelFault(named + " has " + std::to_string(a.count) + " elements, more than " +
                     std::to_string(kMostElements));
  }
  // The last element needs no padding after it: three VEC3 floats at stride 16 span 2 * 16 + 12 =
  // 44 bytes, not 48. A count of 0 is set apart because `count - 1` would wrap.
  const std::size_t span = a.count == 0 ? 0 : (a.count - 1) * stride + element;
  if (!fits(a.byteOffset, span, v.byteLength)) {
    throw ModelFault(named + " runs past its buffer view (" + std::to_string(a.byteOffset) + " + " +
                     std::to_string(span) + " bytes of " + std::to_string(v.byteLength) + ")");
  }
  const auto& buffer = gltf_.buffers[static_cast<std::size_t>(v.buffer)].data;
  return Elements{buffer.data() + v.byteOffset + a.byteOffset, stride, a.count, a.componentType};
}

// `type` must be the glTF type with N components, since `locate` checks the bytes for `type` while
// the copy takes N floats. Only float components are accepted, so normalized integers are a fault
// here.
template <int N>
std::vector<glm::vec<N, float>> AccessorReader::floats(int index, int type,
                                                       const std::string& what) const {
  const Elements e = locate(index, type, {TINYGLTF_COMPONENT_TYPE_FLOAT}, what);
  std::vector<glm::vec<N, float>> out(e.count);
  for (std::size_t i = 0; i < e.count; ++i) {
    // Copied rather than read through a float pointer, because a file's offsets need not leave the
    // element aligned for one.
    std::memcpy(&out[i], e.first + i * e.stride, sizeof(float) * N);
    for (int c = 0; c < N; ++c) {
      if (!std::isfinite(out[i][c])) {
        throw ModelFault(what + ": element " + std::to_string(i) + " is not a finite number");
      }
    }
  }
  return out;
}

std::vector<float> AccessorReader::scalars(int index, const std::string& what) const {
  const std::vector<glm::vec<1, float>> read = floats<1>(index, TINYGLTF_TYPE_SCALAR, what);
  std::vector<float> out(read.size());
  std::transform(read.begin(), read.end(), out.begin(), [](glm::vec<1, float> v) { return v.x; });
  return out;
}

std::vector<glm::vec2> AccessorReader::vec2s(int index, const std::string& what) const {
  return floats<2>(index, TINYGLTF_TYPE_VEC2, what);
}

std::vector<glm::vec3> AccessorReader::vec3s(int index, const std::string& what) const {
  return floats<3>(index, TINYGLTF_TYPE_VEC3, what);
}

std::vector<glm::vec4> AccessorReader::vec4s(int index, const std::string& what) const {
  return floats<4>(index, TINYGLTF_TYPE_VEC4, what);
}

// Widens the three index widths to 32 bits. Whether an index names an existing vertex is not known
// here; the caller compares it with its own vertex count.
std::vector<std::uint32_t> AccessorReader::indices(int index, const std::string& what) const {
  const Elements e =
      locate(index, TINYGLTF_TYPE_SCALAR,
             {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
              TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT},
             what);
  std::vector<std::uint32_t> out(e.count);
  const std::size_t size = componentSize(e.componentType);
  for (std::size_t i = 0; i < e.count; ++i) {
    const unsigned char* at = e.first + i * e.stride;
    if (size == 1) {
      out[i] = *at;
    } else if (size == 2) {
      std::uint16_t value = 0;
      std::memcpy(&value, at, sizeof value);
      out[i] = value;
    } else {
      std::memcpy(&out[i], at, sizeof out[i]);
    }
  }
  return out;
}

// Copies the view's whole range and ignores its stride, as suits a packed block. `view` has
// checked the range, so both iterators lie within the buffer.
std::vector<unsigned char> AccessorReader::bytes(int bufferView, const std::string& what) const {
  const tinygltf::BufferView& v = view(bufferView, what);
  const auto& buffer = gltf_.buffers[static_cast<std::size_t>(v.buffer)].data;
  const auto first = buffer.begin() + static_cast<std::ptrdiff_t>(v.byteOffset);
  return {first, first + static_cast<std::ptrdiff_t>(v.byteLength)};
}

}  // namespace fb
