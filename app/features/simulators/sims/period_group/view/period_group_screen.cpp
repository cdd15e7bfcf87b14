#include "app/features/simulators/sims/period_group/view/period_group_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/model/shell_model.h"
#include "app/features/simulators/sims/common/view/atom_painter.h"
#include "app/features/simulators/sims/common/view/lab_panel_kit.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_fading_box.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainter>
#include <QStringList>

namespace zirvel {

namespace ui = platform::ui;

namespace {

constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kHighlight = 0xFFE05A24;
constexpr std::chrono::milliseconds kRestyle{160};

ui::BoxStyle cellStyle(int z, bool chosen)
{
    const QColor family = QColor::fromRgba(pgFamilyColor(z, boaElement(z)->group));
    return chosen ? ui::BoxStyle{.fill = family, .borderColor = ink(), .borderWidth = 2.6, .radius = 8}
                  : ui::BoxStyle{.fill = ui::overWhite(family, 0.28),
                                 .borderColor = ink(0.45),
                                 .borderWidth = 1.4,
                                 .radius = 8};
}

TextStyle headerStyle(bool lit)
{
    return AppText::body(11, {.color = lit ? kHighlight : kMuted, .weight = 900});
}

}  // namespace

// The table: its box, the group and period headers and the twenty cells, placed from the space
// it is given. Cells keep their items across choices; their box styles move over 160 ms.
class PgTable : public ui::LayoutBox {
public:
    PgTable(int z, std::function<void(int)> onChoose)
        : m_z(z)
    {
        for (int k = 0; k < int(kPgColumns.size()); ++k) {
            auto* t = new FitText({}, headerStyle(false), this);
            t->setTextAlign(Qt::AlignCenter);
            t->setObjectName(QStringLiteral("pg-column-%1").arg(kPgColumns[size_t(k)]));
            m_columns.push_back(t);
        }
        for (int r = 1; r <= 4; ++r) {
            auto* t = new FitText(QString::number(r), headerStyle(false), this);
            t->setTextAlign(Qt::AlignCenter);
            t->setObjectName(QStringLiteral("pg-period-%1").arg(r));
            m_rows.push_back(t);
        }
        for (const BoaElement& e : kBoaElements) {
            auto* box = new SimFadingBox(cellStyle(e.z, e.z == z), kRestyle);
            box->setObjectName(QStringLiteral("pg-cell-") + QLatin1String(e.symbol));
            m_cells.push_back(box);
            auto* area = lab_panel::tappable(box, QStringLiteral("pg-el-") + QLatin1String(e.symbol),
                                             zirvel::tr(QString::fromUtf8(e.name)),
                                             [onChoose, z = e.z] { onChoose(z); });
            area->setParentItem(this);
            m_areas.push_back(area);
        }
        relabel();
    }

    // The headers light at once; the cells left and chosen change over 160 ms.
    void choose(int z)
    {
        if (z == m_z)
            return;
        m_z = z;
        relabel();
    }

    SimFadingBox* cell(int z) const { return m_cells[size_t(z - 1)]; }

    // Headers, cell texts and styles for the chosen element in the current language.
    void relabel()
    {
        const QString code = L10n::current().languageCode();
        const BoaElement chosen = *boaElement(m_z);
        for (int k = 0; k < int(kPgColumns.size()); ++k) {
            m_columns[size_t(k)]->setText(pgColumnHeader(kPgColumns[size_t(k)], code));
            m_columns[size_t(k)]->setStyle(headerStyle(kPgColumns[size_t(k)] == chosen.group));
        }
        for (int r = 1; r <= 4; ++r)
            m_rows[size_t(r - 1)]->setStyle(headerStyle(r == chosen.period));
        for (const BoaElement& e : kBoaElements) {
            const bool on = e.z == m_z;
            auto* column = new ui::Column;
            column->setCrossAlign(ui::CrossAlign::Center);
            column->add(new FitText(QString::number(e.z),
                                    AppText::body(9, {.color = on ? 0xE6FFFFFF : kMuted,
                                                      .weight = 800})));
            auto* symbol = new FitText(QString::fromUtf8(e.symbol),
                                       AppText::display(13, {.color = on ? 0xFFFFFFFF
                                                                         : AppColors::ink,
                                                             .weight = 900}));
            symbol->setObjectName(QStringLiteral("pg-symbol-") + QLatin1String(e.symbol));
            column->add(symbol);
            auto* fit = new ui::FitBox(ui::FitBox::Fit::ScaleDown, column);
            SimFadingBox* box = m_cells[size_t(e.z - 1)];
            box->setChild(new ui::Padding(3, fit));
            box->fadeTo(cellStyle(e.z, on));
        }
    }

