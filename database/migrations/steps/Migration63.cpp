/*
 * Turns control-group membership around: instead of channels listing their groups, group channels
 * list their members. The query first collects entries per snapshot and group in memory, since a
 * group's list is complete only after the last row; the updates then write them to the type 2
 * rows. Last, Channel is renamed, created anew and filled from the renamed table, which is then
 * dropped. A list that cannot be parsed throws inside the query's handler, which fails the
 * migration and skips these later steps.
 */
#include "database/migrations/steps/Migration63.h"

#include "database/DatabaseLog.h"
#include "database/migrations/IMigrationDatabase.h"
#include "database/schema/TableDefinition.h"
#include "database/schema62/ChannelTables.h"
#include "database/sqlite/SqLiteRow.h"
#include "database/sqlite/SqLiteStatement.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Orvenna {
namespace Database {
namespace Migrations {

namespace {

constexpr std::uint32_t controlGroupCount = 10;

// The member lists of one snapshot's control groups, indexed by group number.
struct SnapshotMembers
{
    std::int64_t snapshotId = 0;
    std::array<std::string, controlGroupCount> members;
};

// Snapshots in the order in which the query first meets them.
class MemberLists
{
public:
    // The reference holds until a call adds another snapshot, which may move the vector's
    // elements.
    SnapshotMembers &of(std::int64_t snapshotId)
    {
        const auto found = m_positions.find(snapshotId);
        if (found != m_positions.end())
            return m_snapshots[found->second];
        // The size before the push is the index of the new element.
        m_positions.emplace(snapshotId, m_snapshots.size());
        m_snapshots.push_back(SnapshotMembers{snapshotId, {}});
        return m_snapshots.back();
    }

