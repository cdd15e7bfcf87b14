#include "app/features/simulators/sims/grazing/view/gr_halves_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/field_sampling/model/fs_format.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace zirvel::grazing {

using namespace zirvel::bio;

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kGoatBrown = 0xFF8D6E63;

double h(int n, int k)
{
    return fieldsampling::fsHash(n, k);
}

double clamp01(double x)
{
    return std::clamp(x, 0.0, 1.0);
}

const BkGradient& gradient(QRgb top, QRgb bottom)
{
    // One object per pair, living for the run, so the brush cache hits.
    static std::vector<std::unique_ptr<BkGradient>> kept;
    for (const auto& g : kept)
        if (g->colors.front() == top && g->colors.back() == bottom)
            return *g;
    kept.push_back(std::make_unique<BkGradient>(
        BkGradient{false, 0, 0, 0, 1, {top, bottom}, {0, 1}, false}));
    return *kept.back();
}

const BkGradient& skyGradient()
{
    static const BkGradient g{false, 0, 0, 0, 1, {0xFFD6E7F3, 0xFFEEF4F4, 0xFFF4F6EE}, {0, 0.7, 1}, false};
    return g;
}

const BkGradient& soilGradient()
{
    static const BkGradient g{false, 0, 0, 0, 1, {0xFF5A4636, 0xFF7A5D45, 0xFF8A6A4E}, {0, 0.35, 1}, false};
    return g;
}

void gradRect(QPainter& p, const QRectF& rect, const BkGradient& g, double opacity = 1)
{
    const double a = clamp01(opacity);
    if (a <= 0 || rect.isEmpty())
        return;
    bkGradRect(p, BioKitLook::standard(), rect, g, a);
}

void background(QPainter& p, double W, double H, double yT, double yG)
{
    const double e = H / 300;
    gradRect(p, QRectF(0, 0, W, yT + 1), skyGradient());
    p.save();
    p.setClipRect(QRectF(0, 0, W, yT), Qt::IntersectClip);
    for (double x = -4 * e; x < W; x += 600 * 0.9 * e)
        bioKitPlace(p, BioKitLook::standard(), QPointF(x, yT + 66.6 * e),
                    [](QPainter& q, const BioKitLook& l) { paintBsSteppe(q, l); }, 0.9 * e);
    p.restore();
    gradRect(p, QRectF(0, yG, W, H - yG), soilGradient());
    QPainterPath specks;
    QPainterPath stones;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 32; ++j) {
            const QPointF c(h(j, i + 90) * W / 2 + i * W / 2,
                            yG + 6 * e + h(j, i + 92) * (H - yG - 6 * e));
            specks.addEllipse(c, (1.8 + 3.4 * h(j, 94)) * e / 2, (1.6 + 2 * h(j, 95)) * e / 2);
        }
        for (int j = 0; j < 5; ++j) {
            const QPointF c((0.06 + 0.88 * h(j, i + 96)) * W / 2 + i * W / 2,
                            yG + (0.62 + 0.3 * h(j, i + 98)) * (H - yG));
            const double f = (5 + 3.6 * h(j, i + 100)) * e;
            stones.addEllipse(c, f, 0.65 * f);
        }
    }
    bkFillExact(p, specks, QColor::fromRgba(0x593E2F25));
    bkFillExact(p, stones, QColor::fromRgba(0xFFA39A8E));
    bkStrokeExact(p, stones, QColor::fromRgba(kInk), std::max(1.4 * e, 1.0), bk_style::round);
}

}  // namespace

std::vector<int> grHalfTuftSlots(double cover)
{
    const int q = grRound(7 * clamp01(cover));
    std::vector<int> slots;
    for (int j = 0; j < 7; ++j)
        if ((q * (j + 1)) / 7 > (q * j) / 7)
            slots.push_back(j);
    return slots;
}

int grHalfPatchCount(double cover)
{
    return grRound((1 - clamp01(cover)) * 7);
}

double grHalfRootDepth(double roots)
{
    return 0.15 + 0.85 * clamp01(roots);
}

