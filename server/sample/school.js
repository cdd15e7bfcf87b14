// The sample class of the local server: the sample teacher's class "10А" with the sample learner
// in it, two teacher exams (quiz parts and a catalogue activity) and one exam-practice assignment.
"use strict";

const CLASS = { id: "class-10a", name: "10А", teacher: "teacher@zirvel.test", members: ["learner@zirvel.test"] };

const EXAMS = [
    {
        id: "exam-atom",
        title: "Атомын бүтэц: сэдвийн шалгалт",
        startsAt: "2026-09-01T00:00:00Z",
        endsAt: null,
        items: [
            {
                id: "quiz-particles", kind: "quiz", title: "Атомын бөөмс",
                questions: [
                    { q: "Атомын цөмд ямар бөөмс байдаг вэ?", options: ["Протон ба нейтрон", "Электрон ба протон", "Зөвхөн электрон", "Молекулууд"], answer: 0 },
                    { q: "Хлорын (Cl) атомын дугаар 17. Саармаг хлорын атомд хэдэн электрон байх вэ?", options: ["7", "17", "18", "35"], answer: 1 },
                    { q: "Аль бөөм сөрөг цэнэгтэй вэ?", options: ["Протон", "Нейтрон", "Электрон", "Цөм"], answer: 2 },
                    { q: "Нүүрстөрөгчийн ¹²C ба ¹⁴C изотопууд юугаараа ялгаатай вэ?", options: ["Протоны тоогоор", "Нейтроны тоогоор", "Электроны тоогоор", "Химийн шинж чанараараа"], answer: 1 },
                ],
            },
            { id: "act-particles", kind: "activity", title: "Протон, нейтрон, электрон", activityId: "act-particles-quiz" },
        ],
    },
    {
        id: "exam-matter",
        title: "Бодис ба хольц: давтлага",
        startsAt: "2026-09-01T00:00:00Z",
        endsAt: "2027-06-30T00:00:00Z",
        items: [
            {
                id: "quiz-mixtures", kind: "quiz", title: "Цэвэр бодис ба хольц",
                questions: [
                    { q: "Аль нь хольц вэ?", options: ["Нэрмэл ус", "Агаар", "Алт", "Хүчилтөрөгч"], answer: 1 },
                    { q: "Элс ба усны хольцыг юугаар ялгах вэ?", options: ["Шүүж", "Ууршуулж", "Соронзоор", "Хөлдөөж"], answer: 0 },
                    { q: "Төмрийн үртэс ба хүхрийн нунтгийн хольцоос төмрийг юугаар ялгах вэ?", options: ["Усаар угааж", "Шүүж", "Соронзоор", "Халааж"], answer: 2 },
                ],
            },
            { id: "act-mixtures", kind: "activity", title: "Хольцыг ялгах нь", activityId: "act-mixtures-quiz" },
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
