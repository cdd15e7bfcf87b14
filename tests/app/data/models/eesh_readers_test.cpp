#include "app/data/models/eesh_json.h"
#include "app/data/models/eesh_task.h"
#include "eesh_json_fixture.h"

#include <gtest/gtest.h>

namespace zirvel::test {
namespace {

TEST(EeshReaders, LenientHelpersTable)
{
    struct IntCase {
        const char* json;
        std::optional<int> want;
    };
    for (const IntCase& c : std::initializer_list<IntCase>{
             {R"("12 ")", 12},
             {"7.9", 7},
             {"-7.9", -7},
             {R"("7.9")", std::nullopt},
             {"true", std::nullopt},
             {R"("0x1F")", 31},
             {R"(" -42")", -42},
             {R"("+5")", 5},
             {R"("0x")", std::nullopt},
             {R"("")", std::nullopt},
             {"null", std::nullopt},
             {"[1]", std::nullopt},
             {"1e300", std::numeric_limits<int>::max()},
             {R"("99999999999999999999")", std::nullopt},
         }) {
        SCOPED_TRACE(c.json);
        const json::value v = J(c.json);
        EXPECT_EQ(jsonf::forgiving::integer(&v), c.want);
    }
    struct NumCase {
        const char* json;
        std::optional<double> want;
    };
    for (const NumCase& c : std::initializer_list<NumCase>{{R"("2,5")", std::nullopt},
                                                           {R"(" 2.5 ")", 2.5},
                                                           {"3", 3.0},
                                                           {"false", std::nullopt}}) {
        SCOPED_TRACE(c.json);
        const json::value v = J(c.json);
        EXPECT_EQ(jsonf::forgiving::num(&v), c.want);
    }
    struct BoolCase {
        const char* json;
        bool want;
    };
    for (const BoolCase& c : std::initializer_list<BoolCase>{{R"("1")", false},
                                                             {"1", true},
                                                             {"1.0", true},
                                                             {R"("true")", true},
                                                             {"true", true},
                                                             {"2", false},
                                                             {"null", false}}) {
        SCOPED_TRACE(c.json);
        const json::value v = J(c.json);
        EXPECT_EQ(jsonf::forgiving::boolean(&v), c.want);
    }
    const json::value empty = J(R"("")"), zero = J("0"), obj = J("{}"), t = J("true");
    EXPECT_EQ(jsonf::forgiving::str(&empty), std::nullopt);
    EXPECT_EQ(jsonf::forgiving::str(&zero), "0");
    EXPECT_EQ(jsonf::forgiving::str(&t), "true");
    EXPECT_EQ(jsonf::forgiving::str(&obj), std::nullopt);
    const json::value digits = J(R"([9, "10", -1, "3"])");
    EXPECT_EQ(jsonf::forgiving::digit(&digits.as_array()[0]), 9);
    EXPECT_EQ(jsonf::forgiving::digit(&digits.as_array()[1]), std::nullopt);
    EXPECT_EQ(jsonf::forgiving::digit(&digits.as_array()[2]), std::nullopt);
    EXPECT_EQ(jsonf::forgiving::digit(&digits.as_array()[3]), 3);

    const json::value years = J(R"([2023, "2021", "x", 2023.0, null, {}])");
    EXPECT_EQ(eeshYearsFrom(&years), (std::vector<int>{2021, 2023}));
    EXPECT_TRUE(eeshYearsFrom(&obj).empty());
    const json::value scaledObj = J(R"({"scaled": "640"})"), scaledNum = J("640");
    EXPECT_EQ(eeshScaledFrom(&scaledObj), 640);
    EXPECT_EQ(eeshScaledFrom(&scaledNum), 640);
}

TEST(EeshReaders, DatesAreUtcAndLocalWithoutZone)
{
    const json::value zoned = J(R"("2024-05-01T10:00:00+08:00")");
    EXPECT_EQ(jsonf::forgiving::date(&zoned), utc("2024-05-01T02:00:00Z"));
    EXPECT_EQ(jsonf::forgiving::date(&zoned)->timeSpec(), Qt::UTC);
    const json::value local = J(R"("2024-05-01T10:00:00")");
    EXPECT_EQ(jsonf::forgiving::date(&local),
              QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::LocalTime).toUTC());
    const json::value bad = J(R"("yesterday")"), number = J("1714557600000");
    EXPECT_EQ(jsonf::forgiving::date(&bad), std::nullopt);
    EXPECT_EQ(jsonf::forgiving::date(&number), std::nullopt);
    EXPECT_EQ(eeshUb(utc("2024-12-31T23:30:00Z")).toString(Qt::ISODate).left(16),
              "2025-01-01T07:30");
}

TEST(EeshReaders, TaskIds)
{
    struct Case {
        const char* id;
        std::optional<QString> prefix;
        QStringList parts;
        std::optional<int> year;
        std::optional<QString> variant;
        QString subject;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"bio-2022-A-2.1", "bio", {"2022", "A", "2.1"}, 2022, "A", "bio"},
             {"2022-A-2.1", std::nullopt, {"2022", "A", "2.1"}, 2022, "A", "chem"},
             {"2022-7", std::nullopt, {"2022", "7"}, 2022, std::nullopt, "chem"},
             {"-2022-A-1", std::nullopt, {"", "2022", "A", "1"}, std::nullopt, "2022", "chem"},
             {"nodash", std::nullopt, {"nodash"}, std::nullopt, std::nullopt, "chem"},
             {"", std::nullopt, {""}, std::nullopt, std::nullopt, "chem"},
         }) {
        SCOPED_TRACE(c.id);
        const QString id = QString::fromLatin1(c.id);
        EXPECT_EQ(eeshIdPrefix(id), c.prefix);
        EXPECT_EQ(eeshIdParts(id), c.parts);
        EeshTask task;
        task.id = id;
        EXPECT_EQ(task.year(), c.year);
        EXPECT_EQ(task.variant(), c.variant);
        EXPECT_EQ(task.subjectId(), c.subject);
    }
}

