// The reaction-time screen's cards that plan and judge: the fair test's set-up (the factor
// picker, then the five variables to sort) and the two analysis cards (the quick set's mean, and
// the fair test's two means with the conclusion after them), with the mean stepper they share.
#include "app/features/simulators/sims/reaction_time/view/rt_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/reaction_time/model/rt_cards.h"
#include "app/features/simulators/sims/reaction_time/model/rt_texts.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

#include <QPainter>
#include <algorithm>

namespace zirvel {

namespace ui = platform::ui;
using namespace reaction_time;

namespace {

using namespace bio_names;

constexpr quint32 kWrongGround = 0xFFFDE3DE;
constexpr quint32 kGrey = 0xFF7A6B63;

const char* roleKey(RtRole role)
{
    switch (role) {
    case RtRole::change:
        return "change";
    case RtRole::measure:
        return "measure";
    case RtRole::keep:
        break;
    }
    return "keep";
}

const char* verdictKey(RtVerdict verdict)
{
    switch (verdict) {
    case RtVerdict::longer:
        return "longer";
    case RtVerdict::shorter:
        return "shorter";
    case RtVerdict::unclear:
        break;
    }
    return "unclear";
}

// A choice button: filled dark with white text when chosen, outlined otherwise.
BioButton* choiceButton(const QString& label, bool chosen, std::function<void()> onTap, double size,
                        const QString& key)
{
    return new BioButton({.label = label,
                          .onTap = std::move(onTap),
                          .background = chosen ? AppColors::ink : AppColors::white,
                          .foreground = chosen ? AppColors::white : AppColors::ink,
                          .fontSize = size,
                          .key = key,
                          .wholeWords = true});
}

// Two columns of factor tiles 6 apart, each tile 3.2 times as wide as high, or as high as its
// texts need where they need more.
class RtTileGrid final : public ui::LayoutBox {
public:
    // Each tile with the part inside its tap area that says how high its texts need it.
    explicit RtTileGrid(std::vector<std::pair<QGraphicsWidget*, QGraphicsWidget*>> tiles)
    {
        for (const auto& [tile, content] : tiles) {
            m_tiles.push_back(adopted(tile));
            m_contents.push_back(content);
        }
    }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double width = constraint.width() > 0 ? constraint.width() : 400;
        return {width, gridHeight(width)};
    }
    void arrange(const QRectF& content) override
    {
        const double w = tileWidth(content.width());
        double y = content.top();
        for (std::size_t i = 0; i < m_tiles.size(); i += 2) {
            const double h = rowHeight(i, w);
            for (std::size_t j = i; j < std::min(i + 2, m_tiles.size()); ++j)
                place(m_tiles[j], QRectF(content.left() + double(j - i) * (w + kGap), y, w, h));
            y += h + kGap;
        }
    }

private:
    static constexpr double kGap = 6;
    static double tileWidth(double width) { return std::max(0.0, (width - kGap) / 2); }
    double rowHeight(std::size_t first, double w) const
    {
        double h = w / 3.2;
        for (std::size_t j = first; j < std::min(first + 2, m_tiles.size()); ++j)
            // A few units to spare: a zoomed text may lay out a little taller than it measures.
            h = std::max(h, LayoutBox::measure(m_contents[j], {w, -1}).height() + 6);
        return h;
    }
    double gridHeight(double width) const
    {
        const double w = tileWidth(width);
        double h = 0;
        for (std::size_t i = 0; i < m_tiles.size(); i += 2)
            h += rowHeight(i, w) + (i > 0 ? kGap : 0);
        return h;
    }
    std::vector<QGraphicsWidget*> m_tiles;
    std::vector<QGraphicsWidget*> m_contents;
};

// The variables' rows: they share the height they get, each between `least` and 40 high, from
// the top, 4 apart.
class RtEvenRows final : public ui::LayoutBox {
public:
    RtEvenRows(std::vector<QGraphicsWidget*> rows, double least)
        : m_least(least)
    {
        for (QGraphicsWidget* row : rows)
            m_rows.push_back(adopted(row));
    }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double n = double(m_rows.size());
        return {constraint.width() > 0 ? constraint.width() : 300, n * m_least + (n - 1) * kGap};
    }
    void arrange(const QRectF& content) override
    {
        const double n = double(m_rows.size());
        const double h = std::clamp((content.height() - (n - 1) * kGap) / n, m_least, 40.0);
        double y = content.top();
        for (QGraphicsWidget* row : m_rows) {
            place(row, QRectF(content.left(), y, content.width(), h));
            y += h + kGap;
        }
    }

private:
    static constexpr double kGap = 4;
    std::vector<QGraphicsWidget*> m_rows;
    double m_least;
};

}  // namespace

