// Friends, blocks, the room chat and direct chats of the real server, over REST and its realtime
// channel: what each side is told, what moderation refuses, and what a restart keeps.
"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { startServer, signIn, registerLearner, befriend, connect, ask, next } = require("./helpers");

const OPTIONS = { duels: { "--countdown-ms": 20, "--bot-answer-ms": 5 }, tournaments: { tickMs: 0 } };

async function twoLearners(t, options = {}) {
    const env = await startServer(t, { server: OPTIONS, ...options });
    const a = await registerLearner(env.call, { name: "Ану" });
    const b = await registerLearner(env.call, { name: "Бат" });
    return { ...env, a, b };
}

test("a friend request by code reaches the other side live; accepting makes both friends", async (t) => {
    const { server, call, a, b } = await twoLearners(t);
    const sb = await connect(t, server.origin, b.token);
    const sa = await connect(t, server.origin, a.token);
    const bCode = (await call("GET", "/api/me/friends", { token: b.token })).json.friendCode;
    assert.match(bCode, /^ZRV-[0-9A-F]{6}$/);
    assert.deepEqual((await call("GET", `/api/me/friends/by-code/${bCode.toLowerCase()}`, { token: a.token })).json, { userId: b.id, self: false });

    const pushed = next(sb, "friend:request");
    const sent = await call("POST", "/api/me/friends/request", { token: a.token, body: { code: bCode } });
    assert.deepEqual(sent.json, { status: "pending", requestId: (await pushed).requestId });
    assert.deepEqual((await pushed).from, { id: a.id, name: "Ану" });
    // Presence is told to friends only: before the answer, the profile of one online says none.
    const before = (await call("GET", `/api/users/${b.id}`, { token: a.token })).json;
    assert.deepEqual([before.friendship, "online" in before, "screen" in before], ["pending_out", false, false]);
    assert.equal((await call("GET", `/api/users/${a.id}`, { token: b.token })).json.friendship, "pending_in");

    const accepted = Promise.all([next(sa, "friend:accepted"), next(sb, "friend:accepted")]);
    assert.equal((await call("POST", `/api/me/friends/request/${sent.json.requestId}/respond`, { token: b.token, body: { accept: true } })).status, 200);
    await accepted;
    const mine = (await call("GET", "/api/me/friends", { token: a.token })).json;
    assert.deepEqual(mine.friends.map((f) => [f.id, f.name, f.online]), [[b.id, "Бат", true]]);
    assert.deepEqual([mine.pendingIncoming, mine.pendingOutgoing], [[], []]);
    const profile = (await call("GET", `/api/users/${b.id}`, { token: a.token })).json;
    assert.deepEqual([profile.friendship, profile.canDuel, profile.online], ["friends", true, true]);

    // A friend's screen and going away reach the other side.
    const screen = next(sa, "presence:friend", (p) => p.screen);
    sb.emit("presence:update", { screen: { type: "game", title: "Хурдан квиз" } });
    assert.deepEqual((await screen).screen, { type: "game", title: "Хурдан квиз" });
    // A record's id goes with it, for the friend's app to name it in its own language.
    const named = next(sa, "presence:friend", (p) => p.screen && p.screen.id);
    sb.emit("presence:update", { screen: { type: "simulator", id: "sim-virtual-lab", title: "Виртуал лаборатори" } });
    assert.deepEqual((await named).screen, { type: "simulator", id: "sim-virtual-lab", title: "Виртуал лаборатори" });
    const gone = next(sa, "presence:friend", (p) => !p.online);
    sb.close();
    assert.equal((await gone).userId, b.id);

    // A request the other way between friends changes nothing; the board of friends holds both.
    assert.deepEqual((await call("POST", "/api/me/friends/request", { token: b.token, body: { userId: a.id } })).json, { status: "friends" });
    const board = (await call("GET", "/api/me/leaderboard?scope=friends", { token: a.token })).json;
    assert.deepEqual(board.items.map((r) => r.id).sort(), [a.id, b.id].sort());
});

