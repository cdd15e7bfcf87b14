#include "app/features/simulators/sims/evolution_evidence/model/ee_dig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using namespace zirvel;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

constexpr EeFind kAll[] = {EeFind::stromatolite,  EeFind::fish,          EeFind::tiktaalik,
                           EeFind::archaeopteryx, EeFind::protoceratops, EeFind::eohippus};

// A cut with every find exposed, as the phases need it.
EeDig dugOut()
{
    EeDig dig;
    dig.clearAll();
    return dig;
}

TEST(EeDigGeometry, EveryFindSitsInsideItsOwnLayerAndCoversWholeRowsOfCells)
{
    struct Case {
        EeFind find;
        int cells;
        int columns;
    };
    const Case cases[] = {
        {EeFind::stromatolite, 28, 7}, {EeFind::fish, 32, 8},          {EeFind::tiktaalik, 32, 8},
        {EeFind::archaeopteryx, 28, 7}, {EeFind::protoceratops, 32, 8}, {EeFind::eohippus, 32, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eeFindMember(c.find).toStdString());
        const int layer = int(c.find);
        const QRectF r = eeFindRect(c.find);
        EXPECT_GT(r.top(), eeLayerTop(layer));
        EXPECT_LT(r.bottom(), eeLayerBottom(layer));
        EXPECT_NEAR(r.height(), 0.1232, 1e-9);
        const auto& cells = EeDig::cellsOf(c.find);
        EXPECT_EQ(int(cells.size()), c.cells);
        // Four rows of the grid to a layer, every one of them under the find.
        std::set<int> rows;
        for (int cell : cells)
            rows.insert(cell / kEeGrid);
        EXPECT_EQ(int(rows.size()), 4);
        EXPECT_EQ(int(cells.size()) / 4, c.columns);
    }
    // The bottom layer meets the cut's foot; the top one the ground surface.
    EXPECT_NEAR(eeLayerBottom(0), 1.0, 1e-12);
    EXPECT_NEAR(eeLayerTop(5), 0.12, 1e-12);
}

TEST(EeDigBrush, OneDabIsNotEnoughTwoDabsBesideTheCentreExposeAFind)
{
    // Stages from 0.5 to 0.75 times as high as wide: the brush covers a smaller share of the
    // height on a wider stage.
    for (const double aspect : {0.5, 0.6, 0.75}) {
        for (const EeFind f : kAll) {
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(eeFindMember(f)).arg(aspect).toStdString());
            EeDig dig;
            const QPointF centre = eeFindRect(f).center();
            EXPECT_TRUE(dig.brush(centre, aspect).empty());
            EXPECT_LE(dig.clearedShare(f), 0.5);
            const auto first = dig.brush(centre - QPointF(0.075, 0), aspect);
            const auto second = dig.brush(centre + QPointF(0.075, 0), aspect);
            EXPECT_GT(dig.clearedShare(f), 0.8);
            std::vector<EeFind> exposed = first;
            exposed.insert(exposed.end(), second.begin(), second.end());
            EXPECT_EQ(exposed, std::vector<EeFind>{f});
            EXPECT_TRUE(dig.isFound(f));
            // Brushing an exposed find again exposes nothing new.
            EXPECT_TRUE(dig.brush(centre, aspect).empty());
            EXPECT_EQ(dig.found().size(), 1u);
        }
    }
}

TEST(EeDigBrush, TheDiscIsRoundOnTheStageWhateverItsShape)
{
    // On a stage twice as wide as high the disc reaches 0.075 of the width across and 0.15 of
    // the height down; a cell just outside either reach stays covered.
    struct Case {
        const char* name;
        double aspect;
    };
    for (const Case c : {Case{"wide", 0.5}, Case{"square", 1.0}, Case{"tall", 1.6}}) {
        SCOPED_TRACE(c.name);
        EeDig dig;
        const int row = 12, col = 12;
        const QPointF p = eeCellCentre(row, col);
        dig.brush(p, c.aspect);
        for (int r = 0; r < kEeGrid; ++r)
            for (int k = 0; k < kEeGrid; ++k) {
                const QPointF q = eeCellCentre(r, k);
                const double dx = q.x() - p.x();
                const double dy = (q.y() - p.y()) * c.aspect;
                EXPECT_EQ(dig.isCleared(r, k), std::hypot(dx, dy) <= 0.075 + 1e-12)
                    << "row " << r << " column " << k;
            }
    }
    // A dab in the sky band still clears the top cells within reach.
    EeDig sky;
    sky.brush(QPointF(0.5, 0.1), 0.6);
    EXPECT_TRUE(sky.isCleared(0, 11));
    EXPECT_TRUE(sky.isCleared(0, 12));
    EXPECT_FALSE(sky.isCleared(3, 12));
}

