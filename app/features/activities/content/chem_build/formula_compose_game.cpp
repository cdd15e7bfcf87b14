#include "app/features/activities/content/chem_build/formula_compose_game.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/content_readers.h"
#include "app/features/activities/content/chem_build/formula_build_game.h"

#include <QPainter>

namespace zirvel {

namespace {

// A key from its own member, or from the other name when that one is missing or null.
const boost::json::value* either(const boost::json::object& m, std::string_view key,
                                 std::string_view fallback)
{
    const boost::json::value* v = content::at(m, key);
    return v && !v->is_null() ? v : content::at(m, fallback);
}

// A JSON whole number from 1 to the maximum; texts and fractions are refused.
std::optional<int> count(const boost::json::value* v)
{
    if (!v || !(v->is_int64() || v->is_uint64()))
        return std::nullopt;
    const std::optional<int> n = roundInt(v);
    if (!n || *n < 1 || *n > ComposeRound::kMaxCount)
        return std::nullopt;
    return n;
}

QString part(const FbIon& ion, int n)
{
    const QString symbol = ion.symbol.toString();
    if (n == 1)
        return symbol;
    return (ion.polyatomic ? QLatin1Char('(') + symbol + QLatin1Char(')') : symbol) + fbSubscript(n);
}

constexpr double kStepper = 34;
constexpr double kStepRowHeight = 96;

}  // namespace

std::optional<ComposeRound> ComposeRound::fromMap(const boost::json::object& m)
{
    const boost::json::value* name = content::at(m, "name");
    const boost::json::value* catKey = either(m, "catKey", "cation");
    const boost::json::value* anKey = either(m, "anKey", "anion");
    if (!name || !name->is_string() || name->as_string().empty() || !catKey
        || !catKey->is_string() || !anKey || !anKey->is_string())
        return std::nullopt;
    ComposeRound r;
    r.name = roundText(name);
    r.cation = fbIonByKey(roundText(catKey));
    r.anion = fbIonByKey(roundText(anKey));
    const std::optional<int> nCat = count(content::at(m, "nCat"));
    const std::optional<int> nAn = count(content::at(m, "nAn"));
    if (r.name.isEmpty() || !r.cation || !r.anion || r.cation->charge <= 0 || r.anion->charge >= 0
        || !nCat || !nAn)
        return std::nullopt;
    r.nCat = *nCat;
    r.nAn = *nAn;
    r.cationBank = formulaBankOf(either(m, "cationBank", "cations"), r.cation);
    r.anionBank = formulaBankOf(either(m, "anionBank", "anions"), r.anion);
    return r;
}

FormulaComposeGame::FormulaComposeGame(QString title, QString successLabel,
                                       std::vector<ComposeRound> rounds, ActivityGameInputs inputs,
                                       QGraphicsWidget* backButton, QGraphicsItem* parent)
    : RoundGame(std::move(title), std::move(successLabel), int(rounds.size()),
                {QSizeF(1000, 460), 1100, false}, std::move(inputs), backButton, parent)
    , m_rounds(std::move(rounds))
{
    setObjectName(QStringLiteral("formula-compose"));
    m_cationBank = new FormulaBank(true, [this](const FbIon* ion) { pickCation(ion); }, this);
    m_centre = new RoundStageCard(this);
    m_centre->setObjectName(QStringLiteral("compose-centre"));
    m_centre->setDecor([this](QPainter& p, const QRectF& r) { paintCentre(p, r); });
    m_anionBank = new FormulaBank(false, [this](const FbIon* ion) { pickAnion(ion); }, this);
    const std::array<std::pair<int, int>, 4> steps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    for (size_t i = 0; i < 4; ++i) {
        const int cat = steps[i].first;
        const int an = steps[i].second;
        m_steps[i] = new RoundTapBox(QStringLiteral("compose-step/%1").arg(i), {},
                                     [this, cat, an] { bump(cat, an); }, m_centre);
    }
    refresh();
}

FormulaComposeGame::~FormulaComposeGame() = default;

const ComposeRound& FormulaComposeGame::current() const
{
    return m_rounds[size_t(std::clamp(roundIndex(), 0, int(m_rounds.size()) - 1))];
}

void FormulaComposeGame::clearWrongFeedback()
{
    m_wrong = false;
    learnerChanged();
}

void FormulaComposeGame::pickCation(const FbIon* ion)
{
    if (currentSolved())
        return;
    m_answer.cation = ion;
    clearWrongFeedback();
    refresh();
}

void FormulaComposeGame::pickAnion(const FbIon* ion)
{
    if (currentSolved())
        return;
    m_answer.anion = ion;
    clearWrongFeedback();
    refresh();
}

void FormulaComposeGame::bump(int cat, int an)
{
    if (currentSolved() || (cat != 0 && !m_answer.cation) || (an != 0 && !m_answer.anion))
        return;
    const int nCat = std::clamp(m_answer.nCat + cat, 1, ComposeRound::kMaxCount);
    const int nAn = std::clamp(m_answer.nAn + an, 1, ComposeRound::kMaxCount);
    if (nCat == m_answer.nCat && nAn == m_answer.nAn)
        return;
    m_answer.nCat = nCat;
    m_answer.nAn = nAn;
    clearWrongFeedback();
    refresh();
}

bool FormulaComposeGame::canCheck() const
{
    return !currentSolved() && m_answer.cation && m_answer.anion;
}

void FormulaComposeGame::check()
{
    if (!canCheck())
        return;
    const ComposeRound& r = current();
    if (m_answer.cation == r.cation && m_answer.anion == r.anion && m_answer.nCat == r.nCat
        && m_answer.nAn == r.nAn) {
        clearWrongFeedback();
        markSolved();
    } else {
        m_wrong = true;
        cycle().pressExamFirst({}, false);
    }
    refresh();
}

QString FormulaComposeGame::wrongReason() const
{
    if (!m_wrong || !m_answer.cation || !m_answer.anion)
        return {};
    const ComposeRound& r = current();
    const int total = m_answer.cation->charge * m_answer.nCat + m_answer.anion->charge * m_answer.nAn;
    if (m_answer.cation != r.cation || m_answer.anion != r.anion)
        return zirvel::tr(QStringLiteral("Эдгээр ион энэ нэгдлийг үүсгэдэггүй."));
    if (total != 0)
        return zirvel::tr(QStringLiteral("Цэнэг тэнцээгүй байна: индексээ өөрчил."));
    return zirvel::tr(QStringLiteral("Цэнэг тэнцсэн ч хамгийн бага бүхэл тоогоор бич."));
}

void FormulaComposeGame::donePressed()
{
    // DONE is the check: the open round is judged first, and a right last round then finishes.
    if (!inExam() && canCheck()) {
        check();
        if (!currentSolved() || !allSolved())
            return;
    }
    RoundGame::donePressed();
}

QString FormulaComposeGame::liveFormula() const
{
    if (!m_answer.cation || !m_answer.anion)
        return {};
    return part(*m_answer.cation, m_answer.nCat) + part(*m_answer.anion, m_answer.nAn);
}

QString FormulaComposeGame::chargeBadge() const
{
    if (!m_answer.cation || !m_answer.anion)
        return zirvel::tr(QStringLiteral("Цэнэг: ?"));
    const int total = m_answer.cation->charge * m_answer.nCat + m_answer.anion->charge * m_answer.nAn;
    if (total == 0)
        return zirvel::tr(QStringLiteral("Цэнэг тэнцлээ ✓"));
    const QString signedTotal = (total > 0 ? QStringLiteral("+") : QStringLiteral("\u2212"))
                                + QString::number(std::abs(total));
    return trArgs(QStringLiteral("Цэнэг: {0}"), {zirvel::tr(signedTotal)});
}

std::optional<FormulaComposeGame::Answer> FormulaComposeGame::examAnswerOf(int round) const
{
    if (round == roundIndex())
        return m_answer;
    const auto it = m_examStore.find(round);
    return it == m_examStore.end() ? std::nullopt : std::optional<Answer>(it->second);
}

bool FormulaComposeGame::examTouched(int round) const
{
    const std::optional<Answer> a = examAnswerOf(round);
    return a && (a->cation || a->anion);
}

bool FormulaComposeGame::examCorrect(int round) const
{
    const std::optional<Answer> a = examAnswerOf(round);
    const ComposeRound& r = m_rounds[size_t(round)];
    return a && a->cation == r.cation && a->anion == r.anion && a->nCat == r.nCat
           && a->nAn == r.nAn;
}

void FormulaComposeGame::storeWorking()
{
    m_examStore[roundIndex()] = m_answer;
}

void FormulaComposeGame::loadWorking()
{
    const auto it = m_examStore.find(roundIndex());
    m_answer = it == m_examStore.end() ? Answer{} : it->second;
    m_wrong = false;
}

void FormulaComposeGame::resetWorking()
{
    m_answer = {};
    m_wrong = false;
}

void FormulaComposeGame::refresh()
{
    const bool solved = currentSolved();
    m_cationBank->show(current().cationBank, m_answer.cation, !solved);
    m_anionBank->show(current().anionBank, m_answer.anion, !solved);
    m_centre->setLook(solved, m_wrong);
    m_centre->update();
    for (size_t i = 0; i < 4; ++i) {
        const bool cationSide = i < 2;
        const bool plus = i % 2 == 1;
        const int n = cationSide ? m_answer.nCat : m_answer.nAn;
        const bool active = !solved && (cationSide ? m_answer.cation : m_answer.anion);
        const bool works = active && (plus ? n < ComposeRound::kMaxCount : n > 1);
        m_steps[i]->setLive(works);
        m_steps[i]->setOpacity(works ? 1.0 : 0.4);
        m_steps[i]->setPaint([works, plus](QPainter& p, const QRectF& r) {
            if (works) {
                p.setPen(Qt::NoPen);
                p.setBrush(roundAlpha(AppColors::ink, 0.9));
                p.drawEllipse(r.adjusted(1, 4, -1, 0));
            }
            const QRectF body = r.adjusted(1, 1, -1, -4);
            p.setPen(QPen(QColor::fromRgba(AppColors::ink), 1.8));
            p.setBrush(Qt::white);
            p.drawEllipse(body);
            p.setPen(QPen(QColor::fromRgba(AppColors::ink), 3, Qt::SolidLine, Qt::RoundCap));
            const QPointF c = body.center();
            p.drawLine(c - QPointF(7, 0), c + QPointF(7, 0));
            if (plus)
                p.drawLine(c - QPointF(0, 7), c + QPointF(0, 7));
        });
    }
}

void FormulaComposeGame::arrangeMain(const QRectF& area)
{
    const std::vector<double> widths = roundRowWidths(area.width(), {5, 8, 5}, {12, 12});
    double x = area.left();
    m_cationBank->setGeometry(QRectF(x, area.top(), widths[0], area.height()));
    m_cationBank->arrangeTiles();
    x += widths[0] + 12;
    const QRectF centre(x, area.top(), widths[1], area.height());
    m_centre->setGeometry(centre);
    x += widths[1] + 12;
    m_anionBank->setGeometry(QRectF(x, area.top(), widths[2], area.height()));
    m_anionBank->arrangeTiles();

    // The card's foot: the charge badge, then the two steppers at either end.
    m_stepRow = QRectF(12, centre.height() - kStepRowHeight - 10, centre.width() - 24,
                       kStepRowHeight);
    for (size_t s = 0; s < 2; ++s) {
        const QRectF box = stepperBox(int(s));
        place(m_steps[2 * s], QRectF(box.left(), box.top(), kStepper, kStepper));
        place(m_steps[2 * s + 1], QRectF(box.right() - kStepper, box.top(), kStepper, kStepper));
    }
}

QRectF FormulaComposeGame::stepperBox(int side) const
{
    const double w = std::min(3 * kStepper + 16, std::max(0.0, m_stepRow.width() - 8) / 2);
    const double left = side == 0 ? m_stepRow.left() : m_stepRow.right() - w;
    return {left, m_stepRow.bottom() - kStepper - 2, w, kStepper};
}

void FormulaComposeGame::paintCentre(QPainter& p, const QRectF& r) const
{
    const double top = paintFormulaTask(p, r, current().name);
    const QRectF rest(16, top, r.width() - 32, std::max(0.0, m_stepRow.top() - top));
    if (!m_answer.cation || !m_answer.anion) {
        paintPickPrompt(p, rest);
    } else {
        const quint32 color = m_wrong          ? roundcolors::red
                              : currentSolved() ? roundcolors::green
                                                : AppColors::ink;
        drawFittedText(p, QRectF(rest.left(), rest.center().y() - 40, rest.width(), 60),
                       zirvel::tr(liveFormula()), roundFont(52, 900), QColor::fromRgba(color));
        if (currentSolved())
            drawFittedText(p, QRectF(rest.left(), rest.center().y() + 22, rest.width(), 26),
                           zirvel::tr(QStringLiteral("Зөв байна! 🎉")), roundFont(17, 800),
                           QColor::fromRgba(roundcolors::green));
        else if (m_wrong)
            drawFittedText(p, QRectF(rest.left(), rest.center().y() + 22, rest.width(), 26),
                           wrongReason(), roundFont(16, 800), QColor::fromRgba(roundcolors::red));
    }
    // The stepper labels and counts, and the badge above them.
    const bool solved = currentSolved();
    const std::array<std::pair<QString, int>, 2> sides{
        {{QStringLiteral("Катионы индекс"), m_answer.nCat},
         {QStringLiteral("Анионы индекс"), m_answer.nAn}}};
    for (size_t s = 0; s < 2; ++s) {
        const bool active = !solved && (s == 0 ? m_answer.cation : m_answer.anion);
        const QColor ink = active ? QColor::fromRgba(AppColors::ink) : roundAlpha(AppColors::ink, 0.4);
        const QRectF box = stepperBox(int(s));
        const double labelWidth = std::min(m_stepRow.width() / 2 - 4, box.width() + 40);
        const double labelLeft = s == 0 ? m_stepRow.left() : m_stepRow.right() - labelWidth;
        drawFittedText(p, QRectF(labelLeft, box.top() - 24, labelWidth, 20),
                       zirvel::tr(sides[s].first), roundFont(13, 800), ink,
                       (s == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        drawFittedText(p, box.adjusted(kStepper, 0, -kStepper, 0), QString::number(sides[s].second),
                       roundFont(22, 900), ink);
    }
    if (inExam())
        return;
    const QString badge = chargeBadge();
    const bool unpicked = !m_answer.cation || !m_answer.anion;
    const bool balanced = !unpicked && badge == zirvel::tr(QStringLiteral("Цэнэг тэнцлээ ✓"));
    const QFont font = roundFont(14, 900);
    const double w = std::min(m_stepRow.width(), QFontMetricsF(font).horizontalAdvance(badge) + 24);
    const QRectF box(m_stepRow.center().x() - w / 2, m_stepRow.top(), w, 28);
    QColor fill = QColor::fromRgba(roundcolors::cream);
    QColor border = roundAlpha(AppColors::ink, 0.2);
    QColor text = roundAlpha(AppColors::ink, 0.55);
    if (balanced) {
        fill = QColor::fromRgba(roundcolors::green);
        border = QColor::fromRgba(AppColors::ink);
        text = Qt::white;
    } else if (!unpicked) {
        fill = roundTint(roundcolors::red, 0.12);
        border = text = QColor::fromRgba(roundcolors::red);
    }
    p.setPen(QPen(border, 1.6));
    p.setBrush(fill);
    p.drawRoundedRect(box, 14, 14);
    drawFittedText(p, box.adjusted(8, 0, -8, 0), badge, font, text);
}

void registerFormulaComposeKind()
{
    registerActivityKind(QStringLiteral("formula_compose"), [](const ActivityBuildContext& c) -> ActivityGame* {
        std::vector<ComposeRound> rounds = readRounds<ComposeRound>(*c.data, QStringLiteral("formula_compose"));
        if (rounds.empty())
            return nullptr;
        return new FormulaComposeGame(c.title, c.successLabel, std::move(rounds), c.inputs,
                      c.backButton ? c.backButton() : nullptr);
    });
}

}  // namespace zirvel
