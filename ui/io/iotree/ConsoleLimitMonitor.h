/*
 * Declares the QML view of the console limits: four read-only counts, each with its own notify
 * signal. The getters share one private read, and one private handler chooses the signal to emit.
 */
#pragma once

#include "model/ModelTypes.h"

#include <QObject>
#include <QPointer>

namespace Orvenna::Core {
class IConsoleLimits;
}

namespace UserInterface {

// How many of the console's limited DSP resources are still free ("consoleLimitMonitor").
class ConsoleLimitMonitor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int freeValvixCount READ freeValvixCount NOTIFY freeValvixCountChanged)
    Q_PROPERTY(int freeMultibandDynamicsCount READ freeMultibandDynamicsCount NOTIFY
                   freeMultiBandDynamicsCountChanged)
    Q_PROPERTY(int freeSharcDelayCount READ freeSharcDelayCount NOTIFY freeSharcDelayCountChanged)
    Q_PROPERTY(
        int freeDynamicEqualiserCount READ freeDynamicEqualiserCount NOTIFY freeDynamicEqualiserCountChanged)

public:
    // The limits may be null; the monitor then makes no connection and its counts stay 0. They are
    // not owned here.
    ConsoleLimitMonitor(Orvenna::Core::IConsoleLimits *limits, QObject *parent);

    int freeValvixCount() const;
    int freeMultibandDynamicsCount() const;
    int freeSharcDelayCount() const;
    int freeDynamicEqualiserCount() const;

signals:
    // These signals carry no value, so a receiver reads the count again through the property.
    void freeValvixCountChanged();
    // The spelling differs from the property, with a capital B in MultiBand; handlers connected by
    // name must use this form.
    void freeMultiBandDynamicsCountChanged();
    void freeSharcDelayCountChanged();
    void freeDynamicEqualiserCountChanged();

private:
    int freeCount(Orvenna::Core::ConsoleLimitType type) const;
    void onFreeLimitCountChanged(Orvenna::Core::ConsoleLimitType type);

    // The core limits may go first; reads then give 0.
    const QPointer<Orvenna::Core::IConsoleLimits> m_limits;
};

} // namespace UserInterface
