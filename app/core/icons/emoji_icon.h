#pragma once
// Icon tokens: an emoji or a prefixed name ("particle:p", "pic:bio-heart@open", "ghs:toxic",
// "equip:beaker", "pic:melt") turned into a square picture; the entity picture with its token or
// text fallback; and the placeholder for a picture this build does not have.
#include <QGraphicsWidget>
#include <functional>
#include <optional>

namespace zirvel {

bool isImageToken(const QString& token);
bool isHazardToken(const QString& token);

// How a token shows, in the order the forms are recognised.
struct IconResolution {
    enum Kind {
        particle,      // a shaded ball: colour and label
        bioFigure,     // the code-drawn biology figure
        tablePicture,  // a picture from the hazard, equipment, content or biology table
        pending,       // an image token without a picture in this build
        emojiPicture,  // the emoji's content picture
        text,          // the translated token as text
    };
    Kind kind = text;
    QString path;        // for the picture kinds
    quint32 colour = 0;  // particle
    QString label;       // particle, before translation
};
IconResolution resolveIconToken(const QString& token);

// The biology figures live with the figure registry, which installs these: whether it draws a
// "pic:bio-" token (name and variant), and the view for one it draws.
struct BioFigureHooks {
    std::function<bool(const QString& token)> knows;
    std::function<QGraphicsWidget*(const QString& token)> make;
};
void setBioFigureHooks(BioFigureHooks hooks);

class EmojiIcon : public QGraphicsWidget {
    Q_OBJECT
public:
    EmojiIcon(QString token, double size, std::optional<double> fontSize = std::nullopt,
              QGraphicsItem* parent = nullptr);

    const IconResolution& resolution() const { return m_resolution; }
    // The text shown in place of a picture (the token, a warning sign), or empty.
    QString shownText() const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    void showPicture(const QString& path, QString fallbackText);

    QString m_token;
    double m_size;
    double m_textSize;
    IconResolution m_resolution;
    QGraphicsWidget* m_content = nullptr;
};

class EntityIcon : public QGraphicsWidget {
    Q_OBJECT
public:
    EntityIcon(std::optional<QString> imagePath, QString fallback, double size, double fallbackSize,
               QGraphicsItem* parent = nullptr);
    bool showsPicture() const { return m_showsPicture; }
    // The fallback as shown (an EmojiIcon, or text), or none while the picture shows.
    QGraphicsWidget* fallbackView() const { return m_fallback; }

private:
    QGraphicsWidget* makeFallback(const QString& fallback, double size, double fallbackSize);
    bool m_showsPicture = false;
    QGraphicsWidget* m_fallback = nullptr;
};

// A picture-frame glyph (keyed "pending-pic") drawn where a picture is not in this build.
class PendingPicIcon : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit PendingPicIcon(double size, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    double m_size;
};

// Text centred in a square box, for icons that show words or emoji.
class IconText : public QGraphicsWidget {
    Q_OBJECT
public:
    IconText(QString text, double boxSize, double fontSize, QGraphicsItem* parent = nullptr);
    const QString& text() const { return m_text; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QString m_text;
    double m_fontSize;
};

}  // namespace zirvel
