/*
 * Renumbers a range of SocketInfo rows, then tops up the UiChannels rows of channelType 0 to 48.
 */
#include "database/migrations/steps/Migration79.h"

#include "database/sqlite/SqLiteRow.h"

#include <cstdint>

namespace Orvenna {
namespace Database {
namespace Migrations {

namespace {

constexpr std::uint16_t inputChannelsOnSurface = 48;

} // namespace

void Migration79::apply()
{
    // Moves 1200 to 2699 up to 1440 to 2939. A second run would shift many rows again, so this
    // must run once.
    executeStep({"UPDATE SocketInfo SET socketHWNumber = socketHWNumber + 240 WHERE portType = 0 AND "
                 "deviceType IN (3, 4, 5) AND socketHWNumber > 1199 AND socketHWNumber < 2700;",
                 {}});

    std::uint16_t inputChannels = 0;
    executeQuery(
        {"SELECT COUNT(*) FROM UiChannels WHERE channelType == 0", [&inputChannels](const SqLiteRow &row) {
             inputChannels = static_cast<std::uint16_t>(row.getInt(0));
         }});
    // With no such channel, MAX(channelNumber) would be NULL and so would the new number.
    if (inputChannels == 0 || inputChannels >= inputChannelsOnSurface)
        return;

    const MigrationStep addInputChannel{
        "INSERT INTO UiChannels (id, channelNumber, channelType, indexInBank, assignedBankNumber, "
        "pinnedIndex) VALUES ((SELECT MAX(id) FROM UiChannels) + 1, (SELECT MAX(channelNumber) FROM "
        "UiChannels WHERE channelType == 0) + 1, 0, -1 , -1, -1)",
        {}};
    // Only counts: 32 channels lead to 16 inserts, each reading the maxima afresh and so
    // continuing the numbering.
    for (std::uint16_t channel = inputChannels; channel < inputChannelsOnSurface; ++channel)
        executeStep(addInputChannel);
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
