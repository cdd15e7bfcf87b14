#!/usr/bin/env python3
"""The verdicts of bench/judge.py on a small run written here: what passes, what fails the run."""
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

JUDGE = Path(__file__).with_name("judge.py")
HEADER = "bench\tcase\tstatistic\tgoal\tunit\twhat\n"


def repetition(name, real_ms, **counters):
    return {"name": name, "run_name": name, "run_type": "iteration", "repetitions": 3,
            "iterations": 300, "real_time": real_ms * 1e3, "cpu_time": real_ms * 0.9e3,
            "time_unit": "us", **counters}


def write_run(folder, slower=1.0):
    """Three repetitions of a frame case (about 2 ms, a 2.5 ms p99), a hashing case and one that
    failed; the reference rate and the app's idle CPU; in another program the calibration frame
    (0.8 ms). `slower` stretches every time, as a slower machine does."""
    frames = [repetition("BM_Frame/iterations:300", ms * slower, p99_ms=p99 * slower,
                         proc_cpu_ms=ms * slower)
              for ms, p99 in ((2.0, 2.5), (2.1, 2.6), (1.9, 9.0))]
    hashing = [repetition("BM_Hash/2097152", 1.0, bytes_per_second=1.6e9) for _ in range(3)]
    failed = dict(repetition("BM_Broken", 0), error_occurred=True, error_message="no screen")
    (folder / "screens.json").write_text(json.dumps({"benchmarks": frames + hashing + [failed]}))
    # Its middle frames take 0.8 ms; a few frames delayed by another process lift its mean.
    calibration = [repetition("BM_Page/iterations:300", ms * slower, p50_ms=p50 * slower,
                              p99_ms=ms * slower * 3)
                   for ms, p50 in ((0.95, 0.81), (0.90, 0.79), (1.3, 0.80))]
    (folder / "kit.json").write_text(json.dumps({"benchmarks": calibration}))
    (folder / "references.json").write_text(json.dumps({"openssl-sha256": 2.0e9}))
    (folder / "app_cpu.json").write_text(json.dumps({"winter": 6.5, "plain": 0.0}))


# The calibration frame every time ratio below is held to.
CALIBRATION = ("kit", "BM_Page/iterations:300", "reference:page", "-", "ms")


