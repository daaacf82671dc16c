#pragma once

#include "ui/channels/equalisers/EqGraphPoints.h"

namespace UserInterface {

class EqualiserBand;

// The response of one parametric band; it stops where the level falls below 0.1 dB.
class EqBandPoints : public EqGraphPoints
{
    Q_OBJECT

public:
    EqBandPoints(EqualiserBand *band, QObject *parent);

protected:
    void calculatePoints() override;

private:
    struct Response
    {
        float scale;
        float omega0;
        float a;
        float q;
        int shape;
        float at(float x) const;
    };
    // Walks towards 0; true when the level fell below 0.1 dB before reaching it.
    bool walkLeft(const Response &response, float from);
    void walkRight(const Response &response, float from);
    void mirrorLeftFlank(float centre);

    EqualiserBand *const m_band;
};

} // namespace UserInterface
