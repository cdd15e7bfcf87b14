#!/usr/bin/env python3
"""Holds the figures of one bench run to bench/goals.tsv: prints the table and a summary, writes
the table as JSON and exits 1 when a goal is missed or a row has no figure.

    judge.py GOALS RESULTS_DIR OUT_JSON [FILTER]
    judge.py plan GOALS [FILTER]      each program the rows need and its --benchmark_filter

RESULTS_DIR holds one Google Benchmark JSON file per program (<program>.json, written with
--benchmark_out and repetitions) and, where the run measured them, app_cpu.json (idle CPU of the
app, per state) and references.json (rates of reference tools measured in the same run).

A time goal that should mean the same on a faster or slower machine is a ratio to a frame of the
same run: a `reference:NAME` row names the case whose time is NAME (its median frame, p50_ms,
where it reports one, else its median), and a
`ratio:STATISTIC/NAME` row holds its case's STATISTIC (frame, median, p99 or cpu) over that time
to its goal, in ×. The reference's case runs whenever a row that needs it runs.
"""
import json
import math
import re
import statistics
import sys
from pathlib import Path

# Every time is held in milliseconds inside; a row's unit says how it is shown and compared.
TIME_UNITS = {"ns": 1e-6, "us": 1e-3, "µs": 1e-3, "ms": 1.0, "s": 1e3}
RATE_UNITS = {"/s": 1.0, "k/s": 1e3, "M/s": 1e6, "MB/s": 1e6, "GB/s": 1e9, "×": 1.0, "%": 1.0}
# A frame figure's 99th percentile may reach this much of its median goal.
FRAME_P99_SLACK = 1.5
# The statistics a ratio can hold to a reference time; any other name is a rate counter.
TIME_STATISTICS = ("frame", "median", "p99", "cpu")


class GoalsError(Exception):
    pass


def read_goals(path):
    rows = []
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if fields[0] == "bench":
            continue  # the header
        if len(fields) != 6:
            raise GoalsError(f"{path}:{number}: {len(fields)} fields, 6 expected (tab-separated)")
        bench, case, stat, goal, unit, what = fields
        kind = stat.split(":")[0]
        if kind not in ("median", "frame", "p99", "cpu", "counter", "rate", "ratio", "reference"):
            raise GoalsError(f"{path}:{number}: unknown statistic {stat!r}")
        if kind == "ratio" and stat[6:].partition("/")[0] in TIME_STATISTICS and unit != "×":
            raise GoalsError(f"{path}:{number}: a ratio of times is a goal in ×, not {unit!r}")
        if kind in ("rate", "ratio") and unit not in RATE_UNITS:
            raise GoalsError(f"{path}:{number}: {unit!r} is not a unit of a rate")
        if kind not in ("rate", "ratio") and unit not in TIME_UNITS and unit != "%":
            raise GoalsError(f"{path}:{number}: {unit!r} is not a unit of time")
        if kind == "ratio" and "/" not in stat:
            raise GoalsError(f"{path}:{number}: {stat!r} names no reference (ratio:WHAT/REFERENCE)")
        if kind == "reference":
            # The yardstick of the ratio rows: it has no goal of its own.
            if goal != "-" or not stat.partition(":")[2]:
                raise GoalsError(f"{path}:{number}: a reference row is reference:NAME with the "
                                 f"goal '-'")
            goal = None
        else:
            try:
                goal = float(goal)
            except ValueError:
                raise GoalsError(f"{path}:{number}: the goal {goal!r} is not a number") from None
        earlier = next((r for r in rows
                        if (r["bench"], r["case"], r["statistic"]) == (bench, case, stat)), None)
        if earlier:
            # Two goals for one figure: a merge that kept an old row beside its new text.
            raise GoalsError(f"{path}:{number}: {bench} {case} {stat} has a goal already "
                             f"(line {earlier['line']})")
        if kind == "reference":
            name = stat.partition(":")[2]
            twice = next((r for r in rows if r["statistic"] == stat), None)
            if twice:
                raise GoalsError(f"{path}:{number}: the reference {name!r} is named already "
                                 f"(line {twice['line']})")
        rows.append({"bench": bench, "case": case, "statistic": stat, "goal": goal,
                     "unit": unit, "what": what, "line": number})
    for row in rows:
        ref = time_reference(row)
        if ref and not any(r["statistic"] == f"reference:{ref}" for r in rows):
            raise GoalsError(f"{path}:{row['line']}: no row names the reference {ref!r} "
                             f"(reference:{ref})")
    return rows


