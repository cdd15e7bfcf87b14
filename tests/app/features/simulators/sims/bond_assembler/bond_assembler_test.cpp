#include "app/features/simulators/sims/bond_assembler/model/bond_assembler.h"
#include "app/features/simulators/sims/bond_assembler/view/bond_assembler_screen.h"
#include "platform/ui/paint/recording_device.h"
#include "support/outside_peer.h"
#include "support/test_env.h"

#include <QFile>
#include <QPainter>
#include <QLineF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace zirvel::ba;

namespace {

const QSizeF kCanvas(800, 500);  // S = 500

BondScene sceneOf(BaSection section, const char* id)
{
    BondScene scene(section);
    const auto& list = presetsOf(section);
    for (size_t i = 0; i < list.size(); ++i)
        if (QString::fromLatin1(list[i].id) == QLatin1String(id))
            scene.selectPreset(int(i));
    return scene;
}

// Drags satellite i from where it stands onto its place and lets the snap finish.
void bond(BondScene& scene, int i, QSizeF size = kCanvas)
{
    scene.panStart(scene.satCenterPx(i, size), size);
    ASSERT_EQ(scene.dragIndex(), i);
    const QPointF target = scene.targetFor(i, size);
    scene.panUpdate({target.x() * size.width(), target.y() * size.height()}, size);
    scene.panEnd(size);
    ASSERT_EQ(scene.snapIndex(), i);
    scene.setTime(scene.time() + kSnapSeconds);
    ASSERT_TRUE(scene.bonded(i));
}

using platform::ui::PaintRecord;

// What the painter draws for the scene as it stands.
std::unique_ptr<platform::ui::RecordingDevice> drawn(const BondScene& scene)
{
    auto device = std::make_unique<platform::ui::RecordingDevice>(kCanvas.toSize());
    QPainter painter(device.get());
    BondPainter(scene).paint(painter, kCanvas);
    return device;
}

// The centres of the drawn electrons: blue dots, and red crosses of two strokes each.
struct DrawnElectrons {
    std::vector<QPointF> dots, crosses;
};

DrawnElectrons electronsDrawn(const platform::ui::RecordingDevice& device)
{
    DrawnElectrons out;
    for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Ellipse))
        if (r->filled() && r->fillColor().rgb() == QColor(0x4D, 0xAB, 0xF7).rgb())
            out.dots.push_back(r->deviceBounds().center());
    const auto lines = device.ofKind(PaintRecord::Kind::Line);
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        const QPointF a = lines[i]->transform.map(lines[i]->line.center());
        const QPointF b = lines[i + 1]->transform.map(lines[i + 1]->line.center());
        EXPECT_LT(QLineF(a, b).length(), 1e-6) << "a cross's strokes meet in its centre";
        out.crosses.push_back(a);
    }
    EXPECT_EQ(lines.size() % 2, 0u);
    return out;
}

// The drawn text runs equal to `text`, with the centres of their boxes.
std::vector<QPointF> textsAt(const platform::ui::RecordingDevice& device, const QString& text)
{
    std::vector<QPointF> out;
    for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Text))
        if (r->text == text)
            out.push_back(r->deviceBounds().center());
    return out;
}

}  // namespace

TEST(BondAssembler, TheSlugChoosesTheFirstSection)
{
    const struct {
        const char* slug;
        BaSection section;
    } rows[] = {
        {"METALL_bond", BaSection::metallic},   {"ionic", BaSection::ionic},
        {"covalent_formation", BaSection::ionic}, {"polar_bonds", BaSection::nonpolar},
        {"", BaSection::nonpolar},
    };
    for (const auto& row : rows)
        EXPECT_EQ(initialSection(QString::fromLatin1(row.slug)), row.section) << row.slug;
}

TEST(BondAssembler, ChipsResetOnlyWhenTheyChangeSomething)
{
    BondScene scene(BaSection::polar);
    scene.selectPreset(2);  // water
    bond(scene, 0);
    scene.selectSection(BaSection::polar);
    scene.selectPreset(2);
    EXPECT_TRUE(scene.bonded(0));
    scene.selectSection(BaSection::ionic);
    EXPECT_EQ(scene.presetIndex(), 0);
    EXPECT_EQ(scene.satellites(), 1);
    scene.selectSection(BaSection::metallic);
    EXPECT_EQ(scene.preset(), nullptr);
    EXPECT_EQ(scene.satellites(), 0);
}

