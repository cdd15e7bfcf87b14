#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/electron_transfer/model/electron_transfer.h"
#include "app/features/simulators/sims/electron_transfer/view/electron_transfer_screen.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/recording_device.h"
#include "support/outside_peer.h"
#include "support/run_task.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QGraphicsScene>
#include <QLineF>
#include <QPainter>
#include <QProcess>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::et;

namespace {

const EtPairDef& pairOf(const char* formula)
{
    for (const EtPairDef& p : kPairs)
        if (QString::fromUtf8(p.formula) == QString::fromUtf8(formula))
            return p;
    ADD_FAILURE() << formula;
    return kPairs[0];
}

int indexOf(const char* formula)
{
    return int(&pairOf(formula) - kPairs.data());
}

void expectNear(QPointF a, QPointF b, const char* what)
{
    EXPECT_LT(QLineF(a, b).length(), 1e-6) << what << " " << a.x() << "," << a.y() << " vs "
                                           << b.x() << "," << b.y();
}

QString ascii(QString formula)
{
    for (auto& c : formula)
        if (c.unicode() >= 0x2080 && c.unicode() <= 0x2089)
            c = QChar(char16_t(u'0' + (c.unicode() - 0x2080)));
    return formula;
}

const QSizeF kCanvas(600, 400);  // m = 400

}  // namespace

// Every pair balances its charges and fills each non-metal's outer shell to eight.
TEST(ElectronTransfer, EveryPairBalancesAndFillsTheNonMetalToEight)
{
    for (const EtPairDef& p : kPairs) {
        EXPECT_EQ(p.metalCount * p.metalCharge, p.nonMetalCount * p.nonMetalCharge())
            << p.formula;
        const EtFrame f = etFrame(p, kCanvas, 1.0);
        std::vector<int> received(f.nonMetals.size(), 0);
        for (const EtTransfer& t : f.transfers) {
            ++received[size_t(t.nonMetalIndex)];
            expectNear(t.electron, t.to, p.formula);
        }
        for (size_t i = 0; i < received.size(); ++i) {
            EXPECT_EQ(p.valence + received[i], 8) << p.formula;
            EXPECT_EQ(received[i], p.nonMetalCharge()) << p.formula;
            EXPECT_TRUE(f.nonMetalCharged[i]) << p.formula;
        }
        // Each arriving electron takes a place no own electron holds.
        for (const EtTransfer& t : f.transfers)
            for (const QPointF& own : f.nonMetalElectrons[size_t(t.nonMetalIndex)])
                EXPECT_GT(QLineF(own, t.to).length(), 1.0) << p.formula;
    }
}

