#!/usr/bin/env python3
"""Re-reads every model in data/models (or DIR) and says what is wrong with any of them.

    python3 tools/modelgen/check.py [DIR]

Reads each .glb with the standard library alone: the header and both chunks, every accessor's
bounds in its buffer view and buffer, the index ranges, POSITION's min and max against the
data, unit normals, triangles wound the way their normals face, the materials the game knows by
name, the named nodes each kind of model must have, and where the model stands (on y = 0,
centred on its footprint). Prints a table of the models and exits 1 on the first file with a
fault, after listing them all.
"""

import json
import math
import struct
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from buses import model_name  # noqa: E402  (the one rule that names the bus models)

ROOT = Path(__file__).resolve().parents[2]
MAX_TRIANGLES = 5000
MAX_TOTAL_BYTES = 3 * 1024 * 1024
COMPONENTS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}
SIZES = {5123: 2, 5125: 4, 5126: 4}
VEHICLE_NODES = ["Body", "Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR", "Light_Head_L", "Light_Head_R",
                 "Light_Brake_L", "Light_Brake_R", "Light_Reverse"]
PERSON_NODES = ["Hips", "Torso", "Head", "Arm_L", "Arm_R", "Leg_L", "Leg_R"]
LAMP_MATERIALS = {"lamp_head", "lamp_brake", "lamp_reverse", "lamp_indicator_left", "lamp_indicator_right",
                  "lamp_red", "lamp_yellow", "lamp_green", "lamp"}
INDICATOR_NODES = ["Light_Indicator_FL", "Light_Indicator_FR", "Light_Indicator_RL", "Light_Indicator_RR"]
CARS = ["car_hatchback", "car_sedan", "car_van", "truck", "police_car"]
OTHERS = ["person", "officer", "bus_stop", "toll_booth", "toll_barrier", "wash", "repair_garage",
          "checkpoint_gate", "traffic_light", "street_lamp", "coin", "diamond", "land_mine", "cone",
          "barrel", "crate", "tree", "pine", "pine_snow", "rock", "bush", "building_a", "building_b",
          "building_c", "building_d", "bench"]


class Fault(Exception):
    pass


class GlbFile:
    """A parsed .glb: its JSON document, its BIN chunk, and readers for accessors and nodes."""

    def __init__(self, path):
        data = path.read_bytes()
        if len(data) < 20:
            raise Fault("shorter than a GLB header")
        magic, version, length = struct.unpack_from("<III", data, 0)
        if magic != 0x46546C67 or version != 2:
            raise Fault("not a glTF 2.0 binary")
        if length != len(data) or length % 4:
            raise Fault(f"header says {length} bytes, the file has {len(data)}")
        json_len, json_type = struct.unpack_from("<II", data, 12)
        if json_type != 0x4E4F534A or json_len % 4:
            raise Fault("the first chunk is not a padded JSON chunk")
        self.doc = json.loads(data[20:20 + json_len].decode("utf-8"))
        at = 20 + json_len
        bin_len, bin_type = struct.unpack_from("<II", data, at)
        if bin_type != 0x004E4942 or bin_len % 4 or at + 8 + bin_len != len(data):
            raise Fault("the second chunk is not a padded BIN chunk ending the file")
        self.bin = data[at + 8:at + 8 + bin_len]

    def accessor(self, index):
        """The accessor's elements as tuples, after checking it lies inside its view and buffer."""
        acc = self.doc["accessors"][index]
        view = self.doc["bufferViews"][acc["bufferView"]]
        buffer = self.doc["buffers"][view["buffer"]]
        if buffer["byteLength"] > len(self.bin) or len(self.bin) - buffer["byteLength"] > 3:
            raise Fault("the buffer's length does not match the BIN chunk")
        if view.get("byteOffset", 0) + view["byteLength"] > buffer["byteLength"]:
            raise Fault(f"buffer view {acc['bufferView']} runs past its buffer")
        size = SIZES.get(acc["componentType"])
        if size is None:
            raise Fault(f"accessor {index} has component type {acc['componentType']}")
        n = COMPONENTS[acc["type"]]
        stride = view.get("byteStride", size * n)
        offset = acc.get("byteOffset", 0)
        if offset % size or (view.get("byteOffset", 0) + offset) % size:
            raise Fault(f"accessor {index} is not aligned to its component size")
        if acc["count"] and offset + stride * (acc["count"] - 1) + size * n > view["byteLength"]:
            raise Fault(f"accessor {index} runs past its buffer view")
        fmt = "<" + {2: "H", 4: "f" if acc["componentType"] == 5126 else "I"}[size] * n
        base = view.get("byteOffset", 0) + offset
        return [struct.unpack_from(fmt, self.bin, base + stride * i) for i in range(acc["count"])]

    def nodes_by_name(self):
        return {node.get("name"): i for i, node in enumerate(self.doc.get("nodes", []))}

    def world_translations(self):
        """Each node's origin in the scene, from the translations down the tree (no rotations)."""
        out = {}

        def walk(i, at):
            node = self.doc["nodes"][i]
            if "rotation" in node or "scale" in node or "matrix" in node:
                raise Fault(f"node {node.get('name')!r} is rotated or scaled: the checks expect translations")
            t = node.get("translation", [0.0, 0.0, 0.0])
            here = tuple(a + b for a, b in zip(at, t))
            out[i] = here
            for child in node.get("children", []):
                walk(child, here)

        for root in self.doc["scenes"][self.doc.get("scene", 0)]["nodes"]:
            walk(root, (0.0, 0.0, 0.0))
        return out


