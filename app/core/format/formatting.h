#pragma once
// Small formatters shared by many screens: phone numbers typed at sign-up, dates,
// school-grade labels with their chip, periodic-table group labels and formula digits
// (numbers: number_text.h). Texts that exist only in Mongolian follow the UI language.
#include "app/core/format/group_label.h"
#include "platform/ui/layout/layout_box.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace zirvel {

// The 8-digit Mongolian mobile number (first digit 5..9), with or without the 976 prefix.
std::optional<QString> normalizeMnPhone(const QString& text);
// A Mongolian mobile number, else "+" and the digits of an international number.
std::optional<QString> normalizePhone(const QString& text);

// Dates in the language of the texts around them: "3-р сарын 4" in Mongolian, "4 марта",
// "4 March", "4. März" in the others; the time as 09:07. The fields are read as the value holds
// them; callers convert to local time.
QString dateLong(const QDateTime& date);
QString dateShort(const QDateTime& date);
// The short date and the time; a time of 00:00 is the day's start, a date without a time the
// server sends for a day, so it is the date alone (no exam card stamped "00:00").
QString dateTimeShort(const QDateTime& date);

// Grade labels exist only in Mongolian: none in other languages and for no grades.
std::optional<QString> groupGradeLabel(const std::vector<int>& grades);
std::optional<QString> topicGradeLabel(const std::vector<int>& grades);


// Digits as subscripts ("H₂SO₄"); every other character stays.
QString formulaSub(const QString& text);
// The mass number in superscript digits, then the symbol ("²³⁵U").
QString isotopeLabel(int mass, const QString& symbol);

// A small cream pill holding a grade label.
class GradeChip : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit GradeChip(const QString& label, QGraphicsItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_text;
};

}  // namespace zirvel
