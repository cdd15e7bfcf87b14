// The built-in content in the other languages (assets/data/<code>/<file>, written by
// tools/content_l10n.py) matches its Mongolian file: the same records, keys and fields, only the
// texts translated, none left empty, none left in Mongolian, and none older than its Mongolian
// source. What is not translated yet is listed here, so it stays in sight.
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "zirvel_source_dir.h"

namespace {

namespace json = boost::json;

const std::vector<std::string> kLanguages = {"en", "ru", "kk", "ky", "de",
                                             "es", "fr", "pl", "sv", "uz"};
const std::set<std::string> kLatinScript = {"en", "de", "es", "fr", "pl", "sv", "uz"};
// Written in Cyrillic letters, so a text left in Mongolian is not caught by its letters.
const std::set<std::string> kCyrillicScript = {"ru", "kk", "ky"};

// The files each language does not have yet. A file that gets its translation leaves this list.
const std::map<std::string, std::set<std::string>> kNotYetTranslated = {};

const QString kData = QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/");
const QString kSources = QStringLiteral(ZIRVEL_SOURCE_DIR "/tools/content_l10n/");

bool hasCyrillic(json::string_view s)
{
    for (const QChar c : QString::fromUtf8(s.data(), qsizetype(s.size()))) {
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    }
    return false;
}

// A text field: a string of the Mongolian file with a Cyrillic letter in it.
bool isText(const json::value& v)
{
    return v.is_string() && hasCyrillic(v.get_string());
}

// The fields whose Mongolian values are keys the app finds a record by, not texts.
using KeyFields = std::set<std::string>;

std::string str(json::string_view s)
{
    return std::string(s.data(), s.size());
}

json::value readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return nullptr;
    }
    const QByteArray bytes = file.readAll();
    boost::system::error_code ec;
    json::value v =
        json::parse(json::string_view(bytes.constData(), std::size_t(bytes.size())), ec);
    if (ec)
        ADD_FAILURE() << path.toStdString() << " does not decode: " << ec.message();
    return v;
}

std::size_t countTexts(const json::value& v, const KeyFields& keys)
{
    if (v.is_object()) {
        std::size_t n = 0;
        for (const auto& kv : v.get_object()) {
            if (!keys.contains(str(kv.key())))
                n += countTexts(kv.value(), keys);
        }
        return n;
    }
    if (v.is_array()) {
        std::size_t n = 0;
        for (const json::value& x : v.get_array())
            n += countTexts(x, keys);
        return n;
    }
    return isText(v) ? 1 : 0;
}

KeyFields keyFieldsOf(const std::string& file)
{
    static const json::value doc = readJson(kSources + QStringLiteral("keys.json"));
    KeyFields out;
    if (const json::value* names = doc.as_object().if_contains(file)) {
        for (const json::value& n : names->as_array())
            out.insert(str(n.as_string()));
    }
    return out;
}

// The Mongolian files that hold text: the catalogue's own and the biology sample's.
std::vector<std::string> textFiles()
{
    std::vector<std::string> files;
    const QDir root(kData);
    for (const QString& name : root.entryList({QStringLiteral("*.json")}, QDir::Files))
        files.push_back(name.toStdString());
    const QDir bio(kData + QStringLiteral("bio"));
    for (const QString& name : bio.entryList({QStringLiteral("*.json")}, QDir::Files))
        files.push_back("bio/" + name.toStdString());
    std::erase_if(files, [](const std::string& f) {
        return countTexts(readJson(kData + QString::fromStdString(f)), keyFieldsOf(f)) == 0;
    });
    return files;
}

bool translated(const std::string& language, const std::string& file)
{
    return QFile::exists(kData + QString::fromStdString(language + "/" + file));
}

// Texts a language keeps as they are in Mongolian, each with its reason: by exact text, or every
// text of one field of one file (a unit written alike).
struct SameAsSource {
    std::set<std::string> languages;
    std::string text, file, field;
    mutable bool used = false;
};

