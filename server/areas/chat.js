// Chat: the public room every learner is in ("global"), the room of each class for its learners
// and teacher ("class:<id>"), the teachers' room for every teacher ("teachers"), the chat room of
// each tournament ("tour:<id>"), and direct chats between friends, with reactions, read marks and
// moderation.
//
// Moderation: a text goes through the shared rules (realtime/chat_rules.js); a refused word is a
// PROFANITY refusal and a strike, and the third strike within an hour mutes the sender for ten
// minutes (MUTED, with the mute's end, for texts, rewards, reactions and challenges alike). More
// than five messages sent within ten seconds are refused RATE_LIMITED. A reward shared must have been
// earned (NOT_EARNED). Messages from someone the reader blocked are not shown to them, and a
// direct chat needs the two to be friends and neither to have blocked the other.
//
// A duel challenge posted in a room is open for two minutes; the first other member to take it
// plays the author (or the bot, when the author is gone) through the duel area's referee.
"use strict";

const crypto = require("crypto");
const { ApiError, badInput } = require("../lib/http_kit");
const { guardedOn, refusal, failure } = require("../realtime/guarded");
const { createPaced } = require("../lib/paced");
const { moderate, countReactions, REACTION_KINDS } = require("../realtime/chat_rules");

const ID = /^[A-Za-z0-9._:-]{1,128}$/;
const SLUG = /^[A-Za-z0-9._-]{1,64}$/;
const PAGE = 50;
const STRIKES_TO_MUTE = 3;
const STRIKE_WINDOW_MS = 3600 * 1000;
const MUTE_MS = 10 * 60 * 1000;
const RATE_WINDOW_MS = 10 * 1000;
const RATE_SENDS = 5;
const CHALLENGE_MS = 2 * 60 * 1000;
const GLOBAL = { room: "global", kind: "global", name: "Бүх сурагчид" };
const TEACHERS = { room: "teachers", kind: "teachers", name: "Багш нарын өрөө" };
// The names of the two rooms every learner or every teacher shares, in the app's languages; a
// class's room keeps its class's name as written.
const ROOM_NAMES = {
    global: {
        en: "All learners", ru: "Все ученики", kk: "Барлық оқушылар", ky: "Бардык окуучулар",
        uz: "Barcha o‘quvchilar", de: "Alle Lernenden", fr: "Tous les élèves",
        es: "Todos los estudiantes", pl: "Wszyscy uczniowie", sv: "Alla elever",
    },
    teachers: {
        en: "Teachers' room", ru: "Учительская", kk: "Мұғалімдер бөлмесі", ky: "Мугалимдер бөлмөсү",
        uz: "O‘qituvchilar xonasi", de: "Lehrerzimmer", fr: "Salle des professeurs",
        es: "Sala de profesores", pl: "Pokój nauczycielski", sv: "Lärarrummet",
    },
};
const inLocale = (room, locale) => {
    const names = ROOM_NAMES[room.room];
    return names && names[locale] ? { ...room, name: names[locale] } : room;
};

const migrations = [
    `CREATE TABLE room_messages (
        id TEXT PRIMARY KEY,
        seq INTEGER NOT NULL UNIQUE,
        room TEXT NOT NULL,
        from_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        text TEXT NOT NULL,
        reward TEXT,
        challenge TEXT,
        at INTEGER NOT NULL
    );
    CREATE INDEX room_messages_by_room ON room_messages(room, seq);
    CREATE TABLE direct_messages (
        id TEXT PRIMARY KEY,
        seq INTEGER NOT NULL UNIQUE,
        pair TEXT NOT NULL,
        from_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        to_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        text TEXT NOT NULL,
        reward TEXT,
        at INTEGER NOT NULL
    );
    CREATE INDEX direct_messages_by_pair ON direct_messages(pair, seq);
    CREATE TABLE message_reactions (
        message_id TEXT NOT NULL,
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        kind TEXT NOT NULL,
        PRIMARY KEY (message_id, user_id)
    );
    CREATE TABLE chat_reads (
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        place TEXT NOT NULL,
        seq INTEGER NOT NULL,
        PRIMARY KEY (user_id, place)
    );
    CREATE TABLE chat_mutes (
        user_id TEXT PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
        strikes INTEGER NOT NULL DEFAULT 0,
        first_strike_at INTEGER,
        until INTEGER,
        by TEXT NOT NULL DEFAULT 'auto'
    );`,
    // A teacher's exam shared into its class's room: {id, title, itemCount, startsAt, endsAt}.
    "ALTER TABLE room_messages ADD COLUMN exam TEXT",
    shareClassExams,
];