def time_reference(row):
    """The reference a time ratio row is held to, or None for any other row."""
    kind, _, name = row["statistic"].partition(":")
    top, _, ref = name.partition("/")
    return ref if kind == "ratio" and top in TIME_STATISTICS else None


def selected(rows, pattern):
    """The rows the filter matches, and the reference rows those rows need."""
    if not pattern:
        return rows
    rx = re.compile(pattern)
    chosen = [r for r in rows if rx.search(f"{r['bench']}/{r['case']}")]
    needed = {time_reference(r) for r in chosen} - {None}
    return [r for r in rows
            if r in chosen or r["statistic"].partition(":")[2] in needed
            and r["statistic"].startswith("reference:")]


def percentile(values, p):
    """The nearest-rank percentile (0 < p <= 100)."""
    ordered = sorted(values)
    rank = math.ceil(p / 100 * len(ordered))
    return ordered[min(max(rank, 1), len(ordered)) - 1]


def load_cases(results):
    """Per program and case: the repetitions' figures, in milliseconds and counters."""
    cases = {}
    for path in sorted(Path(results).glob("*.json")):
        if path.stem in ("app_cpu", "references"):
            continue
        try:
            data = json.loads(path.read_text(encoding="utf-8"))
        except ValueError:
            # A program that ended before writing its whole output (a crash): its rows are missed.
            print(f"bench: {path} is not whole; its cases count as not run", file=sys.stderr)
            continue
        for b in data.get("benchmarks", []):
            if b.get("run_type") != "iteration" or b.get("error_occurred"):
                continue
            scale = TIME_UNITS[b.get("time_unit", "ns")]
            rep = {"real": b["real_time"] * scale, "cpu": b["cpu_time"] * scale}
            skip = {"name", "run_name", "run_type", "repetitions", "repetition_index",
                    "threads", "iterations", "real_time", "cpu_time", "time_unit",
                    "family_index", "per_family_instance_index", "aggregate_name",
                    "aggregate_unit"}
            rep["counters"] = {k: v for k, v in b.items()
                               if k not in skip and isinstance(v, (int, float))}
            cases.setdefault((path.stem, b.get("run_name", b["name"])), []).append(rep)
        for b in data.get("benchmarks", []):
            if b.get("error_occurred"):
                cases.setdefault((path.stem, b.get("run_name", b["name"])), [])
    return cases


def summarise(reps):
    """Median, p99, mean and CPU of a case's repetitions, in milliseconds.

    The median and mean are over the repetitions' wall time per iteration, as Google Benchmark
    measures it. A frame bench also times each frame (the p99_ms counter); its p99 is the median of
    the repetitions' 99th percentiles, so one repetition disturbed by another process does not
    decide it. Without that counter the p99 is taken over the repetitions themselves. CPU is the
    whole process's CPU time per iteration (proc_cpu_ms, all threads, as Qt may fill on a thread
    of its own) where the bench reports it, else the library's CPU time of the timing thread.
    """
    real = [r["real"] for r in reps]
    frames = [r["counters"]["p99_ms"] for r in reps if "p99_ms" in r["counters"]]
    cpu = [r["counters"].get("proc_cpu_ms", r["cpu"]) for r in reps]
    return {
        "repetitions": len(reps),
        "median": statistics.median(real),
        "p99": statistics.median(frames) if frames else percentile(real, 99),
        "p99_of": "frames" if frames else "repetitions",
        "mean": statistics.fmean(real),
        "cpu": statistics.median(cpu),
    }


def counter(reps, name):
    values = [r["counters"][name] for r in reps if name in r["counters"]]
    return statistics.median(values) if values else None


