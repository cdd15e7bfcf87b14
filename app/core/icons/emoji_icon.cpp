#include "app/core/icons/emoji_icon.h"

#include "app/core/content/content_image.h"
#include "app/core/icons/equipment_picture.h"
#include "app/core/icons/hazard_pictogram.h"
#include "app/core/icons/icon_assets.h"
#include "app/core/icons/icon_tables.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "platform/ui/text/unicode.h"

#include <QPainter>
#include <QPainterPath>

namespace zirvel {

namespace {
const QString particlePrefix = QStringLiteral("particle:");
const QString bioPrefix = QStringLiteral("pic:bio-");
const QString warningSign = QString::fromUtf8("\u26A0\uFE0F");

// Picture tokens this build has no picture for, shown as the emoji that stands for them.
const QHash<QString, QString>& pictureGlyphs()
{
    static const QHash<QString, QString> glyphs{
        {QStringLiteral("pic:stop-sign"), QString::fromUtf8("\U0001F6D1")},
        {QStringLiteral("pic:water-droplet"), QString::fromUtf8("\U0001F4A7")},
        {QStringLiteral("pic:decant"), QString::fromUtf8("\U0001FAD7")},
        // The flame test's pills and stage buttons.
        {QStringLiteral("pic:dartboard-target"), QString::fromUtf8("\U0001F3AF")},
        {QStringLiteral("pic:rinse-shower"), QString::fromUtf8("\U0001F6BF")},
        {QStringLiteral("pic:flame"), QString::fromUtf8("\U0001F525")},
        // The solutions of the solvent and solute game.
        {QStringLiteral("pic:saltwater-glass"), QString::fromUtf8("\U0001F9C2")},
        {QStringLiteral("pic:hot-tea"), QString::fromUtf8("\U0001F375")},
        {QStringLiteral("pic:soda-drink"), QString::fromUtf8("\U0001F964")},
        {QStringLiteral("pic:iodine"), QString::fromUtf8("\U0001F9EA")},
        {QStringLiteral("pic:limewater-glass"), QString::fromUtf8("\U0001FAD9")},
        {QStringLiteral("pic:air"), QString::fromUtf8("\U0001F4A8")},
        {QStringLiteral("pic:airag"), QString::fromUtf8("\U0001F434")},
        {QStringLiteral("pic:ammonia-cleaner"), QString::fromUtf8("\U0001F9FD")},
        {QStringLiteral("pic:antacid-tablet"), QString::fromUtf8("\U0001F48A")},
        {QStringLiteral("pic:apple"), QString::fromUtf8("\U0001F34E")},
        {QStringLiteral("pic:baking-soda"), QString::fromUtf8("\U0001F9C2")},
        {QStringLiteral("pic:banana"), QString::fromUtf8("\U0001F34C")},
        {QStringLiteral("pic:battery"), QString::fromUtf8("\U0001F50B")},
        {QStringLiteral("pic:bleach-bottle"), QString::fromUtf8("\U0001F9F4")},
        // Caustic soda burns: the hazard sign, not a vessel.
        {QStringLiteral("pic:caustic-soda"), QString::fromUtf8("\u26A0\uFE0F")},
        {QStringLiteral("pic:cola-glass"), QString::fromUtf8("\U0001F964")},
        {QStringLiteral("pic:egg"), QString::fromUtf8("\U0001F95A")},
        {QStringLiteral("pic:honey"), QString::fromUtf8("\U0001F36F")},
        {QStringLiteral("pic:hydrochloric-acid"), QString::fromUtf8("\U0001F9EA")},
        {QStringLiteral("pic:lemon"), QString::fromUtf8("\U0001F34B")},
        {QStringLiteral("pic:lye-bottle"), QString::fromUtf8("\U0001F9F4")},
        {QStringLiteral("pic:milk-glass"), QString::fromUtf8("\U0001F95B")},
        {QStringLiteral("pic:orange-juice"), QString::fromUtf8("\U0001F34A")},
        {QStringLiteral("pic:soap-bar"), QString::fromUtf8("\U0001F9FC")},
        {QStringLiteral("pic:sour-milk"), QString::fromUtf8("\U0001F376")},
        {QStringLiteral("pic:toothpaste"), QString::fromUtf8("\U0001FAA5")},
        {QStringLiteral("pic:vinegar-bottle"), QString::fromUtf8("\U0001FAD7")},
        {QStringLiteral("pic:wood-ash"), QString::fromUtf8("\U0001FAB5")},
        // The gas test's test buttons, mode pill and finish card.
        {QStringLiteral("pic:glowing-splint"), QString::fromUtf8("\U0001FAB5")},
        {QStringLiteral("pic:limewater-milky"), QString::fromUtf8("\U0001F95B")},
        {QStringLiteral("pic:litmus-paper"), QString::fromUtf8("\U0001F4C3")},
        {QStringLiteral("pic:copper-sulfate-white"), QString::fromUtf8("\U0001F9C2")},
        {QStringLiteral("pic:detective"), QString::fromUtf8("\U0001F575\uFE0F")},
        {QStringLiteral("pic:magnifying-glass"), QString::fromUtf8("\U0001F50D")},
        {QStringLiteral("pic:trophy"), QString::fromUtf8("\U0001F3C6")},
        // The lake clean-up's trash, bins and returning life.
        {QStringLiteral("pic:plastic-bottle-litter"), QString::fromUtf8("\U0001F9F4")},
        {QStringLiteral("pic:glass-bottle"), QString::fromUtf8("\U0001F37E")},
        {QStringLiteral("pic:tin-can-litter"), QString::fromUtf8("\U0001F96B")},
        {QStringLiteral("pic:apple-core"), QString::fromUtf8("\U0001F34E")},
        {QStringLiteral("pic:plastic-bag-litter"), QString::fromUtf8("\U0001F6CD\uFE0F")},
        {QStringLiteral("pic:broken-glass"), QString::fromUtf8("\U0001FA9F")},
        {QStringLiteral("pic:metal-wire"), QString::fromUtf8("\U0001F517")},
        {QStringLiteral("pic:banana-peel"), QString::fromUtf8("\U0001F34C")},
        {QStringLiteral("pic:plastic-cup"), QString::fromUtf8("\U0001F964")},
        {QStringLiteral("pic:glass-cup"), QString::fromUtf8("\U0001F95B")},
        {QStringLiteral("pic:bottle-cap"), QString::fromUtf8("\U0001FA99")},
        {QStringLiteral("pic:green-leaf"), QString::fromUtf8("\U0001F343")},
        {QStringLiteral("pic:bin-plastic"), QString::fromUtf8("\u267B\uFE0F")},
        {QStringLiteral("pic:bin-glass"), QString::fromUtf8("\U0001FAD9")},
        {QStringLiteral("pic:bin-metal"), QString::fromUtf8("\U0001F529")},
        {QStringLiteral("pic:bin-organic"), QString::fromUtf8("\U0001F331")},
        {QStringLiteral("pic:water-algae"), QString::fromUtf8("\U0001F33F")},
        {QStringLiteral("pic:small-bird"), QString::fromUtf8("\U0001F426")},
        // The heating curves' substances and buttons.
        {QStringLiteral("pic:ice-cube"), QString::fromUtf8("\U0001F9CA")},
        {QStringLiteral("pic:sublime"), QString::fromUtf8("\u26AA")},
        {QStringLiteral("pic:copper-metal"), QString::fromUtf8("\U0001F7EB")},
        {QStringLiteral("pic:colored-ice"), QString::fromUtf8("\U0001F367")},
        {QStringLiteral("pic:candle"), QString::fromUtf8("\U0001F56F\uFE0F")},
        {QStringLiteral("pic:metal-ingot"), QString::fromUtf8("\U0001F514")},
        {QStringLiteral("pic:ranking-bars"), QString::fromUtf8("\U0001F4CA")},
        {QStringLiteral("pic:heat-waves"), QString::fromUtf8("\u2668\uFE0F")},
        {QStringLiteral("pic:sharp-melting-point"), QString::fromUtf8("\U0001F3AF")},
        {QStringLiteral("pic:mixture-bowl"), QString::fromUtf8("\U0001F963")},
        // The precipitation lab's counter, steps and rules card.
        {QStringLiteral("pic:precipitate"), QString::fromUtf8("\U0001F9EA")},
        {QStringLiteral("pic:stir-mix"), QString::fromUtf8("\U0001F944")},
        {QStringLiteral("pic:filter"), QString::fromUtf8("\U0001FAD7")},
        {QStringLiteral("pic:evaporate"), QString::fromUtf8("\U0001F4A8")},
        {QStringLiteral("pic:lab-instructions"), QString::fromUtf8("\U0001F4CB")},
        // The ecology puzzles' polluters, solutions, stations and returning life.
        {QStringLiteral("pic:acid-rain"), QString::fromUtf8("\U0001F327\uFE0F")},
        {QStringLiteral("pic:burning-trash"), QString::fromUtf8("\U0001F525")},
        {QStringLiteral("pic:car-exhaust"), QString::fromUtf8("\U0001F697")},
        {QStringLiteral("pic:catalyst-pellets"), QString::fromUtf8("\u2697\uFE0F")},
        {QStringLiteral("pic:cloud"), QString::fromUtf8("\u2601\uFE0F")},
        {QStringLiteral("pic:coal-fire"), QString::fromUtf8("\U0001F525")},
        {QStringLiteral("pic:coal-lump"), QString::fromUtf8("\U0001FAA8")},
        {QStringLiteral("pic:compost-box"), QString::fromUtf8("\U0001F342")},
        {QStringLiteral("pic:diesel-generator"), QString::fromUtf8("\u26FD")},
        {QStringLiteral("pic:district-heating"), QString::fromUtf8("\u2668\uFE0F")},
        {QStringLiteral("pic:eco-butterfly"), QString::fromUtf8("\U0001F98B")},
        {QStringLiteral("pic:electric-bus"), QString::fromUtf8("\U0001F68E")},
        {QStringLiteral("pic:factory-smokestack"), QString::fromUtf8("\U0001F3ED")},
        {QStringLiteral("pic:fertilizer-spray"), QString::fromUtf8("\U0001F4A6")},
        {QStringLiteral("pic:flower-blossom"), QString::fromUtf8("\U0001F33C")},
        {QStringLiteral("pic:fuel-briquette"), QString::fromUtf8("\U0001F9F1")},
        {QStringLiteral("pic:garbage-truck"), QString::fromUtf8("\U0001F69B")},
        {QStringLiteral("pic:home-stove"), QString::fromUtf8("\U0001F6D6")},
        {QStringLiteral("pic:low-sulfur-coal"), QString::fromUtf8("\U0001FAA8")},
        {QStringLiteral("pic:old-bus"), QString::fromUtf8("\U0001F68C")},
        {QStringLiteral("pic:orange-fish"), QString::fromUtf8("\U0001F420")},
        {QStringLiteral("pic:plastic-waste"), QString::fromUtf8("\U0001F964")},
        {QStringLiteral("pic:recycle-bins"), QString::fromUtf8("\u267B\uFE0F")},
        {QStringLiteral("pic:sewage-pipe"), QString::fromUtf8("\U0001F6B1")},
        {QStringLiteral("pic:soil-sprout"), QString::fromUtf8("\U0001F331")},
        {QStringLiteral("pic:sulfur-scrubber"), QString::fromUtf8("\U0001F9FD")},
        {QStringLiteral("pic:trash-pile"), QString::fromUtf8("\U0001F5D1\uFE0F")},
        {QStringLiteral("pic:tree-planting"), QString::fromUtf8("\U0001F333")},
        {QStringLiteral("pic:water-treatment-plant"), QString::fromUtf8("\U0001F6B0")},
        {QStringLiteral("pic:wilted-flower"), QString::fromUtf8("\U0001F940")},
        {QStringLiteral("pic:wind-turbine"), QString::fromUtf8("\U0001F32C\uFE0F")},
        // The ion lab's reagents, side chips, quiz pills and finish card.
        {QStringLiteral("pic:test-tube-rack"), QString::fromUtf8("\U0001F9EA")},
        {QStringLiteral("pic:flame-test"), QString::fromUtf8("\U0001F525")},
        {QStringLiteral("pic:white-precipitate"), QString::fromUtf8("\U0001F95B")},
        {QStringLiteral("pic:silver-metal"), QString::fromUtf8("\U0001FA99")},
        {QStringLiteral("pic:blue-litmus-strip"), QString::fromUtf8("\U0001F7E6")},
        {QStringLiteral("pic:red-litmus-strip"), QString::fromUtf8("\U0001F7E5")},
        {QStringLiteral("pic:gas-bubbles"), QString::fromUtf8("\U0001FAE7")},
        {QStringLiteral("pic:gas-jar-nh3"), QString::fromUtf8("\U0001FAD9")},
        {QStringLiteral("pic:gold-medal"), QString::fromUtf8("\U0001F947")},
    };
    return glyphs;
}

BioFigureHooks& bioFigures()
{
    static BioFigureHooks hooks;
    return hooks;
}

void fixSize(QGraphicsWidget* widget, double size)
{
    widget->setMinimumSize(size, size);
    widget->setPreferredSize(size, size);
    widget->setMaximumSize(size, size);
    widget->resize(size, size);
}
}  // namespace

bool isImageToken(const QString& token)
{
    return token.startsWith(QLatin1String("ghs:")) || token.startsWith(QLatin1String("equip:"))
           || token.startsWith(QLatin1String("pic:")) || token.startsWith(particlePrefix);
}

bool isHazardToken(const QString& token)
{
    return token.startsWith(QLatin1String("ghs:"));
}

void setBioFigureHooks(BioFigureHooks hooks)
{
    bioFigures() = std::move(hooks);
}

IconResolution resolveIconToken(const QString& token)
{
    IconResolution r;
    if (token.startsWith(particlePrefix)) {
        const QString rest = token.mid(particlePrefix.size()).trimmed();
        r.kind = IconResolution::particle;
        if (rest == QLatin1String("p")) {
            r.colour = 0xFFE85D4A;
            r.label = QString::fromUtf8("p⁺");
        } else if (rest == QLatin1String("n")) {
            r.colour = 0xFF9AA0A6;
            r.label = QString::fromUtf8("n⁰");
        } else if (rest == QLatin1String("e")) {
            r.colour = 0xFF3D84C6;
            r.label = QString::fromUtf8("e⁻");
        } else {
            r.colour = 0xFF9AA0A6;
            r.label = QStringLiteral("?");
        }
        return r;
    }
    const QString trimmed = token.trimmed();
    if (auto glyph = pictureGlyphs().constFind(trimmed); glyph != pictureGlyphs().constEnd())
        return resolveIconToken(*glyph);
    const auto& figures = bioFigures();
    if (trimmed.startsWith(bioPrefix) && figures.knows && figures.make && figures.knows(trimmed)) {
        r.kind = IconResolution::bioFigure;
        return r;
    }
    for (const auto table :
         {IconTable::hazard, IconTable::equipment, IconTable::content, IconTable::bio}) {
        const auto& map = iconTable(table);
        if (auto it = map.constFind(trimmed); it != map.constEnd()) {
            r.kind = IconResolution::tablePicture;
            r.path = *it;
            return r;
        }
    }
    if (isImageToken(trimmed)) {
        r.kind = IconResolution::pending;
        return r;
    }
    QString bare = token;
    bare.remove(QChar(0xFE0F));
    bare = bare.trimmed();
    const auto& emoji = iconTable(IconTable::emoji);
    if (auto it = emoji.constFind(bare); it != emoji.constEnd() && IconAssets::has(*it)) {
        r.kind = IconResolution::emojiPicture;
        r.path = *it;
        return r;
    }
    r.kind = IconResolution::text;
    return r;
}

// ---------------------------------------------------------------------------------------------

IconText::IconText(QString text, double boxSize, double fontSize, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_text(std::move(text))
    , m_fontSize(fontSize)
{
    fixSize(this, boxSize);
}

void IconText::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const TextStyle style = AppText::body(m_fontSize);
    QFont font = style.font();
    // An emoji alone (a pictograph, or a symbol asking for its emoji form with U+FE0F) is drawn
    // by the colour emoji font, not by the first font of the chain that holds a plain symbol of
    // the same code (⚠️ and ⚗️ would be outlines).
    const std::vector<platform::ui::TextSpan> spans = platform::ui::emojiSpans(m_text);
    if (spans.size() == 1 && spans.front().family)
        font.setFamilies({*spans.front().family});
    painter->save();
    painter->setFont(font);
    painter->setPen(QColor::fromRgba(AppColors::readable(style.color)));
    // The text may be wider than the box (a word in place of a picture): centre it anyway.
    const QRectF box(QPointF(), size());
    painter->drawText(box.adjusted(-box.width(), 0, box.width(), 0),
                      Qt::AlignCenter | Qt::TextDontClip, m_text);
    painter->restore();
}

// ---------------------------------------------------------------------------------------------

EmojiIcon::EmojiIcon(QString token, double size, std::optional<double> fontSize,
                     QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_token(pictureGlyphs().value(token.trimmed(), token))
    , m_size(size)
    , m_textSize(fontSize.value_or(0.82 * size))
    , m_resolution(resolveIconToken(m_token))
{
    fixSize(this, size);
    switch (m_resolution.kind) {
    case IconResolution::particle:
        break;  // painted here
    case IconResolution::bioFigure:
        m_content = bioFigures().make(m_token.trimmed());
        if (m_content) {
            m_content->setParentItem(this);
            fixSize(m_content, size);
        }
        break;
    case IconResolution::tablePicture:
        if (IconAssets::has(m_resolution.path)) {
            showPicture(m_resolution.path, warningSign);
        } else if (isHazardToken(m_token.trimmed())) {
            // No picture file in this build: pictograms and equipment are drawn.
            m_content = new HazardPictogram(m_token.trimmed().mid(4), size, this);
        } else if (const QString trimmed = m_token.trimmed();
                   trimmed.startsWith(QLatin1String("equip:"))
                   && EquipmentPicture::draws(trimmed.mid(6))) {
            m_content = new EquipmentPicture(trimmed.mid(6), size, this);
        } else {
            showPicture(m_resolution.path, warningSign);
        }
        break;
    case IconResolution::pending:
        m_content = new PendingPicIcon(size, this);
        break;
    case IconResolution::emojiPicture:
        showPicture(m_resolution.path, zirvel::tr(m_token));
        break;
    case IconResolution::text:
        m_content = new IconText(zirvel::tr(m_token), size, m_textSize, this);
        break;
    }
}

void EmojiIcon::showPicture(const QString& path, QString fallbackText)
{
    const double size = m_size, textSize = m_textSize;
    m_content = new ContentImage(path, size, size, ImageFit::contain,
                                 [fallbackText, size, textSize](const QString&) -> QGraphicsItem* {
                                     return new IconText(fallbackText, size, textSize);
                                 });
    m_content->setParentItem(this);
}

QString EmojiIcon::shownText() const
{
    if (auto* text = dynamic_cast<IconText*>(m_content))
        return text->text();
    if (auto* image = dynamic_cast<ContentImage*>(m_content)) {
        if (auto* text = dynamic_cast<IconText*>(image->errorItem()))
            return text->text();
    }
    return {};
}

void EmojiIcon::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_resolution.kind != IconResolution::particle)
        return;
    const double s = m_size;
    const QRectF box(0, 0, s, s);
    const QColor pure = QColor::fromRgba(m_resolution.colour);
    const QColor light = QColor::fromRgbF(pure.redF() + (1 - pure.redF()) * 0.35f,
                                          pure.greenF() + (1 - pure.greenF()) * 0.35f,
                                          pure.blueF() + (1 - pure.blueF()) * 0.35f);
    // The gradient's centre in the -1…1 frame of the box; its radius reaches the far edge.
    QRadialGradient gradient(QPointF(s / 2 * (1 - 0.35), s / 2 * (1 - 0.4)), s / 2);
    gradient.setColorAt(0, light);
    gradient.setColorAt(1, pure);
    const double stroke = std::clamp(0.05 * s, 1.5, 3.0);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(gradient);
    painter->setPen(QPen(QColor(0, 0, 0, int(0.75 * 255)), stroke));
    painter->drawEllipse(box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2));
    TextStyle style =
        AppText::body(0.4 * s, {.color = AppColors::white, .height = 1.0, .weight = 900});
    painter->setFont(style.font());
    painter->setPen(Qt::white);
    painter->drawText(box, Qt::AlignCenter, zirvel::tr(m_resolution.label));
    painter->restore();
}

