#include "app/features/activities/content/round/round_game_frame.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/error_reporter.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/json/json_text.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zirvel {

using namespace platform::ui;

std::optional<int> roundInt(const boost::json::value* v)
{
    if (!v)
        return std::nullopt;
    if (v->is_int64()) {
        const std::int64_t n = v->as_int64();
        if (n < INT_MIN || n > INT_MAX)
            return std::nullopt;
        return int(n);
    }
    if (v->is_uint64())
        return v->as_uint64() <= std::uint64_t(INT_MAX) ? std::optional<int>(int(v->as_uint64()))
                                                        : std::nullopt;
    if (!v->is_string())
        return std::nullopt;
    const QString text = jsonf::text(v->as_string()).trimmed();
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    return ok ? std::optional<int>(n) : std::nullopt;
}

QString roundText(const boost::json::value* v)
{
    if (!v || v->is_null())
        return {};
    return jsonf::textForm(*v).trimmed();
}

void reportNoRounds(const QString& kind, int refused)
{
    // One report per kind: the reporter tells each type once a run.
    ErrorReporter::report(QStringLiteral("NoPlayableRounds/") + kind,
                          QStringLiteral("%1 rounds refused").arg(refused), {},
                          QStringLiteral("content"));
}

QFont roundFont(double size, int weight)
{
    return AppText::display(size, {.weight = weight}).font();
}

QColor roundAlpha(quint32 argb, double alpha)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(alpha);
    return c;
}

QColor roundTint(quint32 argb, double amount)
{
    const QColor c = QColor::fromRgba(argb);
    auto mix = [amount](int channel) { return int(std::lround(255 + (channel - 255) * amount)); };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

void drawFittedText(QPainter& p, const QRectF& box, const QString& text, QFont font,
                    const QColor& color, Qt::Alignment align)
{
    if (box.width() <= 0 || box.height() <= 0 || text.isEmpty())
        return;
    const double start = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    double size = std::min<double>(start, box.height());
    for (; size > 6; size -= 1) {
        font.setPixelSize(int(size));
        if (QFontMetricsF(font).horizontalAdvance(text) <= box.width())
            break;
    }
    font.setPixelSize(std::max(6, int(size)));
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, int(align) | Qt::TextSingleLine, text);
}

void drawWrappedFittedText(QPainter& p, const QRectF& box, const QString& text, QFont font,
                           const QColor& color, Qt::Alignment align, int minSize)
{
    if (box.width() <= 0 || box.height() <= 0 || text.isEmpty())
        return;
    const int flags = int(align) | Qt::TextWordWrap;
    const double start = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    int size = int(std::max<double>(minSize, start));
    for (; size > minSize; --size) {
        font.setPixelSize(size);
        const QRectF needed = QFontMetricsF(font).boundingRect(box, flags, text);
        if (needed.height() <= box.height() && needed.width() <= box.width() + 0.5)
            break;
    }
    font.setPixelSize(size);
    p.save();
    p.setClipRect(box, Qt::IntersectClip);
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, flags, text);
    p.restore();
}

std::vector<double> roundRowWidths(double width, const std::vector<double>& flexOrFixed,
                                   const std::vector<double>& gaps)
{
    double fixed = 0;
    double flex = 0;
    for (double g : gaps)
        fixed += g;
    for (double f : flexOrFixed)
        (f < 0 ? fixed : flex) += std::abs(f);
    const double free = std::max(0.0, width - fixed);
    std::vector<double> out;
    for (double f : flexOrFixed)
        out.push_back(f < 0 ? -f : (flex > 0 ? free * f / flex : 0));
    return out;
}

