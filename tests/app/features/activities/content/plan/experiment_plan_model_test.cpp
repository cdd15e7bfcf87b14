#include "app/core/json/json_text.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"
#include "app/features/activities/content/plan/experiment_plan_model.h"

#include "support/test_env.h"

#include <QFile>
#include <cmath>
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

QString content(const QString& part)
{
    return QStringLiteral(R"({"question":"Гэрэл ургалтад нөлөөлөх үү?","parts":[%1]})").arg(part);
}

EpResults results(std::vector<std::vector<double>> rows, std::set<std::pair<int, int>> out = {})
{
    EpResults r;
    for (auto& values : rows)
        r.rows.push_back({QStringLiteral("A"), std::move(values)});
    r.outliers = std::move(out);
    return r;
}

TEST(ExperimentPlanResults, DecimalsMeansAndTexts)
{
    const std::pair<double, int> decimals[] = {{12, 0}, {12.5, 1}, {12.25, 2}, {0.125, 2}};
    for (auto [v, d] : decimals)
        EXPECT_EQ(results({{v, 1}}).decimals(), d) << v;
    EXPECT_EQ(EpResults{}.repeats(), 0);
    EXPECT_EQ(EpResults{}.decimals(), 0);

    struct Row {
        const char* name;
        std::vector<double> values;
        bool comma;
        const char16_t* mean;
    };
    const Row rows[] = {
        {"13.33 shown whole", {12, 13, 15}, false, u"13"},
        {"2.75 up", {2.5, 3.0}, false, u"2.8"},
        {"1.5 away from zero", {1, 2}, false, u"2"},
        {"negative", {-1.4, -1.6}, false, u"−1.5"},
        {"negative with comma", {-1.4, -1.6}, true, u"−1,5"},
        {"rounds to zero", {-0.001, 0}, false, u"0.00"},
        // A running sum gives 191.64499999999998 and would show 191.64.
        {"a tie the plain sum misses", {338.3, 359.3, 30.31, 38.67}, false, u"191.65"},
    };
    for (const Row& row : rows) {
        const EpResults r = results({row.values});
        EXPECT_EQ(r.format(row.comma, r.meanRounded(0)), QString::fromUtf16(row.mean)) << row.name;
    }
    EXPECT_EQ(results({{-0.001, 0}}).format(false, -0.001), u"0.00");
    EXPECT_EQ(results({{2.5, 3.0}}).format(false, 12), u"12.0");

    const EpResults outlier = results({{4, 6, 20}, {1, 2, 3}}, {{0, 2}});
    EXPECT_EQ(outlier.repeats(), 3);
    EXPECT_EQ(outlier.mean(0), 5);
    EXPECT_EQ(outlier.format(false, outlier.meanRounded(0)), u"5");
    EXPECT_EQ(outlier.format(false, 20), u"20");
    EXPECT_TRUE(std::isnan(results({{1, 2}}, {{0, 0}, {0, 1}}).mean(0)));
}

