#include "app/features/activities/content/colour/ion_colour_quiz.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/colour/colour_lab_frame.h"
#include "app/features/activities/content/kit/zoom_stage.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/paint/rounded_rect.h"

#include <QPainter>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr QSizeF kDesign(760, 330);
constexpr quint32 kGrey = 0xFF7A6B63;
constexpr QRectF kTube(0, 0, 66, 200);

QColor ink(double alpha = 1)
{
    QColor c = QColor::fromRgba(AppColors::ink);
    c.setAlphaF(alpha);
    return c;
}

QColor white(double alpha)
{
    QColor c(Qt::white);
    c.setAlphaF(alpha);
    return c;
}

}  // namespace

// One swatch with its colour name; a tap anywhere on it picks it.
class IonQuizOption : public GestureArea {
public:
    static constexpr double kWidth = 96;
    static constexpr double kHeight = 104;

    IonQuizOption(IonColourQuiz* game, int index, QGraphicsItem* parent)
        : GestureArea(parent)
    {
        setObjectName(QStringLiteral("ion-quiz-option/%1").arg(index));
        setFlag(ItemHasNoContents, false);
        resize(kWidth, kHeight);
        m_name = new FitText({}, AppText::body(11, {.color = kGrey, .weight = 800}), this);
        m_name->setTextAlign(Qt::AlignHCenter | Qt::AlignTop);
        m_name->setMaxLines(2);
        m_name->setGeometry(QRectF(0, 68, kWidth, kHeight - 68));
        setOnTap([game, index] { game->pick(index); });
    }
    // A chosen swatch is inked until the check; one the check found wrong is ringed in red
    // with a cross, so the mark does not rest on its colour alone.
    void setLook(const IonColour& option, bool chosen, bool wrong)
    {
        m_colour = QColor::fromRgba(option.colour);
        m_chosen = chosen;
        m_wrong = wrong;
        m_name->setText(option.colourName);
        const quint32 text = wrong    ? AppColors::readable(AppColors::red)
                             : chosen ? AppColors::ink
                                      : kGrey;
        m_name->setStyle(AppText::body(11, {.color = text, .weight = 800}));
        update();
    }
    QRectF boundingRect() const override { return rect().adjusted(-16, -16, 16, 24); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF swatch((kWidth - 64) / 2, 0, 64, 64);
        if (m_chosen) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(ink(0.12));
            painter->drawRoundedRect(swatch.translated(0, 16).adjusted(2, 2, -2, -2), 16, 16);
            painter->setBrush(ink());
            painter->drawRoundedRect(swatch.translated(0, 3), 16, 16);
        }
        const double border = m_chosen ? 4 : 2.5;
        const QColor edge = m_wrong ? QColor::fromRgba(AppColors::red) : ink();
        painter->setPen(QPen(edge, border));
        painter->setBrush(m_colour);
        painter->drawRoundedRect(swatch.adjusted(border / 2, border / 2, -border / 2, -border / 2),
                                 16, 16);
        if (m_wrong) {
            const QRectF badge(swatch.right() - 14, swatch.top() - 8, 22, 22);
            painter->setPen(QPen(Qt::white, 2));
            painter->setBrush(QColor::fromRgba(AppColors::red));
            painter->drawEllipse(badge);
            painter->setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
            const QRectF cross = badge.adjusted(7, 7, -7, -7);
            painter->drawLine(cross.topLeft(), cross.bottomRight());
            painter->drawLine(cross.topRight(), cross.bottomLeft());
        }
    }

private:
    FitText* m_name;
    QColor m_colour;
    bool m_chosen = false;
    bool m_wrong = false;
};

// The stage at its design size: the tube panel on the left, the answers on the right.
class IonQuizStage : public QGraphicsWidget {
public:
    explicit IonQuizStage(IonColourQuiz* game)
    {
        setObjectName(QStringLiteral("ion-quiz-stage"));
        setFlag(ItemHasNoContents, false);
        resize(kDesign);
        m_ion = new FitText({}, AppText::body(15, {.color = AppColors::ink, .weight = 900}), this);
        m_ion->setTextAlign(Qt::AlignCenter);
        m_progress =
            new FitText({}, AppText::body(12, {.color = AppColors::ink, .weight = 900}), this);
        m_progress->setTextAlign(Qt::AlignCenter);
        for (int i = 0; i < 4; ++i)
            m_options[size_t(i)] = new IonQuizOption(game, i, this);
        m_hint = new FitText(QStringLiteral("Уусмалын өнгийг сонгоод ✓ дараарай"),
                             AppText::body(11, {.color = kGrey, .weight = 700}), this);
        m_hint->setTextAlign(Qt::AlignCenter);
        layoutStage();
    }

