/*
 * Fixes what QML may bind to on a band: the frequency is read once as CONSTANT, while
 * implementations have to emit gainChanged whenever the gain moves.
 */
#pragma once

#include <QObject>

namespace UserInterface {

// One fixed-frequency band of a graphic equaliser.
class IGraphicEqBand : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float frequency READ frequency CONSTANT)
    Q_PROPERTY(float gain READ gain WRITE setGain NOTIFY gainChanged)

public:
    using QObject::QObject;

    virtual float frequency() const = 0;
    virtual float gain() const = 0;
    virtual void setGain(float gain) = 0;

signals:
    void gainChanged();
};

} // namespace UserInterface
