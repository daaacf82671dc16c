#pragma once

// Gang members for the gang tests: test strips on the real channel templates with real
// input blocks, and real graphic equalisers.

#include "assembly/gangs/GangControllerFactory.h"
#include "model/ConsoleState.h"
#include "model/blocks/GraphicEqualiser.h"
#include "model/blocks/GraphicEqualiserBand.h"
#include "model/blocks/Input.h"
#include "tests/model/TestChannelKinds.h"

#include <QVector>

#include <memory>
#include <vector>

namespace GangTesting {

using namespace OrvennaCore;

// An input strip with its own input block.
struct InputStrip
{
    InputStrip(IConsoleState *state, ushort number, const std::shared_ptr<IGangControllerFactory> &factory)
        : input(state, QStringLiteral("/channel/%1/input").arg(number - 1), number - 1, number,
                InputChannelType, nullptr),
          strip(state, InputChannelType, number, factory, blocks())
    {}

    TestKinds::StripBlocks blocks()
    {
        TestKinds::StripBlocks result;
        result.input = &input;
        return result;
    }

    IGangController<IGangableChannel> &controller() { return *strip.gangController(); }

    Input input;
    TestKinds::TestStrip strip;
};

// A graphic equaliser with its bands, as the console-wide factory makes it.
class TestGraphicEqualiser
{
public:
    TestGraphicEqualiser(IConsoleState *state, int number,
                         const std::shared_ptr<IGangControllerFactory> &factory,
                         int bandCount = Orvenna::Core::GraphicEqualiserBandCount)
    {
        QVector<Orvenna::Core::IGraphicEqualiserBand *> bands;
        for (int index = 0; index < bandCount; ++index)
            bands.append(new Orvenna::Core::GraphicEqualiserBand(
                state, quint16(number), quint16(index),
                Orvenna::Core::GraphicEqualiserBand::bandFrequency(index), &m_bandOwner));
        m_equaliser =
            std::make_unique<GraphicEqualiser>(state, QStringLiteral("/graphiceq/%1").arg(number), number,
                                               bands, nullptr, nullptr, nullptr, nullptr, factory);
    }

    GraphicEqualiser *get() const { return m_equaliser.get(); }
    GraphicEqualiser *operator->() const { return m_equaliser.get(); }
    Orvenna::Core::IGraphicEqualiserBand *band(int index) const { return m_equaliser->bands().at(index); }

private:
    QObject m_bandOwner;
    std::unique_ptr<GraphicEqualiser> m_equaliser;
};

} // namespace GangTesting
