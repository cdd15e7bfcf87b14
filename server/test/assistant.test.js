"use strict";

const assert = require("node:assert/strict");
const { test } = require("node:test");
const { startServer, signIn, registerLearner } = require("./helpers");
const { connectRealtime } = require("./realtime_client");
const { LANGUAGES, ANSWERS, FALLBACK } = require("../sample/assistant_answers");

const ask = (call, token, text, headers) => call("POST", "/api/me/assistant/messages", { token, body: { text }, headers });

test("a question is stored at once and answered a moment later over the realtime channel, with its topic", async (t) => {
    const { call, server } = await startServer(t);
    const token = await signIn(call, "learner@zirvel.test", "learner123");
    const live = await connectRealtime(server.origin, token);
    t.after(() => live.close());

    const sent = await ask(call, token, "  Урвалын тэгшитгэлийг яаж тэнцүүлэх вэ?  ");
    assert.equal(sent.status, 201);
    assert.equal(sent.json.message.role, "user");
    assert.equal(sent.json.message.text, "Урвалын тэгшитгэлийг яаж тэнцүүлэх вэ?");
    assert.equal(sent.json.state.pending, true);
    assert.equal(sent.json.state.usedToday, 1);

    const update = await live.next("assistant:update");
    const [answer] = update.messages;
    assert.equal(answer.role, "ai");
    assert.equal(answer.topic, "urvalyn-tegshitgel");
    assert.equal(update.state.pending, false);
    assert.ok(answer.at > sent.json.message.at, "the answer comes after the question");

    // A reload holds both, in order, and the unread answer until it is read.
    const loaded = (await call("GET", "/api/me/assistant", { token })).json;
    assert.deepEqual(loaded.messages.map((m) => m.role), ["user", "ai"]);
    assert.equal(loaded.enabled, true);
    assert.equal(loaded.unread, 1);
    assert.equal((await call("GET", "/api/me/assistant/summary", { token })).json.unread, 1);
    assert.equal((await call("POST", "/api/me/assistant/read", { token })).status, 204);
    assert.deepEqual((await call("GET", "/api/me/assistant/summary", { token })).json, { enabled: true, unread: 0 });
});

test("answers are picked by what is asked, in the learner's language, with a topic only where one fits", async (t) => {
    const { call } = await startServer(t);
    const { token } = await registerLearner(call);
    const cases = [
        ["Протон, нейтрон хоёр юугаараа ялгаатай вэ?", "mn", "atomyn-hesguud"],
        ["Натрийн электрон бүрхүүл ямар вэ?", "mn", "elektron-burhuul"],
        ["Давсыг уснаас яаж ялгах вэ? Ууршуулах уу?", "mn", "tsever-bodis-holits"],
        ["Мөс хайлахад юу болдог вэ?", "mn", "bodisyn-tuluv"],
        ["Задрах урвал гэж юу вэ?", "mn", "urvalyn-turluud"],
        ["How do I balance a reaction equation?", "en", "urvalyn-tegshitgel"],
        ["Моль гэж юу вэ?", "mn", undefined],
        ["Өнөөдөр цаг агаар ямар байх вэ?", "mn", undefined],
    ];
    for (const [question, locale, topic] of cases) {
        await ask(call, token, question, { "x-locale": locale });
        const messages = (await call("GET", "/api/me/assistant", { token })).json.messages;
        const answer = messages[messages.length - 1];
        assert.equal(answer.role, "ai", question);
        assert.equal(answer.topic, topic, question);
        assert.equal(/[а-яөү]/i.test(answer.text), locale === "mn", `${question}: ${answer.text}`);
    }
});

test("fifteen questions a day: the sixteenth is refused with the state, the next day counts afresh", async (t) => {
    const { call, clock } = await startServer(t);
    const { token } = await registerLearner(call);
    for (let i = 0; i < 15; ++i)
        assert.equal((await ask(call, token, `Атом гэж юу вэ? ${i}`)).status, 201);
    const refused = await ask(call, token, "Дахиад нэг асуулт");
    assert.equal(refused.status, 429);
    assert.equal(refused.json.code, "DAILY_LIMIT");
    assert.equal(refused.json.error, "Өнөөдрийн асуултын тоо дууслаа. Маргааш дахин асууна уу.", "worded formally");
    assert.deepEqual([refused.json.state.usedToday, refused.json.state.limit], [15, 15]);
    assert.equal((await call("GET", "/api/me/assistant", { token })).json.messages.length, 30, "the refused one is not kept");

    // 04:00 UTC is noon in Ulaanbaatar; 16 hours on is the next day there.
    clock.now += 16 * 3600 * 1000;
    const next = await ask(call, token, "Шинэ өдөр");
    assert.equal(next.status, 201);
    assert.equal(next.json.state.usedToday, 1);
});

test("asking for a person stops the canned answers and is not counted; coming back brings them again", async (t) => {
    const { call } = await startServer(t);
    const { token } = await registerLearner(call);
    const toHuman = await call("POST", "/api/me/assistant/mode", { token, body: { mode: "human" } });
    assert.equal(toHuman.json.message.kind, "to_human");
    assert.equal(toHuman.json.state.mode, "human");
    // The same mode again changes nothing and adds no line.
    assert.equal((await call("POST", "/api/me/assistant/mode", { token, body: { mode: "human" } })).json.message, undefined);

    const sent = await ask(call, token, "Багтай ярья");
    assert.equal(sent.json.state.pending, false);
    let loaded = (await call("GET", "/api/me/assistant", { token })).json;
    assert.deepEqual(loaded.messages.map((m) => m.role), ["system", "user"]);
    assert.equal(loaded.needsHuman, true);
    assert.equal(loaded.usedToday, 0);

    await call("POST", "/api/me/assistant/mode", { token, body: { mode: "ai" } });
    await ask(call, token, "Атом гэж юу вэ?");
    loaded = (await call("GET", "/api/me/assistant", { token })).json;
    assert.deepEqual(loaded.messages.map((m) => m.kind || m.role), ["to_human", "user", "to_ai", "user", "ai"]);
});