test("the board asked without a choice picks the friends board and names it; a learner without friends stands on it alone", async (t) => {
    const { call, a } = await twoLearners(t);
    const board = await call("GET", "/api/me/leaderboard?scope=auto", { token: a.token });
    assert.equal(board.status, 200);
    assert.equal(board.json.scope, "friends");
    assert.deepEqual(board.json.items.map((r) => r.id), [a.id]);
    const other = await call("GET", "/api/me/leaderboard?scope=world", { token: a.token });
    assert.equal(other.status, 400);
});

test("a block ends the friendship, refuses requests and direct messages, and hides the author's room messages", async (t) => {
    const { server, call, a, b } = await twoLearners(t);
    await befriend(call, a, b);
    const sa = await connect(t, server.origin, a.token);
    const sb = await connect(t, server.origin, b.token);
    assert.equal((await ask(sb, "chat:send", { to: a.id, text: "Сайн уу" })).ok, true, "friends write to each other");
    await ask(sb, "room:send", { room: "global", text: "Бүгдэд нь сайн уу" });

    assert.equal((await call("POST", "/api/me/block", { token: a.token, body: { userId: b.id } })).status, 200);
    assert.deepEqual((await call("GET", "/api/me/blocks", { token: a.token })).json.blocks, [{ id: b.id, name: "Бат" }]);
    assert.deepEqual((await call("GET", "/api/me/friends", { token: b.token })).json.friends, []);
    assert.equal((await call("POST", "/api/me/friends/request", { token: b.token, body: { userId: a.id } })).json.code, "BLOCKED");
    assert.equal((await ask(sb, "chat:send", { to: a.id, text: "Яагаад?" })).code, "BLOCKED");
    assert.equal((await call("GET", `/api/users/${b.id}`, { token: a.token })).json.friendship, "blocked");

    const history = (await call("GET", "/api/me/rooms/global/messages", { token: a.token })).json.items;
    assert.deepEqual(history.filter((m) => m.fromUserId === b.id), [], "the blocker no longer sees them");
    let seen = false;
    sa.on("room:message", () => { seen = true; });
    const watcher = await registerLearner(call);
    const sw = await connect(t, server.origin, watcher.token);
    const arrived = next(sw, "room:message");
    await ask(sb, "room:send", { room: "global", text: "Дахиад нэг" });
    await arrived;
    assert.equal(seen, false, "a live message of someone blocked does not reach the blocker");

    assert.equal((await call("DELETE", `/api/me/block/${b.id}`, { token: a.token })).status, 200);
    assert.deepEqual((await call("GET", "/api/me/blocks", { token: a.token })).json.blocks, []);
    assert.equal((await ask(sb, "chat:send", { to: a.id, text: "Сайн уу" })).code, "NOT_FRIENDS", "unblocking does not make friends again");
});

