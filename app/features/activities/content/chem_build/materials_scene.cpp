#include "app/features/activities/content/chem_build/materials_scene.h"

#include "app/core/content/content_image.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/data/catalogue/static_data.h"
#include "app/features/activities/content/builtin_activities.h"
#include "app/features/activities/content/chem_build/molecule_view.h"
#include "platform/state/services.h"
#include "platform/time/curves.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/motion/ticker_mode.h"
#include "platform/ui/paint/shadow.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace zirvel {

using namespace platform::ui;

namespace {

const QString kSceneId = QStringLiteral("9d31615e-075f-46d0-9608-fa1201733d33");
const QColor kOrange = QColor::fromRgba(0xFFF0662B);
constexpr int kDimMs = 200;
constexpr int kSlideMs = 240;

QColor mixed(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

QColor inkAt(double alpha)
{
    QColor c = QColor::fromRgba(AppColors::ink);
    c.setAlphaF(alpha);
    return c;
}

// The small ball that leads a legend row.
class MiniSphere : public QGraphicsWidget {
public:
    explicit MiniSphere(QColor color)
        : m_color(std::move(color))
    {
        setFlag(ItemHasNoContents, false);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const double d = std::min(22.0, std::min(size().width(), size().height()));
        const QRectF box(rect().center().x() - d / 2, rect().center().y() - d / 2, d, d);
        painter->setRenderHint(QPainter::Antialiasing);
        QRadialGradient gradient(box.center() - QPointF(0.35 * d / 2, 0.35 * d / 2), 0.95 * d);
        gradient.setColorAt(0, mixed(Qt::white, m_color, 0.1));
        gradient.setColorAt(0.6, m_color);
        gradient.setColorAt(1, mixed(m_color, Qt::black, 0.15));
        painter->setPen(QPen(inkAt(0.55), 1.2));
        painter->setBrush(gradient);
        painter->drawEllipse(box);
    }

private:
    QColor m_color;
};

// A legend row: a mark centred in 24 × 24, then up to two lines of text.
class LegendRow : public LayoutBox {
public:
    LegendRow(QGraphicsWidget* mark, const QString& shown)
        : m_mark(mark)
    {
        adopt(m_mark);
        m_text = new FitText(shown, AppText::body(13, {.color = AppColors::ink, .weight = 800}));
        m_text->setMaxLines(2);
        m_text->setMinFontSize(13);
        adopt(m_text);
        setPadding(QMarginsF(0, 3, 0, 3));
    }
    QString text() const { return m_text->shownText(); }

protected:
    QSizeF measureContent(QSizeF c) const override
    {
        const double w = std::max<qreal>(0, c.width());
        const double textHeight = measure(m_text, QSizeF(std::max(0.0, w - 34), -1)).height();
        return {w, std::max(24.0, textHeight)};
    }
    void arrange(const QRectF& r) override
    {
        place(m_mark, QRectF(r.left(), r.center().y() - 12, 24, 24));
        const double textHeight = measure(m_text, QSizeF(std::max(0.0, r.width() - 34), -1)).height();
        place(m_text, QRectF(r.left() + 34, r.center().y() - textHeight / 2,
                             std::max(0.0, r.width() - 34), textHeight));
    }

private:
    QGraphicsWidget* m_mark;
    FitText* m_text;
};

}  // namespace

QString materialLegendText(const QString& symbol)
{
    const auto it = kAtomLegend.constFind(symbol);
    if (it == kAtomLegend.cend())
        return symbol;
    return tr(it->name) + QStringLiteral(" (") + symbol + QLatin1Char(')');
}

// --- PulsingDot ---

PulsingDot::PulsingDot(QGraphicsItem* parent)
    : GestureArea(parent)
    , m_pulse(std::chrono::milliseconds(kPeriodMs))
{
    setFlag(ItemHasNoContents, false);
    resize(kSide, kSide);
    m_pulse.setMuteQuery(mutedWhileHidden(this));
    m_pulse.addListener([this] { update(); });
    m_pulse.repeat();
}

double PulsingDot::ringDiameter(double t)
{
    return std::min(kSide, 22 * (1 + 2 * platform::time::curves::easeOutCubic(t)));
}

double PulsingDot::ringOpacity(double t)
{
    return std::clamp(0.5 * (1 - platform::time::curves::easeInCubic(t)), 0.0, 1.0);
}

double PulsingDot::breathScale(double v)
{
    return 1 + 0.08 * (1 - std::abs(2 * v - 1));
}

void PulsingDot::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF c = rect().center();
    const double v = m_pulse.value();
    painter->setPen(Qt::NoPen);
    for (double t : {v, std::fmod(v + 0.5, 1.0)}) {
        QColor ring = kOrange;
        ring.setAlphaF(ringOpacity(t));
        painter->setBrush(ring);
        const double d = ringDiameter(t);
        painter->drawEllipse(c, d / 2, d / 2);
    }
    const double r = 9 * breathScale(v);
    painter->setBrush(QColor::fromRgba(AppColors::ink));
    painter->drawEllipse(c + QPointF(0, 2), r, r);
    painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 2.5));
    painter->setBrush(kOrange);
    painter->drawEllipse(c, r - 1.25, r - 1.25);
}