// The formulas agree with python3-periodictable's reading of them and with the pair's counts.
TEST(ElectronTransfer, FormulasParseOutsideToThePairsCounts)
{
    QString input;
    for (const EtPairDef& p : kPairs)
        input += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                     .arg(ascii(QString::fromUtf8(p.formula)), QString::fromUtf8(p.metal))
                     .arg(p.metalCount)
                     .arg(QString::fromUtf8(p.nonMetal))
                     .arg(p.nonMetalCount);
    const QString script = QStringLiteral(
        "import periodictable as p, sys\n"
        "bad = 0\n"
        "for line in sys.stdin.read().splitlines():\n"
        "    f, m, mc, n, nc = line.split('\\t')\n"
        "    a = {str(k): v for k, v in p.formula(f).atoms.items()}\n"
        "    if a != {m: int(mc), n: int(nc)}:\n"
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

TEST(ElectronTransfer, SodiumChlorideFromStartToEnd)
{
    const EtPairDef& nacl = pairOf("NaCl");
    const EtFrame start = etFrame(nacl, kCanvas, 0);
    EXPECT_DOUBLE_EQ(start.atomRadius, 80);
    ASSERT_EQ(start.transfers.size(), 1u);
    // The leaving electron sits on Na's shell straight right; Cl holds places 0 to 6.
    expectNear(start.transfers[0].electron, start.metals[0] + QPointF(start.shellRadius, 0),
               "start");
    EXPECT_EQ(start.nonMetalElectrons[0].size(), 7u);
    expectNear(start.nonMetalElectrons[0][0],
               start.nonMetals[0] - QPointF(0, start.shellRadius), "place 0");
    EXPECT_FALSE(start.metalCharged[0]);
    EXPECT_FALSE(start.nonMetalCharged[0]);

    const EtFrame end = etFrame(nacl, kCanvas, 1);
    expectNear(end.transfers[0].electron, shellPlace(end.nonMetals[0], end.shellRadius, 7),
               "place 7");
    EXPECT_LT(end.transfers[0].electron.x(), end.nonMetals[0].x());
    EXPECT_LT(end.transfers[0].electron.y(), end.nonMetals[0].y());
    EXPECT_TRUE(end.metalCharged[0] && end.nonMetalCharged[0]);
    // The ions drift 3 % of the width each toward the other.
    EXPECT_DOUBLE_EQ(end.metals[0].x() - start.metals[0].x(), 18);
    EXPECT_DOUBLE_EQ(start.nonMetals[0].x() - end.nonMetals[0].x(), 18);
    // Half way the first path bulges upward.
    EXPECT_LT(etFrame(nacl, kCanvas, 0.5).transfers[0].electron.y(), start.metals[0].y());
}

TEST(ElectronTransfer, TwoElectronsStaggerAndChargesWaitForEveryArrival)
{
    const EtPairDef& mgo = pairOf("MgO");
    const EtFrame start = etFrame(mgo, kCanvas, 0);
    ASSERT_EQ(start.transfers.size(), 2u);
    const double S = start.shellRadius;
    const QPointF diag = QPointF(S, S) / std::sqrt(2.0);
    expectNear(start.transfers[0].from, start.metals[0] + QPointF(diag.x(), -diag.y()), "−45°");
    expectNear(start.transfers[1].from, start.metals[0] + diag, "+45°");
    expectNear(start.transfers[0].to, shellPlace(start.nonMetals[0], S, 6), "place 6");
    expectNear(start.transfers[1].to, shellPlace(start.nonMetals[0], S, 7), "place 7");
    EXPECT_EQ(start.transfers[0].bend, -1);
    EXPECT_EQ(start.transfers[1].bend, 1);

    const struct {
        double t, first, second;
    } timing[] = {{0.18, 0.18 / 0.82, 0}, {0.82, 1, 0.64 / 0.82}, {1, 1, 1}};
    for (const auto& row : timing) {
        EXPECT_NEAR(transferProgress(0, 2, row.t), row.first, 1e-9) << row.t;
        EXPECT_NEAR(transferProgress(1, 2, row.t), row.second, 1e-9) << row.t;
    }
    EXPECT_FALSE(etFrame(mgo, kCanvas, 0.99).nonMetalCharged[0]);
    EXPECT_TRUE(etFrame(mgo, kCanvas, 1).metalCharged[0]);

    // Magnesium chloride: smaller atoms, the upper chloride charged before the lower one and
    // the magnesium only when both have arrived.
    const EtPairDef& mgcl2 = pairOf("MgCl₂");
    const EtFrame mid = etFrame(mgcl2, kCanvas, 0.85);
    EXPECT_DOUBLE_EQ(mid.atomRadius, 60);
    EXPECT_DOUBLE_EQ(mid.metals[0].y(), 200);
    EXPECT_DOUBLE_EQ(mid.nonMetals[0].y(), 0.28 * 400);
    EXPECT_DOUBLE_EQ(mid.nonMetals[1].y(), 0.72 * 400);
    EXPECT_TRUE(mid.nonMetalCharged[0]);
    EXPECT_FALSE(mid.nonMetalCharged[1]);
    EXPECT_FALSE(mid.metalCharged[0]);

    // Sodium oxide: each sodium gives one electron, to places 6 and 7 of the oxygen.
    const EtFrame na2o = etFrame(pairOf("Na₂O"), kCanvas, 0);
    ASSERT_EQ(na2o.metals.size(), 2u);
    EXPECT_EQ(na2o.transfers[1].metalIndex, 1);
    expectNear(na2o.transfers[1].to, shellPlace(na2o.nonMetals[0], na2o.shellRadius, 7), "Na₂O");
}

TEST(ElectronTransfer, TextsOfLabelsChargesAndRows)
{
    const struct {
        const char* formula;
        const char* metalRow;
        const char* nonMetalRow;
        const char* metalCharge;
        const char* nonMetalCharge;
    } rows[] = {
        {"NaCl", "Na⁰ → Na⁺¹", "Cl⁰ → Cl⁻¹", "⁺", "⁻"},
        {"MgO", "Mg⁰ → Mg⁺²", "O⁰ → O⁻²", "²⁺", "²⁻"},
        {"MgCl₂", "Mg⁰ → Mg⁺²", "Cl⁰ → Cl⁻¹  ×2", "²⁺", "⁻"},
        {"Na₂O", "Na⁰ → Na⁺¹  ×2", "O⁰ → O⁻²", "⁺", "²⁻"},
    };
    for (const auto& row : rows) {
        const EtPairDef& p = pairOf(row.formula);
        EXPECT_EQ(oxidationRow(p, true), QString::fromUtf8(row.metalRow));
        EXPECT_EQ(oxidationRow(p, false), QString::fromUtf8(row.nonMetalRow));
        EXPECT_EQ(canvasCharge(p.metalCharge, true), QString::fromUtf8(row.metalCharge));
        EXPECT_EQ(canvasCharge(p.nonMetalCharge(), false), QString::fromUtf8(row.nonMetalCharge));
    }
}

class ElectronTransferScreen : public test_support::ui::PointerSceneTest {
protected:
    void open(QSizeF size = {1000, 600})
    {
        env.fakeTime();
        Simulator record;
        record.title = QStringLiteral("Электрон шилжилт");
        screen = new ElectronTransferSimulator(record);
        scene.addItem(screen);
        screen->resize(size);
        QCoreApplication::processEvents();
    }
    QString text(const char* key) const
    {
        auto* t = dynamic_cast<FitText*>(platform::ui::findByKey(screen, key));
        return t ? t->shownText() : QString();
    }
    QGraphicsItem* item(const char* key) const { return platform::ui::findByKey(screen, key); }
    void tap(const QString& key)
    {
        QGraphicsItem* it = platform::ui::findByKey(screen, key);
        ASSERT_TRUE(it) << key.toStdString();
        click(it->mapToScene(it->boundingRect().center()));
        QCoreApplication::processEvents();
    }
    void run(qint64 ms)
    {
        env.fakeTime()->advanceMs(ms);
        QCoreApplication::processEvents();
    }

    test_support::TestEnv env;
    ElectronTransferSimulator* screen = nullptr;
};

TEST_F(ElectronTransferScreen, RunsSodiumChlorideToTheEndAndStartsAgain)
{
    open();
    EXPECT_EQ(text("et-caption"), QStringLiteral("Na + Cl — электрон шилжилт"));
    EXPECT_NEAR(item("et-panel-body")->opacity(), 0.15, 1e-9);
    tap(QStringLiteral("et-start"));
    EXPECT_TRUE(screen->started());
    run(900);
    EXPECT_NEAR(screen->value(), 0.5, 0.02);
    EXPECT_FALSE(screen->done());
    run(1000);
    EXPECT_TRUE(screen->done());
    EXPECT_EQ(text("et-caption"),
              QStringLiteral("Электрон шилжив — эсрэг цэнэгүүд татагдаж натрийн хлорид (NaCl) "
                             "үүсэв"));
    EXPECT_EQ(text("et-row-metal"), QStringLiteral("Na⁰ → Na⁺¹"));
    run(400);
    EXPECT_NEAR(item("et-panel-body")->opacity(), 1.0, 1e-9);
    // Starting again during the done state goes back to the start, not done.
    tap(QStringLiteral("et-start"));
    run(100);
    EXPECT_FALSE(screen->done());
    EXPECT_LT(screen->value(), 0.1);
}

TEST_F(ElectronTransferScreen, APickDuringARunStopsItAndCaptionsCountTheAtoms)
{
    open();
    tap(QStringLiteral("et-start"));
    run(500);
    screen->select(indexOf("MgCl₂"));
    EXPECT_FALSE(screen->started());
    EXPECT_EQ(screen->value(), 0);
    run(2000);
    EXPECT_EQ(screen->value(), 0);
    EXPECT_FALSE(screen->done());
    EXPECT_EQ(text("et-caption"), QStringLiteral("Mg + 2Cl — электрон шилжилт"));
    EXPECT_EQ(text("et-row-nonmetal"), QStringLiteral("Cl⁰ → Cl⁻¹  ×2"));
    tap(QStringLiteral("et-pair-3"));
    EXPECT_EQ(text("et-caption"), QStringLiteral("K + Cl — электрон шилжилт"));
    screen->select(indexOf("Na₂O"));
    EXPECT_EQ(text("et-caption"), QStringLiteral("2Na + O — электрон шилжилт"));
    EXPECT_EQ(text("et-row-metal"), QStringLiteral("Na⁰ → Na⁺¹  ×2"));
    screen->reset();
    EXPECT_EQ(screen->selected(), 0);
}

// The narrow column titles hold their whole text in every language, also in a small window
// (long translations once cut the pair count off the picker's title).
TEST_F(ElectronTransferScreen, ColumnTitlesAreWholeInEveryLanguage)
{
    for (const char* language : {"mn", "ru", "kk", "uz", "ky", "en", "de", "fr", "es", "pl", "sv"}) {
        test::runTask(L10n::current().load(QString::fromLatin1(language)));
        for (const QSizeF size : {QSizeF(1088, 612), QSizeF(854, 480)}) {
            open(size);
            for (const char* key : {"et-picker-title", "et-panel-title"}) {
                auto* title = dynamic_cast<FitText*>(platform::ui::findByKey(screen, key));
                ASSERT_TRUE(title) << key;
                EXPECT_FALSE(title->paragraphExceeded())
                    << language << " " << size.width() << " " << key << ": "
                    << title->shownText().toStdString();
            }
            scene.removeItem(screen);
            delete screen;
            screen = nullptr;
        }
    }
    test::runTask(L10n::current().load(QStringLiteral("mn")));
}

TEST_F(ElectronTransferScreen, ThePanelTakesItsOwnHeightOnlyInATallSlot)
{
    const struct {
        double height;
        bool fills;
    } rows[] = {{900, false}, {560, true}};
    for (const auto& row : rows) {
        open({1100, row.height});
        const QRectF panel = item("et-panel")->sceneBoundingRect();
        const QRectF stage = item("et-stage")->sceneBoundingRect();
        if (row.fills)
            EXPECT_GT(panel.bottom(), stage.bottom()) << row.height;
        else
            EXPECT_LT(panel.bottom(), stage.bottom() - 100) << row.height;
        scene.removeItem(screen);
        delete screen;
    }
}

namespace {

// Where the stage's shapes and labels lie, in drawing order.
std::vector<QPointF> drawnCentres(const platform::ui::Painter& painter, QSizeF size)
{
    platform::ui::RecordingDevice device(size.toSize());
    {
        QPainter p(&device);
        painter.paint(p, size);
    }
    std::vector<QPointF> out;
    for (const auto& r : device.records())
        out.push_back(r.deviceBounds().center());
    return out;
}

}  // namespace

// The transfer follows elapsed time, not frames: 0.9 s into a run the stage drawn at 30, 60 and
// 144 Hz agrees within what each shape moves in one 30 Hz frame (the run starts on the first
// pulse after the tap, so a slow screen may start up to a frame later).
TEST(ElectronTransferRates, StageAtNineTenthsOfASecondIsTheSameAtAnyFrameRate)
{
    const double frame = (1000.0 / 30 + 0.001) / 1800;  // one slow frame of the run
    for (const char* formula : {"NaCl", "MgCl₂", "Na₂O"}) {
        std::vector<QPointF> reference;
        std::vector<double> slack;
        QSizeF stageSize;
        for (int hz : {60, 30, 144}) {
            test_support::TestEnv env;
            env.fakeTime()->setFrameRate(hz);
            QGraphicsScene scene;
            Simulator record;
            record.title = QStringLiteral("Электрон шилжилт");
            auto* screen = new ElectronTransferSimulator(record);
            scene.addItem(screen);
            screen->resize(1000, 600);
            screen->select(indexOf(formula));
            QCoreApplication::processEvents();
            screen->play();
            for (int ms = 0; ms < 900; ms += 50) {
                env.fakeTime().advanceMs(50);
                QCoreApplication::processEvents();
            }
            auto* stage =
                dynamic_cast<platform::ui::PainterView*>(platform::ui::findByKey(screen, "et-stage"));
            ASSERT_TRUE(stage && stage->painter());
            const double v = screen->value();
            EXPECT_NEAR(v, 0.5, frame) << formula << " at " << hz << " Hz";
            const auto centres = drawnCentres(*stage->painter(), stage->size());
            if (hz == 60) {
                // What each shape moves a frame either side of where the 60 Hz run stands.
                reference = centres;
                stageSize = stage->size();
                slack.assign(centres.size(), 0.01);
                for (double dv : {-frame, frame}) {
                    const auto near =
                        drawnCentres(EtPainter(indexOf(formula), v + dv), stageSize);
                    ASSERT_EQ(near.size(), centres.size()) << formula;
                    for (size_t i = 0; i < centres.size(); ++i)
                        slack[i] = std::max(slack[i], QLineF(near[i], centres[i]).length() + 0.01);
                }
                // The electrons are under way, so the comparison says something.
                EXPECT_GT(*std::max_element(slack.begin(), slack.end()), 1.0) << formula;
            } else {
                EXPECT_EQ(stage->size(), stageSize) << formula;
                ASSERT_EQ(centres.size(), reference.size()) << formula << " at " << hz << " Hz";
                for (size_t i = 0; i < centres.size(); ++i)
                    EXPECT_LE(QLineF(centres[i], reference[i]).length(), slack[i])
                        << formula << " at " << hz << " Hz, shape " << i;
            }
            delete screen;
        }
    }
}
