/*
 * Declares the analyser factory, which keeps shared hold of the meter factory, the socket factory
 * and the scope manager it builds with.
 */
#pragma once

#include "assembly/blocks/ISpectrumAnalyzerFactory.h"

#include <memory>

namespace Orvenna::Core {
class ILocalSocketFactory;
}

namespace OrvennaCore {

class IMeterFactory;
class IScopeManager;

class SpectrumAnalyzerFactory : public ISpectrumAnalyzerFactory
{
public:
    SpectrumAnalyzerFactory(std::shared_ptr<IMeterFactory> meterFactory,
                            std::shared_ptr<Orvenna::Core::ILocalSocketFactory> socketFactory,
                            std::shared_ptr<IScopeManager> scopeManager);

    // Sets both the number of meters made and the band paths asked for, so a change alters the
    // addresses in use.
    static constexpr int BandCount = 32;

    // Null without its collaborators.
    ISpectrumAnalyzer *createSpectrumAnalyzer(quint16 number, QObject *parent) override;

private:
    const std::shared_ptr<IMeterFactory> m_meterFactory;
    const std::shared_ptr<Orvenna::Core::ILocalSocketFactory> m_socketFactory;
    // Goes into the InternalSocketInfo made for each analyser.
    const std::shared_ptr<IScopeManager> m_scopeManager;
};

} // namespace OrvennaCore
