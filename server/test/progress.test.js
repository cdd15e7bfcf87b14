"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { test } = require("node:test");
const { ACTIVITY_IDS, startServer, registerLearner, tempDir, connect, ask } = require("./helpers");

const complete = (call, token, activityId, body, headers) =>
    call("POST", `/api/me/progress/complete/${encodeURIComponent(activityId)}`, { token, body, headers });
const topicTest = (call, token, topicId, body, headers) =>
    call("POST", `/api/me/progress/topic-test/${encodeURIComponent(topicId)}`, { token, body, headers });

test("a new learner's progress is empty, in the shape the app reads", async (t) => {
    const { call } = await startServer(t);
    const { token } = await registerLearner(call);
    const res = await call("GET", "/api/me/progress", { token });
    assert.equal(res.status, 200);
    assert.deepEqual(res.json, {
        starsTotal: 0, activitiesCompleted: 0, streakDays: 0, lastActivityDate: null, completedActivities: [],
        unlockedBadges: [], unlockedStickers: [], topicTests: [],
    });
    assert.equal((await call("GET", "/api/me/progress")).status, 401);
});

test("completions count once each, with what they unlock", async (t) => {
    const { call, clock } = await startServer(t);
    const { token } = await registerLearner(call);
    assert.equal((await complete(call, token, "bio-act-growth-calc", { topicId: "bio-top-growth", stars: 1, unlockBadges: ["first-star"] })).status, 200);
    clock.now += 1000;
    await complete(call, token, "act-states-quiz", { topicId: "top-states", stars: 1, unlockStickers: ["flask"] });
    const again = await complete(call, token, "bio-act-growth-calc", { topicId: "bio-top-growth", stars: 1 });
    assert.equal(again.status, 200);
    const p = (await call("GET", "/api/me/progress", { token })).json;
    assert.deepEqual(again.json, p, "a completion answers the progress it leaves");
    assert.equal(p.starsTotal, 2);
    assert.equal(p.activitiesCompleted, 2);
    assert.deepEqual(p.completedActivities.map((c) => c.activityId), ["bio-act-growth-calc", "act-states-quiz"]);
    assert.equal(p.completedActivities[0].completedAt, new Date(clock.now - 1000).toISOString());
    assert.equal(p.lastActivityDate, new Date(clock.now - 1000 + 1000).toISOString());
    assert.deepEqual(p.unlockedBadges, ["first-star"]);
    assert.deepEqual(p.unlockedStickers, ["flask", "leaf"]);
});

test("topic tests: the first test once, every final test counted with the best score", async (t) => {
    const { call } = await startServer(t);
    const { token } = await registerLearner(call);
    await topicTest(call, token, "bio-top-division", { phase: "pre", score: 3, total: 10, durationSec: 80 });
    await topicTest(call, token, "bio-top-division", { phase: "pre", score: 9, total: 10, durationSec: 80 });
    await topicTest(call, token, "bio-top-division", { phase: "post", score: 8, total: 10, durationSec: 60 });
    const last = await topicTest(call, token, "bio-top-division", { phase: "post", score: 6, total: 10, durationSec: 60 });
    const [result] = last.json.topicTests;
    assert.equal(result.topicId, "bio-top-division");
    assert.deepEqual([result.pre.score, result.pre.total], [3, 10]);
    assert.deepEqual([result.post.score, result.post.total], [6, 10]);
    assert.equal(result.postAttempts, 2);
    assert.equal(result.bestPost, 8);
});

test("the streak counts days in a row in Ulaanbaatar time, and ends after a day missed", async (t) => {
    const { call, clock } = await startServer(t, { now: Date.parse("2026-12-01T15:30:00Z") }); // 23:30 there
    const { token } = await registerLearner(call);
    const streak = async () => (await call("GET", "/api/me/progress", { token })).json.streakDays;
    await complete(call, token, "act-states-quiz", {});
    clock.now += 60 * 60 * 1000; // 00:30 the next day there, the same day in UTC
    await complete(call, token, "act-mixtures-quiz", {});
    assert.equal(await streak(), 2);
    clock.now += 86400000; // a day without anything: the streak still stands today
    assert.equal(await streak(), 2);
    clock.now += 86400000;
    assert.equal(await streak(), 0);
    await topicTest(call, token, "top-states", { phase: "pre", score: 1, total: 2 });
    assert.equal(await streak(), 1);
});

