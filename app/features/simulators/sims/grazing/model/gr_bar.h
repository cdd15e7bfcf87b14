#pragma once
// The grazing screen's bottom-bar buttons and its task page, worked out from the state so the
// view only lays them out.
#include <QString>
#include <optional>
#include <vector>

namespace zirvel::grazing {

class GrController;

enum class GrBarAction { nextTask, runRotation, toggleAuto, nextYear, pressOne };

struct GrBarButton {
    QString key;
    QString label;
    GrBarAction action = GrBarAction::pressOne;
    bool enabled = true;
    double width = 104;  // and 108 for "next year" when compact
    bool yellow = false;
    bool white = false;
};

std::vector<GrBarButton> grBarButtons(const GrController& lab, bool compact);

// The task pill's text: "Даалгавар {n}/5" while the tasks are on, else "Даалгаврууд" (Tasks).
QString grTaskButtonText(const GrController& lab);

struct GrTaskPage {
    bool empty = true;
    QString title;
    QString paragraph;
    std::optional<QString> feedback;
    QString actionLabel;
    bool restarts = false;  // the action restarts the tasks rather than moving on
};

GrTaskPage grTaskPage(const GrController& lab);

}  // namespace zirvel::grazing