test("the room chat: a message sent is received by the others, reacted to once per learner, and paged back", async (t) => {
    const { server, call, a, b } = await twoLearners(t);
    const sa = await connect(t, server.origin, a.token);
    const sb = await connect(t, server.origin, b.token);
    const rooms = (await call("GET", "/api/me/rooms", { token: b.token })).json.rooms;
    assert.deepEqual(rooms.map((r) => [r.room, r.kind, r.unread]), [["global", "global", 0]]);

    const received = next(sb, "room:message");
    const sent = await ask(sa, "room:send", { room: "global", text: "  Өнөөдөр химийн дуэль хэн тоглох вэ?  ", clientId: "c1" });
    assert.equal(sent.ok, true);
    assert.equal(sent.data.message.text, "Өнөөдөр химийн дуэль хэн тоглох вэ?");
    assert.equal(sent.data.message.clientId, "c1");
    const message = await received;
    assert.deepEqual([message.id, message.fromUserId, message.name], [sent.data.message.id, a.id, "Ану"]);
    assert.equal((await call("GET", "/api/me/rooms", { token: b.token })).json.rooms[0].unread, 1);
    await call("POST", "/api/me/rooms/global/read", { token: b.token });
    assert.equal((await call("GET", "/api/me/rooms", { token: b.token })).json.rooms[0].unread, 0);

    const reaction = next(sa, "room:reaction");
    assert.deepEqual((await ask(sb, "room:react", { room: "global", messageId: message.id, kind: "heart" })).data, { reactions: { heart: 1 }, myReaction: "heart" });
    assert.deepEqual((await reaction).reactions, { heart: 1 });
    assert.deepEqual((await ask(sb, "room:react", { room: "global", messageId: message.id, kind: "haha" })).data.reactions, { haha: 1 }, "one reaction per learner");
    assert.deepEqual((await ask(sb, "room:react", { room: "global", messageId: message.id, kind: null })).data, { reactions: {}, myReaction: null });
    assert.equal((await ask(sb, "room:react", { room: "global", messageId: message.id, kind: "poop" })).code, "BAD_REQUEST");

    for (let i = 0; i < 4; ++i)
        await ask(sb, "room:send", { room: "global", text: `Мессеж ${i}` });
    const firstPage = (await call("GET", "/api/me/rooms/global/messages?limit=3", { token: a.token })).json;
    assert.deepEqual(firstPage.items.map((m) => m.text), ["Мессеж 3", "Мессеж 2", "Мессеж 1"], "newest first");
    assert.equal(firstPage.hasMore, true);
    const secondPage = (await call("GET", `/api/me/rooms/global/messages?limit=3&before=${firstPage.nextBefore}`, { token: a.token })).json;
    assert.deepEqual(secondPage.items.map((m) => m.text), ["Мессеж 0", "Өнөөдөр химийн дуэль хэн тоглох вэ?"]);
    assert.equal(secondPage.hasMore, false);
});

test("moderation: blocked words are refused and the third within the hour mutes; floods and unearned rewards are refused; a mute survives a restart", async (t) => {
    const first = await twoLearners(t);
    const sa = await connect(t, first.server.origin, first.a.token);
    const codes = [];
    for (const text of ["what the fuck", "Шинэ жилийн мэнд!", "s h i t", "Shitake гэдэг мөөг"])
        codes.push((await ask(sa, "room:send", { room: "global", text })).code || "OK");
    assert.deepEqual(codes, ["PROFANITY", "OK", "PROFANITY", "OK"], "whole words only, also spaced out");
    const third = await ask(sa, "room:send", { room: "global", text: "asshole" });
    assert.equal(third.code, "PROFANITY");
    assert.ok(Date.parse(third.data.until) > first.clock.now, "the third strike carries the mute");
    assert.equal((await ask(sa, "room:send", { room: "global", text: "Уучлаарай" })).code, "MUTED");
    assert.equal((await ask(sa, "room:react", { room: "global", messageId: "m_x", kind: "like" })).code, "MUTED");
    const sbFirst = await connect(t, first.server.origin, first.b.token);
    const offer = await ask(sbFirst, "room:challenge", { room: "global", mode: "quiz_blitz" });
    assert.equal((await ask(sa, "room:challenge_accept", { messageId: offer.data.message.id })).code, "MUTED",
        "a muted learner takes no challenge either");

    await first.server.close();
    const second = await startServer(t, { dataDir: first.dataDir, server: OPTIONS });
    const sa2 = await connect(t, second.server.origin, first.a.token);
    assert.equal((await ask(sa2, "room:send", { room: "global", text: "Би буцаад ирлээ" })).code, "MUTED", "the mute is kept");
    assert.ok((await second.call("GET", "/api/me/rooms", { token: first.a.token })).json.mute.until);
    second.clock.now += 11 * 60000;
    assert.equal((await ask(sa2, "room:send", { room: "global", text: "Би буцаад ирлээ" })).ok, true, "and ends");

    const sb = await connect(t, second.server.origin, first.b.token);
    const cases = [
        [{ room: "global", text: "" }, "INVALID"],
        [{ room: "global", text: "я".repeat(501) }, "TOO_LONG"],
        [{ room: "class:9b", text: "Сайн уу" }, "NOT_MEMBER"],
        [{ room: "global", reward: { kind: "badge", slug: "first-star" } }, "NOT_EARNED"],
        [{ room: "global", reward: { kind: "trophy", slug: "x" } }, "BAD_REQUEST"],
    ];
    for (const [payload, code] of cases)
        assert.equal((await ask(sb, "room:send", payload)).code, code, JSON.stringify(payload).slice(0, 50));
    const flood = [];
    for (let i = 0; i < 7; ++i)
        flood.push((await ask(sb, "room:send", { room: "global", text: `Дахин ${i}` })).code || "OK");
    assert.deepEqual(flood, ["OK", "OK", "OK", "OK", "OK", "RATE_LIMITED", "RATE_LIMITED"]);
});

