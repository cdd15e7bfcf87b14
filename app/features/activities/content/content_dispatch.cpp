#include "app/features/activities/content/content_dispatch.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/error_reporter.h"
#include "app/core/subjects/subject.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/kit/answer_game_parts.h"
#include "app/features/activities/content/content_readers.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

#include <QHash>

namespace zirvel {

using namespace platform::ui;

namespace {

QHash<QString, ActivityKindBuilder>& builders()
{
    static QHash<QString, ActivityKindBuilder> map;
    return map;
}

QHash<QString, ActivityKindCheck>& checks()
{
    static QHash<QString, ActivityKindCheck> map;
    return map;
}

}  // namespace

ActivityGame::ActivityGame(ActivityGameInputs inputs, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_inputs(std::move(inputs))
{
}

void ActivityGame::setInputs(ActivityGameInputs inputs)
{
    m_inputs = std::move(inputs);
    if (m_frameDone) {
        m_frameDone->setDone(m_inputs.alreadyDone);
        m_frameDone->setBusy(m_inputs.completing);
    }
    inputsChanged();
}

QSizeF ActivityGame::measureContent(QSizeF constraint) const
{
    return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
}

void ActivityGame::placeFrameCorners(const QRectF& content, QGraphicsWidget* back,
                                     QGraphicsWidget* done)
{
    const QSizeF doneSize = measure(done);
    place(done, QRectF(QPointF(content.left() + 20, content.bottom() - 18 - doneSize.height()),
                       doneSize));
    if (back)
        place(back, QRectF(content.topLeft() + QPointF(14, 12), measure(back)));
}

ActivityDoneSticker* ActivityGame::adoptFrameParts(ActivityFeedbackBanner* banner,
                                                   QGraphicsWidget* back, const QString& doneName,
                                                   std::function<void()> onDone, ArrangeBox* holder)
{
    const auto put = [this, holder](QGraphicsWidget* part) {
        if (holder)
            holder->adopt(part);
        else
            adopt(part);
    };
    if (banner) {
        banner->setAcceptedMouseButtons(Qt::NoButton);
        banner->setZValue(4);
        put(banner);
    }
    if (back) {
        back->setParentItem(holder ? static_cast<QGraphicsItem*>(holder) : this);
        back->setZValue(6);
    }
    auto* done =
        new ActivityDoneSticker(m_inputs.alreadyDone, m_inputs.completing, std::move(onDone), 54);
    done->setObjectName(doneName);
    done->setZValue(5);
    put(done);
    m_frameDone = done;
    return done;
}

void ActivityGame::finish()
{
    if (!m_inputs.completing && m_inputs.onDone)
        m_inputs.onDone();
}

void ActivityGame::finishAhead()
{
    if (!m_inputs.completing && m_inputs.onFinishAhead)
        m_inputs.onFinishAhead();
}

void ActivityGame::endAnswering()
{
    if (m_answeringEnded)
        return;
    m_answeringEnded = true;
    Q_EMIT answeringEndedChanged();
}

void ActivityGame::leave()
{
    if (m_inputs.onLeave)
        m_inputs.onLeave();
}

const QStringList& activityKinds()
{
    static const QStringList kinds = {
        // Built-in animated explainers.
        "atom_build", "phase_build", "bond_build", "covalent_build", "metallic_build",
        "reaction_build", "ion_build", "crystal_build", "valence_build", "neutralize_build",
        "diffuse_build", "isotope_build", "electrolysis_build", "mass_build", "discovery_build",
        "energy_build",
        // Games that read their content.
        "concept_intro", "explainer", "lesson", "duel", "quiz", "sort", "match", "order",
        "molecule", "calc", "read_volume", "balance", "flashcard", "formula_build",
        "formula_compose", "lewis_build", "ion_lewis", "element_passport", "label", "lab",
        "solubility_curve", "precip_mix", "solvent_solute", "curve_read", "precip_colors",
        "ion_color_quiz", "solution_mix", "indicator_lab", "ph_ladder", "diagram_label",
        "diagram_tap", "graph_read", "fill_slots", "genetics_cross", "data_plot", "experiment_plan",
        "arrow_map", "simulator"};
    return kinds;
}

bool registerActivityKind(const QString& kind, ActivityKindBuilder builder,
                          ActivityKindCheck check)
{
    if (!activityKinds().contains(kind) || !builder)
        return false;
    builders().insert(kind, std::move(builder));
    if (check)
        checks().insert(kind, std::move(check));
    else
        checks().remove(kind);
    return true;
}

void unregisterActivityKind(const QString& kind)
{
    builders().remove(kind);
    checks().remove(kind);
}

bool isPlayableActivityContent(const QString& kind, const boost::json::object& data)
{
    if (!builders().contains(kind))
        return false;
    const auto it = checks().constFind(kind);
    return it == checks().constEnd() || it.value()(data);
}

bool isBuiltActivityKind(const QString& kind)
{
    return builders().contains(kind);
}

QStringList unbuiltActivityKinds()
{
    QStringList out;
    for (const QString& kind : activityKinds())
        if (!builders().contains(kind))
            out << kind;
    return out;
}

QString activitySuccessLabel(const QString& kind, const boost::json::object& data)
{
    QString fallback = QStringLiteral("Баяр хүргэе! ✨");
    const int index = int(activityKinds().indexOf(kind));
    if (kind == QLatin1String("discovery_build"))
        fallback = QStringLiteral("Гайхалтай нээлт! 🔬");
    else if ((index >= 0 && index < 16) || kind == QLatin1String("concept_intro"))
        fallback = QStringLiteral("Гоё! Одоо судалцгаая ✨");
    else if (kind == QLatin1String("explainer"))
        fallback = QStringLiteral("Гоё! Одоо эхэлье ✨");
    else if (kind == QLatin1String("lesson"))
        fallback = QStringLiteral("Сайн ойлголоо! ✨");
    return content::strOr(data, "successLabel", fallback);
}

ActivityGame* buildActivityContent(const ActivityBuildRequest& request)
{
    const QString& kind = request.content.kind;
    const boost::json::object& data = request.content.data;
    const auto broken = [&] {
        return new BrokenActivity(request.inputs,
                                  request.backButton ? request.backButton() : nullptr);
    };
    auto it = builders().constFind(kind);
    if (it == builders().constEnd())
        return broken();
    const Subject subject = subjectOfId(request.activityId);
    ActivityBuildContext context;
    context.activityId = request.activityId;
    context.subjectId = subject.id;
    context.title = content::str(data, "title");
    context.successLabel = activitySuccessLabel(kind, data);
    context.decimalComma = subject.decimalCommaNow();
    context.bioSubject = subject.idPrefix.has_value();
    context.data = &data;
    context.inputs = request.inputs;
    context.backButton = request.backButton;
    context.container = request.container;
    context.router = request.router;
    if (ActivityGame* game = it.value()(context))
        return game;
    return broken();
}

void pressUnplayableDone(ActivityGame* game, const QString& what)
{
    if (ExamAttempt::isActive(game)) {
        // Broken content must not score: it would hand the learner a free part.
        ErrorReporter::report(QStringLiteral("UnplayableActivity"), what, {},
                              QStringLiteral("content"));
        ExamAttempt::report(game, 0, 1);
        return;
    }
    game->leave();
}

// ---- the control of a view with nothing to play ----

UnplayableAction::UnplayableAction(ActivityGame* game, double doneSize,
                                   std::function<void()> examDone, QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setObjectName(QStringLiteral("activity-unplayable-action"));
    m_done = new ActivityDoneSticker(game->inputs().alreadyDone, game->inputs().completing,
                                     std::move(examDone), doneSize);
    m_done->setObjectName(QStringLiteral("activity-done"));
    auto* label = new FitText(
        QStringLiteral("БУЦАХ"),
        AppText::body(15, {.color = AppColors::ink, .letterSpacing = 1, .weight = 900}));
    label->setMinFontSize(11);
    auto* leave = new StickerButton(label, [guard = QPointer<ActivityGame>(game)] {
        if (guard)
            guard->leave();
    });
    leave->setPadding(QMarginsF(22, 12, 22, 12));
    leave->setObjectName(QStringLiteral("activity-leave"));
    m_leave = leave;
    adopt(m_done);
    adopt(m_leave);
}

bool UnplayableAction::examMode() const
{
    return ExamAttempt::isActive(this);
}

QGraphicsWidget* UnplayableAction::shown() const
{
    return examMode() ? static_cast<QGraphicsWidget*>(m_done) : m_leave;
}

QSizeF UnplayableAction::measureContent(QSizeF) const
{
    return measure(shown(), QSizeF(-1, -1));
}

void UnplayableAction::arrange(const QRectF& content)
{
    QGraphicsWidget* on = shown();
    QGraphicsWidget* off = on == m_done ? m_leave : static_cast<QGraphicsWidget*>(m_done);
    off->setVisible(false);
    on->setVisible(true);
    const QSizeF s = measure(on, QSizeF(-1, -1)).boundedTo(content.size());
    place(on, QRectF(content.center().x() - s.width() / 2, content.center().y() - s.height() / 2,
                     s.width(), s.height()));
}

// ---- the "being prepared" view ----

BrokenActivity::BrokenActivity(ActivityGameInputs inputs, QGraphicsWidget* backButton,
                               QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_back(backButton)
{
    setObjectName(QStringLiteral("activity-broken"));
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Center);
    column->add(new EmojiIcon(QString::fromUtf8("🛠️"), 48));
    column->addSpacing(12);
    auto* text = new FitText(QStringLiteral("Энэ даалгавар бэлэн болж байна"),
                             AppText::display(18, {.color = AppColors::ink, .weight = 900}));
    text->setMaxLines(3);
    text->setMinFontSize(18);
    text->setTextAlign(Qt::AlignCenter);
    column->add(text);
    column->addSpacing(18);
    m_action = new UnplayableAction(this, 54, [this] {
        pressUnplayableDone(this, QStringLiteral("content that cannot be played"));
    });
    column->add(m_action);
    m_body = column;
    adopt(m_body);
    if (m_back) {
        m_back->setParentItem(this);
        m_back->setZValue(5);
    }
}

void BrokenActivity::inputsChanged()
{
    m_action->doneSticker()->setBusy(inputs().completing);
}

void BrokenActivity::arrange(const QRectF& content)
{
    const double width = std::min(content.width() - 40, 520.0);
    const QSizeF s = measure(m_body, QSizeF(width, -1));
    place(m_body, QRectF(content.center().x() - width / 2, content.center().y() - s.height() / 2,
                         width, s.height()));
    if (m_back)
        place(m_back, QRectF(content.left() + 16, content.top() + 16, 54, 54));
}

}  // namespace zirvel
