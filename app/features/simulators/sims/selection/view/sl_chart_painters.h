#pragma once
// The three charts beside the selection lab's stages: the moths' colour shares per generation
// with the bark each lived on, the dish's bacteria day by day through the course, and the herd's
// cashmere per generation. Each keeps a copy of what it shows, so a new chart comes with every
// change of its model. `fontSize` is the size of the axis and value labels.
#include "app/features/simulators/sims/selection/model/sl_models.h"
#include "platform/ui/paint/painter_view.h"

#include <vector>

namespace zirvel::selection {

// The most generations the share chart shows (the latest ones).
inline constexpr int kSlShareChartRecords = 24;

class SlShareChartPainter final : public platform::ui::Painter {
public:
    SlShareChartPainter(std::vector<SlGenRecord> history, double fontSize);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

    const std::vector<SlGenRecord>& history() const { return m_history; }
    double fontSize() const { return m_fontSize; }

private:
    std::vector<SlGenRecord> m_history;
    double m_fontSize;
};

class SlDishChartPainter final : public platform::ui::Painter {
public:
    SlDishChartPainter(const SlDish& dish, double fontSize);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

    SlCourse course() const { return m_course; }
    int day() const { return m_day; }
    const std::vector<SlDayRecord>& history() const { return m_history; }

private:
    SlCourse m_course;
    int m_day;
    std::vector<SlDayRecord> m_history;
    double m_fontSize;
};

class SlHerdChartPainter final : public platform::ui::Painter {
public:
    SlHerdChartPainter(std::vector<SlHerdRecord> history, double fontSize);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

    const std::vector<SlHerdRecord>& history() const { return m_history; }

private:
    std::vector<SlHerdRecord> m_history;
    double m_fontSize;
};

}  // namespace zirvel::selection
