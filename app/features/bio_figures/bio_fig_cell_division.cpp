#include "app/features/bio_figures/bio_fig_cell_division.h"

#include "app/features/simulators/sims/chromosome_lab/model/cl_layout.h"
#include "app/features/simulators/sims/chromosome_lab/view/cl_paint.h"
#include "platform/app/random.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/raster_threads.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <mutex>
#include <tuple>

namespace zirvel {

namespace {

constexpr double kFrameW = 300;
constexpr double kFrameH = 230;
constexpr double kGap = 16;
constexpr F1Box kStageBox(kFrameW, kFrameH);

QRectF grown(const QRectF& r, double by)
{
    return r.adjusted(-by, -by, by, by);
}

QRectF cellRect(const ClScene& scene, std::size_t i)
{
    return scene.cells[i].rect;
}

QRectF allCells(const ClScene& scene)
{
    std::vector<QRectF> rects;
    for (const ClCellShape& c : scene.cells)
        rects.push_back(c.rect);
    return f1Union(rects);
}

std::vector<QPointF> centrosomesOf(ClStage stage, const ClScene& scene)
{
    std::vector<QPointF> out;
    if (scene.cells.empty())
        return out;
    const ClCellShape& first = scene.cells.front();
    switch (stage) {
    case ClStage::g1:
        if (!first.nuclei.empty()) {
            const ClNucleus& n = first.nuclei.front();
            const double edge = n.center.x() - n.radius;
            out.emplace_back(edge - (edge - first.rect.left()) * 0.45,
                             n.center.y() - 0.35 * n.radius);
        }
        break;
    case ClStage::telophase: {
        const QRectF r = cellRect(scene, 0);
        const double cx = r.left() + r.width() / 2;
        for (const ClNucleus& n : first.nuclei) {
            const double d = n.center.x() >= cx ? 1 : -1;
            out.emplace_back((n.center.x() + d * n.radius + cx + d * r.width() / 2) / 2,
                             r.top() + r.height() / 2);
        }
        break;
    }
    case ClStage::cytokinesis:
    case ClStage::telophase1:
    case ClStage::telophase2: {
        const QRectF all = allCells(scene);
        const double c = all.left() + all.width() / 2;
        for (const ClCellShape& cell : scene.cells) {
            const QRectF& r = cell.rect;
            const double m = r.left() + r.width() / 2;
            const double d = m >= c ? 1 : -1;
            out.emplace_back(m + d * r.width() / 2 * 0.84, r.top() + r.height() / 2);
        }
        break;
    }
    default:
        break;
    }
    return out;
}

StagePicture buildPicture(ClProcess process, ClStage stage)
{
    const ClRun run = stageRun(process);
    const auto& stages = clStages(process);
    const auto found = std::find(stages.begin(), stages.end(), stage);
    const int index = found == stages.end() ? 0 : int(found - stages.begin());
    const QSizeF size(stage == ClStage::telophase2 ? 469.2 : kFrameW, kFrameH);
    const ClScene full = clScene(run, index, size);
    StagePicture picture;
    picture.interphase = stage == ClStage::g1 || stage == ClStage::g2;
    picture.offset = QPointF((kFrameW - size.width()) / 2, 0);
    picture.scene.size = full.size;
    picture.scene.cells = full.cells;
    picture.scene.spindles = full.spindles;
    if (!picture.interphase)
        picture.scene.bodies = full.bodies;
    picture.scene.labelAlpha = 1;
    picture.centrosomes = centrosomesOf(stage, full);
    return picture;
}

}  // namespace

QRectF StagePicture::cellBounds() const
{
    return allCells(scene).translated(offset);
}

ClRun stageRun(ClProcess process)
{
    ClConfigOptions options;
    options.process = process;
    if (process == ClProcess::meiosis)
        options.crossovers = {{0, clDefaultCrossover(0)}};
    return clRun(ClConfig(2, options));
}

StagePicture stagePicture(ClProcess process, ClStage stage)
{
    // The model is deterministic, so each stage is laid out once.
    static std::mutex mutex;
    static std::map<std::pair<ClProcess, ClStage>, StagePicture> cache;
    const std::lock_guard lock(mutex);
    const auto key = std::make_pair(process, stage);
    if (const auto it = cache.find(key); it != cache.end())
        return it->second;
    return cache.emplace(key, buildPicture(process, stage)).first->second;
}

namespace {

// The eight threads of one nucleus, in design units.
std::vector<QPainterPath> chromatinThreads(QPointF c, double r)
{
    platform::app::SeededRandom random(23);
    const double s = 0.22 * r;
    const auto step = [](double a) { return QPointF(std::cos(a), std::sin(a)); };
    std::vector<QPainterPath> out;
    for (int k = 0; k < 8; ++k) {
        QPainterPath path;
        double a = random.nextDouble() * 2 * M_PI;
        const double q = random.nextDouble() * 0.5 * r;
        QPointF at = c + step(a) * q;
        path.moveTo(at);
        for (int i = 0; i < 10; ++i) {
            a += (random.nextDouble() - 0.5) * 2.4;
            QPointF to = at + step(a) * s;
            const QPointF off = to - c;
            if (std::hypot(off.x(), off.y()) > 0.8 * r) {
                a += 0.85 * M_PI;
                to = at + step(a) * s;
            }
            path.quadTo(at + step(a + 0.9) * (0.6 * s), to);
            at = to;
        }
        out.push_back(std::move(path));
    }
    return out;
}

}  // namespace

void paintChromatin(QPainter& p, const ClNucleus& nucleus)
{
    // The same nucleus always gets the same threads: made once, not on every paint. Stage
    // pictures hold a handful of nuclei.
    static std::mutex mutex;
    static std::map<std::tuple<double, double, double>, std::vector<QPainterPath>> made;
    const QPointF c = nucleus.center;
    const double r = nucleus.radius;
    std::vector<QPainterPath> threads;
    {
        const std::lock_guard lock(mutex);
        const auto key = std::make_tuple(c.x(), c.y(), r);
        auto it = made.find(key);
        if (it == made.end()) {
            if (made.size() >= 16)
                made.clear();
            it = made.emplace(key, chromatinThreads(c, r)).first;
        }
        threads = it->second;
    }
    const double w = std::max(1.2, 0.035 * r);
    // The threads follow from the radius alone, around the centre: kept as an image.
    const double key[] = {10, r};
    QRectF reach;
    for (const QPainterPath& thread : threads)
        reach = reach.united(thread.controlPointRect());
    // A miter join reaches up to the pen's miter limit (two widths) past its point.
    reach.adjust(-2 * w, -2 * w, 2 * w, 2 * w);
    platform::ui::paintPart(p, key, c, reach, [&](QPainter& q) {
        for (std::size_t k = 0; k < threads.size(); ++k) {
            QColor colour = QColor::fromRgba(k % 2 == 0 ? kClPaternal : kClMaternal);
            colour.setAlphaF(0.75);
            // Round caps; the curves are smooth, so miter joins look the same and cost Qt far
            // less.
            QPen pen = f1Line(colour, w);
            pen.setJoinStyle(Qt::MiterJoin);
            f1StrokePath(q, threads[k], pen);
        }
    });
}

void paintStagePicture(QPainter& p, const StagePicture& picture)
{
    p.save();
    p.translate(picture.offset);
    clPaintStillScene(p, picture.scene);
    if (picture.interphase)
        for (const ClCellShape& cell : picture.scene.cells)
            for (const ClNucleus& n : cell.nuclei)
                paintChromatin(p, n);
    for (const QPointF& at : picture.centrosomes)
        clPaintCentrosome(p, at, 0.62);
    p.restore();
}

StageGridFigure::StageGridFigure(QString id, ClProcess process, std::vector<StageGridEntry> stages,
                                 int columns)
    : m_id(std::move(id))
    , m_process(process)
    , m_stages(std::move(stages))
    , m_columns(columns)
{
}

std::shared_ptr<const StageGridFigure> StageGridFigure::mitosis()
{
    using S = ClStage;
    return std::make_shared<StageGridFigure>(
        QStringLiteral("bio-mitosis-stages"), ClProcess::mitosis,
        std::vector<StageGridEntry>{
            {"interphase", S::g1, QStringLiteral("Интерфаз"), "#C9B3E6"},
            {"prophase", S::prophase, QStringLiteral("Профаз"), "#8EC9E8"},
            {"metaphase", S::metaphase, QStringLiteral("Метафаз"), "#4CAF6A"},
            {"anaphase", S::anaphase, QStringLiteral("Анафаз"), "#F4A261"},
            {"telophase", S::telophase, QStringLiteral("Телофаз"), "#9B6BC4"},
            {"cytokinesis", S::cytokinesis, QStringLiteral("Цитокинез"), "#D9467A"},
        },
        3);
}

std::shared_ptr<const StageGridFigure> StageGridFigure::meiosis()
{
    using S = ClStage;
    return std::make_shared<StageGridFigure>(
        QStringLiteral("bio-meiosis-stages"), ClProcess::meiosis,
        std::vector<StageGridEntry>{
            {"prophase1", S::prophase1, QStringLiteral("Профаз I"), "#8EC9E8"},
            {"metaphase1", S::metaphase1, QStringLiteral("Метафаз I"), "#4CAF6A"},
            {"anaphase1", S::anaphase1, QStringLiteral("Анафаз I"), "#F4A261"},
            {"telophase1", S::telophase1, QStringLiteral("Телофаз I"), "#9B6BC4"},
            {"prophase2", S::prophase2, QStringLiteral("Профаз II"), "#7FB3E0"},
            {"metaphase2", S::metaphase2, QStringLiteral("Метафаз II"), "#2E7D32"},
            {"anaphase2", S::anaphase2, QStringLiteral("Анафаз II"), "#E9623B"},
            {"telophase2", S::telophase2, QStringLiteral("Телофаз II"), "#6E44B8"},
        },
        4);
}

int StageGridFigure::rows() const
{
    return (int(m_stages.size()) + m_columns - 1) / m_columns;
}

F1Box StageGridFigure::box() const
{
    const int r = rows();
    return F1Box(m_columns * kFrameW + (m_columns - 1) * kGap, r * kFrameH + (r - 1) * kGap);
}

QPointF StageGridFigure::cellOrigin(int i) const
{
    return {(i % m_columns) * (kFrameW + kGap), (i / m_columns) * (kFrameH + kGap)};
}

std::vector<int> StageGridFigure::places(const std::optional<QString>& variant) const
{
    const int n = int(m_stages.size());
    std::vector<int> own(static_cast<size_t>(n));
    std::iota(own.begin(), own.end(), 0);
    const QLatin1StringView prefix("places:");
    if (!variant || !variant->startsWith(prefix))
        return own;
    const QStringList parts = variant->mid(prefix.size()).split(u',');
    if (parts.size() != n)
        return own;
    std::vector<int> out;
    std::vector<bool> taken(size_t(n), false);
    for (const QString& part : parts) {
        bool ok = false;
        const int place = part.toInt(&ok);
        if (!ok || place < 0 || place >= n || taken[size_t(place)])
            return own;
        taken[size_t(place)] = true;
        out.push_back(place);
    }
    return out;
}

bool StageGridFigure::draws(const QString& variant) const
{
    if (BioFigureBase::draws(variant))
        return true;
    std::vector<int> own(m_stages.size());
    std::iota(own.begin(), own.end(), 0);
    return variant.startsWith(QLatin1StringView("places:")) && places(variant) != own;
}

std::vector<StagePicture> StageGridFigure::pictures() const
{
    std::vector<StagePicture> out;
    for (const StageGridEntry& e : m_stages)
        out.push_back(stagePicture(m_process, e.stage));
    return out;
}

std::vector<DiagramRegion> StageGridFigure::regions(QSizeF,
                                                    const std::optional<QString>& variant) const
{
    const F1Box b = box();
    const std::vector<int> at = places(variant);
    std::vector<DiagramRegion> out;
    for (std::size_t i = 0; i < m_stages.size(); ++i) {
        const StageGridEntry& e = m_stages[i];
        const QRectF rect =
            grown(stagePicture(m_process, e.stage).cellBounds().translated(cellOrigin(at[i])), 5);
        out.push_back(b.rect(e.key, e.label, rect, {.color = e.color, .pin = std::nullopt}));
    }
    return out;
}

void StageGridFigure::paint(QPainter& painter, QSizeF size,
                            const std::optional<QString>& variant) const
{
    const std::vector<StagePicture> all = pictures();
    const std::vector<int> at = places(variant);
    platform::ui::paintOnFillThread(painter, [&] {
        f1Paint(painter, size, box(), [&](QPainter& p, double) {
            for (std::size_t i = 0; i < all.size(); ++i) {
                p.save();
                p.translate(cellOrigin(at[i]));
                paintStagePicture(p, all[i]);
                p.restore();
            }
        });
    });
}

StageFigure::StageFigure(QString id, ClProcess process, ClStage stage)
    : m_id(std::move(id))
    , m_process(process)
    , m_stage(stage)
{
}

std::vector<DiagramRegion> StageFigure::regions(QSizeF, const std::optional<QString>&) const
{
    return {kStageBox.ellipse(QStringLiteral("cell"), QString(), grown(picture().cellBounds(), 4))};
}

void StageFigure::paint(QPainter& painter, QSizeF size, const std::optional<QString>&) const
{
    const StagePicture shown = picture();
    platform::ui::paintOnFillThread(painter, [&] {
        f1Paint(painter, size, kStageBox,
                [&](QPainter& p, double) { paintStagePicture(p, shown); });
    });
}

std::vector<ClBody> BivalentFigure::bodies()
{
    std::vector<ClBody> out;
    for (const ClBody& b : stagePicture(ClProcess::meiosis, ClStage::prophase1).scene.bodies)
        if (b.pair == 0)
            out.push_back(b);
    return out;
}

QRectF BivalentFigure::bounds()
{
    const std::vector<ClBody> all = bodies();
    if (all.empty())
        return QRectF(0, 0, kFrameW, kFrameH);
    QRectF r = QRectF(all.front().start, all.front().end).normalized();
    for (const ClBody& b : all) {
        const double half = 1.4 * b.width;
        for (const QPointF& at : {b.start, b.centromere, b.end})
            r = r.united(QRectF(at.x() - half, at.y() - half, 2 * half, 2 * half));
    }
    return grown(r, 4);
}

double BivalentFigure::aspect() const
{
    const QRectF b = bounds();
    return b.width() / b.height();
}

std::vector<DiagramRegion> BivalentFigure::regions(QSizeF, const std::optional<QString>&) const
{
    const QRectF b = bounds();
    const F1Box box(b.width(), b.height());
    return {box.rect(QStringLiteral("bivalent"), QStringLiteral("Бивалент"),
                     QRectF(2, 2, b.width() - 4, b.height() - 4))};
}

void BivalentFigure::paint(QPainter& painter, QSizeF size, const std::optional<QString>&) const
{
    const QRectF b = bounds();
    ClScene scene;
    scene.size = QSizeF(kFrameW, kFrameH);
    scene.bodies = bodies();
    f1Paint(painter, size, F1Box(b.width(), b.height()), [&](QPainter& p, double) {
        p.translate(-b.topLeft());
        clPaintStillScene(p, scene);
    });
}

}  // namespace zirvel
