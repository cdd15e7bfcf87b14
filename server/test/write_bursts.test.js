// Writes that many clients make at the same moment (a class finishing a lesson): committed in
// batches, so that a burst costs the disk a few syncs rather than one per write. That each write
// is answered only once its batch is on disk is what the kill tests of durability.test.js hold.
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const net = require("node:net");
const path = require("node:path");
const { test } = require("node:test");
const { ACTIVITY_IDS, startServer, registerLearner } = require("./helpers");
const { FILE_NAME } = require("../lib/db");

// The transactions committed to the write-ahead log since it was last emptied: the frames of
// its current run (those whose salts are the header's) that end a transaction (a nonzero
// database size after the commit). Each one is a full sync of the disk.
function walCommits(dataDir) {
    const wal = fs.readFileSync(path.join(dataDir, `${FILE_NAME}-wal`));
    if (wal.length < 32)
        return 0;
    const pageSize = wal.readUInt32BE(8);
    const salts = wal.subarray(16, 24);
    let commits = 0;
    for (let at = 32; at + 24 + pageSize <= wal.length; at += 24 + pageSize) {
        if (!wal.subarray(at + 8, at + 16).equals(salts))
            break;
        if (wal.readUInt32BE(at + 4) !== 0)
            ++commits;
    }
    return commits;
}

// The replies on one connection, one promise per reply (their status and body), in order.
function replies(socket) {
    let text = "";
    const waiting = [];
    socket.setEncoding("latin1");
    socket.on("data", (chunk) => {
        text += chunk;
        for (;;) {
            const head = text.indexOf("\r\n\r\n");
            if (head < 0 || !waiting.length)
                return;
            const length = Number(/content-length: (\d+)/i.exec(text.slice(0, head))?.[1] ?? 0);
            if (text.length < head + 4 + length)
                return;
            waiting.shift()({ status: Number(/^HTTP\/1\.1 (\d+)/.exec(text)[1]), body: text.slice(head + 4, head + 4 + length) });
            text = text.slice(head + 4 + length);
        }
    });
    return () => new Promise((resolve) => waiting.push(resolve));
}

// One connection per request, each taken by the server (a first request answered on it), then
// every request sent at once; answers the status of each reply.
async function sendAtOnce(origin, requests) {
    const { port } = new URL(origin);
    const connections = await Promise.all(requests.map(async () => {
        const socket = net.connect(Number(port), "127.0.0.1");
        const next = replies(socket);
        const answered = next();
        socket.write("GET /api/config HTTP/1.1\r\nHost: x\r\n\r\n");
        assert.equal((await answered).status, 200);
        return { socket, next };
    }));
    const answers = connections.map(({ next }) => next());
    requests.forEach(({ method, urlPath, token, body }, i) => {
        const bytes = Buffer.from(JSON.stringify(body));
        connections[i].socket.write(`${method} ${urlPath} HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer ${token}\r\n`
            + `Content-Type: application/json\r\nContent-Length: ${bytes.length}\r\n\r\n${bytes}`);
    });
    const statuses = (await Promise.all(answers)).map((a) => a.status);
    connections.forEach(({ socket }) => socket.destroy());
    return statuses;
}

test("completions arriving at once are committed together, every one of them stored", async (t) => {
    const { server, call, dataDir } = await startServer(t);
    const learners = await Promise.all([0, 1, 2, 3].map(() => registerLearner(call)));
    const requests = ACTIVITY_IDS.slice(0, 40).map((id, i) => ({
        method: "POST", urlPath: `/api/me/progress/complete/${id}`, token: learners[i % 4].token, body: { stars: 1 },
    }));
    server.db.pragma("wal_checkpoint(TRUNCATE)");
    assert.equal(walCommits(dataDir), 0);

    const statuses = await sendAtOnce(server.origin, requests);
    assert.deepEqual(statuses, requests.map(() => 200));
    // One commit per turn of the event loop that brought some of them: a few at most, not forty.
    const commits = walCommits(dataDir);
    assert.ok(commits >= 1 && commits <= 4, `${commits} commits for ${requests.length} completions`);
    for (const learner of learners)
        assert.equal((await call("GET", "/api/me/progress", { token: learner.token })).json.activitiesCompleted, 10);
});