test("a completion sent later counts for when it was made, within the account's life and two weeks back", async (t) => {
    const { server, call, clock } = await startServer(t, { now: Date.parse("2026-11-25T04:00:00Z") });
    const learner = await registerLearner(call);
    const created = clock.now;
    clock.now = Date.parse("2026-12-20T01:00:00Z"); // 09:00 in Ulaanbaatar
    const now = clock.now;
    const hour = 3600000;
    const day = 24 * hour;
    const iso = (ms) => new Date(ms).toISOString();
    const cases = [
        // [activity, completedAt sent, the time it is stored with]
        ["act-states-quiz", "2026-12-19T13:30:00.000Z", "2026-12-19T13:30:00.000Z"], // 21:30 yesterday, offline
        ["act-mixtures-quiz", "2026-12-19T21:30:00+08:00", "2026-12-19T13:30:00.000Z"], // the same, with its zone
        ["act-particles-quiz", iso(now - 13 * day), iso(now - 13 * day)],
        ["act-shells-quiz", iso(now - 15 * day), iso(now)], // older than the queue counts for its day
        ["act-equations-quiz", iso(now + hour), iso(now)], // a clock ahead claims no day to come
        ["act-types-quiz", iso(created - hour), iso(now)], // before the account
        ["act-states-lesson", undefined, iso(now)], // an older app: when it arrives
        ["act-states-cards", "2026-12-19T13:30:00", iso(now)], // no zone: no instant
        ["act-particles-sim", "өчигдөр", iso(now)],
    ];
    for (const [activity, completedAt, stored] of cases) {
        const res = await complete(call, learner.token, activity, { completedAt }, { "Idempotency-Key": `made-${activity}` });
        assert.equal(res.status, 200, `${activity}: ${JSON.stringify(res.json)}`);
        assert.equal(res.json.completedActivities.find((c) => c.activityId === activity).completedAt, stored, activity);
    }
    const days = server.db.prepare("SELECT day FROM activity_days WHERE user_id = ? ORDER BY day").all(learner.id).map((r) => r.day);
    assert.deepEqual(days, ["2026-12-07", "2026-12-19", "2026-12-20"]);
    const p = (await call("GET", "/api/me/progress", { token: learner.token })).json;
    assert.equal(p.streakDays, 2, "yesterday's work and today's make two days in a row");
    assert.equal(p.lastActivityDate, iso(now));
    // A time that is not even a text is refused, as any field of the wrong shape.
    for (const completedAt of [1797658200000, { at: "2026-12-19T13:30:00Z" }, "2026-12-19T13:30:00Z".repeat(3)])
        assert.equal((await complete(call, learner.token, "act-mixtures-lab", { completedAt })).json.field, "completedAt", String(completedAt));
});

