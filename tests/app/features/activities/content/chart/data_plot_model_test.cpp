#include "app/core/json/json_text.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"
#include "app/features/activities/content/chart/data_plot_model.h"
#include "app/core/format/unit_text.h"
#include "app/core/l10n/l10n_count.h"
#include "app/features/simulators/sims/shipped_language.h"

#include "support/test_env.h"

#include <QFile>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::biokit {
namespace {

boost::json::object obj(const QString& json)
{
    const auto o = jsonf::parseObject(json);
    EXPECT_TRUE(o) << json.toStdString();
    return o.value_or(boost::json::object{});
}

// A sound line chart with one question; each case below swaps in the part it is about.
// An empty part keeps the sound one.
QString lineContent(const QString& y = {}, const QString& series = {}, const QString& question = {})
{
    return QStringLiteral(R"({"title":"T","chart":{"type":"line",
        "x":{"label":"Хугацаа","unit":"мин","min":0,"max":10,"step":2},"y":%1,"series":%2},
        "question":%3})")
        .arg(y.isEmpty() ? QStringLiteral(R"({"label":"Температур","min":0,"max":80,"step":20})") : y,
             series.isEmpty() ? QStringLiteral(R"([{"points":[[0,20],[2,40],[4,60]]}])") : series,
             question.isEmpty() ? QStringLiteral(R"({"prompt":"?","type":"pickX","answer":2})")
                                : question);
}

QString barContent(const QString& categories, const QString& series,
                   const QString& question = R"({"prompt":"?","type":"pickX","answer":0})")
{
    return QStringLiteral(R"({"title":"T","chart":{"type":"bar",
        "x":{"label":"Ус","categories":%1},"y":{"label":"Масс","min":0,"max":60,"step":10},
        "series":%2},"question":%3})")
        .arg(categories, series, question);
}

TEST(DataPlotValidator, ReportsEveryProblemInOrder)
{
    test_support::TestEnv env;
    struct Row {
        const char* name;
        QString content;
        QStringList messages;
    };
    const QString seven = R"(["a","b","c","d","e","f","g"])";
    const QString sevenValues = R"([0,10,20,30,40,50,60])";
    const Row rows[] = {
        {"empty", "{}", {"title хоосон", "chart байхгүй"}},
        {"sound line", lineContent(), {}},
        {"20 grid steps",
         lineContent(R"({"label":"y","min":0,"max":100,"step":5})"),
         {"y: торын алхам 20 > 12"}},
        {"not whole",
         lineContent(R"({"label":"y","min":0,"max":10,"step":3})",
                     R"([{"points":[[0,0],[2,3]]}])"),
         {"y: (max − min) ÷ step бүхэл биш"}},
        {"min = max",
         lineContent(R"({"label":"y","min":5,"max":5,"step":1})"),
         {"y: max > min, step > 0 байх ёстой"}},
        {"14 bars",
         barContent(seven, QStringLiteral(R"([{"label":"A","values":%1},{"label":"B","values":%1}])")
                               .arg(sevenValues)),
         {"нийт 14 цэг/багана > 12"}},
        {"same x twice", lineContent({}, R"([{"points":[[2,20],[2,40]]}])"),
         {"series[0]: x = 2.0 давхардсан"}},
        {"three series",
         lineContent({}, R"([{"label":"a","points":[[0,20],[2,40]]},{"label":"b","points":[[0,20],[2,40]]},
                           {"label":"c","points":[[0,20],[2,40]]}])",
                     R"({"type":"nonsense"})"),
         {"series 1–2 цуврал"}},
        {"negative tol", lineContent({}, {}, R"({"prompt":"?","type":"pickX","answer":2,"tol":-1})"),
         {"question.tol буруу"}},
        {"off-grid answer", lineContent({}, {}, R"({"prompt":"?","type":"pickX","answer":3})"),
         {"question.answer x-ийн тор дээрх тоо биш"}},
        {"bar answer 2.0",
         barContent(R"(["a","b","c"])", R"([{"values":[0,10,20]}])",
                    R"({"prompt":"?","type":"pickX","answer":2.0})"),
         {"question.answer ангиллын нэр/индекс биш"}},
        {"bar answer by name, tol unused",
         barContent(R"(["Red","b","c"])", R"([{"values":[0,10,20]}])",
                    R"({"q":"?","type":"pickX","answer":"  rED ","tol":-4})"),
         {}},
        {"mcq 1.0",
         lineContent({}, {}, R"({"prompt":"?","type":"mcq","options":["a","b"],"correct":1.0})"),
         {"question.correct индекс буруу"}},
        {"value question", lineContent({}, {}, R"({"prompt":"?","type":"value","answer":2})"),
         {"question.type pickX|mcq биш"}},
        {"no question",
         QStringLiteral(R"({"title":"T","chart":{"type":"bar","x":{"label":"a","categories":["a","b"]},
             "y":{"label":"b","min":0,"max":10,"step":5},"series":[{"values":[5,10]}]}})"),
         {"question байхгүй"}},
    };
    for (const Row& row : rows) {
        const QStringList got = validateDataPlotContent(obj(row.content));
        EXPECT_EQ(got, row.messages) << row.name << ": " << got.join(u'|').toStdString();
    }

    auto withKey = [](const char* key, const char* value) {
        auto o = obj(lineContent());
        o[key] = *jsonf::parse(QString::fromUtf8(value));
        return validateDataPlotContent(o);
    };
    EXPECT_EQ(withKey("intro", "null"), QStringList{});
    EXPECT_EQ(withKey("intro", "3"), QStringList{"intro текст биш"});
    EXPECT_EQ(withKey("axes", "\"yes\""), QStringList{"axes true/false биш"});
}

