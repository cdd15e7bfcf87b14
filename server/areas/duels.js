// Duels over the realtime channel: the referee (realtime/duels/referee.js) plays every mode, a
// learner against another or against the bot; invitations between friends; and each signed-in
// player's history (GET /api/me/duels) with the experience a duel against a person gives.
"use strict";

const crypto = require("crypto");
const { badInput } = require("../lib/http_kit");
const { createReferee } = require("../realtime/duels/referee");
const { guardedOn, refusal } = require("../realtime/guarded");

// Experience for a duel against a person; a duel against the bot gives none, so that it cannot be
// farmed.
const XP = { win: 20, draw: 10, loss: 5 };
const INVITE_MS = 60 * 1000;

const migrations = [
    `CREATE TABLE duel_results (
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        duel_id TEXT NOT NULL,
        mode TEXT NOT NULL,
        subject TEXT,
        result TEXT NOT NULL CHECK (result IN ('win', 'loss', 'draw')),
        end_reason TEXT NOT NULL,
        my_score INTEGER NOT NULL,
        opponent_id TEXT,
        opponent_name TEXT NOT NULL,
        opponent_is_bot INTEGER NOT NULL,
        opponent_score INTEGER NOT NULL,
        xp INTEGER NOT NULL,
        ended_at INTEGER NOT NULL,
        PRIMARY KEY (user_id, duel_id)
    );
    CREATE INDEX duel_results_by_user ON duel_results(user_id, ended_at);`,
];

// The referee's timings ({"--countdown-ms": 3000, ...}) for tests and trials: options.duels, or
// the JSON object in $ZIRVEL_DUEL_TIMINGS for a server started from the command line.
function timingsOf(options) {
    if (options.duels)
        return options.duels;
    try {
        const parsed = JSON.parse(process.env.ZIRVEL_DUEL_TIMINGS || "{}");
        return parsed && typeof parsed === "object" && !Array.isArray(parsed) ? parsed : {};
    } catch {
        return {};
    }
}

