/*
 * Binds the settings of a sender socket to its record through a single table of signal, setter and
 * getter rows, which the DataLoader base works through in both directions. Nothing is done after a
 * load beyond what the base does, since the class adds no entityLoaded of its own.
 */
#include "recall/loaders/SenderSocketDataLoader.h"

#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IScopeManager;
using OrvennaCore::ISenderSocket;
using OrvennaCore::ISenderSocketData;

// A new record takes the mic/line switch first; a recall sets phantom power first.
auto senderSocketFields()
{
    // The full recall sequence is phantomPower, trim, gain, sampleRateConvert, frequency,
    // padEnabled and last socketSwitchedToMic. A row added at the end would therefore be recalled
    // ahead of phantom power, and one added at the top would follow the mic/line switch. Within a
    // row the first three members belong to the socket and the next two to the record, setter
    // before getter in both groups.
    return std::make_tuple(
        LoaderFunctionMapping{&ISenderSocket::socketSwitchedToMicChanged,
                              &ISenderSocket::setSocketSwitchedToMic, &ISenderSocket::socketSwitchedToMic,
                              &ISenderSocketData::setSocketSwitchedToMic,
                              &ISenderSocketData::socketSwitchedToMic, "socketSwitchedToMic"},
        LoaderFunctionMapping{&ISenderSocket::padEnabledChanged, &ISenderSocket::setPadEnabled,
                              &ISenderSocket::padEnabled, &ISenderSocketData::setPadEnabled,
                              &ISenderSocketData::padEnabled, "padEnabled"},
        LoaderFunctionMapping{&ISenderSocket::frequencyChanged, &ISenderSocket::setFrequency,
                              &ISenderSocket::frequency, &ISenderSocketData::setFrequency,
                              &ISenderSocketData::frequency, "frequency"},
        LoaderFunctionMapping{&ISenderSocket::sampleRateConvertChanged, &ISenderSocket::setSampleRateConvert,
                              &ISenderSocket::sampleRateConvert, &ISenderSocketData::setSampleRateConvert,
                              &ISenderSocketData::sampleRateConvert, "sampleRateConvert"},
        LoaderFunctionMapping{&ISenderSocket::gainChanged, &ISenderSocket::setGain, &ISenderSocket::gain,
                              &ISenderSocketData::setGain, &ISenderSocketData::gain, "gain"},
        LoaderFunctionMapping{&ISenderSocket::trimChanged, &ISenderSocket::setTrim, &ISenderSocket::trim,
                              &ISenderSocketData::setTrim, &ISenderSocketData::trim, "trim"},
        LoaderFunctionMapping{&ISenderSocket::phantomPowerChanged, &ISenderSocket::setPhantomPower,
                              &ISenderSocket::phantomPower, &ISenderSocketData::setPhantomPower,
                              &ISenderSocketData::phantomPower, "phantomPower"});
}

} // namespace

// None of the rows carries a predicate, so isSenderSocketInScope, given here for the loader as a
// whole, is the one scope test this class supplies: the settings can't be scoped one by one.
SenderSocketDataLoader::SenderSocketDataLoader(std::shared_ptr<Repository> repository,
                                               std::shared_ptr<OrvennaCore::IScopeManager> scopeManager,
                                               std::shared_ptr<ICrossfadeManager>)
    : DataLoader(std::move(repository), makeDataLoaderParts<ISenderSocket, ISenderSocketData>(
                                            std::move(scopeManager), nullptr,
                                            &IScopeManager::isSenderSocketInScope, senderSocketFields()))
{}

} // namespace Orvenna::Core
