#include "app/data/models/eesh_task.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/task/eesh_text_layout.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::eesh_text;
using Kind = EeshRichRun::Kind;

namespace {

EeshTask taskFrom(const char* json)
{
    return EeshTask::fromJson(boost::json::parse(json).as_object());
}

// A flat picture of the runs: text as is, bold in *…*, underline in _…_, sub and sup in _(…)
// and ^(…), boxes in [ ] with a "!" when highlighted.
QString flat(const std::vector<EeshRichRun>& runs)
{
    QString out;
    for (const EeshRichRun& r : runs) {
        QString piece;
        switch (r.kind) {
        case Kind::text:
            piece = r.text;
            break;
        case Kind::sub:
            piece = "_(" + flat(r.inner) + ")";
            break;
        case Kind::sup:
            piece = "^(" + flat(r.inner) + ")";
            break;
        case Kind::box:
            piece = "[" + r.text + (r.highlighted ? "!" : "") + "]";
            break;
        }
        if (r.kind == Kind::text && r.bold)
            piece = "*" + piece + "*";
        if (r.kind == Kind::text && r.underline)
            piece = "_" + piece + "_";
        out += piece;
    }
    return out;
}

TEST(EeshRichRuns, MarkupThatClosesAndMarkupThatDoesNot)
{
    const std::pair<const char*, const char*> rows[] = {
        {"H_{2}O", "H_(2)O"},
        {"x^{2}+1", "x^(2)+1"},
        {"**a** b", "*a* b"},
        {"a **bold to the end", "a *bold to the end*"},
        {"CO_{2", "CO_{2"},              // no closing brace: the characters stay
        {"a_{1}}", "a_(1)}"},            // braces do not nest
        {"__{x}__", "_{x}_"},            // "__" first: underline, then the brace drawn
        {"_{}", "_()"},
        {"m = [[a.b]] kg", "m = [a.b] kg"},
        {"[[]]", "[]"},                  // an empty box
        {"[[a", "[[a"},
        {"^{**b**}", "^(*b*)"},
    };
    for (const auto& [text, picture] : rows)
        EXPECT_EQ(flat(eeshRichRuns(QString::fromUtf8(text), std::nullopt)), QString::fromUtf8(picture))
            << text;
    // The weight stays 900 inside a subscript opened in bold.
    const auto runs = eeshRichRuns("**X_{2}", std::nullopt);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[1].inner.front().bold);
}

TEST(EeshRichRuns, BoxesHoldingTheMarkAreHighlighted)
{
    EXPECT_EQ(flat(eeshRichRuns("[[b]] [[a.b]] [[a]]", QString("b"))), "[b!] [a.b!] [a]");
    EXPECT_EQ(flat(eeshRichRuns("[[b]] [[a]]", std::nullopt)), "[b] [a]");
}

TEST(EeshRichRuns, ABoxShowsTheDigitsTypedForItsKeys)
{
    struct Case {
        const char* box;
        QHash<QString, int> typed;
        const char* shown;
    };
    const Case cases[] = {
        {"a", {}, "a"},
        {"a", {{"a", 3}}, "3"},
        {"a.b", {{"a", 3}}, "3.b"},
        {"a.b", {{"a", 3}, {"b", 0}}, "3.0"},
        {"d,e", {{"e", 7}, {"x", 1}}, "d,7"},
        {"ab", {{"ab", 4}}, "4"},  // a key of two letters
    };
    for (const Case& c : cases)
        EXPECT_EQ(eeshBoxShown(QString::fromUtf8(c.box), c.typed), QString::fromUtf8(c.shown)) << c.box;
}

