#pragma once

#include "database/migrations/Migration.h"

#include <QByteArray>

#include <cstdint>
#include <string>
#include <vector>

namespace Orvenna {
namespace Database {
namespace Migrations {

// Control-group spill settings; member lists become packed 4-byte records.
class Migration85 : public Migration<85>
{
public:
    struct ControlGroupRow
    {
        std::int64_t id = 0;
        QByteArray memberIds;
        QByteArray savedMemberIds;
    };

    // Every "<number>-<type digit>" entry of the text, searched left to right without
    // overlap, as a record: number (low 16 bits, low byte first), type, and 1 for the first
    // ten records, else 0. Repeated pairs and numbers that do not fit an int are skipped.
    static QByteArray convertMemberIds(const std::string &text);

protected:
    void apply() override;

private:
    std::vector<ControlGroupRow> m_rows;
};

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
