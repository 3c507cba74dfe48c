"""Checks of the content checker's own rules (python3 -m unittest, from tools/contentcheck)."""

import importlib.util
import sys
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
spec = importlib.util.spec_from_file_location("check_source", HERE.parent / "check_source.py")
check_source = importlib.util.module_from_spec(spec)
argv, sys.argv = sys.argv, [sys.argv[0]]  # the module reads an optional source folder from argv
spec.loader.exec_module(check_source)
sys.argv = argv


class ClipKeys(unittest.TestCase):
    def test_keys_are_the_fnv1a_of_the_spoken_text_as_the_program_names_its_clips(self):
        # the names of committed clips, as the C++ clip list makes them
        cases = [("Where's my schoolbag?", "4f708347"), ("It's near the computer.", "d29a8626"),
                 ("Unit One", "ec6573cf")]
        for text, key in cases:
            with self.subTest(text):
                self.assertEqual(check_source.fnv1a(text), key)


class Scenes(unittest.TestCase):
    PAGE = {'hotspots': [dict(n=1, rect=(14, 18, 122, 34), en="Let's talk"),
                         dict(n=2, rect=(24, 97, 56, 56), en='$')]}

    def problems(self, scene_line):
        found = check_source.Problems()
        check_source.check_scenes({1: self.PAGE}, {1: [scene_line]}, found)
        return found.items

    def test_a_scene_may_cover_pictures_but_not_text_nor_the_fold(self):
        cases = [
            ("clear of the text", "scene 1 200 100 150 100 wall", 0),
            ("over a picture hotspot", "scene 1 20 90 100 100 wall", 0),
            ("over the heading", "scene 1 100 20 100 100 wall", 1),
            ("on the fold", "scene 1 300 200 150 100 wall", 1),
            ("off the page", "scene 1 700 500 150 100 wall", 1),
        ]
        for name, line, count in cases:
            with self.subTest(name):
                self.assertEqual(len(self.problems(line)), count, self.problems(line))

    def test_a_malformed_line_is_reported(self):
        self.assertTrue(self.problems("scene 1 200 100 wall"))


class Characters(unittest.TestCase):
    def test_the_cast_sheet_names_each_fault_with_its_line(self):
        cases = [
            ("a full line", "john | John | kind=boy glasses=big height=short shirt=#43a047", None),
            ("no kind", "amy | Amy | hair=bob", "characters.txt:1: kind= is missing"),
            ("unknown value", "amy | Amy | kind=girl hair=mohawk", "characters.txt:1: hair=mohawk is not one of"),
            ("colour by name", "amy | Amy | kind=girl shirt=pink", "characters.txt:1: shirt=pink is not a #rrggbb"),
            ("unknown key", "amy | Amy | kind=girl eyes=blue", "characters.txt:1: unknown key eyes"),
            ("two fields", "# cast\namy | kind=girl", "characters.txt:2: expected <id>"),
            ("twice", "amy | Amy | kind=girl\namy | Amy | kind=girl", "characters.txt:2: second line for amy"),
        ]
        for name, text, problem in cases:
            with self.subTest(name):
                found = check_source.Problems()
                cast = check_source.parse_cast(text, found)
                if problem is None:
                    self.assertEqual(found.items, [])
                    self.assertEqual(list(cast), ["john"])
                else:
                    self.assertTrue(found.items and found.items[0].startswith(problem), found.items)

    def test_an_unknown_character_on_a_page_or_in_a_scene_is_named_with_file_and_line(self):
        import tempfile
        with tempfile.TemporaryDirectory() as tmp:
            source = Path(tmp)
            (source / 'pages').mkdir()
            (source / 'characters.txt').write_text("mike | Mike | kind=boy\n", encoding='utf-8')
            (source / 'pages' / 'p01.txt').write_text(
                "# char:nobody in a comment is fine\n@art char:mike 14 118 26\n@art char:mkie 14 150 26\n"
                "2 | 48 97 56 56 | $ | $ | say=Hi. | art=char:amy\n", encoding='utf-8')
            (source / 'scenes.txt').write_text("scene 1 200 100 150 100 wall\nitem char:mike 1 2 40\n"
                                               "item char:chen_jie 1 2 40\n", encoding='utf-8')
            found = check_source.Problems()
            check_source.check_characters(source, found)
            self.assertEqual([item.split(' is not')[0] for item in found.items],
                             ["p01.txt:3: char:mkie", "p01.txt:4: char:amy", "scenes.txt:3: char:chen_jie"])


if __name__ == "__main__":
    unittest.main()
