/*
 * Stores the settings of a channel's input block as seven property rows. Nothing runs after a
 * load, because the block has no children with records of their own; the class is just its field
 * table plus the constructor that hands it to the DataLoader base. Scopes are chosen row by row,
 * so a snapshot can recall, say, the delay and leave the trim alone.
 */
#include "recall/loaders/InputDataLoader.h"

#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IInput;
using OrvennaCore::IInputData;
using OrvennaCore::IScopeManager;

// Entry order fills a new record; a recall runs it from the last row up, balance first.
auto inputFields()
{
    // Traced for a recall with the delay in scope: balance and width come first if their scope
    // allows, then the delay time, then the delay switch, so the time is already set when the
    // switch changes. Rows that belong together name the same scope: trim with polarity, delay
    // with its switch, width with balance. Giving one of a pair another scope would let a snapshot
    // recall half of it.
    return std::make_tuple(
        LoaderPropertyMapping{&IScopeManager::isInputTrimInScope, &IInput::trimProperty, &IInputData::setTrim,
                              &IInputData::trim, "trim"},
        // Recalled with the trim.
        LoaderPropertyMapping{&IScopeManager::isInputTrimInScope, &IInput::polarityProperty,
                              &IInputData::setPolarity, &IInputData::polarity, "polarity"},
        // Never in scope: only the first load's copy of the session record sets it.
        LoaderPropertyMapping{&IScopeManager::isInputGainTrackingInScope,
                              &IInput::gainTrackingEnabledProperty, &IInputData::setGainTrackingEnabled,
                              &IInputData::gainTrackingEnabled, "gainTrackingEnabled"},
        LoaderPropertyMapping{&IScopeManager::isInputDelayInScope, &IInput::delayEnabledProperty,
                              &IInputData::setDelayEnabled, &IInputData::delayEnabled, "delayEnabled"},
        LoaderPropertyMapping{&IScopeManager::isInputDelayInScope, &IInput::delayProperty,
                              &IInputData::setDelay, &IInputData::delay, "delay"},
        LoaderPropertyMapping{&IScopeManager::isInputBalanceAndWidthInScope, &IInput::widthProperty,
                              &IInputData::setWidth, &IInputData::width, "width"},
        LoaderPropertyMapping{&IScopeManager::isInputBalanceAndWidthInScope, &IInput::balanceProperty,
                              &IInputData::setBalance, &IInputData::balance, "balance"});
}

} // namespace

// The last parameter is unnamed and nullptr goes in its place, so the manager a caller passes has
// no effect. isInputInScope covers the block as a whole, beside the scopes named by the rows.
InputDataLoader::InputDataLoader(std::shared_ptr<Repository> repository,
                                 std::shared_ptr<OrvennaCore::IScopeManager> scopeManager,
                                 std::shared_ptr<ICrossfadeManager>)
    : DataLoader(std::move(repository),
                 makeDataLoaderParts<IInput, IInputData>(std::move(scopeManager), nullptr,
                                                         &IScopeManager::isInputInScope, inputFields()))
{}

} // namespace Orvenna::Core