    // Laid out at its design size when zoomed, else at the space it gets.
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        if (m_hint)
            layoutStage();
    }

    void show(const IonColourQuizModel& model, bool exam)
    {
        m_model = &model;
        m_exam = exam;
        const IonQuizRound& round = model.current();
        m_ion->setText(round.ion);
        m_progress->setText(
            QStringLiteral("%1 / %2").arg(model.round() + 1).arg(IonColourQuizModel::kRounds));
        for (int i = 0; i < 4; ++i)
            m_options[size_t(i)]->setLook(round.options[size_t(i)], model.choice() == i,
                                          !exam && model.markedWrong() == i);
        update();
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (!m_model)
            return;
        painter->setRenderHint(QPainter::Antialiasing);
        // The tube and its liquid.
        const QRectF tube = kTube.translated(m_tubeOrigin);
        const QPainterPath body = roundedRectPath(tube, 8, 33);
        painter->setPen(Qt::NoPen);
        painter->setBrush(white(0.55));
        painter->drawPath(body);
        // The picked colour fills the tube until a check refuses it; then it is clear again.
        const auto choice = m_model->choice();
        const bool refused = choice && m_model->markedWrong() == choice;
        const QColor liquid =
            choice && !refused
                ? QColor::fromRgba(m_model->current().options[size_t(*choice)].colour)
                : QColor::fromRgba(0xCCEDF3F5);
        painter->save();
        painter->setClipPath(body);
        painter->fillRect(QRectF(tube.left(), tube.bottom() - 160, tube.width(), 160), liquid);
        painter->setBrush(white(0.5));
        painter->drawRoundedRect(QRectF(tube.left() + 9, tube.top() + 14, 6, tube.height() - 58), 3,
                                 3);
        painter->restore();
        painter->setPen(QPen(ink(), 3));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(roundedRectPath(tube.adjusted(1.5, 1.5, -1.5, -1.5), 8, 33));
        // The ion's pill and the progress pill.
        for (const QRectF& pill : {m_ion->geometry(), m_progress->geometry()}) {
            painter->setPen(QPen(ink(), 2.5));
            painter->setBrush(white(0.65));
            painter->drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        }
        // Eleven dots: the current one long and pink, earlier ones done.
        double x = m_dotsLeft;
        for (int i = 0; i < IonColourQuizModel::kRounds; ++i) {
            const bool current = i == m_model->round();
            const double w = current ? 16 : 9;
            QColor fill = current ? QColor::fromRgba(0xFFE95A8F)
                          : i < m_model->round()
                              ? QColor::fromRgba(m_exam ? 0xFFFFD166 : 0xFF1A936F)
                              : white(0.7);
            painter->setPen(QPen(ink(), 1.5));
            painter->setBrush(fill);
            painter->drawRoundedRect(QRectF(x + 2, m_dotsTop, w, 9), 4.5, 4.5);
            x += w + 4;
        }
    }

