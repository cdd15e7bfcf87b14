// The duel referee: pairs two players who join the queue of the same mode (or one player with the
// bot when the join asks for `vsBot`), sends each a `duel:start` with the same questions, judges
// every `duel:answer` against the right option it keeps to itself, tells the other side the new
// score (`duel:opponent_progress`), and ends the duel with `duel:end` once both sides answered
// every question (or the time ran out). After the end, a `duel:rematch` from one side is offered
// to the other (`duel:rematch_offer`); when both asked (the bot always agrees) a new duel starts.
//
// Modes with rules of their own come from the files beside this one: turns and timed rounds
// (turn_modes.js), boards and measuring (board_modes.js), scripted rounds (round_modes.js);
// every other mode is a quiz on the rounds of its own (sample/duel_rounds.js). The bot answers a
// question `botAnswerMs` after the duel starts and then every 2·botAnswerMs, right on the even
// questions and wrong on the odd.
//
// It keeps no sockets or users of its own: `attach(socket, user)` gives a connection the duel
// messages, `startDuel(mode, a, b, tag)` starts a duel between two sides `{socket, user}` (a side
// without a socket is the bot). `onEnd(duel, outcomes)` hears every end, with each side's payload.
// A player whose connection drops keeps their side for a grace time (--grace-ms); a new connection
// of theirs takes it again (`duel:resume`, or `duel:rejoin` asked by the app), and one that stays
// away past it forfeits as a leaver does. The end of a duel that ended while a side was away is
// kept for that side and handed to its next `duel:rejoin`.
"use strict";

const boardModes = require("./board_modes");
const turnModes = require("./turn_modes");
const { guardedOn } = require("../guarded");
const { ROUNDS, contentOf, dealt } = require("../../sample/duel_rounds");

// The modes the app offers; a join names one of them.
const MODES = new Set(["element_name", "quiz_blitz", "compare", "rps", "guess_who", "puzzle", "riddle",
    "periodic", "tug", "memory", "sort", "hotcold", "xo", "numbers", "cards", "bubbles", "measure", "eesh"]);

// The modes a biology duel offers; the others are played in chemistry only.
const BIO_MODES = new Set(["quiz_blitz", "tug", "sort", "memory", "riddle", "compare", "guess_who", "puzzle"]);
const subjectOf = (value) => (value === "bio" ? "bio" : "chem");

// The rounds of every question duel, each mode its own in its subject (sample/duel_rounds.js); the
// right option is kept here and never sent. Quiz blitz is the quiz of a mode without rounds of its
// own. A mode with rules of its own (turns, boards, scripted rounds) deals no quiz rounds.
const QUESTIONS = ROUNDS.quiz_blitz;
const roundsOf = (mode, subject) => {
    const { rounds } = contentOf(subject);
    return rounds[mode] || rounds.quiz_blitz;
};
// One point for each right answer, as the lobby's cards say.
const POINTS = 1;
// How long each mode's duel lasts at most, in seconds; every other mode 60.
const DURATION_SEC = { guess_who: 120, riddle: 120, xo: 120, tug: 90, hotcold: 90, cards: 90, memory: 150, numbers: 75, measure: 100, eesh: 240 };
const BOT = { id: "bot-1", name: "Болд" };

const refusal = (code, message) => ({ ok: false, code, message });
const DUEL_OVER = () => refusal("DUEL_OVER", "Дуэл дууссан");
const NO_DUEL = () => refusal("NO_DUEL", "Дуэл олдсонгүй");

