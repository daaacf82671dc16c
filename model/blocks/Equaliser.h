/*
 * Declares an equaliser that owns its output source and refers to its bands and passband through
 * plain pointers. Its members are fixed at construction, and the changeable on/off state lives in
 * the inherited property.
 */
#pragma once

#include "model/blocks/IEqualiser.h"
#include "model/channels/IAudioSource.h"

#include <memory>

namespace OrvennaCore {

class Equaliser : public IEqualiser
{
    Q_OBJECT
public:
    Equaliser(quint16 addressNumber, quint16 channelNumber, ChannelType channelType,
              const QVector<IEqualiserBand *> &bands, IPassband *passband,
              std::unique_ptr<Orvenna::Core::IAudioSource> outputSource, IConsoleState *consoleState,
              QObject *parent = nullptr);
    ~Equaliser() override;

    quint16 addressNumber() const override;
    quint16 channelNumber() const override;
    ChannelType channelType() const override;
    void setEnabled(bool enabled) override;
    void resetBands() override;
    QVector<IEqualiserBand *> bands() const override;
    IEqualiserBand *band(quint16 index) const override;
    IPassband *passband() const override;
    Orvenna::Core::IAudioSource *outputSource() const override;
    void copyFrom(const Orvenna::Core::ICopyableEqualiser *other, const Orvenna::Core::CopyFlag &group,
                  Orvenna::Core::ICopyLimitReporter *reporter) override;

    bool enabled() const override;
    int bandCount() const override;
    const Orvenna::Core::ICopyableEqualiserBand *copyableBand(quint16 index) const override;

public slots:
    void setDefaults() override;

private:
    const quint16 m_addressNumber;
    const quint16 m_channelNumber;
    const ChannelType m_channelType;
    // Holds no null entries. The bands are not deleted here, so they must stay alive as long as
    // this object uses them.
    const QVector<IEqualiserBand *> m_bands;
    IPassband *const m_passband;
    // outputSource() hands out the raw pointer, which is valid no longer than this equaliser
    // exists.
    const std::unique_ptr<Orvenna::Core::IAudioSource> m_outputSource;
};

} // namespace OrvennaCore
