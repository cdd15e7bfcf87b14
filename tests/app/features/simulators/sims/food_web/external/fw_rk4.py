# Integrates the steppe food web's mass balance with a fine classical Runge-Kutta step
# (h = 0.002 year), written here from the model's description with numpy, for comparison with
# the app's coarser midpoint steps. Reads one scenario per line ({"removed": [...], "years": y})
# and prints one line per scenario: {"amounts": [12 values], "minerals": m, "litter": l}.
import json
import sys

import numpy as np

IDS = ["grass", "wormwood", "grasshopper", "vole", "marmot", "gazelle", "lark", "corsac",
       "kestrel", "wolf", "eagle", "decomposers"]
IX = {s: i for i, s in enumerate(IDS)}
DIET = {
    "grasshopper": [("grass", 700), ("wormwood", 300)],
    "vole": [("grass", 800)],
    "marmot": [("grass", 500), ("wormwood", 200)],
    "gazelle": [("grass", 1400), ("wormwood", 400)],
    "lark": [("grasshopper", 130)],
    "corsac": [("vole", 70), ("grasshopper", 25), ("lark", 10)],
    "kestrel": [("vole", 35), ("lark", 10)],
    "wolf": [("gazelle", 160), ("marmot", 30), ("vole", 15)],
    "eagle": [("marmot", 35), ("corsac", 5)],
}
TURNOVER = [0.4, 0.28, 3.0, 3.0, 0.8, 1.5, 1.2, 0.8, 0.8, 0.35, 0.3]
MORT = [1, 1, 1.3, 1.3, 1.2, 1.15, 1.4, 1.4, 1.8, 1.8, 1.8]
NPP = [10000, 3000]
SCALE = 13000.0

prod = np.zeros(11)
for i in range(11):
    if i < 2:
        prod[i] = NPP[i]
    else:
        prod[i] = 0.3 * sum(v for _, v in DIET[IDS[i]])
eaten_ref = np.zeros(11)
for eater, prey in DIET.items():
    for p, v in prey:
        eaten_ref[IX[p]] += v
biomass = prod / np.array(TURNOVER)
loss_ref = prod - eaten_ref


def deriv(y, absent):
    x = y[:12]
    n, lit = y[12], y[13]
    rate = np.zeros(14)
    flux = {}
    eaten = np.zeros(12)
    for eater, prey in DIET.items():
        i = IX[eater]
        total = sum(v for _, v in prey)
        b = 1 + sum(0.3 * (v / total) * x[IX[p]] for p, v in prey)
        flux[i] = [(IX[p], v * x[i] * x[IX[p]] * 1.3 / b) for p, v in prey]
        for k, f in flux[i]:
            eaten[k] += f
    p_total = 0.0
    lit_in = 0.0
    for i in range(11):
        if i in absent or x[i] <= 0:
            continue
        if i < 2:
            j = 1 - i
            m = n / 2
            s = 2 * m / (m + 1) if m > 0 else 0
            gain = prod[i] * x[i] * max(0.0, 1 + 0.3 * (1 - (x[i] + 0.5 * x[j]) / 1.5)) * s
            p_total += gain
        else:
            intake = sum(f for _, f in flux[i])
            gain = 0.3 * intake
            lit_in += intake - gain
        loss = loss_ref[i] * x[i] ** MORT[i]
        lit_in += loss
        rate[i] = (gain - eaten[i] - loss) / biomass[i]
    dec_absent = 11 in absent
    d = 0.0 if dec_absent else x[11]
    rate[11] = 0.0 if dec_absent else 4 * (lit - d)
    decomposition = lit * (0.15 + 0.85 * 2 * d / (1 + d))
    rate[12] = decomposition - p_total / SCALE
    rate[13] = lit_in / SCALE - decomposition
    return rate


for line in sys.stdin:
    case = json.loads(line)
    absent = {IX[s] for s in case["removed"]}
    y = np.ones(14)
    y[12] = 2.0
    for i in absent:
        y[i] = 0.0
    h = 0.002
    steps = int(round(case["years"] / h))
    for _ in range(steps):
        k1 = deriv(y, absent)
        k2 = deriv(y + h / 2 * k1, absent)
        k3 = deriv(y + h / 2 * k2, absent)
        k4 = deriv(y + h * k3, absent)
        y = y + h / 6 * (k1 + 2 * k2 + 2 * k3 + k4)
        for i in absent:
            y[i] = 0.0
    print(json.dumps({"amounts": list(y[:12]), "minerals": y[12], "litter": y[13]}))
