#pragma once
// Display names of catalogue compounds and mechanism species in the interface language: the
// stored Mongolian name in Mongolian, else the generated systematic name, else the translated
// Mongolian name. Generated names are cached per language and item.
#include <QString>

namespace zirvel::org {

// `key` is the item key ("c:" + compound id, "s:" + species name); an empty `structure` means
// none.
QString orgLocalName(const QString& key, const QString& structure, const QString& mnName);

// A catalogue compound: the generated name comes before any translation of its Mongolian name.
QString orgCompoundLocalName(const QString& id, const QString& smiles, const QString& mnName);

// A mechanism species: a translation in the table comes before the generated name.
QString orgSpeciesLocalName(const QString& mnName, const QString& structure);

// Number of cached names (for tests).
int orgLocalNameCacheSize();

}  // namespace zirvel::org