// options: option(name, fallback) for timings (--bot-offer-ms, --countdown-ms, --bot-answer-ms,
// --duration-ms and those of the mode files), onEnd(duel, outcomes), log(line).
function createReferee(options = {}) {
    const option = options.option || ((name, fallback) => fallback);
    const onEnd = options.onEnd || (() => {});
    const log = options.log || (() => {});
    const botOfferMs = option("--bot-offer-ms", 20000);
    const countdownMs = option("--countdown-ms", 3000);
    const botAnswerMs = option("--bot-answer-ms", 1500);
    // --duration-ms gives every mode the same length (tests); otherwise each mode has its own.
    const durationOf = (mode) => option("--duration-ms", (DURATION_SEC[mode] || 60) * 1000);
    // How long a side whose connection dropped keeps its place before it forfeits.
    const graceMs = option("--grace-ms", 30000);

    let nextDuel = 1;
    // Ids of this run only: a restarted server must not hand a new duel the id of one it lost,
    // which a player's late move, or the app's memory of the duel it left, would take for it.
    const run = require("crypto").randomBytes(4).toString("hex");
    const duels = new Map(); // duelId -> duel
    const queue = new Map(); // mode -> waiting side
    const playing = new Map(); // socket id -> duel
    // user id -> {duel, i}: the last duel that ended while that side was away, until it asks.
    const missed = new Map();
    // A side that is a person whose connection is gone.
    const away = (side) => Boolean(side.socket) && !side.socket.connected;

    const send = (side, name, payload) => {
        if (side.socket) side.socket.emit(name, payload);
    };
    const modeRules = turnModes({ send, endDuel, option, botAnswerMs, idOf: (side) => side.user.id });
    const ctx = { duels, send, endDuel };

    function startDuel(mode, a, b, tag = {}) {
        const duelId = `duel-${run}-${nextDuel++}`;
        const now = Date.now();
        const subject = subjectOf(tag.subject);
        const ownRules = !!modeRules[mode] || boardModes.handles(mode);
        const durationMs = durationOf(mode);
        const duel = {
            id: duelId,
            mode,
            sides: [a, b],
            startAt: now + countdownMs,
            endsAt: now + countdownMs + durationMs,
            ended: false,
            rematch: new Set(),
            tag,
            subject,
            content: contentOf(subject),
            rounds: ownRules ? [] : roundsOf(mode, subject),
        };
        for (const side of duel.sides) {
            side.score = 0;
            side.answered = 0;
            if (side.socket) playing.set(side.socket.id, duel);
        }
        duels.set(duelId, duel);
        duel.starts = [];
        duel.sides.forEach((side, i) => {
            const other = duel.sides[1 - i];
            duel.starts[i] = {
                duelId,
                mode,
                ...tag,
                serverNow: now,
                startAt: duel.startAt,
                endsAt: duel.endsAt,
                opponent: { id: other.user.id, name: other.user.name, isBot: !other.socket },
                ...(modeRules[mode]
                    ? modeRules[mode].start(duel, i)
                    : boardModes.handles(mode) ? boardModes.startFields(mode) : { rounds: duel.rounds.map(dealt) }),
            };
            send(side, "duel:start", duel.starts[i]);
        });
        if (modeRules[mode]) modeRules[mode].begin(duel);
        duel.timer = setTimeout(() => endDuel(duel, "time"), countdownMs + durationMs);
        if (boardModes.handles(mode)) boardModes.begin(duel, ctx);
        for (const side of duel.sides) if (away(side)) absent(duel, side);
        const bot = duel.sides.find((side) => !side.socket);
        if (bot && !boardModes.handles(mode) && !modeRules[mode])
            setTimeout(() => botTurn(duel, bot), countdownMs + botAnswerMs);
        return duel;
    }

    function judge(duel, side, round, choice) {
        if (duel.ended) return DUEL_OVER();
        if (Date.now() < duel.startAt) return refusal("NOT_STARTED", "Эхлээгүй байна");
        if (round !== side.answered || round >= duel.rounds.length)
            return refusal("BAD_ROUND", "Энэ асуулт биш");
        const correct = duel.rounds[round].correct;
        const isCorrect = choice === correct;
        if (isCorrect) side.score += POINTS;
        side.answered += 1;
        (side.log = side.log || []).push({ round, choice, correct, isCorrect });
        const other = duel.sides.find((s) => s !== side);
        send(other, "duel:opponent_progress", { duelId: duel.id, score: side.score, answered: side.answered });
        if (duel.sides.every((s) => s.answered >= duel.rounds.length)) setImmediate(() => endDuel(duel, "complete"));
        return { ok: true, data: { correct, isCorrect, score: side.score } };
    }

    function botTurn(duel, bot) {
        if (duel.ended || bot.answered >= duel.rounds.length) return;
        const round = bot.answered;
        const q = duel.rounds[round];
        judge(duel, bot, round, round % 2 === 0 ? q.correct : (q.correct + 1) % q.options.length);
        // A little slower than a person reads, so that a match against the bot is a race.
        setTimeout(() => botTurn(duel, bot), 2 * botAnswerMs);
    }

    // `leaver`: the side that left the duel before its end. It loses ("left"); the other side wins
    // by forfeit ("forfeit"), which the history keeps but counts as no win, and no rematch is offered.
    // `absence`: the leaver did not leave but stayed away past the grace time; both ends say so
    // (`leaverAway`), so that a side whose app died is not told it left.
    function endDuel(duel, endReason, leaver = null, absence = false) {
        if (duel.ended) return;
        duel.ended = true;
        duel.endReason = endReason;
        if (leaver) duel.declined = true;
        clearTimeout(duel.timer);
        for (const side of duel.sides) clearTimeout(side.graceTimer);
        boardModes.stop(duel);
        const outcomes = duel.sides.map((side, i) => {
            const other = duel.sides[1 - i];
            const result = leaver ? (side === leaver ? "loss" : "win")
                : side.score > other.score ? "win" : side.score < other.score ? "loss" : "draw";
            const payload = {
                duelId: duel.id,
                ...duel.tag,
                result,
                endReason: leaver ? (side === leaver ? "left" : "forfeit") : endReason,
                ...(leaver && absence ? { leaverAway: true } : {}),
                you: { score: side.score },
                opponent: { score: other.score },
            };
            if (!other.socket) payload.xpGained = 0;
            if (modeRules[duel.mode] && modeRules[duel.mode].end) Object.assign(payload, modeRules[duel.mode].end(duel, side));
            return payload;
        });
        // The listener may add to each side's payload (the experience it gained) before it goes out.
        try {
            onEnd(duel, outcomes);
        } catch (err) {
            log(`duel ${duel.id}: keeping its result failed: ${err && err.stack ? err.stack : err}`);
        }
        duel.sides.forEach((side, i) => {
            send(side, "duel:end", outcomes[i]);
            if (leaver && side !== leaver) send(side, "duel:rematch_decline", { duelId: duel.id });
            if (side.socket && playing.get(side.socket.id) === duel) playing.delete(side.socket.id);
            if (away(side)) missed.set(side.user.id, { duel, i });
        });
        duel.outcomes = outcomes;
        // An ended duel is kept a while for its rematch, then let go.
        setTimeout(() => duels.delete(duel.id), 10 * 60000).unref();
    }

    const guarded = (socket, name, fn) => guardedOn(socket, log, name, fn);
    const sideOf = (payload, socket) => {
        const duel = payload && typeof payload === "object" ? duels.get(payload.duelId) : undefined;
        const side = duel && duel.sides.find((s) => s.socket === socket);
        return side ? { duel, side } : {};
    };
    // A move in a duel this server does not know (one that a restart lost: duels live in memory)
    // from a player in no duel here ends that duel on their side (`duel:cancelled`), rather than
    // leaving them in front of a duel that will never end. Refused as NO_DUEL all the same.
    const noDuel = (payload, socket) => {
        const duelId = payload && typeof payload === "object" ? payload.duelId : undefined;
        if (typeof duelId === "string" && !duels.has(duelId) && !playing.has(socket.id))
            socket.emit("duel:cancelled", { duelId, reason: "gone" });
        return NO_DUEL();
    };
    const moveNames = new Set(Object.values(modeRules).flatMap((rules) => Object.keys(rules.moves || {})));

    // A side whose connection is gone: the other side hears it, and past the grace time the
    // absent side forfeits, as one who left.
    function absent(duel, side) {
        clearTimeout(side.graceTimer);
        const socket = side.socket;
        side.graceTimer = setTimeout(() => {
            if (!duel.ended && side.socket === socket && away(side)) endDuel(duel, "left", side, true);
        }, graceMs);
        for (const s of duel.sides) if (s !== side && s.socket && !away(s)) send(s, "duel:opponent_disconnected", { duelId: duel.id });
    }

    // The running duel as side i sees it now: its start, the scores, its answers so far and what
    // the mode holds now (its board, whose turn, the open round with its time left).
    function snapshot(duel, i) {
        const side = duel.sides[i];
        const other = duel.sides[1 - i];
        const rules = modeRules[duel.mode];
        return {
            ...duel.starts[i],
            ...(boardModes.handles(duel.mode) ? boardModes.resumeFields(duel, side) : {}),
            ...(rules && rules.resume ? rules.resume(duel, i) : {}),
            serverNow: Date.now(),
            you: { score: side.score, cursor: side.answered, answers: side.log || [], ...(rules && rules.resumeYou ? rules.resumeYou(duel, side) : {}) },
            opp: { score: other.score },
        };
    }

    // A player who comes back on a new connection while their duel goes on takes their side again,
    // also before the server has noticed the old connection drop (which a lost network shows only
    // at the next missed ping): `duel:resume` (the start as they had it, with the scores and the
    // answers so far) to them, `duel:opponent_reconnected` to the other side. Returns the duel
    // and side taken, if any.
    function rejoin(socket, user) {
        let taken = null;
        for (const duel of duels.values()) {
            if (duel.ended) continue;
            const i = duel.sides.findIndex((side) => side.socket && side.user.id === user.id);
            if (i < 0) continue;
            const side = duel.sides[i];
            const other = duel.sides[1 - i];
            taken = { duel, i };
            if (side.socket === socket) continue;
            clearTimeout(side.graceTimer);
            playing.delete(side.socket.id);
            side.socket = socket;
            playing.set(socket.id, duel);
            missed.delete(user.id);
            send(side, "duel:resume", snapshot(duel, i));
            send(other, "duel:opponent_reconnected", { duelId: duel.id });
        }
        return taken;
    }

    function attach(socket, user) {
        boardModes.attach(socket, {
            ...ctx,
            // The board modes read the duel straight from the map; anything but a duel id misses.
            duels: { get: (id) => (typeof id === "string" ? duels.get(id) : undefined) },
            noDuel,
        });

        guarded(socket, "duel:queue_watch", (payload, ack) => ack({ ok: true, data: { counts: {} } }));
        guarded(socket, "duel:queue_join", (payload, ack) => {
            const mode = (payload && payload.mode) || "quiz_blitz";
            const subject = subjectOf(payload && payload.subject);
            if (!MODES.has(mode) || (subject === "bio" && !BIO_MODES.has(mode)))
                return ack(refusal("BAD_MODE", "Ийм тоглоом алга"));
            // Learners wait for a match of their mode in their subject; a chemistry duel names none.
            const key = subject === "chem" ? mode : `${mode}:${subject}`;
            const tag = subject === "chem" ? {} : { subject };
            const me = { socket, user };
            if (payload && payload.vsBot) {
                if (queue.get(key) && queue.get(key).socket === socket) queue.delete(key);
                ack({ ok: true, data: {} });
                startDuel(mode, me, { socket: null, user: BOT }, tag);
                return;
            }
            const waiting = queue.get(key);
            if (waiting && waiting.socket !== socket && waiting.socket.connected) {
                queue.delete(key);
                ack({ ok: true, data: {} });
                startDuel(mode, waiting, me, tag);
                return;
            }
            const now = Date.now();
            queue.set(key, me);
            ack({ ok: true, data: { queuedAt: now, botOfferAt: now + botOfferMs, timeoutAt: now + 3 * botOfferMs } });
        });
        guarded(socket, "duel:queue_leave", () => {
            for (const [mode, side] of queue) if (side.socket === socket) queue.delete(mode);
        });
        guarded(socket, "duel:answer", (payload, ack) => {
            const { duel, side } = sideOf(payload, socket);
            if (!side) return ack(noDuel(payload, socket));
            if (boardModes.answer(duel, side, payload, ack, ctx)) return;
            if (modeRules[duel.mode] && modeRules[duel.mode].answer) {
                if (duel.ended) return ack(DUEL_OVER());
                return ack(modeRules[duel.mode].answer(duel, side, payload));
            }
            ack(judge(duel, side, Number(payload.round), Number(payload.choice)));
        });
        for (const name of moveNames) {
            guarded(socket, name, (payload, ack) => {
                const { duel, side } = sideOf(payload, socket);
                const move = duel && modeRules[duel.mode] && (modeRules[duel.mode].moves || {})[name];
                if (!side || !move) return ack(noDuel(payload, socket));
                if (duel.ended) return ack(DUEL_OVER());
                if (Date.now() < duel.startAt) return ack(refusal("NOT_STARTED", "Эхлээгүй байна"));
                ack(move(duel, side, payload));
            });
        }
        // After its connection came back, the app asks whether its duel still goes on here: a
        // restarted server has lost it (duels live in memory), and the app calls it off.
        guarded(socket, "duel:check", (payload, ack) => {
            const duel = payload && typeof payload === "object" && typeof payload.duelId === "string" ? duels.get(payload.duelId) : undefined;
            const mine = duel && duel.sides.some((s) => s.socket && s.user.id === user.id);
            if (!mine) return ack(refusal("DUEL_GONE", "Дуэл олдсонгүй"));
            ack({ ok: true, data: { ended: duel.ended } });
        });
        // An app that has just started (or connected again) asks for its duel: the one that runs
        // (which its connection took up already), as a snapshot to resume again, or the last one that
        // ended while it was away, with its end. Both come as the messages of a duel too
        // (`duel:resume`, then `duel:end`), for an app that asks without waiting for an answer.
        guarded(socket, "duel:rejoin", (payload, ack) => {
            const running = rejoin(socket, user);
            if (running) {
                const resume = snapshot(running.duel, running.i);
                ack({ ok: true, data: { resume } });
                return socket.emit("duel:resume", resume);
            }
            const gone = missed.get(user.id);
            missed.delete(user.id);
            if (!gone || !duels.has(gone.duel.id)) return ack({ ok: true, data: {} });
            const { duel, i } = gone;
            const resume = { ...snapshot(duel, i), ended: true };
            ack({ ok: true, data: { resume, end: duel.outcomes[i] } });
            socket.emit("duel:resume", resume);
            socket.emit("duel:end", duel.outcomes[i]);
        });
        guarded(socket, "duel:rematch", (payload, ack) => {
            const { duel, side: me } = sideOf(payload, socket);
            // A tournament match is played once: its result decides the bracket.
            if (!me || !duel.ended || duel.declined || duel.tag.tournament) return ack(refusal("REMATCH_GONE", "Дахин тоглох боломжгүй"));
            ack({ ok: true });
            duel.rematch.add(me);
            const other = duel.sides.find((s) => s !== me);
            if (!other.socket) duel.rematch.add(other);
            else if (!duel.rematch.has(other)) send(other, "duel:rematch_offer", { duelId: duel.id });
            if (duel.rematch.size === 2) {
                duel.declined = true; // a duel is rematched once
                startDuel(duel.mode, ...duel.sides.map((s) => ({ socket: s.socket, user: s.user })), duel.tag.subject ? { subject: duel.tag.subject } : {});
            }
        });
        guarded(socket, "duel:rematch_decline", (payload) => {
            const { duel } = sideOf(payload, socket);
            if (!duel || duel.declined) return;
            duel.declined = true;
            for (const side of duel.sides) if (side.socket !== socket) send(side, "duel:rematch_decline", { duelId: duel.id });
        });
        guarded(socket, "duel:leave", (payload) => {
            const duel = duels.get(typeof payload === "string" ? payload : payload && payload.duelId);
            if (duel && !duel.ended) {
                const me = duel.sides.find((s) => s.socket === socket);
                if (!me) return;
                endDuel(duel, "left", me);
            }
        });
        socket.on("disconnect", () => {
            for (const [mode, side] of queue) if (side.socket === socket) queue.delete(mode);
            const duel = playing.get(socket.id);
            playing.delete(socket.id);
            const side = duel && duel.sides.find((s) => s.socket === socket);
            if (duel && !duel.ended && side) absent(duel, side);
        });
        rejoin(socket, user);
    }

    // Lets go of every duel's timers without a result, for a server that stops.
    function stop() {
        for (const duel of duels.values()) {
            duel.ended = true;
            clearTimeout(duel.timer);
            for (const side of duel.sides) clearTimeout(side.graceTimer);
            boardModes.stop(duel);
        }
        duels.clear();
        queue.clear();
        missed.clear();
    }

    return { attach, startDuel, endDuel, stop, duels, modes: MODES };
}

module.exports = { createReferee, MODES, BIO_MODES, BOT, QUESTIONS };
