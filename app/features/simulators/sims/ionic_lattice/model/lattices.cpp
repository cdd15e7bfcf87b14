#include "app/features/simulators/sims/ionic_lattice/model/lattices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::lat {

namespace {

using Kind = LatticeMark::Kind;

constexpr quint32 kWhite = 0xFFFFFFFF;
constexpr quint32 kOxygenRed = 0xFFFA5252;
constexpr quint32 kCarbonGrey = 0xFF495057;
constexpr quint32 kHydrogenWhite = 0xFFF8F9FA;
constexpr quint32 kIodineViolet = 0xFF9C36B5;
constexpr quint32 kDiamondDark = 0xFF343A40;
constexpr quint32 kInnerGrey = 0xFF868E96;
constexpr quint32 kCationViolet = 0xFF9775FA;
constexpr quint32 kAnionGreen = 0xFF69DB7C;
constexpr quint32 kCopperOrange = 0xFFFF922B;
constexpr quint32 kMetalSilver = 0xFFB0BEC5;

constexpr quint32 kMolecular = 0xFF3D84C6;
constexpr quint32 kAtomic = 0xFF0D9D88;
constexpr quint32 kIonic = 0xFFE95A8F;
constexpr quint32 kMetallic = 0xFFE97A2B;

constexpr double kWeakAlpha = 0.3;
constexpr double kWeakWidth = 1.5;

QString u8s(const char* s)
{
    return QString::fromUtf8(s);
}

struct Marks {
    std::vector<LatticeMark> out;

    void ball(QPointF c, double r, quint32 fill, const char* label = nullptr,
              quint32 labelColour = kLatticeInk, double labelSize = 0, double outline = 2)
    {
        LatticeMark m;
        m.kind = Kind::ball;
        m.a = c;
        m.radius = r;
        m.colour = fill;
        m.width = outline;
        if (label)
            m.label = QString::fromUtf8(label);
        m.labelColour = labelColour;
        m.labelSize = labelSize;
        out.push_back(std::move(m));
    }
    void line(QPointF a, QPointF b, double alpha, double width, Kind kind = Kind::line)
    {
        LatticeMark m;
        m.kind = kind;
        m.a = a;
        m.b = b;
        m.alpha = alpha;
        m.width = width;
        out.push_back(std::move(m));
    }
    void weak(QPointF a, QPointF b) { line(a, b, kWeakAlpha, kWeakWidth, Kind::dashed); }
};

// Molecule centres in row-major order, each (j + 1) W / (cols + 1) across and (i + 1) H /
// (rows + 1) down, wobbling.
std::vector<QPointF> moleculeCentres(QSizeF size, int cols, int rows, double t, double a)
{
    std::vector<QPointF> centres;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            centres.push_back(
                QPointF((j + 1) * size.width() / (cols + 1), (i + 1) * size.height() / (rows + 1))
                + latticeJitter(cols * i + j, t, a));
    return centres;
}

// A weak link from each centre to its right neighbour and to the one below.
void weakLinks(Marks& m, const std::vector<QPointF>& c, int cols, int rows)
{
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            const QPointF from = c[size_t(cols * i + j)];
            if (j + 1 < cols)
                m.weak(from, c[size_t(cols * i + j + 1)]);
            if (i + 1 < rows)
                m.weak(from, c[size_t(cols * (i + 1) + j)]);
        }
}

QPointF polar(double r, double angle)
{
    return QPointF(r * std::cos(angle), r * std::sin(angle));
}

void dryIce(Marks& m, QSizeF size, double t, double s)
{
    const auto c = moleculeCentres(size, 4, 3, t, 0.007 * s);
    weakLinks(m, c, 4, 3);
    const double r = 0.036 * s;
    for (size_t i = 0; i < c.size(); ++i) {
        const double theta = (i % 2 == 0 ? 0.4 : -0.3) + 0.3 * std::sin(0.9 * double(i) + t);
        const QPointF off = polar(1.9 * r, theta);
        m.line(c[i] + off, c[i] - off, 0.65, 3);
        m.ball(c[i] + off, r, kOxygenRed, "O", kWhite, 0.95 * r);
        m.ball(c[i] - off, r, kOxygenRed, "O", kWhite, 0.95 * r);
        m.ball(c[i], 0.82 * r, kCarbonGrey, "C", kWhite, 0.95 * r);
    }
}

