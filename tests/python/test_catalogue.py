import json
import os

import pytest
import quillons
from conftest import run_tool, tool_refusal


def renamed_cable(number, name):
    """A built-in cable's catalogue entry under a name of the user's: the same numbers."""
    entry = dict(quillons.cables()[number - 1])
    for field in ("cable", "premiumName", "standardName", "source"):
        entry.pop(field)
    entry["name"] = name
    return entry


@pytest.fixture
def catalogue_file(tmp_path):
    path = tmp_path / "shop cables.json"
    path.write_text(json.dumps({"cables": [renamed_cable(9, "WRN-209"), renamed_cable(3, "WRN-103")]}))
    return path


def test_a_users_cable_computes_as_the_built_in_cable_it_copies(catalogue_file):
    catalogue = quillons.Catalogue.from_file(catalogue_file)
    assert catalogue.names == ["WRN-209", "WRN-103"]
    rows = {row["name"]: row for row in quillons.table("insertion-loss", 2400, "30m", connectors="N,N",
                                                       catalogue=catalogue)}
    for field in ("attenuationPer100", "totalAttenuation", "insertionLoss", "efficiency"):
        assert rows["WRN-209"][field] == rows["RA20P-50"][field]
    assert rows["WRN-209"]["source"] == "user" and rows["RA20P-50"]["source"] == "built-in"


@pytest.mark.parametrize(
    "call,tool_args",
    [
        (lambda c: quillons.table("insertion-loss", 2400, "30m", connectors="N,N", catalogue=c),
         ["insertion-loss", "--frequency", "2400", "--length", "30m", "--connectors", "N,N"]),
        (lambda c: quillons.table("attenuation", "5.8G", 120, catalogue=c),
         ["attenuation", "--frequency", "5.8G", "--length", "120"]),
        (lambda c: {"cables": quillons.cables(catalogue=c)}, ["cables"]),
        (lambda c: {"connectors": quillons.connectors(catalogue=c)}, ["connectors"]),
        (lambda c: quillons.budget(900, max_loss=2, catalogue=c), ["budget", "--frequency", "900", "--max-loss", "2"]),
        (lambda c: quillons.link(2400, ["WRN-209:10m:N,N", "1:5ft:N,N"], catalogue=c),
         ["link", "--frequency", "2400", "--segment", "WRN-209:10m:N,N", "--segment", "1:5ft:N,N"]),
    ],
)
def test_every_call_with_a_catalogue_equals_the_tool_with_it(catalogue_file, call, tool_args):
    expected = run_tool(*tool_args, "--catalogue", str(catalogue_file))
    got = call(quillons.Catalogue.from_file(catalogue_file))
    assert got == (expected["rows"] if isinstance(got, list) else expected)


def test_from_dict_equals_from_file(catalogue_file):
    from_dict = quillons.Catalogue.from_dict(json.loads(catalogue_file.read_text()))
    from_file = quillons.Catalogue.from_file(catalogue_file)
    assert quillons.cables(catalogue=from_dict) == quillons.cables(catalogue=from_file)


BAD_CATALOGUES = [
    {"cables": [{"name": 3}]},
    {"cables": [{**renamed_cable(1, "WRN-1"), "maxFrequencyMhz": "fast"}, {**renamed_cable(2, "WRN-2"), "vswrGroup": 99}]},
    {"cables": [{**renamed_cable(1, "WRN-1"), "colour": "blue"}]},
    {"cables": [{**renamed_cable(1, "RA20P-50")}]},
    {"cables": "all of them"},
    {"cables": [{**renamed_cable(1, f"WRN-{n}"), "attenuation": []} for n in range(30)]},
    {},
]


@pytest.mark.parametrize("catalogue", BAD_CATALOGUES)
def test_a_bad_catalogue_lists_every_problem_in_the_tools_words(tmp_path, catalogue):
    path = tmp_path / "bad.json"
    path.write_text(json.dumps(catalogue))
    expected = tool_refusal("cables", "--catalogue", str(path))
    with pytest.raises(quillons.CatalogueError) as refused:
        quillons.Catalogue.from_file(path)
    assert refused.value.problems == expected.splitlines()
    assert str(refused.value) == expected
    assert isinstance(refused.value, quillons.RefusedError) and isinstance(refused.value, ValueError)


def nested(depth):
    value = []
    for _ in range(depth):
        value = [value]
    return value


