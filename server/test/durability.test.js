// The real program as a child process: what it says at start, restarts, kills in the middle of
// a write, and input that must not bring it down.
"use strict";

const assert = require("node:assert/strict");
const net = require("node:net");
const { test } = require("node:test");
const { ACTIVITY_IDS, spawnServer, startServer, tempDir, signIn } = require("./helpers");
const { schemaVersion, open } = require("../lib/db");
const accounts = require("../areas/accounts");

test("it listens on loopback only and says so; a restart keeps accounts and progress", async (t) => {
    const dataDir = tempDir();
    const first = await spawnServer(dataDir);
    t.after(() => first.child.kill("SIGKILL"));
    assert.match(first.firstLine, /listening on http:\/\/127\.0\.0\.1:\d+ \(loopback only/);
    const reg = await first.call("POST", "/api/auth/register", { body: { email: "keep@example.test", password: "secret1", birthYear: 2010 } });
    assert.equal(reg.status, 201);
    const token = reg.json.token;
    await first.call("POST", "/api/me/progress/complete/act-states-quiz", { token, body: { topicId: "top-states", unlockBadges: ["first-star"] } });
    const before = (await first.call("GET", "/api/me/progress", { token })).json;
    assert.deepEqual((await first.stop()), { code: 0, signal: null });

    const second = await spawnServer(dataDir);
    t.after(() => second.child.kill("SIGKILL"));
    assert.equal((await second.call("GET", "/api/me", { token })).status, 200, "sessions survive");
    assert.deepEqual((await second.call("GET", "/api/me/progress", { token })).json, before);
    await signIn(second.call, "keep@example.test", "secret1");
    // The sample accounts are made once, not again at every start.
    await second.stop();
    const db = open(dataDir);
    assert.equal(db.prepare("SELECT COUNT(*) AS n FROM users WHERE email LIKE '%@zirvel.test'").get().n, 2);
    assert.equal(schemaVersion(db, "accounts"), accounts.migrations.length);
    db.close();
});

test("a kill in the middle of a write leaves none of it, and everything before it", async (t) => {
    const dataDir = tempDir();
    const crashing = await spawnServer(dataDir, { ZIRVEL_SERVER_CRASH_AT: "progress-complete" });
    t.after(() => crashing.child.kill("SIGKILL"));
    const token = await signIn(crashing.call, "learner@zirvel.test", "learner123");
    // A topic test goes through untouched by the crash point.
    assert.equal((await crashing.call("POST", "/api/me/progress/topic-test/top-types", { token, body: { phase: "pre", score: 2, total: 4 } })).status, 200);
    await assert.rejects(crashing.call("POST", "/api/me/progress/complete/act-states-quiz",
        { token, body: { topicId: "top-states", unlockBadges: ["first-star"] }, headers: { "Idempotency-Key": "k1" } }));
    assert.equal((await crashing.exited).signal, "SIGKILL");

    const restarted = await spawnServer(dataDir);
    t.after(() => restarted.child.kill("SIGKILL"));
    const p = (await restarted.call("GET", "/api/me/progress", { token })).json;
    assert.equal(p.topicTests.length, 1, "the answered write is kept");
    assert.equal(p.activitiesCompleted, 0, "the completion is not half stored");
    assert.deepEqual(p.unlockedBadges, []);
    // The app sends the entry again with its key; it goes through as new.
    const retry = await restarted.call("POST", "/api/me/progress/complete/act-states-quiz",
        { token, body: { topicId: "top-states", unlockBadges: ["first-star"] }, headers: { "Idempotency-Key": "k1" } });
    assert.equal(retry.status, 200);
    assert.equal(retry.headers.get("idempotent-replayed"), null);
    assert.deepEqual(retry.json.unlockedBadges, ["first-star"]);
    await restarted.stop();
});

test("every write answered before a kill -9 under load is there after the restart", async (t) => {
    const dataDir = tempDir();
    const server = await spawnServer(dataDir);
    t.after(() => server.child.kill("SIGKILL"));
    const token = await signIn(server.call, "learner@zirvel.test", "learner123");
    const answered = new Set();
    let sent = 0;
    // Four senders in parallel; the kill comes once a good number are answered, while others
    // are still on their way.
    const sender = async () => {
        for (;;) {
            // A kill comes long before the catalogue's activities are used up.
            const id = ACTIVITY_IDS[sent++ % ACTIVITY_IDS.length];
            try {
                const res = await server.call("POST", `/api/me/progress/complete/${id}`, { token, body: { topicId: "t" } });
                if (res.status !== 200)
                    throw new Error(`status ${res.status}`);
                answered.add(id);
                if (answered.size === 40)
                    server.child.kill("SIGKILL");
            } catch {
                return;
            }
        }
    };
    await Promise.all([0, 1, 2, 3].map(sender));
    await server.exited;
    assert.ok(answered.size >= 40);

    const restarted = await spawnServer(dataDir);
    t.after(() => restarted.child.kill("SIGKILL"));
    const stored = new Set((await restarted.call("GET", "/api/me/progress", { token })).json.completedActivities.map((c) => c.activityId));
    for (const id of answered)
        assert.ok(stored.has(id), `${id} was answered but is lost`);
    await restarted.stop();
});

// Sends raw bytes and answers what came back before the server closed the connection.
function rawExchange(origin, bytes) {
    const { hostname, port } = new URL(origin);
    return new Promise((resolve) => {
        const socket = net.connect(Number(port), hostname, () => socket.end(bytes));
        let reply = "";
        socket.on("data", (chunk) => { reply += chunk; });
        socket.on("close", () => resolve(reply));
        socket.on("error", () => resolve(reply));
    });
}

test("a request refused as malformed is logged with its headers' names and odd bytes, never their values", async (t) => {
    const lines = [];
    const { server } = await startServer(t, { server: { log: (line) => lines.push(line) } });
    const reply = await rawExchange(server.origin, "GET /api/me/progress?day=1 HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer secret-token\r\nx-locale: e\u0001n\r\n\r\n");
    assert.match(reply, /^HTTP\/1\.1 400/);
    const line = lines.find((l) => l.startsWith("malformed request refused"));
    assert.ok(line, lines.join("\n"));
    assert.match(line, /HPE_INVALID_HEADER_TOKEN/);
    assert.match(line, /"x-locale" \[0x1\]/);
    assert.match(line, /"Authorization"/);
    assert.doesNotMatch(line, /secret-token|day=1/);
});

test("malformed requests get an error status and the server goes on", async (t) => {
    const server = await spawnServer(tempDir());
    t.after(() => server.child.kill("SIGKILL"));
    assert.match(await rawExchange(server.origin, "NONSENSE\r\n\r\n"), /^HTTP\/1\.1 400/);
    assert.match(await rawExchange(server.origin, `GET /api/me HTTP/1.1\r\nHost: x\r\nX-Big: ${"a".repeat(20000)}\r\n\r\n`), /^HTTP\/1\.1 431|^HTTP\/1\.1 400/);
    const cases = [
        ["POST", "/api/auth/login", { raw: "x".repeat(300 * 1024) }, 413],
        ["POST", "/api/auth/login", { raw: "{\"email\":" }, 400],
        ["POST", "/api/auth/login", { raw: "\u0000\u0001\u0002" }, 400],
        ["GET", "/api/me/progress/complete/x", {}, 405],
        ["PUT", "/api/me", {}, 405],
        ["GET", "/api/nothing-here", {}, 404],
        ["GET", "/avatars/%E0%A4%A", {}, 400],
        ["POST", "/api/me/progress/complete/%E0%A4%A", { body: {} }, 400],
    ];
    for (const [method, urlPath, options, status] of cases) {
        const res = await server.call(method, urlPath, options);
        assert.equal(res.status, status, `${method} ${urlPath}`);
        assert.equal(typeof res.json.code, "string");
    }
    assert.equal((await server.call("GET", "/api/config")).status, 200, "still answering");
    assert.deepEqual(await server.stop(), { code: 0, signal: null });
});