    const PgTableLayout& layout() const { return m_layout; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        ui::paintBox(painter, m_layout.box.translated(m_origin),
                     {.fill = ui::withAlpha(Qt::white, 0.45),
                      .borderColor = ink(0.25),
                      .borderWidth = 1.6,
                      .radius = 24});
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
    }

    void arrange(const QRectF& content) override
    {
        m_origin = content.topLeft();
        m_layout = pgTableLayout(content.size());
        const double b = m_layout.cellWidth, a = m_layout.cellHeight;
        for (int k = 0; k < int(m_columns.size()); ++k)
            place(m_columns[size_t(k)],
                  QRectF(m_origin + m_layout.place(k + 1, 0), QSizeF(b, 0.9 * a)));
        for (int r = 1; r <= int(m_rows.size()); ++r)
            place(m_rows[size_t(r - 1)],
                  QRectF(m_origin + m_layout.place(0, r), QSizeF(0.9 * b, a)));
        for (const BoaElement& e : kBoaElements)
            place(m_areas[size_t(e.z - 1)], m_layout.cell(e.z).translated(m_origin));
        update();
    }

private:
    int m_z;
    QPointF m_origin;
    PgTableLayout m_layout;
    std::vector<FitText*> m_columns, m_rows;
    std::vector<SimFadingBox*> m_cells;
    std::vector<QGraphicsWidget*> m_areas;
};

PeriodGroupSimulator::PeriodGroupSimulator(Simulator record, QGraphicsItem* parent)
    : SimBareScreen(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("period-group"));
    m_table = new PgTable(m_z, [this](int z) { choose(z); });
    m_table->setObjectName(QStringLiteral("pg-table"));
    m_atom = new ui::PainterView;
    m_atom->setObjectName(QStringLiteral("pg-atom"));
    m_facts = new ui::Slot;

