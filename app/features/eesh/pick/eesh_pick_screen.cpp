#include "app/features/eesh/pick/eesh_pick_screen.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/eesh_start.h"
#include "app/features/eesh/eesh_subject.h"
#include "app/state/eesh_providers.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/state/providers.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/text/text_scale.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <algorithm>

namespace zirvel {

using platform::ui::Column;
using platform::ui::CrossAlign;
using platform::ui::Row;
using platform::ui::SizedBox;
using namespace eesh_look;

namespace {

FitText* label(const QString& text, const TextStyle& style, int lines = 1, double minSize = 10)
{
    return eeshLabel(text, style, lines, Qt::AlignLeft, minSize);
}

bool variantDone(const EeshVariantInfo& v)
{
    return v.attempts > 0 || v.bestPercent.has_value();
}

// A separator of dashes 6 long with gaps of 4, 2 high.
class DashedLine : public QGraphicsWidget {
public:
    DashedLine()
    {
        setMinimumHeight(2);
        setMaximumHeight(2);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setPen(QPen(QColor::fromRgba(kInk), 2, Qt::SolidLine, Qt::FlatCap));
        const double w = size().width();
        for (double x = 0; x < w; x += 10)
            p->drawLine(QPointF(x, 1), QPointF(std::min(x + 6, w), 1));
    }
};

// A legend square 16 × 16 and its label.
QGraphicsWidget* legendEntry(quint32 colour, bool check, const QString& text)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    auto* square = new PaperCard(check ? static_cast<QGraphicsWidget*>(new EeshIconView(EeshIcon::check, 11, kWhite))
                                       : new SizedBox(QSizeF(11, 11)));
    square->setColor(colour);
    square->setRadius(4);
    square->setBorderWidth(2);
    square->setShadowOffset(QPointF(0, 0));
    square->setPadding(QMarginsF(2.5, 2.5, 2.5, 2.5));
    row->add(new SizedBox(QSizeF(16, 16), square));
    row->addSpacing(4);
    row->add(label(text, eeshText(13, kInk, std::nullopt, 800)));
    return row;
}

}  // namespace

double eeshPickYearWidth(double size, const QGraphicsItem* item)
{
    const double scale = platform::ui::TextScale::at(item);
    const QFontMetricsF metrics(eeshHead(size).fontAt(size * scale));
    return metrics.horizontalAdvance(QStringLiteral("2026")) + 8;
}

// --- chip --------------------------------------------------------------------------------------

EeshPickChip::EeshPickChip(const EeshVariantInfo& info, bool selected, bool forecast, double side,
                           std::function<void()> onTap, QGraphicsItem* parent)
    : QGraphicsWidget(parent), m_name(info.variant), m_selected(selected), m_done(variantDone(info)),
      m_side(side), m_onTap(std::move(onTap))
{
    setAcceptedMouseButtons(m_onTap ? Qt::LeftButton : Qt::NoButton);
    QStringList spoken{trArgs(QStringLiteral("{0} хувилбар"), {info.variant})};
    if (forecast)
        spoken << zirvel::tr(QStringLiteral("Zirvel таамаг"));
    if (m_done)
        spoken << zirvel::tr(QStringLiteral("хийсэн"));
    if (info.bestPercent)
        spoken << trArgs(QStringLiteral("{0}/100"), {QString::number(*info.bestPercent)});
    platform::ui::setSemantics(this, {.label = spoken.join(QStringLiteral(", ")),
                                      .role = platform::ui::SemanticsRole::Button,
                                      .selected = selected});
}

QSizeF EeshPickChip::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which == Qt::MaximumSize || which == Qt::MinimumSize || which == Qt::PreferredSize)
        return {m_side, m_side};
    return QGraphicsWidget::sizeHint(which, constraint);
}

void EeshPickChip::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setRenderHint(QPainter::Antialiasing);
    const double border = m_selected ? 3.5 : 2.5;
    const QRectF box = QRectF(0, 0, m_side, m_side).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    const quint32 fill = m_selected ? kYellow : m_done ? kGreen : kWhite;
    p->setPen(QPen(QColor::fromRgba(kInk), border));
    p->setBrush(QColor::fromRgba(fill));
    p->drawRoundedRect(box, 12, 12);
    const bool light = m_done && !m_selected;
    const double size = (m_side >= 40 ? 16 : 15) * platform::ui::TextScale::at(this);
    p->setFont(eeshHead(size).fontAt(size));
    p->setPen(QColor::fromRgba(light ? kWhite : kInk));
    p->drawText(QRectF(0, 0, m_side, m_side), Qt::AlignCenter, m_name);
    if (light)
        EeshIconView::paintIcon(p, EeshIcon::check, QRectF(m_side - 3 - 11, 2, 11, 11), kWhite);
}

