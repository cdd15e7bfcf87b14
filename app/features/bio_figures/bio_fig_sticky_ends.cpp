#include "app/features/bio_figures/bio_fig_sticky_ends.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel {

namespace {

constexpr F1Box kBox(1456, 720);
constexpr double kColumn = 55.8;
constexpr double kLeft = 26;
constexpr double kFragColumn = 40;
constexpr QRgb kBackbone = 0xFF5B7DB1;
constexpr QRgb kSite = 0xFFFFF59D;
constexpr QRgb kCut = 0xFFE53935;

QColor argb(QRgb c, double alpha = 1)
{
    QColor colour = QColor::fromRgba(c);
    colour.setAlphaF(colour.alphaF() * alpha);
    return colour;
}

QRectF grown(const QRectF& r, double by)
{
    return r.adjusted(-by, -by, by, by);
}

struct Painter {
    QPainter& p;
    double scale;
    double ink;
    bool letters;

    void base(double x, double w, bool onTop, DnaBase b) const
    {
        const QRectF rect(QPointF(x + 0.14 * w, onTop ? 170 : 360),
                          QPointF(x + 0.86 * w, onTop ? 360 : 550));
        const DnaBaseInfo& info = dnaBaseInfo(b);
        p.setPen(f1Line(argb(kFigureInk), ink, Qt::FlatCap));
        p.setBrush(f1Fill(argb(info.color)));
        p.drawRect(rect);
        if (letters)
            f1Letter(p, info.letter, rect.center(), std::clamp(0.7 * w, 0.0, 40.0), scale);
    }

    void backbone(double x0, double x1, bool onTop) const
    {
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(x0, onTop ? 118 : 550), QPointF(x1, onTop ? 170 : 602)),
                            6, 6);
        f1Shape(p, path, argb(kBackbone), ink);
    }
};

}  // namespace

StickyEndsModel::StickyEndsModel(std::vector<DnaBase> bases)
    : m_bases(std::move(bases))
{
}

const StickyEndsModel& StickyEndsModel::standard()
{
    // l10n: source only
    static const StickyEndsModel model(dnaSeq(QString::fromUtf8("ЦТАГААТТЦГЦА")));
    return model;
}

std::vector<DnaBase> StickyEndsModel::bottom() const
{
    std::vector<DnaBase> out;
    for (const DnaBase b : m_bases)
        out.push_back(dnaBaseInfo(b).partner);
    return out;
}

int StickyEndsModel::siteStart() const
{
    // l10n: source only
    return int(text(m_bases).indexOf(QString::fromUtf8("ГААТТЦ")));
}

QString StickyEndsModel::text(const std::vector<DnaBase>& bases)
{
    QString out;
    for (const DnaBase b : bases)
        out += dnaBaseInfo(b).letter;
    return out;
}

QStringList StickyEndsFigure::variants() const
{
    return {QStringLiteral("plain"), QStringLiteral("letters")};
}

QRectF StickyEndsFigure::siteRect()
{
    const StickyEndsModel& m = StickyEndsModel::standard();
    return QRectF(QPointF(m.siteStart() * kColumn + kLeft - 6, 88),
                  QPointF(m.siteEnd() * kColumn + kLeft + 6, 632));
}

std::vector<QPointF> StickyEndsFigure::cutLine()
{
    const StickyEndsModel& m = StickyEndsModel::standard();
    const double top = m.topCut() * kColumn + kLeft;
    const double bottom = (m.siteEnd() - 1) * kColumn + kLeft;
    return {{top, 56}, {top, 360}, {bottom, 360}, {bottom, 664}};
}

double StickyEndsFigure::fragX(double i, bool right)
{
    return (right ? i + 4.6 : i) * kFragColumn + 756;
}

