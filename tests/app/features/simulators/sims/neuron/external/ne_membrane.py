#!/usr/bin/env python3
"""Membrane potentials from textbook ion concentrations, and the spike curve by the published
monotone cubic steps, in standard-library Python only.

Concentrations (mM, inside / outside) of a mammalian neuron: Purves et al., Neuroscience, 6th ed.,
table 2.1 (K+ 140/5, Na+ 15/145, Cl- 10/110); 37 degrees C. Relative permeabilities at rest
P_K : P_Na : P_Cl = 1 : 0.04 : 0.45 (Hodgkin and Katz, 1949, as given in the same chapter).

The spike curve: F. N. Fritsch and R. E. Carlson, "Monotone piecewise cubic interpolation",
SIAM J. Numer. Anal. 17 (1980) 238-246: secant slopes, averaged interior tangents (zero at a
change of sign), then both tangents of a segment scaled into the circle of radius 3.

Prints one JSON object.
"""
import json
import math

R = 8.314462618
F = 96485.33212
T = 273.15 + 37
RT_F = 1000 * R * T / F  # mV

K_IN, K_OUT = 140.0, 5.0
NA_IN, NA_OUT = 15.0, 145.0
CL_IN, CL_OUT = 10.0, 110.0
P_K, P_NA, P_CL = 1.0, 0.04, 0.45


def nernst(z, inside, outside):
    return RT_F / z * math.log(outside / inside)


def ghk():
    top = P_K * K_OUT + P_NA * NA_OUT + P_CL * CL_IN
    bottom = P_K * K_IN + P_NA * NA_IN + P_CL * CL_OUT
    return RT_F * math.log(top / bottom)


TS = [0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.3, 1.6, 2.0]
VS = [-55, -20, 20, 35, 10, -30, -70, -78, -75]


def tangents():
    n = len(TS)
    d = [(VS[i + 1] - VS[i]) / (TS[i + 1] - TS[i]) for i in range(n - 1)]
    m = [0.0] * n
    m[0], m[-1] = d[0], d[-1]
    for i in range(1, n - 1):
        m[i] = (d[i - 1] + d[i]) / 2 if d[i - 1] * d[i] > 0 else 0.0
    for i in range(n - 1):
        if d[i] == 0:
            m[i] = m[i + 1] = 0.0
            continue
        a, b = m[i] / d[i], m[i + 1] / d[i]
        s = a * a + b * b
        if s > 9:
            tau = 3 / math.sqrt(s)
            m[i], m[i + 1] = tau * a * d[i], tau * b * d[i]
    return m


def curve(t, m):
    if t <= TS[0]:
        return VS[0]
    if t >= TS[-1]:
        return VS[-1]
    i = max(k for k in range(len(TS) - 1) if TS[k] < t)
    h = TS[i + 1] - TS[i]
    u = (t - TS[i]) / h
    return ((2 * u**3 - 3 * u**2 + 1) * VS[i] + (u**3 - 2 * u**2 + u) * h * m[i]
            + (-2 * u**3 + 3 * u**2) * VS[i + 1] + (u**3 - u**2) * h * m[i + 1])


m = tangents()
samples = [round(0.01 * k, 2) for k in range(0, 201)]
print(json.dumps({
    "eK": nernst(1, K_IN, K_OUT),
    "eNa": nernst(1, NA_IN, NA_OUT),
    "eCl": nernst(-1, CL_IN, CL_OUT),
    "ghk": ghk(),
    "tangents": m,
    "curve": [[t, curve(t, m)] for t in samples],
}))
