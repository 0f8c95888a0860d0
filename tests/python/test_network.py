import csv
import io
import json
import math
import sys

import numpy
import pytest
import quillons
import skrf
from conftest import run_tool, tool_text


def tool_insertion_loss(cable, length, points, connectors):
    args = ["sweep", "--from", "0.5", "--to", "20000", "--points", str(points), "--length", length,
            "--cables", cable, "--format", "csv", "--quiet"]
    column = "totalAttenuation"
    if connectors:
        args += ["--connectors", connectors]
        column = "insertionLoss"
    lines = list(csv.DictReader(io.StringIO(tool_text(*args))))
    return numpy.array([float(line["frequencyMhz"]) for line in lines]), numpy.array(
        [float(line[column]) if line[column] else numpy.nan for line in lines]
    )


@pytest.mark.parametrize("connectors", ["N,N", None])
def test_s21_in_db_is_minus_the_tools_insertion_loss_at_every_point(connectors):
    frequencies, loss = tool_insertion_loss("RA20P-50", "30m", 400, connectors)
    rated = ~numpy.isnan(loss)
    network = quillons.network("RA20P-50", "30m", frequencies[rated], connectors=connectors,
                               velocity_factor=0.85)
    assert isinstance(network, skrf.Network) and network.nports == 2
    numpy.testing.assert_allclose(network.f, frequencies[rated] * 1e6)
    numpy.testing.assert_allclose(network.s_db[:, 1, 0], -loss[rated], atol=1e-9)
    numpy.testing.assert_array_equal(network.s[:, 0, 1], network.s[:, 1, 0])


def test_the_phase_is_the_delay_of_the_length_at_the_velocity_factor():
    network = quillons.network("RA20P-50", "30m", [1, 10, 100], velocity_factor=0.85)
    delay = 30 / (0.85 * 299_792_458)
    expected = numpy.angle(numpy.exp(-2j * math.pi * network.f * delay))
    numpy.testing.assert_allclose(numpy.angle(network.s[:, 1, 0]), expected, atol=1e-9)


def test_each_end_reflects_as_its_connectors_vswr():
    link = run_tool("link", "--frequency", "2400", "--segment", "SQ10P-50:30m:N,SMA")
    vswr1, vswr2 = link["segments"][0]["vswr"]
    network = quillons.network("SQ10P-50", "30m", [2400], connectors="N,SMA", velocity_factor=0.85)
    assert abs(network.s[0, 0, 0]) == pytest.approx((vswr1 - 1) / (vswr1 + 1), abs=1e-6)
    assert abs(network.s[0, 1, 1]) == pytest.approx((vswr2 - 1) / (vswr2 + 1), abs=1e-6)
    bare = quillons.network("SQ10P-50", "30m", [2400], velocity_factor=0.85)
    assert abs(bare.s[0, 0, 0]) == 0 and abs(bare.s[0, 1, 1]) == 0


def test_it_cascades_with_a_users_own_network():
    cable = quillons.network("RA20P-50", "30m", [100, 2400], connectors="N,N", velocity_factor=0.85)
    half = numpy.zeros((2, 2, 2), dtype=complex)
    half[:, 0, 1] = half[:, 1, 0] = 10 ** (-6 / 20)
    attenuator = skrf.Network(frequency=cable.frequency, s=half, z0=50, name="pad 6 dB")
    chain = cable ** attenuator
    numpy.testing.assert_allclose(chain.s_db[:, 1, 0], cable.s_db[:, 1, 0] - 6, atol=0.2)


@pytest.mark.parametrize(
    "arguments,words",
    [
        ({"velocity_factor": None}, "network needs velocity_factor (0.5 to 1): RA20-50 has no velocity factor of its own"),
        ({"velocity_factor": 0}, "--velocity-factor must be from 0.5 to 1 (not 0)"),
        ({"velocity_factor": 0.49}, "--velocity-factor must be from 0.5 to 1 (not 0.49)"),
        ({"velocity_factor": 1.5}, "--velocity-factor must be from 0.5 to 1 (not 1.5)"),
        ({"velocity_factor": float("nan")}, 'unreadable velocity factor "nan"'),
        ({"velocity_factor": [0.8]}, "velocity_factor must be a number or a text"),
        ({"velocity_factor": 0.8, "cable": "NOSUCH-1"}, 'unknown cable "NOSUCH-1"'),
        ({"velocity_factor": 0.8, "frequencies": [30000]}, "MUST BE WITHIN 0.5 - 20,000 MHz"),
        ({"velocity_factor": 0.8, "frequencies": []}, "frequencies holds no frequency"),
        ({"velocity_factor": 0.8, "cable": 20, "connectors": "N,N"}, "20"),
        ({"velocity_factor": 0.8, "connectors": "UHF,N", "frequencies": [19000]}, "UHF"),
    ],
)
def test_a_network_the_tool_cannot_give_is_refused(arguments, words):
    given = {"cable": "RA20P-50", "length": "30m", "frequencies": [100, 2400], **arguments}
    with pytest.raises((quillons.RefusedError, TypeError)) as refused:
        quillons.network(given.pop("cable"), given.pop("length"), given.pop("frequencies"), **given)
    assert words.lower() in str(refused.value).lower()


