#include "app/features/eesh/eesh_prompt_texts.h"
#include "app/state/exam_prompt.h"
#include "app/core/l10n/l10n_string.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

using namespace zirvel;

namespace {

ExamPrompt examPrompt(int done, int total)
{
    TeacherExam exam;
    exam.title = QStringLiteral("Органик хими");
    exam.teacherName = QString::fromUtf8("Сараа");
    exam.className = QStringLiteral("10б");
    exam.doneCount = done;
    exam.totalCount = total;
    return ExamPrompt{QStringLiteral("u1"), exam, std::nullopt};
}

ExamPrompt assignmentPrompt(EeshAssignment a, const char* subject = "chem")
{
    return ExamPrompt{QStringLiteral("u1"), std::nullopt,
                      SubjectEeshAssignment{QString::fromUtf8(subject), std::move(a)}};
}

}  // namespace

TEST(ExamPromptTexts, TeacherExams)
{
    const ExamPromptTexts begun = examPromptTextsOf(examPrompt(2, 5));
    EXPECT_EQ(begun.kicker, QString::fromUtf8("БАГШИЙН ШАЛГАЛТ"));
    EXPECT_EQ(begun.title, QStringLiteral("Органик хими"));
    EXPECT_EQ(begun.details, QStringList{QString::fromUtf8("2/5 хэсэг хийсэн")});
    EXPECT_EQ(begun.startLabel, QString::fromUtf8("ҮРГЭЛЖЛҮҮЛЭХ"));
    EXPECT_EQ(begun.note, QString::fromUtf8("Эхэлсэн шалгалтаа дуусгаарай."));
    EXPECT_EQ(begun.bigNumber, (ExamPromptBigNumber{5, QString::fromUtf8("ХЭСЭГ")}));
    EXPECT_EQ(begun.deadline, std::nullopt);

    const ExamPromptTexts empty = examPromptTextsOf(examPrompt(0, 0));
    EXPECT_EQ(empty.details, QStringList{QString::fromUtf8("0 хэсэг")});
    EXPECT_EQ(empty.startLabel, QString::fromUtf8("ШАЛГАЛТ ӨГӨХ"));
    EXPECT_EQ(empty.bigNumber, std::nullopt);

    ExamPrompt dated = examPrompt(0, 3);
    dated.exam->endsAt = QDateTime(QDate(2026, 3, 14), QTime(12, 0)).toUTC();  // local noon
    EXPECT_EQ(examPromptTextsOf(dated).deadline, QString::fromUtf8("3-р сарын 14 хүртэл"));
}

// The card names the exam in the learner's language where the teacher's exam carries one, and by
// the title the teacher wrote where it does not.
TEST(ExamPromptTexts, TheTeacherExamIsNamedInTheLearnersLanguage)
{
    ExamPrompt prompt = examPrompt(0, 2);
    prompt.exam->titles = {{QStringLiteral("en"), QStringLiteral("Organic chemistry")}};
    L10n::current().setTable(QStringLiteral("en"), {});
    EXPECT_EQ(examPromptTextsOf(prompt).title, QStringLiteral("Organic chemistry"));
    L10n::current().setTable(QStringLiteral("de"), {});
    EXPECT_EQ(examPromptTextsOf(prompt).title, QString::fromUtf8("Органик хими"));
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_EQ(examPromptTextsOf(prompt).title, QString::fromUtf8("Органик хими"));
}

TEST(ExamPromptTexts, FullAssignmentWithLimitAndTasks)
{
    EeshAssignment a;
    a.kind = QStringLiteral("full");
    a.year = 2021;
    a.variant = QStringLiteral("A");
    a.taskCount = 44;
    a.timeLimitSec = 6000;
    a.teacherName = QString::fromUtf8("Болд");
    const ExamPromptTexts t = examPromptTextsOf(assignmentPrompt(a));
    EXPECT_EQ(t.kicker, QString::fromUtf8("ЭЕШ-ИЙН ШАЛГАЛТ"));
    EXPECT_EQ(t.title, QString::fromUtf8("2021 оны A хувилбар"));
    EXPECT_EQ(t.subtitle, QString::fromUtf8("Болд багш · бүтэн шалгалт"));
    EXPECT_EQ(t.details, (QStringList{QString::fromUtf8("44 даалгавар"), QString::fromUtf8("100 минут")}));
    EXPECT_EQ(t.note, QString::fromUtf8("«Шалгалт өгөх» дарахад 100 минутын хугацаа шууд эхэлнэ."));
    EXPECT_EQ(t.bigNumber, (ExamPromptBigNumber{100, QString::fromUtf8("МИНУТ")}));

    // Begun and not finished: resumed; in biology the subject joins the subtitle.
    a.myAttempt = EeshContestMine{QStringLiteral("at1"), QStringLiteral("active"), {}, {}, {}};
    const ExamPromptTexts bio = examPromptTextsOf(assignmentPrompt(a, "bio"));
    EXPECT_EQ(bio.startLabel, QString::fromUtf8("ҮРГЭЛЖЛҮҮЛЭХ"));
    EXPECT_EQ(bio.note, QString::fromUtf8("Эхэлсэн шалгалтаа дуусгаарай — хугацаа нь явж байна."));
    EXPECT_EQ(bio.subtitle, QString::fromUtf8("Болд багш · Биологи · бүтэн шалгалт"));
}