// Each exam of a class is posted into the class's room by the class's teacher when it opens, as
// a card the class takes it from.
function shareClassExams(db) {
    const exams = db.prepare(`SELECT e.id, e.title, e.items, e.starts_at, e.ends_at, e.class_id, c.teacher_id
        FROM teacher_exams e JOIN classes c ON c.id = e.class_id
        WHERE c.teacher_id IS NOT NULL ORDER BY e.starts_at, e.id`).all();
    const add = db.prepare(`INSERT INTO room_messages (id, seq, room, from_id, text, exam, at)
        VALUES (?, ${LAST_SEQ} + 1, ?, ?, ?, ?, ?)`);
    for (const e of exams) {
        const ref = {
            id: e.id, title: e.title, itemCount: JSON.parse(e.items).length,
            startsAt: new Date(e.starts_at).toISOString(),
            ...(e.ends_at === null ? {} : { endsAt: new Date(e.ends_at).toISOString() }),
        };
        add.run("m_" + crypto.randomBytes(9).toString("hex"), `class:${e.class_id}`, e.teacher_id, e.title,
            JSON.stringify(ref), e.starts_at);
    }
}

// The last number given to a room or direct message. Read from the table in the statement that
// writes the next one, so it holds whatever else wrote to the database meanwhile.
const LAST_SEQ = `MAX(COALESCE((SELECT MAX(seq) FROM room_messages), 0), COALESCE((SELECT MAX(seq) FROM direct_messages), 0))`;

const pairOf = (a, b) => [a, b].sort().join("|");
const iso = (ms) => new Date(ms).toISOString();

