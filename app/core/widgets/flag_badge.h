#pragma once
// Round flags: the built-in set of round country pictures (SVG, keyed by ISO 3166-1 alpha-2),
// the flag that stands for a UI language and a country's flag badge next to a user.
#include <QGraphicsWidget>
#include <QImage>
#include <QString>

namespace zirvel {

class RoundFlags {
public:
    // Whether the set has a picture for the (capitalised) code.
    static bool knows(const QString& code);
    // The picture rendered square, `pixels` wide; null for an unknown code. Cached.
    static QImage picture(const QString& code, int pixels);
};

// A white circle with a 1.5 ink border and the flag clipped into it; no flag leaves it empty.
class RoundFlagView : public QGraphicsWidget {
    Q_OBJECT
public:
    RoundFlagView(QString country, double size, QGraphicsItem* parent = nullptr);
    const QString& country() const { return m_country; }
    double diameter() const { return m_size; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QString m_country;
    double m_size;
};

// The flag of a UI language ("lang-flag-" + code); an unlisted language shows the empty circle.
class LangFlag : public RoundFlagView {
    Q_OBJECT
public:
    LangFlag(const QString& language, double size, QGraphicsItem* parent = nullptr);
    // "kk" → "KZ", "en" → "US"; empty for an unlisted language.
    static QString countryOf(const QString& language);
};

// A country's flag ("country-flag-" + code); takes no space and shows nothing for a code the set
// does not know.
class CountryFlagBadge : public RoundFlagView {
    Q_OBJECT
public:
    CountryFlagBadge(const std::optional<QString>& code, double size,
                     QGraphicsItem* parent = nullptr);
    // The trimmed, capitalised code when it is two letters the set knows; else empty.
    static QString normalise(const std::optional<QString>& code);
    bool isEmpty() const { return country().isEmpty(); }
    QString accessibleLabel() const { return country(); }
};

}  // namespace zirvel
