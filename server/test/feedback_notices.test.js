"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { startServer, registerLearner } = require("./helpers");

test("feedback: each text sent is a thread of its own, listed newest first for its writer only", async (t) => {
    const { server, call, clock } = await startServer(t);
    const learner = await registerLearner(call);
    const other = await registerLearner(call);
    assert.equal((await call("GET", "/api/me/feedback")).status, 401);
    assert.deepEqual((await call("GET", "/api/me/feedback", { token: learner.token })).json, { items: [] });

    const sent = await call("POST", "/api/me/feedback", { token: learner.token, body: { text: "  Видео нэмээрэй  " } });
    assert.equal(sent.status, 201);
    const at = new Date(clock.now).toISOString();
    assert.deepEqual(sent.json, {
        id: sent.json.id, status: "open", messages: [{ from: "user", text: "Видео нэмээрэй", at }], createdAt: at, lastMessageAt: at,
    });
    assert.equal(typeof sent.json.id, "string");
    clock.now += 60000;
    const second = (await call("POST", "/api/me/feedback", { token: learner.token, body: { text: "Алдаа гарлаа" } })).json;
    const listed = (await call("GET", "/api/me/feedback", { token: learner.token })).json.items;
    assert.deepEqual(listed, [second, sent.json]);
    assert.deepEqual((await call("GET", "/api/me/feedback", { token: other.token })).json.items, []);

    // A reply of the staff, put in by hand: the thread is answered, its last message the reply.
    clock.now += 60000;
    server.db.prepare("INSERT INTO feedback_messages (thread_id, sender, text, at) VALUES (?, 'admin', ?, ?)")
        .run(sent.json.id, "Баярлалаа, нэмнэ.", clock.now);
    const answered = (await call("GET", "/api/me/feedback", { token: learner.token })).json.items[1];
    assert.equal(answered.status, "answered");
    assert.deepEqual(answered.messages.map((m) => m.from), ["user", "admin"]);
    assert.equal(answered.lastMessageAt, new Date(clock.now).toISOString());
    assert.equal(answered.createdAt, at);
});

test("feedback: a text of the wrong shape or size is refused, and a day's threads are bounded", async (t) => {
    const { call, clock } = await startServer(t);
    const { token } = await registerLearner(call);
    for (const body of [{}, { text: 5 }, { text: "   " }, { text: "я".repeat(4001) }]) {
        const res = await call("POST", "/api/me/feedback", { token, body });
        assert.equal(res.status, 400, JSON.stringify(body).slice(0, 40));
        assert.equal(res.json.field, "text");
    }
    // 4,000 characters is what the app's box takes, whatever their bytes.
    assert.equal((await call("POST", "/api/me/feedback", { token, body: { text: "😀".repeat(4000) } })).status, 201);
    for (let i = 1; i < 20; ++i)
        assert.equal((await call("POST", "/api/me/feedback", { token, body: { text: `санал ${i}` } })).status, 201);
    const over = await call("POST", "/api/me/feedback", { token, body: { text: "дахиад" } });
    assert.equal(over.status, 429);
    assert.equal(over.json.code, "TOO_MANY_FEEDBACK");
    assert.equal((await call("GET", "/api/me/feedback", { token })).json.items.length, 20);
    clock.now += 86400000;
    assert.equal((await call("POST", "/api/me/feedback", { token, body: { text: "дахиад" } })).status, 201);
});

