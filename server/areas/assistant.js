// The assistant chat: a learner's questions get a canned answer chosen by keywords, each naming
// the catalogue topic it comes from when there is one (the app shows a button to that topic).
// A question is answered a moment after it is stored, over the realtime channel
// ("assistant:update"); a reload finds the answer too. Fifteen questions a day in the
// Ulaanbaatar day; asking for a person stops the canned answers until the learner comes back.
"use strict";

const crypto = require("crypto");
const { ApiError, badInput } = require("../lib/http_kit");

const DAILY_LIMIT = 15;
const MAX_TEXT = 1000;
const PAGE = 40;
const ANSWER_DELAY_MS = 400;
const UB_OFFSET_MS = 8 * 3600 * 1000;

// Keyword rules in order; the first that matches answers. [mn, en] texts.
const ANSWERS = [
    {
        match: /тэнцүүл|тэгшитгэл|коэффициент|balanc|equation/i,
        topic: "urvalyn-tegshitgel",
        text: [
            "Урвалын тэгшитгэлийг тэнцүүлэхдээ бодисын томьёог өөрчлөхгүй, зөвхөн өмнө нь коэффициент бичнэ. Элемент бүрийн атомыг зүүн, баруун талд тоолж тэнцүүлээрэй: 2H₂ + O₂ → 2H₂O-д хоёр талд 4 устөрөгч, 2 хүчилтөрөгчийн атом бий. Хүчилтөрөгчийг ихэвчлэн хамгийн сүүлд тэнцүүлдэг.",
            "To balance a reaction equation, never change a formula: only put coefficients in front of it. Count the atoms of each element on both sides until they match: in 2H₂ + O₂ → 2H₂O each side has 4 hydrogen and 2 oxygen atoms. Oxygen is usually balanced last.",
        ],
    },
    {
        match: /урвалын төрөл|нэгдэх|задра|орлох|солилц|reaction type|decomposition|displacement/i,
        topic: "urvalyn-turluud",
        text: [
            "Урвалын үндсэн дөрвөн төрөл: нэгдэх (A + B → AB), задрах (AB → A + B), орлох (A + BC → AC + B), солилцох (AB + CD → AD + CB). Жишээ нь CaCO₃-ийг халаахад CaO ба CO₂ болж задардаг.",
            "The four main kinds of reaction: combination (A + B → AB), decomposition (AB → A + B), displacement (A + BC → AC + B) and exchange (AB + CD → AD + CB). Heated CaCO₃, for example, decomposes into CaO and CO₂.",
        ],
    },
    {
        match: /электрон|бүрхүүл|давхарга|electron|shell/i,
        topic: "elektron-burhuul",
        text: [
            "Электронууд цөмийг тойрсон давхаргуудад байрлана: эхний давхаргад 2 хүртэл, хоёр дахьд 8 хүртэл электрон багтана. Натри (дугаар 11) 2, 8, 1 гэж байрлана; гадна давхаргын электрон нь элементийн шинж чанарыг тодорхойлдог.",
            "Electrons sit in shells around the nucleus: up to 2 in the first shell and up to 8 in the second. Sodium (number 11) is 2, 8, 1; the electrons of the outer shell decide how the element behaves.",
        ],
    },
    {
        match: /атом|протон|нейтрон|цөм|изотоп|proton|neutron|nucleus|isotope/i,
        topic: "atomyn-hesguud",
        text: [
            "Атом нь протон ба нейтроноос тогтсон цөм, түүнийг тойрох электроноос бүрдэнэ. Протон эерэг, электрон сөрөг цэнэгтэй, нейтрон цэнэггүй. Протоны тоо нь атомын дугаар, протон ба нейтроны нийлбэр нь массын тоо.",
            "An atom is a nucleus of protons and neutrons with electrons around it. Protons are positive, electrons negative and neutrons have no charge. The number of protons is the atomic number; protons plus neutrons give the mass number.",
        ],
    },
    {
        match: /хольц|цэвэр бодис|шүү|ууршуул|нэрэх|mixture|filter|evaporat/i,
        topic: "tsever-bodis-holits",
        text: [
            "Цэвэр бодис нэг л бодисоос тогтоно, хольц хэд хэдэн бодистой. Хольцыг шинж чанараар нь ялгана: уусдаггүй хатууг шүүж, уусмал давсыг ууршуулж, төмрийг соронзоор, шингэнүүдийг нэрж ялгадаг.",
            "A pure substance is one substance; a mixture holds several. Mixtures are separated by their properties: filter out an insoluble solid, evaporate to get a dissolved salt, pull iron out with a magnet, distil liquids apart.",
        ],
    },
    {
        match: /төлөв|хайл|буцал|ууршил|хөлд|конденс|state of matter|melt|boil|freez/i,
        topic: "bodisyn-tuluv",
        text: [
            "Бодис хатуу, шингэн, хий гэсэн гурван төлөвтэй. Халаахад хатуу хайлж шингэн, шингэн буцалж хий болно; хөргөхөд эсрэгээрээ. Төлөв солигдоход шинэ бодис үүсдэггүй: мөс, ус, уур бүгд H₂O.",
            "Matter is solid, liquid or gas. Heating melts a solid into a liquid and boils a liquid into a gas; cooling goes the other way. A change of state makes no new substance: ice, water and steam are all H₂O.",
        ],
    },
    {
        match: /фотосинтез|ургамал|навч|үндэс|photosynth|plant|leaf|root/i,
        topic: "bio-urgamlyn-usult",
        text: [
            "Ургамал навчиндаа гэрлийн энергиэр нүүрсхүчлийн хий ба уснаас глюкоз нийлэгжүүлж, хүчилтөрөгч ялгаруулдаг: 6CO₂ + 6H₂O → C₆H₁₂O₆ + 6O₂. Үндэс нь ус ба эрдэс бодисыг хөрснөөс шингээнэ.",
            "In their leaves plants use light energy to make glucose from carbon dioxide and water, giving off oxygen: 6CO₂ + 6H₂O → C₆H₁₂O₆ + 6O₂. Roots take water and minerals up from the soil.",
        ],
    },
    {
        match: /моль|mole/i,
        text: [
            "Моль бол бодисын хэмжээний нэгж: 1 моль бодист 6,02 · 10²³ бөөм (Авогадрын тоо) байна. 1 моль бодисын масс нь граммаар илэрхийлсэн молийн масс: 1 моль H₂O 18 г.",
            "The mole is the unit of amount of substance: 1 mole holds 6.02 · 10²³ particles (Avogadro's number). One mole weighs its molar mass in grams: 1 mole of H₂O is 18 g.",
        ],
    },
    {
        match: /ахиц|progress/i,
        text: [
            "Нүүр хуудасны «Ахиц» хавтаснаас цуглуулсан од, дууссан даалгавар, өдөр дараалан суралцсан цувралаа харна.",
            "The Progress tile on the home page shows your stars, the activities you finished and your streak of days.",
        ],
    },
    {
        match: /дуэль|duel/i,
        text: [
            "Нүүр хуудасны «Дуэль»-ийг дараад горимоо сонго: найзтайгаа эсвэл санамсаргүй тоглогчтой ижил асуултад хэн түрүүлж зөв хариулахаар өрсөлдөнө.",
            "Tap Duel on the home page and choose a mode: you and a friend or a random player race to answer the same questions right.",
        ],
    },
    {
        match: /сайн уу|сайн байна уу|hello|\bhi\b/i,
        text: [
            "Сайн уу! Хими, биологийн асуултаа бичээрэй: бодисын төлөв, хольц, атомын бүтэц, урвалын тэгшитгэл гэх мэт.",
            "Hello! Ask me about chemistry or biology: states of matter, mixtures, atoms, reaction equations and more.",
        ],
    },
];
const FALLBACK = [
    "Уучлаарай, энэ асуултад хариулт надад алга. Өөрөөр асууж үзээрэй, эсвэл «Хүнтэй ярих» товчоор багтаа хандаарай. Бодисын төлөв, хольц, атомын бүтэц, электрон бүрхүүл, урвалын тэгшитгэл ба төрлүүдийн талаар тусалж чадна.",
    "Sorry, I have no answer to that. Try asking another way, or use \"Talk to a person\" to reach the team. I can help with states of matter, mixtures, atoms, electron shells and reaction equations and types.",
];

