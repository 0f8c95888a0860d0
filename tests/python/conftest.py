"""What the tests of the quillons package share: the tool they compare it with."""

import json
import os
import subprocess
import sys
from pathlib import Path

import pytest

try:
    import quillons  # noqa: F401
except ImportError as error:
    sys.exit(f"the quillons package is not importable ({error}): run make python first")

ROOT = Path(__file__).resolve().parents[2]
TOOL = os.environ.get("QUILLONS_TOOL", str(ROOT / "build" / "quillons"))


class Refused(Exception):
    """The tool refused: its one line, without the program's name."""


def run_tool(*args):
    """The tool's JSON for these arguments, or Refused with its sentence."""
    done = subprocess.run([TOOL, *args, "--format", "json"], capture_output=True, text=True)
    if done.returncode == 2:
        lines = [line.removeprefix("quillons: ") for line in done.stderr.splitlines()]
        raise Refused("\n".join(lines))
    assert done.returncode == 0, done.stderr
    return json.loads(done.stdout)


def tool_refusal(*args):
    with pytest.raises(Refused) as refused:
        run_tool(*args)
    return str(refused.value)


def tool_text(*args):
    done = subprocess.run([TOOL, *args], capture_output=True, text=True, check=True)
    return done.stdout


@pytest.fixture
def tool():
    return run_tool