    const std::vector<SnapshotMembers> &snapshots() const { return m_snapshots; }

private:
    std::vector<SnapshotMembers> m_snapshots;
    // Maps a snapshot id to its index in m_snapshots; an index stays valid when the vector grows,
    // a pointer might not.
    std::unordered_map<std::int64_t, std::size_t> m_positions;
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads the piece as strtoul does in base 10 with a 32-bit unsigned long: leading white
// space and a sign accepted, digits up to the first other character.
std::uint32_t toUnsigned32(const std::string &piece)
{
    std::size_t position = 0;
    while (position < piece.size() && isSpace(piece[position]))
        ++position;
    bool negative = false;
    if (position < piece.size() && (piece[position] == '+' || piece[position] == '-')) {
        negative = piece[position] == '-';
        ++position;
    }
    const std::size_t firstDigit = position;
    std::uint64_t magnitude = 0;
    bool outOfRange = false;
    for (; position < piece.size() && piece[position] >= '0' && piece[position] <= '9'; ++position) {
        // Further digits are consumed but not added, so magnitude stays below about ten times the
        // 32-bit limit and cannot wrap 64 bits.
        if (outOfRange)
            continue;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(piece[position] - '0');
        outOfRange = magnitude > UINT32_MAX;
    }
    // No digit was read, as for "", "-" or "x".
    if (position == firstDigit)
        throw std::invalid_argument("invalid stoul argument");
    if (outOfRange)
        throw std::out_of_range("stoul argument out of range");
    const auto value = static_cast<std::uint32_t>(magnitude);
    // Negation wraps modulo 2^32, so "-1" becomes 4294967295.
    return negative ? static_cast<std::uint32_t>(0u - value) : value;
}

// The control-group numbers of a ";"-separated list; numbers out of the groups' range are
// passed over, a number listed twice is returned twice.
std::vector<std::uint32_t> controlGroupsOf(const std::string &list)
{
    std::vector<std::uint32_t> groups;
    std::size_t start = 0;
    // A trailing ';' ends the loop with no empty piece, but "1;;3" hands an empty piece to
    // toUnsigned32, which throws.
    while (start < list.size()) {
        const std::size_t end = list.find(';', start);
        const std::size_t length = end == std::string::npos ? std::string::npos : end - start;
        // Only the low 16 bits count: "65537" becomes group 1, while "-1" becomes 65535 and is
        // passed over.
        const std::uint32_t group = toUnsigned32(list.substr(start, length)) & 0xFFFFu;
        if (group < controlGroupCount)
            groups.push_back(group);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return groups;
}

// Writes the low 16 bits as an unsigned number: 5 gives "5", -1 gives "65535".
std::string lowBitsText(int value)
{
    return std::to_string(static_cast<std::uint32_t>(value) & 0xFFFFu);
}

// The pragma is a connection setting outside the transaction: turn it off however the step ends.
class LegacyAlterTableReset
{
public:
    explicit LegacyAlterTableReset(IMigrationDatabase &database) : m_database(database) {}
    ~LegacyAlterTableReset()
    {
        // Destructors are noexcept by default, so an exception leaving this one would end the
        // process.
        try {
            m_database.execute("PRAGMA legacy_alter_table = OFF;");
        } catch (const std::exception &exception) {
            qCWarning(databaseLog, "Unable to turn legacy_alter_table off: %s", exception.what());
        }
    }
    LegacyAlterTableReset(const LegacyAlterTableReset &) = delete;
    LegacyAlterTableReset &operator=(const LegacyAlterTableReset &) = delete;

private:
    IMigrationDatabase &m_database;
};

} // namespace

void Migration63::apply()
{
    // Without it the rename below would point every block table's reference at Channel_old.
    executeStep({"PRAGMA legacy_alter_table = ON;", {}});
    const LegacyAlterTableReset reset(*database());

    MemberLists lists;
    executeQuery(
        {"SELECT snapshotId, type, channelNumber, controlGroupIds_saved FROM Channel WHERE type <> 2;",
         [&lists](const SqLiteRow &row) {
             const std::vector<std::uint32_t> groups = controlGroupsOf(row.getString(3));
             if (groups.empty())
                 return;
             // For example, channel 5 of type 0 with the list "1;3" adds "5-0" to groups 1 and 3;
             // channel 2 of type 1 with "3" then makes group 3 read "5-0;2-1".
             const std::string entry = lowBitsText(row.getInt(2)) + "-" + lowBitsText(row.getInt(1));
             SnapshotMembers &snapshot = lists.of(row.getInt64(0));
             for (const std::uint32_t group : groups) {
                 std::string &members = snapshot.members[group];
                 if (!members.empty())
                     members += ';';
                 members += entry;
             }
         }});

    // The true flag also adds the twin controlGroupMemberIds_saved, which the updates below fill.
    alterTable(TableDefinition::addedColumns("Channel", {{"controlGroupMemberIds", ColumnType::Text, true}})
                   .addColumnsStatement());

    for (const SnapshotMembers &snapshot : lists.snapshots()) {
        for (std::uint32_t group = 0; group < controlGroupCount; ++group) {
            const std::string &members = snapshot.members[group];
            // Groups without members keep the new column's default.
            if (members.empty())
                continue;
            const QString text = QString::fromStdString(members);
            // ?1 appears twice, so one bind fills both columns. The group and snapshot numbers are
            // integers and go into the text directly.
            executeStep({"UPDATE Channel SET controlGroupMemberIds = ?1, controlGroupMemberIds_saved = ?1 "
                         "WHERE type = 2 AND channelNumber = " +
                             std::to_string(group) +
                             " AND snapshotId = " + std::to_string(snapshot.snapshotId) + ";",
                         [text](SqLiteStatement &statement) { statement.bind(1, text); }});
        }
    }

    drop(DropStatement{1, "i1"});
    alterTable(AlterTableStatement{"Channel", "Channel_old", nullptr});
    createTable(Schema62::channelTable("controlGroupMemberIds").createStatement());
    // Ids are copied unchanged so that rows referring to a channel by id still match.
    // controlGroupIds_saved is not in the list and goes away with the old table.
    executeStep(
        {"INSERT INTO Channel (id, channelNumber, snapshotId, type, name, name_saved, stereo, stereo_saved, "
         "busMode, busMode_saved, gain, gain_saved, mute, mute_saved, soloTargetBus, soloTargetBus_saved, "
         "soloMode, soloMode_saved, preFaderListenEnabled, preFaderListenEnabled_saved, "
         "controlGroupMemberIds, controlGroupMemberIds_saved) SELECT id, channelNumber, snapshotId, type, "
         "name, name_saved, stereo, stereo_saved, busMode, busMode_saved, gain, gain_saved, mute, "
         "mute_saved, soloTargetBus, soloTargetBus_saved, soloMode, soloMode_saved, "
         "preFaderListenEnabled, preFaderListenEnabled_saved, controlGroupMemberIds, "
         "controlGroupMemberIds_saved FROM Channel_old;",
         {}});
    drop(DropStatement{0, "Channel_old"});
    createIndex(Schema62::channelKeyIndex().createStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