void EeshPickChip::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
}

void EeshPickChip::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_onTap && rect().contains(event->pos())) {
        auto tap = m_onTap;  // the tap rebuilds the grid and deletes this chip
        tap();
    }
}

// --- screen ------------------------------------------------------------------------------------

EeshPickScreen::EeshPickScreen(platform::state::ProviderContainer& container,
                               platform::router::Router* router, QGraphicsItem* parent)
    : EeshScreen(container, router, parent), m_starter(&startEeshAttempt)
{
    setObjectName(QStringLiteral("eesh-pick-screen"));
    watchProviders();
}

void EeshPickScreen::build(platform::state::Consumer& c)
{
    m_subject = c.watch(eeshSubjectProvider);
    const auto catalog = c.watch(eeshCatalogProvider);
    if (catalog.valueOrNull()) {
        m_catalog = *catalog.valueOrNull();
        m_error = nullptr;
    } else if (catalog.error()) {
        m_catalog.reset();
        m_error = catalog.error()->exception;
    }
    // The first choice is made once; reloads of the catalogue keep it.
    if (m_catalog && !m_choice.year && !m_catalog->years.empty())
        m_choice = eeshDefaultPick(*m_catalog);
    rebuild();
}

void EeshPickScreen::pick(int year, const QString& variant)
{
    m_choice = {year, variant};
    rebuild();
}

void EeshPickScreen::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    rebuild();
}

void EeshPickScreen::askAndStart()
{
    if (!eeshPickCanStart(m_choice, m_busy))
        return;
    const int year = *m_choice.year;
    const QString variant = *m_choice.variant;
    bool forecast = false;
    std::optional<int> limit;
    QString variantLabel = variant;
    if (m_catalog)
        for (const EeshYearInfo& y : m_catalog->years)
            if (y.year == year) {
                forecast = y.forecast;
                for (const EeshVariantInfo& v : y.variants)
                    if (v.variant == variant) {
                        limit = v.timeLimitSec;
                        if (v.label && !v.label->isEmpty())
                            variantLabel = *v.label;
                        break;
                    }
                break;
            }
    QString body;
    if (forecast)
        body = trArgs(QStringLiteral("Zirvel-ийн {0} оны таамаг, {1} хувилбар. 100 минут — хугацаа шууд "
                                     "эхэлнэ. Гарсан ч цаг зогсохгүй."),
                      {QString::number(year), variant});
    else if (!m_subject.idPrefix)
        body = trArgs(QStringLiteral("{0} оны {1} хувилбар. 100 минут — хугацаа шууд эхэлнэ. Гарсан ч "
                                     "цаг зогсохгүй."),
                      {QString::number(year), variant});
    else
        body = QString::number(year) + QStringLiteral(" оны ") + variantLabel  // l10n: source only
               + QStringLiteral(" хувилбар. ")  // l10n: source only
               + QString::number(eeshFullMinutes(m_subject.id, limit))
               + QStringLiteral(" минут — хугацаа шууд эхэлнэ. Гарсан ч цаг зогсохгүй.");  // l10n: source only
    const QPointer<EeshPickScreen> self(this);
    platform::ui::launch([self, body]() -> QCoro::Task<void> {
        if (!self)
            co_return;
        const bool yes = co_await eeshConfirm(self.data(), zirvel::tr(QStringLiteral("Шалгалт эхлэх үү?")),
                                              body, zirvel::tr(QStringLiteral("Эхлэх")));
        if (yes && self)
            self->startConfirmed();
    });
}

void EeshPickScreen::startConfirmed()
{
    auto* c = m_container.get();
    if (!c || !m_starter || !eeshPickCanStart(m_choice, m_busy))
        return;
    const QPointer<EeshPickScreen> self(this);
    m_starter(this, *c, m_router,
              {.mode = EeshMode::full, .year = m_choice.year, .variant = m_choice.variant},
              [self](bool busy) {
                  if (self)
                      self->setBusy(busy);
              });
}

QGraphicsWidget* EeshPickScreen::buildContent(QSizeF size)
{
    return new EeshPage(buildBody(std::max(0.0, size.width() - 28)));
}

