// The rounds of the question duels the local server deals: each mode asks questions of its own
// kind. Texts are the app's Mongolian source texts, which the app shows through its translation
// tables (symbols, formulas and numbers need none); `correct` stays on the server.
// - element_name: a symbol to name, or a name to its symbol;
// - quiz_blitz: short lesson questions;
// - compare: which of two elements has the larger atomic number or mass;
// - riddle: chemistry riddles with four answers;
// - sort: one item a round, thrown into the left (0) or right (1) bin of its pair;
// - eesh: the choice tasks of the sample exam papers, with their text (exam duels are played in
//   Mongolian only).
// A biology duel (`BIO`) plays the same modes on rounds of its own, and its tug-of-war, pairs,
// guess-who and puzzle take their questions, cards, characters and picture from there too.
"use strict";

const { papers } = require("./eesh_papers");

const ELEMENTS = {
    H: { name: "Устөрөгч", number: 1, mass: 1.008 },
    He: { name: "Гели", number: 2, mass: 4.003 },
    Li: { name: "Литий", number: 3, mass: 6.94 },
    C: { name: "Нүүрстөрөгч", number: 6, mass: 12.011 },
    N: { name: "Азот", number: 7, mass: 14.007 },
    O: { name: "Хүчилтөрөгч", number: 8, mass: 15.999 },
    F: { name: "Фтор", number: 9, mass: 18.998 },
    Ne: { name: "Неон", number: 10, mass: 20.18 },
    Na: { name: "Натри", number: 11, mass: 22.99 },
    Mg: { name: "Магни", number: 12, mass: 24.305 },
    Si: { name: "Цахиур", number: 14, mass: 28.085 },
    P: { name: "Фосфор", number: 15, mass: 30.974 },
    S: { name: "Хүхэр", number: 16, mass: 32.06 },
    Cl: { name: "Хлор", number: 17, mass: 35.45 },
    Ar: { name: "Аргон", number: 18, mass: 39.95 },
    K: { name: "Кали", number: 19, mass: 39.098 },
    Ca: { name: "Кальци", number: 20, mass: 40.078 },
    Fe: { name: "Төмөр", number: 26, mass: 55.845 },
    Cu: { name: "Зэс", number: 29, mass: 63.546 },
    Zn: { name: "Цайр", number: 30, mass: 65.38 },
    Ag: { name: "Мөнгө", number: 47, mass: 107.87 },
    Au: { name: "Алт", number: 79, mass: 196.97 },
};

// Five symbols asked for their names, then five names asked for their symbols; the right option
// moves from place to place.
const SYMBOL_TO_NAME = [["Na", "Ne", "N", "Mg"], ["Fe", "F", "P", "Zn"], ["Ag", "Au", "Cu", "Ar"], ["K", "Ca", "C", "Cl"], ["S", "Si", "Na", "Zn"]];
const NAME_TO_SYMBOL = [["Cu", "C", "Ca", "Cl"], ["Au", "Ag", "Ar", "Na"], ["Mg", "Na", "Ne", "Si"], ["O", "Zn", "H", "He"], ["Cl", "Ca", "C", "K"]];
const rotate = (list, by) => list.slice(by % list.length).concat(list.slice(0, by % list.length));
const ELEMENT_NAME = [
    ...SYMBOL_TO_NAME.map((among, i) => {
        const order = rotate(among, i);
        return { q: among[0], options: order.map((s) => ELEMENTS[s].name), correct: order.indexOf(among[0]) };
    }),
    ...NAME_TO_SYMBOL.map((among, i) => {
        const order = rotate(among, i + 1);
        return { q: ELEMENTS[among[0]].name, options: order, correct: order.indexOf(among[0]) };
    }),
];