TEST(BondAssembler, GeometryOfPlacesPicksAndDrags)
{
    EXPECT_EQ(BondScene::anchorCenter(kCanvas), QPointF(504, 250));
    const struct {
        BaSection section;
        const char* id;
        double distance;
    } places[] = {{BaSection::nonpolar, "h2", 82}, {BaSection::ionic, "nacl", 145.6}};
    for (const auto& row : places) {
        const BondScene scene = sceneOf(row.section, row.id);
        const QPointF t = scene.targetFor(0, kCanvas);
        EXPECT_NEAR(504 - t.x() * 800, row.distance, 1e-9) << row.id;
        EXPECT_NEAR(t.y() * 500, 250, 1e-9) << row.id;
    }

    // H₂'s satellite waits at (160, 250) with r = 50: a pick at exactly 1.5 r hits, beyond misses.
    BondScene scene = sceneOf(BaSection::nonpolar, "h2");
    scene.panStart({160 + 75.01, 250}, kCanvas);
    EXPECT_FALSE(scene.dragIndex());
    scene.panStart({160 + 75, 250}, kCanvas);
    EXPECT_EQ(scene.dragIndex(), 0);
    scene.panUpdate({-50, 900}, kCanvas);
    EXPECT_EQ(scene.satCenterPx(0, kCanvas), QPointF(0.06 * 800, 0.9 * 500));
    scene.panUpdate({2000, -10}, kCanvas);
    EXPECT_EQ(scene.satCenterPx(0, kCanvas), QPointF(0.94 * 800, 0.1 * 500));
    // Dropped far away it stays free where it was released and can be picked again.
    scene.panEnd(kCanvas);
    EXPECT_FALSE(scene.snapIndex());
    EXPECT_FALSE(scene.bonded(0));
    scene.panStart(scene.satCenterPx(0, kCanvas), kCanvas);
    EXPECT_EQ(scene.dragIndex(), 0);
}

TEST(BondAssembler, ADropNearItsPlaceSnapsWithOvershootAndBondsAtTheEnd)
{
    BondScene scene = sceneOf(BaSection::nonpolar, "h2");
    const QPointF target(504 - 82, 250);
    // Within 1.6 × anchor radius × S (80 px) of the place.
    scene.panStart({160, 250}, kCanvas);
    scene.panUpdate(target - QPointF(79, 0), kCanvas);
    scene.panEnd(kCanvas);
    ASSERT_EQ(scene.snapIndex(), 0);
    // No pick while a snap runs.
    scene.panStart(scene.satCenterPx(0, kCanvas), kCanvas);
    EXPECT_FALSE(scene.dragIndex());
    double furthest = 0;
    for (int ms = 0; ms < 700; ms += 10) {
        scene.setTime(ms / 1000.0);
        furthest = std::max(furthest, scene.satCenterPx(0, kCanvas).x());
        EXPECT_FALSE(scene.bonded(0)) << ms;
    }
    EXPECT_GT(furthest, target.x() + 1);  // overshoots its place a little
    scene.setTime(0.7);
    EXPECT_TRUE(scene.bonded(0));
    EXPECT_TRUE(scene.done());
    EXPECT_EQ(scene.satCenterPx(0, kCanvas), target);

    // A reset mid-snap bonds nothing, also once the snap's time has passed.
    BondScene again = sceneOf(BaSection::nonpolar, "h2");
    again.panStart({160, 250}, kCanvas);
    again.panUpdate(target, kCanvas);
    again.panEnd(kCanvas);
    again.setTime(0.3);
    again.resetScene();
    again.setTime(2);
    EXPECT_FALSE(again.bonded(0));
    EXPECT_EQ(again.satCenterPx(0, kCanvas), QPointF(160, 250));
}

TEST(BondAssembler, WaterIsDoneOnlyWithBothHydrogens)
{
    BondScene scene = sceneOf(BaSection::polar, "h2o");
    bond(scene, 0);
    EXPECT_FALSE(scene.done());
    bond(scene, 1);
    EXPECT_TRUE(scene.done());
}

