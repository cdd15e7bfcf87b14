#include "app/features/activities/content/chem_build/formula_build_game.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/content_readers.h"

#include <QPainter>

namespace zirvel {

std::optional<FormulaRound> FormulaRound::fromMap(const boost::json::object& m)
{
    FormulaRound r;
    r.cation = fbIonByKey(roundText(content::at(m, "cation")));
    r.anion = fbIonByKey(roundText(content::at(m, "anion")));
    if (!r.cation || !r.anion || r.cation->charge <= 0 || r.anion->charge >= 0)
        return std::nullopt;
    r.name = roundText(content::at(m, "name"));
    r.cations = formulaBankOf(content::at(m, "cations"), r.cation);
    r.anions = formulaBankOf(content::at(m, "anions"), r.anion);
    return r;
}

double paintFormulaTask(QPainter& p, const QRectF& r, const QString& name)
{
    QFont caption = roundFont(12, 900);
    caption.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(caption);
    p.setPen(roundAlpha(AppColors::ink, 0.5));
    p.drawText(QRectF(16, 14, r.width() - 32, 18), Qt::AlignCenter, tr(QStringLiteral("ЗОХИО:")));
    drawFittedText(p, QRectF(16, 34, r.width() - 32, 34), tr(name), roundFont(24, 900),
                   QColor::fromRgba(AppColors::ink));
    return 76;
}

void paintPickPrompt(QPainter& p, const QRectF& box)
{
    drawFittedText(p, QRectF(box.left(), box.center().y() - 44, box.width(), 40),
                   QStringLiteral("👆"), roundFont(32, 400), QColor::fromRgba(AppColors::ink));
    drawFittedText(p, QRectF(box.left() + 8, box.center().y() + 2, box.width() - 16, 28),
                   tr(QStringLiteral("Хоёр талаас ионоо сонго")), roundFont(17, 800),
                   roundAlpha(AppColors::ink, 0.6));
}

FormulaBuildGame::FormulaBuildGame(QString title, QString successLabel,
                                   std::vector<FormulaRound> rounds, ActivityGameInputs inputs,
                                   QGraphicsWidget* backButton, QGraphicsItem* parent)
    : RoundGame(std::move(title), std::move(successLabel), int(rounds.size()),
                {QSizeF(1000, 440), 1100, false}, std::move(inputs), backButton, parent)
    , m_rounds(std::move(rounds))
{
    setObjectName(QStringLiteral("formula-build"));
    m_cationBank = new FormulaBank(true, [this](const FbIon* ion) { pickCation(ion); }, this);
    m_centre = new RoundStageCard(this);
    m_centre->setObjectName(QStringLiteral("formula-centre"));
    m_centre->setDecor([this](QPainter& p, const QRectF& r) { paintCentre(p, r); });
    m_anionBank = new FormulaBank(false, [this](const FbIon* ion) { pickAnion(ion); }, this);
    refresh();
}

FormulaBuildGame::~FormulaBuildGame() = default;

const FormulaRound& FormulaBuildGame::current() const
{
    return m_rounds[size_t(std::clamp(roundIndex(), 0, int(m_rounds.size()) - 1))];
}

void FormulaBuildGame::pickCation(const FbIon* ion)
{
    if (currentSolved())
        return;
    m_picks.cation = ion;
    picked();
}

void FormulaBuildGame::pickAnion(const FbIon* ion)
{
    if (currentSolved())
        return;
    m_picks.anion = ion;
    picked();
}

bool FormulaBuildGame::right(const Picks& picks, const FormulaRound& round) const
{
    return picks.cation && picks.anion
           && FbCompound(*picks.cation, *picks.anion).formula()
                  == FbCompound(*round.cation, *round.anion).formula();
}

void FormulaBuildGame::picked()
{
    m_wrong = false;
    learnerChanged();
    if (!inExam() && m_picks.cation && m_picks.anion) {
        if (right(m_picks, current())) {
            markSolved();
        } else {
            m_wrong = true;
            startRoundTimer(kWrongMs, [this] {
                m_picks = {};
                m_wrong = false;
                refresh();
            });
        }
    }
    refresh();
}

QString FormulaBuildGame::verdictLine() const
{
    if (!m_picks.cation || !m_picks.anion)
        return {};
    if (m_wrong)
        return trArgs(QStringLiteral("Энэ {0} шүү дээ 🤔"),
                      {zirvel::tr(FbCompound(*m_picks.cation, *m_picks.anion).name())});
    if (currentSolved())
        return zirvel::tr(QStringLiteral("Зөв байна! 🎉"));
    return {};
}

std::optional<FormulaBuildGame::Picks> FormulaBuildGame::examPicksOf(int round) const
{
    if (round == roundIndex())
        return m_picks;
    const auto it = m_examStore.find(round);
    return it == m_examStore.end() ? std::nullopt : std::optional<Picks>(it->second);
}

bool FormulaBuildGame::examTouched(int round) const
{
    const std::optional<Picks> picks = examPicksOf(round);
    return picks && (picks->cation || picks->anion);
}

bool FormulaBuildGame::examCorrect(int round) const
{
    const std::optional<Picks> picks = examPicksOf(round);
    return picks && right(*picks, m_rounds[size_t(round)]);
}

void FormulaBuildGame::storeWorking()
{
    m_examStore[roundIndex()] = m_picks;
}

void FormulaBuildGame::loadWorking()
{
    const auto it = m_examStore.find(roundIndex());
    m_picks = it == m_examStore.end() ? Picks{} : it->second;
    m_wrong = false;
}

void FormulaBuildGame::resetWorking()
{
    m_picks = {};
    m_wrong = false;
}

void FormulaBuildGame::refresh()
{
    const bool live = !currentSolved();
    m_cationBank->show(current().cations, m_picks.cation, live);
    m_anionBank->show(current().anions, m_picks.anion, live);
    m_centre->setLook(currentSolved(), m_wrong);
    m_centre->update();
}

void FormulaBuildGame::arrangeMain(const QRectF& area)
{
    const std::vector<double> widths = roundRowWidths(area.width(), {5, 8, 5}, {12, 12});
    double x = area.left();
    m_cationBank->setGeometry(QRectF(x, area.top(), widths[0], area.height()));
    m_cationBank->arrangeTiles();
    x += widths[0] + 12;
    m_centre->setGeometry(QRectF(x, area.top(), widths[1], area.height()));
    x += widths[1] + 12;
    m_anionBank->setGeometry(QRectF(x, area.top(), widths[2], area.height()));
    m_anionBank->arrangeTiles();
}

void FormulaBuildGame::paintCentre(QPainter& p, const QRectF& r) const
{
    const double top = paintFormulaTask(p, r, current().name);
    const QRectF rest(16, top, r.width() - 32, r.height() - top - 16);
    if (!m_picks.cation || !m_picks.anion) {
        paintPickPrompt(p, rest);
        return;
    }
    const quint32 color = m_wrong          ? roundcolors::red
                          : currentSolved() ? roundcolors::green
                                            : AppColors::ink;
    const FbCompound compound(*m_picks.cation, *m_picks.anion);
    drawFittedText(p, QRectF(rest.left(), rest.center().y() - 50, rest.width(), 70),
                   zirvel::tr(compound.formula()), roundFont(56, 900), QColor::fromRgba(color));
    const QString line = verdictLine();
    if (!line.isEmpty())
        drawFittedText(p, QRectF(rest.left(), rest.center().y() + 26, rest.width(), 30), line,
                       roundFont(18, 800),
                       QColor::fromRgba(m_wrong ? roundcolors::red : roundcolors::green));
}

void registerFormulaBuildKind()
{
    registerActivityKind(QStringLiteral("formula_build"), [](const ActivityBuildContext& c) -> ActivityGame* {
        std::vector<FormulaRound> rounds = readRounds<FormulaRound>(*c.data, QStringLiteral("formula_build"));
        if (rounds.empty())
            return nullptr;
        return new FormulaBuildGame(c.title, c.successLabel, std::move(rounds), c.inputs,
                      c.backButton ? c.backButton() : nullptr);
    });
}

}  // namespace zirvel