function answerTo(text, locale) {
    const lang = locale === "en" ? 1 : 0;
    const rule = ANSWERS.find((r) => r.match.test(text));
    return rule ? { text: rule.text[lang], topic: rule.topic || null } : { text: FALLBACK[lang], topic: null };
}

const migrations = [
    `CREATE TABLE assistant_messages (
        id TEXT PRIMARY KEY,
        user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
        role TEXT NOT NULL CHECK (role IN ('user', 'ai', 'staff', 'system')),
        text TEXT NOT NULL,
        kind TEXT,
        topic TEXT,
        at INTEGER NOT NULL,
        seq INTEGER NOT NULL
    );
    CREATE INDEX assistant_messages_by_user ON assistant_messages(user_id, seq);
    CREATE TABLE assistant_state (
        user_id TEXT PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
        mode TEXT NOT NULL DEFAULT 'ai',
        unread INTEGER NOT NULL DEFAULT 0,
        day TEXT,
        used INTEGER NOT NULL DEFAULT 0
    );`,
];

const dayOf = (ms) => new Date(ms + UB_OFFSET_MS).toISOString().slice(0, 10);

function register(server) {
    const { db, router } = server;
    const q = {
        state: db.prepare("SELECT * FROM assistant_state WHERE user_id = ?"),
        ensure: db.prepare("INSERT OR IGNORE INTO assistant_state (user_id) VALUES (?)"),
        setState: db.prepare("UPDATE assistant_state SET mode = ?, unread = ?, day = ?, used = ? WHERE user_id = ?"),
        insert: db.prepare(`INSERT INTO assistant_messages (id, user_id, role, text, kind, topic, at, seq)
            VALUES (?, ?, ?, ?, ?, ?, ?, (SELECT COALESCE(MAX(seq), 0) + 1 FROM assistant_messages WHERE user_id = ?))`),
        byId: db.prepare("SELECT * FROM assistant_messages WHERE id = ? AND user_id = ?"),
        latest: db.prepare("SELECT * FROM assistant_messages WHERE user_id = ? ORDER BY seq DESC LIMIT ?"),
        before: db.prepare("SELECT * FROM assistant_messages WHERE user_id = ? AND seq < ? ORDER BY seq DESC LIMIT ?"),
        last: db.prepare("SELECT role FROM assistant_messages WHERE user_id = ? ORDER BY seq DESC LIMIT 1"),
    };

    const stateRow = (userId, now) => {
        q.ensure.run(userId);
        const s = q.state.get(userId);
        return s.day === dayOf(now) ? s : { ...s, day: dayOf(now), used: 0 };
    };
    const stateJson = (s, userId) => {
        const last = q.last.get(userId);
        return {
            mode: s.mode,
            pending: false,
            needsHuman: s.mode === "human" && !!last && last.role === "user",
            unread: s.unread,
            limit: DAILY_LIMIT,
            usedToday: s.used,
        };
    };
    const messageJson = (m) => ({
        id: m.id, role: m.role, text: m.text, at: m.at,
        ...(m.kind ? { kind: m.kind } : {}), ...(m.topic ? { topic: m.topic } : {}),
    });
    const add = (userId, role, text, at, extra = {}) => {
        const id = crypto.randomBytes(9).toString("hex");
        q.insert.run(id, userId, role, text, extra.kind || null, extra.topic || null, at, userId);
        return q.byId.get(id, userId);
    };
    const page = (rows) => rows.reverse().map(messageJson);
    const store = (s, userId) => q.setState.run(s.mode, s.unread, s.day, s.used, userId);

    router.get("/api/me/assistant/summary", (ctx) => {
        const user = ctx.user();
        const s = ctx.tx(() => stateRow(user.id, ctx.now()));
        return { json: { enabled: true, unread: s.unread } };
    });

    router.get("/api/me/assistant", (ctx) => {
        const user = ctx.user();
        return ctx.tx(() => {
            const s = stateRow(user.id, ctx.now());
            const rows = q.latest.all(user.id, PAGE + 1);
            return { json: { enabled: true, hasMore: rows.length > PAGE, messages: page(rows.slice(0, PAGE)), ...stateJson(s, user.id) } };
        });
    });

    router.get("/api/me/assistant/messages", (ctx) => {
        const user = ctx.user();
        const limitText = ctx.query.get("limit") || String(PAGE);
        if (!/^\d{1,3}$/.test(limitText) || Number(limitText) < 1)
            throw badInput("limit");
        const limit = Math.min(100, Number(limitText));
        const before = ctx.query.get("before");
        let rows;
        if (before) {
            const anchor = q.byId.get(before, user.id);
            if (!anchor)
                throw badInput("before");
            rows = q.before.all(user.id, anchor.seq, limit + 1);
        } else {
            rows = q.latest.all(user.id, limit + 1);
        }
        return { json: { hasMore: rows.length > limit, messages: page(rows.slice(0, limit)) } };
    });

    router.post("/api/me/assistant/messages", (ctx) => {
        const user = ctx.user();
        const raw = ctx.body.text;
        const text = typeof raw === "string" ? raw.trim() : "";
        if (!text || [...text].length > MAX_TEXT)
            throw badInput("text", "badMessage");
        const now = ctx.now();
        const { mine, answer, state } = ctx.tx(() => {
            const s = stateRow(user.id, now);
            if (s.mode === "ai" && s.used >= DAILY_LIMIT)
                throw new ApiError(429, "DAILY_LIMIT", "dailyLimit", { state: stateJson(s, user.id) });
            const mineRow = add(user.id, "user", text, now);
            let answerRow = null;
            if (s.mode === "ai") {
                const reply = answerTo(text, ctx.locale);
                answerRow = add(user.id, "ai", reply.text, now + 1, { topic: reply.topic });
                s.used += 1;
                s.unread += 1;
            }
            store(s, user.id);
            return { mine: mineRow, answer: answerRow, state: stateJson(s, user.id) };
        });
        if (answer) {
            // The answer is stored already; the app hears of it a moment later, as from a
            // person typing.
            const timer = setTimeout(() => {
                if (server.io)
                    server.io.to(`user:${user.id}`).emit("assistant:update", { messages: [messageJson(answer)], state });
            }, ANSWER_DELAY_MS);
            timer.unref();
        }
        return { status: 201, json: { message: messageJson(mine), state: { ...state, pending: !!answer } } };
    });

    router.post("/api/me/assistant/read", (ctx) => {
        const user = ctx.user();
        ctx.tx(() => {
            const s = stateRow(user.id, ctx.now());
            s.unread = 0;
            store(s, user.id);
        });
        return { status: 204 };
    });

    router.post("/api/me/assistant/mode", (ctx) => {
        const user = ctx.user();
        const mode = ctx.body.mode;
        if (mode !== "ai" && mode !== "human")
            throw badInput("mode");
        return ctx.tx(() => {
            const s = stateRow(user.id, ctx.now());
            let message = null;
            if (s.mode !== mode) {
                s.mode = mode;
                message = add(user.id, "system", "", ctx.now(), { kind: mode === "human" ? "to_human" : "to_ai" });
                store(s, user.id);
            }
            return { json: { ...(message ? { message: messageJson(message) } : {}), state: stateJson(s, user.id) } };
        });
    });
}

module.exports = { name: "assistant", migrations, register, answerTo };