double BioReactionTimeSimulator::buttonText(double size) const
{
    return compact() ? std::max(size, 12.5) : size;
}

int BioReactionTimeSimulator::lines(int regular) const
{
    return compact() ? regular + 4 : regular;
}

QGraphicsWidget* BioReactionTimeSimulator::scrolled(QGraphicsWidget* content, int card)
{
    if (!compact())
        return content;
    // Laid out again for the same card (a check's result, a strike), the card keeps where the
    // learner had scrolled it.
    m_cardScroll.startLayout(card == m_scrolledCard);
    m_scrolledCard = card;
    return m_cardScroll.wrap(content, QStringLiteral("rt-card-scroll"));
}

QGraphicsWidget* BioReactionTimeSimulator::setupCard()
{
    RtController& c = *m_controller;
    const bool variables = c.fairStep() != 0 && c.factor().has_value();
    QGraphicsWidget* inner = variables ? variablesStep() : factorPicker();
    auto* card = new BioCard(scrolled(inner, variables ? 1 : 0), QMarginsF(10, 8, 10, 8));
    card->setObjectName(QStringLiteral("rt-setup"));
    return card;
}

QGraphicsWidget* BioReactionTimeSimulator::factorPicker()
{
    RtController& c = *m_controller;
    const bool small = compact();
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(new BioPanelTitle(bioText(src("1. ЮУГ ШАЛГАХ ВЭ? НЭГ Л ХУВЬСАГЧ СОНГО")), std::nullopt, 2));
    column->addSpacing(6);
    std::vector<std::pair<QGraphicsWidget*, QGraphicsWidget*>> tiles;
    for (const RtFactor factor : c.offeredFactors()) {
        auto* texts = new ui::Column;
        texts->setCrossAlign(ui::CrossAlign::Stretch);
        texts->setMainAlign(ui::MainAlign::Center);
        texts->add(bioFitText(rtFactorName(factor), small ? 13 : 14, 900, AppColors::ink, 1, small ? 12 : 8));
        texts->addSpacing(2);
        auto* question = bioFitText(rtFactorQuestion(factor), small ? 12.5 : 11.5, 600, kGrey, lines(2), small ? 12 : 7.5);
        question->setWholeWords(true);
        texts->add(question);
        auto* boxed = bioBoxed(texts, bioColour(AppColors::white), bioColour(AppColors::ink, 0.8), 1.5, 10,
                               QMarginsF(10, 5, 10, 5));
        tiles.push_back({bioTappable(boxed, QStringLiteral("rt-factor-") + QLatin1String(rtFactorKey(factor)),
                                     [this, factor] { m_controller->pickFactor(factor); }),
                         boxed});
    }
    column->add(new RtTileGrid(std::move(tiles)));
    if (!c.soundOk()) {
        column->addSpacing(6);
        auto* note = bioFitText(bioText(src("Хараа ба сонсголын харьцуулалт — апп-ын дуу асаалттай үед л.")),
                                small ? 12.5 : 11, 600, kGrey, lines(2), small ? 12 : 7.5);
        note->setWholeWords(true);
        column->add(bioKeyed(note, QStringLiteral("rt-no-sound")));
    }
    column->addStretch(1);
    return column;
}

