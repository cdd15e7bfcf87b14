// The quiz's types, scopes, geometry, mass dedupe and its shared element load.
#include "app/data/elements/periodic_quiz.h"
#include "app/core/subjects/subject.h"
#include "platform/time/async.h"
#include "support/run_task.h"

#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>
#include "zirvel_source_dir.h"

using namespace zirvel;

namespace {

QString shippedTable(const char* folder = "assets/data/")
{
    QFile f(QStringLiteral(ZIRVEL_SOURCE_DIR "/") + QString::fromLatin1(folder)
            + QStringLiteral("periodic_table.json"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

std::vector<QuizElement> firstN(const std::vector<QuizElement>& all, int n)
{
    std::vector<QuizElement> out;
    for (const QuizElement& e : all)
        if (e.number <= n)
            out.push_back(e);
    return out;
}

}  // namespace

TEST(PeriodicQuizType, FromIdMatchesExactlyAndFallsBackToNumber)
{
    EXPECT_EQ(PeriodicQuizType::fromId(QStringLiteral("symbol")).value, PeriodicQuizType::symbol);
    EXPECT_EQ(PeriodicQuizType::fromId(QStringLiteral("mass")).value, PeriodicQuizType::mass);
    EXPECT_EQ(PeriodicQuizType::fromId(QStringLiteral("Mass")).value, PeriodicQuizType::number);
    EXPECT_EQ(PeriodicQuizType::fromId(std::nullopt).value, PeriodicQuizType::number);
    EXPECT_EQ(PeriodicQuizType::fromId(QStringLiteral("foo")).id(), "number");
}

// A chemistry quiz wears no sign of biology's: each type's emoji is its own, and none is the
// double helix that stands for biology.
TEST(PeriodicQuizType, EachTypeHasItsOwnSignAndNoneIsBiologys)
{
    QStringList signs;
    for (const PeriodicQuizType& type : PeriodicQuizType::all()) {
        SCOPED_TRACE(type.id().toStdString());
        EXPECT_NE(type.emoji(), subjectById(QStringLiteral("bio")).sign);
        signs << type.emoji();
    }
    EXPECT_EQ(QSet<QString>(signs.begin(), signs.end()).size(), signs.size());
}

TEST(PeriodicQuizScope, ByIdFallsBackToTheFirst18)
{
    EXPECT_EQ(quizScopeById("r20").id, "r20");
    EXPECT_FALSE(quizScopeById("r20").count);
    EXPECT_EQ(quizScopeById("118").count, 118);
    EXPECT_EQ(quizScopeById("17").id, "18");
    EXPECT_EQ(quizScopeById("").id, "18");
    EXPECT_EQ(periodicQuizScopes().size(), 9u);
}

TEST(QuizGrid, CellsStandOnTheirPitchWithTheFBlockSetApart)
{
    EXPECT_EQ(QuizGrid::cellRect(1, 1), QRectF(0, 0, 66, 72));
    EXPECT_EQ(QuizGrid::cellRect(8, 3), QRectF(QPointF(140, 542), QPointF(206, 614)));
    EXPECT_EQ(QuizGrid::cellRect(7, 18), QRectF(QPointF(1190, 456), QPointF(1256, 528)));
    EXPECT_EQ(QuizGrid::heightFor(3), 232);
    EXPECT_EQ(QuizGrid::heightFor(9), QuizGrid::height);
    const QRectF prompt = QuizGrid::promptRect();
    EXPECT_EQ(prompt, QRectF(QPointF(503, 2), QPointF(753, 148)));
}

TEST(DedupeByDisplayedMass, DropsLaterEqualMassesAndKeepsOrder)
{
    const QuizElements all =
        readPeriodicTableText(shippedTable(), ElementReading::strict).elements;
    ASSERT_EQ(all.size(), 118u);
    const QuizElements kept = dedupeByDisplayedMass(all);
    EXPECT_EQ(kept.size(), 116u);
    for (const QuizElement& e : kept) {
        EXPECT_NE(e.number, 97);
        EXPECT_NE(e.number, 118);
    }
    EXPECT_EQ(dedupeByDisplayedMass(firstN(all, 54)).size(), 54u);
    EXPECT_EQ(dedupeByDisplayedMass(firstN(all, 90)).size(), 90u);

    // Input order survives, and an element without a standard mass goes.
    QuizElements shuffled = {all[25], all[0], all[95], all[96]};
    shuffled.push_back(QuizElement{130, "Xx", "x", 1, 1, "unknown"});
    const QuizElements out = dedupeByDisplayedMass(shuffled);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].number, 26);
    EXPECT_EQ(out[1].number, 1);
    EXPECT_EQ(out[2].number, 96);
}

TEST(QuizElementSource, CallersShareOneLoadPerLanguageAndAFailureIsReadAgain)
{
    int reads = 0;
    bool failNext = false;
    QString language = QStringLiteral("mn");
    QuizElementSource source(
        [&]() -> QCoro::Task<QString> {
            ++reads;
            const bool fail = failNext;
            const QString lang = language;
            co_await platform::time::sleepFor(std::chrono::milliseconds(5));
            if (fail)
                throw std::runtime_error("no file");
            co_return shippedTable(lang == QLatin1String("mn") ? "assets/data/"
                                                                : "assets/data/en/");
        },
        [&] { return language; });

    // Two screens asking while the load runs read once and share the same result.
    auto a = source.load();
    auto b = source.load();
    EXPECT_TRUE(a == b);
    const QuizElements first = test::runTask(a.wait());
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(first.size(), 118u);
    EXPECT_TRUE(source.load() == a);
    EXPECT_EQ(reads, 1);

    // A new language loads anew, with the names of that language.
    language = QStringLiteral("en");
    const QuizElements en = test::runTask(source.load().wait());
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(en[25].name, "Iron");
    EXPECT_NE(first[25].name, en[25].name);

    // A failed load is shared by the callers that waited on it, then dropped.
    language = QStringLiteral("de");
    failNext = true;
    auto failed = source.load();
    auto failedToo = source.load();
    EXPECT_TRUE(failed == failedToo);
    EXPECT_ANY_THROW(test::runTask(failed.wait()));
    EXPECT_EQ(reads, 3);
    failNext = false;
    const QuizElements retried = test::runTask(source.load().wait());
    EXPECT_EQ(reads, 4);
    EXPECT_EQ(retried.size(), 118u);
}

TEST(QuizElementSource, AStrictReadFailsTheLoad)
{
    QuizElementSource source(
        []() -> QCoro::Task<QString> {
            co_return QStringLiteral(
                R"({"grid":{"columns":18,"rows":9},"elements":[{"number":2.0,"symbol":"He","name":"x","row":1,"col":18}]})");
        },
        [] { return QStringLiteral("mn"); });
    EXPECT_ANY_THROW(test::runTask(source.load().wait()));
}
