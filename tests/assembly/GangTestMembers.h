#pragma once

// Gang members for the gang tests: test strips on the real channel templates with real
// input blocks, and a graphic equaliser standing in for the real one.

#include "assembly/GangControllerFactory.h"
#include "model/ConsoleState.h"
#include "model/IGraphicEqualiser.h"
#include "model/IGraphicEqualiserBand.h"
#include "model/Input.h"
#include "tests/model/TestChannelKinds.h"

#include <QVector>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace GangTesting {

using namespace OrvennaCore;

// An input strip with its own input block.
struct InputStrip
{
    InputStrip(IConsoleState *state, ushort number, const std::shared_ptr<IGangControllerFactory> &factory)
        : input(state, QStringLiteral("/channel/%1/input").arg(number - 1), number - 1, number, InputChannelType,
                nullptr),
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

class FakeGraphicEqualiserBand : public Orvenna::Core::IGraphicEqualiserBand
{
public:
    FakeGraphicEqualiserBand(IConsoleState *state, quint16 index)
        : Orvenna::Core::IGraphicEqualiserBand(state, 3), m_index(index)
    {}

    quint16 bandIndex() const override { return m_index; }
    float gain() const override { return m_gain; }
    void setGain(float gain) override
    {
        store(std::isnan(gain) ? -12.0f : std::clamp(gain, -12.0f, 12.0f),
              excluded ? GangingMode::Local : GangingMode::Relative);
    }
    void flatten()
    {
        const float old = m_gain;
        m_gain = 0.0f;
        emit gainChanged(0.0f, -old, GangingMode::Absolute);
    }

    bool excluded = false;

private:
    void store(float gain, GangingMode mode)
    {
        const float old = m_gain;
        if (gain == old)
            return;
        m_gain = gain;
        emit gainChanged(gain, gain - old, mode);
    }

    quint16 m_index;
    float m_gain = 0.0f;
};

class FakeGraphicEqualiser : public IGraphicEqualiser
{
public:
    FakeGraphicEqualiser(IConsoleState *state, int number, const std::shared_ptr<IGangControllerFactory> &factory,
                         int bandCount = 32)
        : IGraphicEqualiser(state, 3), m_number(number)
    {
        for (int index = 0; index < bandCount; ++index)
            m_bands.append(new FakeGraphicEqualiserBand(state, quint16(index)));
        if (factory)
            m_controller = factory->createGraphicEqualiserGangController(this);
    }
    ~FakeGraphicEqualiser() override
    {
        m_controller.reset();
        qDeleteAll(m_bands);
    }

    int equaliserNumber() const override { return m_number; }
    float outputTrim() const override { return m_trim; }
    void setOutputTrim(float trim) override
    {
        const float clamped = std::isnan(trim) ? -18.0f : std::clamp(trim, -18.0f, 18.0f);
        const float old = m_trim;
        if (clamped == old)
            return;
        m_trim = clamped;
        emit outputTrimChanged(clamped, clamped - old, GangingMode::Relative);
    }
    bool enabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override
    {
        if (enabled == m_enabled)
            return;
        m_enabled = enabled;
        emit enabledChanged(enabled, GangingMode::Relative);
    }
    QVector<Orvenna::Core::IGraphicEqualiserBand *> bands() const override
    {
        QVector<Orvenna::Core::IGraphicEqualiserBand *> result;
        for (auto *band : m_bands)
            result.append(band);
        return result;
    }
    IGangController<IGraphicEqualiser> *gangController() const override { return m_controller.get(); }
    quint64 gangId() const override { return m_gangId; }
    void setGangId(quint64 id) override
    {
        if (id == m_gangId)
            return;
        m_gangId = id;
        emit gangIdChanged();
    }

    FakeGraphicEqualiserBand *band(int index) const { return m_bands.at(index); }
    void flatten()
    {
        for (auto *band : m_bands)
            band->flatten();
    }

private:
    int m_number;
    float m_trim = 0.0f;
    bool m_enabled = true;
    quint64 m_gangId = 0;
    QVector<FakeGraphicEqualiserBand *> m_bands;
    std::unique_ptr<IGangController<IGraphicEqualiser>> m_controller;
};

} // namespace GangTesting
