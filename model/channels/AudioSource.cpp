/*
 * Passes the left and right senders to the base, with a null centre.
 */
#include "model/channels/AudioSource.h"

namespace Orvenna::Core {

AudioSource::AudioSource(std::shared_ptr<OrvennaCore::ISenderSocket> left,
                         std::shared_ptr<OrvennaCore::ISenderSocket> right)
    : AudioSourceBase(std::move(left), std::move(right), nullptr)
{}

} // namespace Orvenna::Core
