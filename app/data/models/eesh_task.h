#pragma once
// One exam task and its rich text: paragraphs, tables, labelled choices, figures and rows of
// blocks side by side, with the answer options of a choice task.
#include "app/data/models/eesh_image.h"

#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

struct EeshBlock;
using EeshBlockPtr = std::shared_ptr<const EeshBlock>;

// A block of rich text; the concrete kind is the class.
struct EeshBlock {
    enum class Type { paragraph, table, choices, figure, row };
    virtual ~EeshBlock() = default;
    virtual Type type() const = 0;
    // None for an unknown kind or a block with nothing to show, so it is left out.
    static EeshBlockPtr fromJson(const boost::json::object& m);
};

struct EeshParagraph final : EeshBlock {
    Type type() const override { return Type::paragraph; }
    QString text;
    QString kind;  // "p", "eq" or "note"
};

struct EeshTableBlock final : EeshBlock {
    Type type() const override { return Type::table; }
    std::vector<QStringList> rows;  // never empty
    bool head = false;              // the first row is a heading row
};

struct EeshChoicesBlock final : EeshBlock {
    Type type() const override { return Type::choices; }
    struct Item {
        QString n;  // label
        QString s;  // text
    };
    std::vector<Item> items;  // never empty
    int cols = 3;             // 1..6
};

struct EeshFigureBlock final : EeshBlock {
    Type type() const override { return Type::figure; }
    EeshImage image;  // with an address
    std::optional<QString> alt;
};

struct EeshRowBlock final : EeshBlock {
    Type type() const override { return Type::row; }
    std::vector<EeshBlockPtr> items;  // at least two, side by side
};

struct EeshOption {
    QString key;  // the letter as sent; never empty
    std::optional<QString> text;
    QStringList cells;  // when the options form a table
    std::optional<EeshImage> fig;
};

struct EeshText {
    // None unless the value is an object with at least one readable block.
    static std::optional<EeshText> fromJson(const boost::json::value* v);
    // Figure images of the blocks (rows walked depth first), then the options' pictures.
    std::vector<EeshImage> figures() const;

    std::optional<QString> title;
    std::vector<EeshBlockPtr> blocks;  // never empty
    std::vector<EeshOption> options;
    int optCols = 1;  // 1..5
    QStringList optHead;
};

struct EeshTask {
    static EeshTask fromJson(const boost::json::object& m);

    std::optional<int> year() const;
    std::optional<QString> variant() const;
    // The id's prefix, or "chem" without one.
    QString subjectId() const;
    bool isOpen() const { return kind == u"open"; }
    // Every slot's keys, slot after slot.
    QStringList slotKeys() const;

    QString id;
    QString kind = QStringLiteral("mc");  // "mc", "open" or another kind the server sends
    QString no;                           // as printed; "2.1" marks an open task
    double points = 0;
    std::vector<EeshImage> imgs;
    std::vector<QStringList> slots;
    std::optional<QString> chapter;
    std::optional<EeshText> text;
    boost::json::object raw;
};

}  // namespace zirvel
