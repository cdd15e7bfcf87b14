#pragma once
// The glassware of the food-test bench: a test tube showing one reading, the wooden rack (a
// layer behind the tubes and one over them), the bench top, and the hot water bath with the
// heated tubes, a thermometer and steam. Each painter repaints only when what it shows changed;
// the bench top never does.
#include "app/features/simulators/sims/food_tests/model/ft_reading.h"
#include "platform/ui/paint/painter_view.h"

#include <QRectF>
#include <set>
#include <vector>

namespace zirvel {

// The steam over the bath rises and fades in 24 steps a cycle (0.6 cycles a bath minute, about
// 14 steps a second on the clock): between steps nothing in the bath but a changing tube needs
// drawing again.
inline constexpr int kFtSteamSteps = 24;
long ftSteamStep(double minutes);

// The kit scale that fits a tube into a box: max(0, min((h − 3) / 131.5, 0.9 w / 30)).
double ftTubeScale(QSizeF box);
// One tube standing on the bottom centre of the rect.
void paintFtTube(QPainter& p, const QRectF& rect, const FtReading& reading, bool selected,
                 bool stale);
// The precipitate specks drawn for a sediment amount (all 18 from 0.4 up).
int ftSedimentSpecks(double sediment);

class FtTubePainter : public platform::ui::Painter {
public:
    FtTubePainter(FtReading reading, bool stale, bool selected)
        : m_reading(std::move(reading))
        , m_stale(stale)
        , m_selected(selected)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    FtReading m_reading;
    bool m_stale;
    bool m_selected;
};

class FtRackPainter : public platform::ui::Painter {
public:
    // A negative row height: the row of tubes fills the area but its bottom 7.
    FtRackPainter(int slots, double rowHeight, double inset, std::set<int> away, bool front)
        : m_slots(slots)
        , m_rowHeight(rowHeight)
        , m_inset(inset)
        , m_away(std::move(away))
        , m_front(front)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    int m_slots;
    double m_rowHeight;
    double m_inset;
    std::set<int> m_away;
    bool m_front;
};

class FtBenchPainter : public platform::ui::Painter {
public:
    explicit FtBenchPainter(double bottomRadius = 13.5)
        : m_radius(bottomRadius)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return false; }

private:
    double m_radius;
};

class FtBathPainter : public platform::ui::Painter {
public:
    FtBathPainter(std::vector<FtReading> readings, double minutes)
        : m_readings(std::move(readings))
        , m_minutes(minutes)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    // A step of the steam alone changes only the two wisps' places.
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override;

private:
    std::vector<FtReading> m_readings;
    double m_minutes;
};

}  // namespace zirvel