TEST(BondAssembler, CopperTapsFreeOneAtomEachAndTheTwelfthCompletes)
{
    BondScene scene(BaSection::metallic);
    scene.panStart(BondScene::copperHome(0, kCanvas), kCanvas);
    EXPECT_FALSE(scene.dragIndex());
    scene.tapUp(BondScene::copperHome(0, kCanvas) + QPointF(45.01, 0), kCanvas);
    EXPECT_TRUE(scene.freed().isEmpty());
    for (int i = 0; i < kCopperAtoms; ++i) {
        EXPECT_FALSE(scene.done()) << i;
        scene.setTime(i * 0.5);
        scene.tapUp(BondScene::copperHome(i, kCanvas) + QPointF(0, 45), kCanvas);
        scene.tapUp(BondScene::copperHome(i, kCanvas), kCanvas);  // a second tap frees nothing
        EXPECT_EQ(scene.freed().size(), i + 1);
        // One electron per atom, bound or free, all through the scene.
        for (const double later : {0.0, 0.2, 0.8, 1.7})
            EXPECT_EQ(scene.electrons(kCanvas).size(), 12u) << i << " " << later;
    }
    EXPECT_TRUE(scene.done());
    EXPECT_EQ(scene.electrons(kCanvas).size(), 12u);
    scene.resetScene();
    EXPECT_TRUE(scene.freed().isEmpty());
}

// Before a bond chlorine shows pairs right, top and left and one electron alone below.
TEST(BondAssembler, LewisRingOfSevenAndHydrogensSingleCross)
{
    const BondScene scene = sceneOf(BaSection::polar, "hcl");
    const auto electrons = scene.electrons(kCanvas);
    const QPointF anchor = BondScene::anchorCenter(kCanvas);
    int right = 0, top = 0, left = 0, below = 0, crosses = 0;
    for (const BaElectron& e : electrons) {
        if (e.atom != -1) {
            ++crosses;
            EXPECT_TRUE(e.cross);
            EXPECT_GT(e.at.x(), 160);  // on the hydrogen's right
            continue;
        }
        const QPointF d = e.at - anchor;
        if (std::abs(d.x()) > std::abs(d.y()))
            (d.x() > 0 ? right : left)++;
        else
            (d.y() < 0 ? top : below)++;
    }
    EXPECT_EQ(crosses, 1);
    EXPECT_EQ((std::array{right, top, left, below}), (std::array{2, 2, 2, 1}));
}

TEST(BondAssembler, SharedPairsSitWhereTheElectronegativitySaysAndTheCountStaysPut)
{
    // H₂: one dot and one cross, astride the middle of the bond.
    {
        BondScene scene = sceneOf(BaSection::nonpolar, "h2");
        bond(scene, 0);
        const auto e = scene.electrons(kCanvas);
        ASSERT_EQ(e.size(), 2u);
        EXPECT_NE(e[0].cross, e[1].cross);
        const QPointF mid = (e[0].at + e[1].at) / 2;
        EXPECT_NEAR(mid.x(), 504 - 41, 1e-6);
    }
    // HF: the pair at 0.62 of the way from H to F.
    {
        BondScene scene = sceneOf(BaSection::polar, "hf");
        bond(scene, 0);
        const QPointF h = scene.satCenterPx(0, kCanvas), f = BondScene::anchorCenter(kCanvas);
        QPointF mid;
        for (const BaElectron& e : scene.electrons(kCanvas))
            if (e.bond == 0)
                mid += e.at / 2;
        EXPECT_NEAR(QLineF(h, mid).length() / QLineF(h, f).length(), 0.62, 1e-6);
    }
    // The electrons drawn stay the same through the whole snap.
    const struct {
        BaSection section;
        const char* id;
        size_t count;
    } rows[] = {{BaSection::nonpolar, "n2", 10},
                {BaSection::polar, "h2o", 8},
                {BaSection::ionic, "mgo", 8}};
    for (const auto& row : rows) {
        BondScene scene = sceneOf(row.section, row.id);
        for (int i = 0; i < scene.satellites(); ++i) {
            scene.panStart(scene.satCenterPx(i, kCanvas), kCanvas);
            const QPointF t = scene.targetFor(i, kCanvas);
            scene.panUpdate({t.x() * 800, t.y() * 500}, kCanvas);
            scene.panEnd(kCanvas);
            const double start = scene.time();
            for (int ms = 0; ms <= 700; ms += 35) {
                scene.setTime(start + ms / 1000.0);
                EXPECT_EQ(scene.electrons(kCanvas).size(), row.count) << row.id << " " << ms;
            }
        }
        EXPECT_TRUE(scene.done()) << row.id;
    }
}

