#!/usr/bin/env python3
"""Closed forms of the grazing lab's pasture rules, worked in exact arithmetic.

Lines printed:
  cap <cover> <rain> <plan> <goats> <herd>
      the largest herd that does not thin the pasture of(cover, cover) in one year:
      floor(G * (s + 0.01 / (0.25 * (0.8 g + 1)))), G the grass on offer, s the safe share.
      Reasoning: with cover = roots = c and an eaten share e above s, the roots fall by
      (e - s) * 0.25 * k and the cover (c >= 0.4) by half of that; the year thins when the cover
      falls by more than 0.005, that is when e - s > 0.01 / (0.25 k).
  grazed <u0> <v0> <n> <roots> <cover>
      a grazed half with no herd in normal rain, from missing cover u0 and missing roots v0, after
      n years: the recurrences v' = v/2 and u' = u/2 + v'/2, solved by sympy's rsolve.
  rested <v0> <n> <roots>
      a rested half in normal rain: v' = 0.65 v.
  loss <winter> <condition> <share>  and  young <condition> <share>
      the winter loss and spring young shares at the ends of their ranges.
"""
from fractions import Fraction as F
import math

import sympy

RAIN = {"dry": F(1, 2), "normal": F(1), "good": F(13, 10)}


def cap_lines():
    for step in range(45, 101, 5):
        c = F(step, 100)
        for rain, factor in RAIN.items():
            offer = 2 * factor * 200 * c * (c / 2 + F(1, 2))
            for plan in ("all", "rotate"):
                for goats in (F(0), F(2, 5), F(4, 5)):
                    safe = (F(3, 5) if plan == "rotate" else F(1, 2)) - goats / 10
                    k = goats * F(4, 5) + 1
                    herd = math.floor(offer * (safe + F(1, 100) / (F(1, 4) * k)))
                    print(f"cap {step / 100} {rain} {plan} {float(goats)} {herd}")


def recovery_lines():
    n = sympy.symbols("n", integer=True, nonnegative=True)
    u0, v0 = sympy.symbols("u0 v0")
    v = sympy.Function("v")
    u = sympy.Function("u")
    v_n = sympy.rsolve(v(n + 1) - v(n) / 2, v(n), {v(0): v0})
    # u(n+1) = u(n)/2 + v(n+1)/2 with v(n+1) = v0 / 2^(n+1)
    u_n = sympy.rsolve(u(n + 1) - u(n) / 2 - v_n.subs(n, n + 1) / 2, u(n), {u(0): u0})
    rest = sympy.rsolve(v(n + 1) - v(n) * sympy.Rational(13, 20), v(n), {v(0): v0})
    starts = [(F(3, 10), F(3, 10)), (F(3, 5), F(1, 5)), (F(1, 10), F(7, 10)), (F(1, 2), F(19, 20))]
    for cu, cv in starts:
        for k in range(0, 21):
            roots = 1 - v_n.subs({v0: sympy.Rational(cv.numerator, cv.denominator), n: k})
            cover = 1 - u_n.subs({u0: sympy.Rational(cu.numerator, cu.denominator),
                                  v0: sympy.Rational(cv.numerator, cv.denominator), n: k})
            rested = 1 - rest.subs({v0: sympy.Rational(cv.numerator, cv.denominator), n: k})
            print(f"grazed {float(cu)} {float(cv)} {k} {sympy.N(roots, 20)} {sympy.N(cover, 20)}")
            print(f"rested {float(cv)} {k} {sympy.N(rested, 20)}")


def rate_lines():
    # q = 1 - condition; q^(3/2) is exact at q = 0 and q = 1.
    for condition in (F(1), F(0)):
        q = 1 - condition
        print(f"loss normal {float(condition)} {float(q * F(8, 100) + F(2, 100))}")
        print(f"loss zud {float(condition)} {float(q * F(4, 10) + F(4, 100))}")
    for condition in (F(4, 5), F(1), F(2, 5)):
        share = min(max((condition - F(2, 5)) / F(2, 5), F(0)), F(1)) * F(15, 100)
        print(f"young {float(condition)} {float(share)}")


if __name__ == "__main__":
    cap_lines()
    recovery_lines()
    rate_lines()