// The big number's word takes the form its count asks for («2 ЧАСТИ», not «2 ЧАСТЕЙ»).
TEST(ExamPromptTexts, TheBigNumbersWordAgreesWithItsCount)
{
    struct Case {
        const char* lang;
        int parts;
        const char* partsWord;
        int tasks;
        const char* tasksWord;
    };
    const Case cases[] = {
        {"ru", 1, "ЧАСТЬ", 21, "ЗАДАНИЕ"},
        {"ru", 2, "ЧАСТИ", 32, "ЗАДАНИЯ"},
        {"ru", 5, "ЧАСТЕЙ", 40, "ЗАДАНИЙ"},
        {"pl", 3, "CZĘŚCI", 25, "ZADAŃ"},
        {"en", 1, "PART", 1, "TASK"},
        {"en", 4, "PARTS", 44, "TASKS"},
        {"mn", 2, "ХЭСЭГ", 44, "ДААЛГАВАР"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + std::to_string(c.parts));
        zirvel::test::runTask(L10n::current().load(QString::fromLatin1(c.lang)));
        EXPECT_EQ(examPromptTextsOf(examPrompt(0, c.parts)).bigNumber,
                  (ExamPromptBigNumber{c.parts, QString::fromUtf8(c.partsWord)}));
        EeshAssignment a;
        a.kind = QStringLiteral("full");
        a.taskCount = c.tasks;
        EXPECT_EQ(examPromptTextsOf(assignmentPrompt(a)).bigNumber,
                  (ExamPromptBigNumber{c.tasks, QString::fromUtf8(c.tasksWord)}));
    }
    zirvel::test::runTask(L10n::current().load(QStringLiteral("mn")));
}

// The prompt, the chat card and the exam page each name one exam: their kicker is in the singular
// («ЭКЗАМЕН УЧИТЕЛЯ», not the list's «ЗАДАНИЯ УЧИТЕЛЯ»); the daily list of them keeps the plural.
TEST(ExamPromptTexts, OneExamIsNamedInTheSingularAndTheListOfThemInThePlural)
{
    struct Case {
        const char* lang;
        const char* one;
        const char* list;
    };
    const Case cases[] = {
        {"ru", "ЭКЗАМЕН УЧИТЕЛЯ", "ЗАДАНИЯ УЧИТЕЛЯ"},
        {"pl", "SPRAWDZIAN NAUCZYCIELA", "SPRAWDZIANY NAUCZYCIELA"},
        {"en", "TEACHER’S TEST", "TEACHER’S TESTS"},
        {"de", "TEST DER LEHRKRAFT", "TESTS DER LEHRKRAFT"},
        {"es", "EXAMEN DEL PROFESOR", "EXÁMENES DEL PROFESOR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        zirvel::test::runTask(L10n::current().load(QString::fromLatin1(c.lang)));
        EXPECT_EQ(examPromptTextsOf(examPrompt(0, 1)).kicker, QString::fromUtf8(c.one));
        EXPECT_EQ(tr(QStringLiteral("БАГШИЙН ШАЛГАЛТУУД")), QString::fromUtf8(c.list));
    }
    zirvel::test::runTask(L10n::current().load(QStringLiteral("mn")));
}

TEST(ExamPromptTexts, MixAndBareAssignments)
{
    EeshAssignment mix;
    mix.kind = QStringLiteral("mix");
    mix.years = {2019, 2023, 2021};
    mix.taskCount = 12;
    const ExamPromptTexts t = examPromptTextsOf(assignmentPrompt(mix));
    EXPECT_EQ(t.title, QString::fromUtf8("Холимог ЭЕШ · 2019–2023"));
    EXPECT_EQ(t.subtitle, QString());
    EXPECT_EQ(t.bigNumber, (ExamPromptBigNumber{12, QString::fromUtf8("ДААЛГАВАР")}));

    EeshAssignment bare;
    bare.kind = QStringLiteral("mini");
    const ExamPromptTexts b = examPromptTextsOf(assignmentPrompt(bare));
    EXPECT_TRUE(b.details.isEmpty());
    EXPECT_EQ(b.bigNumber, std::nullopt);
    EXPECT_EQ(b.note, QString::fromUtf8("Эхлэхэд хугацаа шууд эхэлнэ."));
    EXPECT_EQ(b.deadline, std::nullopt);
}