// Every covalent preset, once bonded, gives each atom eight electrons (hydrogen two): twice
// its shared pairs plus its own lone electrons.
TEST(BondAssembler, EveryCovalentAtomEndsWithAFullShell)
{
    for (const BaSection section : {BaSection::nonpolar, BaSection::polar}) {
        const auto& list = presetsOf(section);
        for (size_t p = 0; p < list.size(); ++p) {
            BondScene scene(section);
            scene.selectPreset(int(p));
            for (int i = 0; i < scene.satellites(); ++i)
                bond(scene, i);
            const auto electrons = scene.electrons(kCanvas);
            const auto shell = [&](int atom) {
                int n = 0;
                for (const BaElectron& e : electrons) {
                    const bool own = e.atom == atom && e.bond == -1;
                    const bool shared = e.bond != -1 && (atom == -1 || e.bond == atom);
                    n += own || shared;
                }
                return n;
            };
            const auto full = [](const BaAtomDef* a) {
                return QString::fromLatin1(a->symbol) == "H" ? 2 : 8;
            };
            EXPECT_EQ(shell(-1), full(list[p].anchor)) << list[p].id;
            for (int i = 0; i < scene.satellites(); ++i)
                EXPECT_EQ(shell(i), full(list[p].satellites[size_t(i)].atom)) << list[p].id;
        }
    }
}

TEST(BondAssembler, IonicElectronsFlyInTheirWindowsAndLand)
{
    BondScene scene = sceneOf(BaSection::ionic, "mgo");
    scene.panStart(scene.satCenterPx(0, kCanvas), kCanvas);
    const QPointF t = scene.targetFor(0, kCanvas);
    scene.panUpdate({t.x() * 800, t.y() * 500}, kCanvas);
    scene.panEnd(kCanvas);
    const auto large = [&] {
        int n = 0;
        for (const BaElectron& e : scene.electrons(kCanvas))
            n += e.atom == -1 && e.radius > electronRadius(500);
        return n;
    };
    // The electrons on their way: those of the magnesium that have left their resting place on
    // its ring, facing the oxygen.
    const auto flying = [&] {
        const QPointF mg = scene.satCenterPx(0, kCanvas);
        const double ring =
            scene.preset()->satellites[0].atom->radius * 500 + electronRadius(500) + 5;
        const QPointF toward = BondScene::anchorCenter(kCanvas) - mg;
        const QPointF rest = mg + toward / std::hypot(toward.x(), toward.y()) * ring;
        int n = 0;
        for (const BaElectron& e : scene.electrons(kCanvas))
            n += e.atom == 0 && QLineF(e.at, rest).length() > 0.01;
        return n;
    };
    const struct {
        double snap;
        int landed, flying;
    } rows[] = {{0.30, 0, 0}, {0.34, 0, 0}, {0.38, 0, 1}, {0.52, 0, 1}, {0.56, 0, 2},
                {0.76, 0, 2}, {0.78, 1, 1}, {0.94, 1, 1}, {0.96, 2, 0}};
    for (const auto& row : rows) {
        scene.setTime(row.snap * kSnapSeconds);
        EXPECT_EQ(large(), row.landed) << row.snap;
        EXPECT_EQ(flying(), row.flying) << row.snap;
        EXPECT_EQ(scene.electrons(kCanvas).size(), 8u) << row.snap;
    }
}

TEST(BondAssembler, ElectronSizeKeepsToItsBounds)
{
    EXPECT_EQ(electronRadius(100), 3);
    EXPECT_EQ(electronRadius(2000), 7);
    EXPECT_DOUBLE_EQ(electronRadius(250), 4);
}

// In each polar preset the anchor is the more electronegative atom, also by the Blue Obelisk
// data (bodr).
TEST(BondAssembler, PolarAnchorsAreTheMoreElectronegativeByOutsideData)
{
    QFile file(QStringLiteral("/usr/share/bodr/elements.xml"));
    ZIRVEL_REQUIRE_PEER(file.open(QIODevice::ReadOnly), "bodr");
    const QString xml = QString::fromUtf8(file.readAll());
    const auto pauling = [&](const char* symbol) {
        const QRegularExpression re(
            QStringLiteral("<atom id=\"%1\">.*?electronegativityPauling[^>]*>([0-9.]+)<")
                .arg(QString::fromLatin1(symbol)),
            QRegularExpression::DotMatchesEverythingOption);
        const auto m = re.match(xml);
        return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
    };
    for (const BaPresetDef& p : presetsOf(BaSection::polar))
        for (const BaSatelliteDef& s : p.satellites) {
            EXPECT_GT(p.anchor->electronegativity, s.atom->electronegativity) << p.id;
            EXPECT_GT(pauling(p.anchor->symbol), pauling(s.atom->symbol)) << p.id;
            EXPECT_GT(pauling(s.atom->symbol), 0) << p.id;
        }
}