std::vector<DiagramRegion> StickyEndsFigure::regions(QSizeF, const std::optional<QString>&) const
{
    const StickyEndsModel& m = StickyEndsModel::standard();
    const double n = double(m.bases().size());
    const auto cut = cutLine();
    const QPointF p0 = cut[0], p1 = cut[1], p2 = cut[2], p3 = cut[3];
    const auto colour = [](const char* c) {
        return std::optional<QString>(QString::fromLatin1(c));
    };
    std::vector<DiagramRegion> out;
    out.push_back(
        kBox.rect(QStringLiteral("backbone"), QStringLiteral("Сахар-фосфатын нуруу"),
                  grown(QRectF(QPointF(kLeft, 118), QPointF(kLeft + kColumn * n, 170)), 8),
                  {.color = colour("#5B7DB1"), .pin = QPointF(81.8, 144)}));
    out.push_back(
        kBox.rect(QStringLiteral("site"), QStringLiteral("Таних дараалал"), siteRect(),
                  {.color = colour("#FFF59D"),
                   .pin = QPointF((m.siteStart() + 3) * kColumn + kLeft + kColumn / 2, 100)}));
    out.push_back(kBox.poly(QStringLiteral("cut"), QStringLiteral("Хэрчих шугам"),
                            {{p0.x() - 14, p0.y()},
                             {p0.x() + 14, p0.y()},
                             {p1.x() + 14, p1.y() - 14},
                             {p2.x() + 14, p2.y() - 14},
                             {p3.x() + 14, p3.y()},
                             {p3.x() - 14, p3.y()},
                             {p2.x() - 14, p2.y() + 14},
                             {p1.x() - 14, p1.y() + 14}},
                            QStringLiteral("#E53935"), QPointF((p1.x() + p2.x()) / 2, 360)));
    out.push_back(kBox.rect(QStringLiteral("pair"), QStringLiteral("Хос суурь (А–Т, Г–Ц)"),
                            QRectF(QPointF(584, 170), QPointF(639.8, 550)),
                            {.color = colour("#4CAF6A"), .pin = QPointF(611.9, 360)}));
    out.push_back(
        kBox.rect(QStringLiteral("fragment"), QStringLiteral("Хэрчсэн ДНХ-ийн хэсэг"),
                  grown(QRectF(QPointF(fragX(0), 118), QPointF(fragX(m.bottomCut()), 602)), 8),
                  {.color = colour("#90CAF9"), .pin = QPointF(fragX(1) + 20, 360)}));
    out.push_back(kBox.rect(
        QStringLiteral("sticky"), QStringLiteral("Наалдамхай үзүүр"),
        grown(QRectF(QPointF(fragX(m.topCut()), 360), QPointF(fragX(m.siteEnd() - 1), 602)), 8),
        {.color = colour("#F4A261"), .pin = std::nullopt}));
    out.push_back(kBox.rect(QStringLiteral("sticky-2"), QStringLiteral("Наалдамхай үзүүр"),
                            grown(QRectF(QPointF((m.siteStart() + 1 + 4.6) * 40 + 756, 118),
                                         QPointF((m.siteStart() + 5 + 4.6) * 40 + 756, 360)),
                                  8),
                            {.color = colour("#F4A261"), .pin = std::nullopt}));
    return out;
}

void StickyEndsFigure::paint(QPainter& painter, QSizeF size,
                             const std::optional<QString>& variant) const
{
    const bool letters = resolveVariant(variant) == QLatin1String("letters");
    const StickyEndsModel& m = StickyEndsModel::standard();
    const std::vector<DnaBase>& top = m.bases();
    const std::vector<DnaBase> bottom = m.bottom();
    const int n = int(top.size());
    f1Paint(painter, size, kBox, [&](QPainter& p, double s) {
        const Painter draw{p, s, std::max(0.8 / s, 3.6), letters};

        const QRectF site = siteRect();
        QPainterPath box;
        box.addRoundedRect(site, 10, 10);
        p.fillPath(box, f1Fill(argb(kSite, 0.85)));
        const QPen dash = f1Line(argb(kFigureInk, 0.7), std::max(0.6 / s, 2.4), Qt::FlatCap);
        const QPointF corners[] = {site.topLeft(), site.topRight(), site.bottomRight(),
                                   site.bottomLeft()};
        for (int i = 0; i < 4; ++i)
            f1Dashed(p, corners[i], corners[(i + 1) % 4], dash, 12, 8);

        for (int i = 0; i < n; ++i) {
            draw.base(kLeft + kColumn * i, kColumn, true, top[std::size_t(i)]);
            draw.base(kLeft + kColumn * i, kColumn, false, bottom[std::size_t(i)]);
        }
        draw.backbone(kLeft, kLeft + kColumn * n, true);
        draw.backbone(kLeft, kLeft + kColumn * n, false);

        const auto cut = cutLine();
        QPainterPath line;
        line.moveTo(cut[0]);
        for (std::size_t i = 1; i < cut.size(); ++i)
            line.lineTo(cut[i]);
        f1StrokePath(p, line, f1Line(argb(kFigureInk), 2 * draw.ink + 11));
        f1StrokePath(p, line, f1Line(argb(kCut), 11));

        for (int i = 0; i < m.topCut(); ++i)
            draw.base(fragX(i), kFragColumn, true, top[std::size_t(i)]);
        for (int i = 0; i < m.bottomCut(); ++i)
            draw.base(fragX(i), kFragColumn, false, bottom[std::size_t(i)]);
        draw.backbone(fragX(0), fragX(m.topCut()), true);
        draw.backbone(fragX(0), fragX(m.bottomCut()), false);

        for (int i = m.topCut(); i < n; ++i)
            draw.base(fragX(i, true), kFragColumn, true, top[std::size_t(i)]);
        for (int i = m.bottomCut(); i < n; ++i)
            draw.base(fragX(i, true), kFragColumn, false, bottom[std::size_t(i)]);
        draw.backbone(fragX(m.topCut(), true), fragX(n, true), true);
        draw.backbone(fragX(m.bottomCut(), true), fragX(n, true), false);
    });
}

}  // namespace zirvel
