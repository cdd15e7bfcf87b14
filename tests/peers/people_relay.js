// A small friends and assistant server for the people tests and for trying the friends,
// profile and assistant pages by hand on 127.0.0.1. Usage: node people_relay.js [port] [--sign-in]
// Port 0 picks a free port. Prints "listening <port>" once ready; exits when stdin closes.
//
// The app's user is "u1" (any socket whose token does not start with "friend:", and every HTTP
// request). A socket with the token "friend:<id>" is that friend; it drives the other side:
// - `friend:send` (ack) files a request from it to u1 and pushes `friend:request` to u1;
// - `presence:set` {title} pushes `presence:friend` {userId, online, screen} to u1.
// The REST side answers the friend list (GET /api/me/friends), the answer to a request
// (POST /api/me/friends/request/<id>/respond: an accept makes both friends and pushes
// `friend:accepted` to both sides), the profile of any user (GET /api/users/<id>), the leaderboard,
// and the assistant: its summary, its conversation, a question (answered pending, then after
// 300 ms by an `assistant:update` with the reply) and a change of mode.
//
// With --sign-in the same port also answers the app's sign-in (/api/auth/login and /api/me) for
// any e-mail address (the part before "@" becomes the name).
"use strict";
const http = require("http");
const { Server } = require("socket.io");

const args = process.argv.slice(2);
const port = args.length > 0 && !args[0].startsWith("--") ? Number(args[0]) : 0;
const signIn = args.includes("--sign-in");

const ME = { _id: "u1", email: "bat@example.mn", name: "Бат", hasPassword: true, linkedProviders: [],
             canChangeName: true, ageRestricted: false, birthYear: 2010, heardFrom: "friend" };
const state = {
    friendCode: "ZRV-AB12CD",
    friends: [{ id: "f-saraa", name: "Сараа", online: false }],
    incoming: [], // {requestId, from: {id, name}}
    assistant: [], // messages, oldest first
    mode: "ai",
    usedToday: 0,
};
let nextId = 1;
const newId = (prefix) => prefix + nextId++;
const friendSockets = new Map(); // friend id -> socket
const appSockets = new Set();
const toApp = (name, payload) => appSockets.forEach((s) => s.emit(name, payload));

const friendsBody = () => ({ friendCode: state.friendCode, friends: state.friends,
                             pendingIncoming: state.incoming, pendingOutgoing: [] });
const assistantState = (pending) => ({ mode: state.mode, pending, needsHuman: state.mode === "human",
                                       limit: 15, usedToday: state.usedToday, unread: 0 });