const QUIZ_BLITZ = [
    { q: "Усны томьёо аль нь вэ?", options: ["H₂O", "CO₂", "NaCl", "O₂"], correct: 0 },
    { q: "Na — аль элемент вэ?", options: ["Азот", "Натри", "Неон"], correct: 1 },
    { q: "pH 7 — ямар орчин вэ?", options: ["Хүчиллэг", "Шүлтлэг", "Саармаг"], correct: 2 },
    { q: "CO₂ молекулд хэдэн атом байдаг вэ?", options: ["1", "2", "3", "4"], correct: 2 },
    { q: "Хоолны давсны томьёо аль нь вэ?", options: ["KCl", "NaCl", "CaCO₃", "HCl"], correct: 1 },
    { q: "Агаарт хамгийн их байдаг хий аль нь вэ?", options: ["Хүчилтөрөгч", "Устөрөгч", "Азот", "Гели"], correct: 2 },
    { q: "Цэвэр ус далайн түвшинд хэдэн хэмд буцалдаг вэ?", options: ["0 °C", "50 °C", "100 °C", "200 °C"], correct: 2 },
    { q: "Атомын цөмд юу байдаг вэ?", options: ["Протон ба нейтрон", "Зөвхөн электрон", "Молекул", "Ион"], correct: 0 },
    { q: "Хүчил цэнхэр лакмусыг ямар өнгөтэй болгодог вэ?", options: ["Ногоон", "Шар", "Улаан", "Цэнхэр хэвээр"], correct: 2 },
    { q: "Төмөр зэврэхэд юутай урвалд ордог вэ?", options: ["Азот", "Хүчилтөрөгч ба ус", "Гели", "Давс"], correct: 1 },
];

// Pairs of elements; the question alternates between the atomic number and the mass.
const COMPARE_PAIRS = [["Na", "Mg"], ["Cl", "S"], ["Fe", "Cu"], ["C", "O"], ["K", "Ar"], ["Ag", "Au"], ["H", "He"], ["Ca", "K"], ["Zn", "Cu"], ["P", "N"]];
const COMPARE = COMPARE_PAIRS.map(([a, b], i) => {
    const byMass = i % 2 === 1;
    const key = byMass ? "mass" : "number";
    return {
        q: byMass ? "Аль элементийн атомын масс их вэ?" : "Аль элементийн атомын дугаар их вэ?",
        options: [a, b],
        correct: ELEMENTS[a][key] > ELEMENTS[b][key] ? 0 : 1,
    };
});

const RIDDLE = [
    { q: "Би агаарын бараг тавны дөрвийг эзэлдэг. Амьсгалахад орж гардаг ч гал асаадаггүй. Би хэн бэ?", options: ["Хүчилтөрөгч", "Азот", "Гели", "Неон"], correct: 1 },
    { q: "Намайг хоолондоо хийдэг, далайн усанд ч элбэг. Томьёо минь NaCl. Би юу вэ?", options: ["Элсэн чихэр", "Ус", "Давс", "Спирт"], correct: 2 },
    { q: "Би хамгийн хөнгөн элемент. Нар намайг шатааж гэрэлтдэг. Би хэн бэ?", options: ["Устөрөгч", "Гели", "Литий", "Нүүрстөрөгч"], correct: 0 },
    { q: "Би металл атлаа өрөөний температурт шингэн. Хуучин термометрт байдаг. Би хэн бэ?", options: ["Мөнгө", "Төмөр", "Зэс", "Мөнгөн ус"], correct: 3 },
    { q: "Алмаз ч, харандааны бал ч надаас тогтдог. Би хэн бэ?", options: ["Цахиур", "Нүүрстөрөгч", "Хүхэр", "Фосфор"], correct: 1 },
    { q: "Намайг байхгүй бол лаа унтарна, чи ч амьсгалж чадахгүй. Би хэн бэ?", options: ["Азот", "Неон", "Хүчилтөрөгч", "Гели"], correct: 2 },
    { q: "Би инертийн хий. Гэрлийн хоолойд улаан-улбар шар өнгөөр гэрэлтдэг. Би хэн бэ?", options: ["Неон", "Хлор", "Азот", "Хүчилтөрөгч"], correct: 0 },
    { q: "Би хутгаар зүсэгдэх зөөлөн металл. Усанд хийвэл исгэрч гүйнэ. Би хэн бэ?", options: ["Алт", "Зэс", "Төмөр", "Натри"], correct: 3 },
];