@pytest.mark.parametrize(
    "catalogue",
    [
        None,
        [1, 2, 3],
        "cables",
        {"cables": [{**renamed_cable(1, "WRN-1"), "maxFrequencyMhz": float("nan")}]},
        {"cables": [{"name": object()}]},
        {"cables": nested(100_000)},
        {"cables": nested(1000)},
        {"cables": [renamed_cable(1, "WRN-1")] * 200_000},
        {"cables": [{**renamed_cable(1, "WRN-1"), "name": "\udc80"}]},
    ],
)
def test_a_hostile_dict_is_a_catalogue_error_never_a_crash(catalogue):
    with pytest.raises(quillons.CatalogueError) as refused:
        quillons.Catalogue.from_dict(catalogue)
    assert refused.value.problems and all(refused.value.problems)


def test_a_dict_is_refused_as_too_long_exactly_where_its_text_would_be():
    """Up to the largest file's size the dict is read; one character more and it is refused with
    the sentence its text would get, however much longer it is."""
    limit = quillons._quillons.largest_file_bytes
    base = {"cables": [renamed_cable(1, "WRN-1")], "pad": ""}
    at_limit = {**base, "pad": "x" * (limit - len(json.dumps(base)))}
    assert len(json.dumps(at_limit)) == limit
    too_long = quillons._quillons.file_too_large("shop")
    for catalogue, refused_as_too_long in [
        (at_limit, False),
        ({**at_limit, "pad": at_limit["pad"] + "x"}, True),
        ({"cables": [renamed_cable(1, "WRN-1")] * 5000}, True),
    ]:
        try:
            quillons.Catalogue.from_dict(catalogue, source="shop")
            sentence = None
        except quillons.CatalogueError as refused:
            sentence = str(refused)
        assert (sentence == too_long) == refused_as_too_long, sentence
        if refused_as_too_long:
            with pytest.raises(quillons.CatalogueError) as as_text:
                quillons.Catalogue.from_text(json.dumps(catalogue), source="shop")
            assert str(as_text.value) == sentence


def test_a_file_that_cannot_be_read_is_named(tmp_path):
    for path, words in [
        (tmp_path / "none.json", "cannot read"),
        (tmp_path, "it is a folder"),
    ]:
        with pytest.raises(quillons.CatalogueError) as refused:
            quillons.Catalogue.from_file(path)
        # A long path is shown as the tool shows it: its end, which holds the file's own name.
        assert words in str(refused.value) and path.name in str(refused.value)
    large = tmp_path / "large.json"
    large.write_bytes(b" " * (8 << 20))
    with pytest.raises(quillons.CatalogueError) as refused:
        quillons.Catalogue.from_file(large)
    assert str(refused.value) == tool_refusal("cables", "--catalogue", str(large))


def test_only_a_catalogue_is_taken_as_one():
    with pytest.raises(TypeError):
        quillons.table("attenuation", 2400, 50, catalogue={"cables": []})
    with pytest.raises(TypeError):
        quillons.Catalogue("WRN")


def unreadable_files(tmp_path):
    large = tmp_path / "large.json"
    large.write_bytes(b" " * (8 << 20))
    return [tmp_path / "none.json", tmp_path, large, "/dev/zero"]


def test_a_catalogue_that_cannot_be_read_is_the_tools_sentence(tmp_path):
    for path in unreadable_files(tmp_path):
        expected = tool_refusal("cables", "--catalogue", str(path))
        with pytest.raises(quillons.CatalogueError) as refused:
            quillons.Catalogue.from_file(path)
        assert str(refused.value) == expected and refused.value.problems == [expected], path


def test_a_link_file_that_cannot_be_read_is_the_tools_sentence(tmp_path):
    for path in unreadable_files(tmp_path):
        expected = tool_refusal("link", "--file", str(path))
        with pytest.raises(quillons.RefusedError) as refused:
            quillons.link(file=path)
        assert str(refused.value) == expected, path


def test_a_file_name_that_is_not_utf8_reads_back_as_it_came(catalogue_file, tmp_path):
    name = os.path.join(os.fsencode(tmp_path), b"shop \xff cables.json")
    with open(name, "wb") as copy:
        copy.write(catalogue_file.read_bytes())
    for path in (name, os.fsdecode(name)):
        catalogue = quillons.Catalogue.from_file(path)
        assert catalogue.source == os.fsdecode(name)
        assert catalogue.names == ["WRN-209", "WRN-103"]
    with pytest.raises(quillons.CatalogueError) as refused:
        quillons.Catalogue.from_file(os.path.join(os.fsencode(tmp_path), b"gone \xff.json"))
    assert "cannot read" in str(refused.value)


@pytest.mark.parametrize("path", [None, 3, ["cables.json"]])
def test_a_path_of_a_wrong_type_is_a_type_error(path):
    with pytest.raises(TypeError):
        quillons.Catalogue.from_file(path)
    with pytest.raises(TypeError):
        quillons.link(file=path) if path is not None else quillons.Catalogue.from_file(path)