QGraphicsWidget* BioReactionTimeSimulator::variablesStep()
{
    RtController& c = *m_controller;
    const bool small = compact();
    const RtFactor factor = *c.factor();
    const double textSize = small ? 12.5 : 11;
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(new BioPanelTitle(bioText(src("2. ХУВЬСАГЧАА НЭРЛЭ: ЮУГ ӨӨРЧЛӨХ, ХЭМЖИХ, ТОГТМОЛ БАРИХ ВЭ?")),
                                  std::nullopt, 2));
    column->addSpacing(3);
    column->add(bioKeyed(bioFitText(rtFactorQuestion(factor), small ? 12.5 : 12, 900, AppColors::ink, lines(1), small ? 12 : 7.5),
                         QStringLiteral("rt-vars-question")));
    column->addSpacing(5);

    const auto& items = rtVariables(factor);
    const std::optional<std::set<int>>& wrong = c.varWrong();
    std::vector<QGraphicsWidget*> rows;
    for (int i = 0; i < int(items.size()); ++i) {
        const bool red = wrong && wrong->count(i) > 0;
        auto* label = bioFitText(bioText(QString::fromUtf8(items[std::size_t(i)].label)), textSize, 700,
                                 red ? kRed : AppColors::ink, lines(2), small ? 12 : 7.5);
        label->setWholeWords(true);
        label->setObjectName(QStringLiteral("rt-var-%1-label").arg(i));
        QGraphicsWidget* labelPart = label;
        if (red)
            labelPart = bioKeyed(bioBoxed(label, bioColour(kWrongGround), bioColour(kWrongGround), 0, 5, QMarginsF(4, 0, 4, 0)),
                                 QStringLiteral("rt-var-%1-wrong").arg(i));
        else
            labelPart = new ui::Padding(QMarginsF(4, 0, 4, 0), label);
        // Beside its label in a full window; in the compact one the label stands above the buttons.
        auto* buttons = new ui::Row;
        buttons->setCrossAlign(ui::CrossAlign::Stretch);
        const std::optional<RtRole>& chosen = c.roles()[std::size_t(i)];
        for (const RtRole role : {RtRole::change, RtRole::measure, RtRole::keep}) {
            if (role != RtRole::change || !small)
                buttons->addSpacing(4);
            // Once the sorting is found right the lab ignores these taps; the buttons keep their
            // look so the sorting still reads.
            auto tap = [this, i, role] { m_controller->setRole(i, role); };
            buttons->addFlex(choiceButton(rtRoleName(role), chosen == role, std::move(tap), small ? 12.5 : 10.5,
                                          QStringLiteral("rt-var-%1-%2").arg(i).arg(QLatin1String(roleKey(role)))),
                             1);
        }
        if (small) {
            auto* stacked = new ui::Column;
            stacked->setCrossAlign(ui::CrossAlign::Stretch);
            stacked->add(labelPart);
            stacked->addSpacing(2);
            stacked->add(new ui::SizedBox(QSizeF(-1, 30), buttons));
            rows.push_back(stacked);
        } else {
            auto* row = new ui::Row;
            row->setCrossAlign(ui::CrossAlign::Stretch);
            row->addFlex(labelPart, 40);
            row->addFlex(buttons, 60);
            rows.push_back(row);
        }
    }
    if (small) {
        for (QGraphicsWidget* row : rows) {
            column->add(row);
            column->addSpacing(6);
        }
    } else {
        column->addFlex(new RtEvenRows(std::move(rows), 22), 1);
    }
    column->addSpacing(6);

    auto* bar = new ui::Row;
    bar->setCrossAlign(ui::CrossAlign::Stretch);
    bar->add(new ui::SizedBox(QSizeF(small ? 96 : 90, -1),
                              new BioButton({.label = bioText(src("Буцах")),
                                             .onTap = [this] { m_controller->varsBack(); },
                                             .fontSize = buttonText(11.5),
                                             .key = QStringLiteral("rt-vars-back"),
                                             .wholeWords = true})));
    bar->addSpacing(6);
    if (!c.varsRight()) {
        if (wrong && !wrong->empty())
            bar->addFlex(bioKeyed(new BioBadge(bioText(src("Буруу байна. Улаан мөрийг дахин үз.")), kRed,
                                               small ? 12.5 : 11.5, 2),
                                  QStringLiteral("rt-vars-result")),
                         1);
        else
            bar->addStretch(1);
        bar->addSpacing(6);
        std::function<void()> check;
        if (c.canCheckVars())
            check = [this] { m_controller->checkVars(); };
        bar->add(new ui::SizedBox(QSizeF(small ? 110 : 104, -1),
                                  new BioButton({.label = bioText(src("Шалгах")),
                                                 .onTap = std::move(check),
                                                 .background = AppColors::yellow,
                                                 .fontSize = buttonText(12),
                                                 .key = QStringLiteral("rt-vars-check"),
                                                 .wholeWords = true})));
    } else {
        bar->addFlex(bioKeyed(new BioBadge(bioText(src("Зөв! Нөхцөл бүрт 5 удаа хэмжинэ")), kGreen,
                                           small ? 12.5 : 11.5, 2),
                              QStringLiteral("rt-vars-result")),
                     1);
        bar->addSpacing(6);
        bar->add(new ui::SizedBox(QSizeF(small ? 150 : 144, -1),
                                  new BioButton({.label = bioText(src("Хэмжиж эхлэх")),
                                                 .onTap = [this] { m_controller->startFair(); },
                                                 .background = AppColors::yellow,
                                                 .icon = KitIcon::play,
                                                 .fontSize = buttonText(12),
                                                 .key = QStringLiteral("rt-measure-start"),
                                                 .wholeWords = true})));
    }
    if (small)
        column->add(bar);
    else
        column->add(new ui::SizedBox(QSizeF(-1, 40), bar));
    return column;
}

