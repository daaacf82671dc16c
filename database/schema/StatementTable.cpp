/*
 * Finds the table a writing statement names by reading its first few words from left to right. A
 * small cursor over the text skips white space and returns either an upper-cased keyword or a name
 * in its own case. The first keyword decides which words must follow before the name.
 */
#include "database/schema/StatementTable.h"

#include <cctype>
#include <cstddef>

namespace Orvenna {
namespace Database {

namespace {

// Keeps a reference to the text, so the string must outlive it; copies share the text but each has
// its own position.
class Words
{
public:
    explicit Words(const std::string &text) : m_text(text) {}

    // The next bare word, upper-cased; empty at a quote, a bracket or the end.
    std::string keyword()
    {
        skipSpace();
        std::string word;
        while (m_at < m_text.size() &&
               (std::isalnum(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == '_'))
            word += static_cast<char>(std::toupper(static_cast<unsigned char>(m_text[m_at++])));
        return word;
    }

    // A possibly quoted name; empty when there is none.
    std::string name()
    {
        skipSpace();
        if (m_at >= m_text.size())
            return {};
        const char open = m_text[m_at];
        const char close = open == '"' ? '"' : open == '[' ? ']' : open == '`' ? '`' : '\0';
        if (close != '\0') {
            const std::size_t end = m_text.find(close, m_at + 1);
            // An opening quote without its closing partner counts as no name.
            if (end == std::string::npos)
                return {};
            return m_text.substr(m_at + 1, end - m_at - 1);
        }
        std::string word;
        while (m_at < m_text.size() &&
               (std::isalnum(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == '_'))
            word += m_text[m_at++];
        return word;
    }

private:
    void skipSpace()
    {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
    }

    const std::string &m_text;
    std::size_t m_at = 0;
};

} // namespace

std::string tableOfStatement(const std::string &sql)
{
    Words words(sql);
    std::string word = words.keyword();
    if (word == "INSERT" || word == "UPDATE") {
        const bool insert = word == "INSERT";
        // "INSERT OR REPLACE INTO", "UPDATE OR IGNORE".
        Words lookahead = words;
        // Only the copy moves here, so without OR the original still stands before INTO or the
        // table name.
        if (lookahead.keyword() == "OR") {
            // Skips OR and the conflict word after it.
            words.keyword();
            words.keyword();
        }
        if (insert && words.keyword() != "INTO")
            return {};
        // insert or replace into "Pan" ends here with Pan, without the quotes.
        return words.name();
    }
    if (word == "REPLACE")
        return words.keyword() == "INTO" ? words.name() : std::string();
    if (word == "DELETE")
        return words.keyword() == "FROM" ? words.name() : std::string();
    return {};
}

} // namespace Database
} // namespace Orvenna