test("bad progress input is a 400 with its field and changes nothing", async (t) => {
    const { call } = await startServer(t);
    const { token } = await registerLearner(call);
    const completions = [
        ["a/b", {}, "activityId"],
        ["x".repeat(200), {}, "activityId"],
        ["ok", { topicId: 5 }, "topicId"],
        ["ok", { stars: 5 }, "stars"],
        ["ok", { stars: "1" }, "stars"],
        ["ok", { unlockBadges: "badge" }, "unlockBadges"],
        ["ok", { unlockStickers: ["ok", "no spaces"] }, "unlockStickers"],
    ];
    for (const [id, body, field] of completions) {
        const res = await complete(call, token, id, body);
        assert.equal(res.status, 400, `${id} ${JSON.stringify(body)}`);
        assert.equal(res.json.field, field);
    }
    const tests = [
        [{ phase: "mid", score: 1, total: 2 }, "phase"],
        [{ phase: "pre", score: 3, total: 2 }, "score"],
        [{ phase: "pre", score: -1, total: 2 }, "score"],
        [{ phase: "pre", score: 1, total: 0 }, "total"],
        [{ phase: "post", score: 1, total: "2" }, "total"],
        [{ phase: "post", score: 1, total: 2, durationSec: -5 }, "durationSec"],
    ];
    for (const [body, field] of tests) {
        const res = await topicTest(call, token, "top-states", body);
        assert.equal(res.status, 400, JSON.stringify(body));
        assert.equal(res.json.field, field);
    }
    assert.equal((await call("GET", "/api/me/progress", { token })).json.activitiesCompleted, 0);
    assert.equal((await complete(call, "not-a-token", "ok", {})).status, 401);
});

test("a queued send repeated with its Idempotency-Key is answered as the first and counted once", async (t) => {
    const { call, clock, server } = await startServer(t);
    const { token } = await registerLearner(call);
    const key = { "Idempotency-Key": "q-7f3a" };
    const first = await topicTest(call, token, "bio-top-division", { phase: "post", score: 5, total: 10, durationSec: 30 }, key);
    clock.now += 5000;
    const repeat = await topicTest(call, token, "bio-top-division", { phase: "post", score: 5, total: 10, durationSec: 30 }, key);
    assert.equal(repeat.status, first.status);
    assert.deepEqual(repeat.json, first.json);
    assert.equal(repeat.headers.get("idempotent-replayed"), "true");
    const progress = (await call("GET", "/api/me/progress", { token })).json;
    assert.equal(progress.topicTests[0].postAttempts, 1);

    // A new key is a new final test.
    await topicTest(call, token, "bio-top-division", { phase: "post", score: 7, total: 10, durationSec: 30 }, { "Idempotency-Key": "q-other" });
    assert.equal((await call("GET", "/api/me/progress", { token })).json.topicTests[0].postAttempts, 2);

    // The same key on another request is refused, whatever the body or the path.
    const reused = await topicTest(call, token, "bio-top-division", { phase: "post", score: 9, total: 10, durationSec: 30 }, key);
    assert.equal(reused.status, 422);
    assert.equal(reused.json.code, "IDEMPOTENCY_KEY_REUSED");
    assert.equal((await complete(call, token, "act-states-quiz", {}, key)).status, 422);

    // Keys belong to their user: another learner's identical key is a send of its own.
    const other = await registerLearner(call);
    assert.equal((await complete(call, other.token, "act-states-quiz", {}, key)).status, 200);
    assert.equal((await call("GET", "/api/me/progress", { token: other.token })).json.activitiesCompleted, 1);

    assert.equal((await complete(call, token, "act-mixtures-quiz", {}, { "Idempotency-Key": "has space" })).status, 400);
    // A refused send keeps no answer under its key: once fixed, the same key goes through.
    assert.equal((await complete(call, token, "act-particles-quiz", { stars: 9 }, { "Idempotency-Key": "q-fix" })).status, 400);
    assert.equal(server.db.prepare("SELECT COUNT(*) AS n FROM idempotent_requests WHERE key = 'q-fix'").get().n, 0);
});

test("sends of one queue arriving at once, repeats included, count each record once", async (t) => {
    const { call } = await startServer(t);
    const { token } = await registerLearner(call);
    const sends = [];
    for (let i = 0; i < 20; ++i) {
        const id = ACTIVITY_IDS[i % 10];
        sends.push(complete(call, token, id, { topicId: "t" }, { "Idempotency-Key": `key-${i % 10}` }));
    }
    const answers = await Promise.all(sends);
    assert.ok(answers.every((a) => a.status === 200));
    const p = (await call("GET", "/api/me/progress", { token })).json;
    assert.equal(p.activitiesCompleted, 10);
    assert.equal(p.starsTotal, 10);
    assert.deepEqual(p.unlockedBadges, ["first-star", "stars-10"]);
});

