// What the server hands a learner beside the lessons: moderation notices (a warning, or a ban from
// writing in the chats, with its length in days) that stay until the learner has seen them, and
// polls (one question, a few options) asked of every learner until answered or put off. Both are
// the server's own rows, none at first.
"use strict";

const { ApiError, badInput } = require("../lib/http_kit");

// A poll put off ("later") is asked again after this long.
const LATER_MS = 24 * 3600 * 1000;

const migrations = [
    `CREATE TABLE moderation_notices (
        id TEXT PRIMARY KEY,
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        kind TEXT NOT NULL CHECK (kind IN ('warning', 'ban')),
        text TEXT NOT NULL CHECK (length(text) > 0),
        days INTEGER,
        created_at INTEGER NOT NULL,
        seen_at INTEGER
    );
    CREATE INDEX moderation_notices_by_user ON moderation_notices(user_id, created_at);
    CREATE TABLE polls (
        id TEXT PRIMARY KEY,
        question TEXT NOT NULL,
        options TEXT NOT NULL,
        active INTEGER NOT NULL DEFAULT 1,
        created_at INTEGER NOT NULL
    );
    CREATE TABLE poll_responses (
        poll_id TEXT NOT NULL REFERENCES polls(id) ON DELETE CASCADE,
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        choice INTEGER,
        answered_at INTEGER,
        later_until INTEGER,
        PRIMARY KEY (poll_id, user_id)
    );`,
];

// The options of a stored poll, or null for a row that is no poll the app could show.
function optionsOf(row) {
    let options;
    try {
        options = JSON.parse(row.options);
    } catch {
        return null;
    }
    const shown = Array.isArray(options) && options.length >= 2 && options.every((o) => typeof o === "string" && o.trim());
    return shown && row.question.trim() ? options : null;
}

function register(server) {
    const { db, router } = server;
    const q = {
        pendingNotices: db.prepare("SELECT * FROM moderation_notices WHERE user_id = ? AND seen_at IS NULL ORDER BY created_at, rowid"),
        seeNotice: db.prepare("UPDATE moderation_notices SET seen_at = COALESCE(seen_at, ?) WHERE id = ? AND user_id = ?"),
        // The polls still open to this learner: active, neither answered nor put off until later.
        openPolls: db.prepare(`SELECT p.* FROM polls p LEFT JOIN poll_responses r ON r.poll_id = p.id AND r.user_id = ?
            WHERE p.active = 1 AND r.answered_at IS NULL AND (r.later_until IS NULL OR r.later_until <= ?)
            ORDER BY p.created_at, p.rowid`),
        poll: db.prepare("SELECT * FROM polls WHERE id = ? AND active = 1"),
        response: db.prepare("SELECT * FROM poll_responses WHERE poll_id = ? AND user_id = ?"),
        answer: db.prepare(`INSERT INTO poll_responses (poll_id, user_id, choice, answered_at) VALUES (?, ?, ?, ?)
            ON CONFLICT(poll_id, user_id) DO UPDATE SET choice = excluded.choice, answered_at = excluded.answered_at`),
        later: db.prepare(`INSERT INTO poll_responses (poll_id, user_id, later_until) VALUES (?, ?, ?)
            ON CONFLICT(poll_id, user_id) DO UPDATE SET later_until = excluded.later_until`),
    };

    const noticeJson = (row) => ({ id: row.id, kind: row.kind, text: row.text, ...(row.days === null ? {} : { days: row.days }) });
    const pendingNotices = (userId) => q.pendingNotices.all(userId).map(noticeJson);

    router.get("/api/me/notices", (ctx) => ({ json: { notices: pendingNotices(ctx.user().id) } }));

    router.post("/api/me/notices/:id/seen", (ctx) => {
        const user = ctx.user();
        return ctx.tx(() => {
            if (q.seeNotice.run(ctx.now(), ctx.params.id, user.id).changes === 0)
                throw new ApiError(404, "NOTICE_NOT_FOUND", "notFound");
            return { status: 204 };
        });
    });

    router.get("/api/me/polls/pending", (ctx) => {
        const user = ctx.user();
        for (const row of q.openPolls.all(user.id, ctx.now())) {
            const options = optionsOf(row);
            if (options)
                return { json: { poll: { id: row.id, question: row.question.trim(), options: options.map((o) => o.trim()) } } };
        }
        return { json: { poll: null } };
    });

    const openPoll = (id) => {
        const row = q.poll.get(id);
        const options = row && optionsOf(row);
        if (!options)
            throw new ApiError(404, "POLL_NOT_FOUND", "notFound");
        return options;
    };

    router.post("/api/me/polls/:id/answer", (ctx) => {
        const user = ctx.user();
        const choice = ctx.body.choice;
        return ctx.tx(() => {
            const options = openPoll(ctx.params.id);
            if (!Number.isInteger(choice) || choice < 0 || choice >= options.length)
                throw badInput("choice");
            const kept = q.response.get(ctx.params.id, user.id);
            if (kept && kept.answered_at !== null)
                throw new ApiError(409, "POLL_ANSWERED", "pollAnswered");
            q.answer.run(ctx.params.id, user.id, choice, ctx.now());
            return { status: 204 };
        });
    });

    router.post("/api/me/polls/:id/later", (ctx) => {
        const user = ctx.user();
        return ctx.tx(() => {
            openPoll(ctx.params.id);
            const kept = q.response.get(ctx.params.id, user.id);
            if (!kept || kept.answered_at === null)
                q.later.run(ctx.params.id, user.id, ctx.now() + LATER_MS);
            return { status: 204 };
        });
    });
}

module.exports = { name: "notices", migrations, register };