def judge(rows, cases, app_cpu, references):
    """Fills each row's figure and verdict; returns the rows. The reference rows add their
    medians (in ms) to `references`."""
    # The references first, so a ratio row is judged wherever it stands in the table.
    rows = sorted(rows, key=lambda r: not r["statistic"].startswith("reference:"))
    for row in rows:
        stat = row["statistic"]
        kind = stat.split(":")[0]
        row.update(median=None, p99=None, mean=None, cpu=None, figure=None, met=False, note="")
        if kind == "ratio":
            row.update(ratio=None, p99_ratio=None, goal_ms=None)
        if row["bench"] == "app_cpu":
            share = app_cpu.get(row["case"])
            if share is None:
                row["note"] = "not measured"
                continue
            row["cpu"] = row["figure"] = share
            row["met"] = share <= row["goal"]
            continue
        reps = cases.get((row["bench"], row["case"]))
        if reps is None:
            row["note"] = "no such case in this run"
            continue
        if not reps:
            row["note"] = "the case reported an error"
            continue
        s = summarise(reps)
        row.update(median=s["median"], p99=s["p99"], mean=s["mean"], cpu=s["cpu"],
                   repetitions=s["repetitions"], p99_of=s["p99_of"])
        if kind == "reference":
            # A frame benchmark's middle frame (the median of the repetitions' p50_ms): a frame
            # that another process delayed moves it least.
            middle = counter(reps, "p50_ms")
            references[stat.partition(":")[2]] = row["figure"] = \
                s["median"] if middle is None else middle
            row["met"] = row["figure"] > 0
            if not row["met"]:
                row["note"] = "no time to measure against"
            continue
        ref = time_reference(row)
        if ref:
            # Times in ms beside their ratio to the reference; the goal is in ×.
            top = stat.partition(":")[2].partition("/")[0]
            reference = references.get(ref)
            if not reference:
                row["note"] = f"no reference {ref!r} measured"
                continue
            row["goal_ms"] = row["goal"] * reference
            row["ratio"] = row["figure"] = s["median" if top == "frame" else top] / reference
            row["met"] = row["figure"] <= row["goal"]
            if top == "frame":
                row["p99_ratio"] = s["p99"] / reference
                met_median = row["met"]
                row["met"] = met_median and row["p99_ratio"] <= FRAME_P99_SLACK * row["goal"]
                if met_median and not row["met"]:
                    row["note"] = f"p99 over {FRAME_P99_SLACK:g} × goal"
            continue
        if kind in ("rate", "ratio"):
            name = stat.split(":", 1)[1] if ":" in stat else ""
            if kind == "rate":
                value = counter(reps, name)
                figure = None if value is None else value / RATE_UNITS[row["unit"]]
            else:
                top, _, ref = name.partition("/")
                value = counter(reps, top)
                reference = references.get(ref)
                if reference is None:
                    row["note"] = f"no reference {ref!r} measured"
                figure = None if value is None or not reference else value / reference
            if figure is None:
                row["note"] = row["note"] or f"no counter {name!r}"
                continue
            row["figure"] = figure
            row["met"] = figure >= row["goal"]
            continue
        unit = TIME_UNITS.get(row["unit"], 1.0)
        for key in ("median", "p99", "mean", "cpu"):
            row[key] = row[key] / unit
        if kind == "counter":
            # A time the bench reports itself, already in the row's unit (say, from the
            # process's start).
            name = stat.split(":", 1)[1] if ":" in stat else ""
            value = counter(reps, name)
            if value is None:
                row["note"] = f"no counter {name!r}"
                continue
            row["figure"] = value
            row["met"] = row["figure"] <= row["goal"]
        elif kind == "frame":
            row["figure"] = row["median"]
            row["met"] = row["median"] <= row["goal"] and row["p99"] <= FRAME_P99_SLACK * row["goal"]
            if row["median"] <= row["goal"] and not row["met"]:
                row["note"] = f"p99 over {FRAME_P99_SLACK:g} × goal"
        else:
            row["figure"] = row[kind]
            row["met"] = row["figure"] <= row["goal"]
    return rows


def number(value):
    if value is None:
        return "—"
    if value >= 100:
        return f"{value:.0f}"
    if value >= 10:
        return f"{value:.1f}"
    return f"{value:.3g}" if value < 1 else f"{value:.2f}"