// --- MaterialDrawer ---

class MaterialDrawer::Body : public LayoutBox {
public:
    struct Entry {
        QGraphicsWidget* item;
        double gapBefore;
        std::optional<QSizeF> fixed;  // centred at this size
    };

    void add(QGraphicsWidget* item, double gapBefore, std::optional<QSizeF> fixed = {})
    {
        adopt(item);
        m_entries.push_back({item, gapBefore, fixed});
        updateGeometry();
    }
    const std::vector<Entry>& entries() const { return m_entries; }

protected:
    QSizeF measureContent(QSizeF c) const override
    {
        const double w = std::max<qreal>(0, c.width());
        double h = 0;
        for (const Entry& e : m_entries)
            h += e.gapBefore + heightOf(e, w);
        return {w, h};
    }
    void arrange(const QRectF& r) override
    {
        double y = r.top();
        for (const Entry& e : m_entries) {
            y += e.gapBefore;
            const double h = heightOf(e, r.width());
            if (e.fixed)
                place(e.item, QRectF(r.center().x() - e.fixed->width() / 2, y, e.fixed->width(), h));
            else
                place(e.item, QRectF(r.left(), y, r.width(), h));
            y += h;
        }
    }

private:
    static double heightOf(const Entry& e, double width)
    {
        return e.fixed ? e.fixed->height() : measure(e.item, QSizeF(width, -1)).height();
    }
    std::vector<Entry> m_entries;
};

namespace {

// The headline row: the material's icon and its name.
class HeadlineRow : public LayoutBox {
public:
    HeadlineRow(const QString& emoji, const QString& headline)
    {
        m_icon = new EmojiIcon(emoji, 46, 40);
        adopt(m_icon);
        m_text = new FitText(headline, AppText::display(20, {.color = AppColors::ink,
                                                             .height = 1.1,
                                                             .letterSpacing = -0.5,
                                                             .weight = 900}));
        m_text->setMaxLines(3);
        m_text->setMinFontSize(14);
        adopt(m_text);
    }
    QString text() const { return m_text->shownText(); }

protected:
    QSizeF measureContent(QSizeF c) const override
    {
        const double w = std::max<qreal>(0, c.width());
        return {w, std::max(46.0, measure(m_text, QSizeF(std::max(0.0, w - 56), -1)).height())};
    }
    void arrange(const QRectF& r) override
    {
        place(m_icon, QRectF(r.left(), r.center().y() - 23, 46, 46));
        const double h = measure(m_text, QSizeF(std::max(0.0, r.width() - 56), -1)).height();
        place(m_text, QRectF(r.left() + 56, r.center().y() - h / 2, std::max(0.0, r.width() - 56), h));
    }

private:
    EmojiIcon* m_icon;
    FitText* m_text;
};

}  // namespace

MaterialDrawer::MaterialDrawer(QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setObjectName(QStringLiteral("material-drawer"));
    setFlag(ItemHasNoContents, false);
    setPadding(QMarginsF(3 + 18, 0, 18, 0));
    m_scroll = new ScrollView(Qt::Vertical);
    adopt(m_scroll);
}