test("direct chats between friends: sent, pushed, reacted to, read back after a restart", async (t) => {
    const first = await twoLearners(t);
    const { a, b } = first;
    await befriend(first.call, a, b);
    const sa = await connect(t, first.server.origin, a.token);
    const sb = await connect(t, first.server.origin, b.token);
    const pushed = next(sb, "chat:message");
    const sent = await ask(sa, "chat:send", { to: b.id, text: "Маргааш хамт давтах уу?" });
    assert.equal(sent.ok, true);
    assert.deepEqual((await pushed).id, sent.data.message.id);
    const reaction = next(sa, "chat:reaction");
    assert.deepEqual((await ask(sb, "chat:react", { messageId: sent.data.message.id, kind: "like" })).data.reactions, { like: 1 });
    assert.deepEqual(await reaction, { peerId: b.id, messageId: sent.data.message.id, reactions: { like: 1 } });
    const stranger = await registerLearner(first.call);
    const ss = await connect(t, first.server.origin, stranger.token);
    assert.equal((await ask(ss, "chat:send", { to: a.id, text: "Сайн уу" })).code, "NOT_FRIENDS");
    assert.equal((await ask(ss, "chat:react", { messageId: sent.data.message.id, kind: "like" })).code, "NOT_FOUND", "a stranger cannot touch the chat");

    await first.server.close();
    const second = await startServer(t, { dataDir: first.dataDir, server: OPTIONS });
    const history = (await second.call("GET", `/api/me/chat/${a.id}`, { token: b.token })).json;
    assert.deepEqual(history.items.map((m) => [m.fromUserId, m.text, m.reactions, m.myReaction]),
        [[a.id, "Маргааш хамт давтах уу?", { like: 1 }, "like"]]);
    assert.equal((await second.call("GET", "/api/me/friends", { token: a.token })).json.friends.length, 1, "friends are kept");
});

test("a room challenge taken by another learner starts a duel for both; a taken one is closed", async (t) => {
    const { server, call, a, b } = await twoLearners(t);
    const sa = await connect(t, server.origin, a.token);
    const sb = await connect(t, server.origin, b.token);
    const posted = await ask(sa, "room:challenge", { room: "global", mode: "quiz_blitz" });
    assert.deepEqual(posted.data.message.challenge.status, "open");
    assert.equal((await ask(sa, "room:challenge_accept", { messageId: posted.data.message.id })).code, "CHALLENGE_CLOSED", "not one's own");
    const starts = Promise.all([next(sa, "duel:start"), next(sb, "duel:start")]);
    const update = next(sa, "room:challenge_update");
    assert.equal((await ask(sb, "room:challenge_accept", { messageId: posted.data.message.id })).ok, true);
    const [startA, startB] = await starts;
    assert.deepEqual([startA.matchedBy, startA.opponent.id, startB.opponent.id], ["challenge", b.id, a.id]);
    assert.deepEqual((await update).challenge, { ...posted.data.message.challenge, status: "taken", takenBy: { name: "Бат" } });
    const late = await registerLearner(call);
    const sl = await connect(t, server.origin, late.token);
    assert.equal((await ask(sl, "room:challenge_accept", { messageId: posted.data.message.id })).code, "CHALLENGE_CLOSED");
});

