# Reads lines "value digits" (value written with 17 significant digits, so the same double) and
# prints the text the field panels show in English for it: the exact double rounded half up to
# that many decimals (Python's decimal module on Decimal(float), which is exact); a result within
# 1e-9 of a whole number as that whole number grouped in threes with spaces; otherwise trailing
# zeros dropped; the minus sign U+2212 before a negative value and none before zero.
import sys
from decimal import ROUND_HALF_UP, Decimal, getcontext

getcontext().prec = 2000
MINUS = "\u2212"


def grouped(n):
    digits = str(abs(n))
    parts = []
    while len(digits) > 3:
        parts.insert(0, digits[-3:])
        digits = digits[:-3]
    parts.insert(0, digits)
    text = " ".join(parts)
    return MINUS + text if n < 0 else text


for line in sys.stdin:
    if not line.strip():
        continue
    value_text, digits_text = line.split()
    value = float(value_text)
    digits = int(digits_text)
    exact = Decimal(value)
    c = exact.quantize(Decimal(1).scaleb(-digits), rounding=ROUND_HALF_UP)
    whole = c.to_integral_value(rounding=ROUND_HALF_UP)
    if abs(c - whole) < Decimal("1e-9"):
        text = grouped(int(whole)) if int(whole) != 0 else "0"
    else:
        body = format(abs(c), "f").rstrip("0")
        text = (MINUS if c < 0 else "") + body
    print(text)
