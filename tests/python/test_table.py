import math
import random

import pytest
import quillons
from conftest import Refused, run_tool, tool_refusal


def tool_rows(mode, frequency, length, connectors=None, power=None):
    args = [mode, "--frequency", str(frequency), "--length", str(length)]
    if connectors:
        args += ["--connectors", connectors]
    if power:
        args += ["--power", str(power)]
    return run_tool(*args)["rows"]


def test_the_typical_job_shows_the_screens_numbers():
    first = quillons.table("insertion-loss", 2400, 50, connectors="N,N")[0]
    assert first == tool_rows("insertion-loss", 2400, 50, "N,N")[0]
    assert first["insertionLoss"] == 4.92 and first["efficiency"] == 32.21


def random_job(rng):
    mode = rng.choice(["insertion-loss", "attenuation"])
    frequency = rng.choice(
        [str(round(rng.uniform(0.5, 20000), rng.randint(0, 2))), f"{rng.uniform(0.5, 20):.3f}G"]
    )
    length = rng.choice([f"{rng.uniform(0.1, 2000):.1f}", f"{rng.uniform(0.1, 600):.1f}m"])
    names = ["N", "SMA", "TNC", "F", "7/8", "DIN", "UHF"]
    connectors = f"{rng.choice(names)},{rng.choice(names)}" if mode == "insertion-loss" else None
    power = rng.choice([None, "100W", "50dBm", "250mW"])
    return mode, frequency, length, connectors, power


def test_random_jobs_equal_the_tools_json_field_by_field():
    rng = random.Random(24)
    compared = 0
    for _ in range(200):
        job = random_job(rng)
        try:
            expected = tool_rows(*job)
        except Refused as refusal:
            with pytest.raises(quillons.RefusedError) as refused:
                quillons.table(*job)
            assert str(refused.value) == str(refusal), job
            continue
        got = quillons.table(*job)
        assert len(got) == len(expected), job
        for ours, theirs in zip(got, expected):
            assert ours.keys() == theirs.keys(), job
            for field in theirs:
                assert ours[field] == theirs[field], (job, field)
        compared += 1
    assert compared > 100  # most of the random jobs are accepted, so values are compared


def band_edges():
    edges = [point["mhz"] for point in quillons.cables()[0]["attenuation"] if point["mhz"] >= 0.5]
    return sorted(set(edges + [0.5, 20000]))


@pytest.mark.parametrize("mode,connectors", [("insertion-loss", "N,N"), ("attenuation", None)])
def test_every_band_edge_and_just_above_it_equals_the_tool(mode, connectors):
    for edge in band_edges():
        for frequency in {edge, min(round(edge + 0.01, 2), 20000)}:
            text = repr(float(frequency))
            assert quillons.table(mode, text, "30m", connectors=connectors) == tool_rows(
                mode, text, "30m", connectors
            ), (mode, frequency)


TOOL_REFUSALS = [
    ("insertion-loss", 30000, 50, "N,N", None),
    ("insertion-loss", "abc", 50, "N,N", None),
    ("insertion-loss", "2400.123456", 50, "N,N", None),
    ("insertion-loss", 2400, 0, "N,N", None),
    ("insertion-loss", 2400, -5, "N,N", None),
    ("insertion-loss", 2400, "1e9", "N,N", None),
    ("insertion-loss", 2400, 50, "XYZ,N", None),
    ("insertion-loss", 19000, 50, "UHF,N", None),
    ("insertion-loss", 2400, 50, "N", None),
    ("attenuation", 2400, 50, None, "-5W"),
    ("attenuation", 2400, 50, None, "lots"),
]


@pytest.mark.parametrize("job", TOOL_REFUSALS)
def test_a_refusal_has_the_tools_sentence(job):
    mode, frequency, length, connectors, power = job
    args = [mode, "--frequency", str(frequency), "--length", str(length)]
    if connectors:
        args += ["--connectors", connectors]
    if power:
        args += ["--power", power]
    with pytest.raises(quillons.RefusedError) as refused:
        quillons.table(mode, frequency, length, connectors=connectors, power=power)
    assert str(refused.value) == tool_refusal(*args)
    assert isinstance(refused.value, ValueError)


@pytest.mark.parametrize(
    "call,words",
    [
        (lambda: quillons.table("plot", 2400, 50), 'mode must be "insertion-loss" or "attenuation"'),
        (lambda: quillons.table("insertion-loss", 2400, 50), "insertion-loss needs connectors"),
        (lambda: quillons.table("attenuation", 2400, 50, connectors="N,N"), "takes no connectors"),
        (lambda: quillons.table("attenuation", 2400, 50, load_swr=1.5), "load_swr is not available"),
        (lambda: quillons.table("attenuation", math.nan, 50), "unreadable frequency"),
        (lambda: quillons.table("attenuation", math.inf, 50), "unreadable frequency"),
        (lambda: quillons.table("attenuation", 10**400, 50), "MUST BE WITHIN 0.5 - 20,000 MHz"),
        (lambda: quillons.table("attenuation", "2400\0", 50), "unreadable frequency"),
    ],
)
def test_what_the_tool_never_sees_is_refused_in_one_sentence(call, words):
    with pytest.raises(quillons.RefusedError) as refused:
        call()
    assert words in str(refused.value)
    assert "\n" not in str(refused.value)


def test_a_huge_text_is_quoted_short():
    with pytest.raises(quillons.RefusedError) as refused:
        quillons.table("attenuation", "9" * 1_000_000, 50)
    assert len(str(refused.value)) < 300


@pytest.mark.parametrize(
    "frequency,length,connectors",
    [
        ([2400], 50, None),
        (None, 50, None),
        (True, 50, None),
        (2400, {"feet": 50}, None),
        (2400, 50, object()),
        (2400, 50, 3.5),
    ],
)
def test_a_wrong_type_is_a_type_error_not_a_crash(frequency, length, connectors):
    mode = "insertion-loss" if connectors is not None else "attenuation"
    with pytest.raises((TypeError, quillons.RefusedError)):
        quillons.table(mode, frequency, length, connectors=connectors)


def test_a_lone_surrogate_is_refused_without_a_crash():
    with pytest.raises((UnicodeError, TypeError, quillons.RefusedError)):
        quillons.table("attenuation", "24\udc8000", 50)


def test_connectors_as_a_pair_equal_connectors_as_text():
    assert quillons.table("insertion-loss", "2.4G", "30m", connectors=("N", "SMA")) == quillons.table(
        "insertion-loss", "2.4G", "30m", connectors="N,SMA"
    )


def test_cables_and_connectors_are_the_tools_json():
    assert quillons.cables() == run_tool("cables")["cables"]
    assert quillons.connectors() == run_tool("connectors")["connectors"]
