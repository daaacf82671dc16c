/*
 * Describes how a panner's send gain, blend and balance map to its record, and leaves the loading
 * itself to the DataLoader base. The table is built once, in the constructor, and moves into the
 * base together with the repository and the scope manager.
 */
#include "recall/loaders/PanDataLoader.h"

#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IPanData;
using OrvennaCore::IScopeManager;

// Row order matters as in the other field tables: a recall sets balance, then lcrBlend, then
// lrmSendGain.
auto panFields()
{
    // The constructor passes this same predicate for the whole loader, so no field can be in scope
    // while the record is not.
    constexpr auto inScope = &IScopeManager::isPannerInScope;
    return std::make_tuple(LoaderPropertyMapping{inScope, &IPanner::lrmSendGainProperty,
                                                 &IPanData::setLrmSendGain, &IPanData::lrmSendGain,
                                                 "lrmSendGain"},
                           LoaderPropertyMapping{inScope, &IPanner::lcrBlendProperty, &IPanData::setLcrBlend,
                                                 &IPanData::lcrBlend, "lcrBlend"},
                           LoaderPropertyMapping{inScope, &IPanner::balanceProperty, &IPanData::setBalance,
                                                 &IPanData::balance, "balance"});
}

} // namespace

PanDataLoader::PanDataLoader(std::shared_ptr<Repository> repository,
                             std::shared_ptr<OrvennaCore::IScopeManager> scopeManager)
    : DataLoader(std::move(repository),
                 makeDataLoaderParts<IPanner, IPanData>(std::move(scopeManager), nullptr,
                                                        &IScopeManager::isPannerInScope, panFields()))
{}

} // namespace Orvenna::Core