void MaterialDrawer::show(const MaterialHotspot* spot, const MaterialMoleculeItem* material)
{
    m_body = new Body;
    m_scroll->setContent(m_body);
    if (!spot)
        return;
    // The file's headline, even when it left it empty; the spot's label only without a material.
    m_body->add(new HeadlineRow(spot->emoji, material ? material->realExample : spot->label), 12);
    if (!material) {
        auto* notice = new FitText(QStringLiteral("Энэ хэсгийн бодит мэдээлэл бэлтгэгдэж байна."),
                                   AppText::body(13, {.color = 0xFF7A6B63, .height = 1.45}));
        notice->setObjectName(QStringLiteral("material-notice"));
        m_body->add(notice, 18);
        return;
    }
    auto* card = new DecoratedBox(new MoleculeView(material->style, material->atoms, 280, 180));
    BoxStyle style;
    style.fill = QColor::fromRgba(0xFFFFF1DD);
    style.borderColor = inkAt(0.2);
    style.borderWidth = 1;
    style.radius = 14;
    card->setBoxStyle(style);
    card->setObjectName(QStringLiteral("material-card"));
    m_body->add(card, 16, QSizeF(282, 182));
    auto* sentence = new FitText(material->formulaText,
                                 AppText::body(14, {.color = AppColors::ink, .height = 1.4}));
    sentence->setMaxLines(6);
    sentence->setMinFontSize(11);
    m_body->add(sentence, 14);
    double gap = 14;
    for (const MoleculeAtom& atom : material->atoms) {
        m_body->add(new LegendRow(new MiniSphere(atom.color), materialLegendText(atom.symbol)), gap);
        gap = 0;
    }
    auto* sparkle = new FitText(QStringLiteral("✨"), AppText::body(18));
    sparkle->setTextAlign(Qt::AlignCenter);
    m_body->add(new LegendRow(sparkle, zirvel::tr(QStringLiteral("Нэг бөөгнөрөл  =  "))
                                           + trArgs(QStringLiteral("{0} молекул"),
                                                    {zirvel::tr(material->formula)})),
                4);
}

QStringList MaterialDrawer::shownTexts() const
{
    QStringList out;
    if (!m_body)
        return out;
    for (const auto& e : m_body->entries()) {
        if (auto* h = dynamic_cast<HeadlineRow*>(e.item))
            out << h->text();
        else if (auto* row = dynamic_cast<LegendRow*>(e.item))
            out << row->text();
        else if (auto* text = dynamic_cast<FitText*>(e.item))
            out << text->shownText();
    }
    return out;
}

QSizeF MaterialDrawer::measureContent(QSizeF constraint) const
{
    return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
}

void MaterialDrawer::arrange(const QRectF& content)
{
    place(m_scroll, content);
}

void MaterialDrawer::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = rect();
    paintShadow(painter, ShadowShape::roundedRect(r), {QColor(0, 0, 0, 66), QPointF(-6, 0), 24, 0});
    painter->fillRect(r, Qt::white);
    painter->fillRect(QRectF(r.left(), r.top(), 3, r.height()), QColor::fromRgba(AppColors::ink));
}

// --- MaterialsScene ---

