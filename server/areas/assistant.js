// The assistant chat: a learner's questions get a canned answer chosen by keywords, each naming
// the catalogue topic it comes from when there is one (the app shows a button to that topic).
// A question is answered a moment after it is stored, over the realtime channel
// ("assistant:update"); a reload finds the answer too. Fifteen questions a day in the
// Ulaanbaatar day; asking for a person stops the canned answers until the learner comes back.
"use strict";

const crypto = require("crypto");
const { ApiError, badInput } = require("../lib/http_kit");
const { LANGUAGES, ANSWERS, FALLBACK } = require("../sample/assistant_answers");

const DAILY_LIMIT = 15;
const MAX_TEXT = 1000;
const PAGE = 40;
const ANSWER_DELAY_MS = 400;
const UB_OFFSET_MS = 8 * 3600 * 1000;

// The answer in the app's language (x-locale), Mongolian for a language the app does not have.
function answerTo(text, locale) {
    const lang = LANGUAGES.includes(locale) ? locale : "mn";
    const rule = ANSWERS.find((r) => r.match.test(text));
    return rule ? { text: rule.text[lang], topic: rule.topic || null } : { text: FALLBACK[lang], topic: null };
}

const migrations = [
    `CREATE TABLE assistant_messages (
        id TEXT PRIMARY KEY,
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        role TEXT NOT NULL CHECK (role IN ('user', 'ai', 'staff', 'system')),
        text TEXT NOT NULL,
        kind TEXT,
        topic TEXT,
        at INTEGER NOT NULL,
        seq INTEGER NOT NULL
    );
    CREATE INDEX assistant_messages_by_user ON assistant_messages(user_id, seq);
    CREATE TABLE assistant_state (
        user_id TEXT PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
        mode TEXT NOT NULL DEFAULT 'ai',
        unread INTEGER NOT NULL DEFAULT 0,
        day TEXT,
        used INTEGER NOT NULL DEFAULT 0
    );`,
];

const dayOf = (ms) => new Date(ms + UB_OFFSET_MS).toISOString().slice(0, 10);