TEST(EeshTextLayout, OptionColumnsAndTheSideFigure)
{
    EXPECT_EQ(optionColumns(700, 5), 3);
    EXPECT_EQ(optionColumns(500, 5), 2);
    EXPECT_EQ(optionColumns(419, 5), 1);
    EXPECT_EQ(optionColumns(700, 1), 1);
    EXPECT_EQ(optionColumns(620, 2), 2);

    const EeshTask side = taskFrom(R"({"id":"2023-A-1","text":{"blocks":[
        {"t":"p","s":"text"},{"t":"fig","url":"/eesh-img/f.png","w":300,"h":200}],
        "options":[{"k":"A","s":"1"},{"k":"B","s":"2"}]}})");
    EXPECT_TRUE(sideFigure(side, 560));
    EXPECT_FALSE(sideFigure(side, 559));
    EXPECT_TRUE(sideFigure(side, -1));  // unbounded counts as 700
    EXPECT_DOUBLE_EQ(contentWidth(side, -1), 0.62 * 700);
    EXPECT_DOUBLE_EQ(contentWidth(side, 500), 500);
    EXPECT_DOUBLE_EQ(sideFigureWidth(-1), 238);
    EXPECT_DOUBLE_EQ(sideFigureWidth(1200), 340);

    EeshTask open = side;
    open.kind = "open";
    EXPECT_FALSE(sideFigure(open, 700));
    const EeshTask twoFigures = taskFrom(R"({"text":{"blocks":[
        {"t":"fig","url":"/a.png"},{"t":"fig","url":"/b.png"}]}})");
    EXPECT_FALSE(sideFigure(twoFigures, 700));
    const EeshTask withTable = taskFrom(R"({"text":{"blocks":[
        {"t":"fig","url":"/a.png"},{"t":"table","rows":[["1"]]}]}})");
    EXPECT_FALSE(sideFigure(withTable, 700));
    const EeshTask optionFigure = taskFrom(R"({"text":{"blocks":[{"t":"fig","url":"/a.png"}],
        "options":[{"k":"A","fig":{"url":"/o.png"}}]}})");
    EXPECT_FALSE(sideFigure(optionFigure, 700));
}

TEST(EeshTextLayout, FiguresAndTables)
{
    EXPECT_DOUBLE_EQ(figureFrameWidth(400, 100), 166);
    EXPECT_DOUBLE_EQ(figureFrameWidth(400, 1000), 400);
    EXPECT_DOUBLE_EQ(figureFrameWidth(400, 0), 400);
    EXPECT_DOUBLE_EQ(figureFrameWidth(700, 500), 316);

    const auto rows = paddedRows({{"a", "b"}, {"1", "2", "3", "4"}});
    EXPECT_EQ(rows[0], (QStringList{"a", "b", "", ""}));
    EXPECT_EQ(rows[1].size(), 4);

    const EeshTask blankHead = taskFrom(R"({"text":{"blocks":[{"t":"p","s":"x"}],"optHead":[" ",""],
        "options":[{"k":"A","cells":["1","2"]},{"k":"B","cells":["3"]}]}})");
    EXPECT_TRUE(optionTable(blankHead));
    const auto table = optionTableRows(blankHead);
    ASSERT_EQ(table.size(), 2u);  // no head row for a blank head
    EXPECT_EQ(table[1], (QStringList{"B", "3", ""}));

    const EeshTask cellsOnly = taskFrom(R"({"text":{"blocks":[{"t":"p","s":"x"}],
        "options":[{"k":"A","s":"a"},{"k":"B","cells":["3"]}]}})");
    EXPECT_TRUE(optionTable(cellsOnly));
    const EeshTask plain = taskFrom(R"({"text":{"blocks":[{"t":"p","s":"x"}],
        "options":[{"k":"A","s":"a"}]}})");
    EXPECT_FALSE(optionTable(plain));
}

TEST(EeshTextLayout, OptionStates)
{
    using namespace eesh_look;
    const std::set<QString> struckB{"B"};
    EXPECT_EQ(eeshOptStateOf("B", QString("B"), struckB, std::nullopt, std::nullopt).fill, kYellow);
    EXPECT_TRUE(eeshOptStateOf("B", std::nullopt, struckB, std::nullopt, std::nullopt).struck);
    EXPECT_EQ(eeshOptStateOf("C", std::nullopt, struckB, std::nullopt, std::nullopt).ink, kInk);
    // Review: correct beats given, struck is ignored.
    const auto both = eeshOptStateOf("A", std::nullopt, {"A"}, QString("A"), QString("A"));
    EXPECT_EQ(both.icon, EeshOptState::Icon::check);
    EXPECT_EQ(both.label, "Зөв хариу");
    EXPECT_FALSE(both.struck);
    EXPECT_EQ(eeshOptStateOf("B", std::nullopt, {}, QString("A"), QString("B")).label, "Таны хариу");
    EXPECT_EQ(eeshOptStateOf("C", QString("C"), {"C"}, QString("A"), QString("B")),
              (EeshOptState{std::nullopt, std::nullopt, kMuted}));
}

}  // namespace
