// Duel tournaments through their whole life. There is always one taking registrations: a fresh
// server makes one that starts `leadMs` after it (and a new one once the last has started).
// Learners register and unregister until `registerUntil`, and check in during the last
// `checkInMin` minutes. At the start the players (those checked in, when anyone did, else all
// registered) fill a single-elimination bracket, bots taking the places left; no player at all
// cancels it. A match between bots is played out at once; a match with a person is ready for
// `windowMs`: its players join its room over the realtime channel (realtime/tournament_rooms.js)
// and the duel referee plays it, the bot sitting down `botAfterMs` after the person. A match
// whose time runs out goes to the player who came, or as a walkover to the other side. The winner
// moves on to the next round; the final's winner is the champion, and the tournament is finished.
//
// Whoever watches a tournament hears every change of it as it happens: `tour:checkin` with the
// numbers of registered and checked-in players, `tour:update` with the whole record when the
// bracket is drawn, a match opens, starts or is decided, and the tournament ends; each person whose
// match opens gets `tour:match_ready` wherever they are in the app.
//
// Everything a match decides is kept in the database at once, so a restart keeps the bracket; a
// duel that was being played when the server stopped is played again from its room.
"use strict";

const crypto = require("crypto");
const { ApiError } = require("../lib/http_kit");
const { createMatchRooms, createWatching, bracket } = require("../realtime/tournament_rooms");

const MINUTE = 60000;
// Check-in takes the last ten minutes before the start; registration closes as it opens.
const CHECK_IN_MIN = 10;
const BOT_NAMES = ["Болд", "Сараа", "Тэмүүлэн", "Номин", "Анар", "Хулан", "Ганбат", "Энхжин"];

const migrations = [
    `CREATE TABLE tournaments (
        id TEXT PRIMARY KEY,
        name TEXT NOT NULL,
        description TEXT,
        kind TEXT NOT NULL,
        mode TEXT NOT NULL,
        max_players INTEGER NOT NULL,
        start_at INTEGER NOT NULL,
        register_until INTEGER NOT NULL,
        check_in_min INTEGER NOT NULL,
        window_ms INTEGER NOT NULL,
        status TEXT NOT NULL CHECK (status IN ('registration', 'running', 'finished', 'cancelled')),
        started_at INTEGER,
        finished_at INTEGER,
        champion TEXT,
        bracket TEXT,
        created_at INTEGER NOT NULL
    );
    CREATE TABLE tournament_players (
        tournament_id TEXT NOT NULL REFERENCES tournaments(id) ON DELETE CASCADE,
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        registered_at INTEGER NOT NULL,
        checked_in INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (tournament_id, user_id)
    );`,
];

const iso = (ms) => (ms === null || ms === undefined ? undefined : new Date(ms).toISOString());
const isBot = (player) => Boolean(player && player.bot);

// The timings of a tournament's life: options.tournaments, or the JSON object in
// $ZIRVEL_TOURNAMENT_TIMINGS for a server started from the command line (journeys, trials):
// leadMs, checkInMs, windowMs, botAfterMs, tickMs (0: no timer; tests call tick()), maxPlayers.
function timingsOf(options) {
    if (options.tournaments)
        return options.tournaments;
    try {
        const parsed = JSON.parse(process.env.ZIRVEL_TOURNAMENT_TIMINGS || "{}");
        return parsed && typeof parsed === "object" && !Array.isArray(parsed) ? parsed : {};
    } catch {
        return {};
    }
}

