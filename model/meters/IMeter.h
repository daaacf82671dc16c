#pragma once

#include <QObject>

namespace OrvennaCore {

// A level meter on the console's meter scale: a byte where 255 is 0 dB and one step 0.5 dB.
class IMeter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual quint64 id() const = 0;
    // Value in the low byte, peak in the high byte.
    virtual quint16 state() const = 0;
    virtual uchar value() const = 0;
    virtual void setValue(uchar value) = 0;
    virtual uchar peak() const = 0;
    virtual void setPeak(uchar peak) = 0;
    virtual void setState(quint16 state) = 0;
    virtual void setValueAndPeak(uchar value, uchar peak) = 0;
    virtual void refresh() = 0;
    virtual void setLevel(quint32 level) = 0;

signals:
    void meterStateChanged(uchar newValue, uchar newPeak);
};

} // namespace OrvennaCore
