# Prints, for every first catch M and second catch C up to 60 and every recapture count R from 1
# to min(M, C), the Lincoln-Petersen estimate M·C/R rounded half up, whether it is exact ("=")
# or not ("~"), and Chapman's corrected estimate floor((M+1)(C+1)/(R+1) - 1), all with exact
# rationals (Krebs, Ecological Methodology, 2nd ed., ch. 2): "M C R lincoln sign chapman".
import math
from fractions import Fraction

out = []
for m in range(1, 61):
    for c in range(1, 61):
        for r in range(1, min(m, c) + 1):
            n = Fraction(m * c, r)
            lincoln = math.floor(n + Fraction(1, 2))
            sign = "=" if n.denominator == 1 else "~"
            chapman = math.floor(Fraction((m + 1) * (c + 1), r + 1) - 1)
            out.append(f"{m} {c} {r} {lincoln} {sign} {chapman}")
print("\n".join(out))