def f32(v):
    return struct.unpack("<f", struct.pack("<f", v))[0]


def check_primitive(glb, prim, faults, where):
    if prim.get("mode", 4) != 4:
        faults.append(f"{where}: mode {prim['mode']} is not TRIANGLES")
    pos_index = prim["attributes"]["POSITION"]
    positions = glb.accessor(pos_index)
    normals = glb.accessor(prim["attributes"]["NORMAL"])
    indices = [i[0] for i in glb.accessor(prim["indices"])]
    acc = glb.doc["accessors"][pos_index]
    for key, pick in (("min", min), ("max", max)):
        want = [pick(p[k] for p in positions) for k in range(3)]
        got = acc.get(key)
        if got is None or [f32(g) for g in got] != want:
            faults.append(f"{where}: POSITION {key} is {got}, the data's is {want}")
    if len(normals) != len(positions):
        faults.append(f"{where}: {len(normals)} normals for {len(positions)} positions")
    if any(abs(math.sqrt(sum(c * c for c in n)) - 1) > 1e-3 for n in normals):
        faults.append(f"{where}: a normal is not of unit length")
    if len(indices) % 3 or any(i >= len(positions) for i in indices):
        faults.append(f"{where}: indices are not whole triangles within the {len(positions)} vertices")
        return 0
    inside_out = 0
    for t in range(0, len(indices), 3):
        a, b, c = (positions[i] for i in indices[t:t + 3])
        u = [b[k] - a[k] for k in range(3)]
        v = [c[k] - a[k] for k in range(3)]
        g = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
        n = [sum(normals[i][k] for i in indices[t:t + 3]) for k in range(3)]
        area = math.sqrt(sum(x * x for x in g))
        if area > 1e-9 and sum(g[k] * n[k] for k in range(3)) < -1e-6 * area:
            inside_out += 1
    if inside_out:
        faults.append(f"{where}: {inside_out} triangles wound against their normals")
    return len(indices) // 3