TEST(DataPlotModel, ReadsTheChartForPlotting)
{
    test_support::TestEnv env;
    EXPECT_FALSE(DataPlotDef::tryParse(obj(lineContent({}, {}, R"({"prompt":"?","type":"value","answer":2})"))));
    const auto def = DataPlotDef::tryParse(obj(lineContent(
        {}, R"([{"label":"a","points":[[4,20],[1.0e0,40],[2,60]]},{"label":"b","color":"#00ff00","points":[[3,0],[2,20]]}])")));
    ASSERT_FALSE(def);  // 1 and 3 are off the x grid of step 2
    const auto two = DataPlotDef::tryParse(obj(QStringLiteral(R"({"title":"T","axes":true,"chart":{"type":"line",
        "x":{"label":"x","min":0,"max":5,"step":1},"y":{"label":"y","min":0,"max":80,"step":20},
        "series":[{"label":"a","points":[[4,20],[1,40],[2,60]]},
                  {"label":"b","color":"#00ff00","points":[[3,0],[2,20]]}]},
        "question":{"prompt":"?","type":"pickX","answer":2}})")));
    ASSERT_TRUE(two);
    EXPECT_TRUE(two->axes);
    EXPECT_EQ(two->chart.series[0].color.rgba(), 0xFF3D84C6);
    EXPECT_EQ(two->chart.series[1].color.rgba(), 0xFF00FF00);
    EXPECT_EQ(two->chart.x.snap, 1);
    // Without a tolerance the pick must hit the grid value.
    EXPECT_EQ(two->question.pickX()->tol, 0);

    const std::vector<DataPlotCell> cells{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 2}};
    EXPECT_EQ(two->cells(), cells);
    const auto rows = two->rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].x, 1);
    EXPECT_FALSE(rows[0].cells[1]);
    EXPECT_FALSE(rows[2].cells[0]);
    EXPECT_EQ(two->target({0, 2}), QPointF(4, 20));
    EXPECT_EQ(two->target({1, 0}), QPointF(2, 20));

    const auto bar = DataPlotDef::tryParse(obj(barContent(R"(["a","b"])",
        R"([{"label":"s","values":[10,20]},{"label":"t","values":[30,40]}])")));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->chart.series[1].color.rgba(), 0xFFE97A2B);
    EXPECT_EQ(bar->cells(), (std::vector<DataPlotCell>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(bar->target({1, 1}), QPointF(1, 40));
}

TEST(DataPlotModel, SnapsToTheGrid)
{
    GraphAxis evens;
    evens.min = 0;
    evens.max = 10;
    evens.step = 2;
    const std::pair<double, double> rows[] = {{3.1, 4}, {2.9, 2}, {3, 4}, {11, 10}, {-1, 0}};
    for (auto [v, want] : rows)
        EXPECT_EQ(snapToGrid(evens, v), want) << v;
    GraphAxis tenths;
    tenths.min = 0.1;
    tenths.max = 0.5;
    tenths.step = 0.1;
    EXPECT_EQ(snapToGrid(tenths, 0.30000000000000004), 0.3);
    EXPECT_EQ(snapToGrid(tenths, 0.31), 0.3);
}

TEST(DataPlotModel, BoardPlacesJudgesAndDrawsWhatWasPlaced)
{
    test_support::TestEnv env;
    const auto def = DataPlotDef::tryParse(obj(barContent(R"(["a","b","c"])",
                                                            R"([{"values":[10,0,30]}])")));
    ASSERT_TRUE(def);
    DataPlotBoard board(&*def);
    EXPECT_EQ(board.wrongCells().size(), 3u);
    EXPECT_FALSE(board.allCorrect());
    EXPECT_EQ(board.correctCount(), 0);
    EXPECT_EQ(board.nextUnplaced(), (DataPlotCell{0, 0}));

    board.place({0, 1}, 99, 4);  // a bar keeps its own category
    board.place({0, 1}, 99, 1);
    ASSERT_EQ(board.placed().size(), 1u);
    EXPECT_EQ(board.placed()[0].second, QPointF(1, 0));
    EXPECT_TRUE(board.cellCorrect({0, 1}));
    EXPECT_EQ(board.nextUnplaced(DataPlotCell{0, 2}), (DataPlotCell{0, 0}));  // wraps
    board.place({0, 2}, 0, 24);
    board.place({0, 0}, 0, 12);
    EXPECT_TRUE(board.allPlaced());
    EXPECT_FALSE(board.nextUnplaced(DataPlotCell{0, 0}));
    EXPECT_EQ(board.correctCount(), 2);
    EXPECT_EQ(board.wrongCells(), (std::vector<DataPlotCell>{DataPlotCell{0, 2}}));

    DataPlotBoard fresh(&*def);
    fresh.place({0, 2}, 0, 30);
    const GraphChart drawn = fresh.chart();
    EXPECT_EQ(drawn.series[0].values, (std::vector<double>{0, 0, 30}));
    EXPECT_FALSE(drawn.series[0].markers);

    // Unplaced bars stand at 0, or at the bottom of an axis that starts above it.
    auto raised = obj(barContent(R"(["a","b"])", R"([{"values":[10,20]}])"));
    raised["chart"].as_object()["y"] =
        *jsonf::parse(QStringLiteral(R"({"label":"m","min":5,"max":20,"step":5})"));
    const auto above = DataPlotDef::tryParse(raised);
    ASSERT_TRUE(above);
    EXPECT_EQ(DataPlotBoard(&*above).chart().series[0].values, (std::vector<double>{5, 5}));
}

TEST(DataPlotModel, TextsUseTheAxisDecimalsAndUnits)
{
    test_support::TestEnv env;
    const auto def = DataPlotDef::tryParse(obj(QStringLiteral(R"({"title":"T","chart":{"type":"line",
        "x":{"label":"x","unit":"мин","min":0,"max":1,"step":0.25},
        "y":{"label":"y","unit":"%","min":-10,"max":10,"step":5},
        "series":[{"points":[[0,5],[0.5,-10]]}]},
        "question":{"prompt":"?","type":"pickX","answer":0.75}})")));
    ASSERT_TRUE(def);
    EXPECT_EQ(dataPlotBubble(*def, {0.5, -10}, true), u"0,5 мин · −10%");
    EXPECT_EQ(dataPlotAnswerText(*def, false), u"0.75 мин");
    const auto bar = DataPlotDef::tryParse(obj(barContent(
        R"(["Нар","Сар"])", R"([{"values":[10,20]}])",
        R"({"prompt":"?","type":"mcq","options":["a","b"],"correct":1})")));
    ASSERT_TRUE(bar);
    EXPECT_EQ(dataPlotBubble(*bar, {1, 20}, false), u"Сар · 20");
    EXPECT_EQ(dataPlotAnswerText(*bar, false), u"b");
}

TEST(DataPlotModel, ShippedSamplesAreSound)
{
    test_support::TestEnv env;
    int samples = 0;
    for (const char* path : {"/assets/data/activity_content.json",
                             "/assets/data/bio/activity_content.json"}) {
        QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR) + QString::fromLatin1(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        const auto all = jsonf::parseObject(QString::fromUtf8(file.readAll()));
        ASSERT_TRUE(all) << path;
        for (const auto& [id, value] : *all) {
            if (!value.is_object()
                || bioStr(value.get_object().if_contains("kind")) != u"data_plot")
                continue;
            ++samples;
            EXPECT_EQ(validateDataPlotContent(value.get_object()), QStringList{}) << id;
        }
    }
    EXPECT_GE(samples, 3);
}

boost::json::object shippedContent(const QString& path)
{
    QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR) + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return jsonf::parseObject(QString::fromUtf8(file.readAll())).value_or(boost::json::object{});
}

