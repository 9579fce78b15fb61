#include "model/ModelLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "model/ModelTesting.h"
#include "model/Png.h"

namespace fb {
namespace {

using test::GlbBuilder;
using test::oneTriangle;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A bus in small: a red livery and see-through lit glass on the body's mesh, a wheel nested
// under the body, a hub under the wheel, and a lamp node of its own beside the body.
GlbBuilder smallBus() {
  GlbBuilder b;
  const int livery = b.material("livery", {0.8f, 0.1f, 0.1f, 1.0f});
  // material() writes a name and a base colour; the other factors are set in the JSON by hand.
  // Materials are numbered in the order they are made, so the livery is 0 and the glass below is
  // 1.
  b.json["materials"][0]["pbrMetallicRoughness"]["metallicFactor"] = 0.25;
  b.json["materials"][0]["pbrMetallicRoughness"]["roughnessFactor"] = 0.6;
  const int glass = b.material("glass", {0.2f, 0.3f, 0.4f, 0.3f});
  b.json["materials"][1]["alphaMode"] = "BLEND";
  b.json["materials"][1]["emissiveFactor"] = {0.1, 0.2, 0.3};
  const int body = b.triangle("body", glm::vec3(0.0f), livery);
  const int window = b.triangle("window", glm::vec3(0.0f, 0.0f, 1.0f), glass);
  // The window's primitive is copied into the body's mesh, which gives that mesh two primitives of
  // different materials. The window's own mesh stays in the file without a node that draws it, so
  // the model has three meshes though two are placed.
  b.json["meshes"][body]["primitives"].push_back(b.json["meshes"][window]["primitives"][0]);
  const int wheel = b.triangle("wheel", glm::vec3(0.0f), livery);
  const int bodyNode = b.node("Body", body);
  const int wheelNode = b.node("Wheel_FL", wheel);
  // These are glTF's coordinates: the loader turns x round, so the test looks for the wheel at
  // -0.9.
  b.json["nodes"][wheelNode]["translation"] = {0.9, 0.5, 2.0};
  // A node without a mesh has to stay in the tree, with -1 as its mesh.
  const int hub = b.node("Hub");
  // Nodes are numbered as they are made: body 0, wheel 1, hub 2, lamp 3. The lamp is never made a
  // child, so the roots are 0 and 3.
  b.child(bodyNode, wheelNode);
  b.child(wheelNode, hub);
  b.node("Light_Head_L");
  return b;
}

// Compares within 1e-5, for values that have gone through the nodes' transforms or were read from
// JSON as doubles.
void expectNear(const glm::vec3& got, const glm::vec3& want) {
  EXPECT_NEAR(got.x, want.x, 1e-5f);
  EXPECT_NEAR(got.y, want.y, 1e-5f);
  EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST(ModelLoader, ReadsMaterialsMeshesAndNestedNodes) {
  Log log;
  const Model model = test::load(smallBus().glb(), log);
  EXPECT_THAT(test::errors(log), ElementsAre());
  EXPECT_EQ(model.name, "test");
  ASSERT_EQ(model.materials.size(), 2u);
  const ModelMaterial& livery = model.materials[0];
  EXPECT_EQ(livery.name, "livery");
  EXPECT_EQ(livery.baseColor, glm::vec4(0.8f, 0.1f, 0.1f, 1.0f));
  EXPECT_FLOAT_EQ(livery.metallic, 0.25f);
  EXPECT_FLOAT_EQ(livery.roughness, 0.6f);
  EXPECT_FALSE(livery.blend);
  // -1 says that the material has no image and its colour stands alone.
  EXPECT_EQ(livery.baseColorImage, -1);
  const ModelMaterial& glass = model.materials[1];
  EXPECT_TRUE(glass.blend);
  EXPECT_FLOAT_EQ(glass.baseColor.a, 0.3f);
  expectNear(glass.emissive, {0.1f, 0.2f, 0.3f});

  ASSERT_EQ(model.meshes.size(), 3u);
  ASSERT_EQ(model.meshes[0].primitives.size(), 2u);
  EXPECT_EQ(model.meshes[0].primitives[0].material, 0);
  EXPECT_EQ(model.meshes[0].primitives[1].material, 1);
  // Mirroring x leaves the order of the corners as it is in the file.
  EXPECT_EQ(model.meshes[0].primitives[0].indices, (std::vector<std::uint32_t>{0, 1, 2}));

  ASSERT_EQ(model.nodes.size(), 4u);
  EXPECT_THAT(model.roots, ElementsAre(0, 3));
  EXPECT_THAT(model.nodes[0].children, ElementsAre(1));
  EXPECT_EQ(model.nodes[1].parent, 0);
  EXPECT_THAT(model.nodes[1].children, ElementsAre(2));
  EXPECT_EQ(model.nodes[2].parent, 1);
  EXPECT_EQ(model.nodes[2].mesh, -1);
  EXPECT_EQ(model.nodes[3].parent, -1);
  EXPECT_EQ(model.findNode("Wheel_FL"), &model.nodes[1]);
  // A name that no node has gives null, not the nearest match: the bus has Wheel_FL alone.
  EXPECT_EQ(model.findNode("Wheel_RR"), nullptr);
  expectNear(model.findNode("Wheel_FL")->translation, {-0.9f, 0.5f, 2.0f});

  // The body's triangles, and the wheel's where its node puts it, mirrored.
  expectNear(model.bounds.min, {-1.9f, 0.0f, 0.0f});
  // The wheel's x runs from 0 to -1 once mirrored and its node adds -0.9, which makes the least x
  // -1.9. Its y reaches 1 + 0.5 = 1.5, and its z of 2 lies beyond the window's 1.
  expectNear(model.bounds.max, {0.0f, 1.5f, 2.0f});
}

TEST(ModelLoader, ReadsGltfJsonWithItsBufferInsideAsItReadsGlb) {
  Log log;
  const Model fromJson = test::load(smallBus().gltf(), log);
  const Model fromGlb = test::load(smallBus().glb(), log);
  EXPECT_THAT(test::errors(log), ElementsAre());
  ASSERT_EQ(fromJson.nodes.size(), fromGlb.nodes.size());
  // Primitive 1 is the window's, whose positions lie well inside the buffer, so a wrong offset or
  // a slip in the base64 would show here. Both ways carry the same bytes, so the floats must match
  // exactly.
  EXPECT_EQ(fromJson.meshes[0].primitives[1].positions, fromGlb.meshes[0].primitives[1].positions);
  expectNear(fromJson.bounds.max, fromGlb.bounds.max);
}

// glTF asks for flat normals where a file gives none: every triangle gets its own corners,
// each with the triangle's outward normal (mirrored, as the positions are).
TEST(ModelLoader, MakesFlatNormalsWhereTheFileHasNone) {
  GlbBuilder b;
  // Four points for two triangles that share the edge from point 0 to point 1. The -1 for normals
  // leaves them out of the file.
  const int positions = b.vec3s({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}});
  b.node("Wedge", b.mesh("wedge", positions, -1, b.indices({0, 1, 2, 0, 3, 1}), -1));
  Log log;
  const Model model = test::load(b.glb(), log);
  EXPECT_THAT(test::errors(log), ElementsAre());
  const ModelPrimitive& p = model.meshes[0].primitives[0];
  // Two triangles of three corners make 6 vertices from the file's 4: the shared points are
  // doubled, because one vertex cannot hold two flat normals. The indices then simply count up.
  ASSERT_EQ(p.positions.size(), 6u);
  EXPECT_EQ(p.indices, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
  for (int corner = 0; corner < 3; ++corner) expectNear(p.normals[corner], {0, 0, 1});
  // The second triangle goes from the origin to (0, 0, -1) and (1, 0, 0); the cross product of
  // those two edges is (0, -1, 0), so it faces down. Mirroring x changes neither this normal nor
  // the first one.
  for (int corner = 3; corner < 6; ++corner) expectNear(p.normals[corner], {0, -1, 0});
  // Vertex 4 is the middle corner of the second triangle, the file's point 3.
  expectNear(p.positions[4], {0, 0, -1});
}

TEST(ModelLoader, TakesANodeMatrixApartAsItsTranslationRotationAndScale) {
  GlbBuilder b = oneTriangle();
  // Turned 90 degrees about y, scaled by 2, moved 3 m along x: glTF's columns.
  b.json["nodes"][0]["matrix"] = {0, 0, -2, 0, 0, 2, 0, 0, 2, 0, 0, 0, 3, 0, 0, 1};
  // The same placing given in parts. The matrix's first three columns are (0, 0, -2), (0, 2, 0)
  // and (2, 0, 0): each is 2 long, which is the scale, and what is left after dividing by it is
  // the quarter turn.
  GlbBuilder parts = oneTriangle();
  parts.json["nodes"][0]["rotation"] = {0, std::sqrt(0.5), 0, std::sqrt(0.5)};
  parts.json["nodes"][0]["scale"] = {2, 2, 2};
  parts.json["nodes"][0]["translation"] = {3, 0, 0};
  Log log;
  const ModelNode byMatrix = test::load(b.glb(), log).nodes[0];
  const ModelNode byParts = test::load(parts.glb(), log).nodes[0];
  EXPECT_THAT(test::errors(log), ElementsAre());
  expectNear(byMatrix.translation, byParts.translation);
  expectNear(byMatrix.scale, byParts.scale);
  // A quaternion and its negative are the same turn, so the dot product may come out as 1 or -1;
  // both are right.
  EXPECT_NEAR(std::abs(glm::dot(byMatrix.rotation, byParts.rotation)), 1.0f, 1e-5f);
}

// A door clip as a designer's file would bring it: the door swings about y and slides out.
TEST(ModelLoader, ReadsNodeAnimationsMirroredAsTheNodes) {
  GlbBuilder b = oneTriangle();
  const int times = b.floats({0.0f, 0.5f, 1.5f});
  const float s = std::sqrt(0.5f);
  // glTF stores a quaternion as x, y, z, w: these are no turn, a quarter turn and a half turn
  // about y.
  const int turns = b.vec4s({{0, 0, 0, 1}, {0, s, 0, s}, {0, 1, 0, 0}});
  const int slides = b.vec3s({{0, 0, 0}, {0.2f, 0, 0}, {0.4f, 0, 0}});
  // The first sampler asks for STEP; the second names no interpolation, which glTF reads as
  // LINEAR. Each channel ties one sampler to one property of node 0.
  b.json["animations"] = {
      {{"name", "door_open"},
       {"samplers",
        {{{"input", times}, {"output", turns}, {"interpolation", "STEP"}},
         {{"input", times}, {"output", slides}}}},
       {"channels",
        {{{"sampler", 0}, {"target", {{"node", 0}, {"path", "rotation"}}}},
         {{"sampler", 1}, {"target", {{"node", 0}, {"path", "translation"}}}}}}}};
  Log log;
  const Model model = test::load(b.glb(), log);
  EXPECT_THAT(test::errors(log), ElementsAre());
  const ModelAnimation* door = model.findAnimation("door_open");
  ASSERT_NE(door, nullptr);
  // The clip lasts until its latest keyframe, at 1.5 s.
  EXPECT_FLOAT_EQ(door->duration, 1.5f);
  ASSERT_EQ(door->channels.size(), 2u);
  const ModelAnimation::Channel& turn = door->channels[0];
  EXPECT_EQ(turn.node, 0);
  EXPECT_EQ(turn.path, ModelAnimation::Path::Rotation);
  EXPECT_EQ(turn.interpolation, ModelAnimation::Interpolation::Step);
  EXPECT_EQ(turn.times, (std::vector<float>{0.0f, 0.5f, 1.5f}));
  // Mirroring x turns a rotation about y the other way, so its y changes sign and its w does not.
  // Changing a sign is exact in floats, so the values can be compared for equality.
  EXPECT_EQ(turn.values[1], glm::vec4(0, -s, 0, s));
  const ModelAnimation::Channel& slide = door->channels[1];
  EXPECT_EQ(slide.interpolation, ModelAnimation::Interpolation::Linear);
  // Values of every path are held as vec4: a translation fills x, y and z, with x mirrored, and
  // leaves w at 0.
  EXPECT_EQ(slide.values[2], glm::vec4(-0.4f, 0, 0, 0));
}

TEST(ModelLoader, DecodesAnEmbeddedPngOnceForTheMaterialsSharingIt) {
  GlbBuilder b;
  // Red, green, blue and a white of alpha 128, row by row. Four different pixels show up swapped
  // rows or channels, and the 128 shows that alpha is kept.
  const std::vector<std::uint8_t> pixels = {255, 0, 0,   255, 0,   255, 0,   255,
                                            0,   0, 255, 255, 255, 255, 255, 128};
  const int texture = b.texture(test::png(2, 2, pixels));
  // Both materials name the same texture, so decoding once must leave one image and both materials
  // pointing at its index, 0.
  for (const char* name : {"livery", "seats"}) {
    b.material(name, glm::vec4(1.0f));
    b.json["materials"].back()["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", texture}};
  }
  b.node("Body", b.triangle("body", glm::vec3(0.0f), 0));
  Log log;
  const Model model = test::load(b.glb(), log);
  EXPECT_THAT(test::errors(log), ElementsAre());
  ASSERT_EQ(model.images.size(), 1u);
  EXPECT_EQ(model.images[0].width, 2);
  EXPECT_EQ(model.images[0].height, 2);
  EXPECT_EQ(model.images[0].rgba, pixels);
  EXPECT_EQ(model.materials[0].baseColorImage, 0);
  EXPECT_EQ(model.materials[1].baseColorImage, 0);
}

// Files that cannot be used whole: each is one error line naming the file and the fault, and
// the stand-in box in the model's place.
struct Broken {
  const char* name;
  // A function rather than the bytes themselves, so a file is built when its own test runs and not
  // while the table is set up. That matters for the cases that make very large files.
  std::function<std::string()> bytes;
  // A part of the error line that names the fault; the test checks the file's name and the ending
  // for all cases alike.
  const char* line;
  // Without this gtest would print the struct byte by byte when a case fails.
  friend void PrintTo(const Broken& broken, std::ostream* out) { *out << broken.name; }
};

class ModelLoaderBroken : public ::testing::TestWithParam<Broken> {};

TEST_P(ModelLoaderBroken, SaysWhatIsWrongAndStandsInABox) {
  Log log;
  const Model model = test::load(GetParam().bytes(), log);
  EXPECT_TRUE(model.isStandIn());
  EXPECT_EQ(model.meshes.size(), 1u);
  const std::vector<std::string> lines = test::errors(log);
  // An ASSERT, as the checks below read lines[0]. A second line would fail it too: one fault must
  // not be reported twice.
  ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
  EXPECT_THAT(lines[0], StartsWith("test.glb: "));
  EXPECT_THAT(lines[0], HasSubstr(GetParam().line));
  EXPECT_THAT(lines[0], EndsWith(": a grey box stands in"));
}

// A copy of the one-triangle model with its JSON changed by `edit`.
std::function<std::string()> edited(std::function<void(nlohmann::json&)> edit) {
  // `edit` is captured by copy, because the function returned is called long after this call has
  // ended.
  return [edit] {
    GlbBuilder b = oneTriangle();
    edit(b.json);
    return b.glb();
  };
}

// A mesh of the given points with no normals, indices or material, so the points are the one thing
// in it that can be at fault.
std::function<std::string()> positionsOf(std::vector<glm::vec3> positions) {
  return [positions] {
    GlbBuilder b;
    const int p = b.vec3s(positions);
    b.node("Body", b.mesh("body", p, -1, -1, -1));
    return b.glb();
  };
}

// JSON has no way to write these two, but the binary buffer holds any float, so a file can bring
// them in.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The edits count on how the one-triangle model is laid out: accessors and buffer views 0, 1 and 2
// are its positions, normals and indices, of 36, 36 and 6 bytes, 78 in all. Its mesh is 'body' and
// its node 'Body', both number 0. If that model changes, the numbers in the expected lines change
// with it.
INSTANTIATE_TEST_SUITE_P(
    Files, ModelLoaderBroken,
    ::testing::Values(
        Broken{"not_a_model", [] { return std::string("PK\3\4 a zip file"); },
               "is not a glTF or GLB model"},
        Broken{"empty", [] { return std::string(); }, "is not a glTF or GLB model"},
        Broken{"json_cut_short", [] { return std::string("{\"asset\": {\"vers"); },
               "is not a glTF model that can be read"},
        Broken{"truncated",
               [] {
                 // The first half still holds the GLB header, whose length field now promises more
                 // bytes than there are.
                 const std::string whole = oneTriangle().glb();
                 return whole.substr(0, whole.size() / 2);
               },
               "is truncated"},
        Broken{"header_cut_short", [] { return std::string("glTF\2\0\0\0"); }, "is truncated"},
        Broken{"accessor_past_its_view",
               edited([](nlohmann::json& j) { j["accessors"][0]["count"] = 4; }),
               "mesh 0 'body' primitive 0 positions: accessor 0 runs past its buffer view"},
        Broken{"accessor_offset_past_its_view",
               edited([](nlohmann::json& j) { j["accessors"][2]["byteOffset"] = 1u << 31; }),
               "primitive 0 indices: accessor 2 runs past its buffer view"},
        Broken{"view_past_its_buffer",
               edited([](nlohmann::json& j) { j["bufferViews"][1]["byteLength"] = 4096; }),
               "test.glb: buffer view 1 runs past its buffer (36 + 4096 bytes of 78)"},
        Broken{"image_view_past_its_buffer",
               [] {
                 // The triangle's data ends at 78, so after padding the image's view, number 3,
                 // starts at 80, and the PNG takes the buffer to 150 bytes. The edit then claims
                 // 1u << 20 = 1048576 bytes for it.
                 GlbBuilder b = oneTriangle();
                 b.texture(test::png(1, 1, {1, 2, 3, 4}));
                 b.json["bufferViews"].back()["byteLength"] = 1u << 20;
                 return b.glb();
               },
               "buffer view 3 runs past its buffer (80 + 1048576 bytes of 150)"},
        // tinygltf points into the buffer at an image's view before it checks the view.
        Broken{"image_view_far_past_its_buffer",
               [] {
                 GlbBuilder b = oneTriangle();
                 b.texture(test::png(1, 1, {1, 2, 3, 4}));
                 // 2 to the 63rd is one more than a signed 64-bit number can hold; the expected
                 // line shows it in full, as an unsigned number.
                 b.json["bufferViews"].back()["byteOffset"] = std::uint64_t{1} << 63;
                 return b.glb();
               },
               "buffer view 3 runs past its buffer (9223372036854775808 + "},
        Broken{"index_past_the_vertices",
               [] {
                 GlbBuilder b;
                 const int p = b.vec3s({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
                 // Three vertices allow the indices 0 to 2, so 7 would read past the positions.
                 b.node("Body", b.mesh("body", p, -1, b.indices({0, 1, 7}), -1));
                 return b.glb();
               },
               "primitive 0 indices: 7 is past its 3 vertices"},
        Broken{"positions_of_shorts",
               edited([](nlohmann::json& j) { j["accessors"][0]["componentType"] = 5123; }),
               "positions: accessor 0 holds unsigned short, expected float"},
        Broken{"positions_of_two",
               edited([](nlohmann::json& j) { j["accessors"][0]["type"] = "VEC2"; }),
               "positions: accessor 0 holds VEC2, expected VEC3"},
        Broken{"indices_of_floats",
               edited([](nlohmann::json& j) { j["accessors"][2]["componentType"] = 5126; }),
               "indices: accessor 2 holds float, expected unsigned byte or unsigned short or "
               "unsigned int"},
        Broken{"position_not_a_number", positionsOf({{0, 0, 0}, {kNaN, 0, 0}, {0, 1, 0}}),
               "positions: element 1 is not a finite number"},
        Broken{"position_at_infinity", positionsOf({{0, 0, 0}, {1, 0, 0}, {0, kInfinity, 0}}),
               "positions: element 2 is not a finite number"},
        Broken{"two_kilometres_wide", positionsOf({{0, 0, 0}, {2000, 0, 0}, {0, 1, 0}}),
               "reaches 2000 m from its origin, more than the 1000 m a model may"},
        Broken{"placed_five_kilometres_out",
               edited([](nlohmann::json& j) { j["nodes"][0]["translation"] = {0, 0, 5000}; }),
               "reaches 5000 m from its origin"},
        Broken{"translation_beyond_a_float",
               edited([](nlohmann::json& j) { j["nodes"][0]["translation"] = {1e300, 0, 0}; }),
               "node 0 'Body' translation is not a finite number"},
        Broken{"lamp_placed_five_kilometres_out",
               edited([](nlohmann::json& j) {
                 // This node has no mesh, so no vertex gives its distance away: the node's own
                 // place has to be checked as well.
                 j["nodes"].push_back({{"name", "Light_Head_L"}, {"translation", {5000, 0, 0}}});
               }),
               "node 1 'Light_Head_L' is placed 5000 m from the model's origin"},
        Broken{"matrix_that_does_not_come_apart",
               edited([](nlohmann::json& j) {
                 // A float can hold 3e38, but not the length of a column with three of them, whose
                 // squares overflow. Every number in the matrix is finite, and the scale taken
                 // from it is not.
                 j["nodes"][0]["matrix"] = {3e38, 3e38, 3e38, 0, 0, 1, 0, 0,
                                            0,    0,    1,    0, 0, 0, 0, 1};
               }),
               "node 0 'Body' matrix does not come apart into finite parts"},
        // tinygltf copies extras by recursion: this deep, it would run out of stack.
        Broken{"json_nested_a_hundred_thousand_deep",
               [] {
                 GlbBuilder b = oneTriangle();
                 // The JSON form is used because text can be spliced into it without working out
                 // chunk lengths again.
                 const std::string text = b.gltf();
                 const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
                 // Takes off the JSON's closing brace, adds one more key and closes it again.
                 return text.substr(0, text.size() - 1) + ", \"extras\": " + deep + "}";
               },
               "nests its JSON more than 64 deep"},
        Broken{"json_of_a_million_and_one_values",
               [] {
                 const std::string text = oneTriangle().gltf();
                 // The first "0" and a million times ",0" make 1000001 values, one more than
                 // allowed before the rest of the model is even counted.
                 std::string zeros = "0";
                 for (int i = 0; i < 1'000'000; ++i) zeros += ",0";
                 return text.substr(0, text.size() - 1) + ", \"extras\": [" + zeros + "]}";
               },
               "holds more than 1000000 values in its JSON"},
        Broken{"a_million_and_one_vertices",
               edited([](nlohmann::json& j) { j["accessors"][0]["count"] = 1'000'001; }),
               "has 1000001 vertices"},
        Broken{"no_positions",
               edited([](nlohmann::json& j) {
                 j["meshes"][0]["primitives"][0]["attributes"].erase("POSITION");
               }),
               "mesh 0 'body' primitive 0 has no positions"},
        Broken{"fewer_normals_than_positions",
               edited([](nlohmann::json& j) { j["accessors"][1]["count"] = 2; }),
               "primitive 0 has 2 normals for 3 positions"},
        Broken{"indices_not_whole_triangles",
               edited([](nlohmann::json& j) { j["accessors"][2]["count"] = 2; }),
               "primitive 0 has 2 indices, not whole triangles"},
        Broken{"sparse_positions",
               edited([](nlohmann::json& j) {
                 j["accessors"][0]["sparse"] = {
                     {"count", 1},
                     {"indices", {{"bufferView", 2}, {"componentType", 5123}}},
                     {"values", {{"bufferView", 1}}}};
               }),
               "positions: accessor 0 is sparse, which is not read"},
        Broken{"material_that_does_not_exist",
               edited([](nlohmann::json& j) { j["meshes"][0]["primitives"][0]["material"] = 3; }),
               "primitive 0: material 3 does not exist"},
        Broken{"node_mesh_that_does_not_exist",
               edited([](nlohmann::json& j) { j["nodes"][0]["mesh"] = 5; }),
               "node 0 'Body': mesh 5 does not exist"},
        Broken{"nodes_in_a_circle",
               edited([](nlohmann::json& j) {
                 // The new nodes are 1 and 2, and each is the other's child. Neither is a root, so
                 // a walk down from the roots would never meet them and would miss the fault.
                 j["nodes"].push_back({{"name", "A"}, {"children", {2}}});
                 j["nodes"].push_back({{"name", "B"}, {"children", {1}}});
               }),
               "node 1 'A' is among nodes whose parents go round in a circle"},
        Broken{"node_its_own_child",
               edited([](nlohmann::json& j) { j["nodes"][0]["children"] = {0}; }),
               "node 0 'Body' is among nodes whose parents go round in a circle"},
        Broken{"child_of_two_parents",
               edited([](nlohmann::json& j) {
                 // 'Wheel' is node 1 and 'Other' node 2. Node 0 takes the wheel first, so the
                 // error falls on the second node that claims it.
                 j["nodes"].push_back({{"name", "Wheel"}});
                 j["nodes"][0]["children"] = {1};
                 j["nodes"].push_back({{"name", "Other"}, {"children", {1}}});
               }),
               "node 2 'Other': child 1 has a parent already"},
        Broken{"rotation_of_zeros",
               edited([](nlohmann::json& j) { j["nodes"][0]["rotation"] = {0, 0, 0, 0}; }),
               "node 0 'Body' rotation is not a rotation"},
        Broken{"buffer_in_a_file_of_its_own",
               [] {
                 GlbBuilder b = oneTriangle();
                 // withBuffer() leaves an entry already in "buffers" alone, so the JSON names
                 // body.bin instead of carrying the data. The expected line shows that the loader
                 // refuses the name instead of looking for the file.
                 b.json["buffers"] = {{{"byteLength", b.bin.size()}, {"uri", "body.bin"}}};
                 return b.gltf();
               },
               "is not a glTF model that can be read (File read error : body.bin : only what the "
               "model's own file holds is read)"},
        Broken{"only_lines",
               edited([](nlohmann::json& j) { j["meshes"][0]["primitives"][0]["mode"] = 1; }),
               "has no triangle lists to draw"},
        Broken{"no_nodes", edited([](nlohmann::json& j) { j["nodes"] = nlohmann::json::array(); }),
               "has no triangle lists to draw"},
        Broken{"animation_of_a_sampler_that_does_not_exist",
               edited([](nlohmann::json& j) {
                 // The list of samplers is empty, so there is no index the channel could rightly
                 // use.
                 j["animations"] = {
                     {{"name", "door"},
                      {"samplers", nlohmann::json::array()},
                      {"channels",
                       {{{"sampler", 3}, {"target", {{"node", 0}, {"path", "rotation"}}}}}}}};
               }),
               "animation 'door' channel 0: sampler 3 does not exist"},
        Broken{"animation_going_back_in_time",
               [] {
                 GlbBuilder b = oneTriangle();
                 // The third keyframe, at 0.5, comes before the second, at 1.0.
                 const int times = b.floats({0.0f, 1.0f, 0.5f});
                 const int values = b.vec3s({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
                 b.json["animations"] = {
                     {{"name", "slide"},
                      {"samplers", {{{"input", times}, {"output", values}}}},
                      {"channels",
                       {{{"sampler", 0}, {"target", {{"node", 0}, {"path", "translation"}}}}}}}};
                 return b.glb();
               },
               "animation 'slide' channel 0 times: they go back in time"},
        // Channels sharing one sampler still take its keyframes each.
        Broken{"animations_of_too_many_keyframes",
               [] {
                 GlbBuilder b = oneTriangle();
                 // Equal times do not count as going back, so a thousand zeros pass that check and
                 // the case gets as far as the limit on keyframes.
                 const int times = b.floats(std::vector<float>(1000, 0.0f));
                 const int values = b.vec3s(std::vector<glm::vec3>(1000, glm::vec3(0.0f)));
                 nlohmann::json channels = nlohmann::json::array();
                 // Channels 0 to 499 bring 1000 times and 1000 values each, 1000000 together;
                 // channel 500 is the first one past that, and the one the expected line names.
                 // The file itself stays small, as all 600 share one sampler.
                 for (int i = 0; i < 600; ++i) {
                   channels.push_back(
                       {{"sampler", 0}, {"target", {{"node", 0}, {"path", "translation"}}}});
                 }
                 b.json["animations"] = {{{"name", "shake"},
                                          {"samplers", {{{"input", times}, {"output", values}}}},
                                          {"channels", channels}}};
                 return b.glb();
               },
               "animation 'shake' channel 500: the animations have more than the 1000000 "
               "keyframes a model may have"}),
    [](const auto& test) { return std::string(test.param.name); });

// Files with a part that cannot be used: one line for it, the rest read.
struct Partial {
  const char* name;
  // Takes the builder and not just its JSON, because some cases add an image to the binary buffer.
  std::function<void(GlbBuilder&)> edit;
  const char* line;
  // Looks at what must be left of the model once the faulty part is out.
  std::function<void(const Model&)> check;
  friend void PrintTo(const Partial& partial, std::ostream* out) { *out << partial.name; }
};

class ModelLoaderPartial : public ::testing::TestWithParam<Partial> {};

TEST_P(ModelLoaderPartial, SaysWhatIsLeftOutAndReadsTheRest) {
  GlbBuilder b = oneTriangle();
  // Gives the triangle a material of its own, number 0, before the edit runs: textured() writes to
  // that material, and the expected lines call it 'livery'.
  b.material("livery", {0.8f, 0.1f, 0.1f, 1.0f});
  b.json["meshes"][0]["primitives"][0]["material"] = 0;
  GetParam().edit(b);
  Log log;
  const Model model = test::load(b.glb(), log);
  EXPECT_FALSE(model.isStandIn());
  const std::vector<std::string> lines = test::errors(log);
  // An ASSERT again, so that lines[0] is there to be read; it also holds the loader to one line
  // for the one part left out.
  ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
  EXPECT_THAT(lines[0], StartsWith("test.glb: "));
  EXPECT_THAT(lines[0], HasSubstr(GetParam().line));
  GetParam().check(model);
}

// Points the livery at a texture by its index, which is not checked here, so a case can name one
// that does not exist.
void textured(GlbBuilder& b, int texture) {
  b.json["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", texture}};
}

// What is left when a texture fails: the livery keeps its own colour, -1 stands for no image, and
// no half-read image stays in the model.
void keepsItsColour(const Model& model) {
  EXPECT_EQ(model.materials[0].baseColor, glm::vec4(0.8f, 0.1f, 0.1f, 1.0f));
  EXPECT_EQ(model.materials[0].baseColorImage, -1);
  EXPECT_TRUE(model.images.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ModelLoaderPartial,
    ::testing::Values(
        Partial{"lines_beside_triangles",
                [](GlbBuilder& b) {
                  // A copy of the good primitive, drawn as lines, is put in front of it. Leaving
                  // it out must take away number 0 and keep the triangles that followed, with
                  // their 3 indices.
                  nlohmann::json lines = b.json["meshes"][0]["primitives"][0];
                  lines["mode"] = 1;
                  b.json["meshes"][0]["primitives"].insert(
                      b.json["meshes"][0]["primitives"].begin(), lines);
                },
                "mesh 0 'body' primitive 0 draws lines, not a triangle list: left out",
                [](const Model& model) {
                  ASSERT_EQ(model.meshes[0].primitives.size(), 1u);
                  EXPECT_EQ(model.meshes[0].primitives[0].indices.size(), 3u);
                }},
        Partial{"texture_that_does_not_exist", [](GlbBuilder& b) { textured(b, 5); },
                "material 'livery': base colour texture 5 does not exist: its colour alone",
                keepsItsColour},
        Partial{"image_that_does_not_exist",
                [](GlbBuilder& b) {
                  // The texture exists but its image does not: the file has no images at all.
                  b.json["textures"] = {{{"source", 4}}};
                  textured(b, 0);
                },
                "base colour texture 0: its image 4 does not exist: its colour alone",
                keepsItsColour},
        Partial{"image_not_a_png",
                [](GlbBuilder& b) { textured(b, b.texture("GIF89a and nothing more")); },
                "base colour texture 0, image 0: it cannot be decoded as a PNG", keepsItsColour},
        Partial{"png_cut_short",
                [](GlbBuilder& b) {
                  // 8 x 8 pixels of 4 bytes are the 256 bytes given. The cut takes 20 bytes off
                  // the end, so the PNG's header still reads well and the fault shows when the
                  // pixels are unpacked.
                  const std::string whole = test::png(8, 8, std::vector<std::uint8_t>(256, 7));
                  textured(b, b.texture(whole.substr(0, whole.size() - 20)));
                },
                "image 0: it cannot be decoded as a PNG", keepsItsColour},
        Partial{"png_too_large",
                [](GlbBuilder& b) {
                  // One pixel wider than the 4096 that the next case loads, yet just 4097 pixels
                  // in all: it is the side that is too large, not the amount.
                  textured(b, b.texture(test::png(4097, 1, std::vector<std::uint8_t>(4097 * 4))));
                },
                "image 0: it cannot be decoded as a PNG (too large)", keepsItsColour},
        // A PNG's header says how large it unpacks: the second image would pass the pixels all
        // the model's images may have.
        Partial{"images_past_the_pixels_a_model_may_have",
                [](GlbBuilder& b) {
                  // This image uses 4096 of the 4096 * 4096 = 16777216 pixels allowed, which
                  // leaves the 16773120 in the expected line. The second image asks for all
                  // 16777216 and so does not fit.
                  textured(b, b.texture(test::png(4096, 1, std::vector<std::uint8_t>(4096 * 4))));
                  b.material("seats", glm::vec4(1.0f));
                  b.json["materials"][1]["pbrMetallicRoughness"]["baseColorTexture"] = {
                      {"index", b.texture(test::pngHeader(4096, 4096))}};
                },
                "material 'seats': base colour texture 1, image 1: it has 4096 x 4096 pixels, "
                "more than the 16773120 left for the model's images: its colour alone",
                [](const Model& model) {
                  EXPECT_EQ(model.materials[0].baseColorImage, 0);
                  EXPECT_EQ(model.materials[1].baseColorImage, -1);
                  // The image that was read before the limit was met stays in use.
                  ASSERT_EQ(model.images.size(), 1u);
                }},
        Partial{"image_in_a_file_of_its_own",
                [](GlbBuilder& b) {
                  // The image is named by a file instead of a buffer view. No such file is made:
                  // the loader is to turn the name down without opening it.
                  b.json["images"] = {{{"uri", "livery.png"}}};
                  b.json["textures"] = {{{"source", 0}}};
                  textured(b, 0);
                },
                "image 0 is a file of its own ('livery.png'): only images inside the model are "
                "read",
                keepsItsColour}),
    [](const auto& test) { return std::string(test.param.name); });

// Model files as the library finds them: each fault one line naming the file.
class ModelLoaderFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side from sharing, and deleting, one
    // folder.
    dir_ =
        std::filesystem::temp_directory_path() / ("farebox-model-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
  Log log_;
};

TEST_F(ModelLoaderFile, IsNamedByItsStem) {
  std::ofstream(dir_ / "bus_city.glb", std::ios::binary) << oneTriangle().glb();
  const Model model = ModelLoader::load(dir_ / "bus_city.glb", log_);
  // The name comes from the path without its folder and its ".glb".
  EXPECT_EQ(model.name, "bus_city");
  EXPECT_THAT(test::errors(log_), ElementsAre());
}

// Missing, a directory, a FIFO (which must not wait for a writer) or too large to be a model.
TEST_F(ModelLoaderFile, ThatCannotBeReadIsALineAndTheBox) {
  std::filesystem::create_directory(dir_ / "folder.glb");
  ASSERT_EQ(mkfifo((dir_ / "fifo.glb").c_str(), 0600), 0);
  std::ofstream(dir_ / "huge.glb") << "glTF";
  // Growing the file sets its size without writing 64 MiB of data from here. It is one byte over
  // the limit, so the case tests the limit itself.
  std::filesystem::resize_file(dir_ / "huge.glb", ModelLoader::kMostBytes + 1);
  // The files are loaded in the order of the expected lines, as ElementsAre compares them one by
  // one in order.
  for (const char* name : {"missing.glb", "folder.glb", "fifo.glb", "huge.glb"}) {
    EXPECT_TRUE(ModelLoader::load(dir_ / name, log_).isStandIn()) << name;
  }
  const std::string where = dir_.string() + "/";
  EXPECT_THAT(
      test::errors(log_),
      ElementsAre(
          where + "missing.glb: cannot be read (No such file or directory): a grey box stands in",
          where + "folder.glb: cannot be read (it is a directory): a grey box stands in",
          where + "fifo.glb: cannot be read (it is not a regular file): a grey box stands in",
          where + "huge.glb: cannot be read (it is larger than 64 MiB): a grey box stands in"));
}

}  // namespace
}  // namespace fb
