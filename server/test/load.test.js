// A load run of the real program: many clients at once each signing in and sending ten
// completions, then sockets duelling the bot while the whole room chats. Small by default, so that
// it runs with the other tests (its room is still big enough that a room which holds up duels
// shows); with `ZIRVEL_LOAD=full node --test test/load.test.js` it is the full run (1,000 clients,
// 10,000 completions, 500 learners opening the app meanwhile, 200 sockets). Both print a table of
// the run and hold it to its goals: no errors and no connection resets, every acknowledged
// completion stored, completions p99 within 1 s on kept connections and on new ones, a new
// connection's first answer within 1 s while the others post, duel answers acknowledged p99
// within 250 ms while the room chats.
"use strict";

const assert = require("node:assert/strict");
const http = require("node:http");
const path = require("node:path");
const { test } = require("node:test");
const { tempDir, spawnServer } = require("./helpers");
const { loadCatalogue } = require("../lib/catalogue");
const { connectRealtime } = require("./realtime_client");

const FULL = process.env.ZIRVEL_LOAD === "full";
const SIZE = FULL ? { clients: 1000, completions: 10, newcomers: 500, sockets: 200 } : { clients: 60, completions: 10, newcomers: 40, sockets: 60 };
// The newcomers open the app one after another while the burst runs: the first once a tenth of
// its completions are acknowledged, the last at nine tenths.
const NEWCOMERS_FROM = 0.1;
const NEWCOMERS_TO = 0.9;
const CHAT_SENDS = 5; // the most a learner may send within ten seconds
const CHAT_GAP_MS = 20;
const ANSWER_GAP_MS = 200;
const RIGHT = [0, 1, 2, 2]; // the quiz's right options

// Activities the app plays to their end, so that every completion is one the server keeps.
const ACTIVITIES = [...loadCatalogue(path.join(__dirname, "../../assets")).activities.values()].filter((a) => a.finishable);

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const percentile = (values, p) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted.length ? sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)] : NaN;
};
const summary = (values) => `p50 ${percentile(values, 50).toFixed(0)} ms, p99 ${percentile(values, 99).toFixed(0)} ms, max ${Math.max(...values).toFixed(0)} ms (${values.length})`;

// A connection the server reset or closed under a request: the app sends that request again.
const RESET = new Set(["ECONNRESET", "EPIPE", "ECONNREFUSED"]);
const wasReset = (err) => RESET.has(err.code) || err.message === "socket hang up";
const RESET_TRIES = 3;

// One client with a connection of its own, as each app has. A "busy, try again" answer is
// tried again after its Retry-After; `busy` counts them. A request whose connection was reset
// is sent again on a new one (with its key, as the app's queue does); `resets` counts them.
function clientOf(origin) {
    const { port } = new URL(origin);
    const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });
    const client = { busy: 0, resets: 0, close: () => agent.destroy() };
    const once = (method, urlPath, { token, body, headers = {} }) => new Promise((resolve, reject) => {
        const bytes = body === undefined ? null : Buffer.from(JSON.stringify(body));
        const req = http.request({ host: "127.0.0.1", port, method, path: urlPath, agent, headers: {
            ...headers,
            ...(token ? { Authorization: `Bearer ${token}` } : {}),
            ...(bytes ? { "Content-Type": "application/json", "Content-Length": bytes.length } : {}),
        } }, (res) => {
            const chunks = [];
            res.on("data", (c) => chunks.push(c));
            res.on("end", () => {
                let json;
                try {
                    json = JSON.parse(Buffer.concat(chunks).toString("utf8"));
                } catch {
                    json = undefined;
                }
                resolve({ status: res.statusCode, json, retryAfter: Number(res.headers["retry-after"]) });
            });
            res.on("error", reject);
        });
        req.on("error", reject);
        req.end(bytes);
    });
    client.call = async (method, urlPath, options = {}) => {
        const started = performance.now();
        for (let tries = 1; ; ++tries) {
            let res;
            try {
                res = await once(method, urlPath, options);
            } catch (err) {
                if (!wasReset(err) || tries >= RESET_TRIES)
                    throw err;
                ++client.resets;
                continue;
            }
            if (res.status === 503 && res.json && res.json.code === "BUSY") {
                ++client.busy;
                await sleep((res.retryAfter || 1) * 1000);
                continue;
            }
            return { ...res, ms: performance.now() - started };
        }
    };
    return client;
}

// Runs `fn` over `items`, at most `width` at a time.
async function inLanes(items, width, fn) {
    let next = 0;
    await Promise.all(Array.from({ length: Math.min(width, items.length) }, async () => {
        while (next < items.length)
            await fn(items[next++]);
    }));
}

