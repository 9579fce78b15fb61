"""Writes a node tree as one glTF 2.0 binary (.glb): JSON chunk, then one embedded BIN chunk.

All positions and normals share one bufferView (stride 12), all indices another; each mesh has
one primitive a material. The output depends only on the tree: no dates, no random order, so
running the generator twice writes the same bytes.
"""

import json
import struct

from shapes import Part

ARRAY_BUFFER = 34962
ELEMENT_ARRAY_BUFFER = 34963
FLOAT = 5126
UNSIGNED_SHORT = 5123
UNSIGNED_INT = 5125
GLB_MAGIC = 0x46546C67
CHUNK_JSON = 0x4E4F534A
CHUNK_BIN = 0x004E4942


class Mesh:
    """Geometry by material, in the order the materials were first added."""

    def __init__(self):
        self.by_material = []

    def add(self, material, part):
        for mat, existing in self.by_material:
            if mat is material:
                existing.add(part)
                return self
        self.by_material.append((material, Part().add(part)))
        return self

    def triangle_count(self):
        return sum(p.triangle_count() for _, p in self.by_material)


class Node:
    """A named node: a translation, an optional mesh and children."""

    def __init__(self, name, translation=(0.0, 0.0, 0.0), mesh=None, children=()):
        self.name = name
        self.translation = tuple(translation)
        self.mesh = mesh
        self.children = list(children)

    def add(self, *children):
        self.children += children
        return self

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def bounds(self, origin=(0.0, 0.0, 0.0)):
        """(low, high) corners of everything under this node, in its parent's axes."""
        at = tuple(o + t for o, t in zip(origin, self.translation))
        points = [tuple(a + p for a, p in zip(at, q))
                  for _, part in (self.mesh.by_material if self.mesh else []) for q in part.positions]
        for child in self.children:
            points += child.bounds(at)
        if not points:
            return []
        return [tuple(min(p[i] for p in points) for i in range(3)),
                tuple(max(p[i] for p in points) for i in range(3))]


def centred_on_footprint(root):
    """Moves the root's children so the model stands at y = 0, centred in x and z."""
    lo, hi = root.bounds()
    shift = (-(lo[0] + hi[0]) / 2, -lo[1], -(lo[2] + hi[2]) / 2)
    for child in root.children:
        child.translation = tuple(round(t + s, 5) for t, s in zip(child.translation, shift))
    return root


def f32(value):
    return struct.unpack("<f", struct.pack("<f", value))[0]


def short_float(value):
    """The shortest decimal that reads back as the same 32-bit float (tidy min/max in JSON)."""
    v = f32(value)
    for digits in range(1, 10):
        s = float(f"{v:.{digits}g}")
        if f32(s) == v:
            return s + 0.0  # no "-0.0"
    return v


class _Builder:
    def __init__(self):
        self.vec3 = bytearray()
        self.index = bytearray()
        self.accessors = []
        self.materials = []
        self.material_index = {}
        self.meshes = []
        self.nodes = []

    def material(self, mat):
        known = self.material_index.get(mat.name)
        if known is not None:
            if self.materials[known] != mat.to_gltf():
                raise ValueError(f"two different materials are both named {mat.name!r}")
            return known
        self.material_index[mat.name] = len(self.materials)
        self.materials.append(mat.to_gltf())
        return len(self.materials) - 1

    def vec3_accessor(self, values, with_bounds):
        rounded = [tuple(f32(c) for c in v) for v in values]
        offset = len(self.vec3)
        for v in rounded:
            self.vec3 += struct.pack("<3f", *v)
        acc = {"bufferView": 0, "byteOffset": offset, "componentType": FLOAT,
               "count": len(values), "type": "VEC3"}
        if with_bounds:
            acc["min"] = [short_float(min(v[i] for v in rounded)) for i in range(3)]
            acc["max"] = [short_float(max(v[i] for v in rounded)) for i in range(3)]
        self.accessors.append(acc)
        return len(self.accessors) - 1

    def index_accessor(self, indices, vertex_count):
        wide = vertex_count > 0xFFFF
        offset = len(self.index)
        self.index += struct.pack(f"<{len(indices)}{'I' if wide else 'H'}", *indices)
        while len(self.index) % 4:
            self.index += b"\0"
        self.accessors.append({"bufferView": 1, "byteOffset": offset,
                               "componentType": UNSIGNED_INT if wide else UNSIGNED_SHORT,
                               "count": len(indices), "type": "SCALAR"})
        return len(self.accessors) - 1

    def mesh(self, name, mesh):
        primitives = []
        for mat, part in mesh.by_material:
            if not part.indices:
                continue
            primitives.append({
                "attributes": {"POSITION": self.vec3_accessor(part.positions, True),
                               "NORMAL": self.vec3_accessor(part.normals, False)},
                "indices": self.index_accessor(part.indices, len(part.positions)),
                "material": self.material(mat),
                "mode": 4,
            })
        self.meshes.append({"name": name, "primitives": primitives})
        return len(self.meshes) - 1

    def node(self, node):
        index = len(self.nodes)
        out = {"name": node.name}
        self.nodes.append(out)
        if any(abs(c) > 0 for c in node.translation):
            out["translation"] = [round(c, 5) + 0.0 for c in node.translation]
        if node.mesh is not None and node.mesh.triangle_count():
            out["mesh"] = self.mesh(node.name, node.mesh)
        if node.children:
            out["children"] = [self.node(child) for child in node.children]
        return index


def _pad(data, filler):
    return data + filler * ((4 - len(data) % 4) % 4)


def glb_bytes(root):
    """The .glb file of the tree under `root` (the scene's one root node)."""
    b = _Builder()
    b.node(root)
    index_offset = len(b.vec3)  # a whole number of floats, so already 4-byte aligned
    binary = _pad(bytes(b.vec3) + bytes(b.index), b"\0")
    doc = {
        "asset": {"version": "2.0", "generator": "Farebox modelgen"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": b.nodes,
        "meshes": b.meshes,
        "materials": b.materials,
        "accessors": b.accessors,
        "bufferViews": [
            {"buffer": 0, "byteOffset": 0, "byteLength": len(b.vec3), "byteStride": 12,
             "target": ARRAY_BUFFER},
            {"buffer": 0, "byteOffset": index_offset, "byteLength": len(b.index),
             "target": ELEMENT_ARRAY_BUFFER},
        ],
        "buffers": [{"byteLength": len(binary)}],
    }
    text = _pad(json.dumps(doc, separators=(",", ":")).encode("utf-8"), b" ")
    total = 12 + 8 + len(text) + 8 + len(binary)
    return (struct.pack("<III", GLB_MAGIC, 2, total)
            + struct.pack("<II", len(text), CHUNK_JSON) + text
            + struct.pack("<II", len(binary), CHUNK_BIN) + binary)


def triangle_count(root):
    return sum(n.mesh.triangle_count() for n in root.walk() if n.mesh is not None)
