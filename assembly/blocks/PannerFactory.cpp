/*
 * Turns an address builder into a Panner, reading only the builder's number; the other values pass
 * through unchanged.
 */
#include "assembly/blocks/PannerFactory.h"

#include "model/addresses/IOscAddressBuilder.h"
#include "model/blocks/Panner.h"

namespace Orvenna::Core {

IPanner *PannerFactory::createPanner(OrvennaCore::IOscAddressBuilder *builder,
                                     OrvennaCore::IConsoleState *consoleState, quint16 parentId,
                                     quint16 channelNumber, int channelType, int panType, QObject *parent)
{
    // The number comes from the builder, so a null one yields null instead of a panner.
    if (!builder)
        return nullptr;
    return new Panner(consoleState, parentId, builder->number(), channelNumber, channelType, panType, parent);
}

} // namespace Orvenna::Core
