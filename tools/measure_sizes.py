#!/usr/bin/env python3
"""What the driver costs as a run grows, and how soon it refuses a size the user set too large.

  python3 tools/measure_sizes.py [--driver build/bin/tarvos] [--runs 5]

Each figure is the median of --runs runs of the whole command, its wall time and its peak resident
memory (from the kernel's accounting of the child). Run it on an idle machine: the figures of a
shared machine move by tens of percent from one minute to the next.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run(cmd):
    """Seconds, peak kilobytes, exit status and the lines on stderr of one run."""
    with tempfile.TemporaryFile() as err:
        start = time.perf_counter()
        child = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=err)
        _, status, usage = os.wait4(child.pid, 0)
        seconds = time.perf_counter() - start
        err.seek(0)
        lines = err.read().decode(errors="replace").splitlines()
    return seconds, usage.ru_maxrss, os.waitstatus_to_exitcode(status), lines


def median_run(cmd, runs):
    results = [run(cmd) for _ in range(runs)]
    return statistics.median(r[0] for r in results), statistics.median(r[1] for r in results), results[0][2]


def text_and_json(driver, runs, label, args, units):
    """The same run printed as text and as JSON, side by side."""
    text = median_run([driver, "run"] + args, runs)
    js = median_run([driver, "run"] + args + ["--json"], runs)
    print(f"{label:34} {text[0]:8.3f} {js[0]:8.3f} {js[0] / text[0]:6.2f}"
          f" {text[1] / 1024:8.1f} {js[1] / 1024:8.1f} {js[1] / text[1]:6.2f}"
          f" {1000 * text[0] / units:9.4f} {1000 * js[0] / units:9.4f}   status {text[2]}/{js[2]}")


def integer_parameters(driver, name, extra):
    """The integer parameters of the container's run with components A, B, or None and the run's first
    error line when that run gives no document (a failed run prints none)."""
    out = subprocess.run([driver, "run", name, "--components", "A,B", "--json"] + extra,
                         capture_output=True, text=True)
    try:
        members = json.loads(out.stdout)["members"]
    except (ValueError, KeyError):
        lines = out.stderr.splitlines()
        return None, f"exit {out.returncode}: {lines[0] if lines else 'no error line'}"
    found = []

    def walk(ms):
        for m in ms:
            value = m.get("value")
            if m["kind"] in ("parameter", "global") and "INTEGER" in m.get("type", "") and value is not None:
                found.append(m["name"])
            if m["kind"] == "array" and "INTEGERPARAMETER" in m.get("type", ""):
                found.extend(e["name"] for e in m.get("elements", [])[:1])
    walk(members)
    return found, ""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--driver", default=os.path.join(os.path.dirname(__file__), "..", "build", "bin", "tarvos"))
    parser.add_argument("--runs", type=int, default=5)
    a = parser.parse_args()
    driver = os.path.abspath(a.driver)

    print("JSON against text: median wall seconds and peak MB of each, their ratios, and ms a unit")
    print(f"{'run':34} {'text s':>8} {'json s':>8} {'ratio':>6} {'text MB':>8} {'json MB':>8} {'ratio':>6}"
          f" {'text/unit':>9} {'json/unit':>9}")
    for nterm in (1000, 2000, 4000, 8000, 16000):
        text_and_json(driver, a.runs, f"LHHW NR=1 NTERM={nterm} (a term)",
                      ["LHHW", "--components", "A,B", "--set", "NR=1", "--set", f"NTERM={nterm}"], nterm)
    for n in (20, 200):
        names = ",".join(f"C{k}" for k in range(1, n + 1))
        text_and_json(driver, a.runs, f"STAGE, {n} components (a component)", ["STAGE", "--components", names], n)
    for nstage in (250, 1000):
        text_and_json(driver, a.runs, f"STRIPPER NSTAGE={nstage} (a stage)",
                      ["STRIPPER", "--components", "A,B", "--set", f"NSTAGE={nstage}"], nstage)

    print()
    print("Refused sizes: every integer parameter of every container, one run each value")
    opening = {"PSV_BASE": ["--set", "DISTRIBUTION=On", "--set", "POLYMER_IN_FEED=Yes", "--set", "POLYATTSEL=ZMOM"],
               "LHHW": ["--set", "NR=1"], "USERREACTION": ["--set", "NR=1"]}
    names = subprocess.run([driver, "list"], capture_output=True, text=True).stdout.split()
    parameters, unmeasured = [], []
    for name in names:
        extra = opening.get(name, [])
        given = [s.split("=")[0] for s in extra[1::2]]
        found, error = integer_parameters(driver, name, extra)
        if found is None:
            unmeasured.append((name, error))
            continue
        parameters += [(name, path, extra) for path in found if path not in given]
    # A container whose own run fails has no parameters to try: named here, not left out unseen.
    for name, error in unmeasured:
        print(f"  not measured: {name} ({error[:110]})")
    for value in ("2000000000", "10000000", "1000000"):
        times = []
        for name, path, extra in parameters:
            seconds, _, status, lines = run([driver, "run", name, "--components", "A,B", "--set", f"{path}={value}"]
                                            + extra)
            if status != 0:
                times.append((seconds, name, path, status, len(lines), lines[0] if lines else ""))
        times.sort(reverse=True)
        if not times:
            print(f"{value:>10}: none of {len(parameters)} refused")
            continue
        print(f"{value:>10}: {len(times)} of {len(parameters)} refused; slowest {times[0][0]:.3f} s,"
              f" median {statistics.median(t[0] for t in times):.3f} s; more than one line: "
              f"{sum(1 for t in times if t[4] != 1)}")
        for t in times[:3]:
            print(f"  {t[0]:.3f} s  {t[1]} {t[2]}: exit {t[3]}, {t[4]} line(s): {t[5][:110]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