// ---------------------------------------------------------------------------------------------

EntityIcon::EntityIcon(std::optional<QString> imagePath, QString fallback, double size,
                       double fallbackSize, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    fixSize(this, size);
    if (imagePath && IconAssets::has(*imagePath)) {
        m_showsPicture = true;
        auto* image = new ContentImage(
            *imagePath, size, size, ImageFit::contain,
            [this, fallback, size, fallbackSize](const QString&) -> QGraphicsItem* {
                m_showsPicture = false;
                m_fallback = makeFallback(fallback, size, fallbackSize);
                return m_fallback;
            });
        image->setParentItem(this);
        return;
    }
    m_fallback = makeFallback(fallback, size, fallbackSize);
    m_fallback->setParentItem(this);
}

QGraphicsWidget* EntityIcon::makeFallback(const QString& fallback, double size, double fallbackSize)
{
    const QString trimmed = fallback.trimmed();
    // Only image tokens become pictures: an emoji fallback stays text here.
    if (isImageToken(trimmed))
        return new EmojiIcon(trimmed, size, fallbackSize);
    return new IconText(zirvel::tr(fallback), size, fallbackSize);
}

// ---------------------------------------------------------------------------------------------

PendingPicIcon::PendingPicIcon(double size, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_size(size)
{
    setObjectName(QStringLiteral("pending-pic"));
    fixSize(this, size);
}

void PendingPicIcon::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double s = std::min(size().width(), size().height());
    const double side = 0.86 * s;
    const QRectF frame((size().width() - side) / 2, (size().height() - side) / 2, side, side);
    QColor muted = QColor::fromRgba(AppColors::muted);
    const QColor fill =
        QColor::fromRgbF(1 - 0.1f * (1 - muted.redF()), 1 - 0.1f * (1 - muted.greenF()),
                         1 - 0.1f * (1 - muted.blueF()));
    muted.setAlphaF(0.55f);
    QPen pen(muted, std::clamp(0.04 * s, 1.2, 3.0));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(frame, 0.18 * s, 0.18 * s);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(frame, 0.18 * s, 0.18 * s);
    const double w = frame.width(), h = frame.height();
    const auto at = [&](double fx, double fy) { return frame.topLeft() + QPointF(fx * w, fy * h); };
    const QPointF mountain[] = {at(0.16, 0.74), at(0.40, 0.46), at(0.56, 0.62), at(0.68, 0.52),
                                at(0.84, 0.74)};
    painter->drawPolyline(mountain, 5);
    painter->drawEllipse(at(0.7, 0.3), 0.07 * w, 0.07 * w);
    painter->restore();
}

}  // namespace zirvel
