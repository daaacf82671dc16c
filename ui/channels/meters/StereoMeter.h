#pragma once

#include "ui/channels/meters/IMeter.h"

namespace UserInterface {

// A left and a right meter shown as one: the larger of the two.
class StereoMeter : public IMeter
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::IMeter *left READ left CONSTANT)
    Q_PROPERTY(UserInterface::IMeter *right READ right CONSTANT)

public:
    StereoMeter(IMeter *left, IMeter *right, QObject *parent);

    IMeter *left() const { return m_left; }
    IMeter *right() const { return m_right; }

    int value() const override;
    int peak() const override;

private:
    IMeter *const m_left;
    IMeter *const m_right;
};

} // namespace UserInterface
