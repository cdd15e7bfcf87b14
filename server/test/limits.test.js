// What holds the server up under load and against slow or greedy clients: the listen queue and
// the hashing threads of the real program, a bounded wait for password hashing, a time limit on
// each request, a cap on connections, and one line in the log for a request the client gave up.
"use strict";

const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const net = require("node:net");
const os = require("node:os");
const { test } = require("node:test");
const passwords = require("../lib/passwords");
const { clientOf, tempDir, startServer, spawnServer, signIn, registerLearner, connect, ask } = require("./helpers");

const portOf = (origin) => Number(new URL(origin).port);

test("the real program queues a burst of connections and hashes passwords on a thread per core", async (t) => {
    const server = await spawnServer(tempDir(), { UV_THREADPOOL_SIZE: "" });
    t.after(() => server.child.kill("SIGKILL"));
    // ss shows a listening socket's backlog as its Send-Q.
    const line = execFileSync("ss", ["-ltnH", `sport = :${portOf(server.origin)}`], { encoding: "utf8" }).trim();
    const backlog = Number(line.split(/\s+/)[2]);
    const kernelCap = Number(fs.readFileSync("/proc/sys/net/core/somaxconn", "utf8"));
    assert.ok(backlog >= Math.min(1024, kernelCap), `listen backlog ${backlog}`);

    // Beside one told to use libuv's default of four, it has as many more threads as the pool is
    // larger, once a sign-in has started the pool.
    const four = await spawnServer(tempDir(), { UV_THREADPOOL_SIZE: "4" });
    t.after(() => four.child.kill("SIGKILL"));
    await signIn(server.call, "learner@zirvel.test", "learner123");
    await signIn(four.call, "learner@zirvel.test", "learner123");
    const threads = (s) => fs.readdirSync(`/proc/${s.child.pid}/task`).length;
    assert.equal(threads(server) - threads(four), Math.min(Math.max(os.availableParallelism(), 4), 16) - 4);
    await four.stop();
    await server.stop();
});

test("past the bounded wait for password hashing a sign-in is answered busy, to try again", async (t) => {
    const { call } = await startServer(t);
    passwords.setQueueLimit(2);
    t.after(() => passwords.setQueueLimit());
    const answers = await Promise.all(Array.from({ length: 10 }, () =>
        call("POST", "/api/auth/login", { body: { email: "learner@zirvel.test", password: "learner123" }, headers: { "x-locale": "en" } })));
    const busy = answers.filter((a) => a.status === 503);
    assert.ok(busy.length >= 1 && answers.filter((a) => a.status === 200).length >= 2, answers.map((a) => a.status).join(" "));
    assert.equal(busy.length + answers.filter((a) => a.status === 200).length, 10);
    assert.deepEqual(busy[0].json, { error: "The server is busy. Please try again in a few seconds.", code: "BUSY" });
    assert.equal(busy[0].headers.get("retry-after"), "1");
    passwords.setQueueLimit();
    await signIn(call, "learner@zirvel.test", "learner123");
});

// Sends `head`, then one byte of `dribble` every 100 ms; answers what came back and whether
// the server closed the connection before the dribble ran out.
function dribble(origin, head, dribbleBytes) {
    return new Promise((resolve) => {
        const socket = net.connect(portOf(origin), "127.0.0.1", () => socket.write(head));
        let reply = "";
        let i = 0;
        const timer = setInterval(() => {
            if (i < dribbleBytes.length)
                return void socket.write(dribbleBytes[i++]);
            clearInterval(timer);
            socket.destroy();
            resolve({ reply, closedByServer: false });
        }, 100);
        socket.on("data", (chunk) => { reply += chunk; });
        socket.on("error", () => {});
        socket.on("close", () => {
            clearInterval(timer);
            resolve({ reply, closedByServer: i < dribbleBytes.length });
        });
    });
}

test("a request that dribbles in is cut off when its time is up, however often a byte comes", async (t) => {
    const lines = [];
    const { server } = await startServer(t, { server: { requestTimeoutMs: 1200, headersTimeoutMs: 800, log: (l) => lines.push(l) } });
    const cases = [
        ["headers", "GET /api/config HTTP/1.1\r\nHost: x\r\n", "X-Slow: " + "a".repeat(60)],
        ["body", "POST /api/auth/login HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 200\r\n\r\n", "{" + " ".repeat(60)],
    ];
    for (const [name, head, rest] of cases) {
        const started = Date.now();
        const { reply, closedByServer } = await dribble(server.origin, head, rest);
        assert.ok(closedByServer, `${name}: still open after ${Date.now() - started} ms`);
        assert.match(reply, /^HTTP\/1\.1 408/, name);
        assert.ok(Date.now() - started < 1200 + 1500, `${name}: closed after ${Date.now() - started} ms`);
    }
    assert.equal(lines.length, 2, lines.join("\n"));
    assert.ok(lines.every((l) => /^request timed out: 127\.0\.0\.1:\d+ after 1200 ms at most$/.test(l)), lines.join("\n"));
});

