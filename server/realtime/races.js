// Dice races. A learner creates a room (`race:create`), others join it by its id (`race:join`),
// the host may add and remove bots (`race:add_bot`, `race:remove_bot`) and starts it
// (`race:start_request`): every player gets `race:start` with the board, then after the countdown
// `race:turn` for the host. A `race:roll` from the player whose turn it is moves that player by
// the next face (`race:rolled` to all). A question tile asks a question (`race:question` to all,
// the answer kept here): `race:answer` is judged (`race:question_result`); a right answer rolls
// again, a wrong one passes the turn on.
// The race ends (`race:end`) when a player reaches the goal, or after `rollsToEnd` rolls: the
// furthest player wins, the others are ranked by position. A bot rolls `botRollMs` after its turn
// comes; a person who lets the turn run out (with `enforceTurns`) has the dice rolled for them.
// A player who leaves (`race:leave`) is skipped from then on (`race:player_left`); a race with
// fewer than two players left ends; a lobby whose host leaves is cancelled (`race:cancelled`).
//
// A player of a lobby invites a friend (`race:invite` {roomId, toUserId}): the friend gets
// `race:invited` and answers with `race:invite_respond` {inviteId, accept}; an acceptance joins the
// lobby, a refusal or an invitation left unanswered for `inviteMs` tells the inviter
// (`race:invite_result` {status: "declined" | "expired", toUserId}). `canInvite(from, toUserId)`
// gives a refusal `{code, message}` for a person who may not be invited, or nothing.
//
// A player whose connection drops stays in the race (`race:player_disconnected` to the others;
// with `enforceTurns` the dice are rolled for them); a new connection of theirs gets `race:resume`,
// the whole race as it stands, and the others `race:player_reconnected`. `race:check` {raceId}
// tells a returning app whether its race (or lobby) is still here (`RACE_GONE` when not).
//
// With `choiceMode` the host's first roll asks whom to push back (`race:choose` to all) instead of
// a question. The first `race:choice` is answered `choiceDelayMs` later (its ack, then
// `race:effect` to all); every further `race:choice` heard meanwhile is refused but counted, and
// the effect carries the count as `choicesHeard`. With `holdChoice` it is answered only on
// `releaseChoice(raceId, userId)`, for tests that need every press of a slow client counted.
"use strict";

const { guardedOn } = require("./guarded");

const QUESTIONS = [
    { q: "H₂O — юу вэ?", options: ["Ус", "Давс", "Хүчил"], correct: 0 },
    { q: "NaCl — юу вэ?", options: ["Хүчил", "Хоолны давс", "Сахар"], correct: 1 },
    { q: "Хамгийн хөнгөн хий аль вэ?", options: ["Хүчилтөрөгч", "Азот", "Устөрөгч"], correct: 2 },
    { q: "Эсийн «эрчим хүчний станц» аль вэ?", options: ["Митохондри", "Бөөм", "Рибосом"], correct: 0 },
];
const MAX_PLAYERS = 5;
const THEME = /^[a-z_]{1,20}$/;

