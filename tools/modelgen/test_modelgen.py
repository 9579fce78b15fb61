"""The generator's output keeps the conventions, twice alike; the validator catches broken files.

    python3 -m unittest discover -s tools/modelgen -p 'test_*.py'
"""

import json
import struct
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import buses  # noqa: E402
import check  # noqa: E402
import modelgen  # noqa: E402
from glb import glb_bytes  # noqa: E402


def unpack(data):
    json_len = struct.unpack_from("<I", data, 12)[0]
    return json.loads(data[20:20 + json_len]), bytearray(data[20 + json_len + 8:])


def repack(doc, binary):
    text = json.dumps(doc).encode()
    text += b" " * ((4 - len(text) % 4) % 4)
    total = 12 + 8 + len(text) + 8 + len(binary)
    return (struct.pack("<III", 0x46546C67, 2, total) + struct.pack("<II", len(text), 0x4E4F534A) + text
            + struct.pack("<II", len(binary), 0x004E4942) + bytes(binary))


def first_indices_offset(doc, prim=0):
    acc = doc["accessors"][doc["meshes"][0]["primitives"][prim]["indices"]]
    return doc["bufferViews"][acc["bufferView"]]["byteOffset"] + acc["byteOffset"]


def index_past_end(doc, binary):
    struct.pack_into("<H", binary, first_indices_offset(doc), 65000)


def inside_out(doc, binary):
    at = first_indices_offset(doc)
    a, b = struct.unpack_from("<HH", binary, at + 2)
    struct.pack_into("<HH", binary, at + 2, b, a)


def wrong_max(doc, binary):
    doc["accessors"][doc["meshes"][0]["primitives"][0]["attributes"]["POSITION"]]["max"][1] += 0.5


def lost_wheel(doc, binary):
    next(n for n in doc["nodes"] if n["name"] == "Wheel_FL")["name"] = "Wheel"


def clear_glass(doc, binary):
    next(mat for mat in doc["materials"] if mat["name"] == "glass").pop("alphaMode")


def lifted(doc, binary):
    for node in doc["nodes"]:
        if node["name"] == "Body" or node["name"].startswith("Wheel_"):
            node.setdefault("translation", [0.0, 0.0, 0.0])[1] += 0.3


def unlit_brake(doc, binary):
    next(mat for mat in doc["materials"] if mat["name"] == "lamp_brake").pop("emissiveFactor")


FAULTS = [  # (how the file is broken, a phrase the validator's fault says)
    (index_past_end, "indices are not whole triangles"),
    (inside_out, "wound against their normals"),
    (wrong_max, "POSITION max"),
    (lost_wheel, "no node 'Wheel_FL'"),
    (clear_glass, "glass is not blended"),
    (lifted, "not on the ground"),
    (unlit_brake, "has no emissive colour"),
]


class GeneratedModels(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.out = Path(cls.tmp.name)
        cls.complete, cls.rows = modelgen.write_all(cls.out / "a")

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_every_model_passes_the_validator(self):
        self.assertTrue(self.complete)
        self.assertEqual(check.main(["check", str(self.out / "a")]), 0)

    def test_a_second_run_writes_the_same_bytes(self):
        modelgen.write_all(self.out / "b")
        for name, _, _ in self.rows:
            self.assertEqual((self.out / "a" / f"{name}.glb").read_bytes(),
                             (self.out / "b" / f"{name}.glb").read_bytes(), name)

    def test_the_validator_finds_each_fault(self):
        original = (self.out / "a" / "car_sedan.glb").read_bytes()
        for breaks, phrase in FAULTS:
            with self.subTest(breaks.__name__):
                doc, binary = unpack(original)
                breaks(doc, binary)
                path = self.out / "broken" / "car_sedan.glb"
                path.parent.mkdir(exist_ok=True)
                path.write_bytes(repack(doc, binary))
                faults = []
                check.check_model("car_sedan", check.GlbFile(path), faults, [])
                self.assertTrue(any(phrase in f for f in faults), faults)

    def test_a_cut_file_is_unreadable(self):
        path = self.out / "cut.glb"
        path.write_bytes((self.out / "a" / "coin.glb").read_bytes()[:-8])
        with self.assertRaises(check.Fault):
            check.GlbFile(path)


class BrokenInput(unittest.TestCase):
    def test_an_unreadable_buses_file_writes_no_bus_and_fails(self):
        with tempfile.TemporaryDirectory() as tmp:
            bad = Path(tmp) / "buses.json"
            bad.write_text('{"buses": ', encoding="utf-8")
            complete, rows = modelgen.write_all(Path(tmp) / "out", bad)
            self.assertFalse(complete)
            self.assertFalse([name for name, _, _ in rows if name.startswith("bus_") and name != "bus_stop"])

    def test_an_unknown_bus_is_built_as_a_city_bus_and_a_broken_one_left_out(self):
        made = buses.models([{"name": "Night Owl", "size": [2.5, 3.2, 12], "color": "#123456"},
                             {"name": "No Size"}])
        self.assertEqual([name for name, _ in made], ["bus_night_owl"])
        with tempfile.TemporaryDirectory() as tmp:
            path = Path(tmp) / "bus_night_owl.glb"
            path.write_bytes(glb_bytes(made[0][1]))
            faults = []
            check.check_model("bus_night_owl", check.GlbFile(path), faults, ["bus_night_owl"])
            self.assertEqual(faults, [])


if __name__ == "__main__":
    unittest.main()
