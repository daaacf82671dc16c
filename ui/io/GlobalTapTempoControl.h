#pragma once

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <optional>

namespace OrvennaCore {
class IGlobalTapTempoControl;
}

namespace UserInterface {

// QML's face of the session's tap tempo: forwards the tempo and its switch, and measures taps, the
// tempo becoming the mean of the last three intervals between them.
class GlobalTapTempoControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int globalTapTempo READ globalTapTempo WRITE setGlobalTapTempo NOTIFY globalTapTempoChanged)
    Q_PROPERTY(bool ledFlashingEnabled READ ledFlashingEnabled WRITE setLedFlashingEnabled NOTIFY
                   ledFlashingEnabledChanged)

public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    static qint64 steadyMilliseconds();

    explicit GlobalTapTempoControl(OrvennaCore::IGlobalTapTempoControl *core, QObject *parent = nullptr,
                                   Clock clock = &GlobalTapTempoControl::steadyMilliseconds);

    bool enabled() const;
    void setEnabled(bool enabled);
    int globalTapTempo() const;
    void setGlobalTapTempo(int milliseconds);
    bool ledFlashingEnabled() const { return m_ledFlashingEnabled; }
    void setLedFlashingEnabled(bool enabled);

public slots:
    void touched(bool touched);

signals:
    void enabledChanged();
    void globalTapTempoChanged();
    void ledFlashingEnabledChanged();

private:
    static constexpr qint64 MeasurementTimeoutMs = 5000;

    QPointer<OrvennaCore::IGlobalTapTempoControl> m_core;
    const Clock m_clock;
    bool m_ledFlashingEnabled = true;
    std::optional<qint64> m_lastTap;
    std::array<qint64, 3> m_intervals{};
    std::size_t m_writePosition = 0;
};

} // namespace UserInterface