def print_table(rows):
    """One line a row. A time ratio row shows its times in ms, then its median's (and a frame's
    p99's) ratio to the reference, and its goal in × with what that is in ms in this run."""
    head = ("bench", "case", "stat", "median", "p99", "mean", "CPU", "ratio", "p99 ratio",
            "goal", "unit", "met")
    lines = []
    for r in rows:
        kind = r["statistic"].split(":")[0]
        ratio_cells = ("", "")
        if kind == "reference":
            # The yardstick's name and the time the ratios were taken to.
            goal = r["statistic"].partition(":")[2] + (
                f" = {number(r['figure'])} ms" if r["figure"] is not None else "")
        else:
            goal = ("≥ " if kind in ("rate", "ratio") and not time_reference(r) else "≤ ") \
                + f"{r['goal']:g}"
        if time_reference(r):
            ratio_cells = (number(r["ratio"]), number(r["p99_ratio"]) if r["p99_ratio"] else "")
            if r["goal_ms"] is not None:
                goal += f" ({number(r['goal_ms'])} ms)"
        figure_cells = ((number(r["figure"]), "—", "—", "—")
                        if kind in ("rate", "ratio", "counter") and not time_reference(r)
                        else (number(r["median"]), number(r["p99"]), number(r["mean"]),
                              number(r["cpu"])))
        verdict = "yes" if r["met"] else "NO"
        if r["note"]:
            verdict += f" ({r['note']})"
        unit = "ms" if kind == "reference" else r["unit"]
        shown = r["statistic"].partition(":")[2].partition("/")[0] + " ×" if time_reference(r) \
            else kind
        lines.append((r["bench"], r["case"], shown, *figure_cells, *ratio_cells, goal, unit,
                      verdict))
    widths = [max(len(str(x)) for x in col) for col in zip(head, *lines)]
    for line in (head, *lines):
        cells = [str(c).ljust(w) if i < 3 or i >= 10 else str(c).rjust(w)
                 for i, (c, w) in enumerate(zip(line, widths))]
        print("  ".join(cells).rstrip())


def ere(text):
    """The text as a POSIX extended regular expression that matches it alone."""
    return re.sub(r"([.\[\]{}()\\*+?^$|])", r"\\\1", text)


def plan(goals, pattern):
    """Prints each program the selected rows need, with the filter of its cases."""
    cases = {}
    for r in selected(read_goals(goals), pattern):
        cases.setdefault(r["bench"], []).append(r["case"])
    for bench, names in cases.items():
        print(f"{bench}\t^(" + "|".join(ere(n) for n in dict.fromkeys(names)) + ")$")


def main(argv):
    if len(argv) >= 3 and argv[1] == "plan":
        try:
            plan(argv[2], argv[3] if len(argv) > 3 else "")
        except GoalsError as e:
            print(f"bench: {e}", file=sys.stderr)
            return 2
        return 0
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    goals, results, out = argv[1:4]
    pattern = argv[4] if len(argv) > 4 else ""
    try:
        rows = selected(read_goals(goals), pattern)
    except GoalsError as e:
        print(f"bench: {e}", file=sys.stderr)
        return 2
    if not rows:
        print(f"bench: no row of {goals} matches {pattern!r}", file=sys.stderr)
        return 2
    results = Path(results)
    app_cpu = {}
    references = {}
    if (results / "app_cpu.json").exists():
        app_cpu = json.loads((results / "app_cpu.json").read_text(encoding="utf-8"))
    if (results / "references.json").exists():
        references = json.loads((results / "references.json").read_text(encoding="utf-8"))
    judge(rows, load_cases(results), app_cpu, references)
    print_table(rows)
    # A reference is no goal: a ratio row misses when its reference was not measured.
    goals = [r for r in rows if not r["statistic"].startswith("reference:")]
    missed = [r for r in goals if not r["met"]]
    print(f"\n{len(goals) - len(missed)} of {len(goals)} goals met", end="")
    print("." if not missed else f"; missed: " + ", ".join(
        f"{r['bench']}/{r['case']} ({r['statistic'].split(':')[0]})" for r in missed))
    Path(out).write_text(json.dumps({"references": references, "rows": rows}, indent=1,
                                    ensure_ascii=False) + "\n", encoding="utf-8")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
