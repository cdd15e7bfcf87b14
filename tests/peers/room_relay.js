// A small chat-room server for the room tests and for trying the room chats by hand on
// 127.0.0.1. Usage: node room_relay.js [port] [--sign-in] [--ping-interval ms] [--ping-timeout ms]
// Port 0 picks a free port. Prints "listening <port>" once ready; exits when stdin closes.
//
// Every connected client is a member of one class room "class:8a" and of the public room
// "global". A `room:send` is acknowledged with the stored message and relayed as `room:message`
// to every client (the sender included); `room:react` keeps one reaction per user and pushes
// `room:reaction` with the new counts; `room:challenge` posts an open duel card for two
// minutes; `room:challenge_accept` takes it for the first taker (a later one gets
// CHALLENGE_CLOSED), pushes `room:challenge_update` and starts a duel for both sides: the duel
// referee (duel_referee.js, loaded as a module) plays and judges it in the challenge's mode, and its
// `duel:start` is matched by "challenge", so the author's app opens it too. An author who is not
// connected is played by the referee's bot. `room:online` answers the number of connected clients.
//
// Duel invitations between members: `duel:invite` { toUserId, mode } reaches the invitee's
// clients as `duel:invited` from a stranger (the relay keeps no friend lists), or is refused with
// OFFLINE; `duel:invite_respond` { inviteId, accept } starts the referee's duel or tells the
// inviter `duel:invite_result` "declined"; `duel:invite_cancel` withdraws the inviter's
// invitations (`duel:cancelled`).
//
// Direct chats: every member has one friend, "nara" (Нараа, always shown online; she is the
// only friend, so the other members stay strangers). `chat:send` { to, text, reward? } is
// acknowledged with the stored message and pushed to the other side as `chat:message`;
// `chat:react` { messageId, kind } keeps one reaction per user, answers the counts and pushes
// `chat:reaction` { peerId, messageId, reactions } to the other side. Each pair's history (GET
// /api/me/chat/<peer>) starts with two messages from Нараа to the user.
//
// Texts that drive refusals (in rooms and direct chats): "/refuse CODE [message]" is refused with
// that code (and message); in rooms "/late" is acknowledged after 4.5 s, past the app's 4 s wait.
// Every other text goes through the local server's chat rules (server/realtime/chat_rules.js):
// an empty or too long text, or a blocked word, is refused as the server refuses it.
//
// With --sign-in the same port answers the app's sign-in for any e-mail address (the part before
// "@" becomes the user id and the name) and the REST reads of the rooms: the list, each room's
// history (seeded with a riddle, a teacher exam, an exam-practice assignment, a badge and an
// open challenge from "Сараа"), the class members, the read marks, the friends and the progress
// (the first-star badge earned); every other request gets
// 404. A report (POST /api/me/report) or a block (POST /api/me/block) is taken with 200 and
// told to every connected client as `relay:moderation` { path, by, body }, so a test can see it.
"use strict";
const http = require("http");
const { Server } = require("socket.io");
const referee = require("./duel_referee");
const { moderate, countReactions } = require("../../server/realtime/chat_rules");

const args = process.argv.slice(2);
const port = args.length > 0 && !args[0].startsWith("--") ? Number(args[0]) : 0;
const signIn = args.includes("--sign-in");
const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 ? Number(args[i + 1]) : fallback;
};
const ACK_WAIT_PAST_MS = 4500;

