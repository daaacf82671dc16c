#pragma once

#include "ui/channels/meters/IMeter.h"

#include <vector>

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

protected:
    // The parts are heard only while this meter has a listener (a shown meter item, a binding),
    // and a listener hears only a change of what this meter reads.
    void connectNotify(const QMetaMethod &signal) override;
    // A further part the combined reading includes.
    void addPart(IMeter *part);

private:
    void follow();
    void partChanged();

    IMeter *const m_left;
    IMeter *const m_right;
    std::vector<IMeter *> m_parts;
    std::vector<QMetaObject::Connection> m_partConnections;
    // The reading the listeners last heard.
    int m_heardValue = 0;
    int m_heardPeak = 0;
};

} // namespace UserInterface
