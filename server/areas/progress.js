// A learner's progress: finished activities (with the badges and stickers they unlock), the first
// and final test of each topic, stars and the streak of days. Sends from the app's offline queue
// carry an Idempotency-Key; a repeat of one is answered from what was kept and counts nothing
// twice (lib/idempotency.js).
//
// Only what the server can check counts: a completion names an activity of the catalogue it
// serves and earns that activity's stars at most, and badges and stickers are granted by the
// catalogue's rules from the stored progress (lib/catalogue.js). The lists a client sends with a
// completion are read for their shape only. A completion stored before these checks counts only
// as far as they allow, and rewards stored then are checked once at start.
"use strict";

const { ApiError, badInput } = require("../lib/http_kit");
const { crashPoint } = require("../lib/db");
const { loadCatalogue, earnedRewards } = require("../lib/catalogue");

const ID = /^[A-Za-z0-9._:-]{1,128}$/;
const SLUG = /^[A-Za-z0-9._-]{1,64}$/;
// Days are counted in the learners' own time zone (Ulaanbaatar, UTC+8 all year).
const DAY_OFFSET_MS = 8 * 3600 * 1000;
// A completion the app kept while it could not reach the server carries the moment it was made,
// and counts for that day (the streak, the day's goal) when it arrives within this many days;
// past that, or with a time it cannot have been made at (ahead of the server's clock, before
// the account), it counts for the moment it arrives.
const MADE_AT_WINDOW_DAYS = 14;
const INSTANT = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d{1,6})?(Z|[+-]\d{2}:\d{2})$/;

const migrations = [
    `CREATE TABLE completions (
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        activity_id TEXT NOT NULL,
        topic_id TEXT,
        stars INTEGER NOT NULL,
        completed_at INTEGER NOT NULL,
        PRIMARY KEY (user_id, activity_id)
    );
    CREATE TABLE unlocks (
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        kind TEXT NOT NULL CHECK (kind IN ('badge', 'sticker')),
        slug TEXT NOT NULL,
        unlocked_at INTEGER NOT NULL,
        PRIMARY KEY (user_id, kind, slug)
    );
    CREATE TABLE topic_tests (
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        topic_id TEXT NOT NULL,
        total INTEGER NOT NULL,
        pre_score INTEGER, pre_total INTEGER, pre_at INTEGER,
        post_score INTEGER, post_total INTEGER, post_at INTEGER,
        post_attempts INTEGER NOT NULL DEFAULT 0,
        best_post INTEGER,
        PRIMARY KEY (user_id, topic_id)
    );
    CREATE TABLE activity_days (
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        day TEXT NOT NULL,
        PRIMARY KEY (user_id, day)
    );`,
    // Rewards granted by the server's own rules; rows from before are checked at the next start.
    "ALTER TABLE unlocks ADD COLUMN checked INTEGER NOT NULL DEFAULT 0",
];

function dayOf(ms) {
    return new Date(ms + DAY_OFFSET_MS).toISOString().slice(0, 10);
}

function previousDay(day) {
    return dayOf(Date.parse(`${day}T00:00:00Z`) - DAY_OFFSET_MS - 86400000);
}

function slugList(body, key) {
    const value = body[key];
    if (value === undefined || value === null)
        return [];
    if (!Array.isArray(value) || value.length > 100 || !value.every((s) => typeof s === "string" && SLUG.test(s)))
        throw badInput(key);
    return value;
}

function count(body, key, min, max) {
    const value = body[key];
    if (!Number.isInteger(value) || value < min || value > max)
        throw badInput(key, "badScore");
    return value;
}

// The moment a completion says it was made (an ISO 8601 instant), or null when it says none. A
// text that is no instant (a device clock gone wrong) counts as none: the finish is not lost
// for it, it counts for when it arrives.
function madeAtOf(body) {
    const value = body.completedAt;
    if (value === undefined || value === null)
        return null;
    if (typeof value !== "string" || value.length > 40)
        throw badInput("completedAt");
    const ms = INSTANT.test(value) ? Date.parse(value) : NaN;
    return Number.isFinite(ms) ? ms : null;
}

// When a completion counts as made: as it says, from the account's start (at most the window
// back) up to now; otherwise when it arrives.
function datedAt(madeAt, accountStart, now) {
    const earliest = Math.max(accountStart, now - MADE_AT_WINDOW_DAYS * 86400000);
    return madeAt !== null && madeAt >= earliest && madeAt <= now ? madeAt : now;
}

// The longest run of consecutive days in `days` (newest first).
function longestRun(days) {
    let best = 0;
    let run = 0;
    let expected = null;
    for (const day of days) {
        run = day === expected ? run + 1 : 1;
        best = Math.max(best, run);
        expected = previousDay(day);
    }
    return best;
}