const ROOMS = [
    { room: "class:8a", kind: "class", name: "8а", classId: "8a", memberCount: 3 },
    { room: "global", kind: "global", name: "Бүх сурагчид" },
];
let nextId = 1;
const newId = () => "m" + nextId++;
const iso = (ms) => new Date(ms).toISOString();
const history = new Map(ROOMS.map((r) => [r.room, []])); // newest first
const reactions = new Map(); // message id -> Map(user id -> kind)
const sockets = new Set();
const authors = new Map(); // challenge message id -> the author's socket (never sent)
const invites = new Map(); // invite id -> { socket, user, to, mode, subject }
const FRIEND = { id: "nara", name: "Нараа" };
const directs = new Map(); // "a|b" (sorted user ids) -> messages, newest first
const pairOf = (a, b) => [a, b].sort().join("|");
function directHistory(me, peer) {
    const key = pairOf(me, peer);
    if (!directs.has(key)) {
        const now = Date.now();
        directs.set(key, peer === FRIEND.id ? [
            { id: newId(), fromUserId: peer, to: me, text: "Маргааш хамт давтах уу? 📚", at: iso(now - 60000), reactions: {} },
            { id: newId(), fromUserId: peer, to: me, text: "Сайн уу! Шалгалтандаа бэлдэж байна уу?", at: iso(now - 120000), reactions: { heart: 1 } },
        ] : []);
    }
    return directs.get(key);
}
const findDirect = (id) => {
    for (const list of directs.values()) {
        const m = list.find((x) => x.id === id);
        if (m) return m;
    }
    return null;
};
let nextInvite = 1;

function seed() {
    const now = Date.now();
    const cls = history.get("class:8a");
    const add = (room, fields) => history.get(room).unshift({ id: newId(), room, at: iso(now), ...fields });
    add("class:8a", { fromUserId: "riddle", name: "Zirvel", text: "Өдрийн оньсого",
        riddle: { kind: "question", question: "Хамгийн хөнгөн металл аль вэ?" } });
    add("class:8a", { fromUserId: "teacher-1", name: "Дорж багш", role: "teacher", text: "Шалгалт",
        exam: { id: "exam-1", title: "Атомын бүтэц", itemCount: 5, endsAt: iso(now + 3 * 86400000) } });
    add("class:8a", { fromUserId: "teacher-1", name: "Дорж багш", role: "teacher", text: "ЭЕШ",
        eesh: { id: "as-1", kind: "full", year: 2023, variant: "A", taskCount: 40, timeLimitSec: 5400,
                endsAt: iso(now + 5 * 86400000) } });
    add("class:8a", { fromUserId: "sara", name: "Сараа", text: "🏅", reward: { kind: "badge", slug: "first_lesson" } });
    add("class:8a", { fromUserId: "sara", name: "Сараа", text: "Хэн тоглох вэ?",
        challenge: { mode: "quiz_blitz", subject: "chem", status: "open", expiresAt: iso(now + 10 * 60000) } });
    add("global", { fromUserId: "sara", name: "Сараа", text: "Сайн байцгаана уу!", reactions: { heart: 1, sad: 2 } });
    void cls;
}
seed();

const userOf = (socket) => {
    const auth = socket.handshake.auth || {};
    const token = typeof auth.token === "string" && auth.token ? auth.token : "anon";
    return { id: token, name: token.charAt(0).toUpperCase() + token.slice(1) };
};
const everyone = (name, payload) => { for (const s of sockets) s.emit(name, payload); };
const find = (id) => {
    for (const list of history.values()) {
        const m = list.find((x) => x.id === id);
        if (m) return m;
    }
    return null;
};
const countsOf = (id) => countReactions((reactions.get(id) || new Map()).values());

// A taken challenge becomes a duel of the duel referee, on the relay's own sockets. The referee's
// `duel:start` names no pairing, so the one a challenge starts is marked "challenge" here, as the
// app opens a chat duel by that mark.
let startingFromChallenge = false;
function startChallengeDuel(mode, author, taker) {
    startingFromChallenge = true;
    try {
        return referee.startDuel(mode, author, taker);
    } finally {
        startingFromChallenge = false;
    }
}
const markChallengeStarts = (socket) => {
    const emit = socket.emit.bind(socket);
    socket.emit = (name, payload, ...rest) =>
        emit(name, startingFromChallenge && name === "duel:start" ? { ...payload, matchedBy: "challenge" } : payload, ...rest);
};

