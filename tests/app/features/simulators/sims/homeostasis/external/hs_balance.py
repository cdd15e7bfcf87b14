#!/usr/bin/env python3
"""Steady states of the homeostasis teaching models, found by bisection (standard library only).

Reads one JSON object a line and prints one a line:
  {"kind": "thermo", "air": C, "clo": clo, "wind": m/s, "made": W}
      the core temperature in 35..39 at which the heat made (metabolism + shivering) equals the
      heat lost (conduction through tissue and clothing in series + evaporation of sweat), with
      every effector at the drive its error asks for; null when the balance has no root there.
  {"kind": "glucose", "body": "healthy" | "noInsulin" | "lowResponse"}
      the fasting blood glucose at which the liver's release equals the use by brain and tissues,
      the uptake by cells, the storage in the liver and the loss in urine.
  {"kind": "constants"}
      the reference values the models' constants are held to.
"""
import json
import math
import sys

# ---- Body temperature ----
SET_POINT = 37.0
AREA = 1.8            # m², an adult body surface
CLO = 0.155           # m²·K/W per clo (ISO 9920)
SHIVER_MAX = 200.0    # W
SWEAT_MAX = 420.0     # W of evaporative cooling


def clamp01(x):
    return max(0.0, min(1.0, x))


def thermo_balance(core, air, clo, wind, made):
    error = core - SET_POINT
    constrict = clamp01(-error / 0.3)
    dilate = clamp01(error / 0.25)
    sweat = clamp01(error / 0.3)
    shiver = clamp01((-error - 0.15) / 0.45)
    vessel = max(-1.0, min(1.0, dilate - constrict))
    tissue = 20.0 * 3.0 ** vessel
    outer = 1.0 / (clo * CLO / AREA + 1.0 / ((8.0 + 7.0 * math.sqrt(wind)) * AREA))
    lost = (core - air) * tissue * outer / (tissue + outer) + SWEAT_MAX * sweat
    return made + SHIVER_MAX * shiver - lost


def bisect(f, lo, hi):
    flo, fhi = f(lo), f(hi)
    if flo == 0:
        return lo
    if fhi == 0:
        return hi
    if (flo > 0) == (fhi > 0):
        return None
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        fm = f(mid)
        if (fm > 0) == (flo > 0):
            lo, flo = mid, fm
        else:
            hi = mid
    return 0.5 * (lo + hi)


# ---- Blood glucose ----
def glucose_balance(g, body):
    error = g - 4.8
    insulin_level = 0.0 if body == "noInsulin" else clamp01(error / 3.0)
    glucagon_level = clamp01(-error / 1.2)
    if body == "noInsulin":
        insulin = 0.0
    else:
        insulin = 0.1 + 0.9 * insulin_level
        if body == "lowResponse":
            insulin = min(insulin, 0.5)
    base = 0.15 if body == "healthy" else 0.35
    glucagon = base + (1 - base) * glucagon_level
    response = 0.25 if body == "lowResponse" else 1.0
    suppress = max(0.0, 1 - response * insulin)
    release = 0.18 * glucagon * suppress + 0.12 * glucagon * suppress  # glycogen above 10 %
    uptake = response * 0.022 * insulin * g
    store = response * 0.06 * insulin * max(g - 4, 0)
    renal = 0.03 * (g - 10) if g > 10 else 0.0
    return release - 0.045 - uptake - store - renal


def answer(q):
    kind = q["kind"]
    if kind == "thermo":
        root = bisect(lambda c: thermo_balance(c, q["air"], q["clo"], q["wind"], q["made"]),
                      35.0, 39.0)
        return {"root": root}
    if kind == "glucose":
        return {"root": bisect(lambda g: glucose_balance(g, q["body"]), 2.5, 25.0)}
    # Reference values with their sources.
    latent = 2.4e6  # J/kg, latent heat of sweat evaporating at skin temperature
    met = 60 * 4184 / 3600  # W: 1 MET = 1 kcal/(kg·h), for a 60 kg body
    return {
        "cloM2KPerW": 0.155,                       # ISO 9920: 1 clo
        "heatCapacityJPerK": 60 * 3500,            # 60 kg × 3.5 kJ/(kg·K), body tissue
        "sweatLitresPerHourAt420W": 420 * 3600 / latent,
        # Ainsworth et al., 2011 Compendium of Physical Activities: sitting quietly 1.0–1.3 MET,
        # walking 2.0–3.5 MET, running (not jogging) at 8–12 km/h 8.3–11.8 MET (codes
        # 12030–12070).
        "restW": [1.0 * met, 1.3 * met],
        "walkW": [2.0 * met, 3.5 * met],
        "runW": [8.3 * met, 11.8 * met],
        # Guyton and Hall, body temperature chapter: the normal core range 36.1–37.2 °C.
        "normalCoreC": [36.1, 37.2],
    }

for line in sys.stdin:
    line = line.strip()
    if line:
        print(json.dumps(answer(json.loads(line))))
