"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { clientOf, startServer, signIn, registerLearner, befriend, connect, ask } = require("./helpers");
const passwords = require("../lib/passwords");
const { SAMPLE_ACCOUNTS } = require("../areas/accounts");

test("the sample accounts sign in; a wrong password or an unknown address is one refusal", async (t) => {
    const { call } = await startServer(t);
    for (const account of SAMPLE_ACCOUNTS) {
        const res = await call("POST", "/api/auth/login", { body: { email: account.email, password: account.password } });
        assert.equal(res.status, 200);
        assert.equal(typeof res.json.token, "string");
        assert.equal(res.json.user.email, account.email);
        assert.equal(res.json.user.signupRole, account.role);
        const me = await call("GET", "/api/me", { token: res.json.token });
        assert.deepEqual(me.json.user, res.json.user);
    }
    const wrong = await call("POST", "/api/auth/login", { body: { email: "learner@zirvel.test", password: "nope123" } });
    const unknown = await call("POST", "/api/auth/login", { body: { email: "nobody@zirvel.test", password: "nope123" } });
    for (const res of [wrong, unknown]) {
        assert.equal(res.status, 401);
        assert.equal(res.json.code, "INVALID_CREDENTIALS");
        assert.match(res.json.error, /нууц үг буруу/);
    }
    const english = await call("POST", "/api/auth/login",
        { body: { email: "learner@zirvel.test", password: "nope123" }, headers: { "x-locale": "en" } });
    assert.equal(english.json.error, "The e-mail or password is incorrect.");
});

test("repeated wrong passwords hold the address back, and only that address", async (t) => {
    const { call, clock } = await startServer(t);
    for (let i = 0; i < 10; ++i)
        assert.equal((await call("POST", "/api/auth/login", { body: { email: "learner@zirvel.test", password: "wrong!!" } })).status, 401);
    const held = await call("POST", "/api/auth/login", { body: { email: "learner@zirvel.test", password: "learner123" } });
    assert.equal(held.status, 429);
    assert.equal(held.json.code, "TOO_MANY_ATTEMPTS");
    assert.equal((await call("POST", "/api/auth/login", { body: { email: "teacher@zirvel.test", password: "teacher123" } })).status, 200);
    clock.now += 16 * 60 * 1000;
    assert.equal((await call("POST", "/api/auth/login", { body: { email: "learner@zirvel.test", password: "learner123" } })).status, 200);
});

test("the hold-back is per address and client: it says how long it lasts, spares the owner's other device and ends with a reset", async (t) => {
    const { call, clock, mail } = await startServer(t);
    const login = (device, password) => call("POST", "/api/auth/login",
        { body: { email: "learner@zirvel.test", password }, headers: { "x-device-id": device } });
    for (let i = 0; i < 10; ++i)
        assert.equal((await login("stranger", "wrong!!")).status, 401);
    const held = await login("stranger", "learner123");
    assert.equal(held.status, 429);
    assert.equal(held.json.code, "TOO_MANY_ATTEMPTS");
    assert.equal(held.headers.get("retry-after"), "900");
    assert.equal(held.json.retryAfterSeconds, 900);
    clock.now += 5 * 60 * 1000 + 400;
    const later = await login("stranger", "learner123");
    assert.deepEqual([later.headers.get("retry-after"), later.json.retryAfterSeconds], ["600", 600], "the wait counts down");

    assert.equal((await login("owner-tablet", "learner123")).status, 200, "the owner's device is not held back");
    for (let i = 0; i < 10; ++i)
        await login("owner-laptop", "mistyped");
    assert.equal((await login("owner-laptop", "learner123")).status, 429);

    // Wrong passwords from one new device id after another: past a hundred in all, a client new
    // to the address waits too, while one that signed in to it before still gets its tries.
    for (let i = 0; i < 100; ++i)
        await login(`stranger-${i % 20}`, "wrong!!");
    const fresh = await login("stranger-new", "learner123");
    assert.equal(fresh.status, 429);
    assert.ok(fresh.json.retryAfterSeconds > 0 && fresh.json.retryAfterSeconds <= 900);
    assert.equal((await login("owner-tablet", "learner123")).status, 200);

    // A reset from any client lifts every hold-back of the address.
    await call("POST", "/api/auth/forgot", { body: { email: "learner@zirvel.test" } });
    const reset = await call("POST", "/api/auth/reset", { body: { email: "learner@zirvel.test", code: mail[0].code, password: "fresh-pass" } });
    assert.equal(reset.status, 200);
    assert.equal((await login("owner-laptop", "fresh-pass")).status, 200);
    assert.equal((await login("stranger-new", "fresh-pass")).status, 200);
    assert.equal((await login("stranger", "wrong!!")).status, 401, "its count starts again");
});

