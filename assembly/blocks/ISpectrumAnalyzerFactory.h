#pragma once

#include <QtGlobal>

class QObject;

namespace OrvennaCore {

class ISpectrumAnalyzer;

class ISpectrumAnalyzerFactory
{
public:
    virtual ~ISpectrumAnalyzerFactory() = default;

    // The analyser at /analyser/<number> with its 32 band meters and its input socket.
    virtual ISpectrumAnalyzer *createSpectrumAnalyzer(quint16 number, QObject *parent) = 0;
};

} // namespace OrvennaCore