const httpServer = http.createServer((req, res) => {
    const reply = (status, body) => {
        res.writeHead(status, { "Content-Type": "application/json" });
        res.end(JSON.stringify(body));
    };
    if (!signIn) return reply(404, {});
    const path = decodeURIComponent(req.url.split("?")[0]);
    const auth = (req.headers.authorization || "").replace(/^Bearer\s+/, "") || "anon";
    const user = { _id: auth, email: auth + "@example.mn", name: auth.charAt(0).toUpperCase() + auth.slice(1),
        birthYear: 2008, hasPassword: true, linkedProviders: [], canChangeName: true };
    let body = "";
    req.on("data", (chunk) => { body += chunk; });
    req.on("end", () => {
        if (req.method === "POST" && path === "/api/auth/login") {
            let email = "learner@example.mn";
            try { email = JSON.parse(body).email || email; } catch (e) { /* keep */ }
            const token = String(email).split("@")[0].toLowerCase() || "learner";
            return reply(200, { token, user: { ...user, _id: token, email, name: token.charAt(0).toUpperCase() + token.slice(1) } });
        }
        if (req.method === "GET" && path === "/api/me") return reply(200, { user });
        // Each user has earned the first-star badge, so the reward pickers have one to share.
        if (req.method === "GET" && path === "/api/me/progress") return reply(200, { unlockedBadges: ["first-star"] });
        if (req.method === "GET" && path === "/api/me/friends")
            return reply(200, { friendCode: "ZIR-" + auth.toUpperCase(), friends: auth === FRIEND.id ? [] : [{ ...FRIEND, online: true }],
                pendingIncoming: [], pendingOutgoing: [] });
        const direct = path.match(/^\/api\/me\/chat\/([^/]+)$/);
        if (req.method === "GET" && direct)
            return reply(200, { items: directHistory(auth, direct[1]).map((x) => ({ ...x, reactions: { ...(x.reactions || {}), ...countsOf(x.id) } })), hasMore: false });
        if (req.method === "POST" && /^\/api\/me\/chat\/[^/]+\/read$/.test(path)) return reply(200, { ok: true });
        if (req.method === "POST" && (path === "/api/me/report" || path === "/api/me/block")) {
            let parsed = {};
            try { parsed = JSON.parse(body || "{}"); } catch (e) { /* keep empty */ }
            everyone("relay:moderation", { path, by: auth, body: parsed });
            return reply(200, { ok: true });
        }
        if (req.method === "GET" && path === "/api/me/rooms")
            return reply(200, { rooms: ROOMS.map((r) => ({ ...r, online: sockets.size + 1, unread: 0 })) });
        const m = path.match(/^\/api\/me\/rooms\/([^/]+)\/(messages|members|read)$/);
        if (m && history.has(m[1])) {
            if (m[2] === "messages")
                return reply(200, { items: history.get(m[1]).map((x) => ({ ...x, reactions: { ...(x.reactions || {}), ...countsOf(x.id) } })), hasMore: false });
            if (m[2] === "members")
                return reply(200, { members: [
                    { id: "teacher-1", name: "Дорж багш", role: "teacher", online: true },
                    { id: "sara", name: "Сараа", online: true },
                    { id: auth, name: user.name, online: true },
                ] });
            return reply(200, { ok: true });
        }
        reply(404, { message: "not here" });
    });
});
const io = new Server(httpServer, {
    transports: ["websocket"],
    pingInterval: option("--ping-interval", 25000),
    pingTimeout: option("--ping-timeout", 20000),
});