TEST(EeshReaders, Images)
{
    EXPECT_EQ(EeshImage::fromJson(O(R"({"src": "a.webp", "w": "10", "h": 5.5})")),
              (EeshImage{"/eesh-img/a.webp", 10, 5}));
    EXPECT_EQ(EeshImage::fromJson(O(R"({"url": "", "src": "b.png"})")).url, "/eesh-img/b.png");
    EXPECT_EQ(EeshImage::fromJson(O(R"({"url": "https://x/y.png", "src": "b"})")).url,
              "https://x/y.png");
    const json::value list = J(R"([{}, {"src": "a"}, 3, {"url": "u", "w": true}])");
    const auto images = EeshImage::listFrom(&list);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[1], (EeshImage{"u", 0, 0}));
    EXPECT_EQ(json::serialize(images[0].toJson()), R"({"url":"/eesh-img/a","w":0,"h":0})");
}

TEST(EeshReaders, TaskFields)
{
    const EeshTask open = EeshTask::fromJson(O(R"({
        "_id": "bio-2021-B-2.1", "no": "2.1", "maxScore": "3",
        "slots": [{"key": "a", "keys": ["x"]}, {"keys": []}, {"keys": ["b", null, 1]}, 5],
        "imgs": [{"src": "p.webp"}], "chapter": 7, "text": {"blocks": [{"t": "zzz"}]}})"));
    EXPECT_EQ(open.id, "bio-2021-B-2.1");
    EXPECT_EQ(open.kind, "open");
    EXPECT_TRUE(open.isOpen());
    EXPECT_EQ(open.points, 3.0);
    EXPECT_EQ(open.slots, (std::vector<QStringList>{{"a"}, {"b", "1"}}));
    EXPECT_EQ(open.slotKeys(), (QStringList{"a", "b", "1"}));
    EXPECT_EQ(open.imgs.size(), 1u);
    EXPECT_EQ(open.chapter, "7");
    EXPECT_FALSE(open.text);
    EXPECT_TRUE(open.raw.contains("_id"));

    const EeshTask mc = EeshTask::fromJson(O(R"({"id": "", "taskId": "t1", "no": 12,
                                                  "points": 1, "maxScore": 5})"));
    EXPECT_EQ(mc.id, "t1");
    EXPECT_EQ(mc.kind, "mc");
    EXPECT_EQ(mc.points, 1.0);
    EXPECT_EQ(EeshTask::fromJson(O(R"({"kind": "order", "no": "2.1"})")).kind, "order");
}

TEST(EeshReaders, RichText)
{
    const json::value v = J(R"({
        "title": "T",
        "blocks": [
            {"t": "p", "s": "para"}, {"t": "eq"}, {"t": "note", "s": 3},
            {"t": "table", "rows": [["a", null, 2], "x"], "head": "true"},
            {"t": "table", "rows": ["x"]},
            {"t": "choices", "items": [{"n": "1", "s": "one"}, {"s": "two"}], "cols": 0},
            {"t": "choices", "items": [{"n": "1"}]},
            {"t": "fig", "src": "f1.png", "alt": "cap"},
            {"t": "fig"},
            {"t": "row", "items": [{"t": "fig", "url": "/r1"}, {"t": "row", "items": [
                {"t": "fig", "url": "/r2"}, {"t": "p", "s": "q"}]}]},
            {"t": "row", "items": [{"t": "p", "s": "alone"}, {"t": "bad"}]},
            {"s": "no kind"}
        ],
        "options": [{"k": "A", "s": "first", "fig": {"src": "o.png"}}, {"s": "nokey"},
                    {"k": "", "s": "empty"}, {"k": "B", "cells": ["1", null]}],
        "optCols": 9, "optHead": ["h", null]})");
    const auto text = EeshText::fromJson(&v);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->title, "T");
    using Type = EeshBlock::Type;
    std::vector<Type> types;
    for (const auto& b : text->blocks)
        types.push_back(b->type());
    EXPECT_EQ(types,
              (std::vector<Type>{Type::paragraph, Type::paragraph, Type::table, Type::choices,
                                 Type::choices, Type::figure, Type::row, Type::paragraph}));
    const auto& note = static_cast<const EeshParagraph&>(*text->blocks[1]);
    EXPECT_EQ(note.kind, "note");
    EXPECT_EQ(note.text, "3");
    const auto& table = static_cast<const EeshTableBlock&>(*text->blocks[2]);
    EXPECT_EQ(table.rows, (std::vector<QStringList>{{"a", "", "2"}}));
    EXPECT_FALSE(table.head);
    const auto& choices = static_cast<const EeshChoicesBlock&>(*text->blocks[3]);
    EXPECT_EQ(choices.cols, 1);
    EXPECT_EQ(choices.items[1].n, "");
    EXPECT_EQ(static_cast<const EeshChoicesBlock&>(*text->blocks[4]).cols, 3);
    EXPECT_EQ(static_cast<const EeshFigureBlock&>(*text->blocks[5]).alt, "cap");
    EXPECT_EQ(static_cast<const EeshParagraph&>(*text->blocks[7]).text, "alone");

    ASSERT_EQ(text->options.size(), 2u);
    EXPECT_EQ(text->options[1].cells, (QStringList{"1", ""}));
    EXPECT_EQ(text->optCols, 5);
    EXPECT_EQ(text->optHead, (QStringList{"h", ""}));
    QStringList urls;
    for (const EeshImage& image : text->figures())
        urls.push_back(image.url);
    EXPECT_EQ(urls, (QStringList{"/eesh-img/f1.png", "/r1", "/r2", "/eesh-img/o.png"}));

    const json::value onlyOptions = J(R"({"blocks": [{"t": "x"}], "options": [{"k": "A"}]})");
    EXPECT_FALSE(EeshText::fromJson(&onlyOptions));
    const json::value notObject = J("[]");
    EXPECT_FALSE(EeshText::fromJson(&notObject));
}

}  // namespace
}  // namespace zirvel::test
