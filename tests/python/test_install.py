import os
import subprocess
import sys
from pathlib import Path

import quillons

# The folder `make python` built the package in: build/python/quillons sits in it.
BUILD = Path(quillons.__file__).resolve().parents[2]


def test_make_install_puts_the_package_where_the_prefixs_python_finds_it(tmp_path):
    subprocess.run(["cmake", "--install", str(BUILD), "--prefix", str(tmp_path), "--component", "python"],
                   check=True, capture_output=True)
    [installed] = tmp_path.glob("lib/python3*/dist-packages")
    assert {p.name for p in (installed / "quillons").iterdir()} >= {"__init__.py", "__init__.pyi", "py.typed"}
    child = "import quillons; print(quillons.__file__); print(quillons.table('attenuation', 2400, 50)[0]['totalAttenuation'])"
    environment = {**os.environ, "PYTHONPATH": str(installed)}
    done = subprocess.run([sys.executable, "-c", child], capture_output=True, text=True, check=True,
                          env=environment, cwd=tmp_path)
    where, value = done.stdout.split()
    assert where.startswith(str(installed)) and float(value) > 0


def test_debians_python_looks_in_that_folder_of_the_default_prefix(tmp_path):
    subprocess.run(["cmake", "--install", str(BUILD), "--prefix", str(tmp_path), "--component", "python"],
                   check=True, capture_output=True)
    [installed] = tmp_path.glob("lib/python3*/dist-packages")
    done = subprocess.run([sys.executable, "-c", "import sys; print('\\n'.join(sys.path))"],
                          capture_output=True, text=True, check=True, env={"PATH": os.environ["PATH"]})
    assert f"/usr/local/{installed.relative_to(tmp_path)}" in done.stdout.splitlines()
