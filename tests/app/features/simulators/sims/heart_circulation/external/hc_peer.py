#!/usr/bin/python3
"""Works out, independently of the app, the figures the heart and circulation panels print.

Prints "name value" lines:
- the beat split at 75 and 180 beats a minute (atrial systole, ventricular systole, joint
  diastole), from the square-root scaling of systole with the period;
- the left and right ventricle pressures at the pressure peak and at the instant the
  semilunar valves open, sampled on a fine numpy grid of the same pressure curves;
- the cardiac output at rest and in exercise (rate x stroke volume);
- the time of one full circuit at 75 and 160 beats a minute, from the path lengths (numpy) and
  the vessel speeds;
- the mean pulse over a 15 s count started right after a run, as the exact integral of the
  exponential recovery (sympy).
"""
import numpy as np
import sympy as sp


def timing(bpm):
    s = np.sqrt(60.0 / bpm / 0.8)
    return dict(period=60.0 / bpm, atrial=0.1 * s, ventricular=0.3 * s, iso=0.05 * s,
                sl_open=0.15 * s, peak=0.25 * s, sl_close=0.4 * s, av_open=0.45 * s)


def ventricle(t, side, x):
    a, dia, sys_, cl = side
    A, I, O, K, S, V, P = (t[k] for k in ("atrial", "iso", "sl_open", "peak", "sl_close",
                                          "av_open", "period"))
    smooth = lambda u: np.clip(u, 0, 1) ** 2 * (3 - 2 * np.clip(u, 0, 1))
    pa = np.where(x < A, a + a * np.sin(np.pi * x / A),
                  np.where(x < V, a + 0.5 * a * (x - A) / (V - A),
                           a + 0.5 * a * (1 - np.clip((x - V) / (P - V), 0, 1)) ** 2))
    base = pa - a / 12
    return np.select(
        [x < A, x < O, x < K, x < S, x < V],
        [base, a + (dia - a) * smooth((x - A) / I),
         dia + (sys_ - dia) * np.sin((x - O) * (np.pi / 2) / (K - O)),
         sys_ - (sys_ - cl) * ((x - K) / (S - K)) ** 2,
         base + (cl - base) * (1 - (x - S) / I) ** 2],
        base)


def stroke(bpm):
    return 70.0 if bpm <= 80 else min(70 + (bpm - 80) * 50 / 80, 120.0)


def output(bpm):
    return bpm * stroke(bpm) / 1000


PATHS = {  # polyline, speed at flow factor 1
    "ra": ([(92, 104), (106, 104), (106, 116)], 45),
    "rv": ([(106, 116), (106, 128), (92, 128)], 45),
    "pulmArtery": ([(92, 128), (26, 128), (26, 27), (50, 27)], 120),
    "lungCap": ([(50, 27), (190, 27)], 22),
    "pulmVein": ([(190, 27), (214, 27), (214, 100), (148, 100)], 65),
    "la": ([(148, 100), (135, 100), (135, 116)], 45),
    "lv": ([(135, 116), (135, 130), (148, 130)], 45),
    "aorta": ([(148, 130), (200, 130), (200, 205), (190, 205)], 120),
    "bodyCap": ([(190, 205), (50, 205)], 22),
    "venaCava": ([(50, 205), (40, 205), (40, 104), (92, 104)], 65),
}


def circuit(bpm):
    factor = np.sqrt(output(bpm) / output(75))
    total = 0.0
    for points, speed in PATHS.values():
        p = np.array(points, dtype=float)
        total += np.sum(np.linalg.norm(np.diff(p, axis=0), axis=1)) / speed
    return total / factor


def main():
    for bpm in (75, 180):
        t = timing(bpm)
        print(f"split{bpm} {t['atrial']:.6f} {t['ventricular']:.6f} "
              f"{t['period'] - t['atrial'] - t['ventricular']:.6f}")
    t = timing(75)
    x = np.linspace(0, t["period"], 800001)[:-1]
    for name, side in (("left", (6, 80, 120, 100)), ("right", (3, 10, 25, 21))):
        pv = ventricle(t, side, x)
        opening = ventricle(t, side, np.array([t["sl_open"]]))[0]
        print(f"{name} {pv.max():.4f} {opening:.4f}")
    print(f"output {output(75):.6f} {output(160):.6f}")
    print(f"circuit {circuit(75):.6f} {circuit(160):.6f}")
    s = sp.symbols("s", nonnegative=True)
    rest = sp.Integer(72)
    peak = sp.Min(rest * sp.Rational(7, 4), 150)
    mean = sp.integrate(rest + (peak - rest) * sp.exp(-s / 90), (s, 0, 15)) / 15
    print(f"afterrun {float(mean):.6f}")


main()
