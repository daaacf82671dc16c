/*
 * Builds one meter per core band and hands them to a new analyser model; meters and model get the
 * same parent.
 */
#include "ui/channels/meters/SpectrumAnalyzerFactory.h"

#include "ui/channels/meters/IMeterFactory.h"
#include "ui/channels/meters/Meter.h"
#include "ui/channels/meters/SpectrumAnalyzer.h"

#include "model/meters/ISpectrumAnalyzer.h"

namespace UserInterface {

SpectrumAnalyzerFactory::SpectrumAnalyzerFactory(IMeterFactory *meters) : m_meters(meters) {}

SpectrumAnalyzer *SpectrumAnalyzerFactory::create(OrvennaCore::ISpectrumAnalyzer *analyzer, QObject *parent)
{
    QList<IMeter *> bands;
    // A null analyser still yields a model, with no rows, whose setSource stores the source but
    // routes nothing.
    if (analyzer) {
        for (const auto &meter : analyzer->meters())
            bands.append(m_meters->createMeter(meter, parent));
    }
    return new SpectrumAnalyzer(analyzer, bands, parent);
}

} // namespace UserInterface
