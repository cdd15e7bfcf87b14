# Prints, for both quadrat sizes (0.25 and 1 m²), every number of quadrats n from 1 to 30 and
# every bush total from 0 to 400, the density total/(n·area) in tenths rounded with exact halves
# up and the population of the 400 m² field from that rounded density, with exact rationals:
# "size n total tenths population".
import math
from fractions import Fraction

out = []
for size, area in (("small", Fraction(1, 4)), ("large", Fraction(1))):
    for n in range(1, 31):
        for total in range(0, 401):
            density = Fraction(total) / (n * area)
            tenths = math.floor(density * 10 + Fraction(1, 2))
            population = math.floor(Fraction(tenths, 10) * 400 + Fraction(1, 2))
            out.append(f"{size} {n} {total} {tenths} {population}")
print("\n".join(out))
