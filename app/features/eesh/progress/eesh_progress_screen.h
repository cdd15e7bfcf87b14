#pragma once
// The progress page: a line chart of the first tries at full papers with three counters, and a
// map of the subject's chapters coloured by how well each goes; a chapter opens its topic group.
#include "app/data/models/eesh_catalog.h"
#include "app/features/eesh/common/eesh_screen.h"

#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

namespace zirvel {

struct Group;

// The chapter ids of the map: the groups by their order, or the thirteen chemistry chapters
// when there are no groups (still loading, failed or none).
QStringList eeshMapChapters(const std::vector<Group>& groups);

// A chapter tile's colours and number: white with "—" without answers, else the percent on its
// band (red, yellow, green), white text on red and green, ink on yellow.
struct EeshTileLook {
    quint32 fill;
    quint32 ink;
    QString value;
    bool operator==(const EeshTileLook&) const = default;
};
EeshTileLook eeshTileLook(const std::optional<EeshChapterStat>& stat);

// The chart of the series: axes, the 50 line, the target line, the points with the first's and
// the last's texts.
class EeshLineChart : public QGraphicsWidget {
    Q_OBJECT
public:
    EeshLineChart(std::vector<EeshSeriesPoint> points, std::optional<int> target,
                  QGraphicsItem* parent = nullptr);
    const std::optional<int>& target() const { return m_target; }
    // Whether the target's number is drawn at the current size.
    bool targetNumberShown() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    std::vector<EeshSeriesPoint> m_points;
    std::optional<int> m_target;
};

class EeshProgressScreen : public EeshScreen {
    Q_OBJECT
public:
    EeshProgressScreen(platform::state::ProviderContainer& container, platform::router::Router* router,
                       QGraphicsItem* parent = nullptr);

private:
    void build(platform::state::Consumer& c) override;
    QGraphicsWidget* buildContent(QSizeF size) override;
    QGraphicsWidget* buildChartCard();
    QGraphicsWidget* buildMapCard();

    std::optional<EeshProgress> m_progress;
    std::exception_ptr m_error;
    std::vector<Group> m_groups;
    std::optional<int> m_streak;
    std::optional<int> m_target;
};

QGraphicsWidget* makeEeshProgressScreen(platform::state::ProviderContainer& container,
                                        platform::router::Router* router);

}  // namespace zirvel