test("sign-up makes an account that signs in, once per address", async (t) => {
    const { call, server } = await startServer(t);
    const res = await call("POST", "/api/auth/register", {
        body: { email: "  New.Learner@Example.TEST ", password: " with blanks ", name: "  Бат   Эрдэнэ ", role: "teacher",
            phone: "+976 9911 2233", birthYear: 1990, aimag: "Дархан", sum: " ", school: "3-р сургууль" },
    });
    assert.equal(res.status, 201);
    assert.equal(res.json.user.email, "new.learner@example.test");
    assert.equal(res.json.user.name, "Бат Эрдэнэ");
    assert.equal(res.json.user.signupRole, "teacher");
    assert.equal(res.json.user.ageBand, "adult");
    assert.equal(res.json.user.hasPassword, true);
    assert.equal((await call("GET", "/api/me", { token: res.json.token })).status, 200);
    // The password is taken as typed, blanks included.
    assert.equal(typeof await signIn(call, "new.learner@example.test", " with blanks "), "string");
    assert.equal((await call("POST", "/api/auth/login", { body: { email: "new.learner@example.test", password: "with blanks" } })).status, 401);

    const again = await call("POST", "/api/auth/register", { body: { email: "NEW.learner@example.test", password: "another1" } });
    assert.equal(again.status, 409);
    assert.equal(again.json.code, "EMAIL_TAKEN");

    // Neither the password nor the session token is stored as such.
    const row = server.db.prepare("SELECT password_hash FROM users WHERE email = ?").get("new.learner@example.test");
    assert.match(row.password_hash, /^scrypt\$/);
    assert.ok(!row.password_hash.includes("with blanks"));
    const tokens = server.db.prepare("SELECT token_hash FROM sessions").all().map((r) => r.token_hash);
    assert.ok(!tokens.includes(res.json.token));
});

test("sign-up refuses bad input with 400 and the field, and stores nothing", async (t) => {
    const { call, server } = await startServer(t);
    const good = { email: "ok@example.test", password: "secret1", role: "student", birthYear: 2012 };
    const cases = [
        [{ ...good, email: "no-at-sign" }, "email"],
        [{ ...good, email: 42 }, "email"],
        [{ ...good, password: "five5" }, "password"],
        [{ ...good, password: "x".repeat(2000) }, "password"],
        [{ ...good, password: ["secret1"] }, "password"],
        [{ ...good, name: "Б" }, "name"],
        [{ ...good, name: "12345" }, "name"],
        [{ ...good, name: "Б".repeat(41) }, "name"],
        [{ ...good, birthYear: 1899 }, "birthYear"],
        [{ ...good, birthYear: new Date().getUTCFullYear() }, "birthYear"],
        [{ ...good, birthYear: "2012" }, "birthYear"],
        [{ ...good, birthYear: 2012.5 }, "birthYear"],
        [{ ...good, role: "admin" }, "role"],
        [{ ...good, phone: "call me" }, "phone"],
        [{ ...good, school: { name: "x" } }, "school"],
    ];
    for (const [body, field] of cases) {
        const res = await call("POST", "/api/auth/register", { body });
        assert.equal(res.status, 400, JSON.stringify(body).slice(0, 80));
        assert.equal(res.json.code, "BAD_INPUT");
        assert.equal(res.json.field, field);
        assert.equal(typeof res.json.error, "string");
    }
    for (const raw of ["[]", "\"text\"", "{broken", "null"]) {
        const res = await call("POST", "/api/auth/register", { raw, headers: { "Content-Type": "application/json" } });
        assert.equal(res.status, 400, raw);
        assert.equal(res.json.code, "BAD_JSON");
    }
    assert.equal(server.db.prepare("SELECT COUNT(*) AS n FROM users").get().n, SAMPLE_ACCOUNTS.length);
});

