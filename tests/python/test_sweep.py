import csv
import io
import subprocess
import sys
import textwrap

import numpy
import pytest
import quillons
from conftest import tool_text

FIGURES = ["attenuationPer100", "totalAttenuation", "insertionLoss", "efficiency"]


def tool_sweep(points, length, connectors=None, cables=None):
    args = ["sweep", "--from", "0.5", "--to", "20000", "--points", str(points), "--length", length,
            "--format", "csv", "--quiet"]
    if connectors:
        args += ["--connectors", connectors]
    if cables:
        args += ["--cables", cables]
    return list(csv.DictReader(io.StringIO(tool_text(*args))))


@pytest.mark.parametrize(
    "connectors,cables",
    [(None, None), ("N,SMA", None), ("N,N", "1,3-5,RA20P-50")],
)
def test_a_sweep_equals_the_tools_csv(connectors, cables):
    points = 1500
    expected = tool_sweep(points, "100", connectors, cables)
    got = quillons.sweep(numpy.linspace(0.5, 20000, points), 100, cables=cables, connectors=connectors)
    width = len(got["cable"])
    assert got["status"].shape == (points, width)
    assert len(expected) == points * width
    figures = [f for f in FIGURES if f in got]
    assert ("insertionLoss" in got) == (connectors is not None)
    for index, line in enumerate(expected):
        f, c = divmod(index, width)
        assert numpy.float32(got["frequencyMhz"][f]) == numpy.float32(float(line["frequencyMhz"]))
        assert got["cable"][c] == int(line["cable"]) and got["name"][c] == line["name"]
        assert quillons.STATUS_NAMES[got["status"][f, c]] == line["status"]
        for figure in figures:
            value = got[figure][f, c]
            if line[figure] == "":
                assert numpy.isnan(value)
            else:
                assert value == float(line[figure]), (line, figure)


def test_the_values_are_the_same_whatever_the_number_of_threads():
    frequencies = numpy.geomspace(0.5, 20000, 20000)
    one = quillons.sweep(frequencies, "30m", connectors="N,N", jobs=1)
    for jobs in (2, 7):
        other = quillons.sweep(frequencies, "30m", connectors="N,N", jobs=jobs)
        for figure in ["status", "attenuationPer100", "totalAttenuation", "insertionLoss", "efficiency"]:
            numpy.testing.assert_array_equal(one[figure], other[figure])


def test_any_array_like_in_any_order_is_taken():
    from_list = quillons.sweep([2400, 100, 2400.0], 50)
    from_scalar = quillons.sweep(100, 50)
    assert from_list["status"].shape == (3, 25)
    numpy.testing.assert_array_equal(from_list["totalAttenuation"][1], from_scalar["totalAttenuation"][0])
    numpy.testing.assert_array_equal(from_list["totalAttenuation"][0], from_list["totalAttenuation"][2])
    row = {r["cable"]: r for r in quillons.table("attenuation", 2400, 50)}
    for c, cable in enumerate(from_list["cable"]):
        if row[cable]["status"] == "ok":
            assert from_list["totalAttenuation"][0, c] == row[cable]["totalAttenuation"]


@pytest.mark.parametrize(
    "frequencies,words",
    [
        ([], "frequencies holds no frequency"),
        ([100, float("nan")], "MUST BE WITHIN 0.5 - 20,000 MHz (not nan MHz)"),
        ([100, float("inf")], "MUST BE WITHIN 0.5 - 20,000 MHz"),
        ([100, -1], "MUST BE WITHIN 0.5 - 20,000 MHz (not -1 MHz)"),
        ([100, 1e300], "MUST BE WITHIN 0.5 - 20,000 MHz"),
        ([[100, 200], [300, 400]], "one-dimensional"),
        (["100"], "frequencies must be an array of numbers in MHz"),
        ([1 + 2j], "frequencies must be an array of numbers in MHz"),
        ([[1], [1, 2]], "frequencies must be an array of numbers in MHz"),
        ({"a": 1}, "frequencies must be an array of numbers in MHz"),
    ],
)
def test_hostile_frequencies_are_refused(frequencies, words):
    with pytest.raises(quillons.RefusedError) as refused:
        quillons.sweep(frequencies, 100)
    assert words in str(refused.value)


@pytest.mark.parametrize(
    "arguments,words",
    [
        ({"length": 0}, "LENGTH"),
        ({"length": "30m", "cables": "99"}, "there is no cable 99"),
        ({"length": "30m", "cables": [14], "connectors": "N,N"}, "14"),
        ({"length": "30m", "connectors": "UHF,N"}, "UHF"),
        ({"length": "30m", "jobs": 0}, "jobs must be 1 or more"),
    ],
)
def test_a_sweep_the_tool_refuses_is_refused(arguments, words):
    with pytest.raises(quillons.RefusedError) as refused:
        quillons.sweep([100, 19000], **arguments)
    assert words.lower() in str(refused.value).lower()


def test_ctrl_c_stops_a_long_sweep_between_chunks():
    # The helper thread, once the gate opens, runs only when the sweep gives up the interpreter's
    # lock (the switch interval keeps it with the main thread until then), so the interrupt
    # arrives mid-sweep. The profiler says whether the handler ran inside the compiled sweep, from
    # the wrapper's frame (the sweep noticed the interrupt), or only once it had returned, from the
    # profiler's own frame.
    child = textwrap.dedent(
        """
        import os, signal, sys, threading, numpy, quillons
        sys.setswitchinterval(1000)
        frequencies = numpy.linspace(0.5, 20000, 8_000_000)
        state = {"inside": False, "handled inside": None}
        def profile(frame, event, arg):
            if event.startswith("c_") and getattr(arg, "__name__", "") == "sweep":
                state["inside"] = event == "c_call"
        def handler(signum, frame):
            state["handled inside"] = state["inside"] and frame.f_code.co_name == "sweep"
            raise KeyboardInterrupt
        signal.signal(signal.SIGINT, handler)
        gate = threading.Lock()
        gate.acquire()
        def interrupt():
            with gate:
                os.kill(os.getpid(), signal.SIGINT)
        threading.Thread(target=interrupt).start()
        sys.setprofile(profile)
        try:
            gate.release()
            quillons.sweep(frequencies, 100, cables=[1], jobs=1)
        except KeyboardInterrupt:
            sys.setprofile(None)
            print("interrupted inside" if state["handled inside"] else "interrupted after")
            sys.exit(0)
        print("finished")
        """
    )
    done = subprocess.run([sys.executable, "-c", child], capture_output=True, text=True, timeout=300)
    assert done.stdout.strip() == "interrupted inside", done.stdout + done.stderr
