// Exam-practice writes against a kill of the real program: an answer the server confirmed is
// there after a restart, a save or finish cut off in the middle leaves nothing half done.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { spawnServer, tempDir, signIn } = require("./helpers");

async function startedAttempt(server) {
    const token = await signIn(server.call, "learner@zirvel.test", "learner123");
    const res = await server.call("POST", "/api/eesh/attempts", { token, body: { mode: "full", year: 2025, variant: "A" } });
    assert.equal(res.status, 201);
    return { token, id: res.json.attempt.id };
}

test("a save cut off by a kill is not half stored; the answers confirmed before it are kept", async (t) => {
    const dataDir = tempDir();
    const crashing = await spawnServer(dataDir, { ZIRVEL_SERVER_CRASH_AT: "eesh-answers" });
    t.after(() => crashing.child.kill("SIGKILL"));
    const { token, id } = await startedAttempt(crashing);
    await assert.rejects(crashing.call("PUT", `/api/eesh/attempts/${id}/answers`,
        { token, body: { answers: { "chem-2025-A-1": "B", "chem-2025-A-6.1": { a: 8, b: 8 } } } }));
    assert.equal((await crashing.exited).signal, "SIGKILL");

    const restarted = await spawnServer(dataDir);
    t.after(() => restarted.child.kill("SIGKILL"));
    const kept = (await restarted.call("GET", `/api/eesh/attempts/${id}`, { token })).json;
    assert.deepEqual([kept.status, kept.answers], ["active", {}]);
    // The app sends the same save again and it goes through; then a kill -9 after the reply.
    assert.equal((await restarted.call("PUT", `/api/eesh/attempts/${id}/answers`,
        { token, body: { answers: { "chem-2025-A-1": "B", "chem-2025-A-6.1": { a: 8, b: 8 } } } })).status, 200);
    await restarted.kill();

    const third = await spawnServer(dataDir);
    t.after(() => third.child.kill("SIGKILL"));
    const after = (await third.call("GET", `/api/eesh/attempts/${id}`, { token })).json;
    assert.deepEqual(after.answers, { "chem-2025-A-1": "B", "chem-2025-A-6.1": { a: 8, b: 8 } });
    await third.stop();
});

test("a finish cut off by a kill leaves the attempt open with its answers and no notebook entry", async (t) => {
    const dataDir = tempDir();
    const crashing = await spawnServer(dataDir, { ZIRVEL_SERVER_CRASH_AT: "eesh-finish" });
    t.after(() => crashing.child.kill("SIGKILL"));
    const { token, id } = await startedAttempt(crashing);
    assert.equal((await crashing.call("PUT", `/api/eesh/attempts/${id}/answers`, { token, body: { answers: { "chem-2025-A-2": "A" } } })).status, 200);
    await assert.rejects(crashing.call("POST", `/api/eesh/attempts/${id}/finish`, { token }));
    await crashing.exited;

    const restarted = await spawnServer(dataDir);
    t.after(() => restarted.child.kill("SIGKILL"));
    const open = (await restarted.call("GET", `/api/eesh/attempts/${id}`, { token })).json;
    assert.deepEqual([open.status, open.answers], ["active", { "chem-2025-A-2": "A" }]);
    const counts = (await restarted.call("GET", "/api/eesh/mistakes?bucket=soon", { token })).json.counts;
    assert.equal(counts.soon, 0);
    const done = (await restarted.call("POST", `/api/eesh/attempts/${id}/finish`, { token })).json;
    assert.equal(done.status, "finished");
    assert.equal((await restarted.call("GET", "/api/eesh/mistakes?bucket=soon", { token })).json.counts.soon, 1);
    await restarted.stop();
});