function register(server) {
    const { db, router } = server;
    const people = () => server.services.people;
    const q = {
        lastSeq: db.prepare(`SELECT ${LAST_SEQ} AS seq`),
        addRoom: db.prepare(`INSERT INTO room_messages (id, seq, room, from_id, text, reward, challenge, at)
            VALUES (@id, ${LAST_SEQ} + 1, @room, @from, @text, @reward, @challenge, @at)`),
        roomPage: db.prepare(`SELECT m.*, u.name, u.role FROM room_messages m JOIN users u ON u.id = m.from_id
            WHERE m.room = @room AND m.seq < @before
              AND NOT EXISTS (SELECT 1 FROM blocks b WHERE b.user_id = @me AND b.blocked_id = m.from_id)
            ORDER BY m.seq DESC LIMIT @limit`),
        roomMessage: db.prepare("SELECT m.*, u.name, u.role FROM room_messages m JOIN users u ON u.id = m.from_id WHERE m.id = ?"),
        setChallenge: db.prepare("UPDATE room_messages SET challenge = ? WHERE id = ?"),
        openChallenges: db.prepare("SELECT * FROM room_messages WHERE from_id = ? AND challenge IS NOT NULL"),
        addDirect: db.prepare(`INSERT INTO direct_messages (id, seq, pair, from_id, to_id, text, reward, at)
            VALUES (@id, ${LAST_SEQ} + 1, @pair, @from, @to, @text, @reward, @at)`),
        directPage: db.prepare(`SELECT * FROM direct_messages WHERE pair = @pair AND seq < @before
            ORDER BY seq DESC LIMIT @limit`),
        directMessage: db.prepare("SELECT * FROM direct_messages WHERE id = ?"),
        seqOf: db.prepare("SELECT seq FROM room_messages WHERE id = @id UNION ALL SELECT seq FROM direct_messages WHERE id = @id"),
        reactions: db.prepare("SELECT user_id, kind FROM message_reactions WHERE message_id = ?"),
        react: db.prepare(`INSERT INTO message_reactions (message_id, user_id, kind) VALUES (?, ?, ?)
            ON CONFLICT(message_id, user_id) DO UPDATE SET kind = excluded.kind`),
        unreact: db.prepare("DELETE FROM message_reactions WHERE message_id = ? AND user_id = ?"),
        read: db.prepare(`INSERT INTO chat_reads (user_id, place, seq) VALUES (?, ?, ?)
            ON CONFLICT(user_id, place) DO UPDATE SET seq = MAX(seq, excluded.seq)`),
        readSeq: db.prepare("SELECT seq FROM chat_reads WHERE user_id = ? AND place = ?"),
        roomUnread: db.prepare(`SELECT COUNT(*) AS n FROM room_messages WHERE room = ? AND seq > ? AND from_id <> ?`),
        mute: db.prepare("SELECT * FROM chat_mutes WHERE user_id = ?"),
        putMute: db.prepare(`INSERT INTO chat_mutes (user_id, strikes, first_strike_at, until, by) VALUES (@id, @strikes, @first, @until, 'auto')
            ON CONFLICT(user_id) DO UPDATE SET strikes = @strikes, first_strike_at = @first, until = @until`),
        // Only a reward the server granted (see progress.js) may be shared.
        earned: db.prepare("SELECT 1 FROM unlocks WHERE user_id = ? AND kind = ? AND slug = ? AND checked = 1"),
        blockedEitherWay: db.prepare("SELECT blocked_id AS id FROM blocks WHERE user_id = ? UNION SELECT user_id FROM blocks WHERE blocked_id = ?"),
    };

    const lastSeq = () => q.lastSeq.get().seq;
    const newId = () => "m_" + crypto.randomBytes(9).toString("hex");
    const sends = new Map(); // user id -> recent send times (in memory: a restart forgives)

    const muteOf = (id) => {
        const row = q.mute.get(id);
        return row && row.until && row.until > server.now() ? { until: iso(row.until), by: row.by } : null;
    };
    // One refused word: a strike, and a mute once the strikes reach the limit within the window.
    const strike = (id) => {
        const now = server.now();
        const row = q.mute.get(id);
        const fresh = !row || !row.first_strike_at || now - row.first_strike_at > STRIKE_WINDOW_MS;
        const strikes = fresh ? 1 : row.strikes + 1;
        const muted = strikes >= STRIKES_TO_MUTE;
        q.putMute.run({ id, strikes: muted ? 0 : strikes, first: muted ? null : (fresh ? now : row.first_strike_at),
            until: muted ? now + MUTE_MS : (row ? row.until : null) });
        return muteOf(id);
    };
    // Only messages that went out count towards the limit, not refused ones.
    const recentSends = (id) => {
        const now = Date.now();
        const recent = (sends.get(id) || []).filter((t) => now - t < RATE_WINDOW_MS);
        sends.set(id, recent);
        return recent;
    };
    const rateLimited = (id) => recentSends(id).length >= RATE_SENDS;
    const noteSend = (id) => recentSends(id).push(Date.now());
    const reactionsOf = (messageId, me) => {
        const rows = q.reactions.all(messageId);
        const mine = rows.find((r) => r.user_id === me);
        return { reactions: countReactions(rows.map((r) => r.kind)), myReaction: mine ? mine.kind : null };
    };
    const roomJson = (row, me) => {
        const { reactions, myReaction } = reactionsOf(row.id, me);
        return {
            id: row.id, room: row.room, fromUserId: row.from_id, name: row.name || "Сурагч",
            ...(row.role === "teacher" ? { role: "teacher" } : {}),
            text: row.text, at: iso(row.at),
            ...(row.reward ? { reward: JSON.parse(row.reward) } : {}),
            ...(row.challenge ? { challenge: challengeJson(JSON.parse(row.challenge)) } : {}),
            ...(row.exam ? { exam: examRefJson(JSON.parse(row.exam)) } : {}),
            reactions, ...(myReaction ? { myReaction } : {}),
        };
    };
    // A shared exam's card carries the exam's title in the other languages too, so each learner
    // reads it in their own.
    const examRefJson = (ref) => {
        const titles = server.services.exams && ref && typeof ref.id === "string"
            ? server.services.exams.titlesOf(ref.id) : null;
        return titles ? { ...ref, titles } : ref;
    };
    const directJson = (row, me) => {
        const { reactions, myReaction } = reactionsOf(row.id, me);
        return {
            id: row.id, fromUserId: row.from_id, to: row.to_id, text: row.text, at: iso(row.at),
            ...(row.reward ? { reward: JSON.parse(row.reward) } : {}),
            reactions, ...(myReaction ? { myReaction } : {}),
        };
    };
    // A challenge card as the app reads it: one still open past its time reads as expired.
    const challengeJson = (c) => {
        const { takenById, ...card } = c;
        void takenById;
        return card.status === "open" && Date.parse(card.expiresAt) <= Date.now() ? { ...card, status: "expired" } : card;
    };

    // The rooms that only some users are in: the rooms of the user's classes, where the class's
    // teacher takes part as a teacher, and for a teacher the teachers' room.
    const privateRoomsOf = (userId) => {
        const user = people().brief(userId);
        if (!user)
            return [];
        const exams = server.services.exams;
        const rooms = (exams ? exams.roomClassesOf(userId) : []).map((c) => ({
            room: `class:${c.id}`, kind: "class", name: c.name, classId: c.id,
            role: c.teacherId === userId ? "teacher" : "student",
        }));
        if (user.role === "teacher")
            rooms.push({ ...TEACHERS, role: "teacher" });
        return rooms;
    };
    // Rooms a user may read and write: the global room, the user's class rooms and the teachers'
    // room for a teacher, and the room of a tournament that exists.
    const roomKnown = (room, userId) => {
        if (room === GLOBAL.room)
            return true;
        if (room === TEACHERS.room || room.startsWith("class:"))
            return privateRoomsOf(userId).some((r) => r.room === room);
        const m = /^tour:([A-Za-z0-9._-]{1,64})$/.exec(room);
        const tournaments = server.services.tournaments;
        return Boolean(m && tournaments && tournaments.exists(m[1]));
    };
    const roomParam = (ctx) => {
        const room = ctx.params.room;
        if (!roomKnown(room, ctx.user().id))
            throw new ApiError(404, "NOT_MEMBER", "notMember");
        return room;
    };
    const page = (ctx) => {
        const limitText = ctx.query.get("limit");
        const limit = limitText === null ? PAGE : Number(limitText);
        if (!Number.isInteger(limit) || limit < 1 || limit > 100)
            throw badInput("limit");
        const beforeId = ctx.query.get("before");
        let before = Number.MAX_SAFE_INTEGER;
        if (beforeId !== null) {
            if (!ID.test(beforeId))
                throw badInput("before");
            const row = q.seqOf.get({ id: beforeId });
            if (!row)
                throw badInput("before");
            before = row.seq;
        }
        return { limit, before };
    };
    const pageJson = (rows, limit, toJson) => {
        const items = rows.slice(0, limit).map(toJson);
        const hasMore = rows.length > limit;
        return { items, hasMore, ...(hasMore ? { nextBefore: items[items.length - 1].id } : {}) };
    };

    router.get("/api/me/rooms", (ctx) => {
        const me = ctx.user();
        const read = q.readSeq.get(me.id, GLOBAL.room);
        const onlineCount = server.io ? server.io.of("/").adapter.rooms.get("room:global")?.size || 0 : 0;
        const mute = muteOf(me.id);
        const unreadOf = (room) => {
            const mark = q.readSeq.get(me.id, room);
            return q.roomUnread.get(room, mark ? mark.seq : 0, me.id).n;
        };
        const own = privateRoomsOf(me.id).map((r) => ({ ...r, unread: unreadOf(r.room) }));
        return {
            json: {
                rooms: [...own, { ...GLOBAL, online: onlineCount, unread: q.roomUnread.get(GLOBAL.room, read ? read.seq : 0, me.id).n }]
                    .map((r) => inLocale(r, ctx.locale)),
                isTeacher: me.role === "teacher",
                ...(mute ? { mute } : {}),
            },
        };
    });

    router.get("/api/me/rooms/:room/messages", (ctx) => {
        const me = ctx.user().id;
        const room = roomParam(ctx);
        const { limit, before } = page(ctx);
        const rows = q.roomPage.all({ room, before, me, limit: limit + 1 });
        return { json: pageJson(rows, limit, (r) => roomJson(r, me)) };
    });

    router.get("/api/me/rooms/:room/members", (ctx) => {
        const me = ctx.user();
        const room = roomParam(ctx);
        // A class room shows the whole class with its teacher; any other room those here now,
        // since it is open to everyone.
        const ids = new Set([me.id]);
        const classId = room.startsWith("class:") ? room.slice(6) : null;
        const exams = server.services.exams;
        if (classId && exams) {
            for (const id of exams.classMates(classId))
                ids.add(id);
            const taught = exams.roomClassesOf(me.id).find((c) => c.id === classId);
            if (taught && taught.teacherId)
                ids.add(taught.teacherId);
        }
        for (const socket of !classId && server.io ? server.io.of("/").sockets.values() : [])
            if (socket.rooms.has(`room:${room}`) || room === GLOBAL.room)
                ids.add(socket.data.userId);
        const members = [...ids].slice(0, 100).map((id) => people().brief(id)).filter(Boolean)
            .filter((u) => u.id === me.id || !people().isBlocked(me.id, u.id))
            .map((u) => ({ id: u.id, name: u.name, role: u.role === "teacher" ? "teacher" : "student", online: people().isOnline(u.id) }));
        return { json: { members } };
    });

    router.post("/api/me/rooms/:room/read", async (ctx) => {
        const me = ctx.user().id;
        const room = roomParam(ctx);
        await markRead(me, room);
        return { json: { ok: true } };
    });

    const peerParam = (ctx) => {
        const peer = ctx.params.peer;
        if (!ID.test(peer) || !people().brief(peer))
            throw new ApiError(404, "USER_NOT_FOUND", "notFound");
        return peer;
    };

    router.get("/api/me/chat/:peer", (ctx) => {
        const me = ctx.user().id;
        const peer = peerParam(ctx);
        const { limit, before } = page(ctx);
        const rows = q.directPage.all({ pair: pairOf(me, peer), before, limit: limit + 1 });
        return { json: pageJson(rows, limit, (r) => directJson(r, me)) };
    });

    router.post("/api/me/chat/:peer/read", async (ctx) => {
        const me = ctx.user().id;
        const peer = peerParam(ctx);
        await markRead(me, `chat:${peer}`);
        return { json: { ok: true } };
    });

    // --- realtime ------------------------------------------------------------------------------

    // The text or reward of a send, moderated: {text, reward} or a refusal to acknowledge.
    const contentOf = (user, payload) => {
        const mute = muteOf(user.id);
        if (mute)
            return refusalWith("MUTED", "Та түр хугацаанд чатлах эрхгүй байна", mute);
        if (rateLimited(user.id))
            return refusal("RATE_LIMITED", "Хэт олон мессеж. Түр хүлээнэ үү");
        let reward = null;
        if (payload.reward !== undefined) {
            const r = payload.reward;
            if (!r || typeof r !== "object" || (r.kind !== "badge" && r.kind !== "sticker") || typeof r.slug !== "string" || !SLUG.test(r.slug))
                return refusal("BAD_REQUEST", "Шагнал буруу байна");
            if (!q.earned.get(user.id, r.kind, r.slug))
                return refusal("NOT_EARNED", "Энэ шагналыг та аваагүй байна");
            reward = { kind: r.kind, slug: r.slug };
        }
        const checked = moderate(payload.text === undefined && reward ? "🏅" : payload.text);
        if (checked.code === "PROFANITY") {
            const muted = server.db.transaction(() => strike(user.id))();
            return refusalWith(checked.code, checked.message, muted);
        }
        if (checked.code)
            return refusal(checked.code, checked.message);
        noteSend(user.id);
        return { text: checked.text, reward };
    };
    const refusalWith = (code, message, mute) => ({ ...refusal(code, message), ...(mute ? { data: mute } : {}) });

    // Sends a room's message to every socket in it but `except` and those of readers the author
    // blocked or who blocked the author: one broadcast, encoded once, whatever the room's size,
    // and paced with the room's other deliveries (the sender has its answer already).
    const deliver = createPaced({ log: server.log });
    const toRoom = (room, from, name, payload, except) => {
        let target = except ? except.to(`room:${room}`) : server.io.to(`room:${room}`);
        const apart = from ? q.blockedEitherWay.all(from, from).map((r) => `user:${r.id}`) : [];
        if (apart.length)
            target = target.except(apart);
        deliver(() => target.emit(name, payload));
    };

    // Room messages come in bursts (a whole room answering at once): stored a batch per turn of
    // the event loop, each answered once its batch is on disk.
    const groupWrite = server.groupCommit;
    const storeRoomMessage = (room, user, text, reward, challenge) => {
        const id = newId();
        const at = server.now();
        return groupWrite(() => {
            q.addRoom.run({ id, room, from: user.id, text, reward: reward ? JSON.stringify(reward) : null,
                challenge: challenge ? JSON.stringify(challenge) : null, at });
            return q.roomMessage.get(id);
        });
    };

    // A reader with the room open marks it read at every message it is sent, so a busy room
    // brings a mark from every member for every message: kept per reader and place (the last
    // number then) until the end of the turn, and written together.
    // Answers the promise of the batch the mark goes out with.
    const reads = new Map();
    let readsStored = null;
    const markRead = (userId, place) => {
        const key = `${userId}\n${place}`;
        const kept = reads.get(key);
        if (kept)
            kept.seq = lastSeq();
        else
            reads.set(key, { userId, place, seq: lastSeq() });
        if (reads.size === 1 && !kept) {
            readsStored = groupWrite(() => {
                const marks = [...reads.values()];
                reads.clear();
                for (const mark of marks)
                    q.read.run(mark.userId, mark.place, mark.seq);
            });
            readsStored.catch((err) => server.log(`read marks not stored: ${err.code || err.message}`));
        }
        return readsStored;
    };

    server.realtimeHandlers.push((socket) => {
        const log = server.log;
        const on = (name, fn) => guardedOn(socket, log, name, fn);
        const me = () => people().brief(socket.data.userId);
        socket.join(`room:${GLOBAL.room}`);
        // Watching a tournament or joining one of its matches opens its chat room to the socket.
        const joinTournamentRoom = (payload) => {
            const room = payload && typeof payload.id === "string" ? `tour:${payload.id}` : null;
            if (room && roomKnown(room))
                socket.join(`room:${room}`);
        };
        socket.on("tour:watch", joinTournamentRoom);
        socket.on("tour:join_match", joinTournamentRoom);

        on("room:join", (payload, ack) => {
            const room = payload && payload.room;
            if (typeof room !== "string" || !roomKnown(room, socket.data.userId))
                return ack(refusal("NOT_MEMBER", "Энэ өрөөнд нэгдэх боломжгүй"));
            socket.join(`room:${room}`);
            ack({ ok: true });
        });

        on("room:send", (payload, ack) => {
            const user = me();
            const p = payload && typeof payload === "object" ? payload : {};
            if (typeof p.room !== "string" || !roomKnown(p.room, socket.data.userId))
                return ack(refusal("NOT_MEMBER", "Энэ өрөөнд бичих боломжгүй"));
            const content = contentOf(user, p);
            if (content.ok === false)
                return ack(content);
            socket.join(`room:${p.room}`);
            storeRoomMessage(p.room, user, content.text, content.reward, null).then((row) => {
                const message = roomJson(row, user.id);
                if (typeof p.clientId === "string" && p.clientId.length <= 64)
                    message.clientId = p.clientId;
                ack({ ok: true, data: { message } });
                toRoom(p.room, user.id, "room:message", message, socket);
            }, (err) => ack(failure(server.log, "room:send", err)));
        });

        on("room:react", (payload, ack) => {
            const user = me();
            const p = payload && typeof payload === "object" ? payload : {};
            const kind = p.kind === null || p.kind === undefined ? null : p.kind;
            if (kind !== null && !REACTION_KINDS.has(kind))
                return ack(refusal("BAD_REQUEST", "Ийм хариу үйлдэл алга"));
            const mute = muteOf(user.id);
            if (mute)
                return ack(refusalWith("MUTED", "Та түр хугацаанд чатлах эрхгүй байна", mute));
            const row = typeof p.messageId === "string" ? q.roomMessage.get(p.messageId) : null;
            if (!row || !roomKnown(row.room, user.id))
                return ack(refusal("NOT_FOUND", "Мессеж олдсонгүй"));
            server.db.transaction(() => (kind ? q.react.run(row.id, user.id, kind) : q.unreact.run(row.id, user.id)))();
            const counts = reactionsOf(row.id, user.id);
            ack({ ok: true, data: counts });
            toRoom(row.room, null, "room:reaction", { room: row.room, messageId: row.id, reactions: counts.reactions, userId: user.id, kind });
        });

        on("room:challenge", (payload, ack) => {
            const user = me();
            const p = payload && typeof payload === "object" ? payload : {};
            if (typeof p.room !== "string" || !roomKnown(p.room, socket.data.userId))
                return ack(refusal("NOT_MEMBER", "Энэ өрөөнд бичих боломжгүй"));
            const duels = server.services.duels;
            if (typeof p.mode !== "string" || !duels || !duels.modes.has(p.mode))
                return ack(refusal("BAD_MODE", "Ийм тоглоом алга"));
            const subject = p.subject === undefined ? "chem" : p.subject;
            if (subject !== "chem" && subject !== "bio")
                return ack(refusal("BAD_REQUEST", "Хичээл буруу байна"));
            const mute = muteOf(user.id);
            if (mute)
                return ack(refusalWith("MUTED", "Та түр хугацаанд чатлах эрхгүй байна", mute));
            const challenge = { mode: p.mode, subject, status: "open", expiresAt: iso(Date.now() + CHALLENGE_MS) };
            storeRoomMessage(p.room, user, "⚔️", null, challenge).then((row) => {
                const message = roomJson(row, user.id);
                ack({ ok: true, data: { message } });
                toRoom(p.room, user.id, "room:message", message, socket);
            }, (err) => ack(failure(server.log, "room:challenge", err)));
        });

        const updateChallenge = (row, challenge) => {
            server.db.transaction(() => q.setChallenge.run(JSON.stringify(challenge), row.id))();
            toRoom(row.room, null, "room:challenge_update", { room: row.room, messageId: row.id, challenge: challengeJson(challenge) });
        };

        on("room:challenge_cancel", (payload, ack) => {
            for (const row of q.openChallenges.all(socket.data.userId)) {
                const challenge = JSON.parse(row.challenge);
                if (challenge.status === "open")
                    updateChallenge(row, { ...challenge, status: "cancelled" });
            }
            ack({ ok: true });
        });

        on("room:challenge_accept", (payload, ack) => {
            const user = me();
            const row = payload && typeof payload.messageId === "string" ? q.roomMessage.get(payload.messageId) : null;
            const challenge = row && row.challenge && roomKnown(row.room, user.id)
                ? challengeJson(JSON.parse(row.challenge)) : null;
            if (!challenge || challenge.status !== "open" || row.from_id === user.id)
                return ack(refusal("CHALLENGE_CLOSED", "Сорилт хаагдсан"));
            if (people().isBlocked(user.id, row.from_id))
                return ack(refusal("BLOCKED", "Энэ хэрэглэгчтэй тоглох боломжгүй"));
            const mute = muteOf(user.id);
            if (mute)
                return ack(refusalWith("MUTED", "Та түр хугацаанд чатлах эрхгүй байна", mute));
            const duels = server.services.duels;
            if (duels.isPlaying(user.id))
                return ack(refusal("ALREADY_IN_DUEL", "Та дуэль тоглож байна"));
            updateChallenge(row, { ...challenge, status: "taken", takenBy: { name: user.name }, takenById: user.id });
            ack({ ok: true, data: {} });
            const authorSocket = duels.freeSocketOf(row.from_id);
            const author = authorSocket
                ? { socket: authorSocket, user: people().brief(row.from_id) }
                : { socket: null, user: { id: row.from_id, name: row.name || "Сурагч" } };
            duels.start(challenge.mode, author, { socket, user }, { matchedBy: "challenge", subject: challenge.subject });
        });

        on("room:online", (payload, ack) => {
            const room = payload && typeof payload.room === "string" ? payload.room : GLOBAL.room;
            const members = server.io.of("/").adapter.rooms.get(`room:${room}`);
            ack({ ok: true, data: { online: members ? members.size : 0 } });
        });

        on("room:read", (payload) => {
            const room = payload && payload.room;
            if (typeof room === "string" && roomKnown(room, socket.data.userId))
                markRead(socket.data.userId, room);
        });

        on("chat:send", (payload, ack) => {
            const user = me();
            const p = payload && typeof payload === "object" ? payload : {};
            if (typeof p.to !== "string" || !ID.test(p.to) || !people().brief(p.to) || p.to === user.id)
                return ack(refusal("BAD_REQUEST", "Хүлээн авагч олдсонгүй"));
            if (people().isBlocked(user.id, p.to))
                return ack(refusal("BLOCKED", "Энэ хэрэглэгчид бичих боломжгүй"));
            if (!people().areFriends(user.id, p.to))
                return ack(refusal("NOT_FRIENDS", "Зөвхөн найздаа бичих боломжтой"));
            const content = contentOf(user, p);
            if (content.ok === false)
                return ack(content);
            const id = newId();
            server.db.transaction(() => q.addDirect.run({ id, pair: pairOf(user.id, p.to), from: user.id, to: p.to,
                text: content.text, reward: content.reward ? JSON.stringify(content.reward) : null, at: server.now() }))();
            const message = directJson(q.directMessage.get(id), user.id);
            if (typeof p.clientId === "string" && p.clientId.length <= 64)
                message.clientId = p.clientId;
            ack({ ok: true, data: { message } });
            people().toUser(p.to, "chat:message", message);
            socket.to(`user:${user.id}`).emit("chat:message", message);
        });

        on("chat:react", (payload, ack) => {
            const user = me();
            const p = payload && typeof payload === "object" ? payload : {};
            const kind = p.kind === null || p.kind === undefined ? null : p.kind;
            if (kind !== null && !REACTION_KINDS.has(kind))
                return ack(refusal("BAD_REQUEST", "Ийм хариу үйлдэл алга"));
            const row = typeof p.messageId === "string" ? q.directMessage.get(p.messageId) : null;
            if (!row || (row.from_id !== user.id && row.to_id !== user.id))
                return ack(refusal("NOT_FOUND", "Мессеж олдсонгүй"));
            server.db.transaction(() => (kind ? q.react.run(row.id, user.id, kind) : q.unreact.run(row.id, user.id)))();
            const counts = reactionsOf(row.id, user.id);
            ack({ ok: true, data: counts });
            const peer = row.from_id === user.id ? row.to_id : row.from_id;
            people().toUser(peer, "chat:reaction", { peerId: user.id, messageId: row.id, reactions: counts.reactions });
        });

        on("chat:read", (payload) => {
            const peer = payload && (payload.peerId || payload.peer);
            if (typeof peer === "string" && ID.test(peer))
                markRead(socket.data.userId, `chat:${peer}`);
        });
    });
}

module.exports = { name: "chat", migrations, register };