void ice(Marks& m, QSizeF size, double t, double s)
{
    const auto c = moleculeCentres(size, 4, 3, t, 0.007 * s);
    weakLinks(m, c, 4, 3);
    const double r = 0.034 * s;
    for (size_t i = 0; i < c.size(); ++i) {
        const double phi =
            std::numbers::pi / 2 + (i % 2 == 0 ? -0.3 : 0.6) + 0.3 * std::sin(1.1 * double(i) + t);
        const QPointF h1 = c[i] + polar(1.8 * r, phi - 0.66);
        const QPointF h2 = c[i] + polar(1.8 * r, phi + 0.66);
        m.line(c[i], h1, 0.65, 2.5);
        m.line(c[i], h2, 0.65, 2.5);
        m.ball(h1, 0.58 * r, kHydrogenWhite, "H", kLatticeInk, 1.1 * 0.58 * r);
        m.ball(h2, 0.58 * r, kHydrogenWhite, "H", kLatticeInk, 1.1 * 0.58 * r);
        m.ball(c[i], r, kOxygenRed, "O", kWhite, 0.95 * r);
    }
}

void iodine(Marks& m, QSizeF size, double t, double s)
{
    const auto c = moleculeCentres(size, 3, 2, t, 0.008 * s);
    weakLinks(m, c, 3, 2);
    const double r = 0.062 * s;
    for (size_t i = 0; i < c.size(); ++i) {
        const double theta = (i % 2 == 0 ? 0.5 : -0.4) + 0.25 * std::sin(1.3 * double(i) + t);
        const QPointF off = polar(0.92 * r, theta);
        m.line(c[i] + off, c[i] - off, 0.65, 4);
        m.ball(c[i] + off, r, kIodineViolet, "I", kWhite, 0.8 * r);
        m.ball(c[i] - off, r, kIodineViolet, "I", kWhite, 0.8 * r);
    }
}

void diamond(Marks& m, QSizeF size, double t, double s)
{
    const double w = size.width(), h = size.height();
    auto pos = [&](int row, int col) {
        return QPointF(0.08 * w + (col + (row % 2 ? 0.5 : 0.0)) * 0.84 * w / 5.5,
                       0.13 * h + row * 0.74 * h / 3)
               + latticeJitter(6 * row + col, t, 0.004 * s);
    };
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col) {
            const int first = row % 2 == 0 ? col - 1 : col;
            for (int next = first; next <= first + 1; ++next)
                if (next >= 0 && next <= 5)
                    m.line(pos(row, col), pos(row + 1, next), 0.8, 3);
        }
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col)
            m.ball(pos(row, col), 0.027 * s, kDiamondDark, nullptr, kLatticeInk, 0, 2.2);
}

void graphite(Marks& m, QSizeF size, double t, double s)
{
    const double w = size.width(), h = size.height();
    std::vector<std::vector<QPointF>> upper(3), lower(3);
    for (int i = 0; i < 3; ++i) {
        const double slide = 0.035 * w * std::sin(2 * i + t) * (i == 1 ? -1 : 1);
        const double top = 0.14 * h + 0.29 * h * i;
        for (int j = 0; j < 8; ++j) {
            const double x = 0.1 * w + j * 0.8 * w / 7 + slide;
            const double lift = j % 2 ? 0.045 * h : 0;
            upper[size_t(i)].emplace_back(x, top - lift);
            lower[size_t(i)].emplace_back(x, top + 0.12 * h + lift);
        }
        for (int j = 0; j + 1 < 8; ++j) {
            m.line(upper[size_t(i)][size_t(j)], upper[size_t(i)][size_t(j + 1)], 0.75, 2.6);
            m.line(lower[size_t(i)][size_t(j)], lower[size_t(i)][size_t(j + 1)], 0.75, 2.6);
        }
        for (int j = 0; j < 8; j += 2)
            m.line(upper[size_t(i)][size_t(j)], lower[size_t(i)][size_t(j)], 0.75, 2.6);
        for (const auto* row : {&upper[size_t(i)], &lower[size_t(i)]})
            for (const QPointF& p : *row)
                m.ball(p, 0.02 * s, kCarbonGrey, nullptr, kLatticeInk, 0, 1.8);
    }
    for (int i = 0; i < 2; ++i)
        for (int j : {0, 3, 6})
            m.weak(lower[size_t(i)][size_t(j)], upper[size_t(i + 1)][size_t(j)]);
}

void fullerene(Marks& m, QSizeF size, double t, double s)
{
    const QPointF centre(size.width() / 2, size.height() / 2);
    const double big = 0.36 * s;
    const double deg = std::numbers::pi / 180;
    std::vector<QPointF> outer, inner;
    for (int i = 0; i < 12; ++i)
        outer.push_back(centre + polar(big, i * 30 * deg + 0.5 * t));
    for (int i = 0; i < 8; ++i)
        inner.push_back(centre + polar(0.55 * big, (22.5 + i * 45) * deg + 0.5 * t));
    for (int i = 0; i < 12; ++i)
        m.line(outer[size_t(i)], outer[size_t((i + 1) % 12)], 0.7, 2.4);
    for (int i = 0; i < 8; ++i)
        m.line(inner[size_t(i)], inner[size_t((i + 1) % 8)], 0.4, 2);
    for (int i = 0; i < 8; ++i) {
        const int j = (3 * i / 2) % 12;
        m.line(inner[size_t(i)], outer[size_t(j)], 0.4, 2);
        m.line(inner[size_t(i)], outer[size_t((j + 1) % 12)], 0.4, 2);
    }
    for (const QPointF& p : inner)
        m.ball(p, 0.026 * s, kInnerGrey, nullptr, kLatticeInk, 0, 1.8);
    for (const QPointF& p : outer)
        m.ball(p, 0.031 * s, kDiamondDark, nullptr, kLatticeInk, 0, 2.2);
}