class Judge(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.folder = Path(self.dir.name)
        write_run(self.folder)

    def tearDown(self):
        self.dir.cleanup()

    def judge(self, *rows):
        goals = self.folder / "goals.tsv"
        goals.write_text(HEADER + "".join("\t".join(map(str, r)) + "\twhat\n" for r in rows),
                         encoding="utf-8")
        out = self.folder / "table.out.json"
        done = subprocess.run([sys.executable, str(JUDGE), str(goals), str(self.folder), str(out)],
                              capture_output=True, text=True)
        table = json.loads(out.read_text()) if out.exists() else None
        return done.returncode, table, done.stdout + done.stderr

    def test_each_statistic_against_its_goal(self):
        # (row, met): the figures are median 2.0, p99 2.6 (median of the repetitions' p99),
        # CPU 2.0 ms; 1.6 GB/s, 0.8 of the reference; 6.5 % with snow.
        cases = [
            (("screens", "BM_Frame/iterations:300", "frame", 2.5, "ms"), True),
            (("screens", "BM_Frame/iterations:300", "frame", 1.9, "ms"), False),
            (("screens", "BM_Frame/iterations:300", "median", 2100, "µs"), True),
            (("screens", "BM_Frame/iterations:300", "p99", 2.5, "ms"), False),
            (("screens", "BM_Frame/iterations:300", "cpu", 2.0, "ms"), True),
            (("screens", "BM_Hash/2097152", "rate:bytes_per_second", 1.0, "GB/s"), True),
            (("screens", "BM_Hash/2097152", "rate:bytes_per_second", 2.0, "GB/s"), False),
            (("screens", "BM_Hash/2097152", "ratio:bytes_per_second/openssl-sha256", 0.75, "×"),
             True),
            (("screens", "BM_Hash/2097152", "ratio:bytes_per_second/openssl-sha256", 0.9, "×"),
             False),
            (("app_cpu", "winter", "cpu", 15, "%"), True),
            (("app_cpu", "winter", "cpu", 5, "%"), False),
        ]
        for row, met in cases:
            with self.subTest(row=row):
                status, table, output = self.judge(row)
                self.assertEqual(table["rows"][0]["met"], met, output)
                self.assertEqual(status, 0 if met else 1, output)

    def test_a_frame_row_fails_on_its_p99_alone(self):
        # The median meets 2 ms in both runs; the p99 of 2.6 ms is within 1.5 × 2 ms, 3.5 is not.
        status, table, _ = self.judge(("screens", "BM_Frame/iterations:300", "frame", 2.0, "ms"))
        self.assertEqual(status, 0)
        frames = [repetition("BM_Frame/iterations:300", 2.0, p99_ms=3.5) for _ in range(3)]
        (self.folder / "screens.json").write_text(json.dumps({"benchmarks": frames}))
        status, table, output = self.judge(("screens", "BM_Frame/iterations:300", "frame", 2.0,
                                            "ms"))
        self.assertEqual(status, 1, output)
        self.assertIn("p99", table["rows"][0]["note"])

    def test_a_tightened_goal_fails_the_whole_run(self):
        met = ("screens", "BM_Frame/iterations:300", "frame", 2.5, "ms")
        status, _, output = self.judge(met, ("app_cpu", "plain", "cpu", 1, "%"))
        self.assertEqual(status, 0, output)
        status, table, output = self.judge(met, ("app_cpu", "plain", "cpu", 1, "%"),
                                           ("screens", "BM_Frame/iterations:300", "cpu", 0.5,
                                            "ms"))
        self.assertEqual(status, 1, output)
        self.assertEqual([r["met"] for r in table["rows"]], [True, True, False])
        self.assertIn("2 of 3 goals met; missed: screens/BM_Frame/iterations:300 (cpu)", output)

    def test_what_was_not_measured_is_missed(self):
        # A program that crashed while writing its output.
        (self.folder / "crashed.json").write_text('{"benchmarks": [{"name": "BM_X", "run')
        for row, note in [
            (("crashed", "BM_X", "median", 1, "ms"), "no such case"),
            (("screens", "BM_Absent", "median", 1, "ms"), "no such case"),
            (("screens", "BM_Broken", "median", 1, "ms"), "error"),
            (("screens", "BM_Frame/iterations:300", "counter:from_start_ms", 1, "ms"),
             "no counter"),
            (("screens", "BM_Hash/2097152", "ratio:bytes_per_second/missing", 1, "×"),
             "no reference"),
            (("other", "BM_Frame/iterations:300", "median", 1, "ms"), "no such case"),
        ]:
            with self.subTest(row=row):
                status, table, output = self.judge(row)
                self.assertEqual(status, 1, output)
                self.assertIn(note, table["rows"][0]["note"])

    def test_a_time_as_a_ratio_to_the_calibration_frame(self):
        # (row, met): the calibration is 0.8 ms (its middle frame, not its mean of 0.95 ms); the
        # frame's median 2.0 ms is 2.5 × it, its p99
        # 2.6 ms 3.25 ×, its CPU 2.5 ×.
        frame = ("screens", "BM_Frame/iterations:300")
        cases = [
            ((*frame, "ratio:frame/page", 2.5, "×"), True),
            ((*frame, "ratio:frame/page", 2.4, "×"), False),
            ((*frame, "ratio:median/page", 2.1, "×"), False),
            ((*frame, "ratio:median/page", 2.6, "×"), True),
            ((*frame, "ratio:p99/page", 3.2, "×"), False),
            ((*frame, "ratio:p99/page", 3.3, "×"), True),
            ((*frame, "ratio:cpu/page", 2.5, "×"), True),
            ((*frame, "ratio:cpu/page", 2.4, "×"), False),
        ]
        for row, met in cases:
            with self.subTest(row=row):
                status, table, output = self.judge(CALIBRATION, row)
                ratio = next(r for r in table["rows"] if r["statistic"] == row[2])
                self.assertEqual(ratio["met"], met, output)
                self.assertEqual(status, 0 if met else 1, output)
                self.assertAlmostEqual(ratio["goal_ms"], row[3] * 0.8)
        # A p99 of 4 ms (5 ×) fails a median that meets 2.5 × on its own.
        (self.folder / "screens.json").write_text(json.dumps({"benchmarks": [
            repetition(frame[1], 2.0, p99_ms=4.0) for _ in range(3)]}))
        status, table, output = self.judge(CALIBRATION, (*frame, "ratio:frame/page", 2.5, "×"))
        self.assertEqual(status, 1, output)
        self.assertIn("p99", table["rows"][1]["note"])

    def test_a_ratio_goal_holds_on_a_slower_machine_where_the_ms_goal_fails(self):
        ratio = ("screens", "BM_Frame/iterations:300", "ratio:frame/page", 3.0, "×")
        in_ms = ("screens", "BM_Frame/iterations:300", "frame", 2.4, "ms")
        for slower in (1.0, 1.7, 0.5):
            write_run(self.folder, slower)
            with self.subTest(slower=slower):
                status, table, output = self.judge(CALIBRATION, ratio, in_ms)
                met = {r["statistic"]: r["met"] for r in table["rows"]}
                self.assertTrue(met["ratio:frame/page"], output)
                self.assertEqual(met["frame"], slower <= 1.0, output)
                self.assertAlmostEqual(table["rows"][1]["ratio"], 2.5)
                self.assertAlmostEqual(table["rows"][1]["median"], 2.0 * slower)

    def test_the_table_shows_the_milliseconds_beside_the_ratio(self):
        status, _, output = self.judge(CALIBRATION, ("screens", "BM_Frame/iterations:300",
                                                     "ratio:frame/page", 3.0, "×"))
        self.assertEqual(status, 0, output)
        line = next(l for l in output.splitlines() if "ratio" in l and "BM_Frame" in l)
        # median and p99 in ms, the two ratios, the goal in × and in ms in this run.
        for cell in ("2.00", "2.60", "2.50", "3.25", "≤ 3 (2.40 ms)", "×", "yes"):
            self.assertIn(cell, line)
        self.assertRegex(output, r"kit\s+BM_Page/iterations:300\s+reference\s.*page = 0\.8 ms")

    def test_a_ratio_without_its_calibration_measured_is_missed(self):
        (self.folder / "kit.json").unlink()
        status, table, output = self.judge(CALIBRATION, ("screens", "BM_Frame/iterations:300",
                                                         "ratio:frame/page", 3.0, "×"))
        self.assertEqual(status, 1, output)
        self.assertEqual([r["met"] for r in table["rows"]], [False, False])
        self.assertIn("no reference 'page'", table["rows"][1]["note"])

    def test_a_malformed_table_is_refused(self):
        for row in [("screens", "BM_Frame/iterations:300", "fastest", 1, "ms"),
                    ("screens", "BM_Frame/iterations:300", "median", "soon", "ms"),
                    ("screens", "BM_Hash/2097152", "rate:bytes_per_second", 1, "ms")]:
            with self.subTest(row=row):
                status, table, _ = self.judge(row)
                self.assertEqual(status, 2)
                self.assertIsNone(table)
        frame = ("screens", "BM_Frame/iterations:300")
        for rows, message in [
            # A ratio to a reference no row names, or to none at all.
            ([(*frame, "ratio:frame/page", 3, "×")], "no row names the reference 'page'"),
            ([CALIBRATION, (*frame, "ratio:frame", 3, "×")], "names no reference"),
            # A ratio of times in ms.
            ([CALIBRATION, (*frame, "ratio:frame/page", 3, "ms")], "a goal in ×"),
            # A reference with a goal of its own, without a name, or named twice.
            ([("kit", "BM_Page/iterations:300", "reference:page", 1, "ms")], "reference:NAME"),
            ([("kit", "BM_Page/iterations:300", "reference", "-", "ms")], "reference:NAME"),
            ([CALIBRATION, (*frame, "reference:page", "-", "ms")], "named already"),
        ]:
            with self.subTest(rows=rows):
                status, table, output = self.judge(*rows)
                self.assertEqual(status, 2, output)
                self.assertIn(message, output)
                self.assertIsNone(table)
        # The same figure with two goals, as a merge that keeps both texts of a changed row leaves it.
        twice = [("screens", "BM_Frame/iterations:300", "median", 1, "ms"),
                 ("screens", "BM_Frame/iterations:300", "median", 2, "ms")]
        status, table, output = self.judge(*twice)
        self.assertEqual(status, 2, output)
        self.assertIn("has a goal already", output)
        self.assertIsNone(table)

    def test_the_plan_filters_each_program_by_its_exact_case_names(self):
        goals = self.folder / "goals.tsv"
        goals.write_text(HEADER + "a\tBM_X/1/iterations:300\tframe\t1\tms\tw\n"
                         "a\tlab/4 pairs (cells)\tmedian\t1\tms\tw\n"
                         "b\tBM_Y\tmedian\t1\tms\tw\n", encoding="utf-8")
        plan = subprocess.run([sys.executable, str(JUDGE), "plan", str(goals), "^a/"],
                              capture_output=True, text=True, check=True).stdout
        self.assertEqual(plan, "a\t^(BM_X/1/iterations:300|lab/4 pairs \\(cells\\))$\n")

    def test_a_chosen_ratio_row_brings_its_calibration_into_the_run(self):
        goals = self.folder / "goals.tsv"
        goals.write_text(HEADER + "kit\tBM_Page/iterations:300\treference:page\t-\tms\tw\n"
                         "kit\tBM_Page/iterations:300\tframe\t2\tms\tw\n"
                         "a\tBM_X/iterations:300\tratio:frame/page\t3\t×\tw\n"
                         "b\tBM_Y/iterations:300\tframe\t1\tms\tw\n", encoding="utf-8")
        for pattern, expected in [
            ("^a/", "kit\t^(BM_Page/iterations:300)$\na\t^(BM_X/iterations:300)$\n"),
            ("^b/", "b\t^(BM_Y/iterations:300)$\n"),
            ("", "kit\t^(BM_Page/iterations:300)$\na\t^(BM_X/iterations:300)$\n"
                 "b\t^(BM_Y/iterations:300)$\n"),
        ]:
            with self.subTest(pattern=pattern):
                plan = subprocess.run([sys.executable, str(JUDGE), "plan", str(goals), pattern],
                                      capture_output=True, text=True, check=True).stdout
                self.assertEqual(plan, expected)
        # Judged with the same filter, the row finds the calibration it brought.
        (self.folder / "a.json").write_text(json.dumps({"benchmarks": [
            repetition("BM_X/iterations:300", 2.0, p99_ms=2.5) for _ in range(3)]}))
        out = self.folder / "table.out.json"
        done = subprocess.run([sys.executable, str(JUDGE), str(goals), str(self.folder), str(out),
                               "^a/"], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        rows = json.loads(out.read_text())["rows"]
        self.assertEqual([r["statistic"] for r in rows], ["reference:page", "ratio:frame/page"])
        self.assertAlmostEqual(rows[1]["ratio"], 2.5)


if __name__ == "__main__":
    unittest.main()
