/*
 * Adds three Session settings, then converts the member lists of type 2 channels from text to
 * packed bytes. The query callback converts each row into m_rows, and a second pass writes the
 * results back by id. Collecting first keeps the updates from changing Channel while the SELECT is
 * still stepping through it.
 */
#include "database/migrations/steps/Migration85.h"

#include "database/schema/TableDefinition.h"
#include "database/sqlite/SqLiteRow.h"
#include "database/sqlite/SqLiteStatement.h"

#include <limits>
#include <unordered_set>

namespace Orvenna {
namespace Database {
namespace Migrations {

namespace {

constexpr int spillRecordCount = 10;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Clears the working list however the run ends.
class RowsClearer
{
public:
    explicit RowsClearer(std::vector<Migration85::ControlGroupRow> &rows) : m_rows(rows) {}
    ~RowsClearer() { m_rows.clear(); }

private:
    // A reference, so the list must outlive this object.
    std::vector<Migration85::ControlGroupRow> &m_rows;
};

} // namespace

// For example, "12-0,300-2" gives the bytes 0C 00 00 01 and 2C 01 02 01.
QByteArray Migration85::convertMemberIds(const std::string &text)
{
    QByteArray records;
    std::unordered_set<std::int64_t> taken;
    const std::size_t size = text.size();
    std::size_t position = 0;
    while (position < size) {
        if (!isDigit(text[position])) {
            ++position;
            continue;
        }
        // A digit run matches only as a whole: every shorter tail of it ends before a digit.
        std::int64_t number = 0;
        // Once the number exceeds the int range, accumulation stops so that it cannot overflow,
        // but the scan still runs to the end of the digits.
        bool fits = true;
        std::size_t end = position;
        for (; end < size && isDigit(text[end]); ++end) {
            if (fits) {
                number = number * 10 + (text[end] - '0');
                fits = number <= std::numeric_limits<int>::max();
            }
        }
        if (end + 1 >= size || text[end] != '-' || !isDigit(text[end + 1])) {
            position = end;
            continue;
        }
        const int type = text[end + 1] - '0';
        // The type is one digit, so "5-12-3" yields 5-1 and then 2-3.
        position = end + 2;
        // The type is below 10, so the key is unique per pair: 12-3 becomes 123. Numbers that do
        // not fit are never inserted and thus do not use up one of the first ten places.
        if (!fits || !taken.insert(number * 10 + type).second)
            continue;
        const auto channelNumber = static_cast<std::uint16_t>(number);
        records.append(static_cast<char>(channelNumber & 0xFF));
        records.append(static_cast<char>(channelNumber >> 8));
        records.append(static_cast<char>(type));
        // The set already contains this pair, so the tenth record still gets 1 and the eleventh
        // gets 0.
        records.append(static_cast<char>(taken.size() <= spillRecordCount ? 1 : 0));
    }
    return records;
}

void Migration85::apply()
{
    // Declared first, so the list is also emptied when a later step throws.
    const RowsClearer clearer(m_rows);

    const bool twin = false;
    alterTable(TableDefinition::addedColumns("Session",
                                             {{"soloOpensCgSpill", ColumnType::Boolean},
                                              {"soloSoloesCgMembers", ColumnType::Boolean, twin, "1"},
                                              {"controlGroupSpillPosition", ColumnType::Integer, twin, "2"}})
                   .addColumnsStatement());

    executeQuery(MigrationQuery{
        "SELECT id, controlGroupMemberIds, controlGroupMemberIds_saved FROM Channel WHERE type == 2;",
        [this](const SqLiteRow &row) {
            const std::string members = row.getString(1);
            const std::string savedMembers = row.getString(2);
            // A row is left untouched only if both lists are empty; otherwise both are rewritten.
            if (members.empty() && savedMembers.empty())
                return;
            m_rows.push_back(
                ControlGroupRow{row.getInt64(0), convertMemberIds(members), convertMemberIds(savedMembers)});
        }});

    for (const ControlGroupRow &row : m_rows) {
        executeStep(MigrationStep{
            "UPDATE Channel SET controlGroupMemberIds = ?1, controlGroupMemberIds_saved = ?2 WHERE id = ?3;",
            [&row](SqLiteStatement &statement) {
                statement.bind(1, row.memberIds);
                statement.bind(2, row.savedMemberIds);
                statement.bind(3, static_cast<long long>(row.id));
            }});
    }
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