function register(server) {
    const { db, router } = server;
    const timings = timingsOf(server.options);
    const q = {
        add: db.prepare(`INSERT OR IGNORE INTO duel_results (user_id, duel_id, mode, subject, result, end_reason, my_score,
                opponent_id, opponent_name, opponent_is_bot, opponent_score, xp, ended_at)
            VALUES (@user, @duel, @mode, @subject, @result, @reason, @mine, @oppId, @oppName, @oppBot, @oppScore, @xp, @at)`),
        history: db.prepare("SELECT * FROM duel_results WHERE user_id = ? ORDER BY ended_at DESC, rowid DESC LIMIT ?"),
        stats: db.prepare(`SELECT SUM(result = 'win' AND end_reason <> 'forfeit') AS wins, SUM(result = 'loss') AS losses, SUM(result = 'draw') AS draws
            FROM duel_results WHERE user_id = ?`),
        known: db.prepare("SELECT 1 FROM users WHERE id = ?"),
    };
    const endListeners = [];
    const countsOf = (userId) => {
        const stats = q.stats.get(userId);
        return { wins: stats.wins || 0, losses: stats.losses || 0, draws: stats.draws || 0 };
    };

    // Every side that is a person keeps the duel in its history, in one transaction for both.
    const keep = (duel, outcomes) => {
        db.transaction(() => {
            duel.sides.forEach((side, i) => {
                if (!side.socket || !q.known.get(side.user.id))
                    return;
                const other = duel.sides[1 - i];
                const outcome = outcomes[i];
                // A duel one side left gives no one experience, and the stayer no win to count:
                // leaving is not a way to take a loser's experience from a match going badly.
                const forfeit = outcome.endReason === "forfeit";
                const left = forfeit || outcome.endReason === "left";
                const xp = other.socket && !left ? XP[outcome.result] : 0;
                outcome.xpGained = xp;
                q.add.run({
                    user: side.user.id, duel: duel.id, mode: duel.mode, subject: duel.tag.subject || "chem",
                    result: outcome.result, reason: outcome.endReason, mine: Math.max(0, side.score),
                    oppId: other.socket ? other.user.id : null, oppName: other.user.name, oppBot: other.socket ? 0 : 1,
                    oppScore: Math.max(0, other.score), xp, at: server.now(),
                });
                server.services.people.award(side.user.id, { xp, duelWin: outcome.result === "win" && Boolean(other.socket) && !forfeit });
            });
        })();
        // Each person's end carries their counts as the history now gives them, so that the
        // lobby's wins, losses and draws follow every match.
        duel.sides.forEach((side, i) => {
            if (side.socket && q.known.get(side.user.id)) outcomes[i].stats = countsOf(side.user.id);
        });
        for (const listener of endListeners)
            listener(duel, outcomes);
    };

    const referee = createReferee({
        option: (name, fallback) => (timings[name] !== undefined ? timings[name] : fallback),
        onEnd: keep,
        log: server.log,
    });
    const start = (mode, a, b, tag = {}) => referee.startDuel(mode, a, b, tag);
    // A person in a duel that has not ended (the referee keeps ended ones a while for rematches).
    const isPlaying = (userId) => {
        for (const duel of referee.duels.values())
            if (!duel.ended && duel.sides.some((side) => side.socket && side.user.id === userId))
                return true;
        return false;
    };
    const socketsOf = (userId) => (server.io ? [...server.io.of("/").sockets.values()].filter((s) => s.data.userId === userId) : []);
    server.services.duels = {
        modes: referee.modes,
        start,
        onEnd: (fn) => endListeners.push(fn),
        isPlaying,
        // A connected socket of the user, for a duel that starts without them asking (a taken
        // challenge, a tournament match).
        freeSocketOf: (userId) => (isPlaying(userId) ? null : socketsOf(userId)[0] || null),
        duels: referee.duels,
        stop: referee.stop,
    };

    router.get("/api/me/duels", (ctx) => {
        const me = ctx.user().id;
        const limitText = ctx.query.get("limit");
        const limit = limitText === null ? 20 : Number(limitText);
        if (!Number.isInteger(limit) || limit < 1 || limit > 100)
            throw badInput("limit");
        return {
            json: {
                stats: countsOf(me),
                items: q.history.all(me, limit).map((r) => ({
                    id: r.duel_id, mode: r.mode, subject: r.subject, result: r.result, endReason: r.end_reason,
                    me: { score: r.my_score },
                    opponent: { ...(r.opponent_id ? { id: r.opponent_id } : {}), name: r.opponent_name, isBot: Boolean(r.opponent_is_bot), score: r.opponent_score },
                    xpGained: r.xp,
                    endedAt: new Date(r.ended_at).toISOString(),
                })),
            },
        };
    });

    // Invitations between friends: {inviteId -> {from, fromSocket, to, mode, subject, timer}}.
    const invites = new Map();
    const dropInvite = (inviteId) => {
        const invite = invites.get(inviteId);
        if (invite)
            clearTimeout(invite.timer);
        invites.delete(inviteId);
        return invite;
    };

    server.realtimeHandlers.push((socket) => {
        const people = server.services.people;
        const user = people.brief(socket.data.userId);
        if (!user)
            return;
        referee.attach(socket, { id: user.id, name: user.name });
        const on = (name, fn) => guardedOn(socket, server.log, name, fn);

        on("duel:invite", (payload, ack) => {
            const p = payload && typeof payload === "object" ? payload : {};
            if (typeof p.toUserId !== "string" || p.toUserId === user.id || !people.brief(p.toUserId))
                return ack(refusal("BAD_REQUEST", "Найз олдсонгүй"));
            const mode = p.mode === undefined ? "quiz_blitz" : p.mode;
            if (!referee.modes.has(mode))
                return ack(refusal("BAD_MODE", "Ийм тоглоом алга"));
            const subject = p.subject === undefined ? "chem" : p.subject;
            if (subject !== "chem" && subject !== "bio")
                return ack(refusal("BAD_REQUEST", "Хичээл буруу байна"));
            if (people.isBlocked(user.id, p.toUserId) || !people.areFriends(user.id, p.toUserId))
                return ack(refusal("NOT_FRIENDS", "Зөвхөн найзаа урих боломжтой"));
            if (!people.isOnline(p.toUserId))
                return ack(refusal("OFFLINE", "Найз тань холбогдоогүй байна"));
            if (isPlaying(p.toUserId))
                return ack(refusal("TARGET_BUSY", "Найз чинь одоо завгүй байна"));
            const inviteId = "inv_" + crypto.randomBytes(8).toString("hex");
            const timer = setTimeout(() => {
                if (!invites.has(inviteId))
                    return;
                dropInvite(inviteId);
                socket.emit("duel:invite_result", { inviteId, status: "expired" });
                people.toUser(p.toUserId, "duel:cancelled", { inviteId });
            }, INVITE_MS);
            timer.unref();
            invites.set(inviteId, { from: user, fromSocket: socket, to: p.toUserId, mode, subject, timer });
            ack({ ok: true, data: { inviteId, expiresAt: new Date(Date.now() + INVITE_MS).toISOString() } });
            people.toUser(p.toUserId, "duel:invited", { inviteId, from: { id: user.id, name: user.name }, mode, subject, stranger: false });
        });

        on("duel:invite_respond", (payload, ack) => {
            const p = payload && typeof payload === "object" ? payload : {};
            const invite = typeof p.inviteId === "string" ? invites.get(p.inviteId) : undefined;
            if (!invite || invite.to !== user.id)
                return ack(refusal("INVITE_GONE", "Урилга хүчингүй болсон"));
            dropInvite(p.inviteId);
            ack({ ok: true, data: {} });
            // A friend in a match that is being played is busy, which is no refusal of theirs.
            if (!p.accept)
                return invite.fromSocket.emit("duel:invite_result", { inviteId: p.inviteId, status: p.busy === true ? "busy" : "declined" });
            if (!invite.fromSocket.connected || isPlaying(invite.from.id))
                return socket.emit("duel:cancelled", { inviteId: p.inviteId });
            start(invite.mode, { socket: invite.fromSocket, user: invite.from }, { socket, user }, { matchedBy: "invite", subject: invite.subject });
        });

        on("duel:invite_cancel", (payload, ack) => {
            for (const [inviteId, invite] of invites)
                if (invite.fromSocket === socket) {
                    dropInvite(inviteId);
                    people.toUser(invite.to, "duel:cancelled", { inviteId });
                }
            ack({ ok: true });
        });

        socket.on("disconnect", () => {
            for (const [inviteId, invite] of invites)
                if (invite.fromSocket === socket) {
                    dropInvite(inviteId);
                    people.toUser(invite.to, "duel:cancelled", { inviteId });
                }
        });
    });
}

function stop(server) {
    server.services.duels.stop();
}

module.exports = { name: "duels", migrations, register, stop, XP };