test("the e-mail check tells a known address from a new one", async (t) => {
    const { call } = await startServer(t);
    assert.deepEqual((await call("POST", "/api/auth/check-email", { body: { email: "Learner@zirvel.test" } })).json,
        { exists: true, passwordless: false, providers: [] });
    assert.equal((await call("POST", "/api/auth/check-email", { body: { email: "new@zirvel.test" } })).json.exists, false);
    assert.equal((await call("POST", "/api/auth/check-email", { body: { email: "bad" } })).status, 400);
});

test("password reset by the mailed code: a new password, every old session ended", async (t) => {
    const { call, mail } = await startServer(t);
    const oldToken = await signIn(call, "learner@zirvel.test", "learner123");
    assert.equal((await call("POST", "/api/auth/forgot", { body: { email: "learner@zirvel.test" } })).status, 200);
    assert.equal(mail.length, 1);
    assert.equal(mail[0].to, "learner@zirvel.test");
    const code = mail[0].code;
    assert.match(code, /^[0-9]{6}$/);
    const wrongCode = code === "000000" ? "111111" : "000000";

    const wrong = await call("POST", "/api/auth/reset", { body: { email: "learner@zirvel.test", code: wrongCode, password: "fresh-pass" } });
    assert.equal(wrong.status, 400);
    assert.equal(wrong.json.code, "BAD_CODE");
    const short = await call("POST", "/api/auth/reset", { body: { email: "learner@zirvel.test", code, password: "short" } });
    assert.equal(short.status, 400);
    assert.equal(short.json.field, "password");

    const done = await call("POST", "/api/auth/reset", { body: { email: "learner@zirvel.test", code: ` ${code} `, password: "fresh-pass" } });
    assert.equal(done.status, 200);
    assert.equal((await call("GET", "/api/me", { token: oldToken })).status, 401);
    assert.equal((await call("POST", "/api/auth/login", { body: { email: "learner@zirvel.test", password: "learner123" } })).status, 401);
    await signIn(call, "learner@zirvel.test", "fresh-pass");
    // A code works once.
    assert.equal((await call("POST", "/api/auth/reset", { body: { email: "learner@zirvel.test", code, password: "other-pass" } })).status, 400);
});

test("reset codes: one a minute, each good for its ten minutes; unknown addresses get the same answer", async (t) => {
    const { call, mail, clock } = await startServer(t);
    const forgot = (email) => call("POST", "/api/auth/forgot", { body: { email } });
    const reset = (code) => call("POST", "/api/auth/reset", { body: { email: "teacher@zirvel.test", code, password: "new-pass" } });

    assert.equal((await forgot("nobody@zirvel.test")).status, 200);
    assert.equal(mail.length, 0);

    await forgot("teacher@zirvel.test");
    await forgot("teacher@zirvel.test");
    assert.equal(mail.length, 1, "a second request within the minute keeps the first code");
    clock.now += 11 * 60 * 1000;
    assert.equal((await reset(mail[0].code)).status, 400, "expired");

    // A code asked for later does not take the place of one still good (the learner may be
    // typing it), and the reset that uses one ends them all.
    await forgot("teacher@zirvel.test");
    clock.now += 61 * 1000;
    await forgot("teacher@zirvel.test");
    assert.equal(mail.length, 3);
    assert.equal((await reset(mail[1].code)).status, 200);
    assert.equal((await reset(mail[2].code)).status, 400);
});