TEST(EeDigBrush, AFastDragClearsAnUnbrokenBandAndReportsFindsInTheOrderReached)
{
    const double aspect = 0.6;
    EeDig dig;
    // One move across the whole width through the middle row of the fish's layer.
    const double y = eeFindRect(EeFind::fish).center().y();
    dig.brushSegment(QPointF(0.0, y), QPointF(1.0, y), aspect);
    const int row = int((y - 0.12) / 0.88 * kEeGrid);
    for (int c = 0; c < kEeGrid; ++c)
        EXPECT_TRUE(dig.isCleared(row, c)) << "column " << c;

    // A zigzag over the two top layers exposes eohippus before protoceratops, and gives each once.
    EeDig zig;
    std::vector<EeFind> got;
    const double yTop = eeFindRect(EeFind::eohippus).center().y();
    const double yNext = eeFindRect(EeFind::protoceratops).center().y();
    QPointF at(0.1, yTop - 0.03);
    for (const QPointF to : {QPointF(0.9, yTop - 0.03), QPointF(0.1, yTop + 0.03),
                             QPointF(0.9, yNext - 0.03), QPointF(0.1, yNext + 0.03)}) {
        const auto found = zig.brushSegment(at, to, aspect);
        got.insert(got.end(), found.begin(), found.end());
        at = to;
    }
    EXPECT_EQ(got, (std::vector<EeFind>{EeFind::eohippus, EeFind::protoceratops}));
    EXPECT_EQ(zig.found(), got);
}

