// Socket.IO server the realtime tests talk to on 127.0.0.1.
// Usage: node socketio_server.js [port] [--ping-interval ms] [--ping-timeout ms]
// Port 0 picks a free port. Prints "listening <port>" once ready; exits when stdin closes, so a
// crashed test leaves nothing behind.
"use strict";
const http = require("http");
const { Server } = require("socket.io");

const args = process.argv.slice(2);
const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 ? Number(args[i + 1]) : fallback;
};
const port = args.length > 0 && !args[0].startsWith("--") ? Number(args[0]) : 0;

const httpServer = http.createServer();
const io = new Server(httpServer, {
    transports: ["websocket"],
    pingInterval: option("--ping-interval", 25000),
    pingTimeout: option("--ping-timeout", 20000),
});

// The auth map selects a refusal: {refuse: "<code>", message?: "<text>"}.
io.use((socket, next) => {
    const auth = socket.handshake.auth || {};
    // A token "refuse:<text>" is refused with <text> as the message, as a server refuses a
    // device that is no longer the account's.
    if (typeof auth.token === "string" && auth.token.startsWith("refuse:")) {
        const err = new Error(auth.token.slice("refuse:".length));
        err.data = { code: auth.token.slice("refuse:".length) };
        return next(err);
    }
    if (auth.refuse) {
        const err = new Error(auth.message || "connection refused");
        err.data = { code: auth.refuse };
        return next(err);
    }
    next();
});

// Scripted answers shared by every connection, so a reconnected client meets the same server.
// scripts[event] = {answers: [...], next: 0, delayMs, emits: [{name, payload}]}: each received
// `event` takes the next answer (the last one repeats); the answer "__no_ack__" sends nothing.
// After acknowledging, `emits` are sent to the same client in order.
const scripts = new Map();
// Every event a client sent that no built-in handler serves: {event, args} in arrival order.
const received = [];
const builtIns = new Set(["echo", "ack", "ack-later", "never-ack", "ask", "kick", "emit-me",
    "presence:update", "whoami", "answer-with", "binary", "script", "received", "clear-received",
    "emit-all", "script:acks", "script:release", "script:log"]);

// Scripted acknowledgements for the app's own events, shared by every connection so that they
// survive a reconnection. "script:acks" {event: [answer, ...]} queues the answers given to the
// next requests of that event in turn; an answer {"$hold": true, "answer": x} is kept back until
// "script:release". A request with nothing queued is never answered. "script:log" answers
// {events: [{name, payload, ack}]} with every other event received since the last call.
const scriptedAcks = new Map();
const heldAcks = [];
const receivedEvents = [];

const withoutAck = (args) => (typeof args[args.length - 1] === "function" ? args.slice(0, -1) : args);

io.on("connection", (socket) => {
    socket.emit("welcome", { auth: socket.handshake.auth, sid: socket.id, pid: process.pid });

    socket.on("script:acks", (rules, cb) => {
        for (const [name, answers] of Object.entries(rules))
            scriptedAcks.set(name, [...(scriptedAcks.get(name) || []), ...answers]);
        cb({ ok: true });
    });
    socket.on("script:release", (...a) => {
        const released = heldAcks.splice(0);
        released.forEach((answer) => answer());
        a.pop()({ released: released.length });
    });
    socket.on("script:log", (...a) => a.pop()({ events: receivedEvents.splice(0) }));
    socket.onAny((name, ...args) => {
        if (name.startsWith("script:"))
            return;
        const ack = typeof args[args.length - 1] === "function" ? args.pop() : null;
        receivedEvents.push({ name, payload: args.length > 0 ? args[0] : null, ack: ack !== null });
        const queue = scriptedAcks.get(name);
        if (!ack || !queue || queue.length === 0)
            return;
        const answer = queue.shift();
        if (answer && answer.$hold)
            heldAcks.push(() => ack(answer.answer));
        else
            ack(answer);
    });

    socket.on("echo", (...a) => socket.emit("echo", ...withoutAck(a)));
    socket.on("ack", (...a) => {
        const cb = a.pop();
        cb(...a);
    });
    socket.on("ack-later", (ms, cb) => setTimeout(() => cb({ late: true }), ms));
    socket.on("never-ack", () => {});
    // A server event that asks the client for an acknowledgement, then reports the answer.
    socket.on("ask", (question) => {
        socket.emit("question", question, (...answer) => socket.emit("answered", ...answer));
    });
    socket.on("kick", () => socket.disconnect(true));
    // {name, payload}: emits that event with that payload back to this client.
    socket.on("emit-me", (order) => socket.emit(order.name, order.payload));
    // The presence reports of this connection and the handshake's auth, as an acknowledgement.
    const presence = [];
    socket.on("presence:update", (report) => presence.push(report));
    socket.on("whoami", (...a) => a.pop()({ auth: socket.handshake.auth, sid: socket.id, presence }));
    // {answer}: acknowledges with that value.
    socket.on("answer-with", (order, cb) => cb(order.answer));
    // {event, answers?, delayMs?, emits?}: scripts the answers to a client event (see above).
    socket.on("script", (order, cb) => {
        scripts.set(order.event, {
            answers: order.answers || [],
            next: 0,
            delayMs: order.delayMs || 0,
            emits: order.emits || [],
        });
        if (typeof cb === "function") cb(true);
    });
    socket.on("received", (cb) => cb(received));
    socket.on("clear-received", (cb) => {
        received.length = 0;
        if (typeof cb === "function") cb(true);
    });
    // {name, payload}: emits to every connected client.
    socket.on("emit-all", (order) => io.emit(order.name, order.payload));
    socket.onAny((event, ...args) => {
        if (builtIns.has(event)) return;
        const cb = typeof args[args.length - 1] === "function" ? args.pop() : null;
        received.push({ event, args });
        const script = scripts.get(event);
        if (!script) return;
        const answer = script.answers.length === 0
            ? undefined
            : script.answers[Math.min(script.next++, script.answers.length - 1)];
        const reply = () => {
            if (cb && answer !== "__no_ack__" && script.answers.length > 0) cb(answer);
            for (const e of script.emits) socket.emit(e.name, e.payload);
        };
        if (script.delayMs > 0) setTimeout(reply, script.delayMs);
        else reply();
    });
    socket.on("binary", () => {
        socket.emit("bin", Buffer.from([1, 2, 3]));
        socket.emit("after-binary", 1);
    });
});

httpServer.listen(port, "127.0.0.1", () => {
    process.stdout.write(`listening ${httpServer.address().port}\n`);
});

process.stdin.on("end", () => process.exit(0));
process.stdin.resume();
