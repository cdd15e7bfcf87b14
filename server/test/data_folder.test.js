// The data folder: one server at a time on it, chat numbering that holds whoever else wrote to
// the database, and a folder that cannot take writes (full, read-only), at start and while
// running.
"use strict";

const assert = require("node:assert/strict");
const { spawn, spawnSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const { test } = require("node:test");
const { createServer } = require("../lib/server");
const { open } = require("../lib/db");
const { failure } = require("../realtime/guarded");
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

test("of servers started on one folder at the same moment, one takes it and the others are refused", async (t) => {
    const dataDir = tempDir();
    const starts = await Promise.allSettled(Array.from({ length: 4 }, () => spawnServer(dataDir)));
    const started = starts.filter((s) => s.status === "fulfilled").map((s) => s.value);
    for (const s of started)
        t.after(() => s.child.kill("SIGKILL"));
    assert.equal(started.length, 1, starts.map((s) => s.reason && s.reason.message).join("\n"));
    for (const refused of starts.filter((s) => s.status === "rejected"))
        assert.match(refused.reason.message, /in use by another server/);
    assert.equal(lockHolder(dataDir), started[0].child.pid);
    assert.deepEqual(fs.readdirSync(dataDir).filter((f) => f.startsWith(LOCK)), [LOCK], "no files left beside the lock");
    await started[0].stop();
});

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

// A tmpfs of `size` bytes of its own, or null where this user may not mount one. Unmounted
// after the test even with files still open in it.
function smallDisk(t, size) {
    const dir = tempDir("zirvel-disk-");
    const mounted = spawnSync("mount", ["-t", "tmpfs", "-o", `size=${size}`, "tmpfs", dir], { stdio: "ignore" });
    if (mounted.status !== 0)
        return null;
    t.after(() => {
        spawnSync("umount", ["-l", dir], { stdio: "ignore" });
        fs.rmSync(dir, { recursive: true, force: true });
    });
    return dir;
}

// Writes a file until the disk is full; answers its path.
function fillDisk(dir) {
    const file = path.join(dir, "filler");
    const fd = fs.openSync(file, "w");
    const chunk = Buffer.alloc(64 * 1024, 1);
    try {
        for (;;) {
            try {
                fs.writeSync(fd, chunk);
            } catch (err) {
                if (err.code !== "ENOSPC")
                    throw err;
                if (chunk.length === 1)
                    break;
                return fillRest(fd, file);
            }
        }
    } finally {
        fs.closeSync(fd);
    }
    return file;
}

// The last bytes, a page at a time, so that nothing is left.
function fillRest(fd, file) {
    const page = Buffer.alloc(4096, 1);
    for (;;) {
        try {
            fs.writeSync(fd, page);
        } catch (err) {
            if (err.code === "ENOSPC")
                return file;
            throw err;
        }
    }
}

test("a disk that fills up answers STORAGE_FULL for writes, keeps what was answered, and recovers", async (t) => {
    const dataDir = smallDisk(t, 8 * 1024 * 1024);
    if (!dataDir)
        return t.skip("mounting a small disk needs root");
    const lines = [];
    const { server, call } = await startServer(t, { dataDir, server: { log: (line) => lines.push(line) } });
    const learner = await registerLearner(call);
    const socket = await connect(t, server.origin, learner.token);
    const complete = (key) => call("POST", "/api/me/progress/complete/act-states-quiz",
        { token: learner.token, body: { topicId: "top-states", stars: 1 }, headers: { "Idempotency-Key": key, "x-locale": "en" } });
    assert.equal((await complete("k-before")).status, 200);

    const filler = fillDisk(dataDir);
    const answered = [];
    let refused = null;
    for (let i = 0; i < 5000 && !refused; ++i) {
        const res = await complete(`k${i}`);
        if (res.status === 200)
            answered.push(`k${i}`);
        else
            refused = { key: `k${i}`, res };
    }
    assert.ok(refused, "the disk never filled");
    assert.equal(refused.res.status, 507);
    assert.deepEqual(refused.res.json, { error: "The server's disk is full, so this was not saved. Please try again later.", code: "STORAGE_FULL" });
    assert.deepEqual(lines.filter((l) => /storage full|failed/.test(l)), [`storage full: POST /api/me/progress/complete/act-states-quiz not stored (SQLITE_FULL)`]);
    assert.equal((await call("GET", "/api/me/progress", { token: learner.token })).status, 200, "reads go on");
    const chat = await ask(socket, "room:send", { room: "global", text: "Сайн уу" });
    assert.equal(chat.code, "STORAGE_FULL");

    fs.rmSync(filler);
    const retried = await complete(refused.key);
    assert.equal(retried.status, 200, "the same request goes through once there is space");
    assert.equal(retried.headers.get("idempotent-replayed"), null, "the refused request was not half stored");
    assert.equal((await ask(socket, "room:send", { room: "global", text: "Сайн уу" })).ok, true);
    for (const key of ["k-before", ...answered])
        assert.equal((await complete(key)).headers.get("idempotent-replayed"), "true", `${key} was answered and must be kept`);
    await server.close();
});

test("a full disk's refusals are one line a second in the log, each with the count of those it stands for", async (t) => {
    // The lines of a flood add up to every refusal: "… (and N more since the last line)".
    const lines = [];
    let heard = 0;
    let allHeard;
    const everyRefusal = new Promise((resolve) => { allHeard = resolve; });
    const log = (line) => {
        lines.push(line);
        const m = / \(and (\d+) more since the last line\)$/.exec(line);
        heard += 1 + (m ? Number(m[1]) : 0);
        if (heard === 300)
            allHeard();
    };
    const { server, call } = await startServer(t, { server: { log } });
    const full = () => Object.assign(new Error("database or disk is full"), { code: "SQLITE_FULL" });
    server.router.post("/api/full-disk", () => {
        throw full();
    });
    const started = Date.now();
    const answers = await Promise.all(Array.from({ length: 200 }, () => call("POST", "/api/full-disk", { body: {} })));
    assert.deepEqual(new Set(answers.map((res) => res.status)), new Set([507]));
    // The realtime channel's refusals go into the same lines.
    for (let i = 0; i < 100; ++i)
        assert.equal(failure(log, "room:send", full()).code, "STORAGE_FULL");
    await everyRefusal;
    const seconds = Math.ceil((Date.now() - started) / 1000);
    assert.equal(lines[0], "storage full: POST /api/full-disk not stored (SQLITE_FULL)");
    assert.ok(lines.length <= seconds + 1, `${lines.length} lines in ${seconds} s`);
    assert.ok(lines.every((line) => /^storage full: (POST \/api\/full-disk|room:send) not stored \(SQLITE_FULL\)/.test(line)), lines.join("\n"));
});

test("a data folder that cannot take writes stops the start with one line naming it and the cause", async (t) => {
    const full = smallDisk(t, 1024 * 1024);
    const readOnly = smallDisk(t, 1024 * 1024);
    if (!full || !readOnly)
        return t.skip("mounting a small disk needs root");
    for (const dir of [full, readOnly]) {
        const first = await spawnServer(dir);
        await first.stop();
    }
    fillDisk(full);
    assert.equal(spawnSync("mount", ["-o", "remount,ro", readOnly]).status, 0);
    const notFolder = path.join(tempDir(), "a-file");
    fs.writeFileSync(notFolder, "");

    const cases = [
        [full, `the data folder ${full} is full (no space left on its disk); free some space and start again`],
        [readOnly, `the data folder ${readOnly} is read-only; choose a writable folder with --data`],
        [notFolder, `the data folder ${notFolder} is not a folder; choose a folder with --data`],
    ];
    for (const [dir, cause] of cases) {
        const refused = await spawnRefused(dir);
        assert.equal(refused.code, 1, dir);
        assert.equal(refused.stderr, `zirvel server: cannot start: ${cause}\n`);
    }
});
