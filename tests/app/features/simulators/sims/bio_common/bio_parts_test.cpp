#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "support/test_env.h"

#include <QFontMetricsF>
#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {

const FitText* labelOf(const QGraphicsItem* item)
{
    if (auto* t = dynamic_cast<const FitText*>(item))
        return t;
    for (const QGraphicsItem* child : item->childItems())
        if (const FitText* t = labelOf(child))
            return t;
    return nullptr;
}

}  // namespace

// Segment rows keep every label whole: side by side while the labels fit on one line, a long
// label on two lines beside a short one, a row each when neither helps; the row of one segment
// always fills the width.
TEST(BioSegmentRowsTest, EveryLabelStandsWholeInItsButton)
{
    struct Case {
        const char* left;
        const char* right;
        double width;
        int rows;  // with the third segment's own
    };
    const Case cases[] = {
        {"зРНХ", "Амин хүчил", 300, 2},
        {"Substitution", "Deletion", 300, 2},
        {"Substitution", "Deletion", 90, 3},
        // The short label keeps its one line, the long one takes two in the rest.
        {"Codon table", "Reset", 130, 2},
    };
    test_support::TestEnv env;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        auto button = [](const char* label) {
            return new BioButton(
                {.label = QString::fromUtf8(label), .onTap = [] {}, .fontSize = 11.5, .maxLines = 2});
        };
        auto* left = button(c.left);
        auto* right = button(c.right);
        auto* third = button("Insertion");
        BioSegmentRows rows({{left, right}, {third}}, 40);
        EXPECT_EQ(rows.rowCountAt(c.width), c.rows);
        rows.setGeometry(QRectF(0, 0, c.width, rows.rowCountAt(c.width) * 43 - 3));
        EXPECT_NEAR(third->geometry().width(), c.width, 1e-6);
        for (BioButton* b : {left, right, third}) {
            EXPECT_LE(b->geometry().right(), c.width + 1e-6);
            EXPECT_EQ(b->geometry().height(), 40);
            ASSERT_TRUE(labelOf(b));
            EXPECT_FALSE(labelOf(b)->paragraphExceeded()) << labelOf(b)->shownText().toStdString();
        }
        if (c.rows == 2) {
            EXPECT_EQ(left->geometry().top(), right->geometry().top());
            EXPECT_NEAR(right->geometry().right(), c.width, 1e-6);
        } else {
            EXPECT_GE(right->geometry().top(), left->geometry().bottom());
        }
    }
}

// A row too wide for its labels breaks into halves before it breaks into a line per segment:
// four short temperatures stand two by two where they cannot stand four abreast.
TEST(BioSegmentRowsTest, ARowTooWideBreaksInHalvesFirst)
{
    const struct {
        double width;
        int rows;
    } cases[] = {{400, 1}, {90, 2}, {60, 4}};
    test_support::TestEnv env;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        std::vector<QGraphicsWidget*> temps;
        for (const char* label : {"4 °C", "20 °C", "35 °C", "60 °C"})
            temps.push_back(new BioButton(
                {.label = QString::fromUtf8(label), .onTap = [] {}, .fontSize = 11.5, .maxLines = 2}));
        BioSegmentRows rows({temps}, 40);
        EXPECT_EQ(rows.rowCountAt(c.width), c.rows);
        rows.setGeometry(QRectF(0, 0, c.width, rows.rowCountAt(c.width) * 43 - 3));
        if (c.rows == 2) {
            EXPECT_EQ(temps[0]->geometry().top(), temps[1]->geometry().top());
            EXPECT_EQ(temps[2]->geometry().top(), temps[3]->geometry().top());
            EXPECT_GT(temps[2]->geometry().top(), temps[1]->geometry().top());
        }
        for (QGraphicsWidget* b : temps) {
            EXPECT_LE(b->geometry().right(), c.width + 1e-6);
            ASSERT_TRUE(labelOf(static_cast<BioButton*>(b)));
            EXPECT_FALSE(labelOf(static_cast<BioButton*>(b))->paragraphExceeded());
        }
    }
}