void nacl(Marks& m, QSizeF size, double t)
{
    const double a = size.width() / 7, b = size.height() / 5, c = std::min(a, b);
    auto node = [&](int i, int j) { return QPointF((j + 1) * a, (i + 1) * b); };
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 6; ++j) {
            if (j + 1 < 6)
                m.line(node(i, j), node(i, j + 1), 0.25, 2);
            if (i + 1 < 4)
                m.line(node(i, j), node(i + 1, j), 0.25, 2);
        }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 6; ++j) {
            const bool sodium = (i + j) % 2 == 0;
            m.ball(node(i, j) + latticeJitter(6 * i + j, t, 0.035 * c), 0.42 * c,
                   sodium ? kCationViolet : kAnionGreen, sodium ? "+" : "\u2212", kLatticeInk,
                   0.42 * c);
        }
}

void copper(Marks& m, QSizeF size, double t, double s)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 5; ++j)
            m.ball(QPointF((0.12 + 0.19 * j) * size.width(), (0.2 + 0.3 * i) * size.height())
                       + latticeJitter(5 * i + j, t, 0.004 * s),
                   0.055 * s, kCopperOrange, "+", kLatticeInk, 0.055 * s, 2.5);
}

void hexPack(Marks& m, QSizeF size, double t, double s)
{
    const double w = size.width(), h = size.height();
    const double r = 0.105 * h, p = 2.06 * r;
    const int n = std::max(3, p > 0 ? int(std::floor(0.86 * w / p)) : 3);
    const double left = (w - ((n - 1) * p + p / 2)) / 2;
    for (int i = 0; i < 4; ++i) {
        const double y = (h - 3 * 1.8 * r) / 2 + i * 1.8 * r;
        for (int j = 0; j < n; ++j)
            m.ball(QPointF(left + j * p + (i % 2 ? p / 2 : 0), y)
                       + latticeJitter(n * i + j, t, 0.003 * s),
                   r, kMetalSilver, "+", kLatticeInk, 0.55 * r, 2.2);
    }
}

void cubic(Marks& m, QSizeF size, double t, double s, bool bodyCentred)
{
    const double w = size.width(), h = size.height();
    const double left = 0.1 * w, cellW = 0.2 * w, top = 0.17 * h, cellH = 0.33 * h;
    auto at = [&](double col, double row) {
        return QPointF(left + col * cellW, top + row * cellH);
    };
    for (int col = 0; col <= 4; ++col)
        m.line(at(col, 0), at(col, 2), 0.18, 1.4);
    for (int row = 0; row <= 2; ++row)
        m.line(at(0, row), at(4, row), 0.18, 1.4);
    const double d = 0.042 * s;
    int k = 0;
    auto jit = [&] { return latticeJitter(k++, t, 0.004 * s); };
    if (bodyCentred) {
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 4; ++col)
                m.ball(at(col + 0.5, row + 0.5) + jit(), 0.85 * d, kCationViolet, "+", kWhite,
                       0.7 * d);
    } else {
        for (int row = 0; row <= 2; ++row)
            for (int col = 0; col < 4; ++col)
                m.ball(at(col + 0.5, row) + jit(), 0.72 * d, kCationViolet, "+", kWhite, 0.6 * d);
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col <= 4; ++col)
                m.ball(at(col, row + 0.5) + jit(), 0.72 * d, kCationViolet, "+", kWhite, 0.6 * d);
    }
    for (int row = 0; row <= 2; ++row)
        for (int col = 0; col <= 4; ++col)
            m.ball(at(col, row) + jit(), d, bodyCentred ? kInnerGrey : kMetalSilver, "+",
                   kLatticeInk, 0.8 * d, 2.2);
}

}  // namespace