test("only the catalogue's activities count, each for the stars it gives; what a client says it earned is not taken", async (t) => {
    const { call } = await startServer(t);
    const forger = await registerLearner(call);
    const honest = await registerLearner(call);
    for (let i = 0; i < 50; ++i) {
        const res = await complete(call, forger.token, `made-up-${i}`, { topicId: "t", stars: 3, unlockBadges: ["all-topics"] });
        assert.equal(res.status, 404);
        assert.deepEqual([res.json.code, res.json.field], ["ACTIVITY_NOT_FOUND", "activityId"]);
    }
    const res = await complete(call, forger.token, "act-states-quiz",
        { topicId: "top-other", stars: 3, unlockBadges: ["all-topics", "streak-3"], unlockStickers: ["cell"] });
    assert.equal(res.status, 200);
    assert.equal(res.json.starsTotal, 1);
    assert.deepEqual(res.json.completedActivities.map((c) => [c.activityId, c.topicId, c.stars]), [["act-states-quiz", "top-states", 1]]);
    assert.deepEqual([res.json.unlockedBadges, res.json.unlockedStickers], [["first-star"], ["flask"]], "granted by the rules alone");

    await complete(call, honest.token, "act-states-quiz", {});
    await complete(call, honest.token, "bio-act-growth-calc", {});
    const board = (await call("GET", "/api/me/leaderboard", { token: forger.token })).json;
    const mine = board.items.filter((r) => r.id === forger.id || r.id === honest.id).map((r) => [r.id, r.stars]);
    assert.deepEqual(mine, [[honest.id, 2], [forger.id, 1]]);
    assert.equal(board.me.stars, 1);
    assert.equal((await call("GET", `/api/users/${forger.id}`, { token: honest.token })).json.stars, 1);
});

test("what the app cannot play to its end is refused for good and counts nowhere, even stored before", async (t) => {
    const first = await startServer(t);
    const learner = await registerLearner(first.call);
    // Notes still being written, a game of a kind the app does not build, content its game refuses.
    for (const id of ["act-states-notes", "act-mixtures-lab", "act-equations-calc-broken"]) {
        const res = await complete(first.call, learner.token, id, { stars: 1 }, { "Idempotency-Key": `k-${id}` });
        // A 4xx other than 401, 403, 408 and 429: the app's queue drops the send instead of retrying it.
        assert.equal(res.status, 422, id);
        assert.deepEqual([res.json.code, res.json.field], ["ACTIVITY_NOT_PLAYABLE", "activityId"], id);
    }
    assert.equal((await complete(first.call, learner.token, "act-states-quiz", {})).status, 200);
    // One stored before the server refused such finishes.
    first.server.db.prepare("INSERT INTO completions (user_id, activity_id, topic_id, stars, completed_at) VALUES (?, 'act-states-notes', 'top-states', 1, 0)")
        .run(learner.id);
    await first.server.close();

    const { call } = await startServer(t, { dataDir: first.dataDir });
    const p = (await call("GET", "/api/me/progress", { token: learner.token })).json;
    assert.deepEqual(p.completedActivities.map((c) => c.activityId), ["act-states-quiz"]);
    assert.deepEqual([p.starsTotal, p.activitiesCompleted], [1, 1]);
    const board = (await call("GET", "/api/me/leaderboard", { token: learner.token })).json;
    assert.equal(board.me.stars, 1);
});