RoundGame::RoundGame(QString title, QString successLabel, int roundCount, Config config,
                     ActivityGameInputs inputs, QGraphicsWidget* backButton, QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_config(config)
    , m_count(std::max(1, roundCount))
    , m_back(backButton)
    , m_cycle(this)
{
    m_title = new FitText(title, AppText::display(24, {.color = AppColors::ink, .weight = 900}));
    m_title->setTextAlign(Qt::AlignCenter);
    m_title->setMaxLines(1);
    m_title->setMinFontSize(14);
    m_title->setAcceptedMouseButtons(Qt::NoButton);
    adopt(m_title);
    m_progress = new RoundProgress(this);
    adopt(m_progress);

    m_banner = new ActivityFeedbackBanner(FeedbackState::none, successLabel,
                                          ActivityFeedbackBanner::defaultWrongText(),
                                          QStringLiteral("Эхлээд энэ даалгаврыг гүйцээгээрэй."));
    m_done =
        adoptFrameParts(m_banner, m_back, QStringLiteral("round-done"), [this] { pressDone(); });
    m_cycle.setBanner(m_banner);
}

RoundGame::~RoundGame()
{
    m_roundTimer.cancel();
    // The row asks the game for its size; it must not outlive the game's own part.
    delete m_progress;
}

bool RoundGame::inExam() const
{
    return ExamAttempt::isActive(this);
}

bool RoundGame::showsArrows() const
{
    return !m_config.forwardOnly && m_count > 1 && inExam();
}

void RoundGame::frameChanged()
{
    m_progress->update();
    refresh();
    relayout();
}

void RoundGame::pressDone()
{
    donePressed();
}

bool RoundGame::pressBeforeTheEnd()
{
    if (inExam() || allSolved())
        return false;
    if (currentSolved()) {
        const qint64 shownMs =
            m_solvedAtUs ? (platform::time::monotonicUs() - *m_solvedAtUs) / 1000 : kLeastShowMs;
        if (shownMs >= kLeastShowMs) {
            m_roundTimer.cancel();
            nextStep();
        } else if (m_roundTimer.isActive()) {
            // The answer stays in sight for its least time; the press only shortens the hold.
            startRoundTimer(int(kLeastShowMs - shownMs), [this] { nextStep(); });
        }
    } else {
        m_cycle.tell();
    }
    return true;
}

void RoundGame::donePressed()
{
    if (pressBeforeTheEnd())
        return;
    m_cycle.pressExamFirst(
        [this] {
            if (examTouched(m_index))
                if (const std::optional<int> next = examNextUntouched()) {
                    examGoTo(*next);
                    return;
                }
            ExamAttempt::report(this, examCorrectCount(), m_count);
        },
        allSolved());
}

void RoundGame::markSolved()
{
    m_solved.insert(m_index);
    m_solvedAtUs = platform::time::monotonicUs();
    startRoundTimer(m_config.holdMs, [this] { nextStep(); });
    frameChanged();
}

void RoundGame::startRoundTimer(int ms, std::function<void()> then)
{
    m_roundTimer.cancel();
    m_roundTimer = platform::time::after(std::chrono::milliseconds(ms), std::move(then));
}

void RoundGame::nextStep()
{
    if (m_index >= m_count - 1)
        return;
    ++m_index;
    m_solvedAtUs.reset();
    resetWorking();
    frameChanged();
}

void RoundGame::examGoTo(int t)
{
    if (t < 0 || t >= m_count || t == m_index)
        return;
    storeWorking();
    m_index = t;
    m_solvedAtUs.reset();
    loadWorking();
    frameChanged();
}

std::optional<int> RoundGame::examNextUntouched() const
{
    for (int k = 1; k < m_count; ++k) {
        const int round = (m_index + k) % m_count;
        if (!examTouched(round))
            return round;
    }
    return std::nullopt;
}

int RoundGame::examCorrectCount() const
{
    int n = 0;
    for (int i = 0; i < m_count; ++i)
        n += examCorrect(i) ? 1 : 0;
    return n;
}

QColor RoundGame::dotColor(int round) const
{
    if (!inExam() || m_config.forwardOnly) {
        if (isSolved(round))
            return QColor::fromRgba(roundcolors::green);
        if (round == m_index)
            return QColor::fromRgba(roundcolors::orange);
        if (m_config.forwardOnly && inExam() && round < m_index)
            return QColor::fromRgba(roundcolors::yellow);
        return QColor::fromRgba(roundcolors::cream);
    }
    if (round == m_index)
        return QColor::fromRgba(roundcolors::orange);
    if (examTouched(round))
        return QColor::fromRgba(roundcolors::grey);
    return QColor::fromRgba(roundcolors::cream);
}

std::optional<int> RoundGame::progressTarget(QPointF local) const
{
    if (m_config.forwardOnly || !inExam())
        return std::nullopt;
    if (showsArrows()) {
        for (bool right : {false, true})
            if (m_progress->arrowBox(right).contains(local)) {
                const int t = m_index + (right ? 1 : -1);
                return t >= 0 && t < m_count ? std::optional<int>(t) : std::nullopt;
            }
    }
    for (int i = 0; i < m_count; ++i)
        if (m_progress->dotBox(i).adjusted(-RoundProgress::kGap / 2, -8, RoundProgress::kGap / 2, 8)
                .contains(local))
            return i;
    return std::nullopt;
}

void RoundGame::arrange(const QRectF& content)
{
    const double w = content.width();
    const double h = content.height();
    const double headingWidth = std::max(0.0, w - 180);
    const double titleHeight = measure(m_title, QSizeF(headingWidth, -1)).height();
    place(m_title, QRectF(content.left() + 90, content.top() + 20, headingWidth, titleHeight));
    // Asked directly: the row's width follows whether the game sits in an exam.
    const QSizeF dots = m_progress->sizeHint(Qt::PreferredSize);
    place(m_progress, QRectF(content.left() + (w - dots.width()) / 2,
                             content.top() + 20 + titleHeight + 4, dots.width(), dots.height()));
    const double headerBottom = content.top() + 20 + titleHeight + 4 + dots.height();

    // The round's panels start under the pill's band.
    const double left = activityPanelLeft(this);
    const double top = std::max(78.0, headerBottom - content.top() + feedbackBandHeight(m_banner, content));
    QRectF area(content.left() + left, content.top() + top, std::max(0.0, w - left - 20),
                std::max(0.0, h - top - 16));
    const QSizeF limit(std::min(area.width(), m_config.maxMain.width()),
                       std::min(area.height(), m_config.maxMain.height()));
    const QRectF main(area.center() - QPointF(limit.width() / 2, limit.height() / 2), limit);
    arrangeMain(main);

    placeFeedbackPill(m_banner, content, headerBottom);
    if (m_back) {
        const QSizeF back = measure(m_back);
        place(m_back, QRectF(content.left() + 16, content.top() + 16, back.width(), back.height()));
    }
    const QSizeF done = measure(m_done);
    place(m_done, QRectF(content.left() + 20, content.bottom() - 18 - done.height(), done.width(),
                         done.height()));
}

RoundProgress::RoundProgress(RoundGame* game)
    : m_game(game)
{
    setObjectName(QStringLiteral("round-progress"));
    setFlag(ItemHasNoContents, false);
    setOnTapDown([this](QPointF local) { m_down = local; });
    setOnTap([this] {
        if (const std::optional<int> t = m_game->progressTarget(m_down))
            m_game->examGoTo(*t);
    });
}

QSizeF RoundProgress::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which != Qt::PreferredSize && which != Qt::MinimumSize)
        return QGraphicsWidget::sizeHint(which, constraint);
    const int n = m_game->roundCount();
    double width = n * kDot + std::max(0, n - 1) * kGap;
    if (m_game->showsArrows())
        width += 2 * (kArrow + kGap);
    return {width, kArrow};
}