const std::vector<Lattice>& lattices()
{
    static const std::vector<Lattice> table = [] {
        const QString molecular = u8s("Молекулын талст тор");
        const QString atomic = u8s("Атомын талст тор");
        const QString ionic = u8s("Ионы талст тор");
        const QString metallic = u8s("Металлын талст тор");
        using M = LatticeMode;
        return std::vector<Lattice>{
            {molecular, u8s("Хуурай мөс"), u8s("CO₂"),
             u8s("🌡 Т сублимац = \u221278°C"),
             u8s("Сул холбоотой тул амархан дэгддэг, зөөлөн."), M::dryIce, kMolecular},
            {molecular, u8s("Мөс"), u8s("H₂O"), u8s("🌡 Т хайлах = 0°C"),
             u8s("Молекул хоорондын холбоо сул тул зөөлөн, амархан хайлдаг."), M::ice, kMolecular},
            {molecular, u8s("Иод"), u8s("I₂"), u8s("💨 Халаахад шууд хий болно"),
             u8s("Шингэрэхгүйгээр шууд хий болж сублимацлана."), M::iodine, kMolecular},
            {molecular, u8s("Фуллерен"), u8s("C₆₀"), u8s("⚽ 60 атомт бөмбөг молекул"),
             u8s("60 нүүрстөрөгчийн атом бөмбөг хэлбэрээр холбогдсон."), M::fullerene, kMolecular},
            {atomic, u8s("Алмаз"), u8s("C"), u8s("🌡 Т хайлах = 3550°C"),
             u8s("Байгалийн хамгийн хатуу бодис."), M::diamond, kAtomic},
            {atomic, u8s("Бал чулуу"), u8s("C"), u8s("\u270F\uFE0F Харандааны гол"),
             u8s("Давхаргууд нь сул холбоотой, гулсдаг тул зөөлөн."), M::graphite, kAtomic},
            {ionic, u8s("Хоолны давс"), u8s("NaCl"), u8s("🌡 Т хайлах = 801°C"),
             u8s("Хатуу, хэврэг — хайлмал нь цахилгаан дамжуулна."), M::nacl, kIonic},
            {metallic, u8s("Зэс"), u8s("Cu"), u8s("🌡 Т хайлах = 1083°C"),
             u8s("Чөлөөт электронууд цахилгаан дамжуулна."), M::copper, kMetallic},
            {metallic, u8s("Гексагональ нягт"), u8s("Zn·Mg·Cd"), u8s("🔩 Жишээ: Zn, Mg, Cd"),
             u8s("Зургаан өнцөгт давхаргууд нягт өрөгдсөн бүтэц."), M::hexPack, kMetallic},
            {metallic, u8s("Төвдөө төвтэй куб"), u8s("Cr·Fe·W"), u8s("🔩 Жишээ: Cr, Fe, W"),
             u8s("Куб бүрийн голд нэмэлт атомтай."), M::bodyCubic, kMetallic},
            {metallic, u8s("Хажуудаа төвтэй куб"), u8s("Al·Cu·Ag"), u8s("🔩 Жишээ: Al, Cu, Ag"),
             u8s("Куб бүрийн талын голд нэмэлт атомтай."), M::faceCubic, kMetallic},
        };
    }();
    return table;
}

bool latticeIsMetallic(LatticeMode mode)
{
    return mode == LatticeMode::copper || mode == LatticeMode::hexPack
           || mode == LatticeMode::bodyCubic || mode == LatticeMode::faceCubic;
}

double latticeUnit(QSizeF size)
{
    return std::min(std::min(size.width(), size.height()), 0.55 * size.width());
}

QPointF latticeJitter(int k, double t, double a)
{
    return QPointF(a * std::sin(3 * t + 1.7 * k), a * std::cos(4 * t + 2.3 * k));
}

std::vector<LatticeMark> latticeMarks(LatticeMode mode, QSizeF size, double t)
{
    Marks m;
    const double s = latticeUnit(size);
    switch (mode) {
    case LatticeMode::dryIce:
        dryIce(m, size, t, s);
        break;
    case LatticeMode::ice:
        ice(m, size, t, s);
        break;
    case LatticeMode::iodine:
        iodine(m, size, t, s);
        break;
    case LatticeMode::diamond:
        diamond(m, size, t, s);
        break;
    case LatticeMode::graphite:
        graphite(m, size, t, s);
        break;
    case LatticeMode::fullerene:
        fullerene(m, size, t, s);
        break;
    case LatticeMode::nacl:
        nacl(m, size, t);
        break;
    case LatticeMode::copper:
        copper(m, size, t, s);
        break;
    case LatticeMode::hexPack:
        hexPack(m, size, t, s);
        break;
    case LatticeMode::bodyCubic:
        cubic(m, size, t, s, true);
        break;
    case LatticeMode::faceCubic:
        cubic(m, size, t, s, false);
        break;
    }
    return std::move(m.out);
}

std::vector<std::pair<QPointF, QPointF>> latticeDashes(QPointF a, QPointF b)
{
    std::vector<std::pair<QPointF, QPointF>> dashes;
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (!(length > 0.01))
        return dashes;
    const QPointF unit = d / length;
    for (double from = 0; from < length; from += 9)
        dashes.emplace_back(a + unit * from, a + unit * std::min(from + 5, length));
    return dashes;
}

}  // namespace zirvel::lat
