#!/usr/bin/env python3
"""Runs the same runs through the drivers of two builds (g++'s and clang's, say) and compares what
each says: a refused run must say the same lines in the same order, and exit the same, whatever
compiler built it; an accepted one must print the same document.

    tools/refusals_alike.py build/bin/tarvos build-clang/bin/tarvos [--jobs N] [--only NAME,...]

The runs: every container of `tarvos list` with --components A,B, plain and --json; each of its
integer parameters and integer sets at small, zero and negative sizes (alone, and beside NPTS=5
where the container has NPTS); each option at each value it does not hold, and every logical one
true at once; where a model reads a polymer, its attributes, segments and sites. Prints the count
of runs, of refused ones and every run whose two builds differ; exits 1 when any differs.
"""
import argparse
import concurrent.futures
import re
import subprocess
import sys

# A top member's line, or the line under a top external that shows its target by the same name.
INTEGER = re.compile(r"^  (?:  )?(\w+)  parameter \S+  = (-?\d+)(  \".*)?$")
INTEGER_SET = re.compile(r"^  (?:  )?(\w+)  set VQ_INTEGERSET  = ")
OPTION = re.compile(r"^  (?:  )?(\w+)  parameter \S+  = ([A-Za-z].*?)(  \".*)?$")
LOGICAL_GLOBAL = re.compile(r"^  (\w+)  global VQ_Global<VQ_LOGICALPARAMETER>  = (true|false)\b")
VALID = re.compile(r'its valid values are (.*)$')
EXTERNAL = re.compile(r"^  (\w+)  external ")
SIZES = ["-2147483648", "-2", "-1", "0", "1", "2", "3"]
SET_SIZES = ["0", "1", "1,2", "0,-1,-2", "-1", "2,1", "5", "0,5"]
POLYMER = ["--components", "M,P,SEG,CAT", "--component-option", "POLYMER=P"]
SITES = [[], ["--component-option", "SITES=1"], ["--component-option", "SITES=2"]]
ATTRIBUTES = ["", "SZMOM", "SZMOM,SSMOM", "SFLOW", "ZMOM,SFLOW", "ZMOM,SMOM,SFLOW,SSMOM", "LSSFLOW,SSFLOW",
              "SZMOM,SSMOM,SSFLOW,LSSFLOW,LSSMOM,STMOM"]
SEGMENTS = [[], ["--component-option", "SEGMENTS=SEG", "--component-option", "CATALYST=CAT"]]


def run(driver, args):
    p = subprocess.run([driver, "run", *args], capture_output=True, timeout=600)
    return p.returncode, p.stdout, p.stderr


def members(driver, name):
    """The top container's integer parameters, integer sets and options, each with the values it does
    not hold, from the document of its first accepted run of a few: with a component list, without,
    and with NPTS set. An option's values are those its refusal of a value names."""
    out = b""
    for args in ([name, "--components", "A,B"], [name], [name, "--components", "A,B", "--set", "NPTS=3"]):
        status, out, _ = run(driver, args)
        if status == 0:
            break
    ints, sets, flags = [], [], []
    external = None
    for line in out.decode(errors="replace").splitlines():
        if m := EXTERNAL.match(line):
            external = m.group(1)
            continue
        nested = line.startswith("    ")
        if nested and (external is None or not line.startswith(f"    {external}  ")):
            continue
        external = None
        if m := INTEGER.match(line):
            ints.append(m.group(1))
        elif m := INTEGER_SET.match(line):
            sets.append(m.group(1))
        elif m := LOGICAL_GLOBAL.match(line):
            flags.append((m.group(1), "false" if m.group(2) == "true" else "true"))
        elif m := OPTION.match(line):
            flags += [(m.group(1), value) for value in values(driver, name, m.group(1)) if value != m.group(2)]
    return ints, sets, flags


def values(driver, name, option):
    """The values an option takes: true and false for a logical one, else its valid list."""
    _, _, err = run(driver, [name, "--set", f"{option}=?"])
    listed = VALID.search(err.decode(errors="replace").strip())
    if not listed:
        return ["true", "false"]
    return re.findall(r'"([^"]*)"', listed.group(1))


def runs_of(driver, name):
    base = [name, "--components", "A,B"]
    yield base
    yield base + ["--json"]
    ints, sets, flags = members(driver, name)
    npts = ["--set", "NPTS=5"] if "NPTS" in ints else []
    for member in ints:
        for size in SIZES:
            yield base + ["--set", f"{member}={size}", "--json"]
    for member in sets:
        for size in SET_SIZES:
            yield base + ["--set", f"{member}={size}"]
            if npts:
                yield base + ["--json"] + npts + ["--set", f"{member}={size}"]
    for member, value in flags:
        yield base + ["--set", f"{member}={value}"]
        if npts:
            yield base + npts + ["--set", f"{member}={value}", "--set", "NPOINTS=1,2,3"]
    # A polymer's attributes, segments and sites, where a model of the run reads the polymer.
    _, _, err = run(driver, [name] + POLYMER)
    if b"reads the component option POLYMER;" not in err:
        for sites in SITES:
            for attributes in ATTRIBUTES:
                for segments in SEGMENTS:
                    selection = ["--component-option", f"POLY-ATT={attributes}"] if attributes else []
                    yield [name] + POLYMER + sites + segments + selection
    # Every logical one true at once: reverse flow takes both the simulation's flag and the model's.
    logical = [arg for member, value in flags if value == "true" for arg in ("--set", f"{member}=true")]
    if logical:
        yield base + logical
        if npts:
            yield base + npts + logical + ["--set", "NPOINTS=1,2,3"]
            yield base + npts + logical + ["--set", "NRANGE=1"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("first")
    parser.add_argument("second")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--only", help="the containers to run, a comma list (default: every one listed)")
    a = parser.parse_args()
    listed = subprocess.run([a.first, "list"], capture_output=True, check=True, text=True).stdout.split()
    names = a.only.split(",") if a.only else listed
    cases = [args for name in names for args in runs_of(a.first, name)]
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        firsts = list(pool.map(lambda args: run(a.first, args), cases))
        seconds = list(pool.map(lambda args: run(a.second, args), cases))
    refused = sum(1 for status, _, _ in firsts if status != 0)
    differ = 0
    for args, one, other in zip(cases, firsts, seconds):
        if one == other:
            continue
        differ += 1
        print("differs: tarvos run " + " ".join(args))
        what = "status" if one[0] != other[0] else "stderr" if one[2] != other[2] else "stdout"
        print(f"  in its {what}: {one[0]} / {other[0]}")
        if what == "stderr":
            for x, y in zip(one[2].decode(errors="replace").splitlines(), other[2].decode(errors="replace").splitlines()):
                if x != y:
                    print(f"  first:  {x}\n  second: {y}")
                    break
    print(f"{len(cases)} runs of {len(names)} containers, {refused} refused; {differ} differ between the two builds")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