QRectF RoundProgress::dotBox(int round) const
{
    const double start = m_game->showsArrows() ? kArrow + kGap : 0;
    return {start + round * (kDot + kGap), (kArrow - kDot) / 2, kDot, kDot};
}

QRectF RoundProgress::arrowBox(bool right) const
{
    if (!right)
        return {0, 0, kArrow, kArrow};
    return {size().width() - kArrow, 0, kArrow, kArrow};
}

void RoundProgress::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPainter& p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < m_game->roundCount(); ++i) {
        p.setPen(QPen(roundAlpha(AppColors::ink, 0.35), 1.2));
        p.setBrush(m_game->dotColor(i));
        p.drawEllipse(dotBox(i));
    }
    if (!m_game->showsArrows())
        return;
    for (bool right : {false, true}) {
        const int t = m_game->roundIndex() + (right ? 1 : -1);
        const bool live = t >= 0 && t < m_game->roundCount();
        const QRectF box = arrowBox(right).adjusted(8, 6, -8, -6);
        QPainterPath chevron;
        chevron.moveTo(right ? box.left() : box.right(), box.top());
        chevron.lineTo(right ? box.right() : box.left(), box.center().y());
        chevron.lineTo(right ? box.left() : box.right(), box.bottom());
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(live ? QColor::fromRgba(AppColors::ink) : roundAlpha(AppColors::ink, 0.2), 3,
                      Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(chevron);
    }
}

