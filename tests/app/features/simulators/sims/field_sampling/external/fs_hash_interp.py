# Reads JSON {"hash": [[n, k], ...], "interp": [x, ...], "profiles": [[seven values], ...]} and
# prints {"hash": [fract(sin(12.9898 n + 78.233 k) * 43758.5453) with math.sin],
# "interp": [[numpy.interp(x, knots, profile) for x] for profile]}; numpy.interp clamps outside
# the knots as the profiles do.
import json
import math
import sys

import numpy as np

data = json.loads(sys.stdin.read())
hashes = []
for n, k in data["hash"]:
    v = math.sin(12.9898 * n + 78.233 * k) * 43758.5453
    hashes.append(repr(v - math.floor(v)))
knots = np.array([0, 5, 10, 15, 20, 25, 30], dtype=float)
xs = np.array(data["interp"], dtype=float)
interp = [[repr(float(v)) for v in np.interp(xs, knots, np.array(p, dtype=float))]
          for p in data["profiles"]]
print(json.dumps({"hash": hashes, "interp": interp}))
