import json
import math
import random

import pytest
import quillons
from conftest import Refused, run_tool, tool_refusal

# The table's keywords after the loss and the tool's options they stand for.
AFTER_LOSS_OPTIONS = {
    "load_swr": "--load-swr",
    "load_return_loss": "--load-return-loss",
    "velocity_factor": "--velocity-factor",
}


def tool_rows(mode, frequency, length, connectors=None, power=None, after_loss=None):
    args = [mode, "--frequency", str(frequency), "--length", str(length)]
    if connectors:
        args += ["--connectors", connectors]
    if power:
        args += ["--power", str(power)]
    for keyword, value in (after_loss or {}).items():
        args += [AFTER_LOSS_OPTIONS[keyword], str(value)]
    return run_tool(*args)["rows"]


def test_the_typical_job_shows_the_screens_numbers():
    first = quillons.table("insertion-loss", 2400, 50, connectors="N,N")[0]
    assert first == tool_rows("insertion-loss", 2400, 50, "N,N")[0]
    assert first["insertionLoss"] == 4.92 and first["efficiency"] == 32.21


def random_after_loss(rng):
    """The options after the loss, now and then out of range or both loads at once."""
    after_loss = {}
    load = rng.choice([None, None, None, "swr", "swr", "swr:1", "return-loss", "return-loss", "both"])
    if load in ("swr", "both"):
        after_loss["load_swr"] = rng.choice(
            [round(rng.uniform(1, 6), rng.randint(0, 3)), rng.uniform(1, 100), 1, 100]
            if rng.random() < 0.95 else [0.9, 150]
        )
    if load == "swr:1":
        after_loss["load_swr"] = f"{rng.uniform(1, 4):.2f}:1"
    if load in ("return-loss", "both"):
        after_loss["load_return_loss"] = rng.choice(
            [round(rng.uniform(0.5, 40), 1), f"{rng.uniform(3, 30):.1f}dB"]
            if rng.random() < 0.95 else [0, -3]
        )
    if rng.random() < 0.4:
        after_loss["velocity_factor"] = rng.choice(
            [round(rng.uniform(0.5, 1.0), 3), 0.5, 1] if rng.random() < 0.95 else [0.49, 1.2]
        )
    return after_loss


def random_job(rng):
    mode = rng.choice(["insertion-loss", "attenuation"])
    frequency = rng.choice(
        [str(round(rng.uniform(0.5, 20000), rng.randint(0, 2))), f"{rng.uniform(0.5, 20):.3f}G"]
    )
    length = rng.choice([f"{rng.uniform(0.1, 2000):.1f}", f"{rng.uniform(0.1, 600):.1f}m"])
    names = ["N", "SMA", "TNC", "F", "7/8", "DIN", "UHF"]
    connectors = f"{rng.choice(names)},{rng.choice(names)}" if mode == "insertion-loss" else None
    power = rng.choice([None, "100W", "50dBm", "250mW"])
    return mode, frequency, length, connectors, power, random_after_loss(rng)


def test_random_jobs_equal_the_tools_json_field_by_field():
    rng = random.Random(24)
    compared = with_load = with_delay = 0
    for _ in range(200):
        job = random_job(rng)
        *plain, after_loss = job
        try:
            expected = tool_rows(*job)
        except Refused as refusal:
            with pytest.raises(quillons.RefusedError) as refused:
                quillons.table(*plain, **after_loss)
            assert str(refused.value) == str(refusal), job
            continue
        got = quillons.table(*plain, **after_loss)
        assert len(got) == len(expected), job
        for ours, theirs in zip(got, expected):
            assert ours.keys() == theirs.keys(), job
            for field in theirs:
                assert ours[field] == theirs[field], (job, field)
        compared += 1
        with_load += any("totalLossWithLoad" in row for row in got)
        with_delay += any("delayNs" in row for row in got)
    # Most of the random jobs are accepted, so values are compared, with a load and a delay too.
    assert compared > 100 and with_load > 30 and with_delay > 20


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


