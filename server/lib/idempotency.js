// Requests that carry an Idempotency-Key: the first one with a key is carried out and its answer
// kept with it, in the same transaction as its writes; a repeat of that key by the same user (a
// reply that was lost, an app that died before it dropped the entry from its queue) gets the kept
// answer and changes nothing. The same key on a different request is refused.
"use strict";

const crypto = require("crypto");
const { ApiError } = require("./http_kit");

const KEEP_DAYS = 60;

const migrations = [
    `CREATE TABLE idempotent_requests (
        user_id TEXT NOT NULL,
        key TEXT NOT NULL,
        method TEXT NOT NULL,
        path TEXT NOT NULL,
        body_hash TEXT NOT NULL,
        status INTEGER NOT NULL,
        response TEXT,
        created_at INTEGER NOT NULL,
        PRIMARY KEY (user_id, key)
    )`,
];

// JSON with the keys of every object sorted, so the same body always hashes the same.
function canonical(value) {
    if (Array.isArray(value))
        return `[${value.map(canonical).join(",")}]`;
    if (value && typeof value === "object")
        return `{${Object.keys(value).sort().map((k) => `${JSON.stringify(k)}:${canonical(value[k])}`).join(",")}}`;
    return JSON.stringify(value);
}

function create(server) {
    const db = server.db;
    const find = db.prepare("SELECT * FROM idempotent_requests WHERE user_id = ? AND key = ?");
    const insert = db.prepare(`INSERT INTO idempotent_requests
        (user_id, key, method, path, body_hash, status, response, created_at)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?)`);
    db.prepare("DELETE FROM idempotent_requests WHERE created_at < ?")
        .run(server.now() - KEEP_DAYS * 86400000);

    return {
        // Runs `fn` (the request's writes, answering {status, json}) in the request's one
        // transaction, once per key. With `grouped` that transaction is the request's share of
        // the group commit (ctx.groupTx), and the answer a promise.
        run(ctx, userId, fn, { grouped = false } = {}) {
            const tx = (body) => (grouped ? ctx.groupTx(body) : ctx.tx(body));
            const raw = ctx.req.headers["idempotency-key"];
            if (raw === undefined)
                return tx(fn);
            const key = String(raw);
            if (!/^[\x21-\x7e]{1,200}$/.test(key))
                throw new ApiError(400, "BAD_IDEMPOTENCY_KEY", "badKey");
            const path = new URL(ctx.req.url, "http://loopback").pathname;
            const bodyHash = crypto.createHash("sha256").update(canonical(ctx.body)).digest("hex");
            return tx(() => {
                const kept = find.get(userId, key);
                if (kept) {
                    if (kept.method !== ctx.req.method || kept.path !== path || kept.body_hash !== bodyHash)
                        throw new ApiError(422, "IDEMPOTENCY_KEY_REUSED", "keyReused");
                    ctx.res.setHeader("Idempotent-Replayed", "true");
                    return { status: kept.status, json: kept.response === null ? undefined : JSON.parse(kept.response) };
                }
                const answer = fn();
                const status = answer.status || (answer.json === undefined ? 204 : 200);
                insert.run(userId, key, ctx.req.method, path, bodyHash, status,
                    answer.json === undefined ? null : JSON.stringify(answer.json), server.now());
                return answer;
            });
        },
    };
}

module.exports = { migrations, create, canonical };