// Guesses from other clients: `reset(address, device, code)` comes from that loopback address.
function resetFrom(server, email) {
    return (address, device, code) => clientOf(server.origin, { localAddress: address })("POST", "/api/auth/reset",
        { body: { email, code, password: "fresh-pass" }, headers: { "x-device-id": device } });
}

// Wrong codes, none of them `code`.
const wrongCodes = (code) => (i) => String((Number(code) + 1 + i) % 1000000).padStart(6, "0");

test("a reset code takes five wrong tries from anyone, then is void; a new one comes at once with its own count", async (t) => {
    const { call, mail, server } = await startServer(t);
    const email = "learner@zirvel.test";
    const reset = resetFrom(server, email);
    await call("POST", "/api/auth/forgot", { body: { email } });
    const wrong = wrongCodes(mail[0].code);
    // Guesses from one client, from new device ids and from new network addresses all count
    // against the code; nobody is held back from trying.
    const guessers = [["127.0.0.1", "stranger"], ["127.0.0.2", "stranger-1"], ["127.0.0.2", "stranger-2"], ["127.0.1.1", "bot-1"], ["127.0.1.2", "bot-2"]];
    const answers = [];
    for (const [i, [address, device]] of guessers.entries()) {
        const res = await reset(address, device, wrong(i));
        answers.push([res.status, res.json.code, res.json.triesLeft]);
    }
    assert.deepEqual(answers, [[400, "BAD_CODE", 4], [400, "BAD_CODE", 3], [400, "BAD_CODE", 2], [400, "BAD_CODE", 1],
        [400, "NEW_CODE_NEEDED", undefined]]);
    const spent = await reset("127.0.0.1", "owner-phone", mail[0].code);
    assert.deepEqual([spent.status, spent.json.code], [400, "NEW_CODE_NEEDED"], "a void code stays void, also for its owner");

    // The owner asks again within the same minute and gets a new code, with tries of its own.
    await call("POST", "/api/auth/forgot", { body: { email } });
    assert.equal(mail.length, 2);
    const again = await reset("127.0.1.3", "bot-3", wrongCodes(mail[1].code)(0));
    assert.deepEqual([again.json.code, again.json.triesLeft], ["BAD_CODE", 4]);
    assert.equal((await reset("127.0.0.1", "owner-phone", mail[1].code)).status, 200);
    assert.equal((await call("POST", "/api/auth/login", { body: { email, password: "fresh-pass" } })).status, 200);
});

test("codes asked for an address are limited per hour, alike with and without an account; a device that signed in before has its own count", async (t) => {
    const { call, mail, server, clock } = await startServer(t);
    const email = "learner@zirvel.test";
    const local = clientOf(server.origin, { localAddress: "127.0.0.1" });
    const forgot = (address, device) => local("POST", "/api/auth/forgot", { body: { email: address }, headers: { "x-device-id": device } });
    const ownerLogin = await local("POST", "/api/auth/login",
        { body: { email, password: "learner123" }, headers: { "x-device-id": "owner-phone" } });
    assert.equal(ownerLogin.status, 200);
    // A stranger asks again and again, voiding each code: five codes an hour, five tries each.
    const reset = resetFrom(server, email);
    for (let i = 0; i < 5; ++i) {
        assert.equal((await forgot(email, `stranger-${i}`)).status, 200);
        const codes = [];
        for (let k = 0; k < 6; ++k)
            codes.push((await reset("127.0.1.1", `stranger-${i}`, wrongCodes(mail[mail.length - 1].code)(k))).json.code);
        assert.deepEqual(codes, [...Array(4).fill("BAD_CODE"), "NEW_CODE_NEEDED", "NEW_CODE_NEEDED"]);
    }
    assert.equal(mail.length, 5);
    for (const address of [email, "nobody@zirvel.test"]) {
        for (let i = 0; address !== email && i < 5; ++i)
            assert.equal((await forgot(address, "stranger")).status, 200);
        const held = await forgot(address, "stranger-new");
        assert.deepEqual([held.status, held.json.code], [429, "TOO_MANY_CODES"], address);
        assert.ok(held.json.retryAfterSeconds > 0 && held.json.retryAfterSeconds <= 3600, address);
        assert.equal(held.headers.get("retry-after"), String(held.json.retryAfterSeconds));
    }
    assert.equal(mail.length, 5, "no code past the limit");
    // The owner's own device still asks, and its code works.
    assert.equal((await forgot(email, "owner-phone")).status, 200);
    assert.equal(mail.length, 6);
    assert.equal((await reset("127.0.0.1", "owner-phone", mail[5].code)).status, 200);
    // An hour on, a new device asks again.
    clock.now += 60 * 60 * 1000 + 1000;
    assert.equal((await forgot(email, "stranger-new")).status, 200);
    assert.equal(mail.length, 7);
});

