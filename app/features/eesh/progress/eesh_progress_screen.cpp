#include "app/features/eesh/progress/eesh_progress_screen.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/progress/eesh_progress_layout.h"
#include "app/features/eesh/result/eesh_task_grid.h"
#include "app/state/eesh_providers.h"
#include "app/state/repository_providers.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/state/providers.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/guarded_task.h"

#include <QFontMetricsF>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>

namespace zirvel {

using platform::ui::Column;
using platform::ui::CrossAlign;
using platform::ui::Row;
using platform::ui::SizedBox;
using namespace eesh_look;

namespace {

constexpr quint32 kFiftyLine = 0xFFEADBC2;
constexpr quint32 kTargetLine = 0xFF1A936F;

QFont chartFont(double size, int weight = 800)
{
    return eeshText(size, kMuted, 1.0, weight).font();
}

// Dashes `dash` long every `every` px from `left`, the last one cut at `right`.
void dashedLine(QPainter* p, double left, double right, double y, double dash, double every)
{
    for (double x = left; x < right; x += every)
        p->drawLine(QPointF(x, y), QPointF(std::min(x + dash, right), y));
}

// The tiles of the chapter map: columns by the width, tiles filling the height when they fit
// (at least 40 high), else scrolled by the wheel.
class ChapterGrid : public platform::ui::LayoutBox {
public:
    ChapterGrid()
    {
        setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    }
    void addTile(QGraphicsWidget* tile)
    {
        tile->setParentItem(this);
        m_tiles.push_back(tile);
    }
    int columns() const { return m_columns; }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() > 0 ? constraint.width() : 300, 40};
    }
    void arrange(const QRectF& r) override
    {
        m_columns = eeshMapColumns(r.width());
        const int n = int(m_tiles.size());
        const int rows = (n + m_columns - 1) / m_columns;
        const double w = (r.width() - (m_columns - 1) * 5.0) / m_columns;
        const double h = rows > 0 ? std::max(40.0, (r.height() - (rows - 1) * 5.0) / rows) : 40.0;
        m_overflow = std::max(0.0, rows * h + (rows - 1) * 5.0 - r.height());
        m_offset = std::clamp(m_offset, 0.0, m_overflow);
        m_area = r;
        for (int i = 0; i < n; ++i)
            place(m_tiles[std::size_t(i)],
                  QRectF(r.left() + (i % m_columns) * (w + 5), r.top() + (i / m_columns) * (h + 5) - m_offset, w, h));
    }
    void wheelEvent(QGraphicsSceneWheelEvent* event) override
    {
        if (m_overflow <= 0) {
            event->ignore();
            return;
        }
        m_offset = std::clamp(m_offset - event->delta() / 2.0, 0.0, m_overflow);
        arrange(m_area);
        event->accept();
    }

private:
    std::vector<QGraphicsWidget*> m_tiles;
    int m_columns = 1;
    double m_overflow = 0;
    double m_offset = 0;
    QRectF m_area;
};

}  // namespace

QStringList eeshMapChapters(const std::vector<Group>& groups)
{
    QStringList out;
    if (groups.empty()) {
        for (const EeshChapterShortName& c : eeshChemChapters())
            out << QString::fromLatin1(c.id);
        return out;
    }
    std::vector<Group> sorted = groups;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Group& a, const Group& b) { return a.order < b.order; });
    for (const Group& g : sorted)
        out << g.id;
    return out;
}

EeshTileLook eeshTileLook(const std::optional<EeshChapterStat>& stat)
{
    if (!stat || stat->answered <= 0)
        return {kWhite, kMuted, QStringLiteral("—")};
    const quint32 fill = bandColor(stat->percent);
    return {fill, fill == kYellow ? kInk : kWhite, QString::number(stat->percent) + QLatin1Char('%')};
}

