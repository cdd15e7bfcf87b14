// Accounts: sign-up, sign-in, the e-mail check, password reset by an e-mailed six-digit code,
// the signed-in user (/api/me) and the profile. Sessions are random tokens kept only as their
// SHA-256 and ending after 30 days; passwords are scrypt hashes (lib/passwords.js).
"use strict";

const crypto = require("crypto");
const { ApiError, badInput } = require("../lib/http_kit");
const { messageFor } = require("../lib/messages");
const { FailureTally, KeptKeys } = require("../lib/hold_back");
const passwords = require("../lib/passwords");

const TOKEN_DAYS = 30;
const CODE_MINUTES = 10;
const CODE_RESEND_SECONDS = 60;
// Wrong codes a code takes, from anyone, before it is void; codes made for one address within
// CODE_ASK_WINDOW_MS (a device that signed in to it before has a count of its own).
const CODE_TRIES = 5;
const CODE_ASKS = 5;
const CODE_ASK_WINDOW_MS = 60 * 60 * 1000;
// Failed sign-ins of one address from one client within the window before that client is held
// back for the address, and from all clients before every client new to the address is; the
// entries kept at most (an older one goes first).
const LOGIN_FAILURES = 10;
const LOGIN_FAILURES_ALL = 100;
const LOGIN_WINDOW_MS = 15 * 60 * 1000;
const LOGIN_FAILURES_KEPT = 50000;
const AVATAR_BYTES = 2 * 1024 * 1024;

// The accounts a fresh server starts with, so the app can be tried without signing up.
const SAMPLE_ACCOUNTS = [
    { email: "learner@zirvel.test", password: "learner123", name: "Туяа", role: "student", birthYear: 2011 },
    { email: "teacher@zirvel.test", password: "teacher123", name: "Оюунаа", role: "teacher", birthYear: 1985,
        phone: "+97699112233", aimag: "Улаанбаатар", sum: "Сүхбаатар", school: "1-р сургууль" },
];

function newId() {
    return crypto.randomBytes(12).toString("hex");
}

function sha256(text) {
    return crypto.createHash("sha256").update(text).digest("hex");
}

function seedSampleAccounts(db) {
    const insert = db.prepare(`INSERT INTO users
        (id, email, password_hash, name, role, phone, birth_year, aimag, sum, school, created_at)
        VALUES (@id, @email, @hash, @name, @role, @phone, @birthYear, @aimag, @sum, @school, @at)`);
    for (const a of SAMPLE_ACCOUNTS) {
        const salt = crypto.randomBytes(16);
        const N = 1 << 15;
        const key = crypto.scryptSync(a.password, salt, 64, { N, r: 8, p: 1, maxmem: 256 * N * 8 + (1 << 20) });
        insert.run({
            id: newId(), email: a.email, name: a.name, role: a.role, birthYear: a.birthYear,
            phone: a.phone || null, aimag: a.aimag || null, sum: a.sum || null, school: a.school || null,
            hash: ["scrypt", N, 8, 1, salt.toString("base64"), key.toString("base64")].join("$"),
            at: Date.now(),
        });
    }
}

