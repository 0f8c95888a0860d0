"""The tool's Touchstone files read back in scikit-rf as the two-port networks they describe.

touchstone_check.py QUILLONS: each job's file must read as a 2-port network with the tool's
frequencies, |S21| in dB minus the tool's own loss of the same sweep (its correction table) at every
point to 0.01 dB, S12 = S21, an S21 phase that follows the delay L / (V c), the reflections of the
ends, the reference impedance of the cable, and comment lines that name the approximation.
"""
import math
import os
import subprocess
import sys
import tempfile

import warnings

import skrf

# The matched ends of a file without connectors are 0, whose dB scikit-rf warns of.
warnings.simplefilter("ignore", RuntimeWarning)

SPEED_OF_LIGHT = 299792458.0
FIXED_DATE = "1767225600"  # 2026-01-01T00:00:00Z

# cable, length, metres, connectors (or None), velocity factor, top frequency, points, ohms
JOBS = [
    ("4", "30m", 30.0, "N,N", "0.85", "6G", 401, 50),
    ("4", "30m", 30.0, None, "0.66", "6G", 401, 50),
    ("7", "100ft", 30.48, "N,DIN", "0.8", "3G", 57, 50),
    ("23", "12m", 12.0, None, "0.82", "6G", 33, 75),
]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(tool, arguments):
    environment = dict(os.environ, SOURCE_DATE_EPOCH=FIXED_DATE)
    done = subprocess.run([tool, "sweep", "--quiet"] + arguments, capture_output=True, text=True,
                          env=environment)
    if done.returncode != 0:
        sys.exit(f"quillons {' '.join(arguments)} failed: {done.stderr.strip()}")
    return done.stdout


def wrapped(degrees):
    # Into (-180, 180], the range the file's phases take.
    value = math.fmod(degrees, 360.0)
    if value <= -180:
        value += 360
    if value > 180:
        value -= 360
    return value


def check_job(tool, folder, job):
    cable, length, metres, connectors, factor, top, points, ohms = job
    name = f"cable {cable}, {length}, {connectors or 'no connectors'}"
    arguments = ["--cable", cable, "--length", length, "--from", "100", "--to", top, "--points",
                 str(points)]
    if connectors:
        arguments += ["--connectors", connectors]
    text = run(tool, arguments + ["--format", "touchstone", "--velocity-factor", factor])
    path = os.path.join(folder, f"job{cable}{'c' if connectors else ''}.s2p")
    with open(path, "w", encoding="ascii") as file:
        file.write(text)
    network = skrf.Network(path)
    losses = [line.split(",") for line in run(tool, arguments + ["--format", "correction"]).split()]

    check(network.nports == 2, f"{name}: {network.nports} ports, not 2")
    check(len(network.f) == points, f"{name}: {len(network.f)} frequencies, not {points}")
    check(all(abs(z - ohms) < 1e-9 for z in network.z0.flatten()),
          f"{name}: reference impedance {network.z0[0][0]}, not {ohms}")
    delay = metres / (float(factor) * SPEED_OF_LIGHT)
    for index, (hertz, loss) in enumerate(losses):
        f = network.f[index]
        check(abs(f - float(hertz)) < 0.5, f"{name}: frequency {f}, the tool's {hertz}")
        s21_db = network.s_db[index][1][0]
        check(abs(s21_db + float(loss)) <= 0.01,
              f"{name}: |S21| {s21_db:.4f} dB at {hertz} Hz, the tool's loss {loss} dB")
        check(network.s[index][0][1] == network.s[index][1][0], f"{name}: S12 is not S21 at {hertz}")
        expected = wrapped(-360.0 * float(hertz) * delay)
        phase = network.s_deg[index][1][0]
        check(abs(wrapped(phase - expected)) < 0.001,
              f"{name}: S21 phase {phase:.4f} at {hertz} Hz, the delay gives {expected:.4f}")
        for port in (0, 1):
            reflection = abs(network.s[index][port][port])
            if connectors:
                check(0 < reflection < 0.5, f"{name}: |S{port + 1}{port + 1}| {reflection}")
            else:
                check(reflection == 0, f"{name}: |S{port + 1}{port + 1}| {reflection}, not 0")
    comments = network.comments
    check("Approximation" in comments and "-360 f delay" in comments,
          f"{name}: the comments do not name the approximation: {comments!r}")
    check("2026-01-01T00:00:00Z" in comments, f"{name}: the comments do not give the date")
    check(f"velocity factor {factor}" in comments, f"{name}: the comments miss the velocity factor")


def main():
    tool = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        for job in JOBS:
            check_job(tool, folder, job)
    for failure in failures[:20]:
        print("FAIL:", failure)
    if failures:
        sys.exit(f"{len(failures)} checks failed")


main()
