#pragma once
// The group lab's small views: the property bar chart with its dashed reference line, the six
// noble-gas cylinders, the colour chip of the panel's strips, the shell diagram and the
// radioactive badge over the stage. None keeps lab state; every text arrives translated.
#include "app/features/simulators/sims/group_lab/model/group_lab_panel_rules.h"
#include "platform/ui/paint/painter_view.h"

#include <functional>
#include <optional>
#include <vector>

class QGraphicsWidget;

namespace zirvel::gl {

inline constexpr quint32 kGlOrange = 0xFFF0662B;
inline constexpr quint32 kGlAccent = 0xFFE05A24;
inline constexpr quint32 kGlMuted = 0xFF7A6B63;
inline constexpr quint32 kGlBlue = 0xFF3D84C6;
inline constexpr quint32 kGlGreen = 0xFF1A936F;
inline constexpr quint32 kGlViolet = 0xFF8E5CD4;

struct GlBarChartDef {
    std::vector<GlBar> bars;
    std::optional<double> refValue;
    std::optional<QString> refLabel;
    double shift = 0;
    double fontSize = 8.5;
    bool showValues = false;
    bool operator==(const GlBarChartDef&) const = default;
};

// The whole chart in one drawing: value row, bars standing at the bottom, the symbols under
// them, and the dashed reference line across.
class GlBarChartPainter : public platform::ui::Painter {
public:
    explicit GlBarChartPainter(GlBarChartDef def) : m_def(std::move(def)) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    const GlBarChartDef& def() const { return m_def; }

private:
    GlBarChartDef m_def;
};
platform::ui::PainterView* glBarChart(const GlBarChartDef& def);

// One gas cylinder; repaints only when its selection changes.
class GlCylinderPainter : public platform::ui::Painter {
public:
    explicit GlCylinderPainter(bool selected) : m_selected(selected) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    bool m_selected;
};
// He … Rn side by side, keyed "gl-cyl-<symbol>"; a tap anywhere in a column picks its gas.
QGraphicsWidget* glCylinders(const QString& sym, std::function<void(const QString&)> onPick);

struct GlChipDef {
    QString label;
    std::optional<quint32> color;
    bool selected = false;
    bool radioactive = false;
    bool tube = false;
    bool operator==(const GlChipDef&) const = default;
};
class GlChipPainter : public platform::ui::Painter {
public:
    explicit GlChipPainter(GlChipDef def) : m_def(std::move(def)) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    GlChipDef m_def;
};
// The chip's height: its box (22 for a tube, 13 for a bar), a gap of 2 and the label's line.
double glChipHeight(bool tube);

// Rings of the shells, a dot per electron on the outer shell and on shells of at most 8, and the
// nucleus; repaints only when the shells change.
class GlShellPainter : public platform::ui::Painter {
public:
    explicit GlShellPainter(std::vector<int> shells) : m_shells(std::move(shells)) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    std::vector<int> m_shells;
};

// A yellow pill with the radioactive mark and the text.
QGraphicsWidget* glRadioactiveBadge(const QString& text);

}  // namespace zirvel::gl
