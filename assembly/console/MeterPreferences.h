/*
 * Implements the meter timings with their limits and defaults as constants, and with two private
 * helpers that serve the stored values through member pointers. A further stored value needs only
 * a getter, a setter and a signal to pass to them.
 */
#pragma once

#include "assembly/console/IMeterPreferences.h"

#include <atomic>

namespace Orvenna::Core {

class MeterPreferences : public IMeterPreferences
{
    Q_OBJECT
public:
    static constexpr float MinimumUpdateInterval = 0.001f;
    static constexpr float MaximumUpdateInterval = 0.1f;
    static constexpr float DefaultUpdateInterval = 0.05f;
    static constexpr float MinimumAttack = 0.002f;
    static constexpr float MaximumAttack = 0.1f;
    static constexpr float DefaultAttack = 0.01f;
    static constexpr float MinimumRelease = 0.1f;
    static constexpr float MaximumRelease = 3.0f;
    static constexpr float DefaultRelease = 0.6f;
    static constexpr float MinimumPeakHold = 0.001f;
    static constexpr float MaximumPeakHold = 10.0f;
    static constexpr float DefaultPeakHold = 2.0f;
    static constexpr float MinimumOversTimeout = 0.0f;
    static constexpr float MaximumOversTimeout = 60.0f;
    static constexpr float DefaultOversTimeout = 0.0f;

    explicit MeterPreferences(QObject *parent = nullptr);

    float updateInterval() const override;
    void setUpdateInterval(float interval) override;
    float attack() const override;
    void setAttack(float attack) override;
    float release() const override;
    void setRelease(float release) override;
    float peakHold() const override;
    void setPeakHold(float peakHold) override;
    float oversTimeout() const override;
    void setOversTimeout(float timeout) override;
    void setDefaults() override;
    void setSessionData(std::shared_ptr<IMeterPreferencesData> data) override;

private:
    using Getter = float (IMeterPreferencesData::*)() const;
    using Setter = void (IMeterPreferencesData::*)(float);
    using Signal = void (IMeterPreferences::*)(float);

    // Locks the record for one read and answers the fallback when none is alive.
    float readStored(Getter getter, float fallback) const;
    // Clamps first, then writes and emits only when a record is alive and its value differs.
    void writeStored(float value, float minimum, float maximum, Getter getter, Setter setter, Signal changed);

    // Atomic, so it can be read and set without a mutex here; it keeps its value when the session
    // record is replaced.
    std::atomic<float> m_updateInterval{DefaultUpdateInterval};
    // Weak, so this object does not prolong the record's life; each access has to lock it anew.
    std::weak_ptr<IMeterPreferencesData> m_data;
};

} // namespace Orvenna::Core
