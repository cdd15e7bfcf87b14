#include "app/features/activities/content/round/element_passport.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/content_readers.h"
#include "app/features/activities/content/round/lewis_dots.h"

#include <QPainter>
#include <QPainterPath>

namespace zirvel {

namespace {

using Field = PassportRound::Field;
constexpr std::array<Field, 4> kFields{Field::z, Field::period, Field::group, Field::valence};

QString fieldLabel(Field f)
{
    switch (f) {
    case Field::z:
        return QStringLiteral("Дэс дугаар");
    case Field::period:
        return QStringLiteral("Үе");
    case Field::group:
        return QStringLiteral("Бүлэг");
    case Field::valence:
        return QStringLiteral("Валентын электрон");
    }
    return {};
}

QStringList intOptions(const boost::json::value* v)
{
    QStringList out;
    if (!v || !v->is_array())
        return out;
    for (const boost::json::value& e : v->as_array())
        if (const std::optional<int> n = roundInt(&e))
            out << QString::number(*n);
    return out;
}

QStringList textOptions(const boost::json::value* v)
{
    QStringList out;
    if (!v || !v->is_array())
        return out;
    for (const boost::json::value& e : v->as_array())
        if (const QString t = roundText(&e); !t.isEmpty())
            out << t;
    return out;
}

constexpr double kRowLabel = 92;
constexpr double kChipHeight = 34;
constexpr double kChipGap = 8;

}  // namespace

std::optional<PassportRound> PassportRound::fromMap(const boost::json::object& m)
{
    PassportRound r;
    r.name = roundText(content::at(m, "name"));
    r.symbol = roundText(content::at(m, "symbol"));
    const QString group = roundText(content::at(m, "group"));
    r.config = roundText(content::at(m, "config"));
    const std::optional<int> z = roundInt(content::at(m, "z"));
    const std::optional<int> period = roundInt(content::at(m, "period"));
    const std::optional<int> valence = roundInt(content::at(m, "valence"));
    if (r.name.isEmpty() || r.symbol.isEmpty() || group.isEmpty() || r.config.isEmpty() || !z
        || !period || !valence)
        return std::nullopt;
    r.valenceCount = *valence;
    r.rights = {QString::number(*z), QString::number(*period), group, QString::number(*valence)};
    r.options = {intOptions(content::at(m, "zOptions")),
                 intOptions(content::at(m, "periodOptions")),
                 textOptions(content::at(m, "groupOptions")),
                 intOptions(content::at(m, "valenceOptions"))};
    for (size_t i = 0; i < 4; ++i)
        if (!r.options[i].contains(r.rights[i]))
            r.options[i].prepend(r.rights[i]);
    return r;
}

ElementPassportGame::ElementPassportGame(QString title, QString successLabel,
                                         std::vector<PassportRound> rounds,
                                         ActivityGameInputs inputs, QGraphicsWidget* backButton,
                                         QGraphicsItem* parent)
    : RoundGame(std::move(title), std::move(successLabel), int(rounds.size()),
                {QSizeF(980, 420), 1400, true}, std::move(inputs), backButton, parent)
    , m_rounds(std::move(rounds))
{
    setObjectName(QStringLiteral("element-passport"));
    m_card = new RoundPanel(this);
    m_card->setObjectName(QStringLiteral("passport-card"));
    m_card->setDecor([this](QPainter& p, const QRectF& r) { paintCard(p, r); });
    m_reveal = new RoundPanel(this);
    m_reveal->setObjectName(QStringLiteral("passport-reveal"));
    m_reveal->setDecor([this](QPainter& p, const QRectF& r) { paintReveal(p, r); });
    m_revealShown.onChanged([this] { m_reveal->update(); });
    refresh();
}

ElementPassportGame::~ElementPassportGame() = default;

const PassportRound& ElementPassportGame::current() const
{
    return m_rounds[size_t(std::clamp(roundIndex(), 0, int(m_rounds.size()) - 1))];
}

int ElementPassportGame::correctFields() const
{
    int n = 0;
    for (Field f : kFields)
        n += m_choices[size_t(f)] == current().right(f) ? 1 : 0;
    return n;
}

int ElementPassportGame::examScore() const
{
    int sum = 0;
    for (const auto& [round, right] : m_examStore)
        sum += right;
    return sum;
}

void ElementPassportGame::pick(Field field, const QString& value)
{
    if (currentSolved())
        return;
    m_choices[size_t(field)] = value;
    m_wrong.remove(int(field));
    learnerChanged();
    const bool complete = std::all_of(m_choices.begin(), m_choices.end(),
                                      [](const auto& c) { return c.has_value(); });
    if (inExam()) {
        m_examStore[roundIndex()] = correctFields();
        if (complete && roundIndex() < roundCount() - 1) {
            const int noted = roundIndex();
            startRoundTimer(kExamAdvanceMs, [this, noted] {
                if (roundIndex() == noted)
                    nextStep();
            });
        }
        refresh();
        return;
    }
    if (complete)
        checkRound();
    refresh();
}

void ElementPassportGame::checkRound()
{
    m_wrong.clear();
    for (Field f : kFields)
        if (m_choices[size_t(f)] != current().right(f))
            m_wrong.insert(int(f));
    if (m_wrong.isEmpty()) {
        markSolved();
        return;
    }
    startRoundTimer(kWrongMs, [this] {
        for (int f : std::as_const(m_wrong))
            m_choices[size_t(f)].reset();
        m_wrong.clear();
        refresh();
    });
}

void ElementPassportGame::resetWorking()
{
    m_choices = {};
    m_wrong.clear();
}

void ElementPassportGame::donePressed()
{
    if (pressBeforeTheEnd())
        return;
    cycle().pressStandard(examScore(), 4 * roundCount(), allSolved());
}

void ElementPassportGame::rebuildChips()
{
    if (m_chipsRound == roundIndex())
        return;
    // A new round opens locked at once: the fade out of the solved round's picture would draw
    // the next element's configuration over the lock.
    if (m_chipsRound >= 0)
        m_revealShown.jumpTo(0.0);
    m_chipsRound = roundIndex();
    for (auto& row : m_chips) {
        // Gone at once: the tap that changed the round may still run in an old chip.
        for (RoundTapBox* chip : row) {
            chip->hide();
            chip->deleteLater();
        }
        row.clear();
    }
    for (Field f : kFields)
        for (const QString& option : current().options[size_t(f)]) {
            auto* chip = new RoundTapBox(
                QStringLiteral("passport-chip/%1/%2").arg(int(f)).arg(option), {},
                [this, f, option] { pick(f, option); }, m_card);
            m_chips[size_t(f)].push_back(chip);
        }
    relayout();
}

void ElementPassportGame::refresh()
{
    rebuildChips();
    const bool solved = currentSolved();
    m_card->setBorder(solved ? QColor::fromRgba(roundcolors::green) : roundAlpha(AppColors::ink, 0.12),
                      solved ? 2.6 : 1.4);
    m_reveal->setVisible(!inExam());
    m_revealShown.animateTo(solved ? 1.0 : 0.0);
    for (Field f : kFields) {
        const auto& row = m_chips[size_t(f)];
        const QStringList& options = current().options[size_t(f)];
        for (size_t i = 0; i < row.size() && i < size_t(options.size()); ++i) {
            const QString option = options[int(i)];
            const bool chosen = m_choices[size_t(f)] == option;
            const bool wrong = chosen && isWrong(f);
            row[i]->setLive(!solved);
            row[i]->setOpacity(!chosen && solved ? 0.45 : 1.0);
            row[i]->setPaint([=](QPainter& p, const QRectF& r) {
                QColor fill = Qt::white;
                QColor border = roundAlpha(AppColors::ink, 0.2);
                QColor text = QColor::fromRgba(AppColors::ink);
                if (wrong) {
                    fill = roundTint(roundcolors::red, 0.16);
                    border = text = QColor::fromRgba(roundcolors::red);
                } else if (chosen && solved) {
                    fill = roundTint(roundcolors::green, 0.16);
                    border = QColor::fromRgba(roundcolors::green);
                } else if (chosen) {
                    fill = roundTint(roundcolors::orange, 0.22);
                    border = QColor::fromRgba(AppColors::ink);
                    p.setPen(Qt::NoPen);
                    p.setBrush(roundAlpha(AppColors::ink, 0.9));
                    p.drawRoundedRect(r.adjusted(1.2, 3.2, -1.2, 0), r.height() / 2, r.height() / 2);
                }
                const double width = chosen ? 2.4 : 1.4;
                const QRectF body = r.adjusted(width / 2, width / 2, -width / 2,
                                               -width / 2 - (chosen && !wrong && !solved ? 2 : 0));
                p.setPen(QPen(border, width));
                p.setBrush(fill);
                p.drawRoundedRect(body, body.height() / 2, body.height() / 2);
                drawFittedText(p, body.adjusted(8, 0, -8, 0), zirvel::tr(option), roundFont(16, 800), text);
            });
        }
    }
    m_card->update();
    m_reveal->update();
    relayout();
}

void ElementPassportGame::arrangeMain(const QRectF& area)
{
    const bool exam = inExam();
    m_reveal->setVisible(!exam);
    const std::vector<double> widths =
        exam ? std::vector<double>{area.width()} : roundRowWidths(area.width(), {11, 6}, {12});
    m_card->setGeometry(QRectF(area.left(), area.top(), widths[0], area.height()));
    if (!exam)
        m_reveal->setGeometry(
            QRectF(area.left() + widths[0] + 12, area.top(), widths[1], area.height()));

    // Header 64 high, then the four rows share the rest.
    const QRectF inner(0, 0, widths[0], area.height());
    const double rowsTop = 78;
    const double rowHeight = std::max(0.0, (inner.height() - rowsTop - 10) / 4);
    for (size_t f = 0; f < 4; ++f) {
        m_rowBoxes[f] = QRectF(16, rowsTop + rowHeight * double(f), inner.width() - 32, rowHeight);
        const auto& row = m_chips[f];
        const QStringList& options = current().options[f];
        const QFont font = roundFont(16, 800);
        const QFontMetricsF metrics(font);
        std::vector<double> chipWidths;
        double total = 0;
        for (size_t i = 0; i < row.size() && i < size_t(options.size()); ++i) {
            chipWidths.push_back(std::max(44.0, metrics.horizontalAdvance(zirvel::tr(options[int(i)])) + 28));
            total += chipWidths.back() + (i ? kChipGap : 0);
        }
        const QRectF chipsArea = m_rowBoxes[f].adjusted(kRowLabel + 8, 0, 0, 0);
        const double scale = total > chipsArea.width() && total > 0 ? chipsArea.width() / total : 1.0;
        double x = chipsArea.left();
        const double h = kChipHeight * std::max(0.7, scale);
        for (size_t i = 0; i < chipWidths.size(); ++i) {
            const double w = chipWidths[i] * scale;
            row[i]->setGeometry(QRectF(x, chipsArea.center().y() - h / 2, w, h));
            x += w + kChipGap * scale;
        }
    }
}

void ElementPassportGame::paintCard(QPainter& p, const QRectF& r) const
{
    const PassportRound& round = current();
    const bool solved = currentSolved();
    // The symbol on a small raised tile, then the name.
    const QRectF tile(16, 14, 56, 52);
    p.setPen(Qt::NoPen);
    p.setBrush(roundAlpha(AppColors::ink, 0.85));
    p.drawRoundedRect(tile.translated(0, 3), 12, 12);
    p.setPen(QPen(QColor::fromRgba(AppColors::ink), 1.6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(tile, 12, 12);
    drawFittedText(p, tile.adjusted(4, 2, -4, -2), zirvel::tr(round.symbol), roundFont(28, 900),
                   QColor::fromRgba(roundcolors::purple));
    const QRectF nameBox(84, 14, r.width() - 84 - (solved ? 52 : 16), 52);
    drawFittedText(p, nameBox, zirvel::tr(round.name), roundFont(28, 900), QColor::fromRgba(AppColors::ink),
                   Qt::AlignLeft | Qt::AlignVCenter);
    if (solved) {
        const QRectF badge(r.width() - 46, 26, 28, 28);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(roundcolors::green));
        p.drawEllipse(badge);
        QPainterPath tick;
        tick.moveTo(badge.left() + 7, badge.center().y());
        tick.lineTo(badge.left() + 12, badge.bottom() - 8);
        tick.lineTo(badge.right() - 6, badge.top() + 8);
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    for (Field f : kFields) {
        const QRectF row = m_rowBoxes[size_t(f)];
        const quint32 color = isWrong(f) ? roundcolors::red
                              : solved   ? roundcolors::green
                                         : roundcolors::brown;
        QFont font = roundFont(15, 800);
        p.setFont(font);
        p.setPen(QColor::fromRgba(color));
        p.drawText(QRectF(row.left(), row.top(), kRowLabel, row.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, zirvel::tr(fieldLabel(f)));
    }
}

void ElementPassportGame::paintReveal(QPainter& p, const QRectF& r) const
{
    const PassportRound& round = current();
    const double shown = m_revealShown.value();
    if (shown < 1) {
        p.setOpacity(1 - shown);
        // A lock: a shackle over a body.
        const QPointF c(r.center().x(), r.center().y() - 30);
        p.setPen(QPen(roundAlpha(AppColors::ink, 0.25), 5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - 14, c.y() - 30, 28, 32), 0, 180 * 16);
        p.drawLine(QPointF(c.x() - 14, c.y() - 14), QPointF(c.x() - 14, c.y()));
        p.drawLine(QPointF(c.x() + 14, c.y() - 14), QPointF(c.x() + 14, c.y()));
        p.setPen(Qt::NoPen);
        p.setBrush(roundAlpha(AppColors::ink, 0.25));
        p.drawRoundedRect(QRectF(c.x() - 22, c.y() - 2, 44, 34), 8, 8);
        p.setFont(roundFont(15, 800));
        p.setPen(roundAlpha(AppColors::ink, 0.6));
        p.drawText(QRectF(12, c.y() + 44, r.width() - 24, 60), Qt::AlignHCenter | Qt::AlignTop
                                                                   | Qt::TextWordWrap,
                   zirvel::tr(QStringLiteral("Паспортоо зөв\nбөглөвөл нээгдэнэ")));
    }
    if (shown > 0) {
        p.setOpacity(shown);
        // The heading in capitals, spaced, shrunk until it keeps inside the margin
        // («ЭЛЕКТРОННАЯ КОНФИГУРАЦИЯ» in a narrow panel).
        const QString heading = zirvel::tr(QStringLiteral("ЭЛЕКТРОНТ БҮТЭЦ"));
        const QRectF headingBox(12, 16, r.width() - 24, 20);
        QFont caption = roundFont(12, 900);
        caption.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        for (double size = 12; size > 8
                               && QFontMetricsF(caption).horizontalAdvance(heading) > headingBox.width();) {
            size -= 0.5;
            caption = roundFont(size, 900);
            caption.setLetterSpacing(QFont::AbsoluteSpacing, 1.5 * size / 12);
        }
        p.setFont(caption);
        p.setPen(roundAlpha(AppColors::ink, 0.55));
        p.drawText(headingBox, Qt::AlignCenter, heading);
        drawFittedText(p, QRectF(12, 40, r.width() - 24, 32), zirvel::tr(round.config), roundFont(22, 900),
                       QColor::fromRgba(roundcolors::purple));
        const QRectF picture(12, 80, r.width() - 24, std::max(0.0, r.height() - 80 - 40));
        paintLewisDots(p, picture, zirvel::tr(round.symbol), round.valenceCount,
                       {roundFont(34, 900), QColor::fromRgba(AppColors::ink),
                        QColor::fromRgba(0xFFE05A24)});
        p.setFont(roundFont(13, 700));
        p.setPen(roundAlpha(AppColors::ink, 0.6));
        p.drawText(QRectF(12, r.height() - 36, r.width() - 24, 24), Qt::AlignCenter,
                   zirvel::tr(QStringLiteral("Льюисийн цэгэн дүрслэл")));
    }
    p.setOpacity(1);
}

void registerElementPassportKind()
{
    registerActivityKind(QStringLiteral("element_passport"), [](const ActivityBuildContext& c) -> ActivityGame* {
        std::vector<PassportRound> rounds = readRounds<PassportRound>(*c.data, QStringLiteral("element_passport"));
        if (rounds.empty())
            return nullptr;
        return new ElementPassportGame(c.title, c.successLabel, std::move(rounds), c.inputs,
                      c.backButton ? c.backButton() : nullptr);
    });
}

}  // namespace zirvel
