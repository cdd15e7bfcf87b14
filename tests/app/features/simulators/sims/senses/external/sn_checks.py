#!/usr/bin/env python3
"""Outside checks of the senses lab, standard library only.

Reads one JSON object on standard input: the lab's eye over distances x eyeballs x glasses x
accommodations (image distance, defocus, needed accommodation), the printed near point and far
point figures, the two-point thresholds a learner finds on each body part as the lab prints them,
the highest frequency each listener hears among the slider's stops as printed, the pupil's
extremes as printed and the cochlea places and texts. Prints one JSON object with the findings.

The optics are recomputed two independent ways:
- the thin-lens equation 1/f = 1/u + 1/v in the real-is-positive convention (an object u in front
  of a converging lens gives a real image v behind it), applied lens by lens: the glasses first,
  their image then the object of the eye;
- paraxial ray-transfer (ABCD) matrices: a refraction [[1, 0], [-P, 1]], a gap [[1, d], [0, 1]],
  their product from the glasses through the 20 mm gap to the eye's lens; the image lies where
  the ray from the axial object point crosses the axis again.

Textbook values written here:
- The reduced eye (Listing's schematic eye as school books simplify it): one lens of about
  58.8 D, image of a distant object about 17 mm behind it. Near point of a young eye 7-10 cm
  (about 10 D of accommodation at ten years, falling with age; Guyton and Hall, Textbook of
  Medical Physiology, the optics of the eye).
- Pupil diameter about 2 mm in bright light to 8 mm in the dark (Guyton and Hall: 1.5 to 8 mm).
- Hearing upper limits: human about 20 kHz (Guyton and Hall, the sense of hearing); dog about
  45 kHz and big brown bat about 110 kHz (Heffner and Heffner, Hearing ranges of laboratory
  animals, J Am Assoc Lab Anim Sci 2007; Koay et al., Hearing Research 1997).
- Tonotopy of the cochlea: high pitches excite the basilar membrane near its base, low pitches
  near its apex (von Bekesy; Guyton and Hall).
- Two-point discrimination thresholds of adults, Weinstein S., Intensive and extensive aspects of
  tactile sensitivity as a function of body part, sex and laterality, in Kenshalo (ed.), The
  Skin Senses, 1968 (means, mm): fingertip about 2-3, upper lip about 5, palm about 10,
  cheek about 7, forehead about 15, back about 39 (up to 40-45 on the mid back).
"""
import json
import math
import re
import sys

K = 1000.0 / 17.0
GAP_MM = 20.0
GLASSES = {"none": 0.0, "diverging": -4.0, "converging": 4.0}

WEINSTEIN = {
    # part: (textbook mean in mm, lowest and highest value the lab's figure may take)
    "fingertip": (2.5, 2, 3),
    "lip": (5.0, 3, 6),
    "palm": (10.0, 8, 12),
    "forehead": (15.0, 13, 18),
    "cheek": (7.0, 5, 9),
}
# The back's threshold lies beyond the divider's 20 mm.
WEINSTEIN_BACK = 39.0
HEARING = {"human": (18000, 22000), "dog": (40000, 60000), "bat": (100000, 120000)}
PUPIL_RANGE = (1.5, 8.0)
NEAR_POINT_CM = (7.0, 10.0)


def number(text):
    """A value as the screen prints it: '2 мм', '> 20 мм', '110 000 Гц', '3,5 мм', '25 см'."""
    m = re.match(r"^\s*(>?)\s*([0-9][0-9 ]*(?:[.,][0-9]+)?)\s*\S+\s*$", text)
    if not m:
        return None
    return float(m.group(2).replace(" ", "").replace(",", "."))


def thin_lens_image(u_mm, power):
    """Real-is-positive: an object u_mm in front (positive for a real object), a lens of `power`
    dioptres. Returns the image distance behind the lens (negative: a virtual image in front)."""
    f = 1000.0 / power if power else math.inf
    inv_v = (1.0 / f if f != math.inf else 0.0) - 1.0 / u_mm
    return math.inf if inv_v == 0 else 1.0 / inv_v


def by_thin_lens(distance_m, eyeball_len, glasses, acc):
    u = distance_m * 1000.0
    p = GLASSES[glasses]
    if p:
        v_g = thin_lens_image(u - GAP_MM, p)  # image of the glasses, behind them
        u = GAP_MM - v_g                      # its distance in front of the eye
    v = thin_lens_image(u, K + acc)
    # Needed accommodation: the eye power that images u onto the retina, less the relaxed eye.
    need = (1.0 / eyeball_len + 1.0 / u) * 1000.0 - K
    defocus = 1000.0 / v - 1000.0 / eyeball_len
    return v, defocus, need


