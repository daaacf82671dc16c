/*
 * Abstract creation of the UI spectrum analyser for a core one, letting callers avoid the concrete
 * factory.
 */
#pragma once

class QObject;

namespace OrvennaCore {
class ISpectrumAnalyzer;
}

namespace UserInterface {

class SpectrumAnalyzer;

class ISpectrumAnalyzerFactory
{
public:
    virtual ~ISpectrumAnalyzerFactory() = default;

    virtual SpectrumAnalyzer *create(OrvennaCore::ISpectrumAnalyzer *analyzer, QObject *parent) = 0;
};

} // namespace UserInterface
