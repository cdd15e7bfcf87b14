#!/usr/bin/env python3
"""Kills the running app with SIGKILL while a signed-in learner finishes activities, and checks
on the local server that every finish arrived, each exactly once.

The app is tools/kill_learner (the desktop app's start-up, profile and server, with a learner
who signs in and runs the ✓ step of the activity page over a list of activities). Each life of
it is killed at a moment picked at random: right after a ✓ is pressed (the finish under way)
or right after one is done; every other life the server is stopped once the learner has signed
in and started again before the next life, so finishes are made while it is away. The first
lives (two in a small run) open a card lesson on its page and read it to the end, and are killed
during the success pause after its last ✓, whose finish must be on the disk from the ✓ on. A last life,
with the server up, only signs in and waits until its queue is empty. Then the server's
database must hold every finish that was pressed, and its idempotency records must show one
record per activity: a second one is a finish the server took twice.

Usage: tools/kill_learner_run.py [--kills N] [--app PATH] [--seed S]
A small run (--kills 4) fits CI; the full run is --kills 30 or more.
"""
import argparse
import json
import os
import random
import re
import select
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import urllib.request

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class Server:
    def __init__(self, data):
        self.data = data
        self.port = 0
        self.proc = None

    def start(self):
        log = open(os.path.join(self.data, "server.log"), "ab")
        self.proc = subprocess.Popen(
            ["node", os.path.join(ROOT, "server", "main.js"), "--port", str(self.port), "--data",
             self.data], stdout=subprocess.PIPE, stderr=log)
        line = self.proc.stdout.readline().decode()
        if "listening on" not in line:
            raise SystemExit("the server did not start: " + line)
        self.port = int(re.search(r"127\.0\.0\.1:(\d+)", line).group(1))

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.proc = None

    def url(self):
        return "http://127.0.0.1:%d" % self.port

    def post(self, path, body, token=None):
        req = urllib.request.Request(self.url() + path, json.dumps(body).encode(), method="POST")
        req.add_header("Content-Type", "application/json")
        if token:
            req.add_header("Authorization", "Bearer " + token)
        with urllib.request.urlopen(req, timeout=10) as r:
            return json.loads(r.read() or b"{}")


def learner_env(profile, server):
    env = dict(os.environ)
    env.update({
        "HOME": profile,
        "XDG_CONFIG_HOME": profile + "/.config",
        "XDG_DATA_HOME": profile + "/.local/share",
        "XDG_CACHE_HOME": profile + "/.cache",
        "ZIRVEL_APP_SUPPORT_DIR": profile + "/app",
        "ZIRVEL_BACKEND_URL": server.url(),
        "ZIRVEL_CONTENT_CDN": server.url() + "/content/",
        "QT_QPA_PLATFORM": env.get("QT_QPA_PLATFORM", "offscreen"),
        # A SIGKILL is the point: a leak report of a killed process means nothing.
        "ASAN_OPTIONS": "detect_leaks=0:halt_on_error=1",
    })
    for name in ("http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY"):
        env.pop(name, None)
    return env