std::vector<SameAsSource> readSameAsSource()
{
    std::vector<SameAsSource> out;
    const json::value doc = readJson(kSources + QStringLiteral("same_as_source.json"));
    if (!doc.is_array()) {
        ADD_FAILURE() << "same_as_source.json is not a list";
        return out;
    }
    for (const json::value& v : doc.get_array()) {
        const json::object& o = v.as_object();
        SameAsSource e;
        for (const json::value& l : o.at("languages").as_array())
            e.languages.insert(str(l.as_string()));
        if (const auto* t = o.if_contains("text"))
            e.text = str(t->as_string());
        if (const auto* f = o.if_contains("file"))
            e.file = str(f->as_string());
        if (const auto* f = o.if_contains("field"))
            e.field = str(f->as_string());
        const auto* reason = o.if_contains("reason");
        EXPECT_TRUE(reason && reason->is_string() && !reason->get_string().empty())
            << "an entry without a reason: " << json::serialize(v);
        EXPECT_NE(e.text.empty(), e.field.empty())
            << "name a text or a field: " << json::serialize(v);
        out.push_back(std::move(e));
    }
    return out;
}

struct FileCheck {
    std::string language, file;
    const json::object* own = nullptr;     // the language's section of its source
    const json::object* shared = nullptr;  // its "shared" section
    const std::vector<SameAsSource>* same = nullptr;
    KeyFields keys;
    std::vector<std::string> faults;
    std::size_t texts = 0;

    void fault(const std::string& path, const std::string& what)
    {
        if (faults.size() < 20)
            faults.push_back(language + "/" + file + " " + path + ": " + what);
    }

    // A text's translation: the sense of its field first ("<text> @parent.field", then
    // "<text> @field"), then the text itself, each in the file's section before "shared".
    const json::value* sourceOf(json::string_view mn, const std::string& parent,
                                const std::string& field) const
    {
        const std::string text = str(mn);
        std::vector<std::string> keys;
        if (!field.empty()) {
            if (!parent.empty())
                keys.push_back(text + " @" + parent + "." + field);
            keys.push_back(text + " @" + field);
        }
        keys.push_back(text);
        for (const std::string& key : keys) {
            for (const json::object* table : {own, shared}) {
                if (table) {
                    if (const json::value* t = table->if_contains(key))
                        return t;
                }
            }
        }
        return nullptr;
    }

    bool keptOnPurpose(const std::string& field, json::string_view text) const
    {
        for (const SameAsSource& e : *same) {
            if (!e.languages.contains(language))
                continue;
            if ((!e.text.empty() && e.text == str(text))
                || (!e.field.empty() && e.file == file && e.field == field)) {
                e.used = true;
                return true;
            }
        }
        return false;
    }

    void compare(const json::value& mn, const json::value& tr, const std::string& path,
                 const std::string& field, const std::string& parent = {})
    {
        if (mn.is_object()) {
            if (!tr.is_object())
                return fault(path, "not an object");
            const json::object& a = mn.get_object();
            const json::object& b = tr.get_object();
            for (const auto& kv : a) {
                const std::string key = str(kv.key());
                if (const json::value* v = b.if_contains(kv.key()))
                    compare(kv.value(), *v, path + "/" + key, key, field);
                else
                    fault(path + "/" + key, "missing");
            }
            for (const auto& kv : b) {
                if (!a.contains(kv.key()))
                    fault(path + "/" + str(kv.key()), "not in the Mongolian file");
            }
            return;
        }
        if (mn.is_array()) {
            if (!tr.is_array() || tr.get_array().size() != mn.get_array().size())
                return fault(path, "not a list of the Mongolian file's length");
            for (std::size_t i = 0; i < mn.get_array().size(); ++i)
                compare(mn.get_array()[i], tr.get_array()[i], path + "/" + std::to_string(i),
                        field, parent);
            return;
        }
        if (!isText(mn) || keys.contains(field)) {
            if (mn != tr)
                fault(path, "changed from " + json::serialize(mn) + " to " + json::serialize(tr));
            return;
        }
        ++texts;
        const json::string_view source = mn.get_string();
        if (!tr.is_string() || tr.get_string().empty())
            return fault(path, "empty or not a text");
        const json::string_view text = tr.get_string();
        const json::value* wanted = sourceOf(source, parent, field);
        if (!wanted)
            return fault(path,
                         "no translation of the current Mongolian text \"" + str(source) + "\"");
        if (*wanted != tr)
            return fault(path, "differs from its translation source: run tools/content_l10n.py");
        if (kLatinScript.contains(language) && hasCyrillic(text))
            fault(path, "Cyrillic letters in \"" + str(text) + "\"");
        if (kCyrillicScript.contains(language) && text == source && !keptOnPurpose(field, text))
            fault(path, "left as the Mongolian \"" + str(text) + "\" (not in same_as_source.json)");
    }
};

