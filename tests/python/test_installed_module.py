"""The Python module imported from where `cmake --install` puts it: its .py
files in <resource folder>/Scripts/KORVANE_ORCHID, the library in
<resource folder>/UserPlugins. Outside REAPER (no reaper_python to ask for the
resource folder) the module finds the library from its own place. Each run is
a fresh interpreter with an empty environment, started away from the tree."""
import ctypes
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

REPOSITORY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
BUILT = os.environ.get("KO_EXTENSION") or os.environ["KO_EXTENSION_7"]
INSTALLED_NAME = "reaper_KORVANE_ORCHID" + os.path.splitext(BUILT)[1]

# What a ReaScript writes, with the resource folder given instead of asked from REAPER.
SCRIPT = """
import sys; sys.path.append(%r + "/Scripts/KORVANE_ORCHID")
import korvane_orchid as ko
print(ko.__file__)
print(ko.version())
print(ko.library()._name)
print(ko.last_error())
"""


def built_version():
    lib = ctypes.CDLL(BUILT)
    buffer = ctypes.create_string_buffer(32)
    lib.get_version(buffer, len(buffer))
    return buffer.value.decode()


class InstalledModule(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        # a resource folder with a space in its path, as on macOS and Windows
        self.resource = os.path.join(self.root, "Application Support", "REAPER")
        self.scripts = os.path.join(self.resource, "Scripts", "KORVANE_ORCHID")
        self.plugins = os.path.join(self.resource, "UserPlugins")
        os.makedirs(self.scripts)
        os.makedirs(self.plugins)
        for path in glob.glob(os.path.join(REPOSITORY, "python", "*.py")):
            shutil.copy(path, self.scripts)

    def run_script(self):
        env = {name: os.environ[name] for name in ("SYSTEMROOT",) if name in os.environ}
        return subprocess.run([sys.executable, "-I", "-c", SCRIPT % self.resource], env=env, cwd=self.root,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True, timeout=120)

    def test_finds_the_library_in_user_plugins(self):
        installed = os.path.join(self.plugins, INSTALLED_NAME)
        shutil.copy(BUILT, installed)
        run = self.run_script()
        self.assertEqual(run.returncode, 0, run.stderr)
        module, version, library, code = run.stdout.splitlines()
        self.assertEqual(os.path.dirname(os.path.realpath(module)), os.path.realpath(self.scripts))
        self.assertEqual(version, built_version())
        self.assertEqual(os.path.realpath(library), os.path.realpath(installed))
        self.assertEqual(code, "0")

    def test_without_the_library_the_error_names_where_it_looked(self):
        run = self.run_script()
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("OSError", run.stderr)
        self.assertIn(os.path.join(self.plugins, INSTALLED_NAME), run.stderr)


if __name__ == "__main__":
    unittest.main()
