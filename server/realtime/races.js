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
// enforceTurns; onEnd(room, ranking); log(line).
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
        ...options,
    };
    let nextRoom = 1;
    const rooms = new Map(); // roomId -> room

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
        toAll(room, "race:turn", {
            raceId: room.roomId, turnUserId: player.id, turnSeq: seq,
            deadline: Date.now() + o.turnMs,
        });
        if (player.isBot)
            later(room, o.botRollMs, () => room.status === "playing" && room.turnSeq === seq && !room.question && roll(room, player));
        else if (o.enforceTurns)
            later(room, o.turnMs, () => room.status === "playing" && room.turnSeq === seq && !room.question && !room.choice && roll(room, player));
    }

    function ask(room, player) {
        const question = QUESTIONS[room.asked++ % QUESTIONS.length];
        room.question = { userId: player.id, question, seq: room.turnSeq };
        toAll(room, "race:question", {
            raceId: room.roomId, userId: player.id, q: question.q, options: question.options,
            deadline: Date.now() + o.turnMs,
        });
        const seq = room.turnSeq;
        if (player.isBot)
            later(room, o.botRollMs, () => room.question && room.turnSeq === seq && answer(room, player, question.correct));
        else if (o.enforceTurns)
            later(room, o.turnMs, () => room.question && room.turnSeq === seq && answer(room, player, -1));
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
            room.choice = { userId: player.id, heard: 0 };
            return toAll(room, "race:choose", {
                raceId: room.roomId, byUserId: player.id, action: "push",
                options: inRace(room).filter((p) => p.id !== player.id).map((p) => ({ id: p.id, name: p.name, pos: p.pos })),
                deadline: Date.now() + o.turnMs,
            });
        }
        if ((hostFirst && o.firstRollAsks) || (!o.firstRollAsks && o.questionTile(player.pos) && player.pos < room.goal))
            return ask(room, player);
        giveTurn(room, room.turn + 1);
    }

    // A right answer gives the player another roll (with `rightAnswerRollsAgain`); otherwise the
    // turn passes on.
    function answer(room, player, choice) {
        const { question } = room.question;
        room.question = null;
        const isCorrect = choice === question.correct;
        toAll(room, "race:question_result", { raceId: room.roomId, userId: player.id, isCorrect, positions: positions(room) });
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

    const refuse = (ack, code, message) => ack({ ok: false, code, message: message || code });
    const roomOf = (data, key) => (data && typeof data === "object" && typeof data[key] === "string" ? rooms.get(data[key]) : undefined);

    function attach(socket, user) {
        const on = (name, fn) => guardedOn(socket, o.log, name, fn);

        on("race:create", (data, ack) => {
            const d = data && typeof data === "object" ? data : {};
            const goal = d.goal === undefined ? 50 : Number(d.goal);
            if (!Number.isInteger(goal) || goal < 10 || goal > 100) return refuse(ack, "BAD_GOAL");
            const theme = d.theme === undefined ? "lab" : d.theme;
            if (typeof theme !== "string" || !THEME.test(theme)) return refuse(ack, "BAD_THEME");
            const roomId = "race-" + nextRoom++;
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
            ack({ ok: true });
            toAll(room, "race:start", {
                ...lobbyOf(room), raceId: room.roomId, order: room.players.map((p) => p.id),
                tiles: tiles(room), startAt: Date.now() + o.countdownMs,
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

        on("race:leave", (data, ack) => {
            const room = roomOf(data, "raceId") || roomOf(data, "roomId");
            if (room) leave(room, user);
            ack({ ok: true });
        });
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
        for (const room of rooms.values()) {
            room.status = "ended";
            room.timers.forEach(clearTimeout);
        }
        rooms.clear();
    }

    return { attach, releaseChoice, stop, rooms };
}

module.exports = { createRaces, QUESTIONS };