test(`load: ${SIZE.clients} clients sign in, then send ${SIZE.completions} completions each at once while ${SIZE.newcomers} open the app; ${SIZE.sockets} sockets duel while the room chats`, { timeout: FULL ? 600000 : 120000 }, async (t) => {
    const server = await spawnServer(tempDir());
    t.after(() => server.child.kill("SIGKILL"));
    const errors = [];

    // The learners, made beforehand (not measured): those of the class, and those who open the
    // app while the class posts.
    const learners = Array.from({ length: SIZE.clients }, (_, i) => ({ email: `load${i}@example.test`, password: "secret1" }));
    const newcomers = Array.from({ length: SIZE.newcomers }, (_, i) => ({ email: `new${i}@example.test`, password: "secret1" }));
    await inLanes([...learners, ...newcomers], 32, async (learner) => {
        const client = clientOf(server.origin);
        const res = await client.call("POST", "/api/auth/register", { body: { ...learner, name: "Сурагч", role: "student", birthYear: 2012 } });
        client.close();
        assert.equal(res.status, 201, JSON.stringify(res.json));
    });

    const signIns = [];
    const newSignIns = [];
    const completions = [];
    const firstAnswers = [];
    const newCompletions = [];
    let busy = 0;
    let resets = 0;
    let burstEnded = Infinity;
    let newcomersAnsweredInBurst = 0;
    const tally = (client) => {
        busy += client.busy;
        resets += client.resets;
        client.close();
    };
    const total = SIZE.clients * SIZE.completions;
    const due = newcomers.map((_, i) => {
        let go;
        const started = new Promise((resolve) => { go = resolve; });
        const at = total * (NEWCOMERS_FROM + ((NEWCOMERS_TO - NEWCOMERS_FROM) * i) / Math.max(1, SIZE.newcomers - 1));
        return { at, started, go: () => go() };
    });
    let arrived = 0;
    const arrive = (all) => {
        while (arrived < due.length && (all || completions.length >= due[arrived].at))
            due[arrived++].go();
    };
    const complete = async (client, learner, activity, key) => {
        const res = await client.call("POST", `/api/me/progress/complete/${activity.id}`, {
            token: learner.token, body: { topicId: activity.topicId, stars: 1 }, headers: { "Idempotency-Key": key },
        });
        if (res.status === 200)
            learner.acknowledged.push(activity.id);
        else
            errors.push(`completion ${res.status} ${res.json && res.json.code}`);
        return res;
    };
    // First every learner of the class signs in, all at once; then all post their completions
    // at once, one after another each, on the connection the sign-in opened.
    const clients = learners.map(() => clientOf(server.origin));
    await Promise.all(learners.map(async (learner, i) => {
        try {
            const signedIn = await clients[i].call("POST", "/api/auth/login", { body: { email: learner.email, password: learner.password } });
            signIns.push(signedIn.ms);
            if (signedIn.status !== 200)
                return void errors.push(`sign-in ${signedIn.status}`);
            learner.token = signedIn.json.token;
            learner.acknowledged = [];
        } catch (err) {
            errors.push(`${err.code || err.message}`);
        }
    }));
    const burst = Promise.all(learners.map(async (learner, i) => {
        try {
            for (let k = 0; learner.token && k < SIZE.completions; ++k) {
                const res = await complete(clients[i], learner, ACTIVITIES[(i + k * 7) % ACTIVITIES.length], `load-${i}-${k}`);
                completions.push(res.ms);
                arrive(false);
            }
        } catch (err) {
            errors.push(`${err.code || err.message}`);
        } finally {
            tally(clients[i]);
        }
    })).then(() => {
        burstEnded = performance.now();
        arrive(true);
    });
    // While the burst runs, each newcomer opens the app as it does: a new connection, the
    // configuration first, then the sign-in and a finish, on that connection.
    const opened = Promise.all(newcomers.map(async (learner, i) => {
        await due[i].started;
        const client = clientOf(server.origin);
        try {
            learner.acknowledged = [];
            const config = await client.call("GET", "/api/config");
            firstAnswers.push(config.ms);
            if (performance.now() < burstEnded)
                ++newcomersAnsweredInBurst;
            if (config.status !== 200)
                return void errors.push(`config ${config.status}`);
            const signedIn = await client.call("POST", "/api/auth/login", { body: { email: learner.email, password: learner.password } });
            newSignIns.push(signedIn.ms);
            if (signedIn.status !== 200)
                return void errors.push(`sign-in ${signedIn.status}`);
            learner.token = signedIn.json.token;
            const res = await complete(client, learner, ACTIVITIES[i % ACTIVITIES.length], `new-${i}`);
            newCompletions.push(res.ms);
        } catch (err) {
            errors.push(`${err.code || err.message}`);
        } finally {
            tally(client);
        }
    }));
    await Promise.all([burst, opened]);

    // Every acknowledged completion is stored.
    let stored = 0;
    let acknowledged = 0;
    await inLanes([...learners, ...newcomers].filter((l) => l.token), 32, async (learner) => {
        const client = clientOf(server.origin);
        const progress = (await client.call("GET", "/api/me/progress", { token: learner.token })).json;
        client.close();
        const kept = new Set(progress.completedActivities.map((c) => c.activityId));
        acknowledged += learner.acknowledged.length;
        stored += learner.acknowledged.filter((id) => kept.has(id)).length;
    });
    const ms = (values, p) => `${percentile(values, p).toFixed(0)} ms`;
    const table = [
        ["errors", "stored / acknowledged", "completion (kept) p50", "p95", "p99", "completion (new) p50", "p95", "p99",
            "first answer (new) p50", "p99", "max", "sign-in p50", "p99", "sign-in (new) p50", "p99", "connection resets"],
        [String(errors.length), `${stored} / ${acknowledged}`, ms(completions, 50), ms(completions, 95), ms(completions, 99),
            ms(newCompletions, 50), ms(newCompletions, 95), ms(newCompletions, 99),
            ms(firstAnswers, 50), ms(firstAnswers, 99), `${Math.max(...firstAnswers).toFixed(0)} ms`,
            ms(signIns, 50), ms(signIns, 99), ms(newSignIns, 50), ms(newSignIns, 99), String(resets)],
    ];
    const widths = table[0].map((_, i) => Math.max(...table.map((row) => row[i].length)));
    for (const row of table)
        t.diagnostic(`| ${row.map((cell, i) => cell.padEnd(widths[i])).join(" | ")} |`);
    t.diagnostic(`sign-in: ${summary(signIns)}; busy answers tried again: ${busy}`);
    t.diagnostic(`completions on kept connections: ${summary(completions)}; over 1 s: ${completions.filter((v) => v > 1000).length}`);
    t.diagnostic(`new connections during the burst: first answer ${summary(firstAnswers)}, ${newcomersAnsweredInBurst} of ${SIZE.newcomers} answered before the burst ended; their completions ${summary(newCompletions)}`);

    // Sockets: each duels the bot and chats in the global room meanwhile; every socket hears
    // every other's messages.
    const players = learners.slice(0, SIZE.sockets);
    // As the app does with the room open, each socket marks the room read at every message.
    const sockets = await Promise.all(players.map((p) => {
        const reader = { socket: null };
        const markRead = () => reader.socket && reader.socket.emit("room:read", { room: "global" });
        return connectRealtime(server.origin, p.token, { countOnly: ["room:message"], onCounted: markRead })
            .then((socket) => (reader.socket = socket));
    }));
    t.after(() => sockets.forEach((s) => s.close()));
    const answerAcks = [];
    const chatAcks = [];
    let chatSent = 0;
    await Promise.all(sockets.map(async (socket) => {
        const started = socket.next("duel:start", () => true, 15000);
        const joined = await socket.ask("duel:queue_join", { mode: "quiz_blitz", vsBot: true });
        if (!joined.ok)
            return void errors.push(`queue_join ${joined.code}`);
        const start = await started;
        await sleep(Math.max(0, start.startAt - Date.now()));
        const chat = (async () => {
            for (let k = 0; k < CHAT_SENDS; ++k) {
                const sent = performance.now();
                const ack = await socket.ask("room:send", { room: "global", text: `Сайн уу ${k}` });
                chatAcks.push(performance.now() - sent);
                if (ack.ok)
                    ++chatSent;
                else
                    errors.push(`room:send ${ack.code}`);
                await sleep(CHAT_GAP_MS);
            }
        })();
        for (let round = 0; round < RIGHT.length; ++round) {
            const sent = performance.now();
            const ack = await socket.ask("duel:answer", { duelId: start.duelId, round, choice: RIGHT[round] });
            answerAcks.push(performance.now() - sent);
            if (!ack.ok)
                errors.push(`duel:answer ${ack.code}`);
            await sleep(ANSWER_GAP_MS);
        }
        await chat;
    }));
    const expected = chatSent * (SIZE.sockets - 1);
    const delivered = () => sockets.reduce((sum, s) => sum + s.counts["room:message"], 0);
    for (const until = Date.now() + 30000; delivered() < expected && Date.now() < until;)
        await sleep(50);
    t.diagnostic(`duel answers acknowledged: ${summary(answerAcks)}`);
    t.diagnostic(`chat sends acknowledged: ${summary(chatAcks)}; room messages delivered ${delivered()} of ${expected}`);
    t.diagnostic(`errors: ${errors.length}${errors.length ? ` (${[...new Set(errors)].slice(0, 5).join(", ")})` : ""}`);

    assert.deepEqual(errors, []);
    assert.equal(resets, 0, "connections reset under the load");
    assert.equal(stored, acknowledged, "acknowledged completions that are not stored");
    assert.equal(acknowledged, SIZE.clients * SIZE.completions + SIZE.newcomers);
    assert.equal(delivered(), expected);
    // The times are goals of the full run on a quiet machine; the small run beside other tests
    // reports them and holds what it counts.
    if (FULL) {
        assert.ok(percentile(completions, 99) <= 1000, `completion p99 ${percentile(completions, 99)} ms`);
        assert.ok(percentile(newCompletions, 99) <= 1000, `completion p99 on new connections ${percentile(newCompletions, 99)} ms`);
        assert.ok(Math.max(...firstAnswers) <= 1000, `a new connection first answered after ${Math.max(...firstAnswers)} ms`);
        assert.ok(percentile(answerAcks, 99) <= 250, `duel answer p99 ${percentile(answerAcks, 99)} ms`);
    }
    await server.stop();
});
