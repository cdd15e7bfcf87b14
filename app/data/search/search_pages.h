#pragma once
// The fixed app pages of the global search (the biology fun labs among them) and who may see a
// page.
#include "app/core/search/global_search.h"
#include "app/data/catalogue/fun_labs.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zirvel::search {

struct SearchPage {
    QString id;
    QString title;  // Mongolian source text
    QStringList keywords;
    std::optional<QString> route;
    SearchAction action = SearchAction::push;
    std::optional<QString> image;
    std::optional<QString> icon;
    bool hideUnder13 = false;
    bool hideWhenRestricted = false;
    bool guestOnly = false;
    bool signedInOnly = false;
    bool mongolianOnly = false;
    std::optional<QString> subject;

    // "/eesh" or below it.
    bool isExamPage() const;
};

// The general pages, the biology lab pages, the biology exam page and the glossary page.
const std::vector<SearchPage>& searchPages();
const SearchPage* searchPageById(const QString& id);

struct SearchViewer {
    bool signedIn = false;
    bool under13 = false;
    bool restricted = false;
};
// Entries that are not pages are always visible; a page follows its four flags.
bool searchEntryVisible(const SearchEntry& entry, const SearchViewer& viewer);

}  // namespace zirvel::search