MaterialsScene::MaterialsScene(ActivityGameInputs inputs, QGraphicsWidget* backButton,
                               Materials materials, QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_back(backButton)
    , m_dimOpacity(0, std::chrono::milliseconds(kDimMs), platform::time::curves::linear)
    , m_slide(1, std::chrono::milliseconds(kSlideMs), platform::time::curves::easeOutCubic)
{
    setObjectName(QStringLiteral("materials-scene"));
    m_image = new ContentImage(kMaterialsImage, std::nullopt, std::nullopt, ImageFit::contain);
    m_image->setParentItem(this);
    // The picture is still while the dots pulse over it every frame: keep it scaled once.
    m_image->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    // Contained in any area, however small: never held at the picture's own size.
    m_image->setMinimumSize(0, 0);
    for (const MaterialHotspot& spot : materialHotspots()) {
        auto* dot = new PulsingDot(this);
        dot->setObjectName(QStringLiteral("material-dot/") + spot.id);
        dot->setOnTap([this, id = spot.id] { open(id); });
        dot->setZValue(1);
        m_dots.push_back(dot);
    }
    if (m_back) {
        m_back->setParentItem(this);
        m_back->setZValue(2);
    }
    m_done = new ActivityDoneSticker(
        this->inputs().alreadyDone, this->inputs().completing, [this] { pressDone(); }, 54);
    m_done->setObjectName(QStringLiteral("materials-done"));
    m_done->setZValue(3);
    adopt(m_done);

    m_dim = new GestureArea(this);
    m_dim->setObjectName(QStringLiteral("materials-dim"));
    m_dim->setFlag(ItemHasNoContents, true);
    m_dim->setZValue(4);
    m_dim->setOnTap([this] { close(); });
    auto* shade = new QGraphicsRectItem(m_dim);
    shade->setPen(Qt::NoPen);
    shade->setBrush(Qt::black);
    m_dim->setOpacity(0);
    m_dimOpacity.onChanged([this] { m_dim->setOpacity(m_dimOpacity.value()); });

    m_drawer = new MaterialDrawer(this);
    m_drawer->setZValue(5);
    m_slide.onChanged([this] { update(); applyDrawer(false); });
    applyDrawer(false);

    m_materials = std::move(materials);
    m_materials.then([this, guard = m_alive.guard()] {
        if (!guard || !m_materials.hasValue())
            return;
        m_molecules = m_materials.value();
        showDrawerContent();
    });
}

MaterialsScene::~MaterialsScene() = default;

QGraphicsWidget* MaterialsScene::picture() const
{
    return m_image;
}

void MaterialsScene::inputsChanged()
{
    m_done->setDone(inputs().alreadyDone);
    m_done->setBusy(inputs().completing);
}

void MaterialsScene::arrange(const QRectF& content)
{
    m_image->setGeometry(content);
    const QRectF picture = materialsImageRect(content.size()).translated(content.topLeft());
    const auto& spots = materialHotspots();
    for (size_t i = 0; i < spots.size(); ++i) {
        const QPointF c(picture.left() + spots[i].x * picture.width(),
                        picture.top() + spots[i].y * picture.height());
        m_dots[i]->setGeometry(QRectF(c - QPointF(PulsingDot::kSide / 2, PulsingDot::kSide / 2),
                                      QSizeF(PulsingDot::kSide, PulsingDot::kSide)));
    }
    if (m_back) {
        const QSizeF back = measure(m_back);
        place(m_back, QRectF(content.left() + 16, content.top() + 16, back.width(), back.height()));
    }
    const QSizeF done = measure(m_done);
    place(m_done, QRectF(content.left() + 20, content.bottom() - 18 - done.height(), done.width(),
                         done.height()));
    m_dim->setGeometry(content);
    static_cast<QGraphicsRectItem*>(m_dim->childItems().front())
        ->setRect(QRectF(QPointF(), content.size()));
    applyDrawer(false);
}

void MaterialsScene::applyDrawer(bool animate)
{
    const bool isOpen = m_openId.has_value();
    if (animate) {
        m_dimOpacity.animateTo(isOpen ? 0.4 : 0.0);
        m_slide.animateTo(isOpen ? 0.0 : 1.0);
    }
    // Closed, the shade and the drawer let every tap through to the picture.
    m_dim->setAcceptedMouseButtons(isOpen ? Qt::LeftButton : Qt::NoButton);
    m_drawer->setAcceptedMouseButtons(isOpen ? Qt::LeftButton : Qt::NoButton);
    const QRectF area = geometry();
    const double w = MaterialDrawer::kWidth;
    m_drawer->setGeometry(
        QRectF(area.width() - w + m_slide.value() * 1.05 * w, 0, w, area.height()));
    m_drawer->setVisible(m_slide.value() < 1 || isOpen);
}

void MaterialsScene::open(const QString& id)
{
    m_openId = id;
    m_shownId = id;
    applyDrawer(true);
    showDrawerContent();
}

void MaterialsScene::showDrawerContent()
{
    if (!m_shownId)
        return;
    const MaterialHotspot* spot = &materialHotspots().front();
    for (const MaterialHotspot& s : materialHotspots())
        if (s.id == *m_shownId)
            spot = &s;
    const auto it = m_molecules.constFind(spot->id);
    m_drawer->show(spot, it == m_molecules.cend() ? nullptr : &*it);
}

void MaterialsScene::close()
{
    m_openId.reset();
    applyDrawer(true);
}

void MaterialsScene::pressDone()
{
    finish();
}

void registerMaterialsSceneBuiltIn()
{
    registerBuiltInActivity(
        kSceneId,
        [](ActivityGameInputs inputs, std::function<QGraphicsWidget*()> back) -> ActivityGame* {
            auto materials = MaterialsScene::Materials::fromTask(
                loadMaterialMolecules(&service(staticDataServiceProvider)));
            return new MaterialsScene(std::move(inputs), back ? back() : nullptr, materials);
        });
}

}  // namespace zirvel
