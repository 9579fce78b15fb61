/*
 * Follows the part lists of DrawParts on the GPU. An update reads which numbers were dropped and
 * made, empties or fills the slots of those numbers, and calls taken once both lists are read; the
 * lookups index the same slots. A mesh belongs to its slot, while a texture belongs to the map by
 * image and a slot merely borrows its name. An OpenGL context must be current for updates and for
 * destruction.
 */
#include "window/GlParts.h"

#include <epoxy/gl.h>

#include "look/MeshLook.h"
#include "model/Model.h"
#include "window/DrawParts.h"

namespace fb {

GlParts::~GlParts() {
  // textures_ can hold one name several times, so deletion goes through images_, which has each
  // once.
  for (auto& [image, texture] : images_) glDeleteTextures(1, &texture);
}

void GlParts::update(DrawParts& parts) {
  if (meshes_.size() < parts.size()) {
    meshes_.resize(parts.size());
    textures_.resize(parts.size(), 0);
  }
  // Drops come before makes, so a number in both lists ends up with its new mesh. The texture's
  // name is only forgotten, since other parts may show it.
  for (int id : parts.dropped()) {
    meshes_[static_cast<std::size_t>(id)].reset();
    textures_[static_cast<std::size_t>(id)] = 0;
  }
  for (int id : parts.made()) {
    const DrawPart& part = parts[id];
    auto at = static_cast<std::size_t>(id);
    if (!part.live) continue;
    switch (part.source) {
      case DrawPart::Source::Shape:
        meshes_[at] =
            std::make_unique<GlMesh>(part.shape == MeshKind::Cube     ? GlMesh::cube()
                                     : part.shape == MeshKind::Sphere ? GlMesh::sphere()
                                                                      : GlMesh::capsule());
        break;
      case DrawPart::Source::Model: {
        const auto& mesh = part.model->meshes[static_cast<std::size_t>(part.mesh)];
        meshes_[at] = std::make_unique<GlMesh>(
            GlMesh::of(mesh.primitives[static_cast<std::size_t>(part.primitive)]));
        if (part.image >= 0)
          textures_[at] = textureOf(part.model->images[static_cast<std::size_t>(part.image)]);
        break;
      }
      case DrawPart::Source::Scene:
        meshes_[at] = std::make_unique<GlMesh>(GlMesh::of(*part.built));
        break;
    }
  }
  parts.taken();
}

const GlMesh* GlParts::mesh(int part) const {
  // A negative part turns into a huge index and fails the bounds check, giving null.
  auto at = static_cast<std::size_t>(part);
  return at < meshes_.size() ? meshes_[at].get() : nullptr;
}

unsigned GlParts::texture(int part) const {
  auto at = static_cast<std::size_t>(part);
  return at < textures_.size() ? textures_[at] : 0;
}

unsigned GlParts::textureOf(const ModelImage& image) {
  // The key is the image's address, so parts showing the same ModelImage object share one upload.
  auto known = images_.find(&image);
  if (known != images_.end()) return known->second;
  unsigned texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindTexture(GL_TEXTURE_2D, 0);
  images_.emplace(&image, texture);
  return texture;
}

}  // namespace fb