function register(server) {
    const { db, router } = server;
    const q = {
        state: db.prepare("SELECT * FROM assistant_state WHERE user_id = ?"),
        ensure: db.prepare("INSERT OR IGNORE INTO assistant_state (user_id) VALUES (?)"),
        setState: db.prepare("UPDATE assistant_state SET mode = ?, unread = ?, day = ?, used = ? WHERE user_id = ?"),
        insert: db.prepare(`INSERT INTO assistant_messages (id, user_id, role, text, kind, topic, at, seq)
            VALUES (?, ?, ?, ?, ?, ?, ?, (SELECT COALESCE(MAX(seq), 0) + 1 FROM assistant_messages WHERE user_id = ?))`),
        byId: db.prepare("SELECT * FROM assistant_messages WHERE id = ? AND user_id = ?"),
        latest: db.prepare("SELECT * FROM assistant_messages WHERE user_id = ? ORDER BY seq DESC LIMIT ?"),
        before: db.prepare("SELECT * FROM assistant_messages WHERE user_id = ? AND seq < ? ORDER BY seq DESC LIMIT ?"),
        last: db.prepare("SELECT role FROM assistant_messages WHERE user_id = ? ORDER BY seq DESC LIMIT 1"),
    };

    const stateRow = (userId, now) => {
        q.ensure.run(userId);
        const s = q.state.get(userId);
        return s.day === dayOf(now) ? s : { ...s, day: dayOf(now), used: 0 };
    };
    const stateJson = (s, userId) => {
        const last = q.last.get(userId);
        return {
            mode: s.mode,
            pending: false,
            needsHuman: s.mode === "human" && !!last && last.role === "user",
            unread: s.unread,
            limit: DAILY_LIMIT,
            usedToday: s.used,
        };
    };
    const messageJson = (m) => ({
        id: m.id, role: m.role, text: m.text, at: m.at,
        ...(m.kind ? { kind: m.kind } : {}), ...(m.topic ? { topic: m.topic } : {}),
    });
    const add = (userId, role, text, at, extra = {}) => {
        const id = crypto.randomBytes(9).toString("hex");
        q.insert.run(id, userId, role, text, extra.kind || null, extra.topic || null, at, userId);
        return q.byId.get(id, userId);
    };
    const page = (rows) => rows.reverse().map(messageJson);
    const store = (s, userId) => q.setState.run(s.mode, s.unread, s.day, s.used, userId);

    router.get("/api/me/assistant/summary", (ctx) => {
        const user = ctx.user();
        const s = ctx.tx(() => stateRow(user.id, ctx.now()));
        return { json: { enabled: true, unread: s.unread } };
    });

    router.get("/api/me/assistant", (ctx) => {
        const user = ctx.user();
        return ctx.tx(() => {
            const s = stateRow(user.id, ctx.now());
            const rows = q.latest.all(user.id, PAGE + 1);
            return { json: { enabled: true, hasMore: rows.length > PAGE, messages: page(rows.slice(0, PAGE)), ...stateJson(s, user.id) } };
        });
    });

    router.get("/api/me/assistant/messages", (ctx) => {
        const user = ctx.user();
        const limitText = ctx.query.get("limit") || String(PAGE);
        if (!/^\d{1,3}$/.test(limitText) || Number(limitText) < 1)
            throw badInput("limit");
        const limit = Math.min(100, Number(limitText));
        const before = ctx.query.get("before");
        let rows;
        if (before) {
            const anchor = q.byId.get(before, user.id);
            if (!anchor)
                throw badInput("before");
            rows = q.before.all(user.id, anchor.seq, limit + 1);
        } else {
            rows = q.latest.all(user.id, limit + 1);
        }
        return { json: { hasMore: rows.length > limit, messages: page(rows.slice(0, limit)) } };
    });

    router.post("/api/me/assistant/messages", (ctx) => {
        const user = ctx.user();
        const raw = ctx.body.text;
        const text = typeof raw === "string" ? raw.trim() : "";
        if (!text || [...text].length > MAX_TEXT)
            throw badInput("text", "badMessage");
        const now = ctx.now();
        const { mine, answer, state } = ctx.tx(() => {
            const s = stateRow(user.id, now);
            if (s.mode === "ai" && s.used >= DAILY_LIMIT)
                throw new ApiError(429, "DAILY_LIMIT", "dailyLimit", { state: stateJson(s, user.id) });
            const mineRow = add(user.id, "user", text, now);
            let answerRow = null;
            if (s.mode === "ai") {
                const reply = answerTo(text, ctx.locale);
                answerRow = add(user.id, "ai", reply.text, now + 1, { topic: reply.topic });
                s.used += 1;
                s.unread += 1;
            }
            store(s, user.id);
            return { mine: mineRow, answer: answerRow, state: stateJson(s, user.id) };
        });
        if (answer) {
            // The answer is stored already; the app hears of it a moment later, as from a
            // person typing.
            const timer = setTimeout(() => {
                if (server.io)
                    server.io.to(`user:${user.id}`).emit("assistant:update", { messages: [messageJson(answer)], state });
            }, ANSWER_DELAY_MS);
            timer.unref();
        }
        return { status: 201, json: { message: messageJson(mine), state: { ...state, pending: !!answer } } };
    });

    router.post("/api/me/assistant/read", (ctx) => {
        const user = ctx.user();
        ctx.tx(() => {
            const s = stateRow(user.id, ctx.now());
            s.unread = 0;
            store(s, user.id);
        });
        return { status: 204 };
    });

    router.post("/api/me/assistant/mode", (ctx) => {
        const user = ctx.user();
        const mode = ctx.body.mode;
        if (mode !== "ai" && mode !== "human")
            throw badInput("mode");
        return ctx.tx(() => {
            const s = stateRow(user.id, ctx.now());
            let message = null;
            if (s.mode !== mode) {
                s.mode = mode;
                message = add(user.id, "system", "", ctx.now(), { kind: mode === "human" ? "to_human" : "to_ai" });
                store(s, user.id);
            }
            return { json: { ...(message ? { message: messageJson(message) } : {}), state: stateJson(s, user.id) } };
        });
    });
}

module.exports = { name: "assistant", migrations, register, answerTo };