function route(method, path, body) {
    if (signIn && method === "POST" && path === "/api/auth/login") {
        const email = typeof body.email === "string" ? body.email : ME.email;
        ME.email = email;
        ME.name = email.split("@")[0] || ME.name;
        return [200, { token: "learner", user: ME }];
    }
    if (method === "GET" && path === "/api/me") return [200, { user: ME }];
    if (method === "GET" && path === "/api/me/friends") return [200, friendsBody()];
    const respond = path.match(/^\/api\/me\/friends\/request\/([^/]+)\/respond$/);
    if (method === "POST" && respond) {
        const i = state.incoming.findIndex((r) => r.requestId === decodeURIComponent(respond[1]));
        if (i < 0) return [404, { error: "Хүсэлт олдсонгүй" }];
        const [request] = state.incoming.splice(i, 1);
        if (body.accept) {
            const online = friendSockets.has(request.from.id);
            state.friends.push({ id: request.from.id, name: request.from.name, online });
            const payload = { requestId: request.requestId, userId: request.from.id, friendId: ME._id };
            toApp("friend:accepted", payload);
            const other = friendSockets.get(request.from.id);
            if (other) other.emit("friend:accepted", payload);
        }
        return [200, { ok: true }];
    }
    const user = path.match(/^\/api\/users\/([^/]+)$/);
    if (method === "GET" && user) {
        const id = decodeURIComponent(user[1]);
        const f = state.friends.find((x) => x.id === id);
        if (id === ME._id) return [200, { id, name: ME.name, friendship: "self", stars: 12, xp: 340 }];
        return [200, { id, name: f ? f.name : "Хэрэглэгч " + id, friendship: f ? "friends" : "none",
                       online: f ? f.online : false, stars: 5, duelWins: 2, raceWins: 1, xp: 120 }];
    }
    if (method === "GET" && path === "/api/me/blocks") return [200, { users: [] }];
    if (method === "GET" && path === "/api/me/leaderboard")
        return [200, { scope: "friends", me: { rank: 1, xp: 340 },
                       items: [{ id: "u1", rank: 1, name: ME.name, xp: 340, isMe: true },
                               ...state.friends.map((f, i) => ({ id: f.id, rank: i + 2, name: f.name, xp: 100 - i }))] }];
    if (method === "GET" && path === "/api/me/assistant/summary") return [200, { enabled: true, unread: 0 }];
    if (method === "GET" && path === "/api/me/assistant")
        return [200, { enabled: true, hasMore: false, messages: state.assistant, ...assistantState(false) }];
    if (method === "POST" && path === "/api/me/assistant/read") return [200, {}];
    if (method === "POST" && path === "/api/me/assistant/messages") {
        const text = typeof body.text === "string" ? body.text.trim() : "";
        if (!text) return [400, { code: "INVALID" }];
        const question = { id: newId("q"), role: "user", text, at: Date.now() };
        state.assistant.push(question);
        state.usedToday += 1;
        setTimeout(() => {
            const answer = { id: newId("a"), role: "ai", text: "«" + text + "» — сайн асуулт! Эхлээд тодорхойлолтоос эхэлье.",
                             at: Date.now() };
            state.assistant.push(answer);
            toApp("assistant:update", { messages: [answer], state: assistantState(false) });
        }, 300);
        return [200, { message: question, state: assistantState(true) }];
    }
    if (method === "POST" && path === "/api/me/assistant/mode") {
        state.mode = body.mode === "human" ? "human" : "ai";
        const line = { id: newId("s"), role: "system", kind: state.mode === "human" ? "to_human" : "to_ai",
                       text: "", at: Date.now() };
        state.assistant.push(line);
        return [200, { message: line, state: assistantState(false) }];
    }
    return [404, { message: "not here" }];
}

const httpServer = http.createServer((req, res) => {
    const chunks = [];
    req.on("data", (c) => chunks.push(c));
    req.on("end", () => {
        let body = {};
        try {
            body = chunks.length ? JSON.parse(Buffer.concat(chunks).toString("utf8")) : {};
        } catch (e) {
            body = {};
        }
        const [status, reply] = route(req.method, req.url.split("?")[0], body || {});
        // PEOPLE_RELAY_LOG names a file that gets one line per request (for hand runs).
        if (process.env.PEOPLE_RELAY_LOG)
            require("fs").appendFileSync(process.env.PEOPLE_RELAY_LOG, `${req.method} ${req.url} ${status}\n`);
        res.writeHead(status, { "Content-Type": "application/json" });
        res.end(JSON.stringify(reply));
    });
});
const io = new Server(httpServer, { transports: ["websocket"] });
const ackOf = (a) => (typeof a[a.length - 1] === "function" ? a.pop() : () => {});

io.on("connection", (socket) => {
    const auth = socket.handshake.auth || {};
    const token = typeof auth.token === "string" ? auth.token : "";
    if (!token.startsWith("friend:")) {
        appSockets.add(socket);
        socket.on("disconnect", () => appSockets.delete(socket));
        return;
    }
    const id = token.slice("friend:".length);
    const name = typeof auth.name === "string" ? auth.name : id;
    friendSockets.set(id, socket);
    socket.on("friend:send", (...a) => {
        const cb = ackOf(a);
        const request = { requestId: newId("r"), from: { id, name } };
        state.incoming.push(request);
        toApp("friend:request", request);
        cb({ ok: true, data: { requestId: request.requestId } });
    });
    socket.on("presence:set", (...a) => {
        const cb = ackOf(a);
        const order = a[0] || {};
        const screen = typeof order.title === "string" ? { type: "game", title: order.title } : null;
        const f = state.friends.find((x) => x.id === id);
        if (f) {
            f.online = true;
            f.screen = screen || undefined;
        }
        toApp("presence:friend", { userId: id, online: true, screen });
        cb({ ok: true });
    });
    socket.on("disconnect", () => {
        friendSockets.delete(id);
        const f = state.friends.find((x) => x.id === id);
        if (f) f.online = false;
        toApp("presence:friend", { userId: id, online: false, screen: null });
    });
});

httpServer.listen(port, "127.0.0.1", () => {
    process.stdout.write(`listening ${httpServer.address().port}\n`);
});

process.stdin.on("end", () => process.exit(0));
process.stdin.resume();
