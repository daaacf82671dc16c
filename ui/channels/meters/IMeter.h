#pragma once

#include <QObject>

namespace UserInterface {

// A meter as the painted items read it: value and peak as meter bytes 0 .. 255.
class IMeter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int value READ value NOTIFY meterStateChanged)
    Q_PROPERTY(int peak READ peak NOTIFY meterStateChanged)
public:
    using QObject::QObject;

    virtual int value() const = 0;
    virtual int peak() const = 0;
    Q_INVOKABLE void refreshMeter() { emit meterStateChanged(); }

signals:
    void meterStateChanged();
};

} // namespace UserInterface
