// A bare Socket.IO client for the server's tests, over the `ws` package the server's Socket.IO
// already brings: it signs in with a token and keeps every event it hears, but those named in
// `countOnly` (for a load test's flood of room messages), which it only counts, calling
// `onCounted(name)` for each.
"use strict";

const WebSocket = require("ws");

function connectRealtime(origin, token, { countOnly = [], onCounted = () => {} } = {}) {
    const url = `${origin.replace(/^http/, "ws")}/socket.io/?EIO=4&transport=websocket`;
    const socket = new WebSocket(url);
    const events = [];
    const waiters = [];
    const acks = new Map();
    const counted = countOnly.map((name) => [`42${JSON.stringify([name]).slice(0, -1)},`, name]);
    let lastAck = 0;
    const client = {
        events,
        counts: Object.fromEntries(countOnly.map((name) => [name, 0])),
        close: () => socket.close(),
        // Sends an event that asks for no acknowledgement.
        emit: (name, payload) => socket.send(`42${JSON.stringify([name, payload])}`),
        // Sends an event and answers its acknowledgement.
        ask(name, payload) {
            const id = ++lastAck;
            socket.send(`42${id}${JSON.stringify([name, payload])}`);
            return new Promise((resolve) => acks.set(id, resolve));
        },
        // The first event of this name (already heard or still to come) whose payload passes `test`.
        next(name, test = () => true, timeoutMs = 5000) {
            const found = events.find((e) => e.name === name && test(e.data));
            if (found)
                return Promise.resolve(found.data);
            return new Promise((resolve, reject) => {
                const timer = setTimeout(() => reject(new Error(`no ${name} event within ${timeoutMs} ms`)), timeoutMs);
                waiters.push({ name, test, resolve: (data) => { clearTimeout(timer); resolve(data); } });
            });
        },
    };
    return new Promise((resolve, reject) => {
        socket.on("error", reject);
        socket.on("message", (raw) => {
            const text = raw.toString();
            if (text.startsWith("0"))
                socket.send(`40${JSON.stringify({ token })}`);
            else if (text === "2")
                socket.send("3");
            else if (text.startsWith("40"))
                resolve(client);
            else if (text.startsWith("44"))
                reject(new Error(`refused: ${text.slice(2)}`));
            else if (text.startsWith("43")) {
                const m = /^43(\d+)/.exec(text);
                const answer = acks.get(Number(m[1]));
                acks.delete(Number(m[1]));
                if (answer)
                    answer(JSON.parse(text.slice(m[0].length))[0]);
            } else if (text.startsWith("42")) {
                const hit = counted.find(([prefix]) => text.startsWith(prefix));
                if (hit) {
                    client.counts[hit[1]] += 1;
                    onCounted(hit[1]);
                    return;
                }
                const [name, data] = JSON.parse(text.slice(2));
                events.push({ name, data });
                for (let i = waiters.length - 1; i >= 0; --i) {
                    if (waiters[i].name === name && waiters[i].test(data)) {
                        waiters[i].resolve(data);
                        waiters.splice(i, 1);
                    }
                }
            }
        });
    });
}

module.exports = { connectRealtime };
