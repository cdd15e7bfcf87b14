// People: friends (by a friend code or from a profile, requests answered either way), blocking
// and reports, other users' profiles, who is online and on which screen, the experience and wins
// the games give, and the leaderboard of everyone or of one's friends.
//
// A block removes the friendship and every request between the two and keeps them apart from
// then on: no requests, no direct messages, no duel invitations (the chat and duel areas ask
// `isBlocked`). Presence lives in memory: a user is online while a socket of theirs is connected.
"use strict";

const crypto = require("crypto");
const { ApiError, badInput } = require("../lib/http_kit");

const ID = /^[A-Za-z0-9._:-]{1,128}$/;
const CODE = /^[A-Z0-9-]{4,20}$/;
const REPORT_REASONS = new Set(["spam", "abuse", "inappropriate", "cheating", "other"]);

const migrations = [
    `CREATE TABLE friend_codes (
        user_id TEXT PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
        code TEXT NOT NULL UNIQUE
    );
    CREATE TABLE friendships (
        user_a TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        user_b TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        since INTEGER NOT NULL,
        PRIMARY KEY (user_a, user_b),
        CHECK (user_a < user_b)
    );
    CREATE TABLE friend_requests (
        id TEXT PRIMARY KEY,
        from_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        to_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        created_at INTEGER NOT NULL,
        UNIQUE (from_id, to_id)
    );
    CREATE TABLE blocks (
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        blocked_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        at INTEGER NOT NULL,
        PRIMARY KEY (user_id, blocked_id)
    );
    CREATE TABLE reports (
        id INTEGER PRIMARY KEY,
        by_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        user_id TEXT NOT NULL,
        reason TEXT NOT NULL,
        detail TEXT,
        message_id TEXT,
        at INTEGER NOT NULL
    );
    CREATE TABLE user_stats (
        user_id TEXT PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
        xp INTEGER NOT NULL DEFAULT 0,
        duel_wins INTEGER NOT NULL DEFAULT 0,
        race_wins INTEGER NOT NULL DEFAULT 0
    );`,
];

const pair = (a, b) => (a < b ? [a, b] : [b, a]);
const idParam = (value, field) => {
    if (typeof value !== "string" || !ID.test(value))
        throw badInput(field);
    return value;
};

