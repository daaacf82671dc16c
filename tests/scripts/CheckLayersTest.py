#!/usr/bin/env python3
"""scripts/check-layers passes on the tree and names an include that no link carries."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOP = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(TOP, "scripts", "check-layers")
PRODUCT_FOLDERS = ["app", "assembly", "cardslot", "components", "database", "engine", "io", "model",
                   "pluginhost", "recall", "ui", "worksurface"]


def check_layers(tree):
    return subprocess.run([sys.executable, SCRIPT, tree], capture_output=True, text=True)


def header_of(folder):
    """A header of the library defined in the folder, outside the folders of its sub-libraries."""
    for current, subfolders, files in os.walk(os.path.join(TOP, folder)):
        subfolders[:] = sorted(s for s in subfolders if not os.path.isfile(os.path.join(current, s, "CMakeLists.txt")))
        headers = sorted(f for f in files if f.endswith(".h"))
        if headers:
            return os.path.relpath(os.path.join(current, headers[0]), TOP)
    raise AssertionError(f"no header in {folder}")


class CheckLayersTest(unittest.TestCase):
    def linked_tree(self):
        """The product folders in a temporary folder, as links to the tree's files."""
        tree = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, tree)
        for product in PRODUCT_FOLDERS:
            for current, _, files in os.walk(os.path.join(TOP, product)):
                copy = os.path.join(tree, os.path.relpath(current, TOP))
                os.makedirs(copy, exist_ok=True)
                for file in files:
                    os.symlink(os.path.join(current, file), os.path.join(copy, file))
        return tree

    def plant(self, tree, target, include, folder=None):
        """Adds a source file to the target, in its own folder or the one given, that includes the header."""
        folder = folder or target
        with open(os.path.join(tree, folder, "PlantedEdge.cpp"), "w") as source:
            source.write(f'#include "{include}"\n')
        cmake = os.path.join(tree, target, "CMakeLists.txt")
        with open(cmake) as original:
            text = original.read()
        os.remove(cmake)
        with open(cmake, "w") as changed:
            changed.write(text + f"target_sources({target} PRIVATE ${{PROJECT_SOURCE_DIR}}/{folder}/PlantedEdge.cpp)\n")

    def test_passes_on_the_tree(self):
        result = check_layers(TOP)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_names_each_planted_include_and_the_missing_link(self):
        cases = [("pluginhost", header_of("ui"), "ui"), ("assembly", header_of("pluginhost"), "pluginhost")]
        for target, include, missing in cases:
            with self.subTest(target=target, include=include):
                tree = self.linked_tree()
                self.plant(tree, target, include)
                result = check_layers(tree)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f'{target}/PlantedEdge.cpp: #include "{include}": target {target} does not link '
                              f"{missing}\n", result.stdout)
                self.assertEqual(result.stdout.count("PlantedEdge.cpp"), 1, result.stdout)

    def test_a_bare_include_resolves_beside_the_including_file(self):
        folder, header = os.path.split(header_of("ui"))
        tree = self.linked_tree()
        self.plant(tree, "pluginhost", header, folder)
        result = check_layers(tree)
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn(f'{folder}/PlantedEdge.cpp: #include "{header}": target pluginhost does not link ui\n',
                      result.stdout)

if __name__ == "__main__":
    unittest.main()