QGraphicsWidget* BioReactionTimeSimulator::stepper(RtMeanOf of, const QString& label, quint32 colour)
{
    const bool small = compact();
    const QString id = of == RtMeanOf::quick ? QStringLiteral("q") : of == RtMeanOf::first ? QStringLiteral("a")
                                                                                           : QStringLiteral("b");
    const QString key = QStringLiteral("rt-mean-") + id;
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    if (!label.isEmpty()) {
        column->add(bioKeyed(bioFitText(label, small ? 12.5 : 11.5, 900, colour, lines(1), small ? 12 : 7.5),
                             key + QStringLiteral("-label")));
        column->addSpacing(2);
    }
    // A tap steps once; a held button steps every 90 ms until it is let go. The screen is renewed
    // in place while it is held, so the held button stays the one under the finger.
    auto button = [this, of, key](double step) {
        const bool plus = step > 0;
        auto* face = bioBoxed(bioFitText(plus ? QStringLiteral("+") : QString::fromUtf8("−"), 18, 900,
                                         AppColors::ink, 1, 12, Qt::AlignCenter),
                              bioColour(AppColors::yellow, 0.35), bioColour(AppColors::ink), 1.5, 8,
                              QMarginsF(0, 0, 0, 0));
        auto* area = new ui::GestureArea;
        area->setObjectName(key + (plus ? QStringLiteral("-plus") : QStringLiteral("-minus")));
        area->setContent(face);
        area->setOnTap([this, of, step] { m_controller->stepMean(of, step); });
        area->setOnLongPress([this, of, step](QPointF) {
            setHolding(true);
            m_controller->holdMean(of, step);
        });
        area->setOnLongPressEnd([this] {
            m_controller->releaseHold();
            setHolding(false);
        });
        return new ui::SizedBox(QSizeF(compact() ? 30 : 40, -1), area);
    };
    auto valueText = [this, of] { return bioTextArgs(src("{0} см"), {rtCmText(m_controller->mean(of))}); };
    auto* value = live(bioFitText(valueText(), small ? 13.5 : 13, 900, AppColors::ink, 1, small ? 12 : 9, Qt::AlignCenter),
                       valueText);
    value->setObjectName(key + QStringLiteral("-value"));
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->add(button(-0.5));
    row->addSpacing(small ? 3 : 4);
    row->addFlex(bioBoxed(value, bioColour(AppColors::white), bioColour(AppColors::ink, 0.6), 1.5, 8,
                          QMarginsF(small ? 2 : 4, 0, small ? 2 : 4, 0)),
                 1);
    row->addSpacing(small ? 3 : 4);
    row->add(button(0.5));
    column->add(new ui::SizedBox(QSizeF(-1, 34), row));
    return column;
}

