#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "app/features/simulators/sims/virtual_lab/model/lab_ui.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"
#include "app/features/simulators/sims/virtual_lab/view/lab_reacting_metal.h"
#include "app/features/simulators/sims/virtual_lab/view/lab_ui_view.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::vl;

namespace {
rl::RlSub labSub(const char* formula)
{
    for (const rl::RlSub& s : vlSubs())
        if (s.formula == QString::fromUtf8(formula))
            return s;
    throw std::runtime_error(formula);
}

rl::RlOutcome withHeat(int heat)
{
    rl::RlOutcome o;
    o.reacts = true;
    o.heat = heat;
    o.reactantList = std::make_shared<std::vector<rl::RlTerm>>();
    o.productList = std::make_shared<std::vector<rl::RlTerm>>();
    return o;
}

QSet<QString> productsOf(const std::vector<rl::RlOutcome>& outcomes)
{
    QSet<QString> formed;
    for (const rl::RlOutcome& o : outcomes)
        for (const rl::RlTerm& t : o.products())
            formed.insert(t.formula);
    return formed;
}

bool hasKind(const std::vector<LabSign>& signs, LabSignKind kind)
{
    return std::any_of(signs.begin(), signs.end(),
                       [&](const LabSign& s) { return s.kind == kind; });
}
}  // namespace

TEST(LabBeakerSigns, EmptyBeakerAndTheStrongestHeat)
{
    LabBeaker beaker;
    EXPECT_TRUE(labBeakerSigns(std::nullopt, beaker, {}, {}).empty());

    struct Row {
        const char* name;
        int a, b;
        LabSignKind kind;
        const char* text;
    };
    for (const Row& row :
         {Row{"weaker warmth loses", 3, -5, LabSignKind::cold, "Дулаан шингээлээ"},
          Row{"earlier wins a tie", 5, -5, LabSignKind::heat, "Дулаан ялгарлаа"}}) {
        SCOPED_TRACE(row.name);
        const auto signs =
            labBeakerSigns(std::nullopt, beaker, {}, {withHeat(row.a), withHeat(row.b)});
        ASSERT_EQ(signs.size(), 1u);
        EXPECT_EQ(signs[0].kind, row.kind);
        EXPECT_EQ(signs[0].text, QString::fromUtf8(row.text));
    }
}

TEST(LabBeakerSigns, PrecipitateOnlyWhenAReactionFormedIt)
{
    LabBeaker beaker;
    beaker.add(labSub("H2O"), 1);
    beaker.add(labSub("AgNO3"), 0.5);
    const auto latest = beaker.add(labSub("NaCl"), 0.5);
    const QSet<QString> formed = productsOf(latest);
    ASSERT_TRUE(formed.contains("AgCl"));

    const auto signs = labBeakerSigns(std::nullopt, beaker, formed, latest);
    ASSERT_TRUE(hasKind(signs, LabSignKind::precip));
    EXPECT_EQ(std::find_if(signs.begin(), signs.end(),
                           [](const LabSign& s) { return s.kind == LabSignKind::precip; })
                  ->text,
              QString::fromUtf8("Цагаан тунадас буув"));

    LabBeaker added;
    added.add(labSub("H2O"), 1);
    added.add(labSub("CaCO3"), 0.5);
    added.add(labSub("Cu"), 0.5);
    ASSERT_GE(added.solids().size(), 2u);
    EXPECT_FALSE(hasKind(labBeakerSigns(std::nullopt, added, {"Cu"}, {}), LabSignKind::precip));
    EXPECT_FALSE(hasKind(labBeakerSigns(std::nullopt, added, {}, {}), LabSignKind::precip));
}

TEST(LabBeakerSigns, AlkaliNeedsAFormedDissolvedBase)
{
    LabBeaker beaker;
    beaker.add(labSub("H2O"), 1);
    const auto latest = beaker.add(labSub("Na"), 0.5);
    const QSet<QString> formed = productsOf(latest);

    const auto signs = labBeakerSigns(std::nullopt, beaker, formed, latest);
    ASSERT_TRUE(hasKind(signs, LabSignKind::gas));
    EXPECT_EQ(signs.front().text, QString::fromUtf8("H₂ хий ялгарлаа"));
    const auto alkali = std::find_if(
        signs.begin(), signs.end(), [](const LabSign& s) { return s.kind == LabSignKind::alkali; });
    ASSERT_NE(alkali, signs.end());
    EXPECT_EQ(alkali->text, QString::fromUtf8("Шүлт үүссэн"));
    EXPECT_EQ(alkali->color, 0xFFE0559Bu);

    LabBeaker userBase;
    userBase.add(labSub("H2O"), 1);
    userBase.add(labSub("NaOH"), 0.5);
    ASSERT_EQ(userBase.phClass(), 1);
    EXPECT_FALSE(hasKind(labBeakerSigns(std::nullopt, userBase, {}, {}), LabSignKind::alkali));
}