test("a reset hashes the new password only once its code is right", async (t) => {
    const hashes = t.mock.method(passwords, "hashPassword");
    const { call, mail } = await startServer(t);
    const email = "learner@zirvel.test";
    await call("POST", "/api/auth/forgot", { body: { email } });
    const wrong = wrongCodes(mail[0].code);
    // Wrong codes for the account and codes for addresses with no account, at once, as a flood
    // would send them.
    const answers = await Promise.all([
        ...Array.from({ length: 4 }, (_, i) => call("POST", "/api/auth/reset", { body: { email, code: wrong(i), password: "fresh-pass" } })),
        ...Array.from({ length: 40 }, (_, i) => call("POST", "/api/auth/reset",
            { body: { email: `nobody${i}@zirvel.test`, code: wrong(i), password: "fresh-pass" } })),
    ]);
    assert.deepEqual(new Set(answers.map((res) => res.status)), new Set([400]));
    assert.equal(hashes.mock.callCount(), 0);
    const right = await call("POST", "/api/auth/reset",
        { body: { email, code: mail[0].code, password: "fresh-pass" }, headers: { "x-device-id": "owner-phone" } });
    assert.equal(right.status, 200);
    assert.equal(hashes.mock.callCount(), 1);
});

test("sessions: a missing, unknown or expired token is a 401 the app reads as signed out", async (t) => {
    const { call, clock } = await startServer(t);
    const token = await signIn(call, "learner@zirvel.test", "learner123");
    const none = await call("GET", "/api/me");
    assert.equal(none.status, 401);
    assert.equal(none.json.code, "UNAUTHORIZED");
    const unknown = await call("GET", "/api/me", { token: "made-up" });
    assert.equal(unknown.status, 401);
    assert.equal(unknown.json.code, "TOKEN_EXPIRED");
    assert.equal((await call("GET", "/api/me", { headers: { Authorization: "Basic abc" } })).status, 401);
    clock.now += 29 * 86400000;
    assert.equal((await call("GET", "/api/me", { token })).status, 200);
    clock.now += 2 * 86400000;
    assert.equal((await call("GET", "/api/me", { token })).status, 401);
});

test("profile: a name change once, the birth year once, the heard-from answer", async (t) => {
    const { call } = await startServer(t);
    const { token } = await registerLearner(call, { birthYear: undefined, name: undefined });
    const named = await call("POST", "/api/me/name", { token, body: { name: "Шинэ нэр" } });
    assert.equal(named.status, 200);
    assert.equal(named.json.user.name, "Шинэ нэр");
    assert.equal(named.json.user.canChangeName, false);
    assert.equal((await call("POST", "/api/me/name", { token, body: { name: "Дахин" } })).status, 409);
    assert.equal((await call("POST", "/api/me/name", { token, body: { name: 7 } })).status, 400);

    assert.equal((await call("PATCH", "/api/me", { token, body: {} })).status, 400);
    const year = await call("PATCH", "/api/me", { token, body: { birthYear: 2014 } });
    assert.equal(year.status, 200);
    assert.equal(year.json.user.birthYear, 2014);
    assert.equal(year.json.user.ageBand, "under13");
    assert.equal((await call("PATCH", "/api/me", { token, body: { birthYear: 2014 } })).status, 200);
    const changed = await call("PATCH", "/api/me", { token, body: { birthYear: 2000 } });
    assert.equal(changed.status, 409);
    assert.equal(changed.json.code, "BIRTH_YEAR_SET");

    const heard = await call("POST", "/api/me/heard-from", { token, body: { heardFrom: "friend", heardFromText: "  " } });
    assert.equal(heard.json.user.heardFrom, "friend");
    assert.equal((await call("POST", "/api/me/heard-from", { token, body: { heardFrom: "<script>" } })).status, 400);
});