const METALS = { group: "Металл уу, металл бус уу?", options: ["Металл", "Металл бус"], optionEmojis: ["🔩", "💨"], optionColors: ["#3D84C6", "#0D9D88"] };
const ACIDS = { group: "Хүчил үү, суурь уу?", options: ["Хүчил", "Суурь"], optionEmojis: ["🍋", "🧼"], optionColors: ["#D94B3D", "#8E5CD4"] };
const SORT = [
    [METALS, "Натри", 0], [METALS, "Хүхэр", 1], [METALS, "Төмөр", 0], [METALS, "Хүчилтөрөгч", 1], [METALS, "Зэс", 0],
    [METALS, "Хлор", 1], [ACIDS, "HCl", 0], [ACIDS, "NaOH", 1], [ACIDS, "H₂SO₄", 0], [ACIDS, "KOH", 1],
].map(([bins, q, correct]) => ({ q, emoji: "", ...bins, correct }));

// The exam duel: the choice tasks of the chemistry papers, a few of each.
const EESH = papers.filter((p) => p.subject === "chem").flatMap((p) => p.tasks.filter((t) => t.kind === "mc").slice(0, 3))
    .map((t) => ({ taskId: t.id, text: t.text, options: ["A", "B", "C", "D", "E"], correct: "ABCDE".indexOf(t.answer) }));

const ROUNDS = { element_name: ELEMENT_NAME, quiz_blitz: QUIZ_BLITZ, compare: COMPARE, riddle: RIDDLE, sort: SORT };

// Chemistry's tug-of-war, pairs and guess-who.
const TUG = [
    { q: "Металл аль нь вэ?", options: ["Na", "He"], correct: 0 },
    { q: "Хийн төлөвтэй аль нь вэ?", options: ["Fe", "O₂", "NaCl"], correct: 1 },
    { q: "Хүчил аль нь вэ?", options: ["NaOH", "H₂O", "HCl", "NaCl"], correct: 2 },
    { q: "Инертийн хий аль нь вэ?", options: ["Ne", "N₂"], correct: 0 },
    { q: "Усны томьёо?", options: ["H₂O₂", "H₂O", "HO"], correct: 1 },
];
const MEMORY = { title: "Элемент ба нэр", pairs: [["Na", "Натри"], ["O", "Хүчилтөрөгч"], ["H", "Устөрөгч"], ["Fe", "Төмөр"]] };
const GUESS_WHO = {
    pool: [
        { number: 1, symbol: "H", name: "Устөрөгч", metal: false, gas: true },
        { number: 2, symbol: "He", name: "Гели", metal: false, gas: true },
        { number: 8, symbol: "O", name: "Хүчилтөрөгч", metal: false, gas: true },
        { number: 11, symbol: "Na", name: "Натри", metal: true, gas: false },
        { number: 26, symbol: "Fe", name: "Төмөр", metal: true, gas: false },
        { number: 6, symbol: "C", name: "Нүүрстөрөгч", metal: false, gas: false },
    ],
    questions: [{ id: "metal", label: "Металл уу?" }, { id: "gas", label: "Хий юү?" }],
    secrets: [3, 1],
};
const CHEM = { rounds: ROUNDS, tug: TUG, memory: MEMORY, guessWho: GUESS_WHO, puzzle: "chem_01" };