EeshLineChart::EeshLineChart(std::vector<EeshSeriesPoint> points, std::optional<int> target,
                             QGraphicsItem* parent)
    : QGraphicsWidget(parent), m_points(std::move(points)), m_target(target)
{
    setObjectName(QStringLiteral("eesh-progress-chart"));
    if (!m_points.empty()) {
        const QString first = QString::number(m_points.front().percent);
        platform::ui::setSemantics(
            this, {.label = m_points.size() == 1
                                ? trArgs(QStringLiteral("Оноо {0}"), {first})
                                : trArgs(QStringLiteral("Оноо {0}-оос {1} хүртэл"),
                                         {first, QString::number(m_points.back().percent)}),
                   .role = platform::ui::SemanticsRole::Image});
    }
}

bool EeshLineChart::targetNumberShown() const
{
    if (!m_target)
        return false;
    const QFontMetricsF fm(chartFont(13));
    const EeshChartFrame f = eeshChartFrame(size().width(), size().height(), fm.horizontalAdvance(QStringLiteral("100")));
    return eeshTargetLabelShown(f, *m_target, fm.height());
}

void EeshLineChart::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double W = size().width();
    const double H = size().height();
    if (m_points.empty() || W < 40 || H < 40)
        return;
    p->setRenderHint(QPainter::Antialiasing);
    const QFont axisFont = chartFont(13);
    const QFontMetricsF fm(axisFont);
    const EeshChartFrame f = eeshChartFrame(W, H, fm.horizontalAdvance(QStringLiteral("100")));
    const double L = f.left, R = f.right, B = f.bottom;

    p->setPen(QPen(QColor::fromRgba(kInk), 2));
    p->drawLine(QPointF(L, 10), QPointF(L, B));
    p->drawLine(QPointF(L, B), QPointF(R, B));
    p->setPen(QPen(QColor::fromRgba(kFiftyLine), 2));
    dashedLine(p, L, R, f.y(50), 4, 8);

    auto text = [&](const QString& s, const QFont& font, quint32 color, double x, double top) {
        p->setFont(font);
        p->setPen(QColor::fromRgba(color));
        const QFontMetricsF m(font);
        p->drawText(QPointF(x, top + m.ascent()), s);
    };
    const double th = fm.height();
    text(QStringLiteral("100"), axisFont, kMuted, 0, f.y(100) - th / 2);
    text(QStringLiteral("50"), axisFont, kMuted, L - 8 - fm.horizontalAdvance(QStringLiteral("50")), f.y(50) - th / 2);

    if (m_target) {
        p->setPen(QPen(QColor::fromRgba(kTargetLine), 2.5));
        dashedLine(p, L, R, f.y(*m_target), 6, 10);
        if (eeshTargetLabelShown(f, *m_target, th)) {
            const QFont bold = chartFont(13, 900);
            const QString s = QString::number(*m_target);
            text(s, bold, AppColors::readable(kTargetLine), L - 8 - QFontMetricsF(bold).horizontalAdvance(s),
                 f.y(*m_target) - QFontMetricsF(bold).height() / 2);
        }
    }

    std::vector<int> percents;
    for (const EeshSeriesPoint& pt : m_points)
        percents.push_back(pt.percent);
    const std::vector<QPointF> at = eeshChartPoints(f, percents);
    if (at.size() >= 2) {
        QPen line(QColor::fromRgba(kOrange), 4);
        line.setCapStyle(Qt::RoundCap);
        line.setJoinStyle(Qt::RoundJoin);
        p->setPen(line);
        p->drawPolyline(at.data(), int(at.size()));
    }
    for (std::size_t i = 0; i < at.size(); ++i) {
        const bool last = i + 1 == at.size();
        const double r = last ? 6 : 5;
        p->setPen(QPen(QColor::fromRgba(kInk), 2.5));
        p->setBrush(QColor::fromRgba(last ? kYellow : kWhite));
        p->drawEllipse(at[i], r, r);
    }
    p->setBrush(Qt::NoBrush);
    std::vector<std::size_t> labelled{0};
    if (at.size() >= 2)
        labelled.push_back(at.size() - 1);
    const QFont valueFont = chartFont(15, 900);
    const QFontMetricsF vm(valueFont);
    for (const std::size_t i : labelled) {
        const QString v = QString::number(m_points[i].percent);
        const double vw = vm.horizontalAdvance(v);
        text(v, valueFont, kInk, std::clamp(at[i].x() - vw / 2, L + 2, std::max(L + 2, R - vw)),
             std::max(at[i].y() - 10 - vm.height(), 0.0));
        const QString l = m_points[i].label;
        const double lw = fm.horizontalAdvance(l);
        text(l, axisFont, kMuted, std::clamp(at[i].x() - lw / 2, L, std::max(L, W - lw)), B + 4);
    }
}

