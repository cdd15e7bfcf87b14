#pragma once
// The secret-ink stage: the writing scene (the tilted sheet, the word being written and drying,
// the ink cup, the swab and the steam) and the lamp scene (warm glow, lamp and rays, heat haze,
// the row of paper cards with their browning writing, scorch and smoke), both over the bench
// strip; and the paper card the result shows on its own. The painters take what the page's
// clock says now and keep no state beyond the text layouts and masks they share in a cache.
#include "app/features/labs/secret_ink/model/secret_ink_model.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

namespace zirvel::labs::secret_ink {

// The colours that carry meaning (shared with the page).
QColor secretInkColour(SecretInkKind kind);       // the ink in the cup, the swatch, the swab's head
QColor secretInkWetColour(SecretInkKind kind);    // the wet writing
QColor secretInkBrown(SecretInkKind kind);        // the developed writing
QColor secretInkPaperColour(int heat);            // a paper under the lamp
QColor secretInkHeatOrange();                     // the heat bar's cells 1–4 and the rays below 5
QColor secretInkScorchedEdge();
QColor secretInkScorchedText();

// One paper card as it shows now (the page moves each value toward its target).
struct SecretInkCardLook {
    SecretInkKind kind = SecretInkKind::lemon;
    QString word;           // translated
    double fontSize = 30;
    QColor fill;            // 500 ms
    QColor border;          // 500 ms
    QColor text;
    double scorch = 0;      // 0 … 1 over 600 ms
    double level = 0;       // 0 … 5 over 800 ms
    double opacity = 0;     // 700 ms
    double tilt = 0;        // degrees, clockwise
};

// What the cards keep between frames: each word drawn whole at the pixels it is shown at (the
// developing spots mask it anew each frame), and the lamp's glow at its full strength.
class SecretInkCardCache {
public:
    struct Word {
        QImage image;  // the word box, scaled to fit
        QRectF box;    // where it stands in the card's inside
    };
    // The word `look` shows inside a box `size` big, drawn `dpr` device pixels a unit.
    const Word& word(const SecretInkCardLook& look, QSizeF size, double dpr);
    // The glow over a stage area `size` big at its strongest (heat 5), `dpr` pixels a unit.
    const QImage& glow(QSizeF size, double dpr);
    int wordsMade() const { return m_made; }

private:
    QHash<QString, Word> m_words;
    QImage m_glow;
    QString m_glowKey;
    int m_made = 0;
};

// Paints one card into `box` (its rotation about the box's centre included). Where the painter
// fills raster pixels at one scale, the paper, border and rim are written straight into them.
void paintSecretInkCard(QPainter& p, const QRectF& box, const SecretInkCardLook& look,
                        SecretInkCardCache& cache);
// The same card drawn with Qt's shapes throughout, as on a recording or any other device.
void paintSecretInkCardShapes(QPainter& p, const QRectF& box, const SecretInkCardLook& look,
                              SecretInkCardCache& cache);

struct SecretInkStageLook {
    SecretInkStep step = SecretInkStep::write;
    // write
    SecretInkKind ink = SecretInkKind::lemon;
    QString word;            // translated
    SecretInkPhase phase = SecretInkPhase::blank;
    double wordOpacity = 0;  // the writing's opacity box
    double stroke = 0;       // the swab's stroke, 0 … 1
    double drying = 0;       // the drying, 0 … 1
    int seed = 0;
    // heat
    int heat = 0;
    double glow = 0;         // the glow's heat, moving over 500 ms
    double loop = 0;         // the 18 s loop, 0 … 1
    std::vector<SecretInkCardLook> cards;
};

// Where the paper cards and their names stand in a lamp scene W × H with `count` papers.
struct SecretInkPaperSlot {
    QRectF card;
    QRectF name;
    QRectF smoke;
};
std::vector<SecretInkPaperSlot> secretInkPaperSlots(QSizeF size, int count);

class SecretInkStagePainter : public platform::ui::Painter {
public:
    SecretInkStagePainter(SecretInkStageLook look, std::shared_ptr<SecretInkCardCache> cache)
        : m_look(std::move(look))
        , m_cache(std::move(cache))
    {
    }
    const SecretInkStageLook& look() const { return m_look; }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }
    // Under the lamp with the same papers and heat: the lamp's rays and haze, the papers that
    // changed and their smoke; the whole glow while it fades.
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override;

private:
    void paintWrite(QPainter& p, QSizeF size) const;
    void paintHeat(QPainter& p, QSizeF size) const;
    SecretInkStageLook m_look;
    std::shared_ptr<SecretInkCardCache> m_cache;
};

// The best paper on the result.
class SecretInkCardPainter : public platform::ui::Painter {
public:
    SecretInkCardPainter(SecretInkCardLook look, std::shared_ptr<SecretInkCardCache> cache)
        : m_look(std::move(look))
        , m_cache(std::move(cache))
    {
    }
    const SecretInkCardLook& look() const { return m_look; }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    SecretInkCardLook m_look;
    std::shared_ptr<SecretInkCardCache> m_cache;
};

}  // namespace zirvel::labs::secret_ink
