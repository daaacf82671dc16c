#pragma once

#include "ui/channels/meters/StereoMeter.h"

namespace UserInterface {

// A stereo meter with a centre channel; shows the largest of the three.
class LcrMeter : public StereoMeter
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::IMeter *center READ center CONSTANT)

public:
    LcrMeter(IMeter *left, IMeter *right, IMeter *center, QObject *parent);

    IMeter *center() const { return m_center; }

    int value() const override;
    int peak() const override;

private:
    IMeter *const m_center;
};

} // namespace UserInterface
