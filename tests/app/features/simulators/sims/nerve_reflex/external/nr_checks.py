#!/usr/bin/env python3
"""Outside checks of the nerve reflex lab, standard library only.

Reads one JSON object on standard input: the four axons with the speed the lab gives them and
the arrival time the screen prints, the parts of each reflex arc, the synapse's steps in the order
the lab runs them and the step at which each substance stopped a run tried step by step. Prints
one JSON object with the findings.

Sources (textbook values, written here):
- Purves et al., Neuroscience, 6th ed., conduction velocity: large myelinated fibres (A-alpha)
  70-120 m/s, thin myelinated fibres (A-delta) 5-30 m/s, unmyelinated C fibres 0.5-2 m/s;
  myelin and a larger diameter both raise the speed.
- Guyton and Hall, Textbook of Medical Physiology, the nerve, synapse and cord-reflex chapters:
  the knee (patellar) jerk is monosynaptic, two neurons and no interneuron; the withdrawal reflex
  passes a spinal interneuron; the pupillary light reflex turns in the brain stem (pretectal and
  Edinger-Westphal nuclei). Chemical transmission: the action potential arrives, voltage-gated
  Ca2+ channels open, Ca2+ entry makes the vesicles release the transmitter, it diffuses across the
  cleft, binds the postsynaptic receptors, a new potential arises, and acetylcholinesterase clears
  the cleft. Curare blocks the nicotinic acetylcholine receptor, organophosphates inhibit
  acetylcholinesterase, and a Ca2+-channel block prevents the release.
- Membrane potential (Purves, Guyton and Hall): the resting potential of a nerve fibre is about
  -70 mV, the threshold of firing about -55 mV, and the action potential's overshoot peaks at
  +30 to +40 mV; a stimulus below threshold gives only a local bump that stays under -55 mV.
- The race shows the slower lane's metre in 4 s, so it is slowed down 4 s / that lane's time.
"""
import json
import re
import sys

TEXTBOOK_RANGES = {
    # (thick, myelin): textbook fibre class range in m/s
    (True, True): (70.0, 120.0),
    (False, True): (5.0, 30.0),
    (False, False): (0.5, 2.0),
}
TRANSMISSION = ["arrive", "calcium", "release", "diffuse", "bind", "newImpulse", "clear"]
# What each substance stops, as the step of transmission it acts on.
BLOCKS = {"curare": "bind", "organophosphate": "clear", "caBlock": "calcium"}
# The textbook centres of the three reflexes, in the lab's Mongolian part names.
BRAINSTEM = "Тархины багана"
SPINAL_RELAY = "Завсрын нейрон"
REST_MV = -70.0
THRESHOLD_MV = -55.0
PEAK_MV = (30.0, 40.0)
RACE_SECONDS = 4.0


def spikes(points):
    """The peaks of the action potentials in a (ms, mV) curve: local maxima above 0 mV."""
    out = []
    for i, (_, mv) in enumerate(points):
        before = points[i - 1][1] if i > 0 else float("-inf")
        after = points[i + 1][1] if i + 1 < len(points) else float("-inf")
        if mv > 0 and mv >= before and mv > after:
            out.append(mv)
    return out


def curve_faults(curves):
    faults = []
    for name, points in curves.items():
        if abs(points[0][1] - REST_MV) > 1e-9:
            faults.append("%s does not start at rest" % name)
        peaks = spikes(points)
        if name == "weak":
            if max(mv for _, mv in points) >= THRESHOLD_MV:
                faults.append("weak reaches the threshold")
            if abs(points[-1][1] - REST_MV) > 1e-9:
                faults.append("weak does not return to rest")
            continue
        for mv in peaks:
            if not PEAK_MV[0] <= mv <= PEAK_MV[1]:
                faults.append("%s peaks at %g mV" % (name, mv))
        # Firing starts where the rise from rest passes the threshold: the last point before the
        # first peak that is still at or under it lies on it.
        first = next(i for i, (_, mv) in enumerate(points) if mv > 0)
        under = [mv for _, mv in points[:first] if mv <= THRESHOLD_MV]
        if not under or abs(under[-1] - THRESHOLD_MV) > 1e-9:
            faults.append("%s does not fire from the threshold" % name)
    return faults