test("the people and chat routes refuse bad input with a clear error", async (t) => {
    const { call, a, b } = await twoLearners(t);
    const cases = [
        ["POST", "/api/me/friends/request", { code: "!!" }, 400, "BAD_INPUT"],
        ["POST", "/api/me/friends/request", { code: "ZRV-000000" }, 404, "CODE_NOT_FOUND"],
        ["POST", "/api/me/friends/request", { userId: a.id }, 400, "SELF"],
        ["POST", "/api/me/friends/request", { userId: ["x"] }, 400, "BAD_INPUT"],
        ["POST", "/api/me/friends/request/fr_nothing/respond", { accept: true }, 404, "REQUEST_NOT_FOUND"],
        ["POST", "/api/me/friends/request/fr_nothing/respond", { accept: "yes" }, 400, "BAD_INPUT"],
        ["POST", "/api/me/block", { userId: "no-such-user" }, 404, "USER_NOT_FOUND"],
        ["POST", "/api/me/report", { userId: b.id, reason: "because" }, 400, "BAD_INPUT"],
        ["POST", "/api/me/report", { userId: b.id, reason: "abuse", detail: "x".repeat(2000) }, 400, "BAD_INPUT"],
        ["GET", "/api/users/no-such-user", undefined, 404, "USER_NOT_FOUND"],
        ["GET", "/api/me/leaderboard?scope=galaxy", undefined, 400, "BAD_INPUT"],
        ["GET", "/api/me/rooms/global/messages?limit=1000", undefined, 400, "BAD_INPUT"],
        ["GET", "/api/me/rooms/global/messages?before=m_unknown", undefined, 400, "BAD_INPUT"],
        ["GET", "/api/me/rooms/class:9b/messages", undefined, 404, "NOT_MEMBER"],
        ["GET", "/api/me/chat/no-such-user", undefined, 404, "USER_NOT_FOUND"],
        ["GET", "/api/me/duels?limit=-1", undefined, 400, "BAD_INPUT"],
    ];
    for (const [method, path, body, status, code] of cases) {
        const res = await call(method, path, { token: a.token, body });
        assert.deepEqual([res.status, res.json.code], [status, code], `${method} ${path} ${JSON.stringify(body)}`);
    }
    assert.equal((await call("POST", "/api/me/report", { token: a.token, body: { userId: b.id, reason: "spam", messageId: "m_1" } })).status, 201);
    assert.equal((await call("GET", "/api/me/friends")).status, 401);
});

test("a room message acknowledged just before a kill -9 is there after the restart", async (t) => {
    const { spawnServer, tempDir, signIn } = require("./helpers");
    const dataDir = tempDir();
    const running = await spawnServer(dataDir);
    t.after(() => running.child.kill("SIGKILL"));
    const token = await signIn(running.call, "learner@zirvel.test", "learner123");
    const socket = await connect(t, running.origin, token);
    const ack = await ask(socket, "room:send", { room: "global", text: "Сүүлчийн мессеж" });
    assert.equal(ack.ok, true);
    await running.kill();

    const restarted = await spawnServer(dataDir);
    t.after(() => restarted.child.kill("SIGKILL"));
    const items = (await restarted.call("GET", "/api/me/rooms/global/messages", { token })).json.items;
    assert.deepEqual(items.map((m) => [m.id, m.text]), [[ack.data.message.id, "Сүүлчийн мессеж"]]);
    await restarted.stop();
});

test("a tournament's chat room reaches those who watch it, and only rooms of tournaments that exist", async (t) => {
    const { server, call, a, b } = await twoLearners(t);
    const sa = await connect(t, server.origin, a.token);
    const sb = await connect(t, server.origin, b.token);
    const cup = (await call("GET", "/api/tournaments")).json.items[0];
    await ask(sb, "tour:watch", { id: cup.id });
    const received = next(sb, "room:message");
    assert.equal((await ask(sa, "room:send", { room: `tour:${cup.id}`, text: "Амжилт!" })).ok, true);
    assert.equal((await received).room, `tour:${cup.id}`);
    assert.equal((await ask(sa, "room:send", { room: "tour:nope", text: "Амжилт!" })).code, "NOT_MEMBER");
    const history = (await call("GET", `/api/me/rooms/tour:${cup.id}/messages`, { token: b.token })).json.items;
    assert.deepEqual(history.map((m) => m.text), ["Амжилт!"]);
});