TEST(ContentTranslations, MatchTheirMongolianFilesAndSources)
{
    const std::vector<std::string> files = textFiles();
    ASSERT_GT(files.size(), 10u) << "the data files were not found";
    const std::vector<SameAsSource> same = readSameAsSource();
    std::map<std::string, std::size_t> counts;
    for (const std::string& language : kLanguages) {
        // A language with nothing translated yet has no source.
        const QString sourcePath = kSources + QString::fromStdString(language + ".json");
        const json::value source =
            QFile::exists(sourcePath) ? readJson(sourcePath) : json::object();
        ASSERT_TRUE(source.is_object()) << language;
        for (const std::string& file : files) {
            if (!translated(language, file)) {
                EXPECT_FALSE(source.get_object().contains(file))
                    << language << " has translations of " << file << " but no written file: "
                    << "run tools/content_l10n.py";
                continue;
            }
            FileCheck check{language, file};
            const auto* own = source.get_object().if_contains(file);
            check.own = own && own->is_object() ? &own->get_object() : nullptr;
            const auto* shared = source.get_object().if_contains("shared");
            check.shared = shared && shared->is_object() ? &shared->get_object() : nullptr;
            check.same = &same;
            check.keys = keyFieldsOf(file);
            EXPECT_TRUE(check.own) << language << "/" << file << " has no section in its source";
            check.compare(readJson(kData + QString::fromStdString(file)),
                          readJson(kData + QString::fromStdString(language + "/" + file)), "", "");
            for (const std::string& f : check.faults)
                ADD_FAILURE() << f;
            counts[language] += check.texts;
        }
    }
    for (const SameAsSource& e : same) {
        EXPECT_TRUE(e.used) << "same_as_source.json: an entry nothing needs any more: "
                            << (e.text.empty() ? e.file + " " + e.field : e.text);
    }
    std::string summary = "translated text fields:";
    for (const auto& [language, n] : counts)
        summary += " " + language + " " + std::to_string(n);
    std::cout << summary << "\n";
}

// A simulator's card in the list and its own page name it alike: where the interface tables
// translate a simulator's Mongolian title, its content file carries that same translation.
TEST(ContentTranslations, ASimulatorIsNamedAlikeOnItsCardAndItsPage)
{
    const json::value mongolian = readJson(kData + QStringLiteral("simulators.json"));
    ASSERT_TRUE(mongolian.is_array());
    for (const std::string& language : kLanguages) {
        const json::value table = readJson(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/l10n/ui_")
                                           + QString::fromStdString(language + ".json"));
        const json::value content =
            readJson(kData + QString::fromStdString(language + "/simulators.json"));
        ASSERT_TRUE(table.is_object() && content.is_array()) << language;
        ASSERT_EQ(content.get_array().size(), mongolian.get_array().size()) << language;
        int named = 0;
        for (std::size_t i = 0; i < mongolian.get_array().size(); ++i) {
            const json::object& mn = mongolian.get_array()[i].as_object();
            const json::value* onPage = table.get_object().if_contains(mn.at("title").as_string());
            if (!onPage)
                continue;
            ++named;
            EXPECT_EQ(content.get_array()[i].as_object().at("title"), *onPage)
                << language << " " << str(mn.at("_id").as_string());
        }
        EXPECT_GT(named, 0) << language << ": no simulator title in the interface tables";
    }
}