test("a topic test is stored only for a catalogue topic that has one, within the questions it asks", async (t) => {
    const { call } = await startServer(t);
    const { token } = await registerLearner(call);
    // [topic, body, status, code or field]; top-states asks 2 questions, top-types 8.
    const refused = [
        ["topic-made-up", { phase: "pre", score: 1, total: 2 }, 404, "TOPIC_NOT_FOUND"],
        ["top-made-up", { phase: "post", score: 0, total: 1 }, 404, "TOPIC_NOT_FOUND"],
        // A topic of the catalogue without quizzes has no test to take.
        ["bio-top-growth", { phase: "pre", score: 1, total: 2 }, 404, "TOPIC_NOT_FOUND"],
        ["top-states", { phase: "pre", score: 3, total: 2 }, 400, "score"],
        ["top-states", { phase: "post", score: 5, total: 10 }, 400, "total"],
        ["top-types", { phase: "post", score: 9, total: 9 }, 400, "total"],
    ];
    for (const [topic, body, status, what] of refused) {
        const res = await topicTest(call, token, topic, body);
        assert.equal(res.status, status, `${topic} ${JSON.stringify(body)}`);
        assert.equal(status === 404 ? res.json.code : res.json.field, what, `${topic} ${JSON.stringify(body)}`);
    }
    assert.deepEqual((await call("GET", "/api/me/progress", { token })).json.topicTests, []);
    for (const [topic, total] of [["top-states", 2], ["top-types", 8], ["bio-top-division", 10]])
        assert.equal((await topicTest(call, token, topic, { phase: "pre", score: total, total })).status, 200, topic);
    const kept = (await call("GET", "/api/me/progress", { token })).json.topicTests;
    assert.deepEqual(kept.map((r) => [r.topicId, r.pre.score]), [["top-states", 2], ["top-types", 8], ["bio-top-division", 10]]);
});

// The ids of the shipped rows the app lists, read from the files as the app reads them.
function listedActivityIds() {
    const assets = path.resolve(__dirname, "../../assets/data");
    return ["", "bio"].flatMap((folder) => JSON.parse(fs.readFileSync(path.join(assets, folder, "activities.json"), "utf8")))
        .filter((row) => row.playable !== false).map((row) => row._id);
}

test("every listed activity of the shipped catalogue finished earns every all-topics badge", async (t) => {
    const { call } = await startServer(t);
    const { token } = await registerLearner(call);
    const listed = listedActivityIds();
    let p;
    for (const id of listed) {
        const res = await complete(call, token, id, {});
        assert.equal(res.status, 200, id);
        p = res.json;
    }
    for (const slug of ["all-chem-topics", "all-bio-topics", "all-topics"])
        assert.ok(p.unlockedBadges.includes(slug), `${slug} in ${p.unlockedBadges}`);
    // One short of the end is not all of them.
    const other = await registerLearner(call);
    const chemistry = listed.filter((id) => !id.startsWith("bio-"));
    for (const id of chemistry.slice(1))
        p = (await complete(call, other.token, id, {})).json;
    assert.ok(!p.unlockedBadges.includes("all-chem-topics"), "a topic is missing one activity");
});

// A catalogue small enough to walk: chemistry's topic "top-x" has a game played from the app's own
// code (no content) and notes the catalogue marks as not playable, which no one can finish and so
// do not hold the topic back; biology's files add a badge and a sticker of its own.
function fixtureAssets() {
    const dir = tempDir("zirvel-assets-");
    const write = (file, value) => {
        fs.mkdirSync(path.dirname(path.join(dir, file)), { recursive: true });
        fs.writeFileSync(path.join(dir, file), JSON.stringify(value));
    };
    const activity = (id, topic, type) => ({ _id: id, title: id, topic: { _ref: topic }, type, order: 1 });
    write("data/activities.json", [activity("c-a1", "top-x", "quiz"), activity("c-a2", "top-x", "game"),
        { ...activity("c-notes", "top-x", "onol"), playable: false }, activity("c-b1", "top-y", "quiz")]);
    write("data/activity_content.json", { "c-a1": { kind: "quiz" }, "c-b1": { kind: "quiz" } });
    const badge = (slug, unlockCriteria, criteriaValue, subject) => ({ _id: `badge-${slug}`, slug, unlockCriteria, criteriaValue, subject });
    write("data/badges.json", [badge("first-star", "firstStar"), badge("stars-3", "starsMilestone", 3),
        badge("acts-2", "activityMilestone", 2), badge("topics-1", "topicsMilestone", 1),
        badge("streak-2", "streakMilestone", 2), badge("all-chem", "allTopics", undefined, "chem"),
        badge("all", "allTopics"), badge("someday", "noSuchRule", 0)]);
    write("data/stickers.json", [{ _id: "s0", slug: "s0", unlockAtStars: 0 }, { _id: "s2", slug: "s2", unlockAtStars: 2 }]);
    write("data/bio/activities.json", [activity("bio-a1", "bio-top-z", "quiz")]);
    write("data/bio/activity_content.json", { "bio-a1": { kind: "quiz" } });
    write("data/bio/badges.json", [badge("bio-1", "starsMilestone", 1)]);
    write("data/bio/stickers.json", [{ _id: "leafy", slug: "leafy", unlockAtStars: 1 }]);
    return dir;
}