function register(server) {
    const { db, router } = server;
    const catalogue = loadCatalogue(server.options.assetsDir);
    if (catalogue.activities.size === 0)
        server.log(`progress: no activities under ${server.options.assetsDir}; every completion is refused`);
    // The stars a stored completion counts for: none for an id the catalogue does not have, or for
    // an activity the app cannot play to its end.
    const checkedStars = (activityId, stars) => {
        const activity = catalogue.activities.get(activityId);
        return activity && activity.finishable ? Math.min(stars, activity.stars) : 0;
    };
    db.function("checked_stars", { deterministic: true }, checkedStars);
    const q = {
        completions: db.prepare(`SELECT * FROM completions WHERE user_id = ? AND checked_stars(activity_id, stars) > 0
            ORDER BY completed_at, activity_id`),
        completion: db.prepare("SELECT 1 FROM completions WHERE user_id = ? AND activity_id = ?"),
        insertCompletion: db.prepare(`INSERT INTO completions (user_id, activity_id, topic_id, stars, completed_at)
            VALUES (?, ?, ?, ?, ?)`),
        raiseStars: db.prepare("UPDATE completions SET stars = MAX(stars, ?) WHERE user_id = ? AND activity_id = ?"),
        unlocks: db.prepare("SELECT kind, slug FROM unlocks WHERE user_id = ? AND checked = 1 ORDER BY unlocked_at, rowid"),
        unlock: db.prepare(`INSERT INTO unlocks (user_id, kind, slug, unlocked_at, checked) VALUES (?, ?, ?, ?, 1)
            ON CONFLICT(user_id, kind, slug) DO UPDATE SET checked = 1`),
        usersUnchecked: db.prepare("SELECT DISTINCT user_id FROM unlocks WHERE checked = 0"),
        dropUnchecked: db.prepare("DELETE FROM unlocks WHERE user_id = ? AND checked = 0"),
        tests: db.prepare("SELECT * FROM topic_tests WHERE user_id = ? ORDER BY rowid"),
        test: db.prepare("SELECT * FROM topic_tests WHERE user_id = ? AND topic_id = ?"),
        insertTest: db.prepare("INSERT INTO topic_tests (user_id, topic_id, total) VALUES (?, ?, ?)"),
        setPre: db.prepare(`UPDATE topic_tests SET total = ?, pre_score = ?, pre_total = ?, pre_at = ?
            WHERE user_id = ? AND topic_id = ?`),
        setPost: db.prepare(`UPDATE topic_tests SET total = ?, post_score = ?, post_total = ?, post_at = ?,
            post_attempts = post_attempts + 1, best_post = MAX(COALESCE(best_post, ?), ?)
            WHERE user_id = ? AND topic_id = ?`),
        days: db.prepare("SELECT day FROM activity_days WHERE user_id = ? ORDER BY day DESC LIMIT 400"),
        addDay: db.prepare("INSERT OR IGNORE INTO activity_days (user_id, day) VALUES (?, ?)"),
    };

    // Consecutive days with something done, up to today or yesterday (a streak lasts the day
    // after, until that day ends without anything done).
    const streakOf = (userId, now) => {
        const days = q.days.all(userId).map((r) => r.day);
        const today = dayOf(now);
        let expected = days[0] === today ? today : previousDay(today);
        let streak = 0;
        for (const day of days) {
            if (day !== expected)
                break;
            ++streak;
            expected = previousDay(expected);
        }
        return streak;
    };

    // What the stored progress earns; a new grant is stored, one held already is kept.
    const grantRewards = (userId, now, streakDays) => {
        const completed = q.completions.all(userId).map((c) => ({ activityId: c.activity_id, stars: checkedStars(c.activity_id, c.stars) }));
        if (completed.length === 0)
            return;
        const earned = earnedRewards(catalogue, completed, streakDays);
        for (const slug of earned.badges)
            q.unlock.run(userId, "badge", slug, now);
        for (const slug of earned.stickers)
            q.unlock.run(userId, "sticker", slug, now);
    };

    // Rewards stored before the server granted them itself: those its rules give stay (a streak
    // counted as the longest run of days on record), the others go.
    db.transaction(() => {
        for (const { user_id: userId } of q.usersUnchecked.all()) {
            grantRewards(userId, server.now(), longestRun(q.days.all(userId).map((r) => r.day)));
            q.dropUnchecked.run(userId);
        }
    })();

    const progressOf = (userId) => {
        const completions = q.completions.all(userId).map((c) => ({ ...c, stars: checkedStars(c.activity_id, c.stars) }));
        const unlocks = q.unlocks.all(userId);
        const last = completions.reduce((max, c) => Math.max(max, c.completed_at), 0);
        const attempt = (score, total, at) => (score === null ? undefined
            : { score, total, at: new Date(at).toISOString() });
        return {
            starsTotal: completions.reduce((sum, c) => sum + c.stars, 0),
            activitiesCompleted: completions.length,
            streakDays: streakOf(userId, server.now()),
            lastActivityDate: last ? new Date(last).toISOString() : null,
            completedActivities: completions.map((c) => ({
                activityId: c.activity_id,
                ...(c.topic_id === null ? {} : { topicId: c.topic_id }),
                stars: c.stars,
                completedAt: new Date(c.completed_at).toISOString(),
            })),
            unlockedBadges: unlocks.filter((u) => u.kind === "badge").map((u) => u.slug),
            unlockedStickers: unlocks.filter((u) => u.kind === "sticker").map((u) => u.slug),
            topicTests: q.tests.all(userId).map((t) => ({
                topicId: t.topic_id,
                total: t.total,
                pre: attempt(t.pre_score, t.pre_total, t.pre_at),
                post: attempt(t.post_score, t.post_total, t.post_at),
                postAttempts: t.post_attempts,
                ...(t.best_post === null ? {} : { bestPost: t.best_post }),
            })),
        };
    };
    server.services.progress = { progressOf, catalogue };

    router.get("/api/me/progress", (ctx) => ({ json: progressOf(ctx.user().id) }));

    router.post("/api/me/progress/complete/:activityId", (ctx) => {
        const user = ctx.user();
        const activityId = ctx.params.activityId;
        if (!ID.test(activityId))
            throw badInput("activityId", "badActivity");
        const b = ctx.body;
        if (b.topicId !== undefined && b.topicId !== null && (typeof b.topicId !== "string" || !ID.test(b.topicId)))
            throw badInput("topicId", "badTopic");
        const sent = b.stars === undefined || b.stars === null ? 1 : count(b, "stars", 1, 3);
        // What the app sends of the rewards it worked out itself is checked for its shape only:
        // the server grants them by its own rules.
        slugList(b, "unlockBadges");
        slugList(b, "unlockStickers");
        const madeAt = madeAtOf(b);
        const activity = catalogue.activities.get(activityId);
        if (!activity)
            throw new ApiError(404, "ACTIVITY_NOT_FOUND", "badActivity", { field: "activityId" });
        // Listed but never playable to its end (a page still being written): no finish to store.
        if (!activity.finishable)
            throw new ApiError(422, "ACTIVITY_NOT_PLAYABLE", "badActivity", { field: "activityId" });
        const stars = Math.min(sent, activity.stars);
        // Finishes come in bursts (a class ending a lesson, queues sent as the network is back):
        // stored with the other writes of the turn in one commit, answered once it is on disk.
        return server.services.idempotency.run(ctx, user.id, () => {
            const now = ctx.now();
            const at = datedAt(madeAt, user.created_at, now);
            if (q.completion.get(user.id, activityId))
                q.raiseStars.run(stars, user.id, activityId);
            else
                q.insertCompletion.run(user.id, activityId, activity.topicId, stars, at);
            crashPoint("progress-complete");
            q.addDay.run(user.id, dayOf(at));
            grantRewards(user.id, now, streakOf(user.id, now));
            return { json: progressOf(user.id) };
        }, { grouped: true });
    });

    router.post("/api/me/progress/topic-test/:topicId", (ctx) => {
        const user = ctx.user();
        const topicId = ctx.params.topicId;
        if (!ID.test(topicId))
            throw badInput("topicId", "badTopic");
        const b = ctx.body;
        if (b.phase !== "pre" && b.phase !== "post")
            throw badInput("phase");
        // Only a catalogue topic with a test, of no more questions than its test asks.
        const topic = catalogue.topics.get(topicId);
        if (!topic || topic.testTotal < 1)
            throw new ApiError(404, "TOPIC_NOT_FOUND", "badTopic", { field: "topicId" });
        const total = count(b, "total", 1, topic.testTotal);
        const score = count(b, "score", 0, total);
        if (b.durationSec !== undefined)
            count(b, "durationSec", 0, 7 * 86400);
        return server.services.idempotency.run(ctx, user.id, () => {
            const now = ctx.now();
            const kept = q.test.get(user.id, topicId);
            if (!kept)
                q.insertTest.run(user.id, topicId, total);
            if (b.phase === "pre") {
                // The first test before the topic is taken once; a repeat keeps the first.
                if (!kept || kept.pre_score === null)
                    q.setPre.run(total, score, total, now, user.id, topicId);
            } else {
                q.setPost.run(total, score, total, now, score, score, user.id, topicId);
            }
            q.addDay.run(user.id, dayOf(now));
            return { json: progressOf(user.id) };
        });
    });
}

module.exports = { name: "progress", migrations, register, dayOf };