    auto* panel = new ui::Column;
    panel->addFlex(m_atom, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    panel->addSpacing(6);
    panel->add(m_facts, ui::CrossAlign::Stretch);

    auto* row = new ui::Row;
    row->addFlex(m_table, 11, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    row->addSpacing(12);
    row->addFlex(panel, 9, ui::FlexFit::Tight, ui::CrossAlign::Stretch);

    setHeaderBody(new SimHeader(m_record, {},
                                {.subject = SimHeaderOptions::Subject::chemistryWhenEmpty,
                                 .reset = false,
                                 .gapBeforeReset = 0}),
                  row, nullptr);
    rebuildFacts();
    showAtom();
    startTicker([this](platform::time::Micros elapsed) { tick(elapsed); });
}

PeriodGroupSimulator::~PeriodGroupSimulator() = default;

void PeriodGroupSimulator::choose(int z)
{
    if (!boaElement(z) || z == m_z)
        return;
    m_z = z;
    m_table->choose(z);
    rebuildFacts();
    showAtom();
}

void PeriodGroupSimulator::tick(platform::time::Micros elapsed)
{
    m_clock.tick(elapsed);
    showAtom();
}

void PeriodGroupSimulator::showAtom()
{
    m_atom->setPainter(std::make_shared<AtomPainter>(m_z, pgNeutrons(m_z), m_z, m_clock.seconds()));
}

void PeriodGroupSimulator::rebuildFacts()
{
    const BoaElement e = *boaElement(m_z);
    const std::vector<int> shells = shellCounts(m_z);
    const QColor accent = SimHeader::accent(m_record);
    const QString code = L10n::current().languageCode();

    const auto fact = [&](const QString& key, const QString& top, const QString& bottom) {
        auto* column = new ui::Column;
        column->setSpacing(1);
        auto* first = new ui::FitBox(
            ui::FitBox::Fit::ScaleDown,
            simText(top, AppText::display(16, {.color = accent.rgba(), .weight = 900})));
        first->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        column->add(first, ui::CrossAlign::Stretch);
        // A longer wording («na powłoce zewnętrznej») takes a second line from the atom above.
        auto* line = simText(bottom, AppText::body(10.5, {.color = kMuted}), 2, 8.0);
        line->setWholeWords(true);
        column->add(line, ui::CrossAlign::Stretch);
        auto* card = simCard(column, simBox(Qt::white, ink(), 2, 10, 3), QMarginsF(10, 7, 10, 7));
        card->setObjectName(key);
        return card;
    };
    auto* facts = new ui::Row;
    facts->setSpacing(8);
    facts->addFlex(fact(QStringLiteral("pg-period"),
                        trArgs(QStringLiteral("ҮЕ = {0}"), {QString::number(e.period)}),
                        trArgs(QStringLiteral("бүрхүүлийн тоо {0}"),
                               {QString::number(shells.size())})),
                   1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    facts->addFlex(fact(QStringLiteral("pg-group"),
                        trArgs(QStringLiteral("БҮЛЭГ = {0}"), {groupWithRoman(e.group, code)}),
                        trArgs(QStringLiteral("гадаад бүрхүүлд {0} e⁻"),
                               {QString::number(shells.empty() ? 0 : shells.back())})),
                   1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);

    QStringList counts;
    for (int n : shells)
        counts << QString::number(n);
    auto* line = simReadableText(
        trArgs(QStringLiteral("{0} · бүрхүүл: {1}. Баруун тийш → электрон нэмэгдэнэ, доош → "
                              "шинэ бүрхүүл нэмэгдэнэ."),
               {zirvel::tr(QString::fromUtf8(e.name)), counts.join(QStringLiteral(", "))}),
        AppText::body(11, {.color = AppColors::ink, .height = 1.25}),
        {.maxLines = 2, .tapKey = QStringLiteral("pg-line")});
    line->setObjectName(QStringLiteral("pg-description"));

    auto* column = new ui::Column;
    column->setSpacing(6);
    column->add(facts, ui::CrossAlign::Stretch);
    column->add(simCard(line, simBox(Qt::white, ink(), 2, 10), QMarginsF(10, 7, 10, 7)),
                ui::CrossAlign::Stretch);
    m_facts->setChild(column);
}

QGraphicsWidget* periodGroupPreview()
{
    const auto cell = [](const char* symbol, quint32 colour, bool sel = false) {
        const QColor c = QColor::fromRgba(colour);
        auto* text = new FitText(QString::fromLatin1(symbol),
                                 AppText::display(13, {.color = sel ? 0xFFFFFFFF : AppColors::ink,
                                                       .weight = 900}));
        return new ui::SizedBox(
            QSizeF(34, 34),
            simCard(new ui::Align(Qt::AlignCenter, text),
                    {.fill = sel ? c : ui::overWhite(c, 0.3),
                     .borderColor = ink(),
                     .borderWidth = sel ? 2.4 : 1.4,
                     .radius = 7},
                    QMarginsF()));
    };
    const auto pair = [](QGraphicsWidget* a, QGraphicsWidget* b) {
        auto* row = new ui::Row;
        row->setSpacing(4);
        row->add(a);
        row->add(b);
        return row;
    };
    auto* column = new ui::Column;
    column->setSpacing(4);
    column->add(pair(cell("Li", 0xFFE95A8F, true), cell("Be", 0xFFE97A2B)));
    column->add(pair(cell("Na", 0xFFE95A8F), cell("Mg", 0xFFE97A2B)));
    auto* preview = new ui::Align(Qt::AlignCenter, column);
    preview->setObjectName(QStringLiteral("period-group-preview"));
    return preview;
}

}  // namespace zirvel