TEST(EeDigFindAt, OnlyExposedFindsAnswerWithinTheirMargins)
{
    const double aspect = 0.6;
    EeDig dig;
    const EeFind f = EeFind::tiktaalik;
    const QRectF r = eeFindRect(f);
    EXPECT_FALSE(dig.findAt(r.center(), aspect)) << "a covered find is never hit";
    dig.brush(r.center() - QPointF(0.075, 0), aspect);
    dig.brush(r.center() + QPointF(0.075, 0), aspect);
    ASSERT_TRUE(dig.isFound(f));
    const double my = 0.02 + 0.02 / aspect;
    struct Case {
        const char* name;
        QPointF p;
        bool hit;
    };
    const Case cases[] = {
        {"centre", r.center(), true},
        {"left margin, inclusive", QPointF(r.left() - 0.02, r.center().y()), true},
        {"past the left margin", QPointF(r.left() - 0.0201, r.center().y()), false},
        {"right margin, exclusive", QPointF(r.right() + 0.02, r.center().y()), false},
        {"inside the right margin", QPointF(r.right() + 0.0199, r.center().y()), true},
        {"top margin, inclusive", QPointF(r.center().x(), r.top() - my), true},
        {"past the top margin", QPointF(r.center().x(), r.top() - my - 0.0001), false},
        {"inside the bottom margin", QPointF(r.center().x(), r.bottom() + my - 0.0001), true},
        {"bottom margin, exclusive", QPointF(r.center().x(), r.bottom() + my), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = dig.findAt(c.p, aspect);
        EXPECT_EQ(hit.has_value(), c.hit);
        if (c.hit && hit)
            EXPECT_EQ(*hit, f);
    }
}

TEST(EeDigOrder, TheFindsAreNumberedFromTheBottomLayerUp)
{
    EeDig early;
    early.startOrdering();
    EXPECT_FALSE(early.ordering()) << "the numbering waits for all six finds";
    EXPECT_EQ(early.tapOrder(EeFind::stromatolite), EeOrderResult::notReady);

    EeDig dig = dugOut();
    EXPECT_EQ(dig.tapOrder(EeFind::stromatolite), EeOrderResult::notReady) << "phase off";
    dig.startOrdering();
    struct Step {
        EeFind tap;
        EeOrderResult result;
        int numbered;
    };
    const Step steps[] = {
        {EeFind::stromatolite, EeOrderResult::added, 1},
        {EeFind::stromatolite, EeOrderResult::already, 1},
        {EeFind::fish, EeOrderResult::added, 2},
        {EeFind::eohippus, EeOrderResult::wrong, 2},
        {EeFind::tiktaalik, EeOrderResult::added, 3},
        {EeFind::archaeopteryx, EeOrderResult::added, 4},
        {EeFind::protoceratops, EeOrderResult::added, 5},
        {EeFind::eohippus, EeOrderResult::done, 6},
        {EeFind::eohippus, EeOrderResult::notReady, 6},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(eeFindMember(st.tap).toStdString());
        EXPECT_EQ(dig.tapOrder(st.tap), st.result);
        EXPECT_EQ(int(dig.order().size()), st.numbered);
    }
    EXPECT_EQ(dig.wrongOrders(), 1);
    EXPECT_FALSE(dig.ordering());
    EXPECT_TRUE(dig.ordered());
    EXPECT_EQ(dig.placeOf(EeFind::tiktaalik), 3);
    // Starting again empties the numbering, also after a finished one.
    dig.startOrdering();
    EXPECT_TRUE(dig.order().empty());
    EXPECT_EQ(dig.placeOf(EeFind::tiktaalik), 0);
}

TEST(EeDigSeek, OnlyTheTwoTransitionalFormsAreRecognisedAndSwitchingPhasesKeepsThem)
{
    EeDig dig = dugOut();
    EXPECT_FALSE(dig.tapTransitional(EeFind::tiktaalik)) << "phase off";
    dig.startSeeking();
    const std::pair<EeFind, bool> taps[] = {
        {EeFind::fish, false},         {EeFind::tiktaalik, true},     {EeFind::tiktaalik, true},
        {EeFind::protoceratops, false}, {EeFind::archaeopteryx, true}, {EeFind::eohippus, false},
    };
    for (const auto& [find, right] : taps)
        EXPECT_EQ(dig.tapTransitional(find), right) << eeFindMember(find).toStdString();
    EXPECT_EQ(dig.transFound(), (std::vector<EeFind>{EeFind::tiktaalik, EeFind::archaeopteryx}));
    EXPECT_TRUE(dig.transDone());
    dig.startOrdering();
    EXPECT_FALSE(dig.seeking());
    dig.startSeeking();
    EXPECT_FALSE(dig.ordering());
    EXPECT_TRUE(dig.transDone());
    dig.reset();
    EXPECT_TRUE(dig.found().empty());
    EXPECT_TRUE(dig.transFound().empty());
    EXPECT_FALSE(dig.seeking());
    EXPECT_EQ(dig.clearedShare(EeFind::fish), 0.0);
}

TEST(EeDigTexts, HintsNameTheTappedFindItsLayerAndWhatLiesBelow)
{
    EeDig dig = dugOut();
    dig.startOrdering();
    dig.tapOrder(EeFind::stromatolite);
    dig.tapOrder(EeFind::fish);
    EXPECT_EQ(eeOrderWrongHint(dig, EeFind::eohippus),
              s("Эохиппус давхарга 6-д байна. Түүнээс доор, хараахан дугаарлаагүй үлдэгдэл бий — "
                "давхарга 3."));
    EXPECT_EQ(eeNotTransitionalHint(EeFind::fish),
              s("Загасны үлдэгдэл — загас. Хоёр бүлгийн шинжийг хослуулаагүй."));
    // Only the protoceratops names a place.
    for (const EeFind f : kAll)
        EXPECT_EQ(eeFind(f).place != nullptr, f == EeFind::protoceratops);
    EXPECT_EQ(s(eeFind(EeFind::protoceratops).place), s("Баянзаг, Говь"));
}

// ---- Checks against published science (reference values written here with their sources) ----

// The age texts read as a number of years before now, in millions (сая) or thousands of
// millions (тэрбум, with a decimal comma); a range gives both ends.
std::pair<double, double> agesInMa(const QString& age)
{
    QString t = age;
    t.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
    const double unit = t.contains(s("тэрбум")) ? 1000 : 1;
    const QString numbers = t.section(QLatin1Char(' '), 0, 0);
    const QStringList ends = numbers.split(QChar(0x2013));
    const double a = ends.first().toDouble() * unit;
    const double b = ends.last().toDouble() * unit;
    return {std::min(a, b), std::max(a, b)};
}

TEST(EeDigOutside, AgesAgreeWithPublishedDatesAndFallUpwardLayerByLayer)
{
    // Published dates, millions of years ago:
    // - stromatolites of the Dresser Formation, Pilbara: about 3480 (Walter et al. 1980; Van
    //   Kranendonk et al. 2008), taken as 3400–3600;
    // - earliest fishes, Chengjiang biota (Haikouichthys, Myllokunmingia): about 518 (Shu et al.
    //   1999), with the first armoured fishes near 480; taken as 480–530;
    // - Tiktaalik roseae, Fram Formation: about 375 (Daeschler, Shubin & Jenkins 2006);
    // - Archaeopteryx, Solnhofen limestone: about 150 (Tithonian, 152–149);
    // - Protoceratops andrewsi, Djadokhta Formation: 75–71 (Dingus et al. 2008);
    // - Eohippus (Hyracotherium s.l.), early Eocene: 56–48.
    struct Case {
        EeFind find;
        double from, to;  // the published span
    };
    const Case cases[] = {
        {EeFind::stromatolite, 3400, 3600}, {EeFind::fish, 480, 530},
        {EeFind::tiktaalik, 370, 380},      {EeFind::archaeopteryx, 145, 155},
        {EeFind::protoceratops, 69, 76},    {EeFind::eohippus, 47, 57},
    };
    double below = 1e9;
    for (const Case& c : cases) {
        SCOPED_TRACE(eeFindMember(c.find).toStdString());
        const auto [young, old] = agesInMa(eeFindAge(c.find));
        EXPECT_GE(young, c.from);
        EXPECT_LE(old, c.to);
        EXPECT_GE(eeFind(c.find).mya, young);
        EXPECT_LE(eeFind(c.find).mya, old);
        // Law of superposition: each layer up is strictly younger than the one below it.
        EXPECT_LT(old, below);
        below = young;
    }
}

}  // namespace
