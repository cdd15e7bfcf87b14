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

// A round as a player receives it: everything but the right option.
const dealt = ({ correct, ...round }) => round;

module.exports = { ROUNDS, EESH, dealt };