const migrations = [
    `CREATE TABLE users (
        id TEXT PRIMARY KEY,
        email TEXT NOT NULL UNIQUE,
        password_hash TEXT,
        name TEXT,
        role TEXT,
        phone TEXT,
        birth_year INTEGER,
        aimag TEXT,
        sum TEXT,
        school TEXT,
        heard_from TEXT,
        heard_from_text TEXT,
        name_changes INTEGER NOT NULL DEFAULT 0,
        created_at INTEGER NOT NULL
    );
    CREATE TABLE sessions (
        token_hash TEXT PRIMARY KEY,
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        created_at INTEGER NOT NULL,
        expires_at INTEGER NOT NULL
    );
    CREATE INDEX sessions_by_user ON sessions(user_id);
    CREATE TABLE reset_codes (
        user_id TEXT PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
        code_hash TEXT NOT NULL,
        sent_at INTEGER NOT NULL,
        expires_at INTEGER NOT NULL,
        attempts INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE avatars (
        user_id TEXT PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
        version INTEGER NOT NULL,
        bytes BLOB NOT NULL
    );`,
    seedSampleAccounts,
    // The sample teacher was once named with the word "teacher" in it, which the app adds itself
    // ("Оюунаа багш"): the name was shown as "… багш багш".
    `UPDATE users SET name = 'Оюунаа' WHERE email = 'teacher@zirvel.test' AND name = 'Болд багш'`,
    // Every code mailed stays good for its ten minutes: a new one no longer takes the place of
    // the one the learner may be typing, and wrong tries are counted per client, not per code.
    `CREATE TABLE reset_codes_mailed (
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        code_hash TEXT NOT NULL,
        sent_at INTEGER NOT NULL,
        expires_at INTEGER NOT NULL,
        PRIMARY KEY (user_id, code_hash)
    );
    INSERT INTO reset_codes_mailed (user_id, code_hash, sent_at, expires_at)
        SELECT user_id, code_hash, sent_at, expires_at FROM reset_codes;
    DROP TABLE reset_codes;`,
    // A code takes a few wrong tries, then is void; the count is the code's own.
    `ALTER TABLE reset_codes_mailed ADD COLUMN wrong_tries INTEGER NOT NULL DEFAULT 0`,
];

// --- input -------------------------------------------------------------------------------------

function emailOf(body) {
    const raw = body.email;
    const email = typeof raw === "string" ? raw.trim().toLowerCase() : "";
    if (email.length > 254 || !/^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(email))
        throw badInput("email", "badEmail");
    return email;
}

function passwordOf(body, key) {
    const password = body[key];
    if (typeof password !== "string" || [...password].length < 6)
        throw badInput(key, "shortPassword");
    if (Buffer.byteLength(password) > passwords.MAX_PASSWORD_BYTES)
        throw badInput(key, "longPassword");
    return password;
}

const segmenter = new Intl.Segmenter(undefined, { granularity: "grapheme" });

// 2 to 40 user-perceived characters once white space is collapsed, at least one a letter.
function displayNameOf(value) {
    if (typeof value !== "string")
        throw badInput("name", "badName");
    const name = value.replace(/\s+/gu, " ").trim();
    const length = [...segmenter.segment(name)].length;
    if (length < 2 || length > 40 || !/\p{L}/u.test(name))
        throw badInput("name", "badName");
    return name;
}

function birthYearOf(value, now) {
    const latest = new Date(now).getUTCFullYear() - 3;
    if (!Number.isInteger(value) || value < 1900 || value > latest)
        throw badInput("birthYear", "badBirthYear");
    return value;
}

function optionalText(body, key, max) {
    const value = body[key];
    if (value === undefined || value === null)
        return null;
    if (typeof value !== "string" || value.length > max)
        throw badInput(key);
    const text = value.trim();
    return text === "" ? null : text;
}

function phoneOf(value) {
    if (value === undefined || value === null)
        return null;
    if (typeof value !== "string" || !/^\+?[0-9][0-9 ()-]{5,24}$/.test(value.trim()))
        throw badInput("phone", "badPhone");
    return value.trim();
}

// --- the user as the app reads it ----------------------------------------------------------------

function ageBandOf(birthYear, now) {
    if (!Number.isInteger(birthYear))
        return undefined;
    const age = new Date(now).getUTCFullYear() - birthYear;
    return age < 13 ? "under13" : age > 17 ? "adult" : "teen";
}

function userJson(server, row, avatarVersion) {
    const user = {
        _id: row.id,
        email: row.email,
        hasPassword: row.password_hash !== null,
        linkedProviders: [],
        canChangeName: row.name_changes < 1,
    };
    if (row.name)
        user.name = row.name;
    if (row.role)
        user.signupRole = row.role;
    if (row.birth_year !== null) {
        user.birthYear = row.birth_year;
        user.ageBand = ageBandOf(row.birth_year, server.now());
    }
    if (row.heard_from)
        user.heardFrom = row.heard_from;
    if (avatarVersion)
        user.avatarUrl = `${server.origin}/avatars/${row.id}.jpg?v=${avatarVersion}`;
    return user;
}