def matmul(a, b):
    return [[a[0][0] * b[0][0] + a[0][1] * b[1][0], a[0][0] * b[0][1] + a[0][1] * b[1][1]],
            [a[1][0] * b[0][0] + a[1][1] * b[1][0], a[1][0] * b[0][1] + a[1][1] * b[1][1]]]


def lens(power):
    return [[1.0, 0.0], [-power / 1000.0, 1.0]]


def gap(mm):
    return [[1.0, mm], [0.0, 1.0]]


def by_matrices(distance_m, eyeball_len, glasses, acc):
    """Traces (height, slope) from the axial object point through the system up to just behind
    the eye's lens; the image lies where the height returns to zero."""
    u = distance_m * 1000.0
    p = GLASSES[glasses]
    # Up to the eye's lens: the object's gap, or the gap to the glasses, the glasses and 20 mm.
    before = matmul(gap(GAP_MM), matmul(lens(p), gap(u - GAP_MM))) if p else gap(u)
    system = matmul(lens(K + acc), before)
    # A ray leaving the axis with slope 1: after the system, height B and slope D.
    height, slope = system[0][1], system[1][1]
    v = -height / slope
    defocus = 1000.0 / v - 1000.0 / eyeball_len
    # The eye power that brings the same ray, at height h0 with slope s0 on the lens, to the axis
    # at the retina: s0 - P h0 / 1000 = -h0 / L.
    h0, s0 = before[0][1], before[1][1]
    need = (s0 + h0 / eyeball_len) * 1000.0 / h0 - K
    return v, defocus, need


def main():
    data = json.load(sys.stdin)
    out = {}

    worst = {"imageDist": 0.0, "defocus": 0.0, "neededAcc": 0.0}
    worst_case = {}
    for e in data["eyes"]:
        for name, fn in (("lens", by_thin_lens), ("matrix", by_matrices)):
            v, d, n = fn(e["distance"], e["retinaLen"], e["glasses"], e["acc"])
            for key, ours in (("imageDist", v), ("defocus", d), ("neededAcc", n)):
                gap_ = abs(ours - e[key])
                if gap_ > worst[key]:
                    worst[key] = gap_
                    worst_case[key] = dict(e, method=name, outside=ours)
    out["worstGap"] = worst
    out["worstCase"] = worst_case
    out["eyesChecked"] = len(data["eyes"])

    m = data["magnitudes"]
    near_cm = number(m["nearPoint"])
    out["nearPointYoungEye"] = near_cm is not None and NEAR_POINT_CM[0] <= near_cm <= NEAR_POINT_CM[1] \
        and abs(m["nearPointNeed"] - 10.0) < 1e-9
    out["imageAbout17mm"] = 16.5 <= m["distantImage"] <= 17.5
    far_m = 1.0 / m["longEyeExcess"]
    out["longEyeFarPoint"] = round(far_m, 3)
    out["longEyeFocusAroundFarPoint"] = (m["longCannotAt30cm"] is True and m["longCannotAt25cm"] is False
                                         and 0.25 < far_m < 0.30)

    skin = data["skin"]
    shown = {part: number(text) for part, text in skin.items()}
    out["skinShown"] = shown
    differs = {}
    for part, (mean, lo, hi) in WEINSTEIN.items():
        if shown.get(part) is None or not lo <= shown[part] <= hi:
            differs[part] = {"lab": shown.get(part), "textbook": mean}
    out["skinDiffers"] = differs
    out["backBeyondTool"] = skin["back"].lstrip().startswith(">") and shown["back"] < WEINSTEIN_BACK
    order = ["fingertip", "lip", "palm", "forehead"]
    out["skinOrder"] = all(shown[a] < shown[b] for a, b in zip(order, order[1:]))

    hearing = {who: number(text) for who, text in data["hearing"].items()}
    out["hearingShown"] = hearing
    out["hearingInRanges"] = {who: HEARING[who][0] <= hz <= HEARING[who][1] for who, hz in hearing.items()}
    out["hearingOrder"] = hearing["human"] < hearing["dog"] < hearing["bat"]

    pupil = [number(t) for t in data["pupil"]]
    out["pupilShown"] = pupil
    out["pupilInRange"] = all(PUPIL_RANGE[0] <= p <= PUPIL_RANGE[1] for p in pupil) and min(pupil) == 2 \
        and max(pupil) == 8

    places = data["cochlea"]
    ranked = sorted(places, key=lambda c: c["hz"])
    out["highAtBase"] = all(a["place"] < b["place"] for a, b in zip(ranked, ranked[1:])) \
        and ranked[-1]["text"] == data["baseText"] and ranked[0]["text"] == data["apexText"] \
        and data["baseMarkedOnOuterTurn"]
    print(json.dumps(out, ensure_ascii=False))


if __name__ == "__main__":
    main()
