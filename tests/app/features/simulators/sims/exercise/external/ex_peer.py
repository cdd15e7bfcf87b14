#!/usr/bin/env python3
"""An independent working of the exercise run: energy supply, oxygen debt, heart and breathing
rates second by second, written from the physiology and not from the app's code. Prints, per
run, the figures a learner reads, one line each:
  run <person> <activity> <seconds> <lactic %> <hr 2 min> <br 2 min> <recovered s> <end s>
  hr <person> <activity> <seconds> <heart rate at minutes 0..8 after the stop>
  friend <person> <beats in 15 s at minutes 0..8 after a 4-minute fast run>
"""
import math

PEOPLE = {
    # rest hr, aerobic max, repay max, hr per unit, br per unit, max hr, hr fall tau
    "trained": (50, 10, 2.2, 12, 2.2, 185, 62),
    "untrained": (70, 7, 1.6, 14, 3.0, 190, 70),
}
DEMAND = {"rest": 1, "walk": 3, "jog": 6, "fast": 9, "sprint": 18}


def toward(value, target, tau):
    return value + (target - value) * (1 - math.exp(-1 / tau))


class Body:
    def __init__(self, person):
        self.p = PEOPLE[person]
        self.aer, self.pc, self.lac = 1.0, 70.0, 0.0
        self.hr, self.br = float(self.p[0]), 15.0

    def second(self, demand):
        rest, amax, repay, hru, bru, maxhr, fall = self.p
        debt = 70 - self.pc + self.lac
        target = min(demand + repay * (1 - math.exp(-debt / (40 * repay))), amax)
        self.aer = toward(self.aer, target, 30)
        spare, short = max(self.aer - demand, 0), max(demand - self.aer, 0)
        from_pc = min(short, 12, self.pc)
        self.pc -= from_pc
        anaer = short - from_pc
        refill = min(spare, 70 - self.pc)
        self.pc += refill
        self.lac = max(self.lac + anaer - (spare - refill), 0)
        if self.lac < 1e-6:
            self.lac = 0
        if 70 - self.pc < 1e-6:
            self.pc = 70
        v = max(self.aer - 1, 0)
        hrt = min(maxhr, rest + hru * v + 3 * anaer)
        brt = min(46, 15 + bru * v + anaer)
        self.hr = toward(self.hr, hrt, 15 if hrt >= self.hr else fall)
        self.br = toward(self.br, brt, 12 if brt >= self.br else 30)


def run(person, activity, seconds):
    body = Body(person)
    t = 0
    while t < seconds:
        body.second(DEMAND[activity])
        t += 1
        if body.lac >= 800:
            body.lac = 800
            break
    stop, lactic = t, body.lac * 100 / 800
    rest = PEOPLE[person][0]
    hr2 = br2 = recovered = None
    minutes = [body.hr]
    done_at = None
    while done_at is None or len(minutes) < 9:
        body.second(1)
        t += 1
        since = t - stop
        if since % 60 == 0 and len(minutes) < 9:
            minutes.append(body.hr)
        if hr2 is None and since >= 120:
            hr2, br2 = body.hr, body.br
        if recovered is None and since >= 20 and body.hr <= rest + 2 and body.br <= 15.5:
            recovered = t
        end = recovered + 30 if recovered is not None else stop + 1200
        settled = body.hr <= rest + 0.5 or since >= 1200
        if done_at is None and t >= end and settled and hr2 is not None:
            done_at = t
    return stop, lactic, hr2, br2, recovered - stop, done_at - stop, minutes


def friend_counts(person):
    body = Body(person)
    for _ in range(240):
        body.second(9)
    stop, t, counts = 240, 240, []
    for k in range(9):
        while t < stop + 60 * k:
            body.second(1)
            t += 1
        total = 0.0
        for _ in range(15):
            total += body.hr
            body.second(1)
            t += 1
        counts.append(math.floor(total / 60 + 0.5))
    return counts


def main():
    for person in ("trained", "untrained"):
        for activity, seconds in (("walk", 180), ("jog", 180), ("fast", 180), ("sprint", 30),
                                  ("fast", 240)):
            stop, lactic, hr2, br2, rec, end, minutes = run(person, activity, seconds)
            print("run", person, activity, seconds, f"{lactic:.6f}", f"{hr2:.6f}", f"{br2:.6f}",
                  rec, end)
            print("hr", person, activity, seconds, " ".join(f"{h:.6f}" for h in minutes))
        print("friend", person, " ".join(str(n) for n in friend_counts(person)))


main()