TEST(ExperimentPlanModel, PartsJudgeAndNameTheirAnswers)
{
    test_support::TestEnv env;
    const auto def = ExperimentPlanDef::tryParse(obj(content(R"(
        {"type":"variables","prompt":"Үүрэг","explain":null,"rows":[
            {"label":"Гэрэл","role":"iv"},{"label":"Өндөр","role":"dv"},
            {"label":"Ус","role":"cv"},{"label":"Хөрс","role":"cv"}]},
        {"type":"pick","prompt":"Сонго","lines":["a","b","c","d","e"],"answer":[3,1]},
        {"type":"choice","prompt":"Дүгнэлт","options":["x","y"],"correct":1})")));
    ASSERT_TRUE(def);
    ASSERT_EQ(def->parts.size(), 3u);
    EXPECT_FALSE(def->simpleTerms);
    EXPECT_EQ(def->parts[0].explain, u"");

    const EpVariablesPart& v = *def->parts[0].variables();
    const EpRoles oneWrongOneUnset{EpRole::iv, EpRole::cv, std::nullopt, EpRole::cv};
    EXPECT_FALSE(v.complete(oneWrongOneUnset));
    EXPECT_EQ(v.wrongRows(oneWrongOneUnset), std::set<int>{1});
    EXPECT_FALSE(v.check({EpRole::iv, EpRole::dv, EpRole::cv}));  // a row short
    EXPECT_TRUE(v.check({EpRole::iv, EpRole::dv, EpRole::cv, EpRole::cv}));
    EXPECT_EQ(v.answerText(false), u"Бие даасан хувьсагч: Гэрэл. Хамааралтай хувьсагч: Өндөр. "
                                   u"Тогтмол хувьсагч: Ус, Хөрс.");
    EXPECT_EQ(v.answerText(true).left(15), u"Өөрчлөх нөхцөл:");

    const EpPickPart& pick = *def->parts[1].pick();
    EXPECT_TRUE(pick.check({1, 3}));
    EXPECT_FALSE(pick.check({1, 3, 4}));
    EXPECT_FALSE(pick.check({3}));
    EXPECT_EQ(pick.answerText(), u"b; d");
    EXPECT_EQ(def->parts[2].answerText(false), u"y");
}

TEST(ExperimentPlanValidator, ReportsEveryProblemByPath)
{
    test_support::TestEnv env;
    const QString pad(91, u'а');
    const QString pick3 = R"({"type":"pick","prompt":"p","lines":["a","b","c"%1],"answer":[0,1]})";
    const QString option45(45, u'б');
    const QString choice = R"({"type":"choice","prompt":"p","options":["%1","в"],"correct":0%2})";
    const QString table = R"(,"results":{"head":"Сорт","unit":"см","rows":[["A",1,2,3],["B",4,5,6]]%1})";
    struct Row {
        const char* name;
        QString content;
        QStringList messages;
    };
    const Row rows[] = {
        {"91 only with spaces",
         QStringLiteral(R"({"question":"%1","parts":[{"type":"choice","prompt":"p","options":["a","b"],"correct":0}]})")
             .arg(QString(45, u' ') + QString(1, u'а') + QString(45, u' ')),
         {}},
        {"91 after trimming",
         QStringLiteral(R"({"question":"%1","parts":[5]})").arg(pad),
         {"question: 91 > 90 тэмдэгт", "parts[0]: объект биш"}},
        {"ellipsis only when short enough",
         QStringLiteral(R"({"question":"%1…","kind":null,"terms":"hard","parts":[]})").arg(pad),
         {"question: 92 > 90 тэмдэгт", "terms: зөвхөн \"simple\"", "parts: 1–4 алхам"}},
        {"three full stops", content(R"({"type":"choice","prompt":"Яагаад...","options":["a","b"],"correct":0})"),
         {"parts[0].prompt: «…» хориотой"}},
        {"3 lines, 2 answers", content(pick3.arg("")),
         {"parts[0].answer: дор хаяж 2 мөр хариу биш байх ёстой (бүгдийг дарж давахгүй)"}},
        {"4 lines, 2 answers", content(pick3.arg(R"(,"d")")), {}},
        {"45 characters without results", content(choice.arg(option45, "")), {}},
        {"45 characters with results", content(choice.arg(option45, table.arg(""))),
         {"parts[0].options[0]: 45 > 40 тэмдэгт"}},
        {"text and number options",
         content(R"({"type":"choice","prompt":"p","options":["a",3],"correct":0})"),
         {"parts[0].options[1]: хоосон", "parts[0].options: давхардсан сонголт"}},
        {"two iv, no cv, same labels",
         content(R"({"type":"variables","prompt":"p","rows":[{"label":"Ус","role":"iv"},
             {"label":" ус ","role":"iv"},{"label":"c","role":"dv"},{"label":"d","role":"x"}]})"),
         {"parts[0].rows[1].label: давхардсан", "parts[0].rows[3].role: iv | dv | cv",
          "parts[0]: яг 1 iv (бие даасан хувьсагч)", "parts[0]: дор хаяж 1 cv (тогтмол хувьсагч)"}},
        {"a repeated outlier counts twice",
         content(choice.arg("a", table.arg(R"(,"outliers":[[0,2],[0,2]])"))),
         {"parts[0].results.outliers: мөр бүрт дор хаяж 2 утга дунджид үлдэнэ"}},
        {"outlier outside", content(choice.arg("a", table.arg(R"(,"outliers":[[0,5]])"))),
         {"parts[0].results.outliers: индекс хүснэгтээс гадуур"}},
        {"unknown type", content(R"({"type":"draw","prompt":"p"})"),
         {"parts[0].type: variables | pick | choice"}},
    };
    for (const Row& row : rows) {
        const QStringList got = validateExperimentPlanContent(obj(row.content));
        EXPECT_EQ(got, row.messages) << row.name << ": " << got.join(u'|').toStdString();
    }

    const QString blankHead = QStringLiteral(
        R"(,"results":{"head":"%1","rows":[["A",1,2,3],["B",4,5]]})").arg(QString(30, u' '));
    EXPECT_EQ(validateExperimentPlanContent(obj(content(choice.arg("a", blankHead)))),
              (QStringList{"parts[0].results.head: хоосон", "parts[0].results.head: > 22 тэмдэгт",
                           "parts[0].results.rows[1]: давталтын тоо бусадтай зөрсөн",
                           "parts[0].results.unit: дунджийн нэгж заавал"}));

    // The reader keeps a repeated outlier once.
    const QString once = QStringLiteral(
        R"(,"results":{"head":"h","unit":"","rows":[["A",1,2,3,4],["B",4,5,6,7]],"outliers":[[0,2],[0,2]]})");
    const auto def = ExperimentPlanDef::tryParse(obj(content(choice.arg("a", once))));
    ASSERT_TRUE(def);
    EXPECT_EQ(def->parts[0].choice()->results->outliers.size(), 1u);
}

TEST(ExperimentPlanModel, ShippedSamplesAreSound)
{
    test_support::TestEnv env;
    QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/activity_content.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto all = jsonf::parseObject(QString::fromUtf8(file.readAll()));
    ASSERT_TRUE(all);
    int samples = 0;
    for (const auto& [id, value] : *all) {
        if (!value.is_object()
            || bioStr(value.get_object().if_contains("kind")) != u"experiment_plan")
            continue;
        ++samples;
        EXPECT_EQ(validateExperimentPlanContent(value.get_object()), QStringList{}) << id;
    }
    EXPECT_GE(samples, 1);
}

}  // namespace
}  // namespace zirvel::biokit