// Biology: the eight modes a biology lobby offers.
const BIO_QUIZ_BLITZ = [
    { q: "Эсийн эрчим хүчний төв аль нь вэ?", options: ["Цөм", "Митохондри", "Рибосом", "Вакуоль"], correct: 1 },
    { q: "Фотосинтез эсийн аль хэсэгт явагддаг вэ?", options: ["Хлоропласт", "Цөм", "Эсийн хана", "Митохондри"], correct: 0 },
    { q: "Хүний зүрх хэдэн тасалгаатай вэ?", options: ["2", "3", "4", "5"], correct: 2 },
    { q: "Удамшлын мэдээлэл юунд хадгалагддаг вэ?", options: ["Уураг", "ДНХ", "Өөх тос", "Нүүрс ус"], correct: 1 },
    { q: "Биед хүчилтөрөгч зөөдөг эс аль нь вэ?", options: ["Цагаан эс", "Ялтас эс", "Улаан эс"], correct: 2 },
    { q: "Ургамал фотосинтезэд агаараас ямар хий авдаг вэ?", options: ["Азот", "Нүүрсхүчлийн хий", "Хүчилтөрөгч", "Устөрөгч"], correct: 1 },
    { q: "Хүний биеийн хамгийн том эрхтэн аль нь вэ?", options: ["Элэг", "Арьс", "Уушги", "Тархи"], correct: 1 },
    { q: "Шавьж хэдэн хөлтэй вэ?", options: ["4", "6", "8", "10"], correct: 1 },
    { q: "Хоол боловсруулалт хаанаас эхэлдэг вэ?", options: ["Ходоод", "Ам", "Гэдэс", "Элэг"], correct: 1 },
    { q: "Мөөгөнцөр ямар бүлгийн амьд биет вэ?", options: ["Ургамал", "Амьтан", "Мөөг", "Бактери"], correct: 2 },
];

// Pairs of living things or their parts; the right one is the larger of the two.
const BIO_COMPARE = [
    ["Халим", "Заан", 0], ["Вирус", "Бактери", 1], ["Эс", "Эрхтэн", 1], ["Хулгана", "Шоргоолж", 0],
    ["Митохондри", "Эс", 1], ["Тэмээ", "Туулай", 0], ["Зөгий", "Бүргэд", 1], ["Нарс", "Өвс", 0],
].map(([a, b, correct]) => ({ q: "Аль нь том вэ?", options: [a, b], correct }));

const BIO_RIDDLE = [
    { q: "Би ургамлын навчинд байдаг ногоон бодис. Нарны гэрлийг шингээдэг. Би юу вэ?", options: ["Хлорофилл", "Гемоглобин", "Цардуул", "Ус"], correct: 0 },
    { q: "Би цээжинд байрладаг, өдөр шөнөгүй цус шахдаг. Би юу вэ?", options: ["Уушги", "Зүрх", "Элэг", "Бөөр"], correct: 1 },
    { q: "Би хүнсний сүлжээний эхэнд байдаг, нарны гэрлээр хоолоо бүтээдэг. Би хэн бэ?", options: ["Чоно", "Ургамал", "Мөөг", "Туулай"], correct: 1 },
    { q: "Би цусыг шүүж шээс үүсгэдэг. Хүнд хоёр байдаг. Би юу вэ?", options: ["Бөөр", "Зүрх", "Ходоод", "Тархи"], correct: 0 },
    { q: "Би эсийн цөмд байдаг, эцэг эхээс үр хүүхдэд уламжлагддаг. Би юу вэ?", options: ["Вакуоль", "Ген", "Рибосом", "Эсийн хана"], correct: 1 },
    { q: "Би өндөгнөөс гарч, авгалдай, хүр хорхой болж, эцэст нь далавчтай болдог. Би хэн бэ?", options: ["Мэлхий", "Загас", "Эрвээхэй", "Шувуу"], correct: 2 },
    { q: "Би бүх биеийг удирдаж, бодож сэтгэдэг. Гавлын ясанд байрладаг. Би юу вэ?", options: ["Зүрх", "Уушги", "Ходоод", "Тархи"], correct: 3 },
    { q: "Би усанд амьдарч, заламгайгаар амьсгалдаг. Би хэн бэ?", options: ["Загас", "Мэлхий", "Халим", "Нугас"], correct: 0 },
];

