#include "app/data/models/eesh_task.h"

#include "app/core/json/json_fields.h"
#include "app/data/models/eesh_json.h"

#include <algorithm>
#include <boost/json/array.hpp>

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::forgiving;

namespace {

std::vector<EeshBlockPtr> blocksOf(const json::value* v)
{
    std::vector<EeshBlockPtr> out;
    for (const json::object& m : maps(v))
        if (EeshBlockPtr block = EeshBlock::fromJson(m))
            out.push_back(std::move(block));
    return out;
}

void collectFigures(const std::vector<EeshBlockPtr>& blocks, std::vector<EeshImage>& out)
{
    for (const EeshBlockPtr& block : blocks) {
        if (block->type() == EeshBlock::Type::figure)
            out.push_back(static_cast<const EeshFigureBlock&>(*block).image);
        else if (block->type() == EeshBlock::Type::row)
            collectFigures(static_cast<const EeshRowBlock&>(*block).items, out);
    }
}

}  // namespace

EeshBlockPtr EeshBlock::fromJson(const json::object& m)
{
    const QString t = str(at(m, "t")).value_or(QString());
    if (t == u"p" || t == u"eq" || t == u"note") {
        const auto s = str(at(m, "s"));
        if (!s)
            return nullptr;
        auto block = std::make_shared<EeshParagraph>();
        block->text = *s;
        block->kind = t;
        return block;
    }
    if (t == u"table") {
        auto block = std::make_shared<EeshTableBlock>();
        if (const json::value* rows = at(m, "rows"); rows && rows->is_array())
            for (const json::value& row : rows->as_array())
                if (row.is_array())
                    block->rows.push_back(cellTexts(&row));
        if (block->rows.empty())
            return nullptr;
        const json::value* head = at(m, "head");
        block->head = head && head->is_bool() && head->as_bool();
        return block;
    }
    if (t == u"choices") {
        auto block = std::make_shared<EeshChoicesBlock>();
        for (const json::object& item : maps(at(m, "items")))
            block->items.push_back(
                {str(at(item, "n")).value_or(QString()), str(at(item, "s")).value_or(QString())});
        if (block->items.empty())
            return nullptr;
        block->cols = std::clamp(integer(at(m, "cols")).value_or(3), 1, 6);
        return block;
    }
    if (t == u"fig") {
        EeshImage image = EeshImage::fromJson(m);
        if (image.url.isEmpty())
            return nullptr;
        auto block = std::make_shared<EeshFigureBlock>();
        block->image = std::move(image);
        block->alt = str(at(m, "alt"));
        return block;
    }
    if (t == u"row") {
        std::vector<EeshBlockPtr> items = blocksOf(at(m, "items"));
        if (items.empty())
            return nullptr;
        if (items.size() == 1)
            return items.front();
        auto block = std::make_shared<EeshRowBlock>();
        block->items = std::move(items);
        return block;
    }
    return nullptr;
}

std::optional<EeshText> EeshText::fromJson(const json::value* v)
{
    if (!v || !v->is_object())
        return std::nullopt;
    const json::object& m = v->as_object();
    EeshText text;
    text.blocks = blocksOf(at(m, "blocks"));
    if (text.blocks.empty())
        return std::nullopt;
    for (const json::object& o : maps(at(m, "options"))) {
        const auto key = str(at(o, "k"));
        if (!key)
            continue;
        EeshOption option;
        option.key = *key;
        option.text = str(at(o, "s"));
        option.cells = cellTexts(at(o, "cells"));
        if (const json::value* fig = at(o, "fig"); fig && fig->is_object())
            option.fig = EeshImage::fromJson(fig->as_object());
        text.options.push_back(std::move(option));
    }
    text.title = str(at(m, "title"));
    text.optCols = std::clamp(integer(at(m, "optCols")).value_or(1), 1, 5);
    text.optHead = cellTexts(at(m, "optHead"));
    return text;
}

std::vector<EeshImage> EeshText::figures() const
{
    std::vector<EeshImage> out;
    collectFigures(blocks, out);
    for (const EeshOption& option : options)
        if (option.fig)
            out.push_back(*option.fig);
    return out;
}

EeshTask EeshTask::fromJson(const json::object& m)
{
    EeshTask task;
    for (const json::object& slot : maps(at(m, "slots"))) {
        if (const auto key = str(at(slot, "key"))) {
            task.slots.push_back({*key});
            continue;
        }
        QStringList keys;
        if (const json::value* list = at(slot, "keys"); list && list->is_array())
            for (const json::value& k : list->as_array())
                if (!k.is_null())
                    keys.push_back(k.is_string() ? jsonf::text(k.as_string())
                                                 : str(&k).value_or(jsonf::serialize(k)));
        if (!keys.isEmpty())
            task.slots.push_back(keys);
    }
    task.no = str(at(m, "no")).value_or(QString());
    task.id = firstStr(m, {"id", "_id", "taskId"}).value_or(QString());
    if (const auto kind = str(at(m, "kind")))
        task.kind = *kind;
    else
        task.kind = task.no.contains(u'.') ? QStringLiteral("open") : QStringLiteral("mc");
    task.points = num(at(m, "points")).value_or(num(at(m, "maxScore")).value_or(0));
    task.imgs = EeshImage::listFrom(at(m, "imgs"));
    task.chapter = str(at(m, "chapter"));
    task.text = EeshText::fromJson(at(m, "text"));
    task.raw = m;
    return task;
}

std::optional<int> EeshTask::year() const
{
    return wholeNumber(eeshIdParts(id).front());
}

std::optional<QString> EeshTask::variant() const
{
    const QStringList parts = eeshIdParts(id);
    if (parts.size() < 3)
        return std::nullopt;
    return parts[1];
}

QString EeshTask::subjectId() const
{
    return eeshIdPrefix(id).value_or(QStringLiteral("chem"));
}

QStringList EeshTask::slotKeys() const
{
    QStringList out;
    for (const QStringList& slot : slots)
        out += slot;
    return out;
}

}  // namespace zirvel