test("the sample teacher has the class room and the teachers' room, a learner only the class room, and no one reads a room not theirs", async (t) => {
    const { server, call } = await startServer(t, { server: OPTIONS });
    const teacher = await signIn(call, "teacher@zirvel.test", "teacher123");
    const learner = await signIn(call, "learner@zirvel.test", "learner123");
    const stranger = await registerLearner(call, { name: "Дорж" });
    const roomsOf = async (token) => (await call("GET", "/api/me/rooms", { token })).json;

    const ofTeacher = await roomsOf(teacher);
    assert.equal(ofTeacher.isTeacher, true);
    assert.deepEqual(ofTeacher.rooms.map((r) => [r.room, r.kind, r.name, r.role ?? "student"]), [
        ["class:class-10a", "class", "10А", "teacher"],
        ["teachers", "teachers", "Багш нарын өрөө", "teacher"],
        ["global", "global", "Бүх сурагчид", "student"]]);
    assert.deepEqual((await roomsOf(learner)).rooms.map((r) => [r.room, r.role ?? "student"]),
        [["class:class-10a", "student"], ["global", "student"]]);
    assert.deepEqual((await roomsOf(stranger.token)).rooms.map((r) => r.room), ["global"]);
    // The shared rooms are named in the app's language; a class keeps its own name.
    for (const [locale, names] of [
        ["en", ["10А", "Teachers' room", "All learners"]],
        ["ru", ["10А", "Учительская", "Все ученики"]],
        ["xx", ["10А", "Багш нарын өрөө", "Бүх сурагчид"]]]) {
        const named = (await call("GET", "/api/me/rooms", { token: teacher, headers: { "x-locale": locale } })).json;
        assert.deepEqual(named.rooms.map((r) => r.name), names, locale);
    }

    // The teacher writes in the class: the class reads it with the teacher's role, unread until read.
    const st = await connect(t, server.origin, teacher);
    const sent = await ask(st, "room:send", { room: "class:class-10a", text: "Маргааш шалгалттай." });
    assert.equal(sent.ok, true);
    // Below it, the class's exams as the teacher shared them, each a card to take it from.
    const page = (await call("GET", "/api/me/rooms/class:class-10a/messages", { token: learner })).json.items;
    assert.deepEqual(page.map((m) => [m.text, m.role, m.exam && [m.exam.id, m.exam.itemCount]]), [
        ["Маргааш шалгалттай.", "teacher", undefined],
        ["Бодис ба хольц: давтлага", "teacher", ["exam-matter", 2]],
        ["Атомын бүтэц: сэдвийн шалгалт", "teacher", ["exam-atom", 2]]]);
    // Each card carries the exam's title in the other languages, as the exam itself does.
    const own = (await call("GET", "/api/me/exams", { token: learner })).json;
    const exams = own.exams || own.items || own;
    const titlesById = Object.fromEntries(exams.map((e) => [e.id, e.titles]));
    for (const m of page.filter((m) => m.exam)) {
        assert.equal(typeof m.exam.titles.en, "string", m.exam.id);
        assert.deepEqual(m.exam.titles, titlesById[m.exam.id], m.exam.id);
    }
    assert.equal((await roomsOf(learner)).rooms[0].unread, 3);
    const members = (await call("GET", "/api/me/rooms/class:class-10a/members", { token: learner })).json.members;
    assert.deepEqual(members.map((m) => m.role).sort(), ["student", "teacher"]);

    // Outside the class and the teachers, these rooms stay closed, over REST and the live channel.
    for (const [token, room] of [[stranger.token, "class:class-10a"], [learner, "teachers"], [stranger.token, "teachers"]]) {
        const res = await call("GET", `/api/me/rooms/${room}/messages`, { token });
        assert.deepEqual([res.status, res.json.code], [404, "NOT_MEMBER"], room);
    }
    const ss = await connect(t, server.origin, stranger.token);
    assert.equal((await ask(ss, "room:send", { room: "class:class-10a", text: "Сайн уу" })).code, "NOT_MEMBER");
    assert.equal((await ask(ss, "room:join", { room: "teachers" })).code, "NOT_MEMBER");
    assert.equal((await ask(ss, "room:react", { messageId: sent.data.message.id, kind: "like" })).code, "NOT_FOUND");
});