EeshProgressScreen::EeshProgressScreen(platform::state::ProviderContainer& container,
                                       platform::router::Router* router, QGraphicsItem* parent)
    : EeshScreen(container, router, parent)
{
    setObjectName(QStringLiteral("eesh-progress-screen"));
    watchProviders();
}

void EeshProgressScreen::build(platform::state::Consumer& c)
{
    const auto progress = c.watch(eeshProgressProvider);
    if (progress.valueOrNull())
        m_progress = *progress.valueOrNull();
    m_error = !progress.valueOrNull() && progress.error() ? progress.error()->exception : nullptr;
    const auto groups = c.watch(eeshGroupsProvider);
    m_groups = groups.valueOrNull() ? *groups.valueOrNull() : std::vector<Group>{};
    const auto user = c.watch(userProgressProvider);
    m_streak = user.valueOrNull() ? std::optional(user.valueOrNull()->streakDays) : std::nullopt;
    m_target = c.watch(eeshRawTargetProvider);
    rebuild();
}

QGraphicsWidget* EeshProgressScreen::buildContent(QSizeF size)
{
    const double bodyWidth = std::min(std::max(0.0, size.width() - 28), 1100.0);

    QGraphicsWidget* content;
    if (m_progress) {
        auto* body = new Row;
        body->setCrossAlign(CrossAlign::Stretch);
        auto* chart = new SizedBox(QSizeF(eeshChartCardWidth(bodyWidth), -1), buildChartCard());
        chart->setObjectName(QStringLiteral("eesh-progress-chart-card"));
        body->add(chart);
        body->addSpacing(12);
        body->addFlex(buildMapCard());
        content = body;
    } else {
        content = eeshLoadFace(m_error, reloading(eeshProgressProvider));
    }
    return eeshFramedPage(eeshHeader(eeshBack({}, QStringLiteral("/eesh"), m_router),
                                     eeshLabel(QStringLiteral("Миний ахиц"), eeshHead(22))),
                          content, QSizeF(1100, -1));
}

QGraphicsWidget* EeshProgressScreen::buildChartCard()
{
    const EeshProgress& p = *m_progress;
    auto* col = new Column;
    col->setCrossAlign(CrossAlign::Stretch);
    auto* head = new Row;
    head->setCrossAlign(CrossAlign::End);
    head->addFlex(eeshLabel(QStringLiteral("Бүтэн шалгалт"), eeshHead(16)));
    head->add(eeshLabel(QStringLiteral("анхны оролдлого"), eeshText(12, kMuted, std::nullopt, 800)));
    col->add(head);
    if (!p.series.empty()) {
        const EeshSeriesPoint& last = p.series.back();
        QString text = trArgs(QStringLiteral("Сүүлд: {0}"), {eeshScoreText(last.percent, 100, last.scaled)});
        if (m_target)
            text += QStringLiteral(" · ") + trArgs(QStringLiteral("Зорилго {0}"), {QString::number(*m_target)});
        auto* line = eeshLabel(text, eeshText(13, kMuted, std::nullopt, 800));
        line->setObjectName(QStringLiteral("eesh-progress-last"));
        col->add(line);
    }
    col->addSpacing(6);
    if (!p.series.empty())
        col->addFlex(new EeshLineChart(p.series, m_target));
    else
        col->addFlex(eeshLabel(QStringLiteral("Бүтэн шалгалт өгмөгц энд график гарна."), eeshText(14, kMuted), 3,
                           Qt::AlignCenter));
    col->addSpacing(6);
    auto* counters = new Row;
    counters->setCrossAlign(CrossAlign::Stretch);
    auto counter = [&](const QString& value, const QString& caption, const char* key) {
        auto* c = new Column;
        c->setCrossAlign(CrossAlign::Stretch);
        c->add(eeshLabel(value, eeshHead(15, kInk, 1.1), 1, Qt::AlignHCenter));
        c->add(eeshLabel(caption, eeshText(12, kInk, 1.1, 800), 1, Qt::AlignHCenter));
        auto* box = eeshCard(c, kCream, {}, 0, QMarginsF(6, 4, 6, 4));
        box->setObjectName(QString::fromLatin1(key));
        return box;
    };
    counters->addFlex(counter(QString::number(p.full), trCount(QStringLiteral("шалгалт"), p.full), "eesh-count-full"));
    counters->addSpacing(6);
    counters->addFlex(counter(QString::number(p.mini), trCount(QStringLiteral("мини"), p.mini), "eesh-count-mini"));
    counters->addSpacing(6);
    counters->addFlex(m_streak ? counter(trCount(QStringLiteral("{0} хоног"), *m_streak),
                                         zirvel::tr(QStringLiteral("цуврал")), "eesh-count-streak")
                               : counter(QString::number(p.playground), zirvel::tr(QStringLiteral("бодсон")),
                                         "eesh-count-streak"));
    col->add(counters);
    return eeshCard(col, std::nullopt, {}, 5, QMarginsF(12, 10, 12, 10));
}

