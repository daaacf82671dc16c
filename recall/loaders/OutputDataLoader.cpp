/*
 * Ties an output block's position and trim to the accessors of its record and hands that table to
 * the shared DataLoader base, which does the loading. The two rows and the loader as a whole use
 * the same predicate, so position and trim enter or leave the scope together.
 */
#include "recall/loaders/OutputDataLoader.h"

#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IOutput;
using OrvennaCore::IOutputData;
using OrvennaCore::IScopeManager;

// Entry order fills a new record; a recall runs it from the last row up.
auto fields()
{
    // On a recall trim is set before position; a new record takes position first. One tuple serves
    // both directions, so moving a row changes both sequences.
    return std::make_tuple(LoaderPropertyMapping{&IScopeManager::isOutputInScope,
                                                 &IOutput::outputPositionProperty, &IOutputData::setPosition,
                                                 &IOutputData::position, "position"},
                           LoaderPropertyMapping{&IScopeManager::isOutputInScope, &IOutput::trimProperty,
                                                 &IOutputData::setTrim, &IOutputData::trim, "trim"});
}

} // namespace

OutputDataLoader::OutputDataLoader(std::shared_ptr<Repository> repository,
                                   std::shared_ptr<OrvennaCore::IScopeManager> scopeManager)
    : DataLoader(std::move(repository),
                 makeDataLoaderParts<IOutput, IOutputData>(std::move(scopeManager), nullptr,
                                                           &IScopeManager::isOutputInScope, fields()))
{}

} // namespace Orvenna::Core
