#pragma once

#include "model/blocks/IGraphicEqualiserBand.h"

#include <atomic>
#include <mutex>

namespace Orvenna::Core {

class GraphicEqualiserBand : public IGraphicEqualiserBand
{
    Q_OBJECT
public:
    GraphicEqualiserBand(OrvennaCore::IConsoleState *consoleState, quint16 equaliserNumber, quint16 bandIndex,
                         float frequency, QObject *parent = nullptr);

    // The table frequency of a band index, 0 outside the table.
    static float bandFrequency(int bandIndex);

    quint16 equaliserNumber() const override;
    quint16 bandIndex() const override;
    float frequency() const override;
    float gain() const override;
    void setGain(float gain) override;
    void flatten() override;
    void toggleFlat() override;
    void setExcludeFromGang(bool exclude) override;
    bool copyFrom(const IGraphicEqualiserBand *other) override;
    bool bandFlag() const override;
    void setBandFlag(bool flag) override;
    bool isExcludedFromGang() const override;
    float flatMemory() const override;

public slots:
    void setDefaults() override;

private:
    OrvennaCore::GangingMode followMode() const;
    // Clears the flat memory and stores the clamped gain; signals when it changed or force is set.
    void storeGain(float gain, OrvennaCore::GangingMode mode, bool force);

    const quint16 m_equaliserNumber;
    const quint16 m_bandIndex;
    const float m_frequency;

    // Recalls write from a pool thread: reads are atomic, the gain and its flat memory
    // change together under the mutex, and signals leave after it is released.
    std::mutex m_gainMutex;
    std::atomic<float> m_gain{0.0f};
    std::atomic<float> m_flatMemory{0.0f};
    std::atomic<bool> m_excludedFromGang{false};
    std::atomic<bool> m_bandFlag{false};
};

} // namespace Orvenna::Core
