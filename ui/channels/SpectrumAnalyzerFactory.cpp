/*
 * Builds a spectrum analyser wrapper with one meter wrapper per core meter, in the core's order.
 */
#include "SpectrumAnalyzerFactory.h"

#include "IMeterFactory.h"
#include "Meter.h"
#include "SpectrumAnalyzer.h"

#include "model/ISpectrumAnalyzer.h"

namespace UserInterface {

SpectrumAnalyzerFactory::SpectrumAnalyzerFactory(IMeterFactory *meters) : m_meters(meters) {}

SpectrumAnalyzer *SpectrumAnalyzerFactory::create(OrvennaCore::ISpectrumAnalyzer *analyzer, QObject *parent)
{
    QList<IMeter *> bands;
    // A null analyser is accepted: the wrapper is still built, with no bands.
    if (analyzer) {
        for (const auto &meter : analyzer->meters())
            bands.append(m_meters->createMeter(meter, parent));
    }
    return new SpectrumAnalyzer(analyzer, bands, parent);
}

} // namespace UserInterface
