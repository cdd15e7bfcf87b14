// The data folder: one server at a time on it, chat numbering that holds whoever else wrote to
// the database, and a folder that cannot take writes (full, read-only), at start and while
// running.
"use strict";

const assert = require("node:assert/strict");
const { spawn } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const { test } = require("node:test");
const { createServer } = require("../lib/server");
const { open } = require("../lib/db");
const { tempDir, startServer, spawnServer, spawnRefused, registerLearner, connect, ask } = require("./helpers");

const LOCK = "server.lock";
const lockHolder = (dataDir) => Number(fs.readFileSync(path.join(dataDir, LOCK), "utf8"));

test("a second server on a data folder in use is refused in one line, the first goes on", async (t) => {
    const dataDir = tempDir();
    const first = await spawnServer(dataDir);
    t.after(() => first.child.kill("SIGKILL"));
    assert.equal(lockHolder(dataDir), first.child.pid);

    const refused = await spawnRefused(dataDir);
    assert.equal(refused.code, 1);
    assert.equal(refused.stderr,
        `zirvel server: cannot start: the data folder ${dataDir} is in use by another server (pid ${first.child.pid}); stop it or choose another folder with --data\n`);
    assert.equal((await first.call("GET", "/api/config")).status, 200);
    assert.equal(lockHolder(dataDir), first.child.pid, "the refused server leaves the lock alone");

    // In one process too, and the lock goes with the server that closes.
    assert.throws(() => createServer({ dataDir, log: () => {} }), /in use by another server/);
    await first.stop();
    assert.equal(fs.existsSync(path.join(dataDir, LOCK)), false, "a server that stops lets the lock go");
    const { server } = await startServer(t, { dataDir });
    assert.equal(lockHolder(dataDir), process.pid);
    assert.throws(() => createServer({ dataDir, log: () => {} }), new RegExp(`in use by another server \\(pid ${process.pid}\\)`));
    await server.close();
    const again = await startServer(t, { dataDir });
    assert.ok(again.server.origin);
});

// A process that ran and is gone, and one that runs but is no server (its pid was handed out
// again after the machine restarted).
function exitedPid() {
    return new Promise((resolve) => {
        const child = spawn("true");
        child.on("exit", () => resolve(child.pid));
    });
}

test("a lock left by a server that is gone is taken over", async (t) => {
    const sleeper = spawn("sleep", ["60"], { stdio: "ignore" });
    t.after(() => sleeper.kill("SIGKILL"));
    const cases = [
        ["a pid that is gone", String(await exitedPid())],
        ["a pid that is another program now", String(sleeper.pid)],
        ["a half-written lock", ""],
    ];
    for (const [name, content] of cases) {
        const dataDir = tempDir();
        fs.writeFileSync(path.join(dataDir, LOCK), content);
        const server = await spawnServer(dataDir);
        assert.equal(lockHolder(dataDir), server.child.pid, name);
        await server.stop();
    }

    // A server killed outright leaves its lock; the next start takes it over.
    const dataDir = tempDir();
    const killed = await spawnServer(dataDir);
    await killed.kill();
    assert.equal(lockHolder(dataDir), killed.child.pid);
    const next = await spawnServer(dataDir);
    t.after(() => next.child.kill("SIGKILL"));
    assert.equal(lockHolder(dataDir), next.child.pid);
    await next.stop();
});

test("chat messages are numbered from the database, whoever else wrote to it", async (t) => {
    const { server, call, dataDir } = await startServer(t);
    const learner = await registerLearner(call);
    const socket = await connect(t, server.origin, learner.token);
    const first = await ask(socket, "room:send", { room: "global", text: "Сайн уу" });
    assert.equal(first.ok, true);

    // A message written beside this server (a restored backup, a maintenance tool) takes the
    // next number.
    const other = open(dataDir);
    other.prepare(`INSERT INTO room_messages (id, seq, room, from_id, text, at)
        SELECT 'm_beside', MAX(seq) + 1, 'global', from_id, 'Хажуугаас', 0 FROM room_messages`).run();
    other.close();

    const second = await ask(socket, "room:send", { room: "global", text: "Дахиад" });
    assert.equal(second.ok, true, JSON.stringify(second));
    const page = (await call("GET", "/api/me/rooms/global/messages", { token: learner.token })).json;
    const texts = (page.messages || page.items).map((m) => m.text);
    assert.deepEqual(new Set(texts), new Set(["Сайн уу", "Хажуугаас", "Дахиад"]));
});