// Each covalent atom carries its electronegativity under it; the ionic section shows none.
TEST(BondAssemblerPainter, ElectronegativityStandsUnderEachCovalentAtom)
{
    test_support::TestEnv env;
    const BondScene hcl = sceneOf(BaSection::polar, "hcl");
    const auto device = drawn(hcl);
    const struct {
        const char* text;
        QPointF centre;
        double radius;
    } rows[] = {{"Ц.С.Ч 3,2", BondScene::anchorCenter(kCanvas), 0.13 * 500},
                {"Ц.С.Ч 2,2", hcl.satCenterPx(0, kCanvas), 0.1 * 500}};
    for (const auto& row : rows) {
        const auto at = textsAt(*device, QString::fromUtf8(row.text));
        ASSERT_EQ(at.size(), 1u) << row.text << "\n" << device->dump().toStdString();
        EXPECT_NEAR(at[0].x(), row.centre.x(), 1) << row.text;
        EXPECT_GT(at[0].y(), row.centre.y() + row.radius) << row.text;
        EXPECT_LT(at[0].y(), row.centre.y() + row.radius + 40) << row.text;
    }
    for (const QString& text : drawn(sceneOf(BaSection::ionic, "nacl"))->texts())
        EXPECT_FALSE(text.contains(QStringLiteral("Ц.С.Ч"))) << text.toStdString();
}

// N≡N as drawn: three pairs between the atoms, each one dot and one cross side by side across
// the bond, and one pair behind each nitrogen.
TEST(BondAssemblerPainter, TripleBondDrawsThreeSharedPairsAndALonePairEach)
{
    test_support::TestEnv env;
    BondScene n2 = sceneOf(BaSection::nonpolar, "n2");
    bond(n2, 0);
    const DrawnElectrons e = electronsDrawn(*drawn(n2));
    const QPointF a = BondScene::anchorCenter(kCanvas), b = n2.satCenterPx(0, kCanvas);
    const double length = QLineF(b, a).length();
    const QPointF axis = (a - b) / length;
    // Along the bond from the satellite (0) to the anchor (1), and across it.
    const auto along = [&](QPointF p) { return QPointF::dotProduct(p - b, axis) / length; };
    const QPointF normal(-axis.y(), axis.x());
    const auto across = [&](QPointF p) { return QPointF::dotProduct(p - b, normal); };

    std::vector<QPointF> sharedDots, sharedCrosses, behindA, behindB;
    const auto sort = [&](const std::vector<QPointF>& list, std::vector<QPointF>& shared) {
        for (const QPointF& p : list) {
            const double u = along(p);
            (u > 1 ? behindA : u < 0 ? behindB : shared).push_back(p);
        }
    };
    sort(e.dots, sharedDots);
    sort(e.crosses, sharedCrosses);
    ASSERT_EQ(sharedDots.size(), 3u);
    ASSERT_EQ(sharedCrosses.size(), 3u);
    // Every shared dot has its cross at the same place across the bond, beside it along it.
    std::vector<double> offsets;
    for (const QPointF& dot : sharedDots) {
        int partners = 0;
        for (const QPointF& cross : sharedCrosses)
            partners += std::abs(across(dot) - across(cross)) < 1 &&
                        QLineF(dot, cross).length() < 0.2 * length;
        EXPECT_EQ(partners, 1);
        offsets.push_back(across(dot));
    }
    std::sort(offsets.begin(), offsets.end());
    EXPECT_GT(offsets[1] - offsets[0], 10);
    EXPECT_GT(offsets[2] - offsets[1], 10);
    const double ring = 0.125 * 500 + electronRadius(500) + 5;
    for (const auto& [behind, centre] : {std::pair{behindA, a}, std::pair{behindB, b}}) {
        ASSERT_EQ(behind.size(), 2u);
        for (const QPointF& p : behind)
            EXPECT_NEAR(QLineF(p, centre).length(), ring, 1e-6);
        // A pair: the two close together on the far side.
        EXPECT_LT(QLineF(behind[0], behind[1]).length(), 0.5 * ring);
    }
}

