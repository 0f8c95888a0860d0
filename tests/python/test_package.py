import ast
import pathlib
import pydoc
import subprocess
import sys

import quillons
import pytest
from conftest import ROOT

PACKAGE = pathlib.Path(quillons.__file__).parent


def test_the_package_holds_its_stubs_and_its_typed_mark():
    assert (PACKAGE / "py.typed").exists()
    stubs = ast.parse((PACKAGE / "__init__.pyi").read_text())
    stubbed = {node.name for node in stubs.body if isinstance(node, (ast.FunctionDef, ast.ClassDef))}
    stubbed |= {t.id for node in stubs.body if isinstance(node, ast.AnnAssign) for t in [node.target]}
    assert set(quillons.__all__) <= stubbed, set(quillons.__all__) - stubbed


@pytest.mark.parametrize("name", quillons.__all__)
def test_every_public_name_has_a_docstring(name):
    thing = getattr(quillons, name)
    if name != "STATUS_NAMES":
        assert thing.__doc__ and len(thing.__doc__.strip()) > 20, name


def test_help_reads_as_the_package():
    text = pydoc.render_doc(quillons, renderer=pydoc.plaintext)
    for words in ("QUILLONS from Python", "table(mode, frequency, length", "class RefusedError",
                  "class Catalogue", "sweep(frequencies, length"):
        assert words in text, words


def test_the_errors_are_value_errors_in_this_package():
    assert issubclass(quillons.RefusedError, ValueError)
    assert issubclass(quillons.CatalogueError, quillons.RefusedError)
    assert quillons.RefusedError.__module__ == "quillons"


def test_the_status_names_are_the_tools():
    assert quillons.STATUS_NAMES == ("ok", "frequency-too-high", "connector-not-available", "no-connector-data")


def test_the_compiled_module_is_none_of_the_sanitized_builds():
    compiled = next(PACKAGE.glob("_quillons*.so"))
    linked = subprocess.run(["ldd", str(compiled)], capture_output=True, text=True).stdout
    assert "libasan" not in linked and "libubsan" not in linked
