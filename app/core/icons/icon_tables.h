#pragma once
// The built-in picture tables: token → asset path. The source is generated from the picture
// lists; lookups go through `iconTable`.
#include <QHash>
#include <QString>
#include <vector>

namespace zirvel {

namespace icon_tables {
struct Row {
    const char8_t* token;
    const char8_t* path;
};
const std::vector<Row>& hazard();
const std::vector<Row>& equipment();
const std::vector<Row>& content();
const std::vector<Row>& bio();
const std::vector<Row>& emoji();
}  // namespace icon_tables

enum class IconTable { hazard, equipment, content, bio, emoji };
// The table as a map, built on first use.
const QHash<QString, QString>& iconTable(IconTable table);

}  // namespace zirvel