// Partial charges belong to a finished polar molecule: water shows them only once both
// hydrogens are bonded, δ⁻ over the oxygen and δ⁺ over each hydrogen.
TEST(BondAssemblerPainter, PartialChargesOnlyOnceTheMoleculeIsWhole)
{
    test_support::TestEnv env;
    BondScene water = sceneOf(BaSection::polar, "h2o");
    const auto count = [&](const char* text) {
        return textsAt(*drawn(water), QString::fromUtf8(text)).size();
    };
    EXPECT_EQ(count("δ⁻") + count("δ⁺"), 0u) << "none bonded";
    bond(water, 0);
    EXPECT_EQ(count("δ⁻") + count("δ⁺"), 0u) << "one bonded";
    // The second hydrogen half way through its snap.
    water.panStart(water.satCenterPx(1, kCanvas), kCanvas);
    const QPointF t = water.targetFor(1, kCanvas);
    water.panUpdate({t.x() * 800, t.y() * 500}, kCanvas);
    water.panEnd(kCanvas);
    water.setTime(water.time() + kSnapSeconds / 2);
    EXPECT_EQ(count("δ⁻") + count("δ⁺"), 0u) << "second snapping";
    water.setTime(water.time() + kSnapSeconds);
    ASSERT_TRUE(water.done());
    const auto device = drawn(water);
    const auto minus = textsAt(*device, QStringLiteral("δ⁻"));
    const auto plus = textsAt(*device, QStringLiteral("δ⁺"));
    ASSERT_EQ(minus.size(), 1u);
    ASSERT_EQ(plus.size(), 2u);
    const QPointF o = BondScene::anchorCenter(kCanvas);
    EXPECT_NEAR(minus[0].x(), o.x(), 1);
    EXPECT_LT(minus[0].y(), o.y() - 0.125 * 500);
    for (int i = 0; i < 2; ++i) {
        const QPointF h = water.satCenterPx(i, kCanvas);
        EXPECT_NEAR(plus[size_t(i)].x(), h.x(), 1) << i;
        EXPECT_LT(plus[size_t(i)].y(), h.y() - 0.1 * 500) << i;
    }
}

// Magnesium oxide shows its ion charges and the glow of the ionic bond only once the snap is
// over; before, the atoms carry their bare symbols.
TEST(BondAssemblerPainter, IonChargesAndTheGlowComeAfterTheTransfer)
{
    test_support::TestEnv env;
    BondScene mgo = sceneOf(BaSection::ionic, "mgo");
    const double rA = mgo.preset()->anchor->radius * 500;
    const QPointF o = BondScene::anchorCenter(kCanvas);
    const auto glows = [&](const platform::ui::RecordingDevice& device) {
        const QPointF mid = (o + mgo.satCenterPx(0, kCanvas)) / 2;
        int n = 0;
        for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Ellipse))
            n += !r->filled() && r->deviceBounds().width() > 2 * 1.85 * rA &&
                 QLineF(r->deviceBounds().center(), mid).length() < 1;
        return n;
    };
    // A label may be drawn in runs (the superscripts come from a fallback font): read them joined.
    const auto has = [](const platform::ui::RecordingDevice& device, const char* text) {
        return device.texts().join(QString()).contains(QString::fromUtf8(text));
    };
    {
        const auto device = drawn(mgo);
        EXPECT_TRUE(has(*device, "Mg") && has(*device, "O"));
        EXPECT_FALSE(has(*device, "⁺") || has(*device, "⁻"));
        EXPECT_EQ(glows(*device), 0);
    }
    mgo.panStart(mgo.satCenterPx(0, kCanvas), kCanvas);
    const QPointF t = mgo.targetFor(0, kCanvas);
    mgo.panUpdate({t.x() * 800, t.y() * 500}, kCanvas);
    mgo.panEnd(kCanvas);
    mgo.setTime(mgo.time() + 0.9 * kSnapSeconds);
    {
        const auto device = drawn(mgo);
        EXPECT_FALSE(has(*device, "⁺") || has(*device, "⁻")) << "still snapping";
        EXPECT_EQ(glows(*device), 0);
    }
    mgo.setTime(mgo.time() + kSnapSeconds);
    ASSERT_TRUE(mgo.done());
    const auto device = drawn(mgo);
    EXPECT_TRUE(has(*device, "Mg²⁺")) << device->dump().toStdString();
    EXPECT_TRUE(has(*device, "O²⁻"));
    EXPECT_EQ(glows(*device), 1);
}