test("a connection opened ahead and never used is closed when its time is up, without an answer", async (t) => {
    const lines = [];
    const { server } = await startServer(t, { server: { requestTimeoutMs: 1200, headersTimeoutMs: 800, log: (l) => lines.push(l) } });
    const started = Date.now();
    const reply = await new Promise((resolve) => {
        const socket = net.connect(portOf(server.origin), "127.0.0.1");
        let text = "";
        socket.on("data", (chunk) => { text += chunk; });
        socket.on("error", () => {});
        socket.on("close", () => resolve(text));
    });
    // A 408 here would be taken by the client as the answer to whatever it sent on the
    // connection as the server gave up on it.
    assert.equal(reply, "");
    assert.ok(Date.now() - started < 800 + 1500, `closed after ${Date.now() - started} ms`);
    assert.deepEqual(lines, []);
});

test("connections past the cap are closed at once, and taken again once one closes", async (t) => {
    const lines = [];
    const { server, call } = await startServer(t, { server: { maxConnections: 3, log: (l) => lines.push(l) } });
    // Each from an address of its own: one address's idle connections make room for its next.
    const open = (localAddress) => new Promise((resolve) => {
        const socket = net.connect({ port: portOf(server.origin), host: "127.0.0.1", localAddress }, () => resolve(socket));
        socket.on("error", () => {});
    });
    const held = [await open("127.0.0.2"), await open("127.0.0.3"), await open("127.0.0.4")];
    const extra = await open("127.0.0.5");
    const reply = await new Promise((resolve) => {
        let text = "";
        extra.on("data", (chunk) => { text += chunk; });
        extra.on("close", () => resolve(text));
        extra.write("GET /api/config HTTP/1.1\r\nHost: x\r\n\r\n");
    });
    assert.equal(reply, "", "no answer past the cap");
    assert.deepEqual(lines, ["connection refused: over the cap of 3"]);

    const closed = new Promise((resolve) => held[0].on("close", resolve));
    held[0].destroy();
    await closed;
    const res = await call("GET", "/api/config", { headers: { Connection: "close" } });
    assert.equal(res.status, 200);
    for (const socket of held)
        socket.destroy();
});

// Connections from one loopback address that keep the server at its cap: each is opened again
// as soon as the server closes it. `full` resolves once the server has refused one.
function flood(origin, localAddress, opening, count) {
    const open = new Set();
    let stopped = false;
    let refused;
    const full = new Promise((resolve) => { refused = resolve; });
    const one = () => {
        const socket = net.connect({ port: portOf(origin), host: "127.0.0.1", localAddress });
        socket.on("error", () => {});
        socket.on("connect", () => {
            open.add(socket);
            socket.write(opening);
        });
        socket.on("close", () => {
            open.delete(socket);
            if (stopped)
                return;
            refused();
            setImmediate(one);
        });
    };
    for (let i = 0; i < count; ++i)
        one();
    return {
        full,
        held: () => open.size,
        stop() {
            stopped = true;
            for (const socket of open)
                socket.destroy();
        },
    };
}

test("one client holding every connection leaves room for the others, on its own address or another", async (t) => {
    const attacks = [
        ["headers that never end", "GET /api/config HTTP/1.1\r\nHost: x\r\nX-Slow: a"],
        ["a body that never ends", "POST /api/auth/login HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 1000\r\n\r\n{\"e"],
        ["connections that send nothing", ""],
    ];
    // The attacker on an address of its own, and on the app's own (one process beside the app).
    const places = [["127.0.0.2", "127.0.0.3"], ["127.0.0.1", "127.0.0.1"]];
    for (const [name, opening] of attacks) {
        for (const [from, other] of places) {
            await t.test(`${name}, from ${from}`, async (t) => {
                const cap = 20;
                const { server } = await startServer(t, { server: { maxConnections: cap } });
                const attacker = flood(server.origin, from, opening, 40);
                t.after(() => attacker.stop());
                await attacker.full;
                // What does nothing yet is held to half the cap; a request under way may take
                // the whole of it.
                assert.ok(server.connections.connections() >= (opening.startsWith("POST") ? cap - 1 : cap / 2),
                    `the attacker holds ${server.connections.connections()}`);
                const call = clientOf(server.origin, { localAddress: other });
                for (let i = 0; i < 5; ++i)
                    assert.equal((await call("GET", "/api/config")).status, 200);
                // What the attacker opens again meanwhile is its own to lose: the others' places stay.
                const calls = await Promise.all(Array.from({ length: 5 }, (_, i) =>
                    clientOf(server.origin, { localAddress: `127.0.1.${i + 1}` })("GET", "/api/config")));
                assert.deepEqual(calls.map((res) => res.status), [200, 200, 200, 200, 200]);
            });
        }
    }
});