QGraphicsWidget* BioReactionTimeSimulator::checkButton(std::function<void()> onTap)
{
    return new ui::SizedBox(QSizeF(-1, 34), new BioButton({.label = bioText(src("Шалгах")),
                                                           .onTap = std::move(onTap),
                                                           .background = AppColors::yellow,
                                                           .fontSize = buttonText(12),
                                                           .key = QStringLiteral("rt-check"),
                                                           .wholeWords = true}));
}

// A result badge that goes (in place) once the check it tells of is cleared.
QGraphicsWidget* BioReactionTimeSimulator::resultBadge(const QString& text, quint32 colour, int lines, RtMeanOf of)
{
    auto* badge = bioKeyed(new BioBadge(text, colour, compact() ? 12.5 : 11.5, lines), QStringLiteral("rt-result"));
    keepRenewed(badge, [this, badge, of] { badge->setVisible(m_controller->check(of).has_value()); });
    return badge;
}

QGraphicsWidget* BioReactionTimeSimulator::quickAnalysisCard()
{
    RtController& c = *m_controller;
    const bool small = compact();
    const double size = small ? 12.5 : 11;
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    column->add(new BioPanelTitle(bioText(src("ДҮН БОЛОВСРУУЛАХ")), 13));
    column->addSpacing(4);
    for (const auto& [text, lines] : {std::pair{"1. Бусдаасаа илт зөрсөн гажиг утга байвал мөрөн дээр нь дарж зураасла.", 3},
                                      std::pair{"2. Үлдсэн утгуудын дундаж зайг ол.", 2}}) {
        auto* step = bioFitText(bioText(src(text)), size, 700, AppColors::ink, this->lines(lines), small ? 12 : 7.5,
                                Qt::AlignLeft | Qt::AlignTop);
        step->setWholeWords(true);
        column->add(step);
        column->addSpacing(3);
    }
    column->addSpacing(2);
    column->add(stepper(RtMeanOf::quick));
    column->addSpacing(6);
    const std::optional<RtCheck>& check = c.check(RtMeanOf::quick);
    const bool ok = check && check->kind == RtCheckKind::ok;
    std::function<void()> onCheck;
    if (!ok)
        onCheck = [this] { m_controller->checkQuick(); };
    column->add(checkButton(std::move(onCheck)));
    const std::vector<double> distances = rtDistances(c.quickTrials());
    if (check) {
        column->addSpacing(6);
        column->add(resultBadge(rtCheckText(*check, distances), ok ? kGreen : kRed, 3, RtMeanOf::quick));
    }
    if (ok) {
        if (const std::optional<QString> note = rtAnomalyNote(distances)) {
            column->addSpacing(4);
            auto* text = bioFitText(*note, small ? 12 : 10, 600, kGrey, lines(3), small ? 12 : 7.5, Qt::AlignLeft | Qt::AlignTop);
            text->setWholeWords(true);
            column->add(bioKeyed(text, QStringLiteral("rt-anomaly-note")));
        }
    }
    column->addStretch(1);
    auto* card = new BioCard(scrolled(column, 2), QMarginsF(8, 8, 8, 8));
    card->setObjectName(QStringLiteral("rt-analysis"));
    return card;
}

