#!/usr/bin/env python3
"""Prints the cases of Google Benchmark JSON reports, each beside its baseline with the ratio.

A case named "<case>/Baseline..." is the baseline of every "<case>/<variant>..." of the same report.
"""
import json
import sys

SCALE = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def cases(report):
    for run in report.get("benchmarks", []):
        if run.get("run_type", "iteration") != "iteration" or run.get("error_occurred"):
            continue
        yield run["name"], run["real_time"] * SCALE.get(run.get("time_unit", "ns"), 1.0)


def main(paths):
    print(f"{'benchmark':<60} {'time (ns)':>16} {'baseline (ns)':>16} {'ratio':>8}")
    for path in paths:
        with open(path, encoding="utf-8") as file:
            text = file.read()
        # A program whose cases a --benchmark_filter left out writes no report.
        if not text.strip():
            continue
        report = json.loads(text)
        runs = list(cases(report))
        baselines = {}
        for name, time in runs:
            parts = name.split("/")
            if len(parts) > 1 and parts[1] == "Baseline":
                baselines[parts[0]] = time
        for name, time in runs:
            parts = name.split("/")
            if len(parts) > 1 and parts[1] == "Baseline":
                continue
            base = baselines.get(parts[0])
            if base:
                print(f"{name:<60} {time:>16.0f} {base:>16.0f} {time / base:>7.2f}x")
            else:
                print(f"{name:<60} {time:>16.0f} {'-':>16} {'-':>8}")


if __name__ == "__main__":
    main(sys.argv[1:])
