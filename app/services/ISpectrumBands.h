#pragma once

#include <QObject>

namespace UserInterface {

// The band levels of one spectrum analyser, as meter bytes 0 .. 255, lowest band first.
class ISpectrumBands : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual int bandCount() const = 0;
    virtual int bandValue(int band) const = 0;
};

} // namespace UserInterface