def seconds(text):
    """A time as the screen prints it: '0,033 с', '1.0 s'."""
    m = re.match(r"^\s*([0-9]+(?:[.,][0-9]+)?)\s*\S+\s*$", text)
    return float(m.group(1).replace(",", ".")) if m else None


def main():
    data = json.load(sys.stdin)
    out = {}

    axons = data["axons"]
    gaps = []
    printed_ok = []
    for a in axons:
        arrival = 1.0 / a["speed"]
        gaps.append(abs(arrival - a["arrival"]))
        shown = seconds(a["printed"])
        # The printed value carries 2 significant digits at least.
        printed_ok.append(shown is not None and abs(shown - arrival) <= 0.051 * arrival)
    out["arrivalGap"] = max(gaps)
    out["printedArrivals"] = all(printed_ok)
    out["printedSeconds"] = [seconds(a["printed"]) for a in axons]

    out["chipSeconds"] = [seconds(a["chip"]) for a in axons]
    chips_ok = []
    for a in axons:
        shown = seconds(a["chip"])
        rng = TEXTBOOK_RANGES.get((a["thick"], a["myelin"]))
        if rng is None:
            # The model's thick bare lane has no textbook class: 1 m over its own speed.
            chips_ok.append(shown is not None and abs(shown - 1.0 / a["speed"]) <= 0.051 / a["speed"])
        else:
            lo, hi = 1.0 / rng[1], 1.0 / rng[0]
            chips_ok.append(shown is not None and lo * 0.95 <= shown <= hi * 1.05)
    out["chipsInTextbookTimes"] = all(chips_ok)

    wrong = []
    factors = set()
    for race in data["slowDown"]:
        slowest = max(1.0 / v for v in race["speeds"])
        want = round(RACE_SECONDS / slowest)
        m = re.search(r"[0-9]+", race["printed"])
        got = int(m.group(0)) if m else None
        factors.add(want)
        if got != want:
            wrong.append({"speeds": race["speeds"], "printed": race["printed"], "want": want})
    out["slowDownWrong"] = wrong
    out["slowDownFactors"] = sorted(factors)

    curves = {name: [tuple(p) for p in pts] for name, pts in data["curves"].items()}
    out["curveFaults"] = curve_faults(curves)
    out["spikes"] = {name: len(spikes(pts)) for name, pts in curves.items()}

    speed = {(a["thick"], a["myelin"]): a["speed"] for a in axons}
    out["myelinFaster"] = all(speed[(t, True)] > speed[(t, False)] for t in (True, False))
    out["thickFaster"] = all(speed[(True, m)] > speed[(False, m)] for m in (True, False))
    out["inTextbookRanges"] = {
        "%s-%s" % ("thick" if k[0] else "thin", "myelin" if k[1] else "bare"): lo <= speed[k] <= hi
        for k, (lo, hi) in TEXTBOOK_RANGES.items()
    }

    arcs = data["arcs"]
    knee = arcs["knee"]
    out["kneeMonosynaptic"] = (
        knee["parts"] == ["receptor", "sensory", "motor", "effector"]
        and sum(1 for p in knee["parts"] if p in ("sensory", "relay", "motor")) == 2
    )
    hot = arcs["hot"]
    out["withdrawalSpinalRelay"] = "relay" in hot["parts"] and hot["relayName"] == SPINAL_RELAY
    light = arcs["light"]
    out["pupilBrainstem"] = "relay" in light["parts"] and light["relayName"] == BRAINSTEM

    out["transmissionOrder"] = data["steps"] == TRANSMISSION
    out["blocksDiffer"] = {s: step for s, step in data["blockedAt"].items() if BLOCKS.get(s) != step}
    print(json.dumps(out))


if __name__ == "__main__":
    main()