test("a question asked in any of the eleven languages is answered in the app's language", async (t) => {
    const { call } = await startServer(t);
    const { token } = await registerLearner(call);
    const byTopic = (topic) => ANSWERS.find((r) => r.topic === topic);
    // [question, the app's language, topic]; the last rows ask in one language with the app in another.
    const cases = [
        ["Как уравнять уравнение реакции?", "ru", "urvalyn-tegshitgel"],
        ["Атомның ядросында не бар?", "kk", "atomyn-hesguud"],
        ["Натрийдин электрон катмарлары кандай?", "ky", "elektron-burhuul"],
        ["Aralashmani qanday ajratish mumkin?", "uz", "tsever-bodis-holits"],
        ["Was passiert beim Schmelzen von Eis?", "de", "bodisyn-tuluv"],
        ["Qu’est-ce qu’une réaction de décomposition ?", "fr", "urvalyn-turluud"],
        ["¿Cómo funciona la fotosíntesis en la hoja?", "es", "bio-urgamlyn-usult"],
        ["Jak uzgadniać równania reakcji?", "pl", "urvalyn-tegshitgel"],
        ["Vad är skillnaden mellan en proton och en neutron?", "sv", "atomyn-hesguud"],
        ["How do plants make glucose?", "en", "bio-urgamlyn-usult"],
        ["Мөс хайлахад юу болдог вэ?", "mn", "bodisyn-tuluv"],
        ["What is an isotope?", "ru", "atomyn-hesguud"],
        ["Что такое изотоп?", "en", "atomyn-hesguud"],
    ];
    for (const [question, locale, topic] of cases) {
        await ask(call, token, question, { "x-locale": locale });
        const messages = (await call("GET", "/api/me/assistant", { token })).json.messages;
        const answer = messages[messages.length - 1];
        assert.equal(answer.topic, topic, question);
        assert.equal(answer.text, byTopic(topic).text[locale], `${question} (${locale})`);
    }
    // A question no rule knows gets the apology in the app's language.
    await ask(call, token, "Wie wird das Wetter morgen?", { "x-locale": "de" });
    const messages = (await call("GET", "/api/me/assistant", { token })).json.messages;
    assert.equal(messages[messages.length - 1].text, FALLBACK.de);
});

test("every answer is written in each of the eleven languages, in its own script and decimal separator", () => {
    const latin = new Set(["en", "uz", "de", "fr", "es", "pl", "sv"]);
    const mongolianLetters = /[өүӨҮ]/;
    for (const [i, texts] of [...ANSWERS.map((r) => r.text), FALLBACK].entries()) {
        assert.deepEqual(Object.keys(texts).sort(), [...LANGUAGES].sort(), `answer ${i}`);
        assert.equal(new Set(Object.values(texts)).size, LANGUAGES.length, `answer ${i}: two languages alike`);
        for (const [lang, text] of Object.entries(texts)) {
            const where = `answer ${i} in ${lang}: ${text}`;
            if (latin.has(lang))
                assert.doesNotMatch(text, /[\u0400-\u04FF]/, where);
            else if (lang === "ru")
                assert.doesNotMatch(text, mongolianLetters, where);
            else
                assert.match(text, /[\u0400-\u04FF]/, where);
            // A decimal: a point in English, a comma in the other languages.
            assert.doesNotMatch(text, lang === "en" ? /\d,\d/ : /\d\.\d/, where);
        }
    }
});

test("older messages page back from a message; bad input is refused and stores nothing", async (t) => {
    const { call } = await startServer(t);
    const { token } = await registerLearner(call);
    for (let i = 0; i < 6; ++i)
        await ask(call, token, `Асуулт ${i}`);
    const all = (await call("GET", "/api/me/assistant", { token })).json.messages;
    assert.equal(all.length, 12);
    const older = (await call("GET", `/api/me/assistant/messages?before=${all[4].id}&limit=3`, { token })).json;
    assert.deepEqual(older.messages.map((m) => m.id), all.slice(1, 4).map((m) => m.id));
    assert.equal(older.hasMore, true);
    const oldest = (await call("GET", `/api/me/assistant/messages?before=${all[1].id}&limit=3`, { token })).json;
    assert.deepEqual([oldest.messages.length, oldest.hasMore], [1, false]);

    const bad = [
        ["POST", "/api/me/assistant/messages", { text: "" }, "text"],
        ["POST", "/api/me/assistant/messages", { text: "   " }, "text"],
        ["POST", "/api/me/assistant/messages", { text: 42 }, "text"],
        ["POST", "/api/me/assistant/messages", { text: "я".repeat(1001) }, "text"],
        ["POST", "/api/me/assistant/mode", { mode: "staff" }, "mode"],
        ["GET", "/api/me/assistant/messages?limit=abc", undefined, "limit"],
        ["GET", "/api/me/assistant/messages?before=nope", undefined, "before"],
    ];
    for (const [method, path, body, field] of bad) {
        const res = await call(method, path, { token, body });
        assert.equal(res.status, 400, `${method} ${path} ${JSON.stringify(body)}`);
        assert.equal(res.json.field, field);
    }
    assert.equal((await call("GET", "/api/me/assistant", { token })).json.messages.length, 12);
    assert.equal((await call("GET", "/api/me/assistant")).status, 401);
});
