/*
 * Stores an insert point's switch and its send and return trims. The field table goes through the
 * constructor to the DataLoader base, which does the binding and the recall; no further step
 * follows a load.
 */
#include "recall/loaders/InsertDataLoader.h"

#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IInsert;
using OrvennaCore::IInsertData;
using OrvennaCore::IScopeManager;

// Entry order fills a new record; a recall runs it from the last row up.
auto fields()
{
    // A recall therefore sets the switch, then the send trim, then the return trim. The three rows
    // share one scope, so an insert is recalled whole or not at all.
    return std::make_tuple(
        LoaderPropertyMapping{&IScopeManager::isInsertInScope, &IInsert::returnTrimProperty,
                              &IInsertData::setReturnTrim, &IInsertData::returnTrim, "returnTrim"},
        LoaderPropertyMapping{&IScopeManager::isInsertInScope, &IInsert::sendTrimProperty,
                              &IInsertData::setSendTrim, &IInsertData::sendTrim, "sendTrim"},
        LoaderPropertyMapping{&IScopeManager::isInsertInScope, &IInsert::enabledProperty,
                              &IInsertData::setEnabled, &IInsertData::enabled, "enabled"});
}

} // namespace

// The scope given here is the one the rows name; change them together, or the insert and its
// fields would follow different rules.
InsertDataLoader::InsertDataLoader(std::shared_ptr<Repository> repository,
                                   std::shared_ptr<OrvennaCore::IScopeManager> scopeManager)
    : DataLoader(std::move(repository),
                 makeDataLoaderParts<IInsert, IInsertData>(std::move(scopeManager), nullptr,
                                                           &IScopeManager::isInsertInScope, fields()))
{}

} // namespace Orvenna::Core