// options: toRoom(roomId, name, payload) and join(socket, roomId) (the socket server's rooms);
// countdownMs, turnMs, botRollMs; nextFace(room) (default: a fair die); rollsToEnd (default: no
// limit); questionTile(n) (which tiles ask; the default one tile in seven); firstRollAsks (the
// host's first roll asks whatever tile it lands on); rightAnswerRollsAgain; choiceMode,
// choiceDelayMs, holdChoice;
// enforceTurns; onEnd(room, ranking); log(line); toUser(userId, name, payload), canInvite and
// inviteMs for invitations.
function createRaces(options) {
    const o = {
        countdownMs: 3000,
        turnMs: 15000,
        botRollMs: 1200,
        nextFace: () => 1 + Math.floor(Math.random() * 6),
        rollsToEnd: Infinity,
        questionTile: (n) => n % 7 === 4,
        firstRollAsks: false,
        rightAnswerRollsAgain: true,
        choiceMode: false,
        choiceDelayMs: 0,
        holdChoice: false,
        enforceTurns: false,
        onEnd: () => {},
        log: () => {},
        toUser: () => {},
        canInvite: () => null,
        inviteMs: 60000,
        ...options,
    };
    let nextRoom = 1;
    // Ids of this run only, so that a restarted server never gives a new race a lost one's id.
    const run = require("crypto").randomBytes(4).toString("hex");
    let nextInvite = 1;
    const rooms = new Map(); // roomId -> room
    const invites = new Map(); // inviteId -> {inviteId, roomId, from, toUserId, timer}
    const connections = new Map(); // userId -> the sockets this module serves them on

    const toAll = (room, name, payload) => o.toRoom(room.roomId, name, { ...payload, serverNow: Date.now() });
    const lobbyOf = (room) => ({
        roomId: room.roomId, goal: room.goal, theme: room.theme, hostId: room.hostId,
        players: room.players.map((p) => ({ id: p.id, name: p.name, isBot: !!p.isBot, pos: 1 })),
    });
    const positions = (room) => Object.fromEntries(room.players.map((p) => [p.id, p.pos]));
    const tiles = (room) => Array.from({ length: room.goal }, (_, i) => ({ n: i + 1, t: i + 1 > 1 && i + 1 < room.goal && o.questionTile(i + 1) ? "question" : "normal" }));
    const inRace = (room) => room.players.filter((p) => !p.left);
    const later = (room, ms, fn) => {
        const timer = setTimeout(() => { if (room.status !== "ended") fn(); }, ms);
        room.timers.push(timer);
    };

    function giveTurn(room, index) {
        const n = room.players.length;
        let at = index % n;
        while (room.players[at].left) at = (at + 1) % n;
        room.turn = at;
        room.turnSeq += 1;
        const player = room.players[room.turn];
        const seq = room.turnSeq;
        room.turnDeadline = Date.now() + o.turnMs;
        toAll(room, "race:turn", {
            raceId: room.roomId, turnUserId: player.id, turnSeq: seq,
            deadline: room.turnDeadline,
        });
        if (player.isBot)
            later(room, o.botRollMs, () => room.status === "playing" && room.turnSeq === seq && !room.question && roll(room, player));
        else if (o.enforceTurns)
            later(room, o.turnMs, () => room.status === "playing" && room.turnSeq === seq && !room.question && !room.choice && roll(room, player));
    }

    function ask(room, player) {
        const question = QUESTIONS[room.asked++ % QUESTIONS.length];
        room.question = { userId: player.id, question, seq: room.turnSeq, deadline: Date.now() + o.turnMs };
        toAll(room, "race:question", {
            raceId: room.roomId, userId: player.id, q: question.q, options: question.options,
            deadline: room.question.deadline,
        });
        const seq = room.turnSeq;
        if (player.isBot)
            later(room, o.botRollMs, () => room.question && room.turnSeq === seq && answer(room, player, question.correct));
        else if (o.enforceTurns)
            later(room, o.turnMs, () => room.question && room.turnSeq === seq && answer(room, player, -1, true));
    }

    // Moves the player whose turn it is; a question tile (or, with firstRollAsks, the host's first
    // roll) asks a question.
    function roll(room, player) {
        const face = o.nextFace(room);
        room.rolls += 1;
        const from = player.pos;
        player.pos = Math.min(room.goal, player.pos + face);
        toAll(room, "race:rolled", {
            raceId: room.roomId, turnSeq: room.turnSeq, userId: player.id, face, mult: 1, dir: 1,
            steps: face, from, to: player.pos, positions: positions(room), statuses: {},
        });
        if (player.pos >= room.goal || room.rolls >= o.rollsToEnd) return endRace(room, "finished");
        const hostFirst = !room.hostRolled && player.id === room.hostId;
        if (player.id === room.hostId) room.hostRolled = true;
        if (hostFirst && o.choiceMode) {
            room.choice = {
                userId: player.id, heard: 0, deadline: Date.now() + o.turnMs,
                options: inRace(room).filter((p) => p.id !== player.id).map((p) => ({ id: p.id, name: p.name, pos: p.pos })),
            };
            return toAll(room, "race:choose", {
                raceId: room.roomId, byUserId: player.id, action: "push",
                options: room.choice.options, deadline: room.choice.deadline,
            });
        }
        if ((hostFirst && o.firstRollAsks) || (!o.firstRollAsks && o.questionTile(player.pos) && player.pos < room.goal))
            return ask(room, player);
        giveTurn(room, room.turn + 1);
    }

    // A right answer gives the player another roll (with `rightAnswerRollsAgain`); otherwise the
    // turn passes on.
    // `timedOut`: the question's time ran out before an answer came.
    function answer(room, player, choice, timedOut = false) {
        const { question } = room.question;
        room.question = null;
        const isCorrect = choice === question.correct;
        toAll(room, "race:question_result", {
            raceId: room.roomId, userId: player.id, isCorrect, ...(timedOut ? { timedOut: true } : {}), positions: positions(room),
        });
        giveTurn(room, isCorrect && o.rightAnswerRollsAgain ? room.turn : room.turn + 1);
    }

    function endRace(room, endReason) {
        if (room.status === "ended") return;
        room.status = "ended";
        room.timers.forEach(clearTimeout);
        const ranked = [...room.players].sort((a, b) => (a.left === b.left ? b.pos - a.pos : a.left ? 1 : -1));
        const ranking = ranked.map((p, i) => ({ id: p.id, name: p.name, pos: p.pos, place: i + 1, ...(p.isBot ? { isBot: true } : {}) }));
        toAll(room, "race:end", { raceId: room.roomId, winnerUserId: ranked[0].id, endReason, ranking });
        try {
            o.onEnd(room, ranking);
        } catch (err) {
            o.log(`race ${room.roomId}: keeping its result failed: ${err && err.stack ? err.stack : err}`);
        }
        setTimeout(() => rooms.delete(room.roomId), 60000).unref();
    }

    function leave(room, user) {
        const player = room.players.find((p) => p.id === user.id && !p.left);
        if (!player) return;
        if (room.status === "lobby") {
            if (player.id === room.hostId) {
                room.status = "ended";
                toAll(room, "race:cancelled", { roomId: room.roomId, raceId: room.roomId, reason: "host_left" });
                rooms.delete(room.roomId);
                dropInvitesOf(room.roomId);
                return;
            }
            room.players = room.players.filter((p) => p !== player);
            return toAll(room, "race:lobby", lobbyOf(room));
        }
        if (room.status === "ended") return;
        player.left = true;
        toAll(room, "race:player_left", { raceId: room.roomId, userId: player.id });
        if (inRace(room).filter((p) => !p.isBot).length === 0 || inRace(room).length < 2) return endRace(room, "left");
        if (room.status === "playing" && room.players[room.turn] === player) {
            room.question = null;
            room.choice = null;
            giveTurn(room, room.turn + 1);
        }
    }

    // Without a message of its own a refusal carries its code only, which the app words itself.
    const refuse = (ack, code, message) => ack(message ? { ok: false, code, message } : { ok: false, code });
    const isActive = (room) => room.status === "countdown" || room.status === "playing";
    const activeRoomOf = (userId) => [...rooms.values()].find((room) => isActive(room) && room.players.some((p) => p.id === userId && !p.left));

    const dropInvite = (invite) => {
        clearTimeout(invite.timer);
        invites.delete(invite.inviteId);
    };
    // Invitations into a lobby that has started, closed or filled up lapse with it.
    const dropInvitesOf = (roomId) => {
        for (const invite of invites.values()) if (invite.roomId === roomId) dropInvite(invite);
    };

    // The race as it stands, for a player who comes back on a new connection.
    function snapshot(room) {
        const player = room.players[room.turn];
        const pending = room.question
            ? { kind: "question", userId: room.question.userId, q: room.question.question.q, options: room.question.question.options, deadline: room.question.deadline }
            : room.choice
                ? { kind: "choice", userId: room.choice.userId, action: "push", options: room.choice.options, deadline: room.choice.deadline }
                : undefined;
        return {
            raceId: room.roomId, status: room.status, goal: room.goal, theme: room.theme, hostId: room.hostId,
            order: room.players.map((p) => p.id),
            players: room.players.map((p) => ({ id: p.id, name: p.name, isBot: !!p.isBot, pos: p.pos, left: !!p.left, connected: p.isBot || p.connected !== false })),
            tiles: tiles(room), startAt: room.startAt,
            ...(room.status === "playing" ? { turnUserId: player.id, turnSeq: room.turnSeq, deadline: room.turnDeadline } : {}),
            ...(pending ? { pending } : {}),
            serverNow: Date.now(),
        };
    }

    function connected(socket, user) {
        const sockets = connections.get(user.id) || new Set();
        sockets.add(socket);
        connections.set(user.id, sockets);
        const room = activeRoomOf(user.id);
        if (!room) return;
        o.join(socket, room.roomId);
        const player = room.players.find((p) => p.id === user.id);
        const wasAway = player.connected === false;
        player.connected = true;
        socket.emit("race:resume", snapshot(room));
        if (wasAway) toAll(room, "race:player_reconnected", { raceId: room.roomId, userId: user.id });
    }

    function disconnected(socket, user) {
        const sockets = connections.get(user.id);
        if (sockets) sockets.delete(socket);
        if (sockets && sockets.size > 0) return;
        connections.delete(user.id);
        for (const invite of invites.values())
            if (invite.from.id === user.id) dropInvite(invite);
        const room = activeRoomOf(user.id);
        if (!room) return;
        room.players.find((p) => p.id === user.id).connected = false;
        toAll(room, "race:player_disconnected", { raceId: room.roomId, userId: user.id });
    }
    const roomOf = (data, key) => (data && typeof data === "object" && typeof data[key] === "string" ? rooms.get(data[key]) : undefined);

    function attach(socket, user) {
        const on = (name, fn) => guardedOn(socket, o.log, name, fn);

        on("race:create", (data, ack) => {
            const d = data && typeof data === "object" ? data : {};
            const goal = d.goal === undefined ? 50 : Number(d.goal);
            if (!Number.isInteger(goal) || goal < 10 || goal > 100) return refuse(ack, "BAD_GOAL");
            const theme = d.theme === undefined ? "lab" : d.theme;
            if (typeof theme !== "string" || !THEME.test(theme)) return refuse(ack, "BAD_THEME");
            const roomId = `race-${run}-${nextRoom++}`;
            const room = {
                roomId, goal, theme, hostId: user.id, players: [{ ...user, pos: 1 }], status: "lobby", turn: 0, turnSeq: 0,
                rolls: 0, asked: 0, hostRolled: false, question: null, choice: null, bots: 0, timers: [],
            };
            rooms.set(roomId, room);
            o.join(socket, roomId);
            ack({ ok: true, data: { roomId } });
            toAll(room, "race:lobby", lobbyOf(room));
        });

        on("race:join", (data, ack) => {
            const room = roomOf(data, "roomId");
            if (!room || room.status !== "lobby") return refuse(ack, "RACE_NOT_FOUND");
            if (!room.players.some((p) => p.id === user.id)) {
                if (room.players.length >= MAX_PLAYERS) return refuse(ack, "ROOM_FULL");
                room.players.push({ ...user, pos: 1 });
            }
            o.join(socket, room.roomId);
            ack({ ok: true, data: { roomId: room.roomId } });
            toAll(room, "race:lobby", lobbyOf(room));
        });

        on("race:start_request", (data, ack) => {
            const room = roomOf(data, "roomId");
            if (!room || room.hostId !== user.id || room.status !== "lobby") return refuse(ack, "NOT_HOST");
            if (room.players.length < 2) return refuse(ack, "NOT_ENOUGH_PLAYERS");
            room.status = "countdown";
            room.startAt = Date.now() + o.countdownMs;
            dropInvitesOf(room.roomId);
            ack({ ok: true });
            toAll(room, "race:start", {
                ...lobbyOf(room), raceId: room.roomId, order: room.players.map((p) => p.id),
                tiles: tiles(room), startAt: room.startAt,
            });
            later(room, o.countdownMs, () => {
                room.status = "playing";
                giveTurn(room, 0);
            });
        });

        on("race:roll", (data, ack) => {
            const room = roomOf(data, "raceId");
            if (!room || room.status !== "playing" || room.question || room.choice) return refuse(ack, "NOT_NOW");
            const player = room.players[room.turn];
            if (player.id !== user.id) return refuse(ack, "NOT_YOUR_TURN");
            ack({ ok: true });
            roll(room, player);
        });

        on("race:answer", (data, ack) => {
            const room = roomOf(data, "raceId");
            if (!room || !room.question || room.question.userId !== user.id) return refuse(ack, "NOT_NOW");
            ack({ ok: true });
            answer(room, room.players.find((p) => p.id === user.id), Number(data.choice));
        });

        on("race:choice", (data, ack) => {
            const room = roomOf(data, "raceId");
            if (!room || !room.choice || room.choice.userId !== user.id) return refuse(ack, "NOT_NOW");
            const choice = room.choice;
            choice.heard += 1;
            if (choice.heard > 1) return refuse(ack, "BUSY");
            const decide = () => {
                if (room.choice !== choice) return;
                room.choice = null;
                const target = room.players.find((p) => p.id === data.targetUserId && p.id !== user.id);
                if (target) target.pos = Math.max(1, target.pos - 2);
                ack({ ok: true });
                toAll(room, "race:effect", {
                    raceId: room.roomId, action: "push", byUserId: user.id, targetUserId: target ? target.id : null,
                    choicesHeard: choice.heard, positions: positions(room), statuses: {},
                });
                giveTurn(room, room.turn + 1);
            };
            if (o.holdChoice) choice.release = decide;
            else later(room, o.choiceDelayMs, decide);
        });

        on("race:add_bot", (data, ack) => {
            const room = roomOf(data, "roomId");
            if (!room || room.hostId !== user.id || room.status !== "lobby") return refuse(ack, "NOT_HOST");
            if (room.players.length >= MAX_PLAYERS) return refuse(ack, "ROOM_FULL");
            room.bots += 1;
            room.players.push({ id: "bot-" + room.bots, name: "Бот " + room.bots, isBot: true, pos: 1 });
            ack({ ok: true });
            toAll(room, "race:lobby", lobbyOf(room));
        });

        on("race:remove_bot", (data, ack) => {
            const room = roomOf(data, "roomId");
            if (!room || room.hostId !== user.id || room.status !== "lobby") return refuse(ack, "NOT_HOST");
            const before = room.players.length;
            room.players = room.players.filter((p) => !(p.isBot && p.id === data.botId));
            if (room.players.length === before) return refuse(ack, "NOT_FOUND");
            ack({ ok: true });
            toAll(room, "race:lobby", lobbyOf(room));
        });

        // After its connection came back, the app asks whether its race or lobby still stands
        // here: a restarted server has lost it (races live in memory), and the app calls it off.
        on("race:check", (data, ack) => {
            const room = roomOf(data, "raceId");
            const mine = room && room.status !== "ended" && room.players.some((p) => p.id === user.id && !p.left);
            if (!mine) return refuse(ack, "RACE_GONE");
            ack({ ok: true, data: { status: room.status } });
        });

        on("race:leave", (data, ack) => {
            const room = roomOf(data, "raceId") || roomOf(data, "roomId");
            if (room) leave(room, user);
            ack({ ok: true });
        });

        on("race:invite", (data, ack) => {
            const room = roomOf(data, "roomId");
            if (!room || room.status !== "lobby" || !room.players.some((p) => p.id === user.id)) return refuse(ack, "ROOM_GONE");
            const toUserId = data.toUserId;
            if (typeof toUserId !== "string" || toUserId === user.id) return refuse(ack, "BAD_REQUEST", "Найз олдсонгүй");
            if (room.players.some((p) => p.id === toUserId)) return refuse(ack, "ALREADY_IN_RACE", "Найз тань энэ өрөөнд байна");
            if (room.players.length >= MAX_PLAYERS) return refuse(ack, "ROOM_FULL");
            const refusal = o.canInvite(user, toUserId);
            if (refusal) return refuse(ack, refusal.code, refusal.message);
            if (activeRoomOf(toUserId)) return refuse(ack, "TARGET_BUSY");
            if ([...invites.values()].some((i) => i.roomId === room.roomId && i.toUserId === toUserId)) return refuse(ack, "ALREADY_INVITED");
            const inviteId = `rinv-${run}-${nextInvite++}`;
            const expiresAt = Date.now() + o.inviteMs;
            const invite = { inviteId, roomId: room.roomId, from: { id: user.id, name: user.name }, toUserId };
            invite.timer = setTimeout(() => {
                if (!invites.has(inviteId)) return;
                dropInvite(invite);
                o.toUser(user.id, "race:invite_result", { inviteId, roomId: room.roomId, status: "expired", toUserId });
            }, o.inviteMs);
            if (invite.timer.unref) invite.timer.unref();
            invites.set(inviteId, invite);
            ack({ ok: true, data: { inviteId, expiresAt } });
            o.toUser(toUserId, "race:invited", { inviteId, roomId: room.roomId, from: invite.from, goal: room.goal, theme: room.theme, expiresAt });
        });

        on("race:invite_respond", (data, ack) => {
            const invite = data && typeof data.inviteId === "string" ? invites.get(data.inviteId) : undefined;
            if (!invite || invite.toUserId !== user.id) return refuse(ack, "INVITE_EXPIRED");
            dropInvite(invite);
            const room = rooms.get(invite.roomId);
            if (data.accept !== true) {
                ack({ ok: true });
                return o.toUser(invite.from.id, "race:invite_result", { inviteId: invite.inviteId, roomId: invite.roomId, status: "declined", toUserId: user.id });
            }
            if (!room || room.status !== "lobby") return refuse(ack, "ROOM_GONE");
            if (activeRoomOf(user.id)) return refuse(ack, "ALREADY_IN_RACE");
            if (!room.players.some((p) => p.id === user.id)) {
                if (room.players.length >= MAX_PLAYERS) return refuse(ack, "ROOM_FULL");
                room.players.push({ ...user, pos: 1 });
            }
            o.join(socket, room.roomId);
            ack({ ok: true, data: { roomId: room.roomId } });
            toAll(room, "race:lobby", lobbyOf(room));
        });

        socket.on("disconnect", () => disconnected(socket, user));
        connected(socket, user);
    }

    // Answers a held choice of a race the user plays in (see holdChoice).
    function releaseChoice(raceId, userId) {
        const room = rooms.get(raceId);
        const release = room && room.choice && room.choice.release;
        if (!release || !room.players.some((p) => p.id === userId)) return;
        room.choice.release = null;
        release();
    }

    // Lets go of every race's timers, for a server that stops.
    function stop() {
        for (const invite of [...invites.values()]) dropInvite(invite);
        for (const room of rooms.values()) {
            room.status = "ended";
            room.timers.forEach(clearTimeout);
        }
        rooms.clear();
    }

    return { attach, releaseChoice, stop, rooms };
}

module.exports = { createRaces, QUESTIONS };
