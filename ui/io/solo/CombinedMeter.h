#pragma once

#include "ui/channels/meters/IMeter.h"

namespace UserInterface {

class StereoMeter;

// The meters of the two solo channels joined for the master section ("soloMeter"): the left meters of
// both as one pair, the right meters as the other. QML binds to the pairs; this object never signals.
class CombinedMeter : public IMeter
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::StereoMeter *leftPair READ leftPair CONSTANT)
    Q_PROPERTY(UserInterface::StereoMeter *rightPair READ rightPair CONSTANT)

public:
    // Both meters are required.
    CombinedMeter(StereoMeter *first, StereoMeter *second, QObject *parent = nullptr);

    StereoMeter *leftPair() const { return m_leftPair; }
    StereoMeter *rightPair() const { return m_rightPair; }
    // The largest of the four meters.
    int value() const override;
    int peak() const override;

private:
    StereoMeter *const m_leftPair;
    StereoMeter *const m_rightPair;
};

} // namespace UserInterface