def read_line(proc, deadline):
    while time.time() < deadline:
        ready, _, _ = select.select([proc.stdout], [], [], 0.2)
        if ready:
            line = proc.stdout.readline()
            if not line:
                return None
            return line.decode().strip()
        if proc.poll() is not None:
            return None
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kills", type=int, default=30)
    parser.add_argument("--app", default=os.path.join(ROOT, "build", "test", "tools", "kill_learner"))
    parser.add_argument("--seed", type=int, default=int(time.time()))
    parser.add_argument("--per-life", type=int, default=3)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    if not shutil.which("node") or not os.path.isdir(
            os.path.join(ROOT, "server", "node_modules", "better-sqlite3")):
        print("skipped: node and the server's packages are needed (scripts/setup.sh)")
        return 77

    work = tempfile.mkdtemp(prefix="zirvel-kill-")
    data = os.path.join(work, "data")
    profile = os.path.join(work, "profile")
    os.makedirs(data)
    os.makedirs(profile)
    server = Server(data)
    server.start()
    email = "kill-learner@example.test"
    password = "secret1"
    reg = server.post("/api/auth/register", {"email": email, "password": password,
                                             "name": "Kill", "role": "student",
                                             "birthYear": 2008})
    user_id = reg["user"]["_id"]
    server.post("/api/me/heard-from", {"heardFrom": "friend"}, reg["token"])

    with open(os.path.join(ROOT, "assets", "data", "activities.json")) as f:
        ids = [a["_id"] for a in json.load(f)]
    rng.shuffle(ids)
    lessons = []
    for content in (("assets", "data", "activity_content.json"),
                    ("assets", "data", "bio", "activity_content.json")):
        with open(os.path.join(ROOT, *content)) as f:
            lessons += sorted(k for k, v in json.load(f).items()
                              if isinstance(v, dict) and v.get("kind") == "lesson")
    lessons = lessons[:max(2, args.kills // 8)]
    ids = [i for i in ids if i not in lessons]
    pressed, done, missing, lessons_pressed = [], [], [], []
    kills = {"after press": 0, "after done": 0, "no moment reached": 0}
    server_stops = 0
    cursor = 0
    try:
        for life in range(args.kills):
            lesson = lessons[life] if life < len(lessons) else None
            take = args.per_life - (1 if lesson else 0)
            chunk = (["play:" + lesson] if lesson else []) + ids[cursor:cursor + take]
            cursor += take
            if not chunk:
                break
            away = life % 2 == 1
            proc = subprocess.Popen([args.app, "--email", email, "--password", password,
                                     "--pause-ms", "200"] + chunk,
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                    env=learner_env(profile, server))
            # Which line the kill follows, and how long after it.
            target = rng.randrange(len(chunk))
            on_press = rng.random() < 0.5
            # After a press: from the moment its finish is on the disk (a few ms) to well into
            # its request; after a done: at once or a little later.
            delay = rng.uniform(0.03, 0.3) if on_press else rng.uniform(0, 0.15)
            if lesson:
                # Within the lesson's 3 s success pause after its last ✓.
                target, on_press, delay = 0, True, rng.uniform(0.03, 2.5)
            deadline = time.time() + 90
            killed = False
            seen = 0
            while not killed:
                line = read_line(proc, deadline)
                if line is None:
                    break
                word, _, rest = line.partition(" ")
                if word == "SIGNED-IN" and away:
                    server.stop()
                    server_stops += 1
                elif word == "PRESS":
                    pressed.append(rest)
                    if rest == lesson:
                        lessons_pressed.append(rest)
                    if on_press and seen == target:
                        time.sleep(delay)
                        proc.send_signal(signal.SIGKILL)
                        kills["after press"] += 1
                        killed = True
                elif word == "DONE":
                    done.append(rest)
                    if not on_press and seen == target:
                        time.sleep(delay)
                        proc.send_signal(signal.SIGKILL)
                        kills["after done"] += 1
                        killed = True
                    seen += 1
                elif word == "MISSING":
                    missing.append(rest)
                    seen += 1
            if not killed:
                proc.send_signal(signal.SIGKILL)
                kills["no moment reached"] += 1
            proc.wait()
            if server.proc is None:
                server.start()

        # The last life: signed in with the server up, until nothing waits.
        proc = subprocess.Popen([args.app, "--email", email, "--password", password, "--drain"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                env=learner_env(profile, server))
        drained = False
        deadline = time.time() + 180
        while True:
            line = read_line(proc, deadline)
            if line is None:
                break
            if line == "DRAINED":
                drained = True
                break
        proc.send_signal(signal.SIGKILL)
        proc.wait()
    finally:
        server.stop()

    db = sqlite3.connect(os.path.join(data, [n for n in os.listdir(data) if n.endswith(".db")
                                             or n.endswith(".sqlite")][0]))
    held = {row[0] for row in db.execute(
        "SELECT activity_id FROM completions WHERE user_id = ?", (user_id,))}
    records = {}
    for (path,) in db.execute("SELECT path FROM idempotent_requests WHERE user_id = ? AND path LIKE "
                              "'/api/me/progress/complete/%'", (user_id,)):
        activity = path.rsplit("/", 1)[1]
        records[activity] = records.get(activity, 0) + 1
    pressed_set = set(pressed)
    lost = sorted(pressed_set - held)
    twice = sorted(a for a, n in records.items() if n > 1)
    print("seed %d: %d lives killed (%s), server stopped and started %d times" %
          (args.seed, sum(kills.values()), ", ".join("%s %d" % kv for kv in kills.items()),
           server_stops))
    print("pressed %d, done %d, on the server %d, lost %d, taken twice %d, drained %s" %
          (len(pressed_set), len(done), len(held & pressed_set), len(lost), len(twice), drained))
    print("card lessons killed in the pause after their last ✓: %d, lost %d" %
          (len(lessons_pressed), len(set(lessons_pressed) - held)))
    if missing:
        print("not in the catalogue for this learner: %d" % len(missing))
    if lost:
        print("lost: " + " ".join(lost))
    if twice:
        print("taken twice: " + " ".join(twice))
    shutil.rmtree(work, ignore_errors=True)
    return 0 if drained and not lost and not twice else 1


if __name__ == "__main__":
    sys.exit(main())