def test_a_cable_without_a_value_at_a_frequency_is_named():
    low_rated = min(quillons.cables(), key=lambda cable: cable["maxFrequencyMhz"])
    above = low_rated["maxFrequencyMhz"] + 100
    with pytest.raises(quillons.RefusedError) as refused:
        quillons.network(low_rated["cable"], 50, [100, above], velocity_factor=0.8)
    assert "frequency-too-high" in str(refused.value)


def test_without_scikit_rf_it_says_what_to_install(monkeypatch):
    monkeypatch.setitem(sys.modules, "skrf", None)
    with pytest.raises(ImportError, match="python3-scikit-rf"):
        quillons.network("RA20P-50", "30m", [100], velocity_factor=0.85)


@pytest.mark.parametrize("length,metres", [("100", 30.48), ("30m", 30), ("7.3", 2.22504), ("0.5m", 0.5)])
def test_the_delay_is_the_one_the_tools_rows_show(length, metres):
    # At 1 MHz a run this short turns the phase by less than half a period, so the phase gives the
    # whole delay; a foot that is not 0.3048 m would be 0.01 ns off at 100 ft.
    row = run_tool("attenuation", "--frequency", "1", "--length", length,
                   "--velocity-factor", "0.66")["rows"][0]
    network = quillons.network(row["cable"], length, [1], velocity_factor=0.66)
    delay_ns = -numpy.angle(network.s[0, 1, 0]) / (2 * math.pi * 1e6) * 1e9
    assert delay_ns == pytest.approx(row["delayNs"], abs=0.005 + 1e-9), length
    assert delay_ns == pytest.approx(metres / (0.66 * 299_792_458) * 1e9, abs=1e-6), length


def test_a_user_cable_with_its_own_factor_needs_none(tmp_path):
    entry = dict(quillons.cables()[8])
    for field in ("cable", "premiumName", "standardName", "source"):
        entry.pop(field)
    path = tmp_path / "own factor.json"
    path.write_text(json.dumps({"cables": [{**entry, "name": "WRN-209V", "velocityFactor": 0.8}]}))
    catalogue = quillons.Catalogue.from_file(path)
    own = quillons.network("WRN-209V", "30m", [10, 100], catalogue=catalogue)
    numpy.testing.assert_allclose(
        own.s, quillons.network(9, "30m", [10, 100], velocity_factor=0.8).s, atol=1e-12)
    # As in the tool's rows, the cable's own factor is the one used.
    asked = quillons.network("WRN-209V", "30m", [10, 100], velocity_factor=0.5, catalogue=catalogue)
    numpy.testing.assert_allclose(asked.s, own.s, atol=1e-12)


@pytest.mark.parametrize("cable,connectors", [("RA20P-50", "N,N"), ("SQ10P-50", "N,SMA"),
                                               ("RA20P-50", None)])
def test_it_is_the_touchstone_file_of_the_tool_as_scikit_rf_reads_it(tmp_path, cable, connectors):
    args = ["sweep", "--from", "1", "--to", "2400", "--points", "101", "--length", "30m",
            "--cable", cable, "--velocity-factor", "0.85", "--format", "touchstone", "--quiet"]
    if connectors:
        args += ["--connectors", connectors]
    path = tmp_path / "assembly.s2p"
    path.write_text(tool_text(*args))
    written = skrf.Network(str(path))
    network = quillons.network(cable, "30m", written.f / 1e6, connectors=connectors,
                               velocity_factor=0.85)
    numpy.testing.assert_allclose(network.f, written.f)
    numpy.testing.assert_allclose(numpy.abs(network.s), numpy.abs(written.s), atol=1e-6)
    # Phases compared as points on the circle, so that -180 and 180 degrees agree. The core holds a
    # frequency as a float, about 140 Hz apart at 2.4 GHz, and the file writes it in whole hertz:
    # over 118 ns that is up to 0.006 degrees of phase.
    numpy.testing.assert_allclose(network.s, written.s, atol=2e-4)
