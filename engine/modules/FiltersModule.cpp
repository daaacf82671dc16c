/*
 * Sends each filter message twice, to bands 2f and 2f + 1 for filter f, so filter 1 drives bands 2
 * and 3. Parameter 3 is inverted first: true goes out as 0.
 */
#include "engine/modules/FiltersModule.h"

namespace EMS {

void FiltersModule::processConsoleMessage(const ConsoleMessage &message, EngineRoute route)
{
    constexpr quint8 EnableParameter = 3;
    ConsoleMessage band = message;
    if (message.parameter() == EnableParameter)
        band.setValue(QVariant::fromValue(message.boolValue() ? 0u : 1u));
    const quint8 filter = message.subIndex();
    band.setSubIndex(quint8(2 * filter));
    EmsModule::processConsoleMessage(band, route);
    band.setSubIndex(quint8(2 * filter + 1));
    EmsModule::processConsoleMessage(band, route);
}

} // namespace EMS
