// The sample class of the local server: the sample teacher's class "10А" with the sample learner
// in it, two teacher exams (quiz parts and a catalogue activity) and one exam-practice assignment.
// The sample exams' titles come in every language the app speaks (`titles`, by language code),
// as a teacher of a class of several languages would give them; `title` is the Mongolian one.
"use strict";

const CLASS = { id: "class-10a", name: "10А", teacher: "teacher@zirvel.test", members: ["learner@zirvel.test"] };

const EXAMS = [
    {
        id: "exam-atom",
        title: "Атомын бүтэц: сэдвийн шалгалт",
        titles: { ru: "Строение атома: тематический тест", kk: "Атом құрылысы: тақырыптық тест", uz: "Atom tuzilishi: mavzu bo‘yicha test", ky: "Атомдун түзүлүшү: теманын тести", en: "Atomic structure: topic test", de: "Atombau: Themenprüfung", fr: "Structure de l’atome : contrôle du thème", es: "Estructura del átomo: prueba del tema", pl: "Budowa atomu: sprawdzian z tematu", sv: "Atomens byggnad: prov på området" },
        startsAt: "2026-09-01T00:00:00Z",
        endsAt: null,
        items: [
            {
                id: "quiz-particles", kind: "quiz", title: "Атомын бөөмс",
                titles: { ru: "Частицы атома", kk: "Атом бөлшектері", uz: "Atom zarralari", ky: "Атомдун бөлүкчөлөрү", en: "Particles of the atom", de: "Teilchen des Atoms", fr: "Les particules de l’atome", es: "Partículas del átomo", pl: "Cząstki atomu", sv: "Atomens partiklar" },
                questions: [
                    { q: "Атомын цөмд ямар бөөмс байдаг вэ?", options: ["Протон ба нейтрон", "Электрон ба протон", "Зөвхөн электрон", "Молекулууд"], answer: 0 },
                    { q: "Хлорын (Cl) атомын дугаар 17. Саармаг хлорын атомд хэдэн электрон байх вэ?", options: ["7", "17", "18", "35"], answer: 1 },
                    { q: "Аль бөөм сөрөг цэнэгтэй вэ?", options: ["Протон", "Нейтрон", "Электрон", "Цөм"], answer: 2 },
                    { q: "Нүүрстөрөгчийн ¹²C ба ¹⁴C изотопууд юугаараа ялгаатай вэ?", options: ["Протоны тоогоор", "Нейтроны тоогоор", "Электроны тоогоор", "Химийн шинж чанараараа"], answer: 1 },
                ],
            },
            { id: "act-particles", kind: "activity", title: "Протон, нейтрон, электрон",
                titles: { ru: "Протон, нейтрон, электрон", kk: "Протон, нейтрон, электрон", uz: "Proton, neytron, elektron", ky: "Протон, нейтрон, электрон", en: "Proton, neutron, electron", de: "Proton, Neutron, Elektron", fr: "Proton, neutron, électron", es: "Protón, neutrón, electrón", pl: "Proton, neutron, elektron", sv: "Proton, neutron, elektron" }, activityId: "act-particles-quiz" },
        ],
    },
    {
        id: "exam-matter",
        title: "Бодис ба хольц: давтлага",
        titles: { ru: "Вещества и смеси: повторение", kk: "Заттар мен қоспалар: қайталау", uz: "Moddalar va aralashmalar: takrorlash", ky: "Заттар жана аралашмалар: кайталоо", en: "Substances and mixtures: revision", de: "Stoffe und Gemische: Wiederholung", fr: "Corps purs et mélanges : révision", es: "Sustancias y mezclas: repaso", pl: "Substancje i mieszaniny: powtórka", sv: "Ämnen och blandningar: repetition" },
        startsAt: "2026-09-01T00:00:00Z",
        endsAt: "2027-06-30T00:00:00Z",
        items: [
            {
                id: "quiz-mixtures", kind: "quiz", title: "Цэвэр бодис ба хольц",
                titles: { ru: "Чистые вещества и смеси", kk: "Таза заттар мен қоспалар", uz: "Toza moddalar va aralashmalar", ky: "Таза заттар жана аралашмалар", en: "Pure substances and mixtures", de: "Reinstoffe und Gemische", fr: "Corps purs et mélanges", es: "Sustancias puras y mezclas", pl: "Substancje czyste i mieszaniny", sv: "Rena ämnen och blandningar" },
                questions: [
                    { q: "Аль нь хольц вэ?", options: ["Нэрмэл ус", "Агаар", "Алт", "Хүчилтөрөгч"], answer: 1 },
                    { q: "Элс ба усны хольцыг юугаар ялгах вэ?", options: ["Шүүж", "Ууршуулж", "Соронзоор", "Хөлдөөж"], answer: 0 },
                    { q: "Төмрийн үртэс ба хүхрийн нунтгийн хольцоос төмрийг юугаар ялгах вэ?", options: ["Усаар угааж", "Шүүж", "Соронзоор", "Халааж"], answer: 2 },
                ],
            },
            { id: "act-mixtures", kind: "activity", title: "Хольцыг ялгах нь",
                titles: { ru: "Разделение смесей", kk: "Қоспаларды бөлу", uz: "Aralashmalarni ajratish", ky: "Аралашмаларды бөлүү", en: "Separating mixtures", de: "Gemische trennen", fr: "Séparer les mélanges", es: "Separar mezclas", pl: "Rozdzielanie mieszanin", sv: "Att separera blandningar" }, activityId: "act-mixtures-quiz" },
        ],
    },
];

const ASSIGNMENTS = [
    {
        id: "assign-chem-2025a", subject: "chem", kind: "full", year: 2025, variant: "A",
        startsAt: "2026-09-01T00:00:00Z", endsAt: "2027-06-30T00:00:00Z",
    },
];

module.exports = { CLASS, EXAMS, ASSIGNMENTS };
