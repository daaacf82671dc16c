/*
 * Creates graphic equalisers complete with bands, meters, sockets and a name source. It holds
 * shared pointers to the factories it draws on, so these live at least as long as it does.
 */
#pragma once

#include "assembly/blocks/IGraphicEqualiserFactory.h"

#include <memory>

namespace Orvenna::Core {
class ILocalSocketFactory;
}

namespace OrvennaCore {

class IGangControllerFactory;
class IMeterFactory;
class IScopeManager;

class GraphicEqualiserFactory : public IGraphicEqualiserFactory
{
    Q_OBJECT
public:
    GraphicEqualiserFactory(std::shared_ptr<IMeterFactory> meterFactory,
                            std::shared_ptr<Orvenna::Core::ILocalSocketFactory> socketFactory,
                            std::shared_ptr<IGangControllerFactory> gangControllerFactory,
                            std::shared_ptr<IScopeManager> scopeManager, QObject *parent = nullptr);

    // The number of bands in each equaliser made here. GraphicEqualiserBand::bandFrequency has to
    // accept each index below it, so the two must change together.
    static constexpr int BandCount = 32;

    IGraphicEqualiser *createGraphicEqualiser(IConsoleState *consoleState,
                                              IGraphicsEqualiserOscAddressBuilder *builder,
                                              QObject *parent) override;

private:
    const std::shared_ptr<IMeterFactory> m_meterFactory;
    const std::shared_ptr<Orvenna::Core::ILocalSocketFactory> m_socketFactory;
    // Not used by this factory itself but handed to each equaliser.
    const std::shared_ptr<IGangControllerFactory> m_gangControllerFactory;
    const std::shared_ptr<IScopeManager> m_scopeManager;
};

} // namespace OrvennaCore