QGraphicsWidget* EeshProgressScreen::buildMapCard()
{
    std::map<QString, EeshChapterStat> stats;
    for (const EeshChapterStat& s : m_progress->chapters)
        stats[s.chapter] = s;  // a later entry replaces an earlier one
    auto* col = new Column;
    col->setCrossAlign(CrossAlign::Stretch);
    auto* head = new Row;
    head->setCrossAlign(CrossAlign::End);
    head->addFlex(eeshLabel(QStringLiteral("Бэлтгэлийн зураг"), eeshHead(16)));
    head->add(eeshLabel(QStringLiteral("Дарвал хичээл рүү"), eeshText(12, kMuted, std::nullopt, 800)));
    col->add(head);
    col->addSpacing(6);
    auto* grid = new ChapterGrid;
    grid->setObjectName(QStringLiteral("eesh-progress-map"));
    QPointer<platform::router::Router> router = m_router;
    for (const QString& id : eeshMapChapters(m_groups)) {
        const auto found = stats.find(id);
        const bool data = found != stats.end() && found->second.answered > 0;
        const int percent = data ? found->second.percent : 0;
        const EeshTileLook look = eeshTileLook(found != stats.end() ? std::optional(found->second) : std::nullopt);
        const quint32 fill = look.fill;
        const quint32 ink = look.ink;
        const QString name = eeshChapterName(id, m_groups);
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        row->addFlex(eeshLabel(name, eeshText(12, ink, 1.05, 800), 2));
        row->addSpacing(4);
        row->add(eeshLabel(look.value, eeshHead(13, ink)));
        const QString location = eeshChapterLocation(id, m_groups);
        auto* tile = eeshCard(row, fill,
                              [router, location] {
                                  platform::ui::launch([router, location]() -> QCoro::Task<void> {
                                      if (router)
                                          co_await router->push(location);
                                  });
                              },
                              0, QMarginsF(8, 2, 8, 2));
        tile->setObjectName(QStringLiteral("eesh-chapter-") + id);
        platform::ui::setSemantics(
            tile, {.label = data ? trArgs(QStringLiteral("{0}: {1}%"), {name, QString::number(percent)})
                                 : trArgs(QStringLiteral("{0}: хийгээгүй"), {name}),
                   .role = platform::ui::SemanticsRole::Button, .excludeDescendants = true});
        grid->addTile(tile);
    }
    col->addFlex(grid);
    auto* card = eeshCard(col, std::nullopt, {}, 5, QMarginsF(12, 10, 12, 10));
    card->setObjectName(QStringLiteral("eesh-progress-map-card"));
    return card;
}

QGraphicsWidget* makeEeshProgressScreen(platform::state::ProviderContainer& container,
                                        platform::router::Router* router)
{
    return new EeshProgressScreen(container, router);
}

}  // namespace zirvel
