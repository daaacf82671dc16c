/*
 * Declares the QML view of a core passband, which can be edited either by its two edge frequencies
 * or by its centre and width. Both views read the same core object, so a change made through one
 * shows in the other once the matching signals arrive.
 */
#pragma once

#include <QObject>

namespace OrvennaCore {
class IPassband;
}

namespace UserInterface {

// A high-pass and low-pass filter pair, also as centre and width of the pass band.
class Passband : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        bool highPassEnabled READ highPassEnabled WRITE setHighPassEnabled NOTIFY highPassEnabledChanged)
    Q_PROPERTY(bool lowPassEnabled READ lowPassEnabled WRITE setLowPassEnabled NOTIFY lowPassEnabledChanged)
    Q_PROPERTY(float highPassFrequency READ highPassFrequency WRITE setHighPassFrequency NOTIFY
                   highPassFrequencyChanged)
    Q_PROPERTY(
        float lowPassFrequency READ lowPassFrequency WRITE setLowPassFrequency NOTIFY lowPassFrequencyChanged)
    Q_PROPERTY(float center READ center WRITE setCenter NOTIFY boundaryChanged)
    Q_PROPERTY(float minCenter READ minCenter NOTIFY boundaryChanged)
    Q_PROPERTY(float maxCenter READ maxCenter NOTIFY boundaryChanged)
    Q_PROPERTY(float width READ width WRITE setWidth NOTIFY boundaryChanged)
    Q_PROPERTY(bool safeEnabled READ safeEnabled WRITE setSafeEnabled NOTIFY safeEnabledChanged)

public:
    // Only stores the pointer; the signal connections are made by PassbandFactory afterwards.
    Passband(OrvennaCore::IPassband *passband, QObject *parent);

    bool highPassEnabled() const;
    void setHighPassEnabled(bool enabled);
    bool lowPassEnabled() const;
    void setLowPassEnabled(bool enabled);
    float highPassFrequency() const;
    void setHighPassFrequency(float frequency);
    float lowPassFrequency() const;
    void setLowPassFrequency(float frequency);
    float center() const;
    void setCenter(float center);
    // The limits have no setter and are asked of the core on each read, so QML must read them
    // again after boundaryChanged.
    float minCenter() const;
    float maxCenter() const;
    float width() const;
    void setWidth(float octaves);
    bool safeEnabled() const;
    void setSafeEnabled(bool safe);

signals:
    void highPassEnabledChanged();
    void lowPassEnabledChanged();
    void highPassFrequencyChanged();
    void lowPassFrequencyChanged();
    // Shared by center, minCenter, maxCenter and width, so one emission makes QML read all four
    // again.
    void boundaryChanged();
    void safeEnabledChanged();

private:
    // Borrowed, not deleted here, and dereferenced without a null check by the accessors.
    OrvennaCore::IPassband *const m_passband;
};

} // namespace UserInterface