def check_materials(glb, faults):
    names = [mat.get("name") for mat in glb.doc.get("materials", [])]
    if len(set(names)) != len(names):
        faults.append(f"two materials share a name: {names}")
    for mat in glb.doc.get("materials", []):
        name = mat.get("name")
        pbr = mat.get("pbrMetallicRoughness", {})
        colour = pbr.get("baseColorFactor", [1, 1, 1, 1])
        if name == "glass" and not (mat.get("alphaMode") == "BLEND" and colour[3] < 1):
            faults.append("glass is not blended with an alpha below 1")
        if name in LAMP_MATERIALS and not any(mat.get("emissiveFactor", [0, 0, 0])):
            faults.append(f"lamp material {name!r} has no emissive colour")
    return set(names)


def mesh_bounds(glb, node):
    lo, hi = [math.inf] * 3, [-math.inf] * 3
    if "mesh" in node:
        for prim in glb.doc["meshes"][node["mesh"]]["primitives"]:
            acc = glb.doc["accessors"][prim["attributes"]["POSITION"]]
            lo = [min(a, b) for a, b in zip(lo, acc["min"])]
            hi = [max(a, b) for a, b in zip(hi, acc["max"])]
    return lo, hi


def check_model(name, glb, faults, bus_names):
    """The conventions every model keeps, and those of its kind; returns its triangle count."""
    triangles = 0
    for m_index, mesh in enumerate(glb.doc.get("meshes", [])):
        for p_index, prim in enumerate(mesh["primitives"]):
            if prim.get("material") is None or prim["material"] >= len(glb.doc.get("materials", [])):
                faults.append(f"mesh {mesh.get('name')}: primitive {p_index} has no material")
            triangles += check_primitive(glb, prim, faults, f"mesh {mesh.get('name', m_index)}")
    materials = check_materials(glb, faults)
    nodes = glb.nodes_by_name()
    world = glb.world_translations()
    _check_footing(glb, world, faults)
    is_bus = name in bus_names
    for required in required_nodes(name, is_bus):
        if required not in nodes:
            faults.append(f"no node {required!r}")
    for required in required_materials(name, is_bus):
        if required not in materials:
            faults.append(f"no material {required!r}")
    _check_kind(name, glb, nodes, world, faults)
    if triangles > MAX_TRIANGLES and not name.startswith("building_"):
        faults.append(f"{triangles} triangles, over {MAX_TRIANGLES}")
    return triangles


def _check_footing(glb, world, faults):
    lo, hi = [math.inf] * 3, [-math.inf] * 3
    for i, node in enumerate(glb.doc["nodes"]):
        nlo, nhi = mesh_bounds(glb, node)
        if nlo[0] <= nhi[0]:
            lo = [min(a, b + t) for a, b, t in zip(lo, nlo, world[i])]
            hi = [max(a, b + t) for a, b, t in zip(hi, nhi, world[i])]
    if abs(lo[1]) > 0.01:
        faults.append(f"stands at y = {lo[1]:.3f}, not on the ground")
    for axis, label in ((0, "x"), (2, "z")):
        centre, extent = (lo[axis] + hi[axis]) / 2, hi[axis] - lo[axis]
        if abs(centre) > 0.05 + 0.04 * extent:
            faults.append(f"footprint centred at {label} = {centre:.2f}, not on the origin")


def required_nodes(name, is_bus):
    if is_bus:
        return VEHICLE_NODES + ["Door_Front", "Door_Rear"] + INDICATOR_NODES
    if name in CARS:
        return VEHICLE_NODES
    return {"person": PERSON_NODES, "officer": PERSON_NODES,
            "traffic_light": ["Lamp_Red", "Lamp_Yellow", "Lamp_Green"], "toll_barrier": ["Barrier"],
            "wash": ["Brush_L", "Brush_R"], "coin": ["Spin"], "diamond": ["Spin"]}.get(name, [])


def required_materials(name, is_bus):
    if is_bus:
        return ["livery", "glass", "lamp_head", "lamp_brake", "lamp_reverse", "lamp_indicator_left",
                "lamp_indicator_right"]
    if name in CARS:
        return ["livery", "glass", "lamp_head", "lamp_brake", "lamp_reverse"]
    return {"person": ["skin", "livery", "trousers", "hair", "shoes"],
            "officer": ["skin", "livery", "trousers", "hair", "shoes"],
            "traffic_light": ["lamp_red", "lamp_yellow", "lamp_green"],
            "street_lamp": ["lamp"]}.get(name, [])


