/*
 * Renumbers stored data in place with a fixed list of UPDATE statements that apply() runs from
 * first to last. Four range moves shift socket numbers of card type 6 and socket type 1; the rest
 * carry one bus number and one channel number through the tables that refer to them. For Session,
 * the nested CASE changes the master fader number only when its type is 3 and its number is 17,
 * and writes back the old number otherwise.
 */
#include "database/migrations/steps/Migration99.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

namespace {

// Each statement works on what the earlier ones left: the socket moves run in this order so
// that no moved row falls into a later range. The unit of socket numbers is a block of 30.
const char *const renumbering[] = {
    "UPDATE SocketInfo SET socketHWNumber = socketHWNumber + (10*30) WHERE cardType = 6 AND socketType = 1 "
    "AND "
    "socketHWNumber >= (90*30) AND socketHWNumber < (92*30);",
    "UPDATE SocketInfo SET socketHWNumber = socketHWNumber + (24*30) WHERE cardType = 6 AND socketType = 1 "
    "AND "
    "socketHWNumber >= (65*30) AND socketHWNumber < (73*30);",
    "UPDATE SocketInfo SET socketHWNumber = socketHWNumber + (24*30) WHERE cardType = 6 AND socketType = 1 "
    "AND "
    "socketHWNumber >= (64*30) AND socketHWNumber < (65*30);",
    "UPDATE SocketInfo SET socketHWNumber = socketHWNumber + (16*30) WHERE cardType = 6 AND socketType = 1 "
    "AND "
    "socketHWNumber >= (48*30) AND socketHWNumber < (64*30);",
    "UPDATE ChannelBusSend SET BusId = 24 WHERE BusId = 16;",
    "UPDATE UiChannels SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;",
    "UPDATE Channel SET channelNumber = 25 WHERE channelNumber = 17 AND type = 3;",
    "UPDATE ChannelBusSend SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;",
    "UPDATE Dynamics SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;",
    "UPDATE DynamicProcessor SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;",
    "UPDATE Equaliser SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;",
    "UPDATE EqualiserBand SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;",
    "UPDATE Valvix SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;",
    "UPDATE Input SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;",
    "UPDATE InsertData SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;",
    "UPDATE Output SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;",
    "UPDATE Pan SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;",
    "UPDATE Passband SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;",
    "UPDATE ChannelLoadScope SET channelNumber = 25 WHERE channelNumber = 17 AND channelType = 3;",
    "UPDATE Session SET masterFaderChannelNumber = CASE masterFaderChannelType WHEN 3 THEN CASE WHEN "
    "masterFaderChannelNumber = 17 THEN 25 ELSE masterFaderChannelNumber END ELSE masterFaderChannelNumber "
    "END;",
};

} // namespace

void Migration99::apply()
{
    // The order matters: socket 1440 (block 48) moves by 480 to 1920 (block 64). Were that move
    // run before the one for block 64, the row would be shifted again by 720 to 2640. Likewise
    // blocks 90 and 91 leave before blocks 65 to 72 land on 89 to 96. The list must run once per
    // database, since a second pass would move rows that already have new numbers.
    for (const char *sql : renumbering)
        executeStep(MigrationStep{sql, {}});
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