test("avatar: a JPEG is kept and served, anything else refused", async (t) => {
    const { call, server } = await startServer(t);
    const { token } = await registerLearner(call);
    const jpeg = Buffer.concat([Buffer.from([0xff, 0xd8, 0xff, 0xe0]), Buffer.alloc(100, 7)]);
    const cases = [
        { imageBase64: Buffer.from("GIF89a....").toString("base64"), contentType: "image/jpeg" },
        { imageBase64: jpeg.toString("base64"), contentType: "image/png" },
        { imageBase64: "not base64 at all!", contentType: "image/jpeg" },
        { imageBase64: Buffer.concat([jpeg, Buffer.alloc(2 * 1024 * 1024)]).toString("base64"), contentType: "image/jpeg" },
    ];
    for (const body of cases)
        assert.equal((await call("POST", "/api/me/avatar", { token, body })).status, 400);
    const res = await call("POST", "/api/me/avatar", { token, body: { imageBase64: jpeg.toString("base64"), contentType: "image/jpeg" } });
    assert.equal(res.status, 200);
    assert.ok(res.json.user.avatarUrl.startsWith(`${server.origin}/avatars/`));
    const picture = await fetch(res.json.user.avatarUrl);
    assert.equal(picture.headers.get("content-type"), "image/jpeg");
    assert.deepEqual(Buffer.from(await picture.arrayBuffer()), jpeg);
});

test("deleting the account ends its sessions and frees the address", async (t) => {
    const { call, server } = await startServer(t);
    const { email, password, token } = await registerLearner(call);
    await call("POST", "/api/me/progress/complete/act-states-quiz", { token, body: { topicId: "top-states", stars: 1 } });
    assert.equal((await call("DELETE", "/api/me", { token })).status, 204);
    assert.equal((await call("GET", "/api/me", { token })).status, 401);
    assert.equal((await call("POST", "/api/auth/login", { body: { email, password } })).status, 401);
    assert.equal(server.db.prepare("SELECT COUNT(*) AS n FROM completions").get().n, 0);
    assert.equal((await call("POST", "/api/auth/register", { body: { email, password } })).status, 201);
});

test("outside sign-in providers and setting a first password are refused clearly", async (t) => {
    const { call } = await startServer(t);
    const social = await call("POST", "/api/auth/social", { body: { provider: "google", token: "x" } });
    assert.equal(social.status, 400);
    assert.equal(social.json.code, "PROVIDER_UNAVAILABLE");
    const token = await signIn(call, "learner@zirvel.test", "learner123");
    const set = await call("POST", "/api/auth/set-password", { token, body: { newPassword: "another1" } });
    assert.equal(set.status, 409);
    assert.equal(set.json.code, "HAS_PASSWORD");
});

test("a database from before the sample teacher's rename gets the plain name, and a renamed teacher is left alone", () => {
    const { open, migrate } = require("../lib/db");
    const { migrations } = require("../areas/accounts");
    const { tempDir } = require("./helpers");
    for (const [stored, expected] of [["Болд багш", "Оюунаа"], ["Дорж", "Дорж"]]) {
        const db = open(tempDir());
        migrate(db, "accounts", migrations.slice(0, 2));
        db.prepare("UPDATE users SET name = ? WHERE email = 'teacher@zirvel.test'").run(stored);
        migrate(db, "accounts", migrations);
        assert.equal(db.prepare("SELECT name FROM users WHERE email = 'teacher@zirvel.test'").get().name, expected);
        db.close();
    }
});

