#include "app/features/activities/content/drag/sort_game.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/error_reporter.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/drag/drag_tray.h"
#include "app/features/activities/content/kit/sticker_box.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/paint/shadow.h"

#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <utility>

namespace zirvel {

using namespace platform::ui;

namespace {

QColor over(const QColor& c, double alpha)
{
    return QColor::fromRgbF(1 - (1 - c.redF()) * alpha, 1 - (1 - c.greenF()) * alpha,
                            1 - (1 - c.blueF()) * alpha);
}

// A card or chip the last check found in the wrong place (or still in the tray).
const QColor kWrong = QColor::fromRgba(0xFFD94B3D);
const QColor kWrongFill = QColor::fromRgba(0xFFFBE2DF);

// Visible children in centred runs, `gap` apart; hidden ones take no room.
class ChipWrap : public LayoutBox {
public:
    void addChip(QGraphicsWidget* chip)
    {
        adopt(chip);
        m_chips.push_back(chip);
    }
    void refresh()
    {
        updateGeometry();
        relayout();
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const double w = constraint.width() >= 0 ? constraint.width() : 400;
        return {w, runs(w).second};
    }
    void arrange(const QRectF& content) override { runs(content.width(), &content); }

private:
    std::pair<int, double> runs(double width, const QRectF* place = nullptr) const
    {
        std::vector<std::vector<std::pair<QGraphicsWidget*, QSizeF>>> lines(1);
        double x = 0;
        for (QGraphicsWidget* chip : m_chips) {
            if (!chip->isVisible())
                continue;
            QSizeF s = measure(chip, QSizeF(width, -1));
            s.setWidth(std::min(s.width(), width));
            if (!lines.back().empty() && x + 8 + s.width() > width) {
                lines.emplace_back();
                x = 0;
            }
            x += (lines.back().empty() ? 0 : 8) + s.width();
            lines.back().emplace_back(chip, s);
        }
        double y = 0;
        for (const auto& line : lines) {
            if (line.empty())
                continue;
            double lineWidth = -8, lineHeight = 0;
            for (const auto& [chip, s] : line) {
                lineWidth += s.width() + 8;
                lineHeight = std::max(lineHeight, s.height());
            }
            if (place) {
                double cx = place->left() + (width - lineWidth) / 2;
                for (const auto& [chip, s] : line) {
                    LayoutBox::place(chip,
                                     QRectF(cx, place->top() + y + (lineHeight - s.height()) / 2,
                                            s.width(), s.height()));
                    cx += s.width() + 8;
                }
            }
            y += lineHeight + 8;
        }
        return {int(lines.size()), std::max(0.0, y - 8)};
    }
    std::vector<QGraphicsWidget*> m_chips;
};

}  // namespace

// A tray card: white, the picture and label in one of three forms.
class SortCardFace : public StickerBounded<LayoutBox, 16> {
public:
    SortCardFace(const SortItem& item, bool roomy)
        : m_roomy(roomy)
    {
        const QString label = zirvel::tr(item.label);
        m_form = sortCardForm(int(label.size()), !item.emoji.isEmpty());
        const double s = roomy ? 1.2 : 1;
        if (!item.emoji.isEmpty()) {
            const bool picture = isImageToken(item.emoji);
            m_icon = new EmojiIcon(item.emoji, (picture ? 42 : 30) * s, 26 * s);
            adopt(m_icon);
        }
        const double size = m_form.kind == SortCardForm::labelOnly ? 13.5
                            : m_form.kind == SortCardForm::row     ? 13
                                                                   : 12.5;
        m_text = new FitText(
            item.label,
            AppText::body(size * s, {.color = AppColors::ink, .height = 1.12, .weight = 800}));
        m_text->setMaxLines(m_form.kind == SortCardForm::labelOnly ? 4
                            : m_form.kind == SortCardForm::row     ? 3
                                                                   : 2);
        m_text->setMinFontSize(10.5);
        m_text->setTextAlign(m_form.kind == SortCardForm::row ? Qt::AlignLeft | Qt::AlignVCenter
                                                              : Qt::AlignCenter);
        adopt(m_text);
        setPadding(QMarginsF(10, 8, 10, 8));
    }
    void setSelected(bool selected)
    {
        m_selected = selected;
        update();
    }
    void setMarked(bool marked)
    {
        if (marked == m_marked)
            return;
        m_marked = marked;
        update();
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const bool wrong = m_marked && !m_selected;
        stickerBox(painter, rect(), 16, wrong ? kWrongFill : QColor(Qt::white),
                   m_selected ? QColor::fromRgba(AppColors::blue)
                   : wrong    ? kWrong
                              : QColor::fromRgba(AppColors::ink),
                   m_selected || wrong ? 3.5 : 2.5);
    }

protected:
    QSizeF measureContent(QSizeF) const override
    {
        const double s = m_roomy ? 1.2 : 1;
        const double maxText = m_form.maxWidth * s - 20;
        const double minText = 80 * s - 20;
        if (m_form.kind == SortCardForm::row) {
            const QSizeF icon = measure(m_icon);
            const QSizeF t = measure(m_text, QSizeF(maxText - icon.width() - 7, -1));
            const double w = std::clamp(icon.width() + 7 + t.width(), minText, maxText);
            return {w, std::max(icon.height(), t.height())};
        }
        const QSizeF t = measure(m_text, QSizeF(maxText, -1));
        const QSizeF icon = m_icon ? measure(m_icon) : QSizeF();
        const double w = std::clamp(std::max(t.width(), icon.width()), minText, maxText);
        return {w, t.height() + (m_icon ? icon.height() + 3 : 0)};
    }
    void arrange(const QRectF& content) override
    {
        if (m_form.kind == SortCardForm::row) {
            const QSizeF icon = measure(m_icon);
            place(m_icon, QRectF(content.left(), content.center().y() - icon.height() / 2,
                                 icon.width(), icon.height()));
            const double x = content.left() + icon.width() + 7;
            place(m_text,
                  QRectF(x, content.top(), std::max(0.0, content.right() - x), content.height()));
            return;
        }
        double y = content.top();
        if (m_icon) {
            const QSizeF icon = measure(m_icon);
            place(m_icon,
                  QRectF(content.center().x() - icon.width() / 2, y, icon.width(), icon.height()));
            y += icon.height() + 3;
        }
        place(m_text,
              QRectF(content.left(), y, content.width(), std::max(0.0, content.bottom() - y)));
    }

private:
    bool m_roomy;
    SortCardForm m_form;
    EmojiIcon* m_icon = nullptr;
    FitText* m_text;
    bool m_selected = false;
    bool m_marked = false;
};

class SortCard : public DragSource {
public:
    SortCard(SortBinsGame* game, const SortItem& item, bool roomy)
        : m_game(game)
        , m_id(item.id)
    {
        setObjectName(QStringLiteral("sort-card/") + item.id);
        m_face = new SortCardFace(item, roomy);
        setContent(m_face);
        setPayload(item.id);
        setDraggingOpacity(0.32);
        setFeedbackMaxHeight(roomy ? 106 : 88);
        setOnTap([this] { m_game->tapTrayItem(m_id); });
        connect(this, &DragSource::dragStarted, this, [this] {
            m_game->m_play.dragStarted();
            // The floating picture shows the selected look.
            m_face->setSelected(true);
        });
        connect(this, &DragSource::dragEnded, this, [this] { m_game->refresh(); });
    }
    const QString& id() const { return m_id; }
    SortCardFace* face() const { return m_face; }

private:
    SortBinsGame* m_game;
    QString m_id;
    SortCardFace* m_face;
};

// An item inside a bin: a tinted chip that goes back to the tray on a tap.
class SortChip : public GestureArea {
public:
    SortChip(SortBinsGame* game, const SortItem& item, const QColor& color, bool roomy)
        : m_id(item.id)
        , m_color(color)
    {
        setObjectName(QStringLiteral("sort-chip/") + item.id);
        m_face = new ChipFace(item, color, roomy);
        setContent(m_face);
        setOnTap([game, id = item.id] { game->returnToTray(id); });
    }
    const QString& id() const { return m_id; }
    void setMarked(bool marked) { m_face->setMarked(marked); }

private:
    class ChipFace : public LayoutBox {
    public:
        ChipFace(const SortItem& item, const QColor& color, bool roomy)
            : m_color(color)
        {
            const double s = roomy ? 1.2 : 1;
            if (!item.emoji.isEmpty()) {
                m_icon =
                    new EmojiIcon(item.emoji, (isImageToken(item.emoji) ? 30 : 22) * s, 18 * s);
                adopt(m_icon);
            }
            m_text = new FitText(item.label,
                                 AppText::body(11 * s, {.color = AppColors::ink, .weight = 800}));
            m_text->setMaxLines(3);
            m_text->setMinFontSize(9);
            adopt(m_text);
            setPadding(QMarginsF(8, 5, 10, 5));
        }
        void setMarked(bool marked)
        {
            if (marked == m_marked)
                return;
            m_marked = marked;
            update();
        }
        void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
        {
            // Before a check the chip takes its bin's tint, whatever its answer.
            stickerBox(painter, rect(), 13, m_marked ? kWrongFill : over(m_color, 0.18),
                       m_marked ? kWrong : QColor::fromRgba(AppColors::ink), m_marked ? 3 : 2,
                       false);
        }