// --- the area ------------------------------------------------------------------------------------

function register(server) {
    const { db, router } = server;
    const q = {
        userById: db.prepare("SELECT * FROM users WHERE id = ?"),
        userByEmail: db.prepare("SELECT * FROM users WHERE email = ?"),
        avatarVersion: db.prepare("SELECT version FROM avatars WHERE user_id = ?"),
        insertUser: db.prepare(`INSERT INTO users
            (id, email, password_hash, name, role, phone, birth_year, aimag, sum, school, created_at)
            VALUES (@id, @email, @hash, @name, @role, @phone, @birthYear, @aimag, @sum, @school, @at)`),
        insertSession: db.prepare("INSERT INTO sessions (token_hash, user_id, created_at, expires_at) VALUES (?, ?, ?, ?)"),
        session: db.prepare("SELECT user_id, expires_at FROM sessions WHERE token_hash = ?"),
        endSessions: db.prepare("DELETE FROM sessions WHERE user_id = ?"),
        purgeSessions: db.prepare("DELETE FROM sessions WHERE expires_at <= ?"),
        latestCode: db.prepare("SELECT * FROM reset_codes_mailed WHERE user_id = ? ORDER BY sent_at DESC LIMIT 1"),
        liveCode: db.prepare("SELECT 1 FROM reset_codes_mailed WHERE user_id = ? AND code_hash = ? AND expires_at > ?"),
        putCode: db.prepare(`INSERT INTO reset_codes_mailed (user_id, code_hash, sent_at, expires_at) VALUES (?, ?, ?, ?)
            ON CONFLICT(user_id, code_hash) DO UPDATE SET sent_at = excluded.sent_at, expires_at = excluded.expires_at`),
        dropCodes: db.prepare("DELETE FROM reset_codes_mailed WHERE user_id = ?"),
        wrongTry: db.prepare("UPDATE reset_codes_mailed SET wrong_tries = wrong_tries + 1 WHERE user_id = ? AND expires_at > ?"),
        dropSpentCodes: db.prepare("DELETE FROM reset_codes_mailed WHERE user_id = ? AND (wrong_tries >= ? OR expires_at <= ?)"),
        triesLeft: db.prepare("SELECT MAX(? - wrong_tries) AS left FROM reset_codes_mailed WHERE user_id = ? AND expires_at > ?"),
        setPassword: db.prepare("UPDATE users SET password_hash = ? WHERE id = ?"),
        setName: db.prepare("UPDATE users SET name = ?, name_changes = name_changes + 1 WHERE id = ?"),
        setBirthYear: db.prepare("UPDATE users SET birth_year = ? WHERE id = ?"),
        setHeardFrom: db.prepare("UPDATE users SET heard_from = ?, heard_from_text = ? WHERE id = ?"),
        putAvatar: db.prepare(`INSERT INTO avatars (user_id, version, bytes) VALUES (?, 1, ?)
            ON CONFLICT(user_id) DO UPDATE SET version = version + 1, bytes = excluded.bytes`),
        avatar: db.prepare("SELECT version, bytes FROM avatars WHERE user_id = ?"),
        deleteUser: db.prepare("DELETE FROM users WHERE id = ?"),
    };

    const userOf = (row) => userJson(server, row, (q.avatarVersion.get(row.id) || {}).version);

    const sessions = {
        // A new session for the user; call inside the request's transaction.
        open(userId) {
            const token = crypto.randomBytes(32).toString("base64url");
            const now = server.now();
            q.insertSession.run(sha256(token), userId, now, now + TOKEN_DAYS * 86400000);
            return token;
        },
        userForToken(token) {
            const session = q.session.get(sha256(token));
            if (!session || session.expires_at <= server.now())
                return null;
            return q.userById.get(session.user_id) || null;
        },
        // Deletes every session of the user; call inside the request's transaction, and
        // `disconnectEnded` once it is stored, which ends the realtime connections of those
        // sessions.
        endAll(userId) {
            q.endSessions.run(userId);
        },
        // Ends the user's realtime connections whose session is gone (or whose account is).
        disconnectEnded(userId) {
            const io = server.io;
            const ids = io && io.of("/").adapter.rooms.get(`user:${userId}`);
            for (const id of ids ? [...ids] : []) {
                const socket = io.of("/").sockets.get(id);
                if (socket && !sessions.live(socket.data.sessionHash))
                    socket.disconnect(true);
            }
        },
        // The session of this token hash is there, not expired, and its account too.
        live(tokenHash) {
            const session = typeof tokenHash === "string" ? q.session.get(tokenHash) : null;
            return Boolean(session && session.expires_at > server.now() && q.userById.get(session.user_id));
        },
        // The signed-in user of the request, or a 401 the app reads as an ended session.
        requireUser(req) {
            const header = String(req.headers.authorization || "");
            const m = /^Bearer (\S+)$/.exec(header);
            if (!m)
                throw new ApiError(401, "UNAUTHORIZED", "unauthorized");
            const user = sessions.userForToken(m[1]);
            if (!user)
                throw new ApiError(401, "TOKEN_EXPIRED", "sessionExpired");
            return user;
        },
    };
    server.services.sessions = sessions;

    // A socket is signed in at its handshake (lib/server.js); each message it sends afterwards is
    // taken only while its session and its account are still there. Ending a session ends its
    // sockets as well (disconnectEnded), so one that ended meanwhile gets no further.
    server.realtimeHandlers.push((socket) => {
        const auth = socket.handshake.auth || {};
        socket.data.sessionHash = sha256(String(auth.token));
        socket.use((packet, next) => {
            if (sessions.live(socket.data.sessionHash))
                return next();
            const ack = packet[packet.length - 1];
            if (typeof ack === "function")
                ack({ ok: false, code: "UNAUTHORIZED", message: messageFor("sessionExpired", "mn") });
            socket.disconnect(true);
        });
    });
    server.services.accounts = { userJson: userOf };
    q.purgeSessions.run(server.now());

    // Failed sign-ins per address and client, in memory (lib/hold_back.js). A client is its
    // network address and the device id the app sends with every request, so wrong passwords
    // typed elsewhere never hold back the owner's own device. As a device id is the client's to
    // choose, the failures of all clients are counted for the address too: past
    // LOGIN_FAILURES_ALL only clients that have signed in to it before get their tries.
    const ALL = "*";
    const failures = new FailureTally(server.now, { windowMs: LOGIN_WINDOW_MS, kept: LOGIN_FAILURES_KEPT });
    const known = new KeptKeys(LOGIN_FAILURES_KEPT); // "<address>\n<client>" of a sign-in or reset that succeeded
    const networkOf = (req) => req.socket.remoteAddress || "";
    const clientOf = (req) => {
        const device = String(req.headers["x-device-id"] || "").slice(0, 128);
        return `${networkOf(req)}|${device}`;
    };
    // Seconds until the client may try the address again; 0 when it is not held back.
    const heldBackFor = (email, req) => {
        const client = `${email}\n${clientOf(req)}`;
        const own = failures.waitSeconds(client, LOGIN_FAILURES);
        if (own > 0 || known.has(client))
            return own;
        return failures.waitSeconds(`${email}\n${ALL}`, LOGIN_FAILURES_ALL);
    };
    const failed = (email, req) => {
        failures.add(`${email}\n${clientOf(req)}`, email);
        failures.add(`${email}\n${ALL}`, email);
    };
    const succeeded = (email, req) => {
        const client = `${email}\n${clientOf(req)}`;
        failures.delete(client);
        known.add(client);
    };
    // A new password lifts every hold-back of the address.
    const forgetFailures = (email) => failures.forget(email);

    // Wrong reset codes count against the codes themselves: every wrong try for an address is a
    // try at each of its live codes, and a code that has taken CODE_TRIES of them is void. No
    // client is ever held back from trying, so a stranger's guesses can keep no one out: at most
    // they void the code, and its owner asks for a new one, which comes at once and starts its
    // own count. Guessing stays bounded by the codes asked for: CODE_ASKS an hour for an address
    // (a device that signed in to it before has a count of its own), CODE_TRIES each.
    const codeAsks = new FailureTally(server.now, { windowMs: CODE_ASK_WINDOW_MS, kept: LOGIN_FAILURES_KEPT });
    const askKey = (email, req) => {
        const client = `${email}\n${clientOf(req)}`;
        return known.has(client) ? client : email;
    };
    const tooManyAttempts = (seconds) => new ApiError(429, "TOO_MANY_ATTEMPTS", "tooManyAttempts",
        { retryAfterSeconds: seconds }, { "Retry-After": String(seconds) });
    const tooManyCodes = (seconds) => new ApiError(429, "TOO_MANY_CODES", "tooManyCodes",
        { retryAfterSeconds: seconds }, { "Retry-After": String(seconds) });

    router.post("/api/auth/check-email", (ctx) => {
        const email = emailOf(ctx.body);
        const row = q.userByEmail.get(email);
        return { json: { exists: !!row, passwordless: !!row && row.password_hash === null, providers: [] } };
    });

    router.post("/api/auth/register", async (ctx) => {
        const b = ctx.body;
        const email = emailOf(b);
        const password = passwordOf(b, "password");
        const name = b.name === undefined || b.name === null || (typeof b.name === "string" && b.name.trim() === "")
            ? null : displayNameOf(b.name);
        if (b.role !== undefined && b.role !== "student" && b.role !== "teacher")
            throw badInput("role", "badRole");
        const birthYear = b.birthYear === undefined ? null : birthYearOf(b.birthYear, ctx.now());
        const fields = {
            id: newId(), email, name, role: b.role || null, phone: phoneOf(b.phone), birthYear,
            aimag: optionalText(b, "aimag", 100), sum: optionalText(b, "sum", 100),
            school: optionalText(b, "school", 200), at: ctx.now(),
        };
        if (q.userByEmail.get(email))
            throw new ApiError(409, "EMAIL_TAKEN", "emailTaken");
        fields.hash = await passwords.hashPassword(password);
        return ctx.tx(() => {
            // Checked again inside the transaction: another sign-up may have won meanwhile.
            if (q.userByEmail.get(email))
                throw new ApiError(409, "EMAIL_TAKEN", "emailTaken");
            q.insertUser.run(fields);
            const token = sessions.open(fields.id);
            return { status: 201, json: { token, user: userOf(q.userById.get(fields.id)) } };
        });
    });

    router.post("/api/auth/login", async (ctx) => {
        const email = emailOf(ctx.body);
        const password = typeof ctx.body.password === "string" ? ctx.body.password : "";
        if (Buffer.byteLength(password) > passwords.MAX_PASSWORD_BYTES)
            throw badInput("password", "longPassword");
        const wait = heldBackFor(email, ctx.req);
        if (wait > 0)
            throw tooManyAttempts(wait);
        const row = q.userByEmail.get(email);
        const ok = row && row.password_hash !== null
            ? await passwords.verifyPassword(password, row.password_hash)
            : (await passwords.burnTime(password), false);
        if (!ok) {
            failed(email, ctx.req);
            throw new ApiError(401, "INVALID_CREDENTIALS", "wrongCredentials");
        }
        succeeded(email, ctx.req);
        // Sign-ins come in bursts (a class starting its lesson): the new session is committed
        // with the other writes of the turn.
        return ctx.groupTx(() => {
            const current = q.userById.get(row.id);
            if (!current)
                throw new ApiError(401, "INVALID_CREDENTIALS", "wrongCredentials");
            return { json: { token: sessions.open(row.id), user: userOf(current) } };
        });
    });

    // Always the same answer, whether or not the address has an account. A code is made (and
    // "mailed": written to the log and the outbox) at most once a minute per account while the
    // last one is good, and at once when none is (expired, or void after its wrong tries); at most
    // CODE_ASKS asks an hour, counted alike for addresses with and without an account.
    router.post("/api/auth/forgot", (ctx) => {
        const email = emailOf(ctx.body);
        const key = askKey(email, ctx.req);
        const wait = codeAsks.waitSeconds(key, CODE_ASKS);
        if (wait > 0)
            throw tooManyCodes(wait);
        codeAsks.add(key, email);
        const row = q.userByEmail.get(email);
        let code = null;
        ctx.tx(() => {
            if (!row)
                return;
            const now = ctx.now();
            q.dropSpentCodes.run(row.id, CODE_TRIES, now);
            const kept = q.latestCode.get(row.id);
            if (kept && now - kept.sent_at < CODE_RESEND_SECONDS * 1000)
                return;
            code = String(crypto.randomInt(0, 1000000)).padStart(6, "0");
            q.putCode.run(row.id, sha256(`${row.id}:${code}`), now, now + CODE_MINUTES * 60000);
        });
        if (code !== null)
            server.mailer({ to: email, subject: "reset code", code, text: `password reset code ${code} (valid ${CODE_MINUTES} minutes)` });
        return { json: { ok: true } };
    });

    // The code is looked at before anything costly: a wrong one is answered at once, and only a
    // right one has the new password hashed (on a worker thread, as every hash is). A wrong one
    // is a try at every live code of the address; the answer says how many tries the codes have
    // left, or, once none is good, that a new code is needed.
    router.post("/api/auth/reset", async (ctx) => {
        const email = emailOf(ctx.body);
        const code = typeof ctx.body.code === "string" ? ctx.body.code.trim() : "";
        if (!/^[0-9]{6}$/.test(code))
            throw new ApiError(400, "BAD_CODE", "badCode", { field: "code" });
        const password = passwordOf(ctx.body, "password");
        const row = q.userByEmail.get(email);
        const codeIsLive = () => Boolean(row && q.liveCode.get(row.id, sha256(`${row.id}:${code}`), ctx.now()));
        if (!codeIsLive()) {
            const left = row ? ctx.tx(() => {
                const now = ctx.now();
                q.wrongTry.run(row.id, now);
                q.dropSpentCodes.run(row.id, CODE_TRIES, now);
                return q.triesLeft.get(CODE_TRIES, row.id, now).left;
            }) : null;
            if (!left)
                throw new ApiError(400, "NEW_CODE_NEEDED", "newCodeNeeded", { field: "code" });
            throw new ApiError(400, "BAD_CODE", "badCode", { field: "code", triesLeft: left });
        }
        const hash = await passwords.hashPassword(password);
        const done = ctx.tx(() => {
            // Another reset may have used the code (or the account gone) while the hash was made.
            if (!codeIsLive())
                return false;
            q.setPassword.run(hash, row.id);
            q.dropCodes.run(row.id);
            // A new password ends every session of the account.
            sessions.endAll(row.id);
            return true;
        });
        if (!done)
            throw new ApiError(400, "BAD_CODE", "badCode", { field: "code" });
        sessions.disconnectEnded(row.id);
        forgetFailures(email);
        known.add(`${email}\n${clientOf(ctx.req)}`);
        return { json: { ok: true } };
    });

    router.post("/api/auth/set-password", async (ctx) => {
        const user = ctx.user();
        const password = passwordOf(ctx.body, "newPassword");
        if (user.password_hash !== null)
            throw new ApiError(409, "HAS_PASSWORD", "hasPassword");
        const hash = await passwords.hashPassword(password);
        const answer = ctx.tx(() => {
            q.setPassword.run(hash, user.id);
            sessions.endAll(user.id);
            return { json: { token: sessions.open(user.id), user: userOf(q.userById.get(user.id)) } };
        });
        sessions.disconnectEnded(user.id);
        forgetFailures(user.email);
        return answer;
    });

    const noProviders = () => {
        throw new ApiError(400, "PROVIDER_UNAVAILABLE", "noProviders");
    };
    for (const path of ["/api/auth/social", "/api/auth/social/register", "/api/auth/social/link", "/api/auth/google/desktop"])
        router.post(path, noProviders);

    router.get("/api/me", (ctx) => ({ json: { user: userOf(ctx.user()) } }));

    router.patch("/api/me", (ctx) => {
        const user = ctx.user();
        if (ctx.body.birthYear === undefined)
            throw badInput("birthYear", "badBirthYear");
        const year = birthYearOf(ctx.body.birthYear, ctx.now());
        return ctx.tx(() => {
            const current = q.userById.get(user.id);
            // The birth year opens or closes what a child may use: once set, it stays.
            if (current.birth_year !== null && current.birth_year !== year)
                throw new ApiError(409, "BIRTH_YEAR_SET", "birthYearSet");
            q.setBirthYear.run(year, user.id);
            return { json: { user: userOf(q.userById.get(user.id)) } };
        });
    });

    router.delete("/api/me", (ctx) => {
        const user = ctx.user();
        ctx.tx(() => q.deleteUser.run(user.id));
        sessions.disconnectEnded(user.id);
        return { status: 204 };
    });

    router.post("/api/me/name", (ctx) => {
        const user = ctx.user();
        const name = displayNameOf(ctx.body.name);
        return ctx.tx(() => {
            if (q.userById.get(user.id).name_changes >= 1)
                throw new ApiError(409, "NAME_LOCKED", "nameLocked");
            q.setName.run(name, user.id);
            return { json: { user: userOf(q.userById.get(user.id)) } };
        });
    });

    router.post("/api/me/heard-from", (ctx) => {
        const user = ctx.user();
        const answer = ctx.body.heardFrom;
        if (typeof answer !== "string" || !/^[a-z_]{1,40}$/.test(answer))
            throw badInput("heardFrom", "badHeardFrom");
        const text = optionalText(ctx.body, "heardFromText", 500);
        return ctx.tx(() => {
            q.setHeardFrom.run(answer, text, user.id);
            return { json: { user: userOf(q.userById.get(user.id)) } };
        });
    });

    router.post("/api/me/avatar", (ctx) => {
        const user = ctx.user();
        const { imageBase64, contentType } = ctx.body;
        if (typeof imageBase64 !== "string" || contentType !== "image/jpeg"
            || !/^[A-Za-z0-9+/]*={0,2}$/.test(imageBase64))
            throw badInput("imageBase64", "badAvatar");
        const bytes = Buffer.from(imageBase64, "base64");
        if (bytes.length < 4 || bytes.length > AVATAR_BYTES || bytes[0] !== 0xff || bytes[1] !== 0xd8 || bytes[2] !== 0xff)
            throw badInput("imageBase64", "badAvatar");
        return ctx.tx(() => {
            q.putAvatar.run(user.id, bytes);
            return { json: { user: userOf(q.userById.get(user.id)) } };
        });
    }, { bodyLimit: Math.ceil(AVATAR_BYTES * 4 / 3) + 4096 });

    router.get("/avatars/:file", (ctx) => {
        const m = /^([0-9a-f]{24})\.jpg$/.exec(ctx.params.file);
        const avatar = m && q.avatar.get(m[1]);
        if (!avatar)
            throw new ApiError(404, "NOT_FOUND", "notFound");
        return { bytes: avatar.bytes, headers: { "Content-Type": "image/jpeg", "Cache-Control": "public, max-age=31536000, immutable" } };
    });
}

module.exports = { name: "accounts", migrations, register, SAMPLE_ACCOUNTS };
