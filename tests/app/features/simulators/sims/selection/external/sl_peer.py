#!/usr/bin/env python3
"""Exact figures of the moth lab's bird hunt, worked with fractions from the hunt's rules alone.

Lines printed:
  catch <dark> <bark> <birds> <chance>
      the chance a moth is taken: 1 - (1 - b)^birds, b = 0.06 when its colour matches the bark
      (dark on sooty, light on clean), else 0.4; 0 with no birds.
  gen <bark> <birds> <mu> <exact> <recurrence>
      one hunt of 5 dark and 25 light moths, then 30 newborns drawn from the survivors with
      mutation mu. exact: the mean newborn dark share, enumerating every count of dark and light
      survivors (binomial), each giving share D / (D + L) (0 when none survive), then mutation.
      recurrence: the infinite-population p' = p w_D / (p w_D + (1 - p) w_L), then
      p'' = p' (1 - mu) + (1 - p') mu.
  rise <generations> <p>
      the recurrence on sooty bark with one bird from p = 5/30 after that many generations.
"""
from fractions import Fraction as F
from math import comb

B_MATCH = F(6, 100)
B_MISMATCH = F(4, 10)


def chance(dark, bark, birds):
    if birds == 0:
        return F(0)
    matches = dark == (bark == "sooty")
    b = B_MATCH if matches else B_MISMATCH
    return 1 - (1 - b) ** birds


def binom(n, k, p):
    return comb(n, k) * p ** k * (1 - p) ** (n - k)


def exact_share(bark, birds, mu, dark=5, light=25):
    wd = 1 - chance(True, bark, birds)
    wl = 1 - chance(False, bark, birds)
    mean = F(0)
    for d in range(dark + 1):
        pd = binom(dark, d, wd)
        for l in range(light + 1):
            if d + l == 0:
                continue
            share = F(d, d + l)
            mean += pd * binom(light, l, wl) * (share * (1 - mu) + (1 - share) * mu)
    return mean


def recurrence(p, bark, birds, mu):
    wd = 1 - chance(True, bark, birds)
    wl = 1 - chance(False, bark, birds)
    q = p * wd / (p * wd + (1 - p) * wl)
    return q * (1 - mu) + (1 - q) * mu


def main():
    for bark in ("clean", "sooty"):
        for birds in range(4):
            for dark in (0, 1):
                print(f"catch {dark} {bark} {birds} {float(chance(bool(dark), bark, birds)):.12f}")
    for bark in ("clean", "sooty"):
        for birds in (0, 1, 3):
            for mu in (F(0), F(5, 100)):
                e = exact_share(bark, birds, mu)
                r = recurrence(F(5, 30), bark, birds, mu)
                print(f"gen {bark} {birds} {float(mu)} {float(e):.12f} {float(r):.12f}")
    p = F(5, 30)
    for g in range(1, 7):
        p = recurrence(p, "sooty", 1, F(0))
        print(f"rise {g} {float(p):.12f}")


main()