// A learner with a realtime connection, and a friend who writes to them.
async function connectedPair(t, log) {
    const env = await startServer(t, { server: { log: (line) => log.push(line) } });
    const a = await registerLearner(env.call);
    const b = await registerLearner(env.call);
    await befriend(env.call, a, b);
    const sa = await connect(t, env.server.origin, a.token);
    const sb = await connect(t, env.server.origin, b.token);
    return { ...env, a, b, sa, sb };
}

// Without the mend a connection is never dropped: the time limit ends the wait.
test("ending a session ends its realtime connections: a reset, a first password, a deleted account", { timeout: 30000 }, async (t) => {
    const cases = [
        ["reset", async ({ call, mail, a }) => {
            await call("POST", "/api/auth/forgot", { body: { email: a.email } });
            assert.equal((await call("POST", "/api/auth/reset", { body: { email: a.email, code: mail[0].code, password: "fresh-pass" } })).status, 200);
        }],
        ["first password", async ({ call, server, a }) => {
            server.db.prepare("UPDATE users SET password_hash = NULL WHERE id = ?").run(a.id);
            const res = await call("POST", "/api/auth/set-password", { token: a.token, body: { newPassword: "fresh-pass" } });
            assert.equal(res.status, 200);
            return res.json.token;
        }],
        ["deleted account", async ({ call, a }) => {
            assert.equal((await call("DELETE", "/api/me", { token: a.token })).status, 204);
        }],
    ];
    for (const [name, end] of cases) {
        const log = [];
        const env = await connectedPair(t, log);
        const { sa, sb, a } = env;
        // Waiting in a duel queue and hosting a race: their disconnect handlers run for the account.
        await ask(sa, "duel:queue_join", { mode: "quiz_blitz" });
        assert.equal((await ask(sa, "race:create", { goal: 13, theme: "lab" })).ok, true);
        const dropped = new Promise((resolve) => sa.once("disconnect", resolve));
        const newToken = await end(env);
        assert.equal(await dropped, "io server disconnect", name);
        // A friend's message to the account is taken or refused, never thrown on.
        await ask(sb, "chat:send", { to: a.id, text: "Сайн уу" });
        if (newToken) {
            const fresh = await connect(t, env.server.origin, newToken);
            assert.equal((await ask(fresh, "room:send", { room: "global", text: "Дахин сайн уу" })).ok, true, `${name}: the new session talks`);
        }
        assert.deepEqual(log.filter((l) => /failed|TypeError/.test(l)), [], name);
        sb.close();
    }
});

test("a connection whose session or account is gone is refused at its next message, without a throw", { timeout: 30000 }, async (t) => {
    const cases = [
        ["session expired", ({ clock }) => { clock.now += 31 * 86400000; }],
        ["account gone", ({ server, a }) => { server.db.prepare("DELETE FROM users WHERE id = ?").run(a.id); }],
    ];
    for (const [name, end] of cases) {
        const log = [];
        const env = await connectedPair(t, log);
        assert.equal((await ask(env.sa, "room:send", { room: "global", text: "Сайн уу" })).ok, true);
        end(env);
        const dropped = new Promise((resolve) => env.sa.once("disconnect", resolve));
        for (const [event, payload] of [["room:send", { room: "global", text: "Сайн уу" }], ["chat:send", { to: env.b.id, text: "Сайн уу" }]]) {
            const answer = await Promise.race([ask(env.sa, event, payload), dropped.then(() => "dropped")]);
            assert.ok(answer === "dropped" || answer.code === "UNAUTHORIZED", `${name} ${event}: ${JSON.stringify(answer)}`);
        }
        assert.equal(await dropped, "io server disconnect", name);
        assert.deepEqual(log.filter((l) => /failed|TypeError/.test(l)), [], name);
        env.sb.close();
    }
});
