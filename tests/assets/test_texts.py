"""The dictionaries agree with each other, so that no screen shows "{null}" or loses a number in one language."""

import os
import unicodedata
import unittest
from pathlib import Path
from xml.etree import ElementTree

CONFIGS = Path(os.environ["VESKO_SHARE_DIR"], "Resources-main", "configs")


def entries(language):
    elements = [element.text for element in ElementTree.parse(CONFIGS / f"{language}.lproj/strings.plist").find("dict")]
    return list(zip(elements[::2], elements[1::2], strict=True))


def placeholders(language):
    return {key: text.replace("%%", "").count("%") for key, text in entries(language)}


class Dictionaries(unittest.TestCase):
    def test_hold_the_same_keys_and_placeholders(self):
        self.assertEqual(placeholders("en"), placeholders("vi"))

    def test_give_each_key_one_text_that_the_font_can_draw(self):
        for language in ("en", "vi"):
            seen = set()
            for key, text in entries(language):
                with self.subTest(language=language, key=key):
                    self.assertNotIn(key, seen)
                    self.assertTrue(unicodedata.is_normalized("NFC", text), "accents are apart from their letters")
                    seen.add(key)