function register(server) {
    const { db, router } = server;
    const o = { leadMs: 30 * MINUTE, checkInMs: CHECK_IN_MIN * MINUTE, windowMs: 10 * MINUTE, botAfterMs: 3000, tickMs: 1000,
        maxPlayers: 8, ...timingsOf(server.options) };
    const q = {
        all: db.prepare("SELECT * FROM tournaments ORDER BY CASE status WHEN 'running' THEN 0 WHEN 'registration' THEN 1 ELSE 2 END, start_at DESC LIMIT 20"),
        one: db.prepare("SELECT * FROM tournaments WHERE id = ?"),
        open: db.prepare("SELECT * FROM tournaments WHERE status = 'registration' ORDER BY start_at"),
        running: db.prepare("SELECT * FROM tournaments WHERE status = 'running'"),
        add: db.prepare(`INSERT INTO tournaments (id, name, description, kind, mode, max_players, start_at, register_until,
                check_in_min, window_ms, status, created_at)
            VALUES (@id, @name, @description, 'duel', @mode, @max, @start, @until, @checkIn, @window, 'registration', @now)`),
        setStatus: db.prepare("UPDATE tournaments SET status = @status, started_at = COALESCE(@started, started_at), finished_at = @finished, champion = @champion, bracket = @bracket WHERE id = @id"),
        setBracket: db.prepare("UPDATE tournaments SET bracket = ? WHERE id = ?"),
        players: db.prepare(`SELECT p.user_id, p.checked_in, u.name FROM tournament_players p JOIN users u ON u.id = p.user_id
            WHERE p.tournament_id = ? ORDER BY p.registered_at, p.user_id`),
        player: db.prepare("SELECT * FROM tournament_players WHERE tournament_id = ? AND user_id = ?"),
        count: db.prepare("SELECT COUNT(*) AS n, COALESCE(SUM(checked_in), 0) AS checked FROM tournament_players WHERE tournament_id = ?"),
        join: db.prepare("INSERT OR IGNORE INTO tournament_players (tournament_id, user_id, registered_at) VALUES (?, ?, ?)"),
        leave: db.prepare("DELETE FROM tournament_players WHERE tournament_id = ? AND user_id = ?"),
        checkIn: db.prepare("UPDATE tournament_players SET checked_in = 1 WHERE tournament_id = ? AND user_id = ?"),
    };
    const now = () => server.now();
    const duelOf = new Map(); // "id/idx" -> the referee's duel of a live match

    // What changed inside a transaction is told once it is kept (`announce`).
    const changed = new Set(); // tournament ids
    const opened = []; // {t, m} matches that became ready for a person
    const announce = () => {
        const ids = [...changed];
        const ready = opened.splice(0);
        changed.clear();
        for (const id of ids) {
            const t = q.one.get(id);
            if (t)
                watching.tell(id, "tour:update", { tournament: recordOf(t, null, { full: true }) });
        }
        for (const { t, m } of ready)
            for (const p of m.players)
                if (p && !isBot(p))
                    server.services.people.toUser(p.id, "tour:match_ready", {
                        id: t.id, name: t.name, idx: m.idx, label: m.label, serverNow: now(),
                        ...(m.deadline ? { deadline: iso(m.deadline) } : {}),
                    });
    };
    const tellCounts = (id) => {
        const counts = q.count.get(id);
        watching.tell(id, "tour:checkin", { registered: counts.n, checkedIn: counts.checked });
    };

    // --- the records the app reads ---------------------------------------------------------------

    const recordOf = (t, me, { full = false } = {}) => {
        const counts = q.count.get(t.id);
        const mine = me ? q.player.get(t.id, me) : null;
        const b = t.bracket ? JSON.parse(t.bracket) : null;
        const checkInOpensAt = t.start_at - t.check_in_min * MINUTE;
        const record = {
            id: t.id, name: t.name, ...(t.description ? { description: t.description } : {}),
            kind: t.kind, mode: t.mode, status: t.status, maxPlayers: t.max_players,
            participantCount: b ? b.players : counts.n,
            registered: Boolean(mine), startAt: iso(t.start_at), registerUntil: iso(t.register_until),
            // Whole minutes, as the app reads them; a shorter check-in of a trial server reads as one.
            checkInMin: Math.max(1, Math.ceil(t.check_in_min)), checkInOpensAt: iso(checkInOpensAt),
            checkedIn: Boolean(mine && mine.checked_in), checkedInCount: counts.checked,
            windowMs: t.window_ms,
            ...(t.started_at ? { startedAt: iso(t.started_at) } : {}),
            ...(t.finished_at ? { finishedAt: iso(t.finished_at) } : {}),
            ...(t.champion ? { champion: JSON.parse(t.champion) } : {}),
        };
        if (b) {
            record.liveCount = b.matches.filter((m) => m.status === "live").length;
            if (full) {
                record.rounds = b.rounds;
                record.matches = b.matches.map(matchJson);
            }
        } else if (full) {
            record.participants = q.players.all(t.id).map((p) => ({ id: p.user_id, name: p.name || "Сурагч" }));
        }
        return record;
    };
    const playerJson = (p) => (p ? { id: p.id, name: p.name, ...(p.score !== undefined ? { score: p.score } : {}) } : null);
    const matchJson = (m) => ({
        idx: m.idx, round: m.round, pos: m.pos, label: m.label, status: m.status,
        players: m.players.map(playerJson),
        ...(m.feeders ? { feeders: m.feeders } : {}),
        ...(m.deadline ? { deadline: iso(m.deadline) } : {}),
        ...(m.winnerId ? { winnerId: m.winnerId } : {}),
        ...(m.endReason ? { endReason: m.endReason } : {}),
    });

    const found = (id) => {
        const t = typeof id === "string" ? q.one.get(id) : null;
        if (!t)
            throw new ApiError(404, "TOUR_NOT_FOUND", "tournamentNotFound");
        return t;
    };

    // --- the life of a tournament ---------------------------------------------------------------

    const ensureOpen = () => {
        if (q.open.all().length > 0)
            return;
        const start = now() + o.leadMs;
        const number = db.prepare("SELECT COUNT(*) AS n FROM tournaments").get().n + 1;
        q.add.run({
            id: "cup-" + crypto.randomBytes(4).toString("hex"), name: `Химийн хурдан цом №${number}`,
            description: "Хурдан квизийн шигшээ тэмцээн: ялагч дараагийн шатанд гарна.", mode: "quiz_blitz",
            max: o.maxPlayers, start, until: start - Math.min(o.checkInMs, o.leadMs / 2), checkIn: o.checkInMs / MINUTE,
            window: o.windowMs, now: now(),
        });
    };

    const saveBracket = (t, b) => q.setBracket.run(JSON.stringify(b), t.id);

    // The winner of a match, moved into its place in the next round; the final's ends the cup.
    const decide = (t, b, m, winnerId, endReason, scores) => {
        changed.add(t.id);
        m.status = endReason === "no_show" ? "walkover" : "done";
        m.winnerId = winnerId;
        if (endReason)
            m.endReason = endReason;
        if (scores)
            m.players = m.players.map((p, i) => (p ? { ...p, score: scores[i] } : p));
        delete m.deadline;
        const winner = m.players.find((p) => p && p.id === winnerId);
        const next = b.matches.find((x) => x.feeders && x.feeders.includes(m.idx));
        if (!next) {
            q.setStatus.run({ id: t.id, status: "finished", started: null, finished: now(),
                champion: JSON.stringify({ id: winner.id, name: winner.name }), bracket: JSON.stringify(b) });
            return;
        }
        next.players[next.feeders.indexOf(m.idx)] = { id: winner.id, name: winner.name, ...(winner.bot ? { bot: true } : {}) };
        openIfReady(t, b, next);
    };

    // A match with both players known: bots play it out at once, a person gets the window.
    const openIfReady = (t, b, m) => {
        if (m.status !== "pending" || !m.players[0] || !m.players[1])
            return;
        if (isBot(m.players[0]) && isBot(m.players[1])) {
            const first = m.idx % 2 === 0 ? 0 : 1;
            decide(t, b, m, m.players[first].id, "complete", first === 0 ? [300, 200] : [200, 300]);
            return;
        }
        m.status = "ready";
        m.deadline = now() + t.window_ms;
        changed.add(t.id);
        opened.push({ t, m });
    };

    const begin = (t) => {
        const registered = q.players.all(t.id);
        const checked = registered.filter((p) => p.checked_in);
        const people = (checked.length > 0 ? checked : registered).slice(0, t.max_players);
        changed.add(t.id);
        if (people.length === 0) {
            q.setStatus.run({ id: t.id, status: "cancelled", started: null, finished: now(), champion: null, bracket: null });
            return;
        }
        let size = 2;
        while (size < people.length)
            size *= 2;
        const players = people.map((p) => ({ id: p.user_id, name: p.name || "Сурагч" }));
        for (let i = 0; players.length < size; ++i)
            players.push({ id: `bot-${t.id}-${i}`, name: BOT_NAMES[i % BOT_NAMES.length], bot: true });
        // People spread over the first round, so that two are not drawn together while bots wait.
        const seeded = [];
        const humans = players.filter((p) => !p.bot);
        const bots = players.filter((p) => p.bot);
        for (let pos = 0; pos < size / 2; ++pos) {
            seeded.push(humans.shift() || bots.shift());
            seeded.push(bots.shift() || humans.shift());
        }
        const b = { ...bracket(size, seeded, t.mode), players: people.length };
        for (const m of b.matches.filter((x) => x.round === 0))
            openIfReady(t, b, m);
        const fresh = q.one.get(t.id);
        if (fresh.status === "running" || fresh.status === "registration")
            q.setStatus.run({ id: t.id, status: "running", started: now(), finished: null, champion: null, bracket: JSON.stringify(b) });
    };

    // Matches whose window ran out: the player in the room (or the bot, or the first seed) goes on.
    const expire = (t) => {
        const b = JSON.parse(t.bracket);
        let changed = false;
        for (const m of b.matches) {
            if (m.status !== "ready" || m.deadline > now())
                continue;
            const waiting = matchRooms.roomState(t.id, m.idx).waiting;
            const present = m.players.find((p) => p && waiting.includes(p.id));
            const bot = m.players.find(isBot);
            decide(t, b, m, (present || bot || m.players[0]).id, "no_show");
            changed = true;
        }
        if (changed && q.one.get(t.id).status === "running")
            saveBracket(t, b);
    };

    const tick = () => {
        db.transaction(() => {
            for (const t of q.open.all())
                if (t.start_at <= now())
                    begin(t);
            for (const t of q.running.all())
                expire(t);
            ensureOpen();
        })();
        announce();
    };

    // --- matches over the realtime channel -------------------------------------------------------

    const matchOf = (id, idx) => {
        const t = q.one.get(id);
        if (!t || t.status !== "running")
            return null;
        const b = JSON.parse(t.bracket);
        const m = b.matches.find((x) => x.idx === idx);
        return m ? { t, b, m } : null;
    };

    const matchRooms = createMatchRooms({
        bot: { id: "tour-bot", name: "Бот" },
        botAfterMs: -1,
        joinWindowMs: o.windowMs,
        log: server.log,
        deadlineOf: (id, idx) => {
            const found = matchOf(id, idx);
            return found && found.m.deadline ? found.m.deadline : null;
        },
        admit: (user, id, idx) => {
            const found = matchOf(id, idx);
            if (!found)
                return { code: "TOUR_NOT_FOUND", message: "Тоглолт олдсонгүй" };
            const { m } = found;
            if (!m.players.some((p) => p && p.id === user.id))
                return { code: "NOT_IN_MATCH", message: "Та энэ тоглолтод оролцохгүй" };
            if (m.status === "live")
                return { code: "MATCH_STARTED", message: "Тоглолт эхэлсэн" };
            if (m.status !== "ready")
                return { code: "MATCH_CLOSED", message: "Тоглолт хаагдсан" };
            // Against a bot, the bot sits down a moment after the person.
            const opponent = m.players.find((p) => p && p.id !== user.id);
            if (isBot(opponent))
                setTimeout(() => matchRooms.sendBot(id, idx), o.botAfterMs).unref();
            return null;
        },
        startMatch: (room) => {
            const found = matchOf(room.id, room.idx);
            if (!found)
                return;
            const { t, b, m } = found;
            // The sides in the bracket's order, the bot (if any) under its bracket name.
            const sides = m.players.map((p) => room.sides.find((s) => s.user.id === p.id)
                || { socket: null, user: { id: p.id, name: p.name } });
            m.status = "live";
            db.transaction(() => saveBracket(t, b))();
            changed.add(t.id);
            announce();
            const tournament = { id: t.id, idx: m.idx, label: m.label, name: t.name };
            const duel = server.services.duels.start(t.mode, sides[0], sides[1], { tournament });
            duelOf.set(`${t.id}/${m.idx}`, duel);
            watching.tellLive(t.id, m.idx);
        },
    });

    const snapOf = (duel) => ({
        status: duel.ended ? "ended" : "active", rounds: 4, startAt: iso(duel.startAt), endsAt: iso(duel.endsAt),
        players: duel.sides.map((s) => ({ id: s.user.id, name: s.user.name, score: Math.max(0, s.score), answered: s.answered,
            connected: !s.socket || s.socket.connected })),
    });
    const entryOf = (id, idx) => {
        const duel = duelOf.get(`${id}/${idx}`);
        return duel ? { idx, kind: "duel", snap: snapOf(duel) } : null;
    };
    const liveOf = (id) => [...duelOf.keys()].filter((k) => k.startsWith(`${id}/`))
        .map((k) => entryOf(id, Number(k.slice(id.length + 1)))).filter(Boolean);

    const watching = createWatching({
        log: server.log,
        watched: {
            tournament: (id) => {
                const t = q.one.get(id);
                return t ? recordOf(t, null, { full: true }) : null;
            },
            live: liveOf,
            entry: entryOf,
        },
    });

    // A tournament duel's end decides its match.
    const whenDuelEnds = (duel, outcomes) => {
        const tag = duel.tag && duel.tag.tournament;
        if (!tag)
            return;
        watching.tellLive(tag.id, tag.idx);
        duelOf.delete(`${tag.id}/${tag.idx}`);
        db.transaction(() => {
            const found = matchOf(tag.id, tag.idx);
            if (!found || found.m.status !== "live")
                return;
            const { t, b, m } = found;
            const scores = m.players.map((p) => {
                const side = duel.sides.find((s) => s.user.id === p.id);
                return side ? Math.max(0, side.score) : 0;
            });
            let winner = outcomes[0].result === "win" ? 0 : outcomes[0].result === "loss" ? 1 : -1;
            // A draw goes to the person over the bot, else to the first seed.
            if (winner < 0)
                winner = isBot(m.players[0]) && !isBot(m.players[1]) ? 1 : 0;
            decide(t, b, m, m.players[winner].id, duel.endReason === "left" ? "left" : "complete", scores);
            if (q.one.get(t.id).status === "running")
                saveBracket(t, b);
        })();
        announce();
    };

    server.services.tournaments = { exists: (id) => Boolean(q.one.get(id)), tick, matchRooms };

    // --- REST ------------------------------------------------------------------------------------

    const optionalUser = (ctx) => {
        try {
            return ctx.user().id;
        } catch {
            return null;
        }
    };

    router.get("/api/tournaments", (ctx) => {
        const me = optionalUser(ctx);
        return { json: { serverNow: now(), items: q.all.all().map((t) => recordOf(t, me)) } };
    });

    router.get("/api/tournaments/:id", (ctx) => {
        const me = optionalUser(ctx);
        return { json: { serverNow: now(), tournament: recordOf(found(ctx.params.id), me, { full: true }) } };
    });

    router.get("/api/tournaments/:id/live", (ctx) => {
        const t = found(ctx.params.id);
        const idxText = ctx.query.get("idx");
        const live = idxText === null ? liveOf(t.id) : [entryOf(t.id, Number(idxText))].filter(Boolean);
        return { json: { serverNow: now(), live, viewers: live.length ? watching.viewersOf(t.id, live[0].idx) : 0 } };
    });

    router.get("/api/me/tournaments", (ctx) => {
        const me = ctx.user().id;
        const items = [];
        for (const t of q.running.all()) {
            const b = JSON.parse(t.bracket);
            const m = b.matches.find((x) => (x.status === "ready" || x.status === "live") && x.players.some((p) => p && p.id === me));
            if (m)
                items.push({ id: t.id, name: t.name, match: { idx: m.idx, label: m.label, status: m.status, ...(m.deadline ? { deadline: iso(m.deadline) } : {}) } });
        }
        return { json: { serverNow: now(), items } };
    });

    router.post("/api/tournaments/:id/register", (ctx) => {
        const me = ctx.user();
        const t = found(ctx.params.id);
        const answer = ctx.tx(() => {
            if (t.status !== "registration" || now() >= t.register_until)
                throw new ApiError(409, "TOUR_CLOSED", "tournamentClosed");
            if (!q.player.get(t.id, me.id)) {
                if (q.count.get(t.id).n >= t.max_players)
                    throw new ApiError(409, "TOUR_FULL", "tournamentFull");
                q.join.run(t.id, me.id, now());
            }
            return recordOf(q.one.get(t.id), me.id, { full: true });
        });
        tellCounts(t.id);
        return { json: { tournament: answer } };
    });

    router.delete("/api/tournaments/:id/register", (ctx) => {
        const me = ctx.user();
        const t = found(ctx.params.id);
        const answer = ctx.tx(() => {
            if (t.status !== "registration")
                throw new ApiError(409, "TOUR_CLOSED", "tournamentClosed");
            q.leave.run(t.id, me.id);
            return recordOf(q.one.get(t.id), me.id, { full: true });
        });
        tellCounts(t.id);
        return { json: { tournament: answer } };
    });

    router.post("/api/tournaments/:id/checkin", (ctx) => {
        const me = ctx.user();
        const t = found(ctx.params.id);
        const answer = ctx.tx(() => {
            const opens = t.start_at - t.check_in_min * MINUTE;
            if (t.status !== "registration" || now() < opens || now() >= t.start_at)
                throw new ApiError(409, "TOUR_CHECKIN_CLOSED", "checkInClosed");
            if (!q.player.get(t.id, me.id))
                throw new ApiError(409, "TOUR_NOT_REGISTERED", "notRegistered");
            q.checkIn.run(t.id, me.id);
            return { checkedIn: true, checkedInCount: q.count.get(t.id).checked };
        });
        tellCounts(t.id);
        return { json: answer };
    });

    server.realtimeHandlers.push((socket) => {
        const user = server.services.people.brief(socket.data.userId);
        if (!user)
            return;
        matchRooms.attach(socket, { id: user.id, name: user.name });
        watching.attach(socket);
    });

    server.services.duels.onEnd(whenDuelEnds);
}

function start(server) {
    const tournaments = server.services.tournaments;
    tournaments.tick();
    const every = timingsOf(server.options).tickMs;
    const ms = every === undefined ? 1000 : every;
    if (ms > 0) {
        const timer = setInterval(() => {
            if (!server.db.open)
                return clearInterval(timer);
            try {
                tournaments.tick();
            } catch (err) {
                server.log(`tournaments: ${err && err.stack ? err.stack : err}`);
            }
        }, ms);
        timer.unref();
    }
}

module.exports = { name: "tournaments", migrations, register, start };