def test_a_load_of_swr_one_adds_nothing_and_a_load_adds_the_tools_fields():
    matched = quillons.table("insertion-loss", 2400, 50, connectors="N,N", load_swr=1)
    assert all(row["mismatchLoss"] == 0 for row in matched if row["status"] == "ok")
    loaded = quillons.table("insertion-loss", 2400, 50, connectors="N,N", load_swr="1.5:1",
                            power="100W", velocity_factor=0.85)
    assert loaded == tool_rows("insertion-loss", 2400, 50, "N,N", "100W",
                               {"load_swr": "1.5:1", "velocity_factor": 0.85})
    first = loaded[0]
    for field in ("loadSwr", "totalLossWithLoad", "mismatchLoss", "inputSwr", "reflectiveLoss",
                  "connectorLoss", "vswr", "velocityFactor", "delayNs",
                  "electricalLengthDegrees", "electricalLengthWavelengths"):
        assert field in first, field
    assert first["totalLossWithLoad"] > first["insertionLoss"]


def test_without_a_load_or_a_factor_no_such_field_is_written():
    row = quillons.table("attenuation", 2400, 50)[0]
    assert not {"loadSwr", "mismatchLoss", "delayNs", "velocityFactor"} & row.keys()


@pytest.mark.parametrize(
    "after_loss",
    [
        {"load_swr": 1.5, "load_return_loss": 14},
        {"load_swr": 0.99},
        {"load_swr": 101},
        {"load_swr": "1.5:2"},
        {"load_swr": "lots"},
        {"load_return_loss": 0},
        {"load_return_loss": "14dBm"},
        {"velocity_factor": 0.4},
        {"velocity_factor": 1.01},
        {"velocity_factor": "fast"},
    ],
)
@pytest.mark.parametrize("mode,connectors", [("insertion-loss", "N,N"), ("attenuation", None)])
def test_a_refusal_after_the_loss_is_the_tools_sentence(mode, connectors, after_loss):
    args = [mode, "--frequency", "2400", "--length", "50"]
    if connectors:
        args += ["--connectors", connectors]
    for keyword, value in after_loss.items():
        args += [AFTER_LOSS_OPTIONS[keyword], str(value)]
    with pytest.raises(quillons.RefusedError) as refused:
        quillons.table(mode, 2400, 50, connectors=connectors, **after_loss)
    assert str(refused.value) == tool_refusal(*args)


@pytest.mark.parametrize("keyword", list(AFTER_LOSS_OPTIONS))
@pytest.mark.parametrize("value", [[1.5], True, object()])
def test_a_wrong_type_after_the_loss_is_a_type_error(keyword, value):
    with pytest.raises(TypeError):
        quillons.table("attenuation", 2400, 50, **{keyword: value})


def user_cable(**extra):
    entry = dict(quillons.cables()[8])
    for field in ("cable", "premiumName", "standardName", "source"):
        entry.pop(field)
    return {**entry, "name": "WRN-209R", **extra}


def test_a_users_factor_and_rating_are_the_tools(tmp_path):
    cable = user_cable(velocityFactor=0.78,
                       powerRating=[{"mhz": 100, "watts": 2000}, {"mhz": 6000, "watts": 300}])
    path = tmp_path / "rated.json"
    path.write_text(json.dumps({"cables": [cable]}))
    catalogue = quillons.Catalogue.from_file(path)
    for power, velocity_factor in (("500W", None), ("100W", 0.9), ("2kW", None)):
        args = ["insertion-loss", "--frequency", "2400", "--length", "30m", "--connectors", "N,N",
                "--power", power, "--catalogue", str(path)]
        if velocity_factor:
            args += ["--velocity-factor", str(velocity_factor)]
        got = quillons.table("insertion-loss", 2400, "30m", connectors="N,N", power=power,
                             velocity_factor=velocity_factor, catalogue=catalogue)
        assert got == run_tool(*args)["rows"], power
        own = next(row for row in got if row["name"] == "WRN-209R")
        assert own["velocityFactor"] == 0.78 and "ratedWatts" in own
    over = quillons.table("insertion-loss", 2400, "30m", connectors="N,N", power="2kW",
                          catalogue=catalogue)
    assert next(row for row in over if row["name"] == "WRN-209R")["overRating"] is True


def test_the_readme_example_after_the_loss_has_its_digits():
    row = quillons.table("insertion-loss", 2400, 50, connectors="N,N", load_swr=1.5,
                         velocity_factor=0.85)[0]
    assert (row["totalLossWithLoad"], row["inputSwr"], row["delayNs"]) == (5.08, 1.14, 59.81)
    assert (row["reflectiveLoss"], row["connectorLoss"], row["vswr"]) == (0.02, 0.08, [1.15, 1.15])
