/*
 * Creates the whole schema in one fixed order by interleaving step lists from three Schema84
 * sources. The lists are fetched first and then run in slices, all 27 tables before all 23
 * indexes. The slice bounds are positions in those lists, so a table or index inserted into a list
 * can move the later ones, and the constants must follow.
 */
#include "database/schema84/Baseline84.h"

#include "database/schema84/ChannelTables.h"
#include "database/schema84/SessionTables.h"
#include "database/schema84/SocketTables.h"

namespace Orvenna {
namespace Database {
namespace Migrations {

namespace {

using Steps = std::vector<MigrationStep>;

// Positions within the table groups, so that the statements run in the schema's own order.
constexpr std::size_t sessionTablesBeforeSockets = 5;  // Session .. SocketInfo
constexpr std::size_t socketTablesBeforeChannels = 2;  // SenderSocket, ReceiverSocket
constexpr std::size_t socketTableCount = 6;            // then MatrixBusSend .. Effect
constexpr std::size_t channelIndexesBeforeSockets = 1; // i1
constexpr std::size_t socketIndexesBeforeChannels = 2; // sendersocket1, receiversocket1

} // namespace

void OrvennaBaseline84::apply()
{
    const Steps session = Schema84::sessionTableSteps();
    const Steps sockets = Schema84::socketTableSteps();
    const Steps channelTables = Schema84::channelCreateTableSteps();
    const Steps channelIndexes = Schema84::channelCreateIndexSteps();

    // Runs the half-open range from..to; a bound past the end of the list stops at its size
    // instead of reading beyond it.
    const auto run = [this](const Steps &steps, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to && i < steps.size(); ++i)
            executeStep(steps[i]);
    };

    run(session, 0, sessionTablesBeforeSockets);
    run(sockets, 0, socketTablesBeforeChannels);
    run(channelTables, 0, channelTables.size());
    run(sockets, socketTablesBeforeChannels, socketTableCount);
    run(session, sessionTablesBeforeSockets, session.size());

    // The socket list has 13 steps: tables at 0 to 5 and indexes from 6, so sendersocket1 and
    // receiversocket1 are steps 6 and 7.
    const std::size_t socketIndexStart = socketTableCount;
    run(channelIndexes, 0, channelIndexesBeforeSockets);
    run(sockets, socketIndexStart, socketIndexStart + socketIndexesBeforeChannels);
    run(channelIndexes, channelIndexesBeforeSockets, channelIndexes.size());
    run(sockets, socketIndexStart + socketIndexesBeforeChannels, sockets.size());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