// "Хий" is the noun "gas" and the state "gaseous": the states lesson offers the three states as
// one part of speech (Russian: neuter adjectives agreeing with «состояние»), the states quiz and
// the sorting game offer the same three words, and a chart of a gas's volume keeps the noun.
TEST(ContentTranslations, TheStatesOfMatterReadAsOnePartOfSpeech)
{
    const auto strings = [](const json::array& list, const char* field) {
        std::set<std::string> out;
        for (const json::value& v : list)
            out.insert(str((field ? v.as_object().at(field) : v).as_string()));
        return out;
    };
    // Where the noun and the state are two words, the chart's axis keeps the noun.
    const std::map<std::string, std::string> gasNoun{{"ru", "Газ"}, {"de", "Gas"}};
    const json::value mongolian = readJson(kData + QStringLiteral("activity_content.json"));
    const json::array& mnQuestions =
        mongolian.at("act-states-quiz").at("questions").as_array();
    for (const std::string& language : kLanguages) {
        const json::value content =
            readJson(kData + QString::fromStdString(language + "/activity_content.json"));
        ASSERT_TRUE(content.is_object()) << language;
        const json::object& c = content.get_object();
        const std::set<std::string> states =
            strings(c.at("act-states-sort").at("bins").as_array(), "label");
        const json::array& questions = c.at("act-states-quiz").at("questions").as_array();
        ASSERT_EQ(questions.size(), mnQuestions.size()) << language;
        int asked = 0;
        for (std::size_t i = 0; i < questions.size(); ++i) {
            const std::set<std::string> mn = strings(mnQuestions[i].at("options").as_array(), nullptr);
            if (!mn.contains("Хий") || !mn.contains("Хатуу"))
                continue;
            ++asked;
            EXPECT_EQ(strings(questions[i].at("options").as_array(), nullptr), states)
                << language << ": question " << i << " offers other words than the states";
        }
        EXPECT_GT(asked, 0) << language;
        if (language == "ru") {
            for (const std::string& state : states)
                EXPECT_TRUE(state.ends_with("ое")) << "ru: «" << state << "» is no neuter adjective";
            // The states lesson's title names the same three states, in the same form.
            const std::string title = str(c.at("act-states-lesson").at("title").as_string());
            for (const QString& part : QString::fromStdString(title).split(QStringLiteral(", ")))
                EXPECT_TRUE(part.endsWith(QStringLiteral("ое")))
                    << "ru: «" << part.toStdString() << "» in the lesson title «" << title
                    << "» is no neuter adjective";
        }
        if (const auto noun = gasNoun.find(language); noun != gasNoun.end())
            EXPECT_EQ(str(c.at("act-types-graph-read").at("chart").at("y").at("label").as_string()),
                      noun->second)
                << language;
    }
}

TEST(ContentTranslations, WhatIsNotTranslatedYetIsListed)
{
    std::map<std::string, std::set<std::string>> missing;
    for (const std::string& file : textFiles()) {
        for (const std::string& language : kLanguages) {
            if (!translated(language, file))
                missing[file].insert(language);
        }
    }
    EXPECT_EQ(missing, kNotYetTranslated);
    std::string summary = "not translated yet:";
    for (const auto& [file, languages] : missing) {
        summary += "\n  " + file + ":";
        for (const std::string& l : languages)
            summary += " " + l;
    }
    std::cout << summary << "\n";
}

}  // namespace