TEST(LabMetalSections, GroupsInFamilyOrder)
{
    const auto sections = labMetalSections({labSub("Cu"), labSub("Mg"), labSub("Na"), labSub("K")});
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].subs.size(), 2u);
    EXPECT_EQ(sections[0].subs[0].formula, "Na");
    EXPECT_EQ(sections[1].subs[0].formula, "Mg");
    EXPECT_EQ(sections[2].subs[0].formula, "Cu");
    EXPECT_EQ(labMetalSections({labSub("Zn")}).size(), 1u);
}

TEST(LabLiquidColor, FadesInThenBlendsAfterTheDelay)
{
    const QColor red(255, 0, 0);
    LabLiquidColor c;
    c.retarget(red, 10);
    EXPECT_EQ(c.at(10), QColor(255, 0, 0, 0));
    EXPECT_EQ(c.at(10.6), red);
    EXPECT_EQ(c.at(20), red);

    c.reset();
    c.retarget(red, 10, 1);
    EXPECT_EQ(c.at(10.9), QColor(255, 0, 0, 0));
    EXPECT_EQ(c.at(11), QColor(255, 0, 0, 0));
    EXPECT_LT(c.at(11.3).alpha(), 255);
    EXPECT_EQ(c.at(11.6), red);

    const LabLiquidColor before = c;
    c.retarget(red, 11.2);
    EXPECT_EQ(c.start, before.start);
    EXPECT_EQ(c.at(11.3), before.at(11.3));
}

TEST(LabHash, RepeatableInUnitRange)
{
    for (int n : {0, 1, 7, 1000}) {
        EXPECT_EQ(labHash(n), labHash(n));
        EXPECT_GE(labHash(n), 0.0);
        EXPECT_LT(labHash(n), 1.0);
    }
}

namespace {
int inkedPixels(double progress, bool flames, QRect* box = nullptr)
{
    QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const FlamePaints paints = buildFlamePaints(QColor(0xFFFFB020), true, 30);
    paintReactingMetal(&p, {60, 80}, flames ? &paints : nullptr,
                       {.metal = labSub("Na"),
                        .molten = true,
                        .seed = 3,
                        .flameHeight = 40,
                        .progress = progress,
                        .size = 30,
                        .time = 0.2});
    p.end();
    int count = 0;
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                ++count;
                bounds |= QRect(x, y, 1, 1);
            }
    if (box)
        *box = bounds;
    return count;
}
}  // namespace

TEST(ReactingMetal, ShrinksLosesItsFlamesThenVanishes)
{
    QRect fresh, late;
    const int withFlames = inkedPixels(0, true, &fresh);
    EXPECT_GT(withFlames, inkedPixels(0, false));
    // Near the end: a small piece, flames already out.
    EXPECT_EQ(inkedPixels(0.93, true, &late), inkedPixels(0.93, false));
    EXPECT_GT(inkedPixels(0.93, true), 0);
    EXPECT_LT(late.width(), 15);
    EXPECT_EQ(inkedPixels(1 / 1.06, true), 0);
    EXPECT_EQ(inkedPixels(1, true), 0);
}

TEST(LabSignsWrap, NamedChipsOrNothing)
{
    LabSignsWrap none({}, false);
    EXPECT_EQ(none.effectiveSizeHint(Qt::PreferredSize), QSizeF(0, 0));

    const std::vector<LabSign> signs{{LabSignKind::gas, "H₂", 0xFFFFFFFF},
                                     {LabSignKind::alkali, "x", 0xFFE0559B},
                                     {LabSignKind::cold, "y", 0xFF3D84C6}};
    LabSignsWrap wrap(signs, true);
    QStringList names;
    for (QGraphicsItem* item : wrap.childItems())
        for (QGraphicsItem* inner : item->childItems())
            if (auto* chip = dynamic_cast<LabSignChip*>(inner))
                names << chip->objectName();
    EXPECT_EQ(names, QStringList({"lab-sign-gas", "lab-sign-alkali", "lab-sign-cold"}));
    EXPECT_EQ(LabSignChip(signs[2], false).fill(), QColor::fromRgba(0xFFDCEFFB));
}