QGraphicsWidget* EeshPickScreen::buildBody(double width)
{
    auto* back = eeshBack({}, QStringLiteral("/eesh"), m_router);
    if (!m_catalog) {
        auto* col = new Column;
        col->setCrossAlign(CrossAlign::Stretch);
        col->add(eeshBackRow(back));
        col->addFlex(eeshLoadFace(m_error, reloading(eeshCatalogProvider)));
        return col;
    }
    const double layoutWidth = std::min(width, 1100.0);
    const double side = std::clamp(layoutWidth * 0.3, 200.0, 280.0);
    auto* left = new Column;
    left->setCrossAlign(CrossAlign::Stretch);
    auto* titleRow = new Row;
    titleRow->setCrossAlign(CrossAlign::Center);
    titleRow->add(back);
    titleRow->addSpacing(10);
    auto* title = label(eeshScreenTitle(zirvel::tr(QStringLiteral("Он, хувилбараа сонго")), m_subject),
                        eeshHead(24), 1, 12);
    title->setObjectName(QStringLiteral("eesh-pick-title"));
    titleRow->addFlex(title);
    left->add(titleRow);
    left->addSpacing(10);
    // The card's inset (14 each side) and border.
    const double gridWidth = std::max(0.0, layoutWidth - side - 14 - 28 - 5);
    left->addFlex(eeshCard(buildGrid(gridWidth), kWhite, {}, 5, QMarginsF(14, 12, 14, 12)));

    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Stretch);
    row->addFlex(left);
    row->addSpacing(14);
    row->add(new SizedBox(QSizeF(side, -1), buildSide()));
    auto* box = new SizedBox;
    box->setMaxSize(QSizeF(1100, -1));
    box->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    box->setChild(row);
    return box;
}

QGraphicsWidget* EeshPickScreen::buildGrid(double width)
{
    if (m_catalog->years.empty())
        return eeshMessage(zirvel::tr(QStringLiteral("Шалгалтын материал удахгүй нэмэгдэнэ.")), EeshIcon::info);
    // The scroll bar keeps 8 at the right.
    const double inner = std::max(0.0, width - 8);
    m_dims = eeshPickGrid(inner, eeshPickYearWidth(18, this), eeshPickYearWidth(16, this));
    const EeshGridDims& d = m_dims;
    auto chips = [this, &d](const EeshYearInfo& y, double available, double chipSize) {
        auto* flow = new platform::ui::Flow;
        flow->setSpacing(d.chipGap);
        flow->setRunSpacing(d.chipGap);
        EeshGridDims local = d;
        local.chipSize = chipSize;
        const double sideLen = eeshFitChipSide(int(y.variants.size()), available, local);
        for (const EeshVariantInfo& v : y.variants) {
            const bool selected = m_choice.year == y.year && m_choice.variant == v.variant;
            auto* chip = new EeshPickChip(v, selected, y.forecast, sideLen,
                                          [this, year = y.year, name = v.variant] { pick(year, name); });
            chip->setObjectName(QStringLiteral("eesh-pick-") + QString::number(y.year) + QLatin1Char('-')
                                + v.variant);
            flow->add(chip);
        }
        return flow;
    };
    auto yearLabel = [](int year, double w, double fontSize) {
        auto* t = label(QString::number(year), eeshHead(fontSize), 1, fontSize);
        return new SizedBox(QSizeF(w, -1), t);
    };

    auto* col = new Column;
    col->setCrossAlign(CrossAlign::Stretch);
    const std::vector<const EeshYearInfo*> order = eeshPickYearOrder(*m_catalog);
    for (const EeshYearInfo* y : order) {
        if (!y->forecast)
            continue;
        auto* line = new platform::ui::Flow;
        line->setSpacing(8);
        line->setRunSpacing(6);
        line->add(yearLabel(y->year, d.yearWidth, d.yearFontSize));
        line->add(eeshForecastPill(zirvel::tr(QStringLiteral("Таамаг")), true));
        line->add(chips(*y, inner, 44));
        line->setObjectName(QStringLiteral("eesh-pick-forecast-") + QString::number(y->year));
        col->add(line);
        col->addSpacing(10);
        col->add(new DashedLine);
        col->addSpacing(10);
    }
    auto* regular = new platform::ui::Flow;
    regular->setSpacing(d.columnGap);
    regular->setRunSpacing(8);
    for (const EeshYearInfo* y : order) {
        if (y->forecast)
            continue;
        auto* yearBox = new Row;
        yearBox->setCrossAlign(CrossAlign::Start);
        yearBox->add(yearLabel(y->year, d.yearWidth, d.yearFontSize));
        yearBox->addFlex(chips(*y, d.columnWidth - d.yearWidth, d.chipSize));
        auto* cell = new SizedBox(QSizeF(d.columnWidth, -1), yearBox);
        cell->setObjectName(QStringLiteral("eesh-pick-year-") + QString::number(y->year));
        regular->add(cell);
    }
    col->add(regular);
    auto* padded = new Row;
    padded->addFlex(col);
    padded->addSpacing(8);
    auto* scroll = new platform::ui::ScrollView(Qt::Vertical);
    scroll->setObjectName(QStringLiteral("eesh-pick-grid"));
    scroll->setContent(padded);
    return scroll;
}

