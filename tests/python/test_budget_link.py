import json

import pytest
import quillons
from conftest import run_tool, tool_refusal


@pytest.mark.parametrize(
    "arguments,tool_args",
    [
        ({"frequency": 2400, "max_loss": 3}, ["--frequency", "2400", "--max-loss", "3"]),
        ({"frequency": "5.8G", "min_efficiency": "50%", "connectors": "N,N"},
         ["--frequency", "5.8G", "--min-efficiency", "50%", "--connectors", "N,N"]),
        ({"frequency": 900, "max_loss": "1.5dB"}, ["--frequency", "900", "--max-loss", "1.5dB"]),
    ],
)
def test_a_budget_is_the_tools_json(arguments, tool_args):
    assert quillons.budget(**arguments) == run_tool("budget", *tool_args)


@pytest.mark.parametrize(
    "arguments,tool_args",
    [
        ({"frequency": 2400, "max_loss": 0}, ["--frequency", "2400", "--max-loss", "0"]),
        ({"frequency": 2400, "min_efficiency": 101}, ["--frequency", "2400", "--min-efficiency", "101"]),
        ({"frequency": 0.1, "max_loss": 3}, ["--frequency", "0.1", "--max-loss", "3"]),
    ],
)
def test_a_budget_refusal_is_the_tools(arguments, tool_args):
    with pytest.raises(quillons.RefusedError) as refused:
        quillons.budget(**arguments)
    assert str(refused.value) == tool_refusal("budget", *tool_args)


def test_a_budget_needs_one_limit():
    with pytest.raises(quillons.RefusedError, match="budget needs max_loss or min_efficiency"):
        quillons.budget(2400)
    with pytest.raises(quillons.RefusedError, match="give max_loss or min_efficiency, not both"):
        quillons.budget(2400, max_loss=3, min_efficiency=50)


def test_a_link_is_the_tools_json_whether_its_parts_are_texts_or_tuples():
    expected = run_tool("link", "--frequency", "2400", "--segment", "1:50ft:N,SMA", "--segment",
                        "RA20P-50:10m:N,N", "--loss", "0.4:lightning arrester", "--power", "100W")
    assert quillons.link(2400, ["1:50ft:N,SMA", "RA20P-50:10m:N,N"], ["0.4:lightning arrester"],
                         power="100W") == expected
    assert quillons.link("2400", [(1, "50ft", ("N", "SMA")), ("RA20P-50", "10m", "N,N")],
                         [(0.4, "lightning arrester")], power="100W") == expected


def test_a_link_file_reads_back_what_a_link_wrote(tmp_path):
    written = quillons.link(2400, ["1:50ft:N,SMA", "2:3m:N,N"], power="10W")
    path = tmp_path / "link.json"
    path.write_text(json.dumps(written))
    assert quillons.link(file=path) == written == run_tool("link", "--file", str(path))


@pytest.mark.parametrize(
    "segments,tool_segment",
    [
        (["1:50ft:N,XYZ"], "1:50ft:N,XYZ"),
        (["99:50ft:N,N"], "99:50ft:N,N"),
        (["1:50ft"], "1:50ft"),
        (["1:-3ft:N,N"], "1:-3ft:N,N"),
        (["RA20P-50:10m:N,SMA"], "RA20P-50:10m:N,SMA"),
    ],
)
def test_a_link_refusal_names_the_segment_as_the_tool_does(segments, tool_segment):
    with pytest.raises(quillons.RefusedError) as refused:
        quillons.link(2400, segments)
    assert str(refused.value) == tool_refusal("link", "--frequency", "2400", "--segment", tool_segment)


@pytest.mark.parametrize(
    "call,error",
    [
        (lambda: quillons.link(2400, "1:50ft:N,N"), TypeError),
        (lambda: quillons.link(2400, [("1", "50ft")]), TypeError),
        (lambda: quillons.link(2400, [None]), TypeError),
        (lambda: quillons.link(2400, ["1:50ft:N,N"], ["0.4"]), quillons.RefusedError),
        (lambda: quillons.link(2400, ["1:50ft:N,N"] * 101), quillons.RefusedError),
        (lambda: quillons.link(2400, []), quillons.RefusedError),
        (lambda: quillons.link(file="/nonexistent/link.json"), quillons.RefusedError),
        (lambda: quillons.link(2400, file="x.json"), quillons.RefusedError),
    ],
)
def test_a_hostile_link_is_refused_without_a_crash(call, error):
    with pytest.raises(error):
        call()


@pytest.mark.parametrize(
    "after_loss,tool_args",
    [
        ({"load_swr": 1.8}, ["--load-swr", "1.8"]),
        ({"load_return_loss": "12dB", "velocity_factor": 0.66},
         ["--load-return-loss", "12dB", "--velocity-factor", "0.66"]),
        ({"load_swr": "2:1", "velocity_factor": 1}, ["--load-swr", "2:1", "--velocity-factor", "1"]),
    ],
)
def test_a_link_with_a_load_and_a_factor_is_the_tools_json(after_loss, tool_args):
    segments = ["1:50ft:N,SMA", "RA20P-50:10m:N,N"]
    expected = run_tool("link", "--frequency", "2400", "--segment", segments[0], "--segment",
                        segments[1], "--power", "100W", *tool_args)
    got = quillons.link(2400, segments, power="100W", **after_loss)
    assert got == expected
    assert {"loadSwr", "totalLossWithLoad", "mismatchLoss", "inputSwr"} <= got["total"].keys()
    assert ("delayNs" in got["total"]) == ("velocity_factor" in after_loss)


def test_a_link_file_keeps_its_load_and_takes_none_beside_it(tmp_path):
    written = quillons.link(2400, ["1:50ft:N,SMA"], load_swr=1.5, velocity_factor=0.8)
    path = tmp_path / "loaded link.json"
    path.write_text(json.dumps(written))
    assert quillons.link(file=path) == written == run_tool("link", "--file", str(path))
    for keyword in ("load_swr", "load_return_loss", "velocity_factor"):
        with pytest.raises(quillons.RefusedError, match="either file or its frequency"):
            quillons.link(file=path, **{keyword: 1.5})


@pytest.mark.parametrize(
    "after_loss,tool_args",
    [
        ({"load_swr": 1.5, "load_return_loss": 14}, ["--load-swr", "1.5", "--load-return-loss", "14"]),
        ({"load_swr": 200}, ["--load-swr", "200"]),
        ({"velocity_factor": 0.3}, ["--velocity-factor", "0.3"]),
    ],
)
def test_a_link_refusal_after_the_loss_is_the_tools(after_loss, tool_args):
    with pytest.raises(quillons.RefusedError) as refused:
        quillons.link(2400, ["1:50ft:N,N"], **after_loss)
    assert str(refused.value) == tool_refusal("link", "--frequency", "2400", "--segment",
                                              "1:50ft:N,N", *tool_args)