private:
    void layoutStage()
    {
        const QSizeF stage = size();
        // Tube panel: 4 parts of the row, answers 5, 14 apart.
        const double tubePanel = (stage.width() - 14) * 4 / 9;
        const double pillHeight = 30;
        const double column = kTube.height() + 10 + pillHeight;
        m_tubeOrigin = QPointF((tubePanel - kTube.width()) / 2, (stage.height() - column) / 2);
        m_ion->setGeometry(
            QRectF(tubePanel / 2 - 60, m_tubeOrigin.y() + kTube.height() + 10, 120, pillHeight));

        const double left = tubePanel + 14;
        const double width = stage.width() - left;
        // Options wrap 14 apart, rows 10 apart: three fit the panel's width.
        const int perRow = std::max(1, int((width + 14) / (IonQuizOption::kWidth + 14)));
        const int rows = (4 + perRow - 1) / perRow;
        const double optionsHeight = rows * IonQuizOption::kHeight + (rows - 1) * 10;
        const double total = 26 + 12 + optionsHeight + 10 + 18;
        double y = (stage.height() - total) / 2;
        const double dotsWidth = 16 + 10 * 9 + 11 * 4;
        const double rowWidth = 70 + 8 + dotsWidth;
        const double rowLeft = left + (width - rowWidth) / 2;
        m_progress->setGeometry(QRectF(rowLeft, y, 70, 26));
        m_dotsLeft = rowLeft + 78;
        m_dotsTop = y + 8.5;
        y += 26 + 12;
        for (int i = 0; i < 4; ++i) {
            const int row = i / perRow;
            const int inRow = std::min(perRow, 4 - row * perRow);
            const double rowW = inRow * IonQuizOption::kWidth + (inRow - 1) * 14;
            const double ox =
                left + (width - rowW) / 2 + (i % perRow) * (IonQuizOption::kWidth + 14);
            m_options[size_t(i)]->setPos(ox, y + row * (IonQuizOption::kHeight + 10));
        }
        y += optionsHeight + 10;
        m_hint->setGeometry(QRectF(left, y, width, 18));
    }

    const IonColourQuizModel* m_model = nullptr;
    bool m_exam = false;
    QPointF m_tubeOrigin;
    double m_dotsLeft = 0;
    double m_dotsTop = 0;
    FitText* m_ion;
    FitText* m_progress;
    std::array<IonQuizOption*, 4> m_options{};
    FitText* m_hint = nullptr;
};

IonColourQuiz::IonColourQuiz(ColourLabOpening opening, QGraphicsItem* parent)
    : ColourLabOf(QStringLiteral("ion-colour-quiz"), std::move(opening), parent, [this] {
        // The last round's praise ran out: a finish cut short by leaving is
        // handed to the screen by the cycle.
        if (m_cycle.feedback() == FeedbackState::none) {
            m_model.praiseOver();
            refresh();
        }
    })
{
    m_stage = new IonQuizStage(this);
    m_zoom = new ZoomStage(kDesign, m_stage);
    adopt(m_zoom);
    // The quiz words its own banner (the round's verdict), so the cycle leaves it alone.
    adoptBanner(new ActivityFeedbackBanner(FeedbackState::none, m_successLabel),
                QStringLiteral("ion-quiz-done"), false);
    refresh();
}

bool IonColourQuiz::inExam() const
{
    return ExamAttempt::isActive(this);
}

void IonColourQuiz::arrange(const QRectF& content)
{
    arrangeZoomed(content, m_zoom, kDesign);
}

void IonColourQuiz::startTimer(int ms, std::function<void()> then)
{
    m_timer.cancel();
    m_timer = platform::time::after(std::chrono::milliseconds(ms), std::move(then));
}

void IonColourQuiz::pick(int option)
{
    const bool wasWrong = m_model.feedback() == FeedbackState::wrong;
    if (!m_model.pick(option))
        return;
    if (wasWrong)
        m_timer.cancel();
    refresh();
}

void IonColourQuiz::pressDone()
{
    using Press = IonColourQuizModel::Press;
    switch (m_model.pressDone(inExam())) {
    case Press::nothing:
        break;
    case Press::examReport:
        ExamAttempt::report(this, m_model.reportedCorrect(), IonColourQuizModel::kRounds);
        break;
    case Press::praise:
        startTimer(ChemDoneCycle::kSuccessMs, [this] {
            m_model.praiseOver();
            refresh();
        });
        break;
    case Press::finishAfterPraise:
        m_timer.cancel();
        m_cycle.pressExamFirst({}, true);
        break;
    case Press::wrong:
        startTimer(ChemDoneCycle::kWrongMs, [this] {
            m_model.wrongOver();
            refresh();
        });
        break;
    }
    refresh();
}

void IonColourQuiz::refresh()
{
    const IonQuizRound& round = m_model.current();
    const bool last = m_model.round() >= IonColourQuizModel::kRounds - 1;
    const QString praise =
        last ? m_successLabel
             : zirvel::trArgs(QStringLiteral("Зөв! {0} — {1} ✨"),
                              {zirvel::tr(round.ion),
                               zirvel::tr(round.options[size_t(round.right)].colourName)});
    m_banner->setTexts(praise, ActivityFeedbackBanner::defaultWrongText(), {});
    m_banner->setState(inExam() ? FeedbackState::none : m_model.feedback());
    m_stage->show(m_model, inExam());
}

void registerIonColourQuizKind()
{
    registerColourLab<IonColourQuiz>(QStringLiteral("ion_color_quiz"));
}

}  // namespace zirvel
