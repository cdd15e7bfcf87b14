// Feedback to the staff: a learner writes a wish, a question or an error report, and reads back
// the threads written so far with the staff's replies. Each text sent opens a thread of its own;
// a thread with a reply of the staff (a message from "admin") is answered. This server has no
// staff desk, so a reply is a row put into feedback_messages by hand.
"use strict";

const crypto = require("crypto");
const { ApiError, badInput } = require("../lib/http_kit");

// What the app's text box takes.
const MAX_TEXT = 4000;
// Threads a learner may open in a day: far more than anyone writes, few enough that a client
// sending in a loop fills no disk.
const DAILY_THREADS = 20;
// The newest threads listed.
const LISTED = 100;

const migrations = [
    `CREATE TABLE feedback_threads (
        id TEXT PRIMARY KEY,
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        created_at INTEGER NOT NULL
    );
    CREATE INDEX feedback_threads_by_user ON feedback_threads(user_id, created_at);
    CREATE TABLE feedback_messages (
        thread_id TEXT NOT NULL REFERENCES feedback_threads(id) ON DELETE CASCADE,
        sender TEXT NOT NULL CHECK (sender IN ('user', 'admin')),
        text TEXT NOT NULL,
        at INTEGER NOT NULL
    );
    CREATE INDEX feedback_messages_by_thread ON feedback_messages(thread_id, at);`,
];

function register(server) {
    const { db, router } = server;
    const q = {
        threads: db.prepare("SELECT * FROM feedback_threads WHERE user_id = ? ORDER BY created_at DESC, rowid DESC LIMIT ?"),
        thread: db.prepare("SELECT * FROM feedback_threads WHERE id = ?"),
        messages: db.prepare("SELECT * FROM feedback_messages WHERE thread_id = ? ORDER BY at, rowid"),
        openedSince: db.prepare("SELECT COUNT(*) AS n FROM feedback_threads WHERE user_id = ? AND created_at > ?"),
        insertThread: db.prepare("INSERT INTO feedback_threads (id, user_id, created_at) VALUES (?, ?, ?)"),
        insertMessage: db.prepare("INSERT INTO feedback_messages (thread_id, sender, text, at) VALUES (?, ?, ?, ?)"),
    };

    // A thread as the app reads it.
    const threadJson = (row) => {
        const messages = q.messages.all(row.id);
        const last = messages.length ? messages[messages.length - 1].at : row.created_at;
        return {
            id: row.id,
            status: messages.some((m) => m.sender === "admin") ? "answered" : "open",
            messages: messages.map((m) => ({ from: m.sender, text: m.text, at: new Date(m.at).toISOString() })),
            createdAt: new Date(row.created_at).toISOString(),
            lastMessageAt: new Date(last).toISOString(),
        };
    };

    router.get("/api/me/feedback", (ctx) => {
        const user = ctx.user();
        return { json: { items: q.threads.all(user.id, LISTED).map(threadJson) } };
    });

    router.post("/api/me/feedback", (ctx) => {
        const user = ctx.user();
        const text = typeof ctx.body.text === "string" ? ctx.body.text.trim() : "";
        if (!text || [...text].length > MAX_TEXT)
            throw badInput("text", "badFeedback");
        return ctx.tx(() => {
            const now = ctx.now();
            if (q.openedSince.get(user.id, now - 86400000).n >= DAILY_THREADS)
                throw new ApiError(429, "TOO_MANY_FEEDBACK", "feedbackLimit");
            const id = "fb_" + crypto.randomBytes(9).toString("hex");
            q.insertThread.run(id, user.id, now);
            q.insertMessage.run(id, "user", text, now);
            return { status: 201, json: threadJson(q.thread.get(id)) };
        });
    });
}

module.exports = { name: "feedback", migrations, register };
