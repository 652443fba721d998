"""The asset build leaves no stale file behind, and names the source that fails."""
import importlib
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from studio.pipeline import making
from studio.pipeline.families import SourceError, claim, find_families, load_family
from studio.pipeline.products import Data


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out, self.ledger = self.root / "out", self.root / "out-recipes.json"

    def make(self, content=lambda: b"one"):
        return making.make_all([("scenery.notes", Data("note", content))], self.out, workers=1)

    def write_family(self, file, source=""):
        (self.root / file).parent.mkdir(exist_ok=True)
        (self.root / file).write_text(source)
        importlib.invalidate_caches()

    def test_makes_again_only_after_a_change_of_recipe_or_maker(self):
        self.assertEqual([self.make(), self.make(), self.make(lambda: b"two")], [1, 0, 1])
        self.assertEqual((self.out / "note").read_bytes(), b"two")
        with mock.patch.object(making, "MAKERS", b"edited"):
            self.assertEqual(self.make(lambda: b"two"), 1)

    def test_mends_a_damaged_ledger_or_file(self):
        self.make()
        for path, damage in ((self.ledger, b'{"no'), (self.ledger, b"[]"), (self.ledger, b"\xff"),
                             (self.out / "note", b"left by an interrupted build")):
            with self.subTest(damage):
                path.write_bytes(damage)
                self.assertEqual([self.make(), self.make()], [1, 0])
                self.assertEqual((self.out / "note").read_bytes(), b"one")

    def test_names_the_source_that_fails(self):
        with self.assertRaisesRegex(SourceError, "scenery/notes.py failed to make note"):
            self.make(lambda: 1 / 0)
        self.write_family("drafts/torn.py", "def products(:")
        with mock.patch.object(sys, "path", [str(self.root)]):
            with self.assertRaisesRegex(SourceError, "drafts/torn.py failed to load"):
                load_family("drafts.torn")

    def test_refuses_a_name_that_is_used_twice(self):
        self.write_family("sounds/bells.py")
        self.write_family("scenery/bells.py")
        with self.assertRaisesRegex(SourceError, "scenery.bells .* sounds.bells"):
            find_families(self.root)
        with self.assertRaisesRegex(SourceError, "note is made twice"):
            claim({}, "scenery.notes", [Data("note", bytes), Data("note", bytearray)])


if __name__ == "__main__":
    unittest.main()
