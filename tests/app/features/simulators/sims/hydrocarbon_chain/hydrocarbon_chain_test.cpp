#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/hydrocarbon_chain/model/hydrocarbon_chain.h"
#include "app/features/simulators/sims/hydrocarbon_chain/view/hydrocarbon_chain_screen.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/recording_device.h"
#include "support/outside_peer.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::hc;

namespace {

QString ascii(QString formula)
{
    for (auto& c : formula)
        if (c.unicode() >= 0x2080 && c.unicode() <= 0x2089)
            c = QChar(char16_t(u'0' + (c.unicode() - 0x2080)));
    return formula;
}

}  // namespace

TEST(HydrocarbonChain, EveryCarbonHasFourBondsAndTheChainTwoNPlusTwoHydrogens)
{
    for (int n = kMinCarbons; n <= kMaxCarbons; ++n) {
        const ChainDrawing d = chainDrawing(n, QSizeF(600, 300));
        ASSERT_EQ(int(d.carbons.size()), n);
        size_t hydrogens = 0;
        for (int i = 0; i < n; ++i) {
            const int chainBonds = (i > 0) + (i < n - 1);
            EXPECT_EQ(chainBonds + int(d.hydrogens[size_t(i)].size()), 4) << n << " C" << i;
            hydrogens += d.hydrogens[size_t(i)].size();
            // Hydrogens stand off the carbon, never on the chain's next carbon.
            for (const QPointF& h : d.hydrogens[size_t(i)]) {
                EXPECT_GT(QLineF(h, d.carbons[size_t(i)]).length(), d.carbonRadius) << n;
                for (const QPointF& c : d.carbons)
                    EXPECT_GT(QLineF(h, c).length(), d.carbonRadius * 1.2) << n << " C" << i;
            }
        }
        EXPECT_EQ(int(hydrogens), 2 * n + 2) << n;
        EXPECT_EQ(ascii(alkaneFormula(n)),
                  n == 1 ? QStringLiteral("CH4") : QStringLiteral("C%1H%2").arg(n).arg(2 * n + 2));
    }
    EXPECT_EQ(alkaneFormula(1), QStringLiteral("CH₄"));
    EXPECT_EQ(alkaneFormula(4), QStringLiteral("C₄H₁₀"));
}

TEST(HydrocarbonChain, SizesAndTheZigZag)
{
    // The drawing grows above 190 px of height and never shrinks below its base size.
    const struct {
        int carbons;
        double height, scale, radius;
    } rows[] = {{4, 95, 1, 18}, {4, 380, 2, 36}, {5, 190, 1, 15}, {6, 570, 3, 45}};
    for (const auto& row : rows) {
        const ChainDrawing d = chainDrawing(row.carbons, QSizeF(2 * row.height, row.height));
        EXPECT_DOUBLE_EQ(d.scale, row.scale) << row.height;
        EXPECT_DOUBLE_EQ(d.carbonRadius, row.radius) << row.carbons;
    }
    const ChainDrawing methane = chainDrawing(1, QSizeF(400, 200));
    EXPECT_EQ(methane.carbons[0], QPointF(200, 76));
    const ChainDrawing propane = chainDrawing(3, QSizeF(400, 200));
    EXPECT_EQ(propane.carbons[0], QPointF(48, 76));
    EXPECT_EQ(propane.carbons[1], QPointF(200, 132));
    EXPECT_EQ(propane.carbons[2], QPointF(352, 76));
    // The middle carbon sits low: its two hydrogens splay downwards, one to each side.
    EXPECT_EQ(hydrogenDirections(3, 1), (std::vector<QPointF>{{-0.5, 0.866}, {0.5, 0.866}}));
}

