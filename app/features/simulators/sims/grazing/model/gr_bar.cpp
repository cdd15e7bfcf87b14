#include "app/features/simulators/sims/grazing/model/gr_bar.h"

#include "app/features/simulators/sims/grazing/model/gr_controller.h"
#include "app/features/simulators/sims/grazing/model/gr_text.h"
#include "app/features/simulators/sims/grazing/model/gr_texts.h"

namespace zirvel::grazing {

namespace {

QString num(int n)
{
    return QString::number(n);
}

int taskNumber(const GrController& lab)
{
    return lab.allTasksDone() ? kGrTaskCount : lab.taskIndex() + 1;
}

}  // namespace

std::vector<GrBarButton> grBarButtons(const GrController& lab, bool compact)
{
    std::vector<GrBarButton> out;
    if (lab.tasksOn() && lab.taskSolved() && !lab.allTasksDone()) {
        GrBarButton b;
        b.key = QStringLiteral("gr-task-next");
        b.label = lab.taskIndex() < kGrTaskCount - 1 ? grText("Дараагийн даалгавар ›")
                                                     : grText("Дуусгах");
        b.action = GrBarAction::nextTask;
        b.width = 118;
        b.yellow = true;
        out.push_back(b);
        return out;
    }
    switch (lab.mode()) {
    case GrMode::rotation: {
        GrBarButton b;
        b.key = QStringLiteral("gr-rot-run");
        b.label = grTextCount("{0}\u00a0жил явуулах", kGrRotationYears, {num(kGrRotationYears)});
        b.action = GrBarAction::runRotation;
        b.enabled = !lab.rotPlaying();
        out.push_back(b);
        break;
    }
    case GrMode::years: {
        GrBarButton autoButton;
        autoButton.key = QStringLiteral("gr-auto");
        autoButton.label = lab.autoOn() ? grText("Зогсоох") : grText("Дуустал");
        autoButton.action = GrBarAction::toggleAuto;
        autoButton.enabled = !lab.run().finished();
        autoButton.width = 78;
        autoButton.white = true;
        out.push_back(autoButton);
        GrBarButton next;
        next.key = QStringLiteral("gr-next-year");
        next.label = lab.run().finished() ? grText("Дахин эхлэх") : grText("Дараагийн жил");
        next.action = GrBarAction::nextYear;
        next.enabled = !lab.autoOn();
        next.width = compact ? 108 : 96;
        out.push_back(next);
        break;
    }
    case GrMode::oneYear: {
        GrBarButton b;
        b.key = QStringLiteral("gr-run");
        b.action = GrBarAction::pressOne;
        if (lab.oneDone())
            b.label = grText("Дахин");
        else if (!lab.prediction())
            b.label = grText("Эхлээд таамагла");
        else
            b.label = grText("Жилийг эхлүүлэх");
        b.enabled = lab.oneFree() && (lab.oneDone() || lab.prediction().has_value());
        out.push_back(b);
        break;
    }
    }
    return out;
}

QString grTaskButtonText(const GrController& lab)
{
    if (!lab.tasksOn())
        return grText("Даалгаврууд");
    return grTextArgs("Даалгавар {0}/{1}", {num(taskNumber(lab)), num(kGrTaskCount)});
}

GrTaskPage grTaskPage(const GrController& lab)
{
    GrTaskPage page;
    if (!lab.tasksOn())
        return page;
    page.empty = false;
    if (lab.allTasksDone()) {
        page.title = grTextArgs("Даалгавар {0}/{1}", {num(kGrTaskCount), num(kGrTaskCount)});
        page.paragraph = grText("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно.");
        page.actionLabel = grText("Дахин эхлүүлэх");
        page.restarts = true;
        return page;
    }
    page.title = grTextArgs("Даалгавар {0}/{1}", {num(taskNumber(lab)), num(kGrTaskCount)});
    if (lab.taskSolved()) {
        page.paragraph = grTaskSuccess(lab.task());
        page.actionLabel = lab.taskIndex() < kGrTaskCount - 1 ? grText("Дараагийн даалгавар")
                                                              : grText("Дуусгах");
    } else {
        page.paragraph = grTaskText(lab.task());
        const QString hint = grHintText(lab.check(lab.task()));
        if (!hint.isEmpty())
            page.feedback = hint;
        page.actionLabel = grText("Дараах");
    }
    return page;
}

}  // namespace zirvel::grazing
