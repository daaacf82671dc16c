#pragma once

#include "ui/channels/meters/ISpectrumAnalyzerFactory.h"

namespace UserInterface {

class IMeterFactory;

// One meter per analyser band, in band order.
class SpectrumAnalyzerFactory : public ISpectrumAnalyzerFactory
{
public:
    explicit SpectrumAnalyzerFactory(IMeterFactory *meters);

    SpectrumAnalyzer *create(OrvennaCore::ISpectrumAnalyzer *analyzer, QObject *parent) override;

private:
    IMeterFactory *const m_meters;
};

} // namespace UserInterface
