#include "app/features/bio_figures/bio_fig_dna.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zirvel {

namespace {

constexpr F1Box kHelixBox(358, 1006);
constexpr QRgb kGeneStrand = 0xFFF4A261;

QColor argb(QRgb c)
{
    return QColor::fromRgba(c);
}

}  // namespace

const DnaBaseInfo& dnaBaseInfo(DnaBase base)
{
    // The letters are data: the same in every language of the app.
    // l10n: source only
    static const DnaBaseInfo a{QString::fromUtf8("А"), 0xFF4CAF6A, DnaBase::t};
    // l10n: source only
    static const DnaBaseInfo t{QString::fromUtf8("Т"), 0xFFE9623B, DnaBase::a};
    // l10n: source only
    static const DnaBaseInfo g{QString::fromUtf8("Г"), 0xFFF4C430, DnaBase::c};
    // l10n: source only
    static const DnaBaseInfo c{QString::fromUtf8("Ц"), 0xFF3D84C6, DnaBase::g};
    switch (base) {
    case DnaBase::a:
        return a;
    case DnaBase::t:
        return t;
    case DnaBase::g:
        return g;
    case DnaBase::c:
        break;
    }
    return c;
}

DnaBase dnaBase(const QString& text)
{
    for (const DnaBase b : {DnaBase::a, DnaBase::t, DnaBase::g, DnaBase::c}) {
        static constexpr char kLatin[] = "ATGC";
        if (text == dnaBaseInfo(b).letter || text == QLatin1Char(kLatin[int(b)]))
            return b;
    }
    throw std::invalid_argument("not a base: " + text.toStdString());
}

std::vector<DnaBase> dnaSeq(const QString& text)
{
    std::vector<DnaBase> out;
    for (const QChar ch : text)
        out.push_back(dnaBase(QString(ch)));
    return out;
}

DnaHelix::DnaHelix(double cx, double top, double length, double width, double phase)
    : m_cx(cx)
    , m_top(top)
    , m_length(length)
    , m_width(width)
    , m_phase(phase)
{
}

int DnaHelix::rungCount() const
{
    return int(std::floor(m_length / spacing()));
}

QRectF DnaHelix::bounds() const
{
    return {m_cx - m_width / 2, m_top, m_width, m_length};
}

double DnaHelix::theta(double y) const
{
    return (y - m_top) * 2 * M_PI / (1.7 * m_width) + m_phase;
}

double DnaHelix::xA(double y) const
{
    return m_cx - m_width / 2 * std::sin(theta(y));
}

double DnaHelix::xB(double y) const
{
    return m_cx + m_width / 2 * std::sin(theta(y));
}

std::vector<DnaRung> DnaHelix::rungs() const
{
    // l10n: source only
    static const std::vector<DnaBase> seq = dnaSeq(QString::fromUtf8("АГЦТТАГЦАТ"));
    const int n = rungCount();
    const double margin = (m_length - n * spacing()) / 2;
    std::vector<DnaRung> out;
    for (int i = 0; i < n; ++i) {
        const double y = m_top + margin + (i + 0.5) * spacing();
        const DnaBase a = seq[std::size_t(i % 10)];
        out.push_back({y, xA(y), xB(y), a, dnaBaseInfo(a).partner});
    }
    return out;
}