test("notices: none at first; those stored wait, oldest first, until their own learner has seen them", async (t) => {
    const { server, call, clock } = await startServer(t);
    const learner = await registerLearner(call);
    const other = await registerLearner(call);
    assert.deepEqual((await call("GET", "/api/me/notices", { token: learner.token })).json, { notices: [] });
    assert.equal((await call("GET", "/api/me/notices")).status, 401);

    const put = server.db.prepare("INSERT INTO moderation_notices (id, user_id, kind, text, days, created_at) VALUES (?, ?, ?, ?, ?, ?)");
    put.run("n2", learner.id, "ban", "Чатад 3 хоног бичих эрхгүй.", 3, clock.now + 1);
    put.run("n1", learner.id, "warning", "Зүй бус үг бүү бичээрэй.", null, clock.now);
    put.run("n3", other.id, "ban", "Бүрмөсөн.", 0, clock.now);
    assert.deepEqual((await call("GET", "/api/me/notices", { token: learner.token })).json.notices, [
        { id: "n1", kind: "warning", text: "Зүй бус үг бүү бичээрэй." },
        { id: "n2", kind: "ban", text: "Чатад 3 хоног бичих эрхгүй.", days: 3 },
    ]);

    assert.equal((await call("POST", "/api/me/notices/n1/seen", { token: learner.token })).status, 204);
    assert.equal((await call("POST", "/api/me/notices/n1/seen", { token: learner.token })).status, 204, "seen twice is still seen");
    for (const id of ["n3", "nothing"])
        assert.equal((await call("POST", `/api/me/notices/${id}/seen`, { token: learner.token })).status, 404, id);
    assert.deepEqual((await call("GET", "/api/me/notices", { token: learner.token })).json.notices.map((n) => n.id), ["n2"]);
    assert.deepEqual((await call("GET", "/api/me/notices", { token: other.token })).json.notices,
        [{ id: "n3", kind: "ban", text: "Бүрмөсөн.", days: 0 }]);
});

test("polls: none at first; an open poll is asked until answered, and put off for a day by later", async (t) => {
    const { server, call, clock } = await startServer(t);
    const learner = await registerLearner(call);
    const other = await registerLearner(call);
    const pending = async (token) => (await call("GET", "/api/me/polls/pending", { token })).json;
    assert.deepEqual(await pending(learner.token), { poll: null });

    const put = server.db.prepare("INSERT INTO polls (id, question, options, active, created_at) VALUES (?, ?, ?, ?, ?)");
    // Rows the app could not show, or that are closed, are never asked.
    put.run("one-option", "Асуулт?", JSON.stringify(["Тийм"]), 1, clock.now - 3);
    put.run("blank", "  ", JSON.stringify(["Тийм", "Үгүй"]), 1, clock.now - 2);
    put.run("closed", "Хаалттай?", JSON.stringify(["Тийм", "Үгүй"]), 0, clock.now - 1);
    put.run("p1", " Аль хичээл илүү таалагдсан бэ? ", JSON.stringify(["Хими ", "Биологи"]), 1, clock.now);
    put.run("p2", "Апп хэр хэрэгтэй вэ?", JSON.stringify(["Маш", "Дунд", "Бага"]), 1, clock.now + 1);
    assert.deepEqual(await pending(learner.token), { poll: { id: "p1", question: "Аль хичээл илүү таалагдсан бэ?", options: ["Хими", "Биологи"] } });

    for (const choice of [-1, 2, "0", 0.5, undefined]) {
        const res = await call("POST", "/api/me/polls/p1/answer", { token: learner.token, body: { choice } });
        assert.equal(res.status, 400, String(choice));
        assert.equal(res.json.field, "choice");
    }
    for (const id of ["closed", "one-option", "nothing"])
        assert.equal((await call("POST", `/api/me/polls/${id}/answer`, { token: learner.token, body: { choice: 0 } })).status, 404, id);
    assert.equal((await call("POST", "/api/me/polls/p1/answer", { token: learner.token, body: { choice: 1 } })).status, 204);
    assert.equal((await call("POST", "/api/me/polls/p1/answer", { token: learner.token, body: { choice: 0 } })).status, 409);
    assert.equal(server.db.prepare("SELECT choice FROM poll_responses WHERE poll_id = 'p1' AND user_id = ?").get(learner.id).choice, 1);
    assert.equal((await pending(learner.token)).poll.id, "p2");
    assert.equal((await pending(other.token)).poll.id, "p1", "another learner is still asked");

    // Later: not asked again for a day; an answered poll stays answered after a later.
    assert.equal((await call("POST", "/api/me/polls/p2/later", { token: learner.token })).status, 204);
    assert.equal((await call("POST", "/api/me/polls/p1/later", { token: learner.token })).status, 204);
    assert.deepEqual(await pending(learner.token), { poll: null });
    clock.now += 24 * 3600 * 1000;
    assert.equal((await pending(learner.token)).poll.id, "p2");
});