    protected:
        QSizeF measureContent(QSizeF constraint) const override
        {
            const QSizeF icon = m_icon ? measure(m_icon) : QSizeF();
            const double room = constraint.width() >= 0 ? constraint.width() : 400;
            const QSizeF t = measure(m_text, QSizeF(std::max(0.0, room - icon.width() - 6), -1));
            return {icon.width() + (m_icon ? 6 : 0) + t.width(),
                    std::max(icon.height(), t.height())};
        }
        void arrange(const QRectF& content) override
        {
            double x = content.left();
            if (m_icon) {
                const QSizeF icon = measure(m_icon);
                place(m_icon, QRectF(x, content.center().y() - icon.height() / 2, icon.width(),
                                     icon.height()));
                x += icon.width() + 6;
            }
            place(m_text,
                  QRectF(x, content.top(), std::max(0.0, content.right() - x), content.height()));
        }

    private:
        QColor m_color;
        EmojiIcon* m_icon = nullptr;
        FitText* m_text;
        bool m_marked = false;
    };
    QString m_id;
    QColor m_color;
    ChipFace* m_face;
};

// The painted bin: tinted body, coloured header with emoji, label and hint, then its chips or
// the drop hint.
class SortBinFace : public StickerBounded<LayoutBox, 24> {
public:
    SortBinFace(SortBinsGame* game, const SortBin& bin)
        : m_color(QColor::fromRgba(bin.color))
        , m_bio(game->bioSubject())
    {
        m_icon = new EmojiIcon(bin.emoji, 22, 18);
        adopt(m_icon);
        m_label = new FitText(bin.label,
                              AppText::display(16, {.color = AppColors::white, .weight = 900}));
        m_label->setTextAlign(Qt::AlignCenter);
        adopt(m_label);
        if (bin.hint && !bin.hint->isEmpty()) {
            m_hint =
                new FitText(*bin.hint, AppText::body(10, {.color = 0xE0FFFFFF, .weight = 700}));
            m_hint->setTextAlign(Qt::AlignCenter);
            adopt(m_hint);
        }
        m_chips = new ChipWrap;
        adopt(m_chips);
    }
    ChipWrap* chips() const { return m_chips; }
    void setHighlighted(bool on)
    {
        if (on == m_highlighted)
            return;
        m_highlighted = on;
        setTransformOriginPoint(rect().center());
        setScale(on ? 1.03 : 1);
        update();
    }
    void setEmpty(bool empty)
    {
        m_empty = empty;
        update();
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        stickerBox(painter, rect(), 24, over(m_color, m_highlighted ? 0.30 : 0.16),
                   m_highlighted ? m_color : QColor::fromRgba(AppColors::ink),
                   m_highlighted ? 3.5 : 2.5);
        stickerBox(painter, m_header, 16, m_color, QColor::fromRgba(AppColors::ink), 2);
        if (m_empty) {
            // A downward arrow in the bin's colour.
            QColor arrow = m_color;
            arrow.setAlphaF(0.45);
            const QPointF c = m_body.center();
            QPainterPath path;
            path.moveTo(c + QPointF(0, -12));
            path.lineTo(c + QPointF(0, 12));
            path.moveTo(c + QPointF(-9, 4));
            path.lineTo(c + QPointF(0, 13));
            path.lineTo(c + QPointF(9, 4));
            painter->setPen(QPen(arrow, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(path);
        }
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
    }
    void arrange(const QRectF& r) override
    {
        const QRectF content = QRectF(r.left() + 10, r.top() + 10, r.width() - 20, r.height() - 22);
        const bool compact = sortHeaderCompact(content.width(), content.height(), m_bio);
        const double side = compact ? 5 : 12;
        TextStyle style = m_label->style();
        m_label->setMaxLines(compact ? 4 : 3);
        m_label->setMinFontSize(compact || m_bio ? 8 : 10);
        m_label->setWholeWords(compact || m_bio);
        const double inner = std::max(0.0, content.width() - 2 * side);
        const QSizeF icon = measure(m_icon);
        double y = content.top() + 8;
        QSizeF label;
        if (compact) {
            place(m_icon,
                  QRectF(content.center().x() - icon.width() / 2, y, icon.width(), icon.height()));
            y += icon.height() + 2;
            label = measure(m_label, QSizeF(inner, -1));
            place(m_label, QRectF(content.left() + side, y, inner, label.height()));
            y += label.height();
        } else {
            label = measure(m_label, QSizeF(std::max(0.0, inner - icon.width() - 8), -1));
            const double rowHeight = std::max(icon.height(), label.height());
            const double rowWidth = icon.width() + 8 + label.width();
            const double x = content.center().x() - rowWidth / 2;
            place(m_icon,
                  QRectF(x, y + (rowHeight - icon.height()) / 2, icon.width(), icon.height()));
            place(m_label, QRectF(x + icon.width() + 8, y + (rowHeight - label.height()) / 2,
                                  label.width(), label.height()));
            y += rowHeight;
        }
        if (m_hint) {
            m_hint->setMaxLines(compact ? 5 : 3);
            m_hint->setMinFontSize(compact ? 7.5 : 8.5);
            m_hint->setWholeWords(compact);
            const QSizeF hint = measure(m_hint, QSizeF(inner, -1));
            place(m_hint, QRectF(content.left() + side, y + 1, inner, hint.height()));
            y += 1 + hint.height();
        }
        y += 8;
        m_header = QRectF(content.left(), content.top(), content.width(), y - content.top());
        m_body = QRectF(content.left(), y + 10, content.width(),
                        std::max(0.0, content.bottom() - y - 10));
        place(m_chips, QRectF(m_body.left(), m_body.top(), m_body.width(),
                              measure(m_chips, QSizeF(m_body.width(), -1)).height()));
        setTransformOriginPoint(r.center());
        (void)style;
    }

private:
    QColor m_color;
    bool m_bio;
    EmojiIcon* m_icon;
    FitText* m_label;
    FitText* m_hint = nullptr;
    ChipWrap* m_chips;
    QRectF m_header, m_body;
    bool m_highlighted = false;
    bool m_empty = true;
};

class SortBinView : public DropTarget {
public:
    SortBinView(SortBinsGame* game, const SortBin& bin, bool roomy)
        : m_key(bin.key)
    {
        setObjectName(QStringLiteral("sort-bin/") + bin.key);
        m_face = new SortBinFace(game, bin);
        game->m_play.holdPlace(this, m_face, bin.key, [game, key = bin.key] { game->tapBin(key); });
        for (const SortItem& item : game->board().items()) {
            auto* chip = new SortChip(game, item, QColor::fromRgba(bin.color), roomy);
            m_chips.push_back(chip);
            m_face->chips()->addChip(chip);
        }
    }
    const QString& key() const { return m_key; }
    void refresh(const SortBoard& board, bool highlighted)
    {
        bool any = false;
        for (SortChip* chip : m_chips) {
            const bool here = board.binOf(chip->id()) == m_key;
            chip->setVisible(here);
            chip->setMarked(here && board.marks().marked(chip->id()));
            any = any || here;
        }
        m_face->setEmpty(!any);
        m_face->setHighlighted(highlighted || isHovered());
        m_face->chips()->refresh();
    }

private:
    QString m_key;
    SortBinFace* m_face;
    std::vector<SortChip*> m_chips;
};

const char* const kAllSorted = "Бүгдийг ангиллаа — ✓ товчийг дарж шалгаарай!";
const char* const kMendMarked = "Улаан хүрээтэйг дарж буцаагаад зөв сав руу нь хийгээрэй.";

// The tray's cards, each hidden once sorted, enlarged while picked and ringed red where the last
// check found it still unsorted; or the "all sorted" line.
class SortTray : public DragTray {
public:
    SortTray(SortBinsGame* game, bool roomy)
        : DragTray({.name = QStringLiteral("sort-tray"),
                    .emptyText = QString::fromUtf8(kAllSorted),
                    .emptyMaxLines = 2,
                    .wheelAcross = true,
                    .pad = 6,
                    .wholeCardsInView = true})
    {
        for (const QString& id : game->board().trayOrder()) {
            const auto& items = game->board().items();
            const auto it = std::find_if(items.begin(), items.end(),
                                         [&](const SortItem& item) { return item.id == id; });
            auto* card = new SortCard(game, *it, roomy);
            m_cards.push_back(card);
            addCard(card);
        }
    }
    void refresh(const SortBinsGame& game)
    {
        for (SortCard* card : m_cards) {
            card->setVisible(game.board().inTray(card->id()));
            card->face()->setSelected(game.selectedItem() == card->id());
            card->face()->setMarked(game.board().marks().marked(card->id()));
            card->setTransformOriginPoint(card->rect().center());
            card->setScale(game.selectedItem() == card->id() ? 1.1 : 1);
        }
        // After a wrong check the line says how to mend it, not to check again.
        line()->setText(
            QString::fromUtf8(game.board().marks().ids().isEmpty() ? kAllSorted : kMendMarked));
        showCards(game.board().trayEmpty());
    }

private:
    std::vector<SortCard*> m_cards;
};

SortBinsGame::SortBinsGame(QString title, std::optional<QString> instruction, QString successLabel,
                           std::vector<SortBin> bins, std::vector<SortItem> items,
                           ActivityGameInputs inputs, QGraphicsWidget* backButton, bool bioSubject,
                           QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_successLabel(std::move(successLabel))
    , m_instruction(std::move(instruction))
    , m_board(std::move(bins), items, shuffledTrayOrder(items))
    , m_bioSubject(bioSubject)
    , m_back(backButton)
{
    setObjectName(QStringLiteral("sort-game"));
    m_title = new FitText(std::move(title),
                          AppText::display(22, {.color = AppColors::ink, .weight = 900}));
    m_title->setTextAlign(Qt::AlignCenter);
    adopt(m_title);
    if (m_instruction) {
        m_instructionText = new FitText(
            *m_instruction, AppText::body(12, {.color = AppColors::muted, .weight = 800}));
        m_instructionText->setMinFontSize(9.5);
        m_instructionText->setTextAlign(Qt::AlignCenter);
        adopt(m_instructionText);
    }
    // Sizes of cards and chips follow the roomy flag, known once the page has a size; they are
    // built for the standard one here and again at the first roomy layout.
    m_tray = nullptr;
    m_banner = new ActivityFeedbackBanner(FeedbackState::none, m_successLabel);
    m_play.cycle().setBanner(m_banner);
    m_done =
        adoptFrameParts(m_banner, m_back, QStringLiteral("sort-done"), [this] { pressDone(); });
}

void SortBinsGame::arrange(const QRectF& content)
{
    const double w = content.width();
    const double h = content.height();
    const bool wasRoomy = m_layout.roomy;
    m_layout = sortLayout(w, h, m_instruction.has_value());
    if (!m_tray || wasRoomy != m_layout.roomy) {
        // Cards and chips are sized for one layout; a change of layout builds them again. It
        // only happens on a resize, never during a drag.
        for (SortBinView* bin : std::exchange(m_bins, {}))
            discard(bin);
        discard(m_tray);
        for (const SortBin& bin : m_board.bins())
            m_bins.push_back(adopted(new SortBinView(this, bin, m_layout.roomy)));
        m_tray = adopted(new SortTray(this, m_layout.roomy));
    }
    double y = content.top() + (m_instruction ? 12 : 22);
    const QSizeF title = measure(m_title, QSizeF(w, -1));
    LayoutBox::place(m_title, QRectF(content.left(), y, w, title.height()));
    y += title.height();
    if (m_instructionText) {
        m_instructionText->setMaxLines(m_layout.instructionLines);
        const double iw = std::max(0.0, w - 96);
        const double ih = measure(m_instructionText, QSizeF(iw, -1)).height();
        LayoutBox::place(m_instructionText, QRectF(content.left() + 76, y, iw, ih));
        y += ih;
    }
    // The bins start under the pill's band.
    const double headerBottom = y;
    QRectF row = m_layout.row.translated(content.topLeft());
    row.setTop(std::min(row.bottom(), std::max(row.top(), headerBottom + feedbackBandHeight(m_banner, content))));
    const int n = int(m_bins.size());
    const double binWidth = n ? (row.width() - 12 * (n - 1)) / n : 0;
    for (int i = 0; i < n; ++i)
        LayoutBox::place(
            m_bins[i], QRectF(row.left() + i * (binWidth + 12), row.top(), binWidth, row.height()));
    LayoutBox::place(m_tray, m_layout.tray.translated(content.topLeft()));
    placeFeedbackPill(m_banner, content, headerBottom);
    placeFrameCorners(content, m_back, m_done);
    refresh();
}

void SortBinsGame::tapTrayItem(const QString& id)
{
    m_play.tapCard(id);
}

void SortBinsGame::tapBin(const QString& key)
{
    m_play.placePicked(key);
}

void SortBinsGame::place(const QString& itemId, const QString& binKey)
{
    m_play.place(itemId, binKey);
}

void SortBinsGame::returnToTray(const QString& itemId)
{
    m_board.returnToTray(itemId);
    m_play.moved();
}

void SortBinsGame::pressDone()
{
    m_play.pressDone(int(m_board.items().size()));
}

void SortBinsGame::refresh()
{
    for (SortBinView* bin : m_bins)
        bin->refresh(m_board, m_play.hover() == bin->key());
    if (m_tray)
        m_tray->refresh(*this);
}

void registerSortKind()
{
    registerActivityKind(
        QStringLiteral("sort"), [](const ActivityBuildContext& c) -> ActivityGame* {
            std::vector<SortBin> bins = content::records<SortBin>(*c.data, "bins");
            std::vector<SortItem> items = content::records<SortItem>(*c.data, "items");
            if (bins.size() < 2 || items.empty())
                return nullptr;
            // An item no bin can hold, or two items or bins under one id, could never be
            // sorted right.
            QSet<QString> keys, ids;
            for (const SortBin& b : bins)
                keys.insert(b.key);
            for (const SortItem& i : items)
                ids.insert(i.id);
            const bool strayItem = std::any_of(items.begin(), items.end(), [&](const SortItem& i) {
                return !keys.contains(i.correct);
            });
            if (strayItem || keys.size() != int(bins.size()) || ids.size() != int(items.size())) {
                ErrorReporter::report(QStringLiteral("UnwinnableSort"),
                                      QStringLiteral("a sort item without its own bin"), {},
                                      QStringLiteral("content"));
                return nullptr;
            }
            // A present but empty instruction still takes its room in the layout.
            std::optional<QString> instruction;
            if (const auto* v = content::at(*c.data, "instruction"); v && v->is_string())
                instruction = content::str(v);
            return new SortBinsGame(c.title, instruction, c.successLabel, std::move(bins),
                                    std::move(items), c.inputs,
                                    c.backButton ? c.backButton() : nullptr, c.bioSubject);
        });
}

}  // namespace zirvel