// Asked to grow to its labels, a row of a one-line name keeps the row height and a row whose name
// takes two lines is as tall as they need: the box shows both, where a fixed row hides the second.
TEST(BioSegmentRowsTest, ARowGrowsToANameOfTwoLines)
{
    const struct {
        const char* label;
        bool grows;
        bool tall;  // the row is taller than its 30
        bool cut;   // the name's box hides a line
    } cases[] = {
        {"Rest", true, false, false},
        {"Rest a half", true, true, false},
        {"Rest a half", false, false, true},
    };
    test_support::TestEnv env;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + (c.grows ? " growing" : " fixed"));
        auto* button = new BioButton({.label = QString::fromUtf8(c.label),
                                      .onTap = [] {},
                                      .fontSize = 12,
                                      .maxLines = 2,
                                      .wholeWords = true,
                                      .leastSize = 11});
        BioSegmentRows rows({{button}}, 30);
        rows.setGrowsToLabels(c.grows);
        rows.setGeometry(QRectF(0, 0, 70, 30));
        rows.setGeometry(QRectF(0, 0, 70, rows.preferredSizeFor(QSizeF(70, -1)).height()));
        EXPECT_EQ(button->geometry().height() > 30.5, c.tall) << button->geometry().height();
        ASSERT_TRUE(labelOf(button));
        EXPECT_EQ(labelOf(button)->cutByBox(), c.cut);
    }
}

// A lowering column keeps the asked heights while it has the room (the rest then keeps its last
// part at the foot), lowers only its lowering parts when short, each by its share of what it may
// give, and never below their least; a part of its own height keeps it in every case.
TEST(BioLoweringColumnTest, ShortColumnsLowerTheirRowsAndKeepTheLastPartInside)
{
    const struct {
        double height;
        double row;   // the lowering row: 40, least 30
        double gap;   // the lowering gap: 10, least 0
        double rest;
    } cases[] = {
        {120, 40, 10, 10},  // room to spare: the rest takes it
        {110, 40, 10, 0},   // just the asked heights
        {100, 35, 5, 0},    // 10 short of 20 givable: both give half of theirs
        {60, 30, 0, 0},     // shorter than the least: the parts stand at their least
    };
    test_support::TestEnv env;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        BioLoweringColumn column;
        QGraphicsWidget* title = bioSized(new QGraphicsWidget, -1, 20);
        auto* row = new QGraphicsWidget;
        auto* last = new QGraphicsWidget;
        column.add(title);
        column.addLowering(row, 40, 30);
        column.addGap(10, 0);
        column.addRest();
        column.addLowering(last, 40, 40);
        EXPECT_NEAR(column.effectiveSizeHint(Qt::PreferredSize, QSizeF(100, -1)).height(), 110, 1e-6);
        column.setGeometry(QRectF(0, 0, 100, c.height));
        EXPECT_NEAR(title->geometry().height(), 20, 1e-6);
        EXPECT_NEAR(row->geometry().top(), 20, 1e-6);
        EXPECT_NEAR(row->geometry().height(), c.row, 1e-6);
        EXPECT_NEAR(last->geometry().top(), 20 + c.row + c.gap + c.rest, 1e-6);
        EXPECT_NEAR(last->geometry().height(), 40, 1e-6);
        EXPECT_NEAR(row->geometry().width(), 100, 1e-6);
    }
}

// The room a chip asks for to keep its longest word whole is that of the word it shows: the
// translation, not the Mongolian source it was given.
TEST(BioButtonTest, WordRoomMeasuresTheShownTranslation)
{
    const QString source = QStringLiteral("Ус");
    const QString shown = QStringLiteral("Photosynthesising");
    L10n::current().setTable(QStringLiteral("en"), {{source, shown}});
    BioButton button({.label = source, .onTap = [] {}});
    const QFontMetricsF metrics(labelOf(&button)->style().font());
    EXPECT_GE(button.wordRoom() - button.frameRoom(), std::floor(metrics.horizontalAdvance(shown)));
    L10n::current().setTable(QStringLiteral("mn"), {});
}