// No two atoms are drawn over each other, at any length and size, and each carries its letter.
TEST(HydrocarbonChain, AtomsStandApartAndCarryTheirLetters)
{
    test_support::TestEnv env;
    for (int n = kMinCarbons; n <= kMaxCarbons; ++n)
        for (const QSizeF size : {QSizeF(380, 190), QSizeF(600, 300), QSizeF(900, 300), QSizeF(700, 560)}) {
            SCOPED_TRACE(testing::Message() << n << " carbons in " << size.width() << "×" << size.height());
            const ChainDrawing d = chainDrawing(n, size);
            struct Atom {
                QPointF at;
                double r;
            };
            std::vector<Atom> atoms;
            for (size_t i = 0; i < d.carbons.size(); ++i) {
                atoms.push_back({d.carbons[i], d.carbonRadius});
                for (const QPointF& h : d.hydrogens[i])
                    atoms.push_back({h, d.carbonRadius / 2});
            }
            for (size_t a = 0; a < atoms.size(); ++a)
                for (size_t b = a + 1; b < atoms.size(); ++b)
                    EXPECT_GE(QLineF(atoms[a].at, atoms[b].at).length(), atoms[a].r + atoms[b].r)
                        << "atoms " << a << " and " << b;

            platform::ui::RecordingDevice device(size.toSize());
            QPainter p(&device);
            ChainPainter(n).paint(p, size);
            p.end();
            int cs = 0, hs = 0;
            for (const auto* t : device.ofKind(platform::ui::PaintRecord::Kind::Text)) {
                cs += t->text == u"C";
                hs += t->text == u"H";
            }
            EXPECT_EQ(cs, n);
            EXPECT_EQ(hs, 2 * n + 2);
        }
}

// The formulas agree with python3-periodictable's reading of them.
TEST(HydrocarbonChain, FormulasParseOutsideToAlkaneCounts)
{
    QString input;
    for (int n = kMinCarbons; n <= kMaxCarbons; ++n)
        input += ascii(alkaneFormula(n)) + QStringLiteral("\t%1\t%2\n").arg(n).arg(2 * n + 2);
    const QString script = QStringLiteral(
        "import periodictable as p, sys\n"
        "bad = 0\n"
        "for line in sys.stdin.read().splitlines():\n"
        "    f, c, h = line.split('\\t')\n"
        "    a = {str(k): v for k, v in p.formula(f).atoms.items()}\n"
        "    if a != {'C': int(c), 'H': int(h)}:\n"
        "        bad += 1\n"
        "        print(f, a)\n"
        "print('checked', bad)\n");
    QProcess python;
    python.start("/usr/bin/python3", {"-c", script});
    ZIRVEL_REQUIRE_PEER(python.waitForStarted(5000), "python3-periodictable");
    python.write(input.toUtf8());
    python.closeWriteChannel();
    ZIRVEL_REQUIRE_PEER(python.waitForFinished(30000) && python.exitCode() == 0,
                        "python3-periodictable");
    const QString out = QString::fromUtf8(python.readAllStandardOutput());
    EXPECT_TRUE(out.endsWith(QStringLiteral("checked 0\n"))) << out.toStdString();
}

class HydrocarbonChainScreen : public test_support::ui::PointerSceneTest {
protected:
    QString heading() const
    {
        auto* text = dynamic_cast<FitText*>(platform::ui::findByKey(screen, "hc-heading"));
        return text ? text->shownText() : QString();
    }
    QGraphicsItem* item(const char* key) const { return platform::ui::findByKey(screen, key); }
    void tap(const char* key)
    {
        QGraphicsItem* button = item(key);
        ASSERT_TRUE(button) << key;
        click(button->mapToScene(button->boundingRect().center()));
        QCoreApplication::processEvents();
    }

    test_support::TestEnv env;
    HydrocarbonChainSimulator* screen = nullptr;
};

TEST_F(HydrocarbonChainScreen, StepsFromMethaneToHexaneWithTheEndButtonsDimmed)
{
    screen = new HydrocarbonChainSimulator;
    scene.addItem(screen);
    screen->resize(800, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(heading(), QStringLiteral("Метан   CH₄"));
    EXPECT_LT(item("hc-carbons-minus")->opacity(), 0.5);
    EXPECT_DOUBLE_EQ(item("hc-carbons-plus")->opacity(), 1.0);
    tap("hc-carbons-minus");
    EXPECT_EQ(screen->carbons(), 1);
    for (int i = 0; i < 7; ++i)
        tap("hc-carbons-plus");
    EXPECT_EQ(screen->carbons(), 6);
    EXPECT_EQ(heading(), QStringLiteral("Гексан   C₆H₁₄"));
    EXPECT_LT(item("hc-carbons-plus")->opacity(), 0.5);
    EXPECT_DOUBLE_EQ(item("hc-carbons-minus")->opacity(), 1.0);
    // The picture keeps its 2 : 1 shape.
    const QRectF picture = item("hc-picture")->sceneBoundingRect();
    EXPECT_NEAR(picture.width(), 2 * picture.height(), 1.0);
}
