"""The layer check on small trees made for each case, and on the real tree."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, '..', '..', 'scripts', 'check-layers')
SRC = os.path.join(HERE, '..', '..', 'src')

LAYERS = textwrap.dedent('''\
    # bottom first
    low
    mid
    high
    allow mid -> high: mid reads high's records
''')


def run(src):
    result = subprocess.run([sys.executable, CHECK, src], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


class CheckLayersTest(unittest.TestCase):
    def tree(self, files, layers=LAYERS):
        root = tempfile.mkdtemp()
        with open(os.path.join(root, 'LAYERS'), 'w') as f:
            f.write(layers)
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), 'w') as f:
                f.write(text)
        return root

    def test_the_tree_has_no_upward_include(self):
        code, out = run(SRC)
        self.assertEqual(code, 0, out)

    def test_downward_and_allowed_includes_pass(self):
        src = self.tree({
            'high/Top.cpp': '#include "high/Top.h"\n#include "mid/Mid.h"\n#include "low/Low.h"\n',
            'mid/Mid.cpp': '#include "high/Top.h"\n#include <vector>\n#include "Generated.pb.h"\n',
            'low/Low.h': '#pragma once\n#include "low/Other.h"\n',
        })
        code, out = run(src)
        self.assertEqual((code, out), (0, ''))

    def test_a_planted_upward_include_fails_naming_file_and_line(self):
        src = self.tree({
            'low/Planted.cpp': '#include "low/Planted.h"\n\n#include "mid/Mid.h"\n',
            'mid/Mid.h': '#pragma once\n',
        })
        code, out = run(src)
        self.assertEqual(code, 1)
        self.assertIn(os.path.join('low', 'Planted.cpp') + ':3: low includes "mid/Mid.h"', out)

    def test_an_allow_line_covers_only_its_own_edge(self):
        src = self.tree({'low/Up.h': '#include "high/Top.h"\n'})
        code, out = run(src)
        self.assertEqual(code, 1)
        self.assertIn('Up.h:1: low includes "high/Top.h"', out)

    def test_an_unlisted_folder_and_a_malformed_table_are_refused(self):
        code, out = run(self.tree({'extra/X.h': '#pragma once\n'}))
        self.assertEqual(code, 1)
        self.assertIn('a folder that src/LAYERS does not list', out)
        for layers in ('low\nallow low -> nowhere: why\n', 'low\nallow low high\n', 'low high\n'):
            with self.subTest(layers=layers):
                code, out = run(self.tree({}, layers))
                self.assertNotEqual(code, 0)
                self.assertIn('LAYERS', out)


if __name__ == '__main__':
    unittest.main()
