#pragma once
// What the group lab's observation panel says for a view: the title, the lines with the moment of
// the run at which each shows, the balanced equations, the no-reaction flag and the hint. Pure
// functions over the view; every text comes out translated.
#include "app/features/simulators/sims/group_lab/model/group_lab_model.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zirvel::gl {

struct GlObs {
    QString text;
    double at = 0;  // the run's progress from which the line shows while running; 0 at once
    bool operator==(const GlObs&) const = default;
};

struct GlPanel {
    QString title;
    std::vector<GlObs> obs;
    QStringList equations;
    bool noReaction = false;
    std::optional<QString> hint;
};

GlPanel glPanel(const GlView& view);
// The translated name of a group's element.
QString glName(const QString& symbol, GlGroup group);

}  // namespace zirvel::gl