std::vector<double> DnaHelix::breaks(const std::vector<double>& colourBreaks) const
{
    const double end = m_top + m_length;
    std::vector<double> out{m_top, end};
    for (const double y : colourBreaks)
        if (y > m_top && y < end)
            out.push_back(y);
    const double pitch = 1.7 * m_width;
    for (int k = int(std::floor((theta(m_top) - M_PI / 2) / M_PI)) - 1;; ++k) {
        const double y = m_top + (k * M_PI + M_PI / 2 - m_phase) / (2 * M_PI) * pitch;
        if (y >= end)
            break;
        if (y > m_top)
            out.push_back(y);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void paintDnaHelix(QPainter& p, const DnaHelix& helix, double scale, const DnaHelixStyle& style)
{
    const double w = helix.width();
    const double band = 0.12 * w;
    const double d = band / 2;
    const double stroke = f1Stroke(0.03 * w, scale, 0.7);
    const double h = 0.62 * helix.spacing();
    const auto colourOf = [&](double y) { return style.colourOf ? style.colourOf(y) : kDnaStrand; };
    const QColor ink = argb(kFigureInk);

    p.setPen(f1Line(ink, 0.8 * stroke, Qt::FlatCap));
    for (const DnaRung& r : helix.rungs()) {
        const double m = (r.xA + r.xB) / 2;
        for (const auto& [x, base] : {std::pair{r.xA, r.baseA}, std::pair{r.xB, r.baseB}}) {
            const QRectF rect(std::min(x, m), r.y - h / 2, std::abs(x - m), h);
            if (rect.width() < 0.5)
                continue;
            const DnaBaseInfo& info = dnaBaseInfo(base);
            p.setPen(f1Line(ink, 0.8 * stroke, Qt::FlatCap));
            p.setBrush(f1Fill(argb(info.color)));
            p.drawRect(rect);
            if (style.letters && rect.width() - d > 0) {
                const double size = std::min(0.92 * h, 0.7 * (rect.width() - d));
                const double lx = x < m ? (x + d + m) / 2 : (m + x - d) / 2;
                f1Letter(p, info.letter, QPointF(lx, r.y + 0.04 * size), size, scale);
            }
        }
    }

    const std::vector<double> br = helix.breaks(style.colourBreaks);
    const double top = helix.top(), end = helix.top() + helix.length();
    const double overlap = 0.02 * 1.7 * w;
    for (const bool frontPass : {false, true}) {
        for (std::size_t i = 0; i + 1 < br.size(); ++i) {
            const double y0 = br[i], y1 = br[i + 1];
            const double ym = (y0 + y1) / 2;
            const bool aFront = std::cos(helix.theta(ym)) > 0;
            const bool drawA = frontPass ? aFront : !aFront;
            const double from = frontPass ? y0 : std::max(top, y0 - overlap);
            const double to = frontPass ? y1 : std::min(end, y1 + overlap);
            const int k = std::max(int(std::ceil((to - from) / (1.7 * w / 90))), 2);
            std::vector<QPointF> points;
            points.reserve(std::size_t(k) + 1);
            for (int j = 0; j <= k; ++j) {
                const double y = from + (to - from) * j / k;
                points.emplace_back(drawA ? helix.xA(y) : helix.xB(y), y);
            }
            f1GentleLine(p, points, 2 * stroke + band, f1Fill(ink), false);
            f1GentleLine(p, points, band, f1Fill(argb(colourOf(ym))), false);
        }
    }

    for (const double y : {top, end}) {
        for (const double x : {helix.xA(y), helix.xB(y)}) {
            p.setPen(Qt::NoPen);
            p.setBrush(f1Fill(ink));
            p.drawEllipse(QPointF(x, y), stroke + d, stroke + d);
            p.setBrush(f1Fill(argb(colourOf(y))));
            p.drawEllipse(QPointF(x, y), d, d);
        }
    }
}

DoubleHelixFigure::DoubleHelixFigure(QString id, bool gene)
    : m_id(std::move(id))
    , m_gene(gene)
{
}

QStringList DoubleHelixFigure::variants() const
{
    return {QStringLiteral("plain"), QStringLiteral("letters")};
}

DnaHelix DoubleHelixFigure::helix()
{
    return DnaHelix(358.0 / 2, 44, 1006 - 88, 270);
}

std::vector<DiagramRegion> DoubleHelixFigure::regions(QSizeF, const std::optional<QString>&) const
{
    const QRectF r = helix().bounds().adjusted(-20, -20, 20, 20);
    return {kHelixBox.rect(QStringLiteral("helix"),
                           m_gene ? QStringLiteral("Ген") : QStringLiteral("ДНХ"), r)};
}

void DoubleHelixFigure::paint(QPainter& painter, QSizeF size,
                              const std::optional<QString>& variant) const
{
    const bool letters = resolveVariant(variant) == QLatin1String("letters");
    DnaHelixStyle style;
    if (m_gene)
        style.colourOf = [](double) { return kGeneStrand; };
    style.letters = letters;
    f1Paint(painter, size, kHelixBox,
            [&](QPainter& p, double scale) { paintDnaHelix(p, helix(), scale, style); });
}

}  // namespace zirvel