QGraphicsWidget* BioReactionTimeSimulator::fairAnalysisCard()
{
    RtController& c = *m_controller;
    const bool small = compact();
    const double size = small ? 12.5 : 11;
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Stretch);
    const auto names = c.factor() ? rtConditionNames(*c.factor()) : std::pair<QString, QString>();
    if (!c.fairMeansOk()) {
        column->add(new BioPanelTitle(bioText(src("ДҮН БОЛОВСРУУЛАХ")), 13));
        column->addSpacing(4);
        auto* how = bioFitText(bioText(src("Гажиг утгыг хүснэгтэд дарж зураасла, нөхцөл бүрийн дундаж зайг ол.")), size,
                               700, AppColors::ink, lines(3), small ? 12 : 7.5, Qt::AlignLeft | Qt::AlignTop);
        how->setWholeWords(true);
        column->add(how);
        for (int k = 0; k < 2; ++k) {
            const RtMeanOf of = k == 0 ? RtMeanOf::first : RtMeanOf::second;
            const quint32 colour = k == 0 ? kRtFirstColour : kRtSecondColour;
            const std::optional<RtCheck>& check = c.check(of);
            column->addSpacing(6);
            if (check && check->kind == RtCheckKind::ok) {
                auto* done = new BioBadge(bioTextArgs(src("{0}-р: {1} см ✓"), {QString::number(k + 1), rtCmText(check->mean)}),
                                          colour, small ? 12.5 : 11.5, 1);
                column->add(new ui::SizedBox(QSizeF(-1, 30),
                                             bioKeyed(done, QStringLiteral("rt-mean-%1-done").arg(k == 0 ? 'a' : 'b'))));
            } else {
                column->add(stepper(of, bioTextArgs(src("{0}-р: {1}"), {QString::number(k + 1), k == 0 ? names.first : names.second}),
                                    colour));
            }
        }
        column->addSpacing(6);
        column->add(checkButton([this] { m_controller->checkFair(); }));
        const QString result = c.fairResultText();
        if (!result.isEmpty()) {
            column->addSpacing(6);
            auto* badge = bioKeyed(new BioBadge(result, kRed, small ? 12.5 : 11.5, 4), QStringLiteral("rt-result"));
            // The badge tells of the first condition whose check is wrong; a mean changed since
            // clears that check, and the badge goes with it.
            keepRenewed(badge, [this, badge] { badge->setVisible(!m_controller->fairResultText().isEmpty()); });
            column->add(badge);
        }
    } else {
        column->add(new BioPanelTitle(bioText(src("ДҮГНЭЛТ")), 13));
        column->addSpacing(4);
        auto* sentence = bioFitText(c.conclusionText(), size + 0.5, 900, AppColors::ink, lines(3), small ? 12 : 7.5,
                                    Qt::AlignLeft | Qt::AlignTop);
        sentence->setWholeWords(true);
        column->add(bioKeyed(sentence, QStringLiteral("rt-conclusion")));
        column->addSpacing(6);
        const std::optional<RtVerdict> chosen = c.verdict();
        auto option = [&](RtVerdict v, const char* text) {
            return choiceButton(bioText(src(text)), chosen == v, [this, v] { m_controller->chooseVerdict(v); },
                                buttonText(11.5), QStringLiteral("rt-verdict-") + QLatin1String(verdictKey(v)));
        };
        auto* first = new ui::Row;
        first->setCrossAlign(ui::CrossAlign::Stretch);
        first->addFlex(option(RtVerdict::longer, "илүү урт"), 1);
        first->addSpacing(6);
        first->addFlex(option(RtVerdict::shorter, "илүү богино"), 1);
        column->add(new ui::SizedBox(QSizeF(-1, 30), first));
        column->addSpacing(5);
        column->add(new ui::SizedBox(QSizeF(-1, 30), option(RtVerdict::unclear, "ялгаа тодорхойгүй")));
        if (const std::optional<bool> right = c.verdictOk()) {
            column->addSpacing(6);
            column->add(bioKeyed(new BioBadge(c.verdictResultText(), *right ? kGreen : kRed, small ? 12.5 : 11.5, 2),
                                 QStringLiteral("rt-verdict-result")));
            if (*right) {
                column->addSpacing(4);
                auto* why = bioFitText(c.verdictExplanation(), small ? 12 : 10.5, 600, AppColors::ink, lines(4),
                                       small ? 12 : 7.5, Qt::AlignLeft | Qt::AlignTop);
                why->setWholeWords(true);
                column->add(bioKeyed(why, QStringLiteral("rt-verdict-why")));
                if (const QString note = c.signalNote(); !note.isEmpty()) {
                    column->addSpacing(3);
                    auto* lesson = bioFitText(note, small ? 12 : 10, 600, kGrey, lines(4), small ? 12 : 7.5,
                                              Qt::AlignLeft | Qt::AlignTop);
                    lesson->setWholeWords(true);
                    column->add(bioKeyed(lesson, QStringLiteral("rt-signal-note")));
                }
            }
        }
    }
    column->addStretch(1);
    auto* card = new BioCard(scrolled(column, c.fairMeansOk() ? 4 : 3), QMarginsF(8, 8, 8, 8));
    card->setObjectName(QStringLiteral("rt-analysis"));
    return card;
}

}  // namespace zirvel