test("badges and stickers are granted by the rules of the catalogue's tables, as each completion is stored", async (t) => {
    const { call, clock } = await startServer(t, { server: { assetsDir: fixtureAssets() } });
    const { token } = await registerLearner(call);
    // [activity, days later, the badges and stickers it adds]
    const steps = [
        ["c-a1", 0, ["first-star"], ["s0"]],
        ["c-a1", 0, [], []],
        ["c-a2", 0, ["acts-2", "topics-1"], ["s2"]],
        ["bio-a1", 1, ["stars-3", "streak-2", "bio-1"], ["leafy"]],
        ["c-b1", 1, ["all-chem", "all"], []],
    ];
    let badges = [];
    let stickers = [];
    for (const [id, days, newBadges, newStickers] of steps) {
        clock.now += days * 86400000;
        const res = await complete(call, token, id, {});
        assert.equal(res.status, 200, id);
        assert.deepEqual(res.json.unlockedBadges.slice(badges.length), newBadges, `badges after ${id}`);
        assert.deepEqual(res.json.unlockedStickers.slice(stickers.length), newStickers, `stickers after ${id}`);
        badges = res.json.unlockedBadges;
        stickers = res.json.unlockedStickers;
    }
    assert.equal((await complete(call, token, "act-states-quiz", {})).status, 404, "another catalogue's activity");
    assert.equal((await complete(call, token, "c-notes", {})).status, 422, "notes no one can finish");
});

test("stars and rewards stored before the server checked them count only as far as its rules allow", async (t) => {
    const first = await startServer(t);
    const { token, id } = await registerLearner(first.call);
    await complete(first.call, token, "act-states-quiz", {});
    const db = first.server.db;
    db.prepare("INSERT INTO completions (user_id, activity_id, topic_id, stars, completed_at) VALUES (?, ?, 't', 3, 0)").run(id, "made-up");
    db.prepare("UPDATE completions SET stars = 3 WHERE activity_id = 'act-states-quiz'").run();
    for (const day of ["2026-12-01", "2026-12-02", "2026-12-03"])
        db.prepare("INSERT OR IGNORE INTO activity_days (user_id, day) VALUES (?, ?)").run(id, day);
    for (const slug of ["all-topics", "streak-3"])
        db.prepare("INSERT INTO unlocks (user_id, kind, slug, unlocked_at) VALUES (?, 'badge', ?, 0)").run(id, slug);
    await first.server.close();

    const { call, server } = await startServer(t, { dataDir: first.dataDir });
    const p = (await call("GET", "/api/me/progress", { token })).json;
    assert.deepEqual([p.starsTotal, p.activitiesCompleted], [1, 1]);
    assert.deepEqual([...p.unlockedBadges].sort(), ["first-star", "streak-3"], "a run of three days on record earned its badge");
    assert.equal((await call("GET", "/api/me/leaderboard", { token })).json.me.stars, 1);
    const sa = await connect(t, server.origin, token);
    assert.equal((await ask(sa, "room:send", { room: "global", reward: { kind: "badge", slug: "all-topics" } })).code, "NOT_EARNED");
    assert.equal((await ask(sa, "room:send", { room: "global", reward: { kind: "badge", slug: "streak-3" } })).ok, true);
});