io.on("connection", (socket) => {
    const user = userOf(socket);
    sockets.add(socket);
    markChallengeStarts(socket);
    referee.joinDuels(socket);
    const ackOf = (a) => (typeof a[a.length - 1] === "function" ? a.pop() : () => {});

    socket.on("room:send", (...a) => {
        const ack = ackOf(a);
        const payload = a[0] || {};
        const text = String(payload.text || "").trim();
        const refuse = text.match(/^\/refuse\s+(\S+)\s*(.*)$/);
        if (refuse) return ack({ ok: false, code: refuse[1], ...(refuse[2] ? { message: refuse[2] } : {}) });
        if (!history.has(payload.room)) return ack({ ok: false, code: "NOT_MEMBER" });
        const checked = moderate(text);
        if (checked.code) return ack({ ok: false, code: checked.code, message: checked.message });
        const message = { id: newId(), room: payload.room, fromUserId: user.id, name: user.name, text, at: iso(Date.now()) };
        if (payload.reward) message.reward = payload.reward;
        history.get(payload.room).unshift(message);
        const answer = () => {
            ack({ ok: true, data: { message } });
            for (const s of sockets) if (s !== socket) s.emit("room:message", message);
        };
        if (text === "/late") setTimeout(answer, ACK_WAIT_PAST_MS);
        else answer();
    });
    socket.on("room:react", (...a) => {
        const ack = ackOf(a);
        const { messageId, kind } = a[0] || {};
        const message = find(messageId);
        if (!message) return ack({ ok: false, code: "NOT_FOUND" });
        if (!reactions.has(messageId)) reactions.set(messageId, new Map());
        if (kind) reactions.get(messageId).set(user.id, kind);
        else reactions.get(messageId).delete(user.id);
        const counts = { ...(message.reactions || {}), ...countsOf(messageId) };
        ack({ ok: true, data: { reactions: counts, myReaction: kind || null } });
        everyone("room:reaction", { room: message.room, messageId, reactions: counts, userId: user.id, kind: kind || null });
    });
    socket.on("room:challenge", (...a) => {
        const ack = ackOf(a);
        const payload = a[0] || {};
        if (!history.has(payload.room)) return ack({ ok: false, code: "NOT_MEMBER" });
        const message = { id: newId(), room: payload.room, fromUserId: user.id, name: user.name, text: "⚔️",
            at: iso(Date.now()), challenge: { mode: payload.mode, subject: payload.subject || "chem", status: "open",
                expiresAt: iso(Date.now() + 120000) } };
        authors.set(message.id, socket);
        history.get(payload.room).unshift(message);
        ack({ ok: true, data: { message } });
        for (const s of sockets) if (s !== socket) s.emit("room:message", message);
    });
    socket.on("room:challenge_cancel", (...a) => {
        const ack = ackOf(a);
        for (const list of history.values())
            for (const m of list)
                if (authors.get(m.id) === socket && m.challenge.status === "open") {
                    m.challenge.status = "cancelled";
                    everyone("room:challenge_update", { room: m.room, messageId: m.id, challenge: m.challenge });
                }
        ack({ ok: true });
    });
    socket.on("room:challenge_accept", (...a) => {
        const ack = ackOf(a);
        const message = find((a[0] || {}).messageId);
        const authorSocket = message && authors.get(message.id);
        if (!message || !message.challenge || message.challenge.status !== "open" || authorSocket === socket)
            return ack({ ok: false, code: "CHALLENGE_CLOSED" });
        message.challenge.status = "taken";
        message.challenge.takenBy = { name: user.name };
        ack({ ok: true, data: {} });
        const author = authorSocket && authorSocket.connected
            ? { socket: authorSocket, user: userOf(authorSocket) }
            : { socket: null, user: { id: message.fromUserId, name: message.name } };
        // The duel starts before the cards change: the author's app still knows its open card.
        startChallengeDuel(message.challenge.mode, author, { socket, user });
        everyone("room:challenge_update", { room: message.room, messageId: message.id, challenge: message.challenge });
    });
    socket.on("duel:invite", (...a) => {
        const ack = ackOf(a);
        const payload = a[0] || {};
        const to = [...sockets].filter((s) => s !== socket && userOf(s).id === payload.toUserId);
        if (to.length === 0) return ack({ ok: false, code: "OFFLINE", message: "Найз тань холбогдоогүй байна" });
        const inviteId = "invite-" + nextInvite++;
        invites.set(inviteId, { socket, user, to: payload.toUserId, mode: payload.mode, subject: payload.subject });
        ack({ ok: true, data: { inviteId } });
        for (const s of to) s.emit("duel:invited", { inviteId, from: { id: user.id, name: user.name }, mode: payload.mode,
            ...(payload.subject ? { subject: payload.subject } : {}), stranger: true });
    });
    socket.on("duel:invite_respond", (...a) => {
        const ack = ackOf(a);
        const { inviteId, accept } = a[0] || {};
        const invite = invites.get(inviteId);
        if (!invite || invite.to !== user.id) return ack({ ok: false, code: "INVITE_GONE", message: "Урилга хүчингүй болсон" });
        invites.delete(inviteId);
        ack({ ok: true, data: {} });
        if (!accept) return invite.socket.emit("duel:invite_result", { inviteId, status: "declined" });
        if (!invite.socket.connected) return socket.emit("duel:cancelled", { inviteId });
        referee.startDuel(invite.mode, { socket: invite.socket, user: invite.user }, { socket, user });
    });
    socket.on("duel:invite_cancel", () => {
        for (const [inviteId, invite] of invites)
            if (invite.socket === socket) {
                invites.delete(inviteId);
                for (const s of sockets) if (userOf(s).id === invite.to) s.emit("duel:cancelled", { inviteId });
            }
    });
    socket.on("chat:send", (...a) => {
        const ack = ackOf(a);
        const payload = a[0] || {};
        const text = String(payload.text || "").trim();
        const refuse = text.match(/^\/refuse\s+(\S+)\s*(.*)$/);
        if (refuse) return ack({ ok: false, code: refuse[1], ...(refuse[2] ? { message: refuse[2] } : {}) });
        if (typeof payload.to !== "string" || !payload.to) return ack({ ok: false, code: "BAD_REQUEST" });
        const checked = moderate(text);
        if (checked.code) return ack({ ok: false, code: checked.code, message: checked.message });
        const message = { id: newId(), fromUserId: user.id, to: payload.to, text, at: iso(Date.now()) };
        if (payload.reward) message.reward = payload.reward;
        directHistory(user.id, payload.to).unshift(message);
        ack({ ok: true, data: { message } });
        for (const s of sockets) if (userOf(s).id === payload.to) s.emit("chat:message", message);
    });
    socket.on("chat:react", (...a) => {
        const ack = ackOf(a);
        const { messageId, kind } = a[0] || {};
        const message = findDirect(messageId);
        if (!message) return ack({ ok: false, code: "NOT_FOUND" });
        if (!reactions.has(messageId)) reactions.set(messageId, new Map());
        if (kind) reactions.get(messageId).set(user.id, kind);
        else reactions.get(messageId).delete(user.id);
        const counts = { ...(message.reactions || {}), ...countsOf(messageId) };
        ack({ ok: true, data: { reactions: counts, myReaction: kind || null } });
        const other = message.fromUserId === user.id ? message.to : message.fromUserId;
        for (const s of sockets) if (userOf(s).id === other) s.emit("chat:reaction", { peerId: user.id, messageId, reactions: counts });
    });
    socket.on("chat:read", () => {});
    socket.on("room:online", (...a) => ackOf(a)({ ok: true, data: { online: sockets.size } }));
    socket.on("room:read", () => {});
    socket.on("disconnect", () => sockets.delete(socket));
});

httpServer.listen(port, "127.0.0.1", () => {
    process.stdout.write(`listening ${httpServer.address().port}\n`);
});

process.stdin.on("end", () => process.exit(0));
process.stdin.resume();
