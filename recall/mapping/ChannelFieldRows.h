/*
 * Supplies ready-made rows for the field tables of channel loaders, so that a channel kind needs
 * to name only its record interface. Each function returns a fresh mapping by value and keeps no
 * state. The caller puts the rows in a tuple, and their order there, not here, decides the order
 * of recall. Most rows fix their scope predicate, but crossfadeTime and name take it from the
 * caller.
 */
#pragma once

// Field-table rows every channel kind binds alike; Data is the kind's record interface.

#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"
#include "model/channels/IAudioChannel.h"
#include "model/channels/IGangableChannel.h"
#include "model/channels/ISoloable.h"

namespace Orvenna::Core::ChannelFieldRows {

// Data's accessors are looked up only when a row is instantiated, so a record interface needs just
// those of the rows it uses. They must not be overloaded, or the mapping's types can't be deduced
// from their addresses.
template <typename Data> auto eqDynamicsOrder()
{
    return LoaderPropertyMapping{&OrvennaCore::IScopeManager::isEqDynamicsOrderInScope,
                                 &OrvennaCore::IAudioChannel::eqDynamicsOrderProperty,
                                 &Data::setEqDynamicsOrder, &Data::eqDynamicsOrder, "eqDynamicsOrder"};
}

// The predicate is a parameter so that the caller can pass one that holds the time in scope
// whatever the gain's scope is.
template <typename Data, typename Predicate> auto crossfadeTime(Predicate alwaysInScope)
{
    return LoaderPropertyMapping{alwaysInScope, &OrvennaCore::IChannel::crossfadeTimeProperty,
                                 &Data::setFaderCrossfade, &Data::faderCrossfade, "faderCrossfade"};
}

// Names the record's faderCrossfade getter besides its gain accessors, so the fade time is read
// from the record being recalled and not from the channel's crossfadeTimeProperty. A Data without
// faderCrossfade can't use this row.
template <typename Data> auto gain()
{
    return LoaderCrossfadePropertyMapping{&OrvennaCore::IScopeManager::isChannelGainInScope,
                                          &OrvennaCore::IChannel::faderGainProperty,
                                          &Data::setGain,
                                          &Data::gain,
                                          &Data::faderCrossfade,
                                          "gain"};
}

// The channel type has to implement ISoloable, since the signal, setter and getter are all taken
// from there.
template <typename Data> auto soloTargetBus()
{
    return ScopedLoaderFunctionMapping{&OrvennaCore::IScopeManager::isSoloTargetBusInScope,
                                       &OrvennaCore::ISoloable::soloTargetBusChanged,
                                       &OrvennaCore::ISoloable::setSoloTargetBus,
                                       &OrvennaCore::ISoloable::soloTargetBus,
                                       &Data::setSoloTargetBus,
                                       &Data::soloTargetBus,
                                       "soloTargetBus"};
}

// For channels that implement IGangableChannel; the gang has its own predicate, so it can be left
// out of a recall that takes the mute or gain.
template <typename Data> auto gangId()
{
    return ScopedLoaderFunctionMapping{&OrvennaCore::IScopeManager::isChannelGangInScope,
                                       &OrvennaCore::IGangableChannel::gangIdChanged,
                                       &OrvennaCore::IGangableChannel::setGangId,
                                       &OrvennaCore::IGangableChannel::gangId,
                                       &Data::setGangId,
                                       &Data::gangId,
                                       "gangId"};
}

// The channel side says muted and the record side mute; the text at the end follows the record.
// The getter comes from ICopyableChannel, not from IChannel like the signal and setter.
template <typename Data> auto mute()
{
    return ScopedLoaderFunctionMapping{&OrvennaCore::IScopeManager::isChannelMuteInScope,
                                       &OrvennaCore::IChannel::mutedChanged,
                                       &OrvennaCore::IChannel::setMuted,
                                       &ICopyableChannel::muted,
                                       &Data::setMute,
                                       &Data::mute,
                                       "mute"};
}

// Predicate is deduced from the argument, so the caller chooses which scope test guards the name.
template <typename Data, typename Predicate> auto name(Predicate predicate)
{
    return ScopedLoaderFunctionMapping{predicate,
                                       &OrvennaCore::IChannel::nameChanged,
                                       &OrvennaCore::IChannel::setName,
                                       &ICopyableChannel::name,
                                       &Data::setName,
                                       &Data::name,
                                       "name"};
}

// Shares isChannelStereoInScope with the stereo row of the solo channel table.
template <typename Data> auto stereoMode()
{
    return LoaderPropertyMapping{&OrvennaCore::IScopeManager::isChannelStereoInScope,
                                 &OrvennaCore::IChannel::stereoModeProperty, &Data::setStereoMode,
                                 &Data::stereoMode, "stereoMode"};
}

} // namespace Orvenna::Core::ChannelFieldRows