RoundPanel::RoundPanel(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_border(roundAlpha(AppColors::ink, 0.12))
{
    setFlag(ItemHasNoContents, false);
}

void RoundPanel::setBorder(QColor color, double width)
{
    if (color == m_border && width == m_width)
        return;
    m_border = color;
    m_width = width;
    update();
}

void RoundPanel::setFill(QColor fill)
{
    m_fill = fill;
    update();
}

void RoundPanel::setDecor(Decor decor)
{
    m_decor = std::move(decor);
    update();
}

void RoundPanel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(m_width > 0 ? QPen(m_border, m_width) : QPen(Qt::NoPen));
    painter->setBrush(m_fill);
    painter->drawRoundedRect(rect().adjusted(m_width / 2, m_width / 2, -m_width / 2, -m_width / 2),
                             18, 18);
    if (m_decor)
        m_decor(*painter, rect());
}

void RoundStageCard::setDecor(RoundPanel::Decor decor)
{
    m_decor = std::move(decor);
    update();
}

RoundStageCard::RoundStageCard(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    setFlag(ItemHasNoContents, false);
    m_green.onChanged([this] { update(); });
    m_red.onChanged([this] { update(); });
}

void RoundStageCard::setLook(bool solved, bool wrong)
{
    m_solvedTarget = solved;
    m_wrongTarget = wrong;
    m_red.animateTo(wrong ? 1.0 : 0.0);
    m_green.animateTo(solved && !wrong ? 1.0 : 0.0);
}

void RoundStageCard::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const double g = m_green.value();
    const double r = m_red.value();
    auto blend = [](QColor a, QColor b, double t) {
        return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                                a.greenF() + (b.greenF() - a.greenF()) * t,
                                a.blueF() + (b.blueF() - a.blueF()) * t);
    };
    QColor fill = blend(Qt::white, roundTint(roundcolors::green, 0.14), g);
    fill = blend(fill, roundTint(roundcolors::red, 0.14), r);
    QColor border = blend(QColor::fromRgba(AppColors::ink), QColor::fromRgba(roundcolors::green), g);
    border = blend(border, QColor::fromRgba(roundcolors::red), r);
    painter->setPen(QPen(border, 2.5));
    painter->setBrush(fill);
    painter->drawRoundedRect(rect().adjusted(1.25, 1.25, -1.25, -1.25), 22, 22);
    if (m_decor)
        m_decor(*painter, rect());
}

RoundTapBox::RoundTapBox(QString name, Paint paint, std::function<void()> onTap,
                         QGraphicsItem* parent)
    : GestureArea(parent)
    , m_paint(std::move(paint))
    , m_onTap(std::move(onTap))
{
    setObjectName(name);
    setFlag(ItemHasNoContents, false);
    setOnTap([this] {
        if (m_live && m_onTap)
            m_onTap();
    });
}

void RoundTapBox::setPaint(Paint paint)
{
    m_paint = std::move(paint);
    update();
}

void RoundTapBox::setLive(bool live)
{
    m_live = live;
}

void RoundTapBox::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!m_paint)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    m_paint(*painter, rect());
}

}  // namespace zirvel