function register(server) {
    const { db, router } = server;
    const q = {
        user: db.prepare("SELECT id, name, role, created_at FROM users WHERE id = ?"),
        code: db.prepare("SELECT code FROM friend_codes WHERE user_id = ?"),
        byCode: db.prepare("SELECT user_id FROM friend_codes WHERE code = ?"),
        addCode: db.prepare("INSERT OR IGNORE INTO friend_codes (user_id, code) VALUES (?, ?)"),
        friends: db.prepare(`SELECT u.id, u.name FROM friendships f JOIN users u
            ON u.id = CASE WHEN f.user_a = @me THEN f.user_b ELSE f.user_a END
            WHERE f.user_a = @me OR f.user_b = @me ORDER BY u.name, u.id`),
        isFriend: db.prepare("SELECT 1 FROM friendships WHERE user_a = ? AND user_b = ?"),
        befriend: db.prepare("INSERT OR IGNORE INTO friendships (user_a, user_b, since) VALUES (?, ?, ?)"),
        unfriend: db.prepare("DELETE FROM friendships WHERE user_a = ? AND user_b = ?"),
        incoming: db.prepare(`SELECT r.id, u.id AS uid, u.name FROM friend_requests r JOIN users u ON u.id = r.from_id
            WHERE r.to_id = ? ORDER BY r.created_at, r.id`),
        outgoing: db.prepare(`SELECT r.id, u.id AS uid, u.name FROM friend_requests r JOIN users u ON u.id = r.to_id
            WHERE r.from_id = ? ORDER BY r.created_at, r.id`),
        request: db.prepare("SELECT * FROM friend_requests WHERE id = ?"),
        requestBetween: db.prepare("SELECT * FROM friend_requests WHERE from_id = ? AND to_id = ?"),
        addRequest: db.prepare("INSERT INTO friend_requests (id, from_id, to_id, created_at) VALUES (?, ?, ?, ?)"),
        dropRequest: db.prepare("DELETE FROM friend_requests WHERE id = ?"),
        dropRequests: db.prepare("DELETE FROM friend_requests WHERE (from_id = @a AND to_id = @b) OR (from_id = @b AND to_id = @a)"),
        blocks: db.prepare(`SELECT u.id, u.name FROM blocks b JOIN users u ON u.id = b.blocked_id
            WHERE b.user_id = ? ORDER BY b.at, u.id`),
        blocked: db.prepare("SELECT 1 FROM blocks WHERE user_id = ? AND blocked_id = ?"),
        block: db.prepare("INSERT OR IGNORE INTO blocks (user_id, blocked_id, at) VALUES (?, ?, ?)"),
        unblock: db.prepare("DELETE FROM blocks WHERE user_id = ? AND blocked_id = ?"),
        report: db.prepare(`INSERT INTO reports (by_id, user_id, reason, detail, message_id, at)
            VALUES (?, ?, ?, ?, ?, ?)`),
        stats: db.prepare("SELECT xp, duel_wins, race_wins FROM user_stats WHERE user_id = ?"),
        addStats: db.prepare(`INSERT INTO user_stats (user_id, xp, duel_wins, race_wins) VALUES (@id, @xp, @duel, @race)
            ON CONFLICT(user_id) DO UPDATE SET xp = xp + @xp, duel_wins = duel_wins + @duel, race_wins = race_wins + @race`),
        // Stars as the progress area checks them (checked_stars): none for what no activity gives.
        stars: db.prepare("SELECT COALESCE(SUM(checked_stars(activity_id, stars)), 0) AS stars FROM completions WHERE user_id = ?"),
        board: db.prepare(`SELECT u.id, u.name, COALESCE(s.xp, 0) AS xp, COALESCE(s.duel_wins, 0) AS duel_wins,
                COALESCE(s.race_wins, 0) AS race_wins,
                (SELECT COALESCE(SUM(checked_stars(c.activity_id, c.stars)), 0) FROM completions c WHERE c.user_id = u.id) AS stars
            FROM users u LEFT JOIN user_stats s ON s.user_id = u.id
            WHERE u.role IS NOT 'teacher'
            ORDER BY xp DESC, stars DESC, u.created_at, u.id`),
    };

    // --- presence (in memory) ------------------------------------------------------------------
    const online = new Map(); // user id -> {sockets, screen}
    const isOnline = (id) => online.has(id);
    const screenOf = (id) => (online.get(id) || {}).screen || null;
    const toUser = (id, name, payload) => {
        if (server.io) server.io.to(`user:${id}`).emit(name, payload);
    };
    const friendIds = (id) => q.friends.all({ me: id }).map((f) => f.id);
    const tellFriends = (id) => {
        const payload = { userId: id, online: isOnline(id), screen: screenOf(id) };
        for (const friend of friendIds(id))
            toUser(friend, "presence:friend", payload);
    };

    // --- shared with the other areas -----------------------------------------------------------
    const brief = (id) => {
        const row = q.user.get(id);
        return row ? { id: row.id, name: row.name || "Сурагч", role: row.role } : null;
    };
    // Either has blocked the other.
    const isBlocked = (a, b) => Boolean(q.blocked.get(a, b) || q.blocked.get(b, a));
    const areFriends = (a, b) => Boolean(q.isFriend.get(...pair(a, b)));
    // Experience and wins from a game; part of the caller's transaction when it has one.
    const award = (id, { xp = 0, duelWin = false, raceWin = false }) => {
        if (!q.user.get(id))
            return;
        q.addStats.run({ id, xp, duel: duelWin ? 1 : 0, race: raceWin ? 1 : 0 });
    };
    server.services.people = { brief, isBlocked, areFriends, isOnline, screenOf, toUser, friendIds, award };

    const codeOf = (id) => {
        const kept = q.code.get(id);
        if (kept)
            return kept.code;
        for (;;) {
            const code = "ZRV-" + crypto.randomBytes(4).toString("hex").slice(0, 6).toUpperCase();
            if (q.addCode.run(id, code).changes === 1)
                return code;
        }
    };
    const other = (id) => {
        const user = brief(id);
        if (!user)
            throw new ApiError(404, "USER_NOT_FOUND", "notFound");
        return user;
    };
    const friendOf = (f) => ({ id: f.id, name: f.name || "Сурагч", online: isOnline(f.id), ...(screenOf(f.id) ? { screen: screenOf(f.id) } : {}) });
    const snapshot = (me) => ({
        friendCode: codeOf(me),
        friends: q.friends.all({ me }).map(friendOf),
        pendingIncoming: q.incoming.all(me).map((r) => ({ requestId: r.id, from: { id: r.uid, name: r.name } })),
        pendingOutgoing: q.outgoing.all(me).map((r) => ({ requestId: r.id, to: { id: r.uid, name: r.name } })),
    });

    router.get("/api/me/friends", (ctx) => {
        const me = ctx.user().id;
        return { json: ctx.tx(() => snapshot(me)) };
    });

    router.get("/api/me/friends/by-code/:code", (ctx) => {
        const me = ctx.user().id;
        const code = ctx.params.code.trim().toUpperCase();
        if (!CODE.test(code))
            throw badInput("code", "badFriendCode");
        const row = q.byCode.get(code);
        if (!row)
            throw new ApiError(404, "CODE_NOT_FOUND", "friendCodeNotFound");
        return { json: { userId: row.user_id, self: row.user_id === me } };
    });

    // Makes the two friends and tells both sides.
    const accept = (request) => {
        q.befriend.run(...pair(request.from_id, request.to_id), server.now());
        q.dropRequests.run({ a: request.from_id, b: request.to_id });
        const payload = { requestId: request.id, userId: request.to_id, friendId: request.from_id };
        return () => {
            toUser(request.from_id, "friend:accepted", { ...payload, friend: friendOf(brief(request.to_id)) });
            toUser(request.to_id, "friend:accepted", { ...payload, friend: friendOf(brief(request.from_id)) });
        };
    };

    router.post("/api/me/friends/request", (ctx) => {
        const me = ctx.user();
        const b = ctx.body;
        let target;
        if (b.code !== undefined) {
            const code = typeof b.code === "string" ? b.code.trim().toUpperCase() : "";
            if (!CODE.test(code))
                throw badInput("code", "badFriendCode");
            const row = q.byCode.get(code);
            if (!row)
                throw new ApiError(404, "CODE_NOT_FOUND", "friendCodeNotFound");
            target = row.user_id;
        } else {
            target = idParam(b.userId, "userId");
        }
        if (target === me.id)
            throw new ApiError(400, "SELF", "friendSelf");
        other(target);
        const { json, after } = ctx.tx(() => {
            if (isBlocked(me.id, target))
                throw new ApiError(403, "BLOCKED", "blocked");
            if (areFriends(me.id, target))
                return { json: { status: "friends" } };
            const theirs = q.requestBetween.get(target, me.id);
            if (theirs)
                return { json: { status: "accepted" }, after: accept(theirs) };
            const mine = q.requestBetween.get(me.id, target);
            if (mine)
                return { json: { status: "pending", requestId: mine.id } };
            const id = "fr_" + crypto.randomBytes(9).toString("hex");
            q.addRequest.run(id, me.id, target, server.now());
            return {
                json: { status: "pending", requestId: id },
                after: () => toUser(target, "friend:request", { requestId: id, from: { id: me.id, name: me.name } }),
            };
        });
        if (after)
            after();
        return { json };
    });

    router.post("/api/me/friends/request/:id/respond", (ctx) => {
        const me = ctx.user().id;
        const id = idParam(ctx.params.id, "requestId");
        if (typeof ctx.body.accept !== "boolean")
            throw badInput("accept");
        const after = ctx.tx(() => {
            const request = q.request.get(id);
            if (!request || request.to_id !== me)
                throw new ApiError(404, "REQUEST_NOT_FOUND", "friendRequestGone");
            if (!ctx.body.accept) {
                q.dropRequest.run(id);
                return null;
            }
            return accept(request);
        });
        if (after)
            after();
        return { json: { ok: true } };
    });

    router.delete("/api/me/friends/request/:id", (ctx) => {
        const me = ctx.user().id;
        const id = idParam(ctx.params.id, "requestId");
        ctx.tx(() => {
            const request = q.request.get(id);
            if (!request || request.from_id !== me)
                throw new ApiError(404, "REQUEST_NOT_FOUND", "friendRequestGone");
            q.dropRequest.run(id);
        });
        return { json: { ok: true } };
    });

    router.delete("/api/me/friends/:userId", (ctx) => {
        const me = ctx.user().id;
        const them = idParam(ctx.params.userId, "userId");
        const removed = ctx.tx(() => q.unfriend.run(...pair(me, them)).changes > 0);
        if (removed) {
            toUser(them, "friend:removed", { userId: me });
            toUser(me, "friend:removed", { userId: them });
        }
        return { json: { ok: true } };
    });

    router.get("/api/me/blocks", (ctx) => ({ json: { blocks: q.blocks.all(ctx.user().id).map((u) => ({ id: u.id, name: u.name || "Сурагч" })) } }));

    router.post("/api/me/block", (ctx) => {
        const me = ctx.user().id;
        const them = idParam(ctx.body.userId, "userId");
        if (them === me)
            throw new ApiError(400, "SELF", "blockSelf");
        other(them);
        const wereFriends = ctx.tx(() => {
            q.block.run(me, them, server.now());
            q.dropRequests.run({ a: me, b: them });
            return q.unfriend.run(...pair(me, them)).changes > 0;
        });
        if (wereFriends) {
            toUser(them, "friend:removed", { userId: me });
            toUser(me, "friend:removed", { userId: them });
        }
        return { json: { ok: true } };
    });

    router.delete("/api/me/block/:userId", (ctx) => {
        const me = ctx.user().id;
        const them = idParam(ctx.params.userId, "userId");
        ctx.tx(() => q.unblock.run(me, them));
        return { json: { ok: true } };
    });

    router.post("/api/me/report", (ctx) => {
        const me = ctx.user().id;
        const b = ctx.body;
        const them = idParam(b.userId, "userId");
        if (typeof b.reason !== "string" || !REPORT_REASONS.has(b.reason))
            throw badInput("reason");
        if (b.detail !== undefined && (typeof b.detail !== "string" || b.detail.length > 1000))
            throw badInput("detail");
        if (b.messageId !== undefined && (typeof b.messageId !== "string" || !ID.test(b.messageId)))
            throw badInput("messageId");
        ctx.tx(() => q.report.run(me, them, b.reason, b.detail || null, b.messageId || null, server.now()));
        return { status: 201, json: { ok: true } };
    });

    const statsOf = (id) => {
        const s = q.stats.get(id) || { xp: 0, duel_wins: 0, race_wins: 0 };
        return { xp: s.xp, duelWins: s.duel_wins, raceWins: s.race_wins, stars: q.stars.get(id).stars };
    };

    router.get("/api/users/:id", (ctx) => {
        const me = ctx.user().id;
        const id = idParam(ctx.params.id, "id");
        const user = q.user.get(id);
        if (!user)
            throw new ApiError(404, "USER_NOT_FOUND", "notFound");
        let friendship = "none";
        let requestId;
        if (id === me) {
            friendship = "self";
        } else if (isBlocked(me, id)) {
            friendship = "blocked";
        } else if (areFriends(me, id)) {
            friendship = "friends";
        } else if (q.requestBetween.get(me, id)) {
            friendship = "pending_out";
            requestId = q.requestBetween.get(me, id).id;
        } else if (q.requestBetween.get(id, me)) {
            friendship = "pending_in";
            requestId = q.requestBetween.get(id, me).id;
        }
        return {
            json: {
                id,
                name: user.name || "Сурагч",
                friendship,
                ...(requestId ? { requestId } : {}),
                blockedByMe: Boolean(q.blocked.get(me, id)),
                isTeacher: user.role === "teacher",
                // Presence is shared between friends only: to anyone else it is not told at all.
                ...(friendship === "friends" || friendship === "self" ? { online: isOnline(id) } : {}),
                ...(friendship === "friends" && screenOf(id) ? { screen: screenOf(id) } : {}),
                canDuel: friendship === "friends" && isOnline(id),
                memberSince: new Date(user.created_at).toISOString(),
                ...statsOf(id),
            },
        };
    });

    router.get("/api/me/leaderboard", (ctx) => {
        const me = ctx.user().id;
        let scope = ctx.query.get("scope") || "global";
        if (scope !== "global" && scope !== "friends" && scope !== "class" && scope !== "auto")
            throw badInput("scope");
        // No choice made yet: the server picks. Classes are not kept here, so it is the friends
        // board, named in the reply.
        if (scope === "auto")
            scope = "friends";
        let rows = q.board.all();
        if (scope === "friends") {
            const mine = new Set([me, ...friendIds(me)]);
            rows = rows.filter((r) => mine.has(r.id));
        } else if (scope === "class") {
            // Classes are not kept here: a class board is the learner alone until one is joined.
            rows = rows.filter((r) => r.id === me);
        }
        const items = rows.slice(0, 100).map((r, i) => ({
            id: r.id, rank: i + 1, name: r.name || "Сурагч", xp: r.xp, stars: r.stars,
            duelWins: r.duel_wins, raceWins: r.race_wins, ...(r.id === me ? { isMe: true } : {}),
        }));
        const at = rows.findIndex((r) => r.id === me);
        const mine = statsOf(me);
        return { json: { scope, me: { rank: at >= 0 ? at + 1 : 0, ...mine }, items } };
    });

    server.realtimeHandlers.push((socket) => {
        const id = socket.data.userId;
        const entry = online.get(id) || { sockets: 0, screen: null };
        entry.sockets += 1;
        online.set(id, entry);
        if (entry.sockets === 1)
            tellFriends(id);
        socket.on("presence:update", (report) => {
            const screen = report && typeof report === "object" ? report.screen : null;
            const kept = screen && typeof screen === "object" && !Array.isArray(screen)
                ? {
                    type: String(screen.type || "").slice(0, 40),
                    // The record's id, which each reader names in their own language.
                    ...(typeof screen.id === "string" ? { id: screen.id.slice(0, 80) } : {}),
                    ...(typeof screen.title === "string" ? { title: screen.title.slice(0, 80) } : {}),
                }
                : null;
            const now = online.get(id);
            if (!now)
                return;
            now.screen = kept;
            tellFriends(id);
        });
        socket.on("disconnect", () => {
            const now = online.get(id);
            if (!now)
                return;
            now.sockets -= 1;
            if (now.sockets <= 0) {
                online.delete(id);
                tellFriends(id);
            }
        });
    });
}

module.exports = { name: "people", migrations, register };