test("a request the client gives up halfway is one line in the log, with no stack", async (t) => {
    let heard;
    const logged = new Promise((resolve) => { heard = resolve; });
    const lines = [];
    const { server } = await startServer(t, { server: { log: (l) => { lines.push(l); heard(); } } });
    const socket = net.connect(portOf(server.origin), "127.0.0.1", () =>
        socket.write("POST /api/auth/login HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n{\"email\":", () => setImmediate(() => socket.destroy())));
    socket.on("error", () => {});
    await logged;
    assert.equal(lines.length, 1);
    assert.match(lines[0], /^request aborted by the client: POST \/api\/auth\/login after \d+ ms$/);
});

test("read marks a whole room sends at once are stored, each with the message it was sent at", async (t) => {
    const { server, call } = await startServer(t);
    const [a, b, c] = [await registerLearner(call), await registerLearner(call), await registerLearner(call)];
    const [sa, sb, sc] = await Promise.all([a, b, c].map((l) => connect(t, server.origin, l.token)));
    const unread = async (l) => (await call("GET", "/api/me/rooms", { token: l.token })).json.rooms[0].unread;
    for (const text of ["Нэг", "Хоёр"])
        assert.equal((await ask(sa, "room:send", { room: "global", text })).ok, true);
    assert.deepEqual([await unread(b), await unread(c)], [2, 2]);

    for (let i = 0; i < 5; ++i) {
        sb.emit("room:read", { room: "global" });
        sc.emit("room:read", { room: "global" });
    }
    // An answered message after the marks: the marks were handled before it.
    await Promise.all([ask(sb, "room:online", {}), ask(sc, "room:online", {})]);
    assert.deepEqual([await unread(b), await unread(c)], [0, 0]);
    assert.equal((await ask(sa, "room:send", { room: "global", text: "Гурав" })).ok, true);
    assert.deepEqual([await unread(b), await unread(c)], [1, 1], "a mark covers the messages before it only");
});

test("an idle kept connection outlives the app's reuse of it: the next request after a pause is answered on it", async (t) => {
    const { server } = await startServer(t);
    // The app's HTTP client reuses an idle connection for this long; the server keeps one
    // longer, and gives a request's headers longer still.
    const header = fs.readFileSync(require.resolve("../../platform/http/http_client.h"), "utf8");
    const reuse = /kIdleReuse\{(\d+)\}/.exec(header);
    assert.ok(reuse, "the app's idle reuse is not found in http_client.h");
    const reuseMs = Number(reuse[1]) * 1000;
    assert.ok(server.http.keepAliveTimeout > reuseMs, `kept ${server.http.keepAliveTimeout} ms, reused ${reuseMs} ms`);
    assert.ok(server.http.headersTimeout > server.http.keepAliveTimeout, `headers ${server.http.headersTimeout} ms`);
    assert.ok(server.http.requestTimeout >= server.http.headersTimeout);

    // A pause longer than Node's own keep-alive (5 s), as between two phases of a lesson.
    const socket = net.connect(portOf(server.origin), "127.0.0.1");
    socket.on("error", () => {});
    let text = "";
    let closed = false;
    socket.on("data", (chunk) => { text += chunk; });
    socket.on("close", () => { closed = true; });
    const answers = (n) => new Promise((resolve) => {
        const check = () => ((text.match(/HTTP\/1\.1 200/g) || []).length >= n || closed ? resolve() : socket.once("data", check));
        check();
        socket.once("close", resolve);
    });
    const request = "GET /api/config HTTP/1.1\r\nHost: x\r\n\r\n";
    socket.write(request);
    await answers(1);
    const pause = new Promise((resolve) => setTimeout(resolve, 6500));
    await Promise.race([pause, new Promise((resolve) => socket.once("close", resolve))]);
    assert.equal(closed, false, "the server closed the idle connection");
    socket.write(request);
    await answers(2);
    assert.equal((text.match(/HTTP\/1\.1 200/g) || []).length, 2);
    socket.destroy();
});