std::vector<GrHalfAnimal> grHalfAnimals(int half, int count, QSizeF size)
{
    const double W = size.width();
    const double H = size.height();
    const double k = std::clamp(H / 210, 0.6, 2.2);
    const double yT = 0.4 * H;
    const double yG = 0.58 * H;
    const double hw = W / 2;
    const double xi = half * hw;
    const int i = half;
    std::vector<int> order(size_t(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [i](int a, int b) { return h(a, i + 72) < h(b, i + 72); });
    std::vector<GrHalfAnimal> out;
    for (int j : order) {
        GrHalfAnimal a;
        a.pos = QPointF(xi + 14 * k + h(j, i + 70) * (hw - 28 * k),
                        yT + 10.25 * k + h(j, i + 72) * std::max(0.0, yG - yT - 14 * k));
        a.goat = j % 3 == 2;
        a.brown = a.goat && h(j, i + 74) < 0.6;
        a.mirrored = h(j, i + 76) < 0.5;
        out.push_back(a);
    }
    return out;
}

void grPaintHalves(QPainter& p, const GrPasture& pasture, int animalsA, int animalsB, QSizeF size,
                   QStringList* figures)
{
    const double W = size.width();
    const double H = size.height();
    if (!(W > 0) || !(H > 0))
        return;
    auto note = [figures](const char* name) {
        if (figures)
            figures->append(QString::fromLatin1(name));
    };
    const double k = std::clamp(H / 210, 0.6, 2.2);
    const double o = H / 300;
    const double yT = 0.4 * H;
    const double yG = 0.58 * H;
    const double hw = W / 2;
    p.save();
    p.setClipRect(QRectF(QPointF(), size), Qt::IntersectClip);

    const QString key = QStringLiteral("gr-halves-bg|%1|%2").arg(grRound(W)).arg(grRound(H));
    bkCached(p, BioKitLook::standard(), key,
             [W, H, yT, yG](QPainter& q, const BioKitLook&) { background(q, W, H, yT, yG); });

    const GrHalf halves[2] = {pasture.halfA, pasture.halfB};
    const int animals[2] = {animalsA, animalsB};
    for (int i = 0; i < 2; ++i) {
        const double c = clamp01(halves[i].cover);
        const double xi = i * hw;
        const QRectF band(xi, yT, hw, yG - yT);
        gradRect(p, band, gradient(0xFFCFDCA6, 0xFFB2C677));
        gradRect(p, band, gradient(0xFFDCD5AE, 0xFFD2BE8E), (0.65 - c) / 0.3);
        QPainterPath top(QPointF(xi, yT));
        top.lineTo(xi + hw, yT);
        bkStrokeExact(p, top, QColor::fromRgba(0x592A1F1D), 1.4 * o, bk_style::butt);
        p.save();
        p.setClipRect(band, Qt::IntersectClip);
        const int patches = grHalfPatchCount(c);
        for (int j = 0; j < patches; ++j) {
            const QPointF ctr(xi + (0.08 + 0.84 * h(j, i + 80)) * hw,
                              yT + 10 * o + h(j, i + 82) * (yG - yT - 20 * o));
            const double a = (17 + 5 * h(j, i + 84)) * o;
            const double b = (3.7 + 1.1 * h(j, i + 86)) * o;
            bkSoftOval(p, BioKitLook::standard(), QRectF(ctr.x() - a, ctr.y() - b, 2 * a, 2 * b),
                       0xCCC9AB7A, 2 * o);
        }
        p.restore();
    }
    QPainterPath ground(QPointF(0, yG));
    ground.lineTo(W, yG);
    bkStrokeExact(p, ground, QColor::fromRgba(kInk), std::max(2.4 * o, 1.1), bk_style::round);

    for (int i = 0; i < 2; ++i) {
        const double c = clamp01(halves[i].cover);
        const double r = clamp01(halves[i].roots);
        const double xi = i * hw;
        for (const GrHalfAnimal& a : grHalfAnimals(i, animals[i], size)) {
            const double sc = 0.1375 * k;
            if (!a.goat) {
                note("paintBaSheep");
                bioKitPlace(p, BioKitLook::standard(), a.pos,
                            [](QPainter& q, const BioKitLook& l) { paintBaSheep(q, l); }, sc,
                            a.mirrored);
            } else {
                note("paintBaGoat");
                const bool brown = a.brown;
                bioKitPlace(p, BioKitLook::standard(), a.pos,
                            [brown](QPainter& q, const BioKitLook& l) {
                                if (brown)
                                    paintBaGoat(q, l, {.coat = kGoatBrown});
                                else
                                    paintBaGoat(q, l);
                            },
                            sc, a.mirrored);
            }
        }
        const double K = (12 + 22 * c) * k;
        const double across = 0.62 * o;
        const double inkWidth = 2.4 * across;
        const double inkScale = inkWidth < 1.1 ? 1.1 / inkWidth : 1.0;
        for (int j : grHalfTuftSlots(c)) {
            const double xs = xi + (j + 0.5) * hw / 7;
            note("paintBsRoots");
            p.save();
            p.translate(xs, yG + 2 * o);
            p.scale(across, grHalfRootDepth(r) * (H - yG - 10 * k) / 97);
            paintBsRoots(p, BioKitLook::standard().withInkScale(inkScale));
            p.restore();
            if (animals[i] < 1) {
                note("paintBpStipa");
                bioKitPlace(p, BioKitLook::standard(), QPointF(xs, yG - o), paintBpStipa, K / 140);
            } else {
                note("paintBpStipaGrazed");
                bioKitPlace(p, BioKitLook::standard(), QPointF(xs, yG - o), paintBpStipaGrazed,
                            0.55 * K / 30);
            }
        }
    }

    QPainterPath fence;
    for (double y = yG + 6 * o; y < H; y += 10 * o) {
        fence.moveTo(hw, y);
        fence.lineTo(hw, std::min(y + 6 * o, H));
    }
    bkStrokeExact(p, fence, QColor::fromRgba(kInk), 2.5, bk_style::butt);
    note("paintBtFencePost");
    bioKitPlace(p, BioKitLook::standard(), QPointF(hw, yG - 2 * o), paintBtFencePost, 0.42 * o);
    p.restore();
}

void GrHalvesPainter::paint(QPainter& painter, QSizeF size) const
{
    if (m_pasture)
        grPaintHalves(painter, *m_pasture, m_a, m_b, size);
}

bool GrHalvesPainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const GrHalvesPainter*>(&old);
    return !o || o->m_pasture != m_pasture || o->m_a != m_a || o->m_b != m_b;
}

}  // namespace zirvel::grazing
