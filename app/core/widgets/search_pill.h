#pragma once
// The header controls that open the global search: a pill that takes the width its slot gives
// it (the full hint when there is room, "search" when less, a round icon button below 96 × scale)
// and the header box that picks the pill's width from the header's width. They only open the
// search page, with the scope that page should start in.
#include "platform/ui/layout/layout_box.h"

#include <QPointer>
#include <functional>
#include <optional>

namespace zirvel {

// "/search", or "/search?scope=<scope>".
QString searchLocation(const std::optional<QString>& scope);

class SearchPill : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    enum class Form { full, short_, icon };

    // `open` gets the search location.
    SearchPill(std::optional<QString> scope, double scale,
               std::function<void(const QString& location)> open, QGraphicsItem* parent = nullptr);

    // The form for a slot this wide (negative: unbounded).
    static Form formFor(double width, double scale);
    Form form() const { return m_form; }
    void press();

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* makeButton(Form form) const;
    void show(Form form);

    std::optional<QString> m_scope;
    double m_scale;
    std::function<void(const QString&)> m_open;
    Form m_form;
    QGraphicsWidget* m_button = nullptr;
};

// The header's search: a pill 300 wide from a header of 760, 220 from 600, else 54 (the icon).
class HeaderSearch : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    HeaderSearch(std::optional<QString> scope, double headerWidth,
                 std::function<void(const QString& location)> open,
                 QGraphicsItem* parent = nullptr);

    static double widthFor(double headerWidth);
    void setHeaderWidth(double headerWidth);
    SearchPill* pill() const { return m_pill; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    double m_width;
    SearchPill* m_pill;
};

// Holds a header's content and tells its header search the width the header is laid out at.
class HeaderSearchFrame : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    HeaderSearchFrame(QGraphicsWidget* content, HeaderSearch* search,
                      QGraphicsItem* parent = nullptr);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_content;
    QPointer<HeaderSearch> m_search;
};

}  // namespace zirvel
