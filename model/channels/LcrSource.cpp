/*
 * Builds an audio source from three sockets and hands out the centre one as a weak pointer, which
 * callers must lock before use.
 */
#include "model/channels/LcrSource.h"

namespace Orvenna::Core {

LcrSource::LcrSource(std::shared_ptr<OrvennaCore::ISenderSocket> left,
                     std::shared_ptr<OrvennaCore::ISenderSocket> right,
                     std::shared_ptr<OrvennaCore::ISenderSocket> centre)
    : AudioSourceBase(std::move(left), std::move(right), std::move(centre))
{}

std::weak_ptr<OrvennaCore::ISenderSocket> LcrSource::centreSocket() const
{
    return centre();
}

} // namespace Orvenna::Core