const BACKBONE = { group: "Сээр нуруутан уу, сээр нуруугүйтэн үү?", options: ["Сээр нуруутан", "Сээр нуруугүйтэн"], optionEmojis: ["🦴", "🐛"], optionColors: ["#3D84C6", "#0D9D88"] };
const KINGDOM = { group: "Ургамал уу, амьтан уу?", options: ["Ургамал", "Амьтан"], optionEmojis: ["🌿", "🐾"], optionColors: ["#4CA64C", "#D9822B"] };
const BIO_SORT = [
    [BACKBONE, "Загас", 0], [BACKBONE, "Шоргоолж", 1], [BACKBONE, "Мэлхий", 0], [BACKBONE, "Эрвээхэй", 1], [BACKBONE, "Бүргэд", 0],
    [BACKBONE, "Өт", 1], [KINGDOM, "Нарс", 0], [KINGDOM, "Туулай", 1], [KINGDOM, "Өвс", 0], [KINGDOM, "Зөгий", 1],
].map(([bins, q, correct]) => ({ q, emoji: "", ...bins, correct }));

const BIO = {
    rounds: { quiz_blitz: BIO_QUIZ_BLITZ, compare: BIO_COMPARE, riddle: BIO_RIDDLE, sort: BIO_SORT },
    tug: [
        { q: "Ургамал аль нь вэ?", options: ["Нарс", "Чоно"], correct: 0 },
        { q: "Хөхтөн амьтан аль нь вэ?", options: ["Загас", "Халим", "Мэлхий"], correct: 1 },
        { q: "Цус шахдаг эрхтэн аль нь вэ?", options: ["Уушги", "Ходоод", "Зүрх", "Бөөр"], correct: 2 },
        { q: "Шавьж аль нь вэ?", options: ["Зөгий", "Хулгана"], correct: 0 },
        { q: "Амьсгалын эрхтэн аль нь вэ?", options: ["Элэг", "Уушги", "Бөөр"], correct: 1 },
    ],
    memory: { title: "Нэр томьёо ба тайлбар", pairs: [["Фотосинтез", "Гэрлээр хоол бүтээх"], ["Митохондри", "Эрчим хүч гаргах"], ["Цөм", "ДНХ хадгалах"], ["Уушги", "Амьсгалах"]] },
    guessWho: {
        pool: [
            { number: 1, pic: "🐺", name: "Чоно", animal: true, water: false },
            { number: 2, pic: "🐟", name: "Загас", animal: true, water: true },
            { number: 3, pic: "🐸", name: "Мэлхий", animal: true, water: true },
            { number: 4, pic: "🌲", name: "Нарс", animal: false, water: false },
            { number: 5, pic: "🌿", name: "Замаг", animal: false, water: true },
            { number: 6, pic: "🐝", name: "Зөгий", animal: true, water: false },
            { number: 7, pic: "🍄", name: "Мөөг", animal: false, water: false },
            { number: 8, pic: "🐋", name: "Халим", animal: true, water: true },
        ],
        questions: [{ id: "animal", label: "Амьтан уу?" }, { id: "water", label: "Усанд амьдардаг уу?" }],
        secrets: [2, 5],
    },
    puzzle: "bio-puzzle-01",
};

// What a duel of the subject ("chem", "bio") plays; any other subject plays chemistry.
const contentOf = (subject) => (subject === "bio" ? BIO : CHEM);

// A round as a player receives it: everything but the right option.
const dealt = ({ correct, ...round }) => round;

module.exports = { ROUNDS, EESH, BIO, contentOf, dealt };
