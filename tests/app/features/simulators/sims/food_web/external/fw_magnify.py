# Reads the web's current fluxes and concentrations ({"fluxes": {eater: [[prey, flux], ...]},
# "ppm": {id: value}}) and prints, for every consumer, its concentration over the flux-weighted
# concentration of what it eats, computed with numpy: {eater: ratio}.
import json
import sys

import numpy as np

data = json.loads(sys.stdin.read())
ppm = data["ppm"]
out = {}
for eater, prey in data["fluxes"].items():
    flux = np.array([f for _, f in prey], dtype=float)
    conc = np.array([ppm[p] for p, _ in prey], dtype=float)
    if flux.sum() <= 0:
        continue
    out[eater] = ppm[eater] / (np.dot(flux, conc) / flux.sum())
print(json.dumps(out))