def _check_kind(name, glb, nodes, world, faults):
    doc = glb.doc

    def bounds(node_name):
        return mesh_bounds(glb, doc["nodes"][nodes[node_name]])

    for wheel in (n for n in nodes if n and n.startswith("Wheel_")):
        lo, hi = bounds(wheel)
        if any(abs(lo[k] + hi[k]) > 0.02 for k in (1, 2)):
            faults.append(f"{wheel}'s origin is not at its wheel's centre")
        if abs(world[nodes[wheel]][1] + lo[1]) > 0.02:
            faults.append(f"{wheel} does not touch the ground")
    if name in ("person", "officer"):
        if doc["scenes"][doc.get("scene", 0)]["nodes"] != [nodes.get("Hips")]:
            faults.append("Hips is not the scene's root")
        for arm in ("Arm_L", "Arm_R"):
            if arm in nodes and bounds(arm)[1][1] > 0.1:
                faults.append(f"{arm} does not hang down from its shoulder")
        for leg in ("Leg_L", "Leg_R"):
            if leg in nodes and abs(world[nodes[leg]][1] + bounds(leg)[0][1]) > 0.01:
                faults.append(f"{leg} does not reach the ground")
        if "Arm_L" in nodes and world[nodes["Arm_L"]][0] <= 0:
            faults.append("Arm_L is not on the model's left (+X)")
    for spinner in ("Spin", "Brush_L", "Brush_R"):
        if spinner in nodes:
            lo, hi = bounds(spinner)
            if abs(lo[0] + hi[0]) > 0.02 or abs(lo[2] + hi[2]) > 0.02:
                faults.append(f"{spinner} would not spin in place about its Y axis")
    if "Barrier" in nodes:
        lo, hi = bounds("Barrier")
        if hi[0] - lo[0] < 3 * (hi[2] - lo[2]) or min(abs(lo[0]), abs(hi[0])) > 1.0:
            faults.append("Barrier's arm does not lie along X out from its pivot")


def bus_models():
    """The bus models data/buses.json asks for, one a garage bus."""
    try:
        buses = json.loads((ROOT / "data" / "buses.json").read_text(encoding="utf-8"))["buses"]
        return [model_name(b["name"]) for b in buses]
    except (OSError, ValueError, KeyError, TypeError) as err:
        print(f"check: data/buses.json: {err}; the bus models are not asked for", file=sys.stderr)
        return []


def main(argv):
    folder = Path(argv[1]) if len(argv) > 1 else ROOT / "data" / "models"
    files = sorted(folder.glob("*.glb"))
    bad, total = False, 0
    bus_names = bus_models()
    print(f"{'model':22} {'triangles':>9} {'bytes':>9}  nodes")
    for path in files:
        faults, triangles, names = [], 0, ""
        try:
            glb = GlbFile(path)
            names = ", ".join(n for n in glb.nodes_by_name() if n)
            triangles = check_model(path.stem, glb, faults, bus_names)
        except (Fault, KeyError, IndexError, TypeError, ValueError, struct.error) as err:
            faults.append(f"unreadable: {err!r}")
        size = path.stat().st_size
        total += size
        print(f"{path.stem:22} {triangles:9} {size:9}  {names}")
        for fault in faults:
            print(f"  FAULT {path.name}: {fault}")
        bad |= bool(faults)
    missing = [n for n in bus_names + CARS + OTHERS if not (folder / f"{n}.glb").exists()]
    for name in missing:
        print(f"  FAULT: {name}.glb is missing")
    print(f"{len(files)} models, {total} bytes in all")
    if total > MAX_TOTAL_BYTES:
        print(f"  FAULT: over {MAX_TOTAL_BYTES} bytes in all")
    return 1 if bad or missing or total > MAX_TOTAL_BYTES else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
