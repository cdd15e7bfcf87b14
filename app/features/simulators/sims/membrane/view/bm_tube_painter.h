#pragma once
// The potato tab's seven test tubes of sucrose in their wooden rack on the bench. Each tube cell
// draws one tube with its solution and, once weighed, its potato cylinder grown or shrunk by the
// change shown so far; the stage draws the bench and the rack's base and uprights under the row
// (back pass) and the rack's top bar over it (front pass). Tubes and rack share one scale.
#include "platform/ui/paint/painter_view.h"

#include <QString>
#include <optional>

namespace zirvel::membrane {

class BmTubePainter final : public platform::ui::Painter {
public:
    BmTubePainter(double sucrose, std::optional<double> changePct, double progress);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    double m_sucrose;
    std::optional<double> m_changePct;
    double m_progress;
};

// The key of the stage's kept background.
QString bmTubeStageKey(QSizeF canvas, double labelWidth, double rowHeight);

class BmTubeStagePainter final : public platform::ui::Painter {
public:
    BmTubeStagePainter(int tubeCount, double labelWidth, double rowHeight, bool front);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    int m_tubeCount;
    double m_labelWidth;
    double m_rowHeight;
    bool m_front;
};

}  // namespace zirvel::membrane