// The plots as each language ships them: a whole number of days in the bubble takes the count's
// form («1 дн.», "1 day", "2 days", never "0 дни" or "1 days"), and the axis title names the unit
// in the language.
TEST(DataPlotModel, ShippedPlotsCountTheirUnitInEveryLanguage)
{
    test_support::TestEnv env;
    const boost::json::object source = shippedContent(QStringLiteral("/assets/data/bio/activity_content.json"));
    int counted = 0;
    for (const char* code : kShippedLanguageCodes) {
        const QString lang = QString::fromLatin1(code);
        const boost::json::object shipped =
            lang == u"mn" ? source
                          : shippedContent(QStringLiteral("/assets/data/%1/bio/activity_content.json").arg(lang));
        ShippedLanguage language(code);
        for (const auto& [id, value] : source) {
            if (!value.is_object() || bioStr(value.get_object().if_contains("kind")) != u"data_plot")
                continue;
            const auto mine = DataPlotDef::tryParse(value.get_object());
            const auto theirs = DataPlotDef::tryParse(shipped.at(id).as_object());
            ASSERT_TRUE(mine && theirs) << code << " " << std::string(id);
            const QString unit = mine->chart.x.unit;
            const QString counts = QStringLiteral("{0} ") + unitSource(unit);
            if (mine->isBar() || unit.isEmpty() || tr(counts) == counts)
                continue;
            ++counted;
            for (int n : {0, 1, 2, 5, 21}) {
                const QString bubble = dataPlotBubble(*theirs, {double(n), 0}, false);
                EXPECT_TRUE(bubble.startsWith(trCount(counts, n) + QStringLiteral(" · ")))
                    << code << " " << std::string(id) << ": " << bubble.toStdString();
            }
            EXPECT_TRUE(theirs->chart.x.title().endsWith(unitText(unit)))
                << code << ": " << theirs->chart.x.title().toStdString();
        }
    }
    EXPECT_GE(counted, 10);  // the days of the growth plot, in every language but Mongolian
}

}  // namespace
}  // namespace zirvel::biokit
