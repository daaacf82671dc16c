#pragma once

#include "ui/channels/equalisers/EqGraphPoints.h"

namespace UserInterface {

class Passband;

// The response of the high-pass or the low-pass filter of an equaliser, whether enabled or not.
class EqPassFilterPoints : public EqGraphPoints
{
    Q_OBJECT

public:
    enum Kind
    {
        LowPass = 0,
        HighPass = 1,
    };

    EqPassFilterPoints(Passband *passband, Kind kind, QObject *parent);

protected:
    void calculatePoints() override;

private:
    void recalculateCutoff();
    double level(double x) const;

    Passband *const m_passband;
    const Kind m_kind;
    float m_cutoffX = 0.0f;
};

} // namespace UserInterface
