#pragma once

// The whole console factory tree over ChannelAssembly. The console-wide factories, the port
// factories and the sample-rate source are small stand-ins: effects, matrix inputs and the
// analysers are real objects, the graphic-equaliser model holds no equaliser.

#include "ChannelAssembly.h"

#include "assembly/ConsoleFactory.h"
#include "assembly/IEffectListFactory.h"
#include "assembly/IGraphicEqualiserModelFactory.h"
#include "assembly/IMatrixInputListFactory.h"
#include "assembly/IPortFactories.h"
#include "assembly/ISignalGeneratorFactory.h"
#include "assembly/ISnapshotDataListFactory.h"
#include "assembly/ISpectrumAnalyzerFactory.h"
#include "assembly/MacroListFactory.h"
#include "assembly/SessionFactory.h"
#include "assembly/SnapshotFactory.h"

#include "model/Automixer.h"
#include "model/ConsoleState.h"
#include "model/Effect.h"
#include "model/GraphicEqualiserModel.h"
#include "model/IPortScanner.h"
#include "model/ISamplerateSource.h"
#include "model/ISnapshotDataList.h"
#include "model/MatrixInput.h"
#include "model/SpectrumAnalyzer.h"

namespace TestSupport {

class EmptySnapshotDataList : public OrvennaCore::ISnapshotDataList
{
public:
    using OrvennaCore::ISnapshotDataList::ISnapshotDataList;
    void clear() override {}
};

class FixedSamplerateSource : public Orvenna::Core::ISamplerateSource
{
public:
    Orvenna::Core::SampleRate sampleRate() const override { return Orvenna::Core::SampleRate96kHz; }
    bool setSessionData(std::shared_ptr<Orvenna::Core::ISessionData> data) override
    {
        return data != nullptr;
    }
};

class NullPortScanner : public Orvenna::Core::IPortScanner
{
public:
    std::shared_ptr<Orvenna::Core::IPort> port() const override { return nullptr; }
};

struct ConsoleWideStandIns : OrvennaCore::ISnapshotDataListFactory,
                             OrvennaCore::ISpectrumAnalyzerFactory,
                             Orvenna::Core::ISignalGeneratorFactory,
                             Orvenna::Core::IPortConfigurationFactory,
                             Orvenna::Core::IPortScannerFactory
{
    explicit ConsoleWideStandIns(ChannelAssembly &assembly) : a(assembly) {}

    OrvennaCore::ISnapshotDataList *createSnapshotDataList(QObject *parent) override
    {
        return new EmptySnapshotDataList(parent);
    }
    OrvennaCore::ISpectrumAnalyzer *createSpectrumAnalyzer(quint16 number, QObject *parent) override
    {
        analyserNumbers.push_back(number);
        return new OrvennaCore::SpectrumAnalyzer({}, nullptr, parent);
    }
    QVector<std::shared_ptr<OrvennaCore::ISenderSocket>> createSignalGeneratorSockets() override
    {
        return {};
    }
    Orvenna::Core::PortConfiguration createPortConfiguration() override
    {
        return {QStringLiteral("console")};
    }
    QVector<std::shared_ptr<Orvenna::Core::IPortScanner>>
    createPortScanners(const QVector<Orvenna::Core::PortConfiguration> &configurations) override
    {
        scannedConfigurations = configurations;
        return {std::make_shared<NullPortScanner>()};
    }

    ChannelAssembly &a;
    std::vector<quint16> analyserNumbers;
    QVector<Orvenna::Core::PortConfiguration> scannedConfigurations;
};

class GraphicEqualiserModelStandIn : public OrvennaCore::IGraphicEqualiserModelFactory
{
public:
    OrvennaCore::IGraphicEqualiserModel *createGraphicEqualiserModel(OrvennaCore::IConsoleState *,
                                                                     QObject *parent) override
    {
        return new OrvennaCore::GraphicEqualiserModel(QStringLiteral("/graphiceq"), {}, parent);
    }
};

class EffectListStandIn : public OrvennaCore::IEffectListFactory
{
public:
    explicit EffectListStandIn(ChannelAssembly &assembly) : a(assembly) {}
    QVector<OrvennaCore::IEffect *> createEffects(OrvennaCore::IConsoleState *state, QObject *parent) override
    {
        QVector<OrvennaCore::IEffect *> effects;
        for (int n = 0; n < a.settings->effectCount(); ++n) {
            const QString address = QStringLiteral("/fx/%1").arg(n);
            auto *receiver = a.receivers.createStereoReceiver(
                address, 6, &nameSource, 3, a.meters->nullMeter(), a.meters->nullMeter(), parent);
            effects.append(new OrvennaCore::Effect(n,
                                                   a.sources->createStereoSource(address, 6, &nameSource,
                                                                                 a.meters->nullMeter(),
                                                                                 a.meters->nullMeter(), 3),
                                                   receiver, state, parent));
        }
        return effects;
    }

    ChannelAssembly &a;
    OrvennaCore::IInternalSocketInfo nameSource;
};

class MatrixInputListStandIn : public OrvennaCore::IMatrixInputListFactory
{
public:
    QVector<OrvennaCore::IMatrixInput *> createMatrixInputs(OrvennaCore::IConsoleState *, QObject *) override
    {
        return {};
    }
};

// The console factory as the composition root builds it.
struct ConsoleAssembly
{
    ConsoleAssembly()
        : standIns(channels), effects(channels), state(nullptr),
          automixer(std::make_shared<Orvenna::Core::Automixer>(&state)),
          sessionFactory(std::make_shared<OrvennaCore::SnapshotFactory>(), channels.busFactory,
                         channels.listFactory, &standIns, &graphicEqualisers, &effects, &matrixInputs,
                         std::make_shared<OrvennaCore::MacroListFactory>(), channels.scopeFactory, automixer),
          consoleFactory(
              &state, &sessionFactory,
              std::shared_ptr<Orvenna::Core::IPortConfigurationFactory>(std::shared_ptr<void>(), &standIns),
              std::shared_ptr<Orvenna::Core::IPortScannerFactory>(std::shared_ptr<void>(), &standIns),
              std::shared_ptr<OrvennaCore::ISpectrumAnalyzerFactory>(std::shared_ptr<void>(), &standIns),
              std::shared_ptr<Orvenna::Core::ISignalGeneratorFactory>(std::shared_ptr<void>(), &standIns),
              std::make_shared<FixedSamplerateSource>())
    {}

    ChannelAssembly channels;
    ConsoleWideStandIns standIns;
    GraphicEqualiserModelStandIn graphicEqualisers;
    EffectListStandIn effects;
    MatrixInputListStandIn matrixInputs;
    OrvennaCore::ConsoleState state;
    std::shared_ptr<Orvenna::Core::IAutomixer> automixer;
    OrvennaCore::SessionFactory sessionFactory;
    OrvennaCore::ConsoleFactory consoleFactory;
};

} // namespace TestSupport
