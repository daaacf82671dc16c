/*
 * Creates 22 indexes and leaves the rows of the indexed tables unchanged. The definitions are
 * first gathered in a vector, then turned into statements and run in the order listed. Most
 * entries share one of two column lists, the snapshot alone or the full channel key, and several
 * tables get one index of each kind.
 */
#include "database/migrations/steps/Migration70.h"

#include "database/schema/IndexDefinition.h"

#include <initializer_list>
#include <vector>

namespace Orvenna {
namespace Database {
namespace Migrations {

void Migration70::apply()
{
    const std::initializer_list<const char *> snapshot = {"snapshotId"};
    // SQLite searches an index from its leftmost column on, so the snapshot leads and the channel
    // narrows the search within it.
    const std::initializer_list<const char *> channelKey = {"snapshotId", "channelNumber", "channelType"};
    std::vector<IndexDefinition> indexes;
    indexes.emplace_back("sendersocket1", "SenderSocket", snapshot);
    indexes.emplace_back("receiversocket1", "ReceiverSocket", snapshot);
    // Has the suffix 2 because Migration69 already uses cbs1 on this table, and index names must
    // be unique within a database.
    indexes.emplace_back("cbs2", "ChannelBusSend", snapshot);
    indexes.emplace_back("pan1", "Pan", snapshot);
    indexes.emplace_back("pan2", "Pan", channelKey);
    indexes.emplace_back("equaliser1", "Equaliser", channelKey);
    indexes.emplace_back("equaliserband1", "EqualiserBand", snapshot);
    indexes.emplace_back("equaliserband2", "EqualiserBand", channelKey);
    indexes.emplace_back("passband1", "Passband", snapshot);
    indexes.emplace_back("passband2", "Passband", channelKey);
    indexes.emplace_back("input1", "Input", channelKey);
    indexes.emplace_back("valvix1", "Valvix", channelKey);
    indexes.emplace_back("output1", "Output", channelKey);
    indexes.emplace_back("dynamics1", "Dynamics", channelKey);
    indexes.emplace_back("dynamicsproc1", "DynamicProcessor", snapshot);
    indexes.emplace_back("dynamicsproc2", "DynamicProcessor", channelKey);
    indexes.emplace_back("insertdata1", "InsertData", channelKey);
    indexes.emplace_back("matrixbussend1", "MatrixBusSend", snapshot);
    indexes.emplace_back("geq1", "GraphicEqualiser", snapshot);
    indexes.emplace_back("geqband1", "GraphicEqualiserBand", snapshot);
    // emplace_back cannot deduce a type from a bare braced list, so this one-off list names its
    // type.
    indexes.emplace_back("geqband2", "GraphicEqualiserBand",
                         std::initializer_list<const char *>{"snapshotId", "equaliserNumber"});
    indexes.emplace_back("effect1", "Effect", snapshot);
    for (const IndexDefinition &index : indexes)
        createIndex(index.createStatement());
}

} // namespace Migrations
} // namespace Database
} // namespace Orvenna