QGraphicsWidget* EeshPickScreen::buildSide()
{
    const EeshYearInfo* year = nullptr;
    const EeshVariantInfo* variant = nullptr;
    if (m_catalog && m_choice.year)
        for (const EeshYearInfo& y : m_catalog->years) {
            if (y.year != *m_choice.year)
                continue;
            if (!year)
                year = &y;
            for (const EeshVariantInfo& v : y.variants)
                if (m_choice.variant && v.variant == *m_choice.variant) {
                    year = &y;
                    variant = &v;
                    break;
                }
            if (variant)
                break;
        }
    auto* info = new Column;
    info->setCrossAlign(CrossAlign::Stretch);
    info->add(label(QStringLiteral("Сонгосон"), eeshText(13, kMuted, std::nullopt, 800)));
    QString chosen = QStringLiteral("—");
    if (m_choice.year)
        chosen = QString::number(*m_choice.year) + QStringLiteral(" · ") + m_choice.variant.value_or(QString());
    auto* big = label(chosen, eeshHead(30), 1, 18);
    big->setObjectName(QStringLiteral("eesh-pick-chosen"));
    info->add(big);
    if (year && year->forecast) {
        QString pill = variant && variant->label && !variant->label->isEmpty() ? *variant->label
                       : year->label && !year->label->isEmpty()              ? *year->label
                                                                             : zirvel::tr(QStringLiteral("Zirvel таамаг"));
        info->addSpacing(4);
        auto* pillRow = new Row;
        pillRow->add(eeshForecastPill(pill, false));
        pillRow->addStretch();
        info->add(pillRow);
        info->addSpacing(4);
        auto* note = label(trArgs(QStringLiteral("Албан ёсны шалгалт биш. {0}–{1} оны ЭЕШ-ийн бүтцээр бэлдсэн бэлтгэл."),
                                  {QString::number(year->year - 3), QString::number(year->year - 1)}),
                           eeshText(12, kMuted), 4);
        note->setObjectName(QStringLiteral("eesh-pick-forecast-note"));
        info->add(note);
    }
    info->addSpacing(6);
    if (variant && variant->taskCount > 0)
        info->add(label(trCount(QStringLiteral("{0} даалгавар"), variant->taskCount),
                        eeshText(14, kInk, std::nullopt, 800)));
    const QString limits = !m_subject.idPrefix
        ? zirvel::tr(QStringLiteral("100 минут · 100 оноо"))
        : QString::number(eeshFullMinutes(m_subject.id, variant ? variant->timeLimitSec : std::nullopt))
              + QStringLiteral(" минут · 100 оноо");  // l10n: source only
    info->add(label(limits, eeshText(14, kInk, std::nullopt, 800)));
    info->addSpacing(4);
    auto* before = label(variant && variant->bestPercent
                             ? trArgs(QStringLiteral("Өмнөх оноо: {0}/100"), {QString::number(*variant->bestPercent)})
                             : zirvel::tr(QStringLiteral("Хараахан өгөөгүй")),
                         eeshText(14, kGreen, std::nullopt, 800), 2);
    before->setObjectName(QStringLiteral("eesh-pick-before"));
    info->add(before);
    auto* scroll = new platform::ui::ScrollView(Qt::Vertical);
    scroll->setContent(info);

    auto* side = new Column;
    side->setCrossAlign(CrossAlign::Stretch);
    side->addFlex(eeshCard(scroll, kCream));
    side->addSpacing(12);
    std::function<void()> go;
    if (eeshPickCanStart(m_choice, m_busy))
        go = [this] { askAndStart(); };
    side->add(eeshPill({.label = zirvel::tr(QStringLiteral("Эхлэх")), .onTap = go, .color = kOrange,
                        .textColor = kWhite, .height = 54, .primary = true,
                        .key = QStringLiteral("eesh-pick-start")}));
    side->addSpacing(10);
    auto* legend = new platform::ui::Flow;
    legend->setSpacing(12);
    legend->setRunSpacing(4);
    legend->add(legendEntry(kGreen, true, QStringLiteral("Хийсэн")));
    legend->add(legendEntry(kYellow, false, QStringLiteral("Сонгосон")));
    side->add(legend);
    return side;
}

QGraphicsWidget* makeEeshPickScreen(platform::state::ProviderContainer& container,
                                    platform::router::Router* router)
{
    return new EeshPickScreen(container, router);
}

}  // namespace zirvel
